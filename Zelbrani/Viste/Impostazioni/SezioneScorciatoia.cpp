#include "Zelbrani/Viste/Impostazioni/SezioneScorciatoia.h"

#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "Zelbrani/Viste/Impostazioni/Nota.h"
#include "Zelbrani/Viste/Impostazioni/Righe.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QComboBox>
#include <QVBoxLayout>

SezioneScorciatoia::SezioneScorciatoia(ScorciatoiaCattura& scorciatoia, QWidget* genitore)
    : QWidget(genitore)
    , scorciatoia_(scorciatoia)
{
    setObjectName(QStringLiteral("sezioneScorciatoia"));
    QVBoxLayout* righe = Righe::colonna(this);
    scelta_ = Righe::sceltaDi<SceltaScorciatoia>(righe, localizza("Scrivi o detta, da qualsiasi app"),
                                                 QStringLiteral("sceltaScorciatoia"),
                                                 [this](SceltaScorciatoia caso) { scorciatoia_.scegli(caso); });
    nota_ = new Nota;
    nota_->setObjectName(QStringLiteral("notaScorciatoia"));
    righe->addWidget(nota_);
    connect(&scorciatoia_, &ScorciatoiaCattura::sceltaCambiata, this, &SezioneScorciatoia::aggiorna);
    connect(&scorciatoia_, &ScorciatoiaCattura::problemaCambiato, this, &SezioneScorciatoia::aggiorna);
    aggiorna();
}

void SezioneScorciatoia::aggiorna()
{
    Righe::mostra(scelta_, scorciatoia_.scelta());
    if (!scorciatoia_.attiva)
        nota_->imposta(localizza("Con i dati di prova la scorciatoia vale solo quando Kolva è in primo piano: da "
                                 "ovunque resta alla copia vera."));
    else if (scorciatoia_.problema())
        nota_->imposta(*scorciatoia_.problema(), true);
    else if (scorciatoia_.scelta() == SceltaScorciatoia::spenta)
        nota_->imposta(
            localizza("Nessuna scorciatoia: «Scrivi o detta…» resta nell'icona del pannello e nel menu File."));
    else
        nota_->imposta(localizza("Funziona anche con la finestra chiusa e non chiede permessi."));
}
