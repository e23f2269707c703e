#include "Zelbrani/Viste/Impostazioni/SezioneVistaProgetti.h"

#include "Zelbrani/Viste/Impostazioni/Nota.h"
#include "Zelbrani/Viste/Impostazioni/Righe.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

SezioneVistaProgetti::SezioneVistaProgetti(PreferenzeVista& vista, QWidget* genitore) : QWidget(genitore), vista_(vista)
{
    setObjectName(QStringLiteral("sezioneVistaProgetti"));
    QVBoxLayout* righe = Righe::colonna(this);
    colore_ = Righe::sceltaDi<ModoColore>(righe, localizza("Colore dei task"), QStringLiteral("modoColore"),
                                          [this](ModoColore modo) { vista_.impostaModoColore(modo); });
    perProgetto_ = new QCheckBox(localizza("Ogni progetto ricorda la sua vista"));
    perProgetto_->setObjectName(QStringLiteral("perProgetto"));
    nota_ = new Nota;
    nota_->setObjectName(QStringLiteral("notaVistaProgetti"));
    righe->addWidget(perProgetto_);
    righe->addWidget(nota_);
    connect(perProgetto_, &QCheckBox::clicked, &vista_, &PreferenzeVista::impostaPerProgetto);
    connect(&vista_, &PreferenzeVista::versioneCambiata, this, &SezioneVistaProgetti::aggiorna);
    aggiorna();
}

void SezioneVistaProgetti::aggiorna()
{
    Righe::mostra(colore_, vista_.modoColore());
    const bool proprio = vista_.perProgetto();
    perProgetto_->setChecked(proprio);
    nota_->imposta(proprio ? localizza("Per mese o per urgenza, colori e note si scelgono progetto per progetto, dal "
                                       "pulsante «Vista» o dal menu Vista.")
                           : localizza("Per mese o per urgenza, colori e note valgono uguali per tutti i progetti."));
}
