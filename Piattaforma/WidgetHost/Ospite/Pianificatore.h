#pragma once

#include "Piattaforma/WidgetHost/Timeline.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

namespace widgethost {

// Which entry of one widget's timeline shows now, and when to ask for the next timeline.
// Qt's timers stop while the machine sleeps, so every minute the entry is chosen again,
// and a clock jump, a wake (wall time ran on while the monotonic clock stood) or a zone
// change asks for a new timeline.
class Pianificatore : public QObject {
    Q_OBJECT
public:
    struct Orologi {
        std::function<QDateTime()> adesso;
        // Milliseconds of a clock that stands still in sleep.
        std::function<qint64()> monotono;
        std::function<QByteArray()> fuso;
    };

    explicit Pianificatore(Orologi orologi, QObject* genitore = nullptr);
    // The system's clocks.
    static Orologi orologiDiSistema();

    // Asks for the first timeline.
    void avvia();
    // A timeline asked for has come.
    void nuovaTimeline(const Timeline& timeline);
    // Someone asks for a new timeline; while one is being read, all such requests make one
    // more read after it.
    void ricarica();
    // The minute check.
    void minuto();

    const Voce& mostrata() const { return voceMostrata; }
    bool inLettura() const { return leggendo; }
    // Milliseconds to the next switch, or -1 with no timer running.
    int prossimoScatto() const;

signals:
    void chiediTimeline();
    void mostra(const widgethost::Voce& voce);

private:
    // `allaFine`: the timer of the last entry fired, so atEnd asks anew at once.
    void scegli(bool allaFine);
    void segnaOrologi();

    Orologi orologi_;
    Timeline attuale;
    Voce voceMostrata;
    bool leggendo = false;
    bool ancoraUna = false;
    QTimer scatto;
    QTimer minuti;
    QDateTime pareteUltima;
    qint64 monotonoUltimo = 0;
    QByteArray fusoUltimo;
};

} // namespace widgethost
