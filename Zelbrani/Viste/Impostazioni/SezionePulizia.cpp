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
    scelta_ = Righe::sceltaDi<CancellaFattiDopo>(
        righe, localizza("Cancella i task fatti dopo"), QStringLiteral("cancellaFattiDopo"),
        [this](CancellaFattiDopo scelta) { vista_.impostaCancellaFattiDopo(scelta); });
    nota_ = new Nota;
    nota_->setObjectName(QStringLiteral("notaPulizia"));
    righe->addWidget(nota_);
    connect(&vista_, &PreferenzeVista::versioneCambiata, this, &SezionePulizia::aggiorna);
    aggiorna();
}

void SezionePulizia::aggiorna()
{
    const CancellaFattiDopo scelta = vista_.cancellaFattiDopo();
    Righe::mostra(scelta_, scelta);
    nota_->imposta(scelta == CancellaFattiDopo::mai
                       ? localizza("I task fatti restano finché non li cancelli tu.")
                       : localizza("Un task spuntato si cancella da solo dopo una settimana, per sempre. I promemoria "
                                   "in Promemoria restano, spuntati."));
}
