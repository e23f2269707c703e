#pragma once

#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Modello/CancellaFattiDopo.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

class Archivio;

namespace sistema {
class CambioGiorno;
}

// Deletes old done tasks at start, every six hours and at each new day. Main thread only.
class PuliziaPeriodica final : public QObject {
    Q_OBJECT
public:
    static constexpr int intervalloSecondi = 21600;

    // Without a hub of its own it follows the process's day changes.
    PuliziaPeriodica(Archivio& archivio, std::function<CancellaFattiDopo()> scelta, std::function<QDateTime()> adesso,
                     std::function<Calendario()> calendario, sistema::CambioGiorno* cambioGiorno = nullptr,
                     QObject* parent = nullptr);

    // Once only: a run now, then the timer and the day changes.
    void avvia();
    // One run; how many tasks it deleted, 0 when it failed.
    int controlla();

    int ultimiCancellati() const { return ultimi; }
    const QTimer* orologio() const { return avviato ? &timer : nullptr; }
    // The link to the day changes; none until started.
    const QMetaObject::Connection* avviso() const { return avviato ? &avvisoGiorno : nullptr; }

private:
    Archivio& archivio_;
    std::function<CancellaFattiDopo()> scelta_;
    std::function<QDateTime()> adesso_;
    std::function<Calendario()> calendario_;
    sistema::CambioGiorno& cambioGiorno_;
    QTimer timer;
    QMetaObject::Connection avvisoGiorno;
    bool avviato = false;
    int ultimi = 0;
};
