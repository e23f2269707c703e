/*
 * Runs the deletion of old done tasks at start and again whenever the timer or the day change
 * fires. All three paths go through the same method, which keeps the latest count.
 */
#include "ZelbraniKit/Modello/PuliziaPeriodica.h"

#include "Piattaforma/Sistema/CambioGiorno.h"
#include "ZelbraniKit/Modello/Archivio.h"

// The archive and the hub are held by reference, so both must outlive this object.
PuliziaPeriodica::PuliziaPeriodica(Archivio& archivio, std::function<CancellaFattiDopo()> scelta,
                                   std::function<QDateTime()> adesso, std::function<Calendario()> calendario,
                                   sistema::CambioGiorno* cambioGiorno, QObject* parent)
    : QObject(parent)
    , archivio_(archivio)
    , scelta_(std::move(scelta))
    , adesso_(std::move(adesso))
    , calendario_(std::move(calendario))
    , cambioGiorno_(cambioGiorno ? *cambioGiorno : sistema::CambioGiorno::predefinito())
{
}

void PuliziaPeriodica::avvia()
{
    if (avviato)
        return;
    // Set before the first run, so a call that comes back here during that run returns at once.
    avviato = true;
    controlla();
    // Both connections end with this object, so neither outlives it.
    timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&timer, &QTimer::timeout, this, &PuliziaPeriodica::controlla);
    timer.start(intervalloSecondi * 1000);
    avvisoGiorno = connect(&cambioGiorno_, &sistema::CambioGiorno::giornoCambiato, this, &PuliziaPeriodica::controlla);
}

int PuliziaPeriodica::controlla()
{
    // Choice, time and calendar are asked for anew at each run, so a changed setting counts from
    // the next one.
    ultimi = archivio_.cancellaFattiVecchi(scelta_(), adesso_(), calendario_()).value_or(0);
    return ultimi;
}
