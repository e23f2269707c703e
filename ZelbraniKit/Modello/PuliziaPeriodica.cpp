#include "ZelbraniKit/Modello/PuliziaPeriodica.h"

#include "Piattaforma/Sistema/CambioGiorno.h"
#include "ZelbraniKit/Modello/Archivio.h"

PuliziaPeriodica::PuliziaPeriodica(Archivio& archivio, std::function<CancellaFattiDopo()> scelta,
                                   std::function<QDateTime()> adesso, std::function<Calendario()> calendario,
                                   sistema::CambioGiorno* cambioGiorno, QObject* parent)
    : QObject(parent)
    , archivio(archivio)
    , scelta(std::move(scelta))
    , adesso(std::move(adesso))
    , calendario(std::move(calendario))
    , cambioGiorno(cambioGiorno ? *cambioGiorno : sistema::CambioGiorno::predefinito())
{
}

void PuliziaPeriodica::avvia()
{
    if (avviato)
        return;
    avviato = true;
    controlla();
    // Both connections end with this object, so neither outlives it.
    timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&timer, &QTimer::timeout, this, &PuliziaPeriodica::controlla);
    timer.start(intervalloSecondi * 1000);
    avvisoGiorno = connect(&cambioGiorno, &sistema::CambioGiorno::giornoCambiato, this, &PuliziaPeriodica::controlla);
}

int PuliziaPeriodica::controlla()
{
    ultimi = archivio.cancellaFattiVecchi(scelta(), adesso(), calendario()).value_or(0);
    return ultimi;
}
