/*
 * Drives the timeline scheduler with controlled clocks and checks when it asks for a timeline,
 * which entry it shows and how long it waits. A test starts the scheduler, answers its request
 * with nuovaTimeline, then moves the clocks and calls minuto, or lets real timers run. Signal
 * spies count the requests and the drawings.
 */
#include "Piattaforma/WidgetHost/Ospite/Pianificatore.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace widgethost;

struct VoceProva : VoceTimeline {
    explicit VoceProva(const QDateTime& istante) : quando(istante) { }
    QDateTime data() const override { return quando; }
    QDateTime quando;
};

// A wall clock and a monotonic clock that a test moves by hand, or that follow real time
// from a fixed start.
class PianificatoreTest : public ::testing::Test {
public:
    PianificatoreTest() { reale.start(); }

    // In order: wall time, monotonic milliseconds, time zone. The callbacks read the fixture's
    // fields at each call, so a test can change them after the scheduler is built. In real time
    // both clocks come from one timer and stay in step.
    Pianificatore::Orologi orologi()
    {
        return {
            [this] { return inTempoReale ? inizio.addMSecs(reale.elapsed()) : parete; },
            [this] { return inTempoReale ? reale.elapsed() : monotono; },
            [this] { return fuso; },
        };
    }

    static Timeline timeline(const QList<QDateTime>& date)
    {
        Timeline t;
        for (const QDateTime& d : date)
            t.voci.append(std::make_shared<const VoceProva>(d));
        return t;
    }

    static QDateTime data(const Voce& voce) { return voce ? voce->data() : QDateTime(); }

    const QDateTime inizio = QDateTime(QDate(2026, 6, 10), QTime(8, 0), Qt::UTC);
    QDateTime parete = inizio;
    qint64 monotono = 0;
    QByteArray fuso = "Europe/Rome";
    bool inTempoReale = false;
    QElapsedTimer reale;
};

TEST_F(PianificatoreTest, richiesteDuranteLaLetturaSiUniscono)
{
    Pianificatore p(orologi());
    QSignalSpy chieste(&p, &Pianificatore::chiediTimeline);
    p.avvia();
    EXPECT_EQ(chieste.count(), 1);
    EXPECT_TRUE(p.inLettura());
    p.ricarica();
    p.ricarica();
    p.ricarica();
    EXPECT_EQ(chieste.count(), 1);
    // The first answer closes the read begun by avvia and at once starts the one owed to the three
    // ricarica calls.
    p.nuovaTimeline(timeline({inizio, inizio.addSecs(3600)}));
    EXPECT_EQ(chieste.count(), 2) << "one more read for all the requests in between";
    p.nuovaTimeline(timeline({inizio, inizio.addSecs(3600)}));
    EXPECT_EQ(chieste.count(), 2);
    EXPECT_FALSE(p.inLettura());
}

TEST_F(PianificatoreTest, sceglieLUltimaVoceNonDopoAdesso)
{
    Pianificatore p(orologi());
    QSignalSpy mostrate(&p, &Pianificatore::mostra);
    p.avvia();
    const QList<QDateTime> date{inizio.addSecs(-60), inizio.addSecs(30), inizio.addSecs(7200)};
    p.nuovaTimeline(timeline(date));
    EXPECT_EQ(data(p.mostrata()), date[0]);
    EXPECT_NEAR(p.prossimoScatto(), 30'000, 50);

    // Both clocks advance by 31 s, so this is time passing and not a clock change. The last entry
    // is then 7169 s away, far beyond the 60 s limit checked below.
    parete = inizio.addSecs(31);
    monotono = 31'000;
    p.minuto();
    EXPECT_EQ(data(p.mostrata()), date[1]);
    EXPECT_EQ(mostrate.count(), 2);
    EXPECT_NEAR(p.prossimoScatto(), 60'000, 50) << "a far switch is checked again within the minute";
    p.minuto();
    EXPECT_EQ(mostrate.count(), 2) << "the same entry is not drawn again";

    // Before the first entry's date, the first entry.
    Pianificatore presto(orologi());
    presto.avvia();
    presto.nuovaTimeline(timeline({inizio.addSecs(3600), inizio.addSecs(7200)}));
    EXPECT_EQ(data(presto.mostrata()), inizio.addSecs(3600));
}

TEST_F(PianificatoreTest, iTimerPassanoDiVoceInVoceEAllaFineChiedono)
{
    inTempoReale = true;
    Pianificatore p(orologi());
    QSignalSpy mostrate(&p, &Pianificatore::mostra);
    QSignalSpy chieste(&p, &Pianificatore::chiediTimeline);
    p.avvia();
    const QDateTime ora = inizio.addMSecs(reale.elapsed());
    p.nuovaTimeline(timeline({ora, ora.addMSecs(80), ora.addMSecs(160)}));
    EXPECT_EQ(mostrate.count(), 1);
    // The request from avvia was the first, so this waits for the second; the wait runs the event
    // loop in which the timers fire.
    EXPECT_TRUE(chieste.wait(2000) || chieste.count() == 2);
    EXPECT_EQ(mostrate.count(), 3);
    EXPECT_EQ(data(p.mostrata()), ora.addMSecs(160));
    EXPECT_EQ(chieste.count(), 2) << "atEnd: a new timeline once the last entry's date has come";
}

TEST_F(PianificatoreTest, unaTimelineGiaFinitaNonGiraInTondo)
{
    Pianificatore p(orologi());
    QSignalSpy chieste(&p, &Pianificatore::chiediTimeline);
    p.avvia();
    // The only entry is already 10 s old, so the timeline is at its end on arrival. Asking at once
    // could repeat without pause if the answers stayed as old.
    p.nuovaTimeline(timeline({inizio.addSecs(-10)}));
    EXPECT_EQ(chieste.count(), 1);
    EXPECT_NEAR(p.prossimoScatto(), 60'000, 50);
    p.nuovaTimeline({});
    EXPECT_EQ(p.prossimoScatto(), -1);
}

TEST_F(PianificatoreTest, saltiRisveglioEFusoChiedonoUnaTimelineNuova)
{
    // What counts is the gap between wall and monotonic time, or a new zone: 62'000 against 60'000
    // is 2 s and is tolerated, 3'660'000 against 60'000 is an hour and is not.
    const struct {
        const char* nome;
        qint64 pareteMs;
        qint64 monotonoMs;
        QByteArray fuso;
        bool chiede;
    } casi[] = {
        {"un minuto qualsiasi", 60'000, 60'000, "Europe/Rome", false},
        {"un po' di scarto", 62'000, 60'000, "Europe/Rome", false},
        {"orologio avanti di un'ora", 3'660'000, 60'000, "Europe/Rome", true},
        {"orologio indietro", -600'000, 60'000, "Europe/Rome", true},
        {"risveglio dopo una notte", 8 * 3'600'000, 1'000, "Europe/Rome", true},
        {"fuso cambiato", 60'000, 60'000, "America/New_York", true},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        parete = inizio;
        monotono = 0;
        fuso = "Europe/Rome";
        Pianificatore p(orologi());
        p.avvia();
        // The last entry is a day ahead, beyond even the eight-hour case, so a request cannot come
        // from the timeline's end.
        p.nuovaTimeline(timeline({inizio.addSecs(-60), inizio.addDays(1)}));
        // Created after the start so that the request from avvia is not counted.
        QSignalSpy chieste(&p, &Pianificatore::chiediTimeline);
        parete = inizio.addMSecs(caso.pareteMs);
        monotono = caso.monotonoMs;
        fuso = caso.fuso;
        p.minuto();
        EXPECT_EQ(chieste.count(), caso.chiede ? 1 : 0);
    }
}

} // namespace
