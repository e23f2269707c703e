/*
 * Tests how a due date is postponed to tomorrow, to Monday or by a week, and how the three choices
 * appear in the menu. Each postponement row gives the old due date, the current instant and the
 * time zone, and compares the new due date as an instant. The menu test pins the order, names and
 * keys.
 */
#include "ZelbraniKit/Modello/Rimando.h"
#include "../Ordine/Istanti.h"

#include <gtest/gtest.h>

TEST(Rimando, NuovaScadenza)
{
    struct Caso {
        const char* nome;
        // With haOra the old local time of day is kept, seconds included. A day-only date, or no
        // date at all, lands on local noon, even when haOra is true.
        Rimando rimando;
        const char* fuso;
        const char* adesso;
        std::optional<QDateTime> da;
        bool haOra;
        QDateTime attesa;
    };
    // Friday, two days before the spring clock change in Rome.
    const auto venerdi = "2026-03-27T10:00:00+01:00";
    // Tomorrow and Monday count from today in the given zone: 11:00 UTC on 27 March is already the
    // 28th in Kiritimati, so tomorrow is the 29th. Monday is strictly later than today, so a
    // Monday gives the next one. A week is added to a future due date (6 April becomes 13 April)
    // but to today when the date is past: 20 March becomes 3 April, not 27 March. A time skipped
    // by the clock change, 02:30 on 29 March, moves to 03:00; a repeated one takes its first
    // occurrence.
    const Caso casi[] = {
        {"domani, con ora di cinque giorni fa", Rimando::domani, "Europe/Rome", venerdi, z("2026-03-22T18:30:00+01:00"),
         true, z("2026-03-28T18:30:00+01:00")},
        {"domani, solo giorno", Rimando::domani, "Europe/Rome", venerdi, z("2026-03-22T12:00:00+01:00"), false,
         z("2026-03-28T12:00:00+01:00")},
        {"domani, senza scadenza ma con ora", Rimando::domani, "Europe/Rome", venerdi, std::nullopt, true,
         z("2026-03-28T12:00:00+01:00")},
        {"domani, scadenza già lontana", Rimando::domani, "Europe/Rome", venerdi, z("2026-04-20T09:15:00+02:00"), true,
         z("2026-03-28T09:15:00+01:00")},
        {"domani, secondi tenuti", Rimando::domani, "Europe/Rome", venerdi, z("2026-03-27T18:30:45+01:00"), true,
         z("2026-03-28T18:30:45+01:00")},
        {"domani, ora saltata dal cambio d'ora", Rimando::domani, "Europe/Rome", "2026-03-28T10:00:00+01:00",
         z("2026-03-27T02:30:00+01:00"), true, z("2026-03-29T03:00:00+02:00")},
        {"domani, ora ripetuta: la prima", Rimando::domani, "Europe/Rome", "2026-10-24T10:00:00+02:00",
         z("2026-10-20T02:30:00+02:00"), true, z("2026-10-25T02:30:00+02:00")},
        {"domani, conta il giorno di Kiritimati", Rimando::domani, "Pacific/Kiritimati", "2026-03-27T11:00:00Z",
         std::nullopt, false, z("2026-03-29T12:00:00+14:00")},
        {"lunedì da venerdì, oltre il cambio d'ora", Rimando::lunedi, "Europe/Rome", venerdi,
         z("2026-03-20T18:30:00+01:00"), true, z("2026-03-30T18:30:00+02:00")},
        {"lunedì da lunedì", Rimando::lunedi, "Europe/Rome", "2026-03-30T08:00:00+02:00", std::nullopt, false,
         z("2026-04-06T12:00:00+02:00")},
        {"lunedì da domenica", Rimando::lunedi, "Europe/Rome", "2026-03-29T23:00:00+02:00",
         z("2026-05-01T12:00:00+02:00"), false, z("2026-03-30T12:00:00+02:00")},
        {"lunedì, il giorno di Auckland", Rimando::lunedi, "Pacific/Auckland", "2026-04-05T23:00:00Z", std::nullopt,
         false, z("2026-04-13T12:00:00+12:00")},
        {"settimana, dieci giorni avanti con ora", Rimando::settimana, "Europe/Rome", venerdi,
         z("2026-04-06T18:30:00+02:00"), true, z("2026-04-13T18:30:00+02:00")},
        {"settimana, dieci giorni avanti solo giorno", Rimando::settimana, "Europe/Rome", venerdi,
         z("2026-04-06T12:00:00+02:00"), false, z("2026-04-13T12:00:00+02:00")},
        {"settimana, in ritardo", Rimando::settimana, "Europe/Rome", venerdi, z("2026-03-20T18:30:00+01:00"), true,
         z("2026-04-03T18:30:00+02:00")},
        {"settimana, oggi più presto", Rimando::settimana, "Europe/Rome", venerdi, z("2026-03-27T08:00:00+01:00"), true,
         z("2026-04-03T08:00:00+02:00")},
        {"settimana, senza scadenza", Rimando::settimana, "Europe/Rome", venerdi, std::nullopt, false,
         z("2026-04-03T12:00:00+02:00")},
        {"settimana, domani alle due e mezza", Rimando::settimana, "Europe/Rome", venerdi,
         z("2026-03-28T02:30:00+01:00"), true, z("2026-04-04T02:30:00+02:00")},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // QDateTime equality compares instants, so the zone in which the result is expressed does
        // not matter.
        EXPECT_EQ(nuovaScadenza(caso.rimando, caso.da, caso.haOra, z(caso.adesso), in(caso.fuso)), caso.attesa);
    }
}

TEST(Rimando, VociDelMenu)
{
    struct Caso {
        Rimando rimando;
        const char* nome;
        const char* inglese;
        QChar tasto;
    };
    const Caso casiAttesi[] = {
        {Rimando::domani, "a domani", "to tomorrow", u'1'},
        {Rimando::lunedi, "a lunedì", "to Monday", u'2'},
        {Rimando::settimana, "di una settimana", "by a week", u'3'},
    };
    const auto tutti = casi<Rimando>();
    // Must stop the test on a mismatch, since the loop runs over tutti and indexes casiAttesi with
    // the same i.
    ASSERT_EQ(tutti.size(), std::size(casiAttesi));
    for (std::size_t i = 0; i < tutti.size(); ++i) {
        const auto& caso = casiAttesi[i];
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(tutti[i], caso.rimando);
        // The name follows the language of the running process, so the test accepts whichever of
        // the two applies and passes under both.
        EXPECT_EQ(nome(caso.rimando), QString::fromUtf8(processoInglese() ? caso.inglese : caso.nome));
        EXPECT_EQ(tasto(caso.rimando), caso.tasto);
    }
}
