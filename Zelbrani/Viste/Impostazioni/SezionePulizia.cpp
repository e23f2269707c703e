#include "Zelbrani/Viste/Impostazioni/SezionePulizia.h"

#include "Zelbrani/Viste/Impostazioni/Nota.h"
#include "Zelbrani/Viste/Impostazioni/Righe.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QComboBox>
#include <QVBoxLayout>

SezionePulizia::SezionePulizia(PreferenzeVista& vista, QWidget* genitore) : QWidget(genitore), vista_(vista)
{
    setObjectName(QStringLiteral("sezionePulizia"));
    QVBoxLayout* righe = Righe::colonna(this);
    scelta_ = Righe::scelta(righe, localizza("Cancella i task fatti dopo"), QStringLiteral("cancellaFattiDopo"));
    for (const CancellaFattiDopo caso : casi<CancellaFattiDopo>())
        scelta_->addItem(nome(caso), raw(caso));
    nota_ = new Nota;
    nota_->setObjectName(QStringLiteral("notaPulizia"));
    righe->addWidget(nota_);
    connect(scelta_, &QComboBox::activated, this,
            [this](int indice) { vista_.impostaCancellaFattiDopo(casi<CancellaFattiDopo>()[std::size_t(indice)]); });
    connect(&vista_, &PreferenzeVista::versioneCambiata, this, &SezionePulizia::aggiorna);
    aggiorna();
}

void SezionePulizia::aggiorna()
{
    const CancellaFattiDopo scelta = vista_.cancellaFattiDopo();
    scelta_->setCurrentIndex(scelta_->findData(raw(scelta)));
    nota_->imposta(scelta == CancellaFattiDopo::mai
                       ? localizza("I task fatti restano finché non li cancelli tu.")
                       : localizza("Un task spuntato si cancella da solo dopo una settimana, per sempre. I promemoria "
                                   "in Promemoria restano, spuntati."));
}
