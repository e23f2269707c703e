/*
 * Checks how long a task has been waiting and how that is told: days counted on the calendar, the
 * short texts made from them, and the marker lines kept in a reminder's notes. notaPerPromemoria
 * writes the markers below the note and separa takes them off again, reading from the bottom up.
 * The current time and the calendar are passed in, so the results do not depend on the clock or
 * the time zone of the machine. The short texts follow the language of the process, while the
 * marker lines are Italian in both.
 */
#include "ZelbraniKit/Modello/Attesa.h"
#include "../Ordine/Istanti.h"
#include "ZelbraniKit/Checklist/Checklist.h"

#include <gtest/gtest.h>

namespace {

// The two marker lines serve both as expected output and as input for the reading tests, so writer
// and reader are held to the same characters.
const QString rigaAnna = QStringLiteral("⏳ Aspetto Anna dal 3 mar");
const QString rigaMail = QStringLiteral("✉ message:%3Cabc@esempio.it%3E");

// What goes into a reminder's notes.
struct Blocco {
    // Given to the writer as it is, outer spaces included; trimming is up to the writer.
    QString nota;
    std::optional<QString> riga;
    std::optional<QString> mail;
    QStringList checklist;

    QString scritto() const { return Attesa::notaPerPromemoria(nota, riga, mail, checklist); }
};

// Picks the expected text for the language this process runs in, so the same cases hold under
// either one.
QString testoDa(const char* italiano, const char* inglese)
{
    return QString::fromUtf8(processoInglese() ? inglese : italiano);
}

} // namespace

TEST(Attesa, GiorniDiCalendario)
{
    struct Caso {
        const char* nome;
        // The instants carry their own offset; this zone alone decides which calendar day each of
        // them falls on.
        const char* fuso;
        const char* dal;
        const char* adesso;
        int giorni;
        bool daSollecitare;
        const char* testo;
        const char* inglese;
    };
    // Dates are compared, not hours. From 22 March 23:59 to 27 March 00:01 little more than four
    // times 24 hours go by, yet the answer is 5, which is also the first count that asks for a
    // reminder; 4 does not. A start in the future counts as 0.
    const Caso casi[] = {
        {"stesso giorno", "Europe/Rome", "2026-03-27T08:00:00+01:00", "2026-03-27T22:00:00+01:00", 0, false, "da oggi",
         "since today"},
        {"ieri sera", "Europe/Rome", "2026-03-26T23:50:00+01:00", "2026-03-27T08:00:00+01:00", 1, false, "da ieri",
         "since yesterday"},
        {"nel futuro", "Europe/Rome", "2026-04-02T12:00:00+02:00", "2026-03-27T08:00:00+01:00", 0, false, "da oggi",
         "since today"},
        {"quattro giorni", "Europe/Rome", "2026-03-23T12:00:00+01:00", "2026-03-27T08:00:00+01:00", 4, false,
         "da 4 giorni", "for 4 days"},
        {"cinque giorni", "Europe/Rome", "2026-03-22T23:59:00+01:00", "2026-03-27T00:01:00+01:00", 5, true,
         "da 5 giorni", "for 5 days"},
        // 24 hours over the short day are two calendar days.
        {"giorno di 23 ore", "Europe/Rome", "2026-03-28T23:30:00+01:00", "2026-03-30T00:30:00+02:00", 2, false,
         "da 2 giorni", "for 2 days"},
        // 48 hours and more over the long day are still one calendar day.
        {"giorno di 25 ore", "Europe/Rome", "2026-10-24T00:10:00+02:00", "2026-10-25T23:50:00+01:00", 1, false,
         "da ieri", "since yesterday"},
        {"Kiritimati, già domani", "Pacific/Kiritimati", "2026-03-27T09:00:00Z", "2026-03-27T11:00:00Z", 1, false,
         "da ieri", "since yesterday"},
        {"UTC, ancora oggi", "UTC", "2026-03-27T09:00:00Z", "2026-03-27T11:00:00Z", 0, false, "da oggi", "since today"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The same two instants can give different answers. 09:00 and 11:00 UTC on 27 March are
        // 23:00 and then 01:00 of the next day in Kiritimati, 14 hours ahead, so one day has
        // passed there and none in UTC.
        const auto calendario = in(caso.fuso);
        const auto dal = z(caso.dal);
        const auto adesso = z(caso.adesso);
        EXPECT_EQ(Attesa::giorni(dal, adesso, calendario), caso.giorni);
        EXPECT_EQ(Attesa::daSollecitare(dal, adesso, calendario), caso.daSollecitare);
        // The expected side is the helper above, which only picks a language; the method under
        // test has the same name in Attesa.
        EXPECT_EQ(Attesa::testoDa(dal, adesso, calendario), testoDa(caso.testo, caso.inglese));
    }
}

TEST(Attesa, DescrizioneEPiuVecchio)
{
    const auto rome = in("Europe/Rome");
    const auto adesso = z("2026-03-27T08:00:00+01:00");
    const auto ieri = z("2026-03-26T20:00:00+01:00");
    const QString daIeri = testoDa("da ieri", "since yesterday");
    // The name is trimmed before the dot is added. A blank or null name leaves the time alone,
    // with no separator in front.
    EXPECT_EQ(Attesa::descrizione(QStringLiteral(" Anna \n"), ieri, adesso, rome), QStringLiteral("Anna · ") + daIeri);
    EXPECT_EQ(Attesa::descrizione(QStringLiteral(" \t\n"), ieri, adesso, rome), daIeri);
    EXPECT_EQ(Attesa::descrizione(QString(), ieri, adesso, rome), daIeri);

    // No dates gives none and not 0, which keeps "nobody is waiting" distinct from "waiting since
    // today".
    EXPECT_EQ(Attesa::piuVecchio({}, adesso, rome), std::nullopt);
    // Seen from 27 March the three starts are 3, 7 and 0 days old, the last because it lies in the
    // future. The largest wins, wherever it stands in the list.
    EXPECT_EQ(Attesa::piuVecchio(
                  {z("2026-03-24T12:00:00+01:00"), z("2026-03-20T12:00:00+01:00"), z("2026-04-01T12:00:00+02:00")},
                  adesso, rome),
              7);
    EXPECT_EQ(Attesa::piuVecchio({z("2026-04-01T12:00:00+02:00")}, adesso, rome), 0);
}

TEST(Attesa, RigheDeiMarcatori)
{
    struct Caso {
        const char* nome;
        const char* fuso;
        QString da;
        const char* dal;
        QString attesa;
    };
    // The marker must fit on one line, so line breaks inside a name, even several in a row, become
    // one space. The day is that of the zone: 23:30 UTC on 2 March is already 3 March in Rome but
    // still 2 March in UTC.
    const Caso casi[] = {
        {"con nome", "Europe/Rome", "Anna", "2026-03-03T09:00:00+01:00", rigaAnna},
        {"nome di soli spazi", "Europe/Rome", " \t ", "2026-03-03T09:00:00+01:00", "⏳ Aspetto dal 3 mar"},
        {"nome su due righe", "Europe/Rome", "  Anna\nBianchi\n", "2026-12-15T09:00:00+01:00",
         "⏳ Aspetto Anna Bianchi dal 15 dic"},
        {"righe vuote in mezzo", "Europe/Rome", "Anna\r\n\r\nBianchi", "2026-01-01T09:00:00+01:00",
         "⏳ Aspetto Anna Bianchi dal 1 gen"},
        {"giorno di Roma", "Europe/Rome", "Anna", "2026-03-02T23:30:00Z", rigaAnna},
        {"giorno di UTC", "UTC", "Anna", "2026-03-02T23:30:00Z", "⏳ Aspetto Anna dal 2 mar"},
        {"giorno di Kiritimati", "Pacific/Kiritimati", "Anna", "2026-03-02T11:00:00Z", rigaAnna},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(Attesa::riga(caso.da, z(caso.dal), in(caso.fuso)), caso.attesa);
    }
    // The address is written after the envelope exactly as given, with its percent escapes
    // untouched.
    EXPECT_EQ(Attesa::rigaMail(QStringLiteral("message:%3Cabc@esempio.it%3E")), rigaMail);
}

TEST(Attesa, NotaPerPromemoria)
{
    struct Caso {
        const char* nome;
        Blocco blocco;
        QString attesa;
    };
    // The order is fixed: trimmed note, blank line, checklist rows, mail, waiting line. With an
    // empty note the blank line goes too. With nothing to add, the note is returned as it was,
    // outer spaces included.
    const Caso casi[] = {
        {"tutto",
         {"  Testo \n", rigaAnna, rigaMail, {"☐ uno", "☑ due"}},
         "Testo\n\n☐ uno\n☑ due\n" + rigaMail + "\n" + rigaAnna},
        {"nota vuota", {" \n ", rigaAnna, std::nullopt, {}}, rigaAnna},
        {"solo mail", {"Testo", std::nullopt, rigaMail, {}}, "Testo\n\n" + rigaMail},
        {"niente da aggiungere: nota com'era", {"  Testo\n\n", std::nullopt, std::nullopt, {}}, "  Testo\n\n"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(caso.blocco.scritto(), caso.attesa);
    }
}

// What is written into a reminder's notes is read back as it was, rows included.
TEST(Attesa, AndataERitorno)
{
    const auto rome = in("Europe/Rome");
    // The rows come from Checklist itself, so this test also fails if the format it writes stops
    // matching what separa recognises.
    const QStringList righe = {Checklist::rigaPerPromemoria({QUuid::createUuid(), "Batterie", false, {}}),
                               Checklist::rigaPerPromemoria({QUuid::createUuid(), "Schede SD", true, {}})};
    const auto riga = Attesa::riga(QStringLiteral("Studio Rossi"), z("2026-11-05T10:00:00+01:00"), rome);
    // The capital letter checks that the link is recognised without regard to case and handed back
    // unchanged.
    const auto mail = Attesa::rigaMail(QStringLiteral("Message:%3Cid@posta%3E"));
    // Each case has at least one marker or row. A bare note would not fit the expectation below,
    // because it is returned untrimmed.
    const std::pair<const char*, Blocco> casi[] = {
        {"tutto", {"  Portare il cavalletto\n\nPoi chiamare.  \n", riga, mail, righe}},
        {"solo attesa", {"Nota", riga, std::nullopt, {}}},
        {"solo mail", {"", std::nullopt, mail, {}}},
        {"solo righe", {"Nota", std::nullopt, std::nullopt, righe}},
        {"marcatori senza nota", {"", riga, mail, {}}},
        {"righe e attesa", {"Nota\nsu due righe", riga, std::nullopt, righe}},
    };
    for (const auto& [nome, b] : casi) {
        SCOPED_TRACE(nome);
        // Writing trims the note, so what comes back has lost its outer spaces and line breaks;
        // the blank line inside the first note stays.
        const Attesa::NotaLetta attesa{b.nota.trimmed(), b.riga, b.mail, b.checklist};
        EXPECT_EQ(Attesa::separa(b.scritto(), true), attesa);
    }
}

// From the last line upwards, separa skips blank lines, takes at most one waiting line and one
// mail line in either order, then the checklist rows, and stops at the first line that fits none
// of these. Everything above that point is note.
TEST(Attesa, SeparaLeggeSoloDalFondo)
{
    using Letta = Attesa::NotaLetta;
    const QString rigaBruno = QStringLiteral("⏳ Aspetto Bruno dal 4 mar");
    struct Caso {
        const char* nome;
        QString testo;
        // When false, the rows are not split off and remain part of the note.
        bool conChecklist;
        Letta attesa;
    };
    // Once a row has been taken, markers above it no longer count: in "Testo", waiting line, "☐ a"
    // the row is read first and the waiting line stays in the note. Likewise a second waiting line
    // ends the reading. If nothing was taken, the text is returned unchanged, with its trailing
    // blank lines.
    const Caso casi[] = {
        {"con righe", "Testo\n\n☐ uno\n" + rigaMail + "\n" + rigaAnna, true, {"Testo", rigaAnna, rigaMail, {"☐ uno"}}},
        {"senza righe",
         "Testo\n\n☐ uno\n" + rigaMail + "\n" + rigaAnna,
         false,
         {"Testo\n\n☐ uno", rigaAnna, rigaMail, {}}},
        {"attesa sopra la mail", "Testo\n" + rigaAnna + "\n" + rigaMail, true, {"Testo", rigaAnna, rigaMail, {}}},
        {"due righe d'attesa: solo l'ultima",
         "Testo\n" + rigaAnna + "\n" + rigaBruno,
         true,
         {"Testo\n" + rigaAnna, rigaBruno, std::nullopt, {}}},
        {"mail con maiuscole, tenuta com'è",
         "Testo\n✉ Message:ABC",
         true,
         {"Testo", std::nullopt, "✉ Message:ABC", {}}},
        {"spazi, tab e righe vuote in fondo",
         "Testo\n\n  " + rigaAnna + "\t\n\n \t\n",
         true,
         {"Testo", rigaAnna, std::nullopt, {}}},
        {"righe rientrate",
         "Testo\n\t☑ fatto \n  ☐ da fare",
         true,
         {"Testo", std::nullopt, std::nullopt, {"☑ fatto", "☐ da fare"}}},
        {"righe fermate dal testo", "☐ a\nTesto\n☐ b", true, {"☐ a\nTesto", std::nullopt, std::nullopt, {"☐ b"}}},
        {"riga sotto l'attesa la nasconde",
         "Testo\n" + rigaAnna + "\n☐ a",
         true,
         {"Testo\n" + rigaAnna, std::nullopt, std::nullopt, {"☐ a"}}},
        {"solo marcatori", rigaAnna, true, {"", rigaAnna, std::nullopt, {}}},
        {"senza marcatori: identica", "Testo\n\n  \n", true, {"Testo\n\n  \n", std::nullopt, std::nullopt, {}}},
        {"righe senza lettura delle righe: identica",
         "Testo\n☐ a\n\n",
         false,
         {"Testo\n☐ a\n\n", std::nullopt, std::nullopt, {}}},
        {"busta senza collegamento",
         "Testo\n✉ messaggio di Anna",
         true,
         {"Testo\n✉ messaggio di Anna", std::nullopt, std::nullopt, {}}},
        {"vuota", "", true, {"", std::nullopt, std::nullopt, {}}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(Attesa::separa(caso.testo, caso.conChecklist), caso.attesa);
    }
}
