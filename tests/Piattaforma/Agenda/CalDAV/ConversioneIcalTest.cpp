/*
 * Checks the conversion between iCalendar text and the agenda's reminders and events, in three
 * groups: reading, writing and expanding a series into occurrences. Small builders wrap a few
 * property lines in a full calendar object, leggiIcal() turns it into an item, and scriviIcal()
 * writes an item back over the text it came from. The writing tests compare single raw lines,
 * because whatever the user did not change must stay as the other program wrote it. Zones and the
 * current time are fixed, so results don't depend on the machine.
 */
#include "Piattaforma/Agenda/CalDAV/ConversioneIcal.h"
#include "Piattaforma/Agenda/CalDAV/ComponenteIcal.h"

#include <gtest/gtest.h>

using namespace agenda;

namespace {

// The two zones change their clocks on different days in 2026, New York on 8 March and Rome on 29
// March. Between those dates they are five hours apart and not six, which several cases below rely
// on.
const QTimeZone roma("Europe/Rome");
const QTimeZone newYork("America/New_York");
// Handed to the writer as the current time, so the stamps it makes are known: 20260301T100000Z.
const QDateTime adesso(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);

// The UID is already there; righe adds the other properties, each ending with CR LF because END
// follows directly.
QByteArray compito(const QByteArray& righe)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Telefono//IT\r\nBEGIN:VTODO\r\nUID:u-1\r\n" + righe
        + "END:VTODO\r\nEND:VCALENDAR\r\n";
}

// Like compito(), with dopo for whole components placed beside the event, such as a replacement
// for one occurrence.
QByteArray evento(const QByteArray& righe, const QByteArray& dopo = {})
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Telefono//IT\r\nBEGIN:VEVENT\r\nUID:e-1\r\n" + righe
        + "END:VEVENT\r\n" + dopo + "END:VCALENDAR\r\n";
}

QDateTime utc(int a, int m, int g, int h, int min = 0)
{
    return QDateTime(QDate(a, m, g), QTime(h, min), Qt::UTC);
}

// On unreadable text the test is marked as failed and an empty reminder is returned, so the
// caller's checks go on without reading an empty result.
Promemoria promemoria(const QByteArray& testo, const QTimeZone& zona = roma)
{
    const auto letto = leggiIcal(testo, zona);
    EXPECT_TRUE(letto);
    return letto ? std::get<Promemoria>(letto->elemento) : Promemoria{};
}

Evento eventoLetto(const QByteArray& testo, const QTimeZone& zona = roma)
{
    const auto letto = leggiIcal(testo, zona);
    EXPECT_TRUE(letto);
    return letto ? std::get<Evento>(letto->elemento) : Evento{};
}

// Gives the raw lines of the first VTODO, or of the first VEVENT when there is no VTODO. The text
// must parse and hold one of the two, as neither is checked here.
QList<QByteArray> righe(const QByteArray& testo)
{
    return ComponenteIcal::leggi(testo)->figliDi("VTODO").empty()
        ? ComponenteIcal::leggi(testo)->figliDi("VEVENT").front()->righe
        : ComponenteIcal::leggi(testo)->figliDi("VTODO").front()->righe;
}

QByteArray riga(const QByteArray& testo, const QByteArray& nome)
{
    // The parsed calendar is kept in a variable because parte points into it.
    const auto c = ComponenteIcal::leggi(testo);
    const auto* parte = c->figliDi("VTODO").empty() ? c->figliDi("VEVENT").front() : c->figliDi("VTODO").front();
    return parte->prima(nome).value_or("(assente)");
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct CasoScadenza {
    const char* nome;
    QByteArray due;
    QTimeZone zona;
    ComponentiData attesa;
};

class Scadenze : public ::testing::TestWithParam<CasoScadenza> { };

// The expected value is the wall time in the user's zone: a due time with a zone or in UTC is
// converted, a floating one is taken as written.
TEST_P(Scadenze, SiLegginoNelFusoDellUtente)
{
    const CasoScadenza& c = GetParam();
    EXPECT_EQ(promemoria(compito(c.due + "\r\n"), c.zona).scadenza, c.attesa);
}

// A zone name that no time zone database knows, with its rules written out: four hours ahead of
// UTC all year.
const QByteArray fusoStrano = "BEGIN:VTIMEZONE\r\nTZID:Ora del Golfo\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
                              "TZOFFSETFROM:+0400\r\nTZOFFSETTO:+0400\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";

// On 7 March New York is at -5, so 03:00 there is 08:00 UTC and 09:00 in Rome; a day later it is
// at -4 and the same hour gives 08:00. In the skipped hour, 02:30 in New York counts as 03:30,
// which is 07:30 UTC and 08:30 in Rome. A floating 02:30 is never converted, so it stays even on
// the day Rome skips it.
INSTANTIATE_TEST_SUITE_P(
    Tipi, Scadenze,
    ::testing::Values(
        CasoScadenza{"giorno", "DUE;VALUE=DATE:20250310", newYork, {2025, 3, 10, std::nullopt, std::nullopt}},
        CasoScadenza{"fluttuante_resta_ora_di_parete", "DUE:20250310T093000", newYork, {2025, 3, 10, 9, 30}},
        CasoScadenza{"valore_dichiarato", "DUE;VALUE=DATE-TIME:20250310T093000", roma, {2025, 3, 10, 9, 30}},
        CasoScadenza{"utc", "DUE:20250310T083000Z", roma, {2025, 3, 10, 9, 30}},
        CasoScadenza{"fuso_prima_del_cambio", "DUE;TZID=America/New_York:20260307T030000", roma, {2026, 3, 7, 9, 0}},
        CasoScadenza{"fuso_dopo_il_cambio", "DUE;TZID=\"America/New_York\":20260308T030000", roma, {2026, 3, 8, 8, 0}},
        // A wall time the clock skips moves on by the gap's length (RFC 5545, 3.3.5).
        CasoScadenza{"fuso_nel_salto", "DUE;TZID=Europe/Rome:20260329T023000", roma, {2026, 3, 29, 3, 30}},
        CasoScadenza{"fuso_altrui_nel_salto", "DUE;TZID=America/New_York:20260308T023000", roma, {2026, 3, 8, 8, 30}},
        CasoScadenza{"fluttuante_nel_salto", "DUE:20260329T023000", roma, {2026, 3, 29, 2, 30}}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(LetturaIcal, UnFusoIgnotoUsaIlVtimezoneDellOggetto)
{
    const QByteArray testo = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + fusoStrano
        + "BEGIN:VTODO\r\nUID:x\r\nDUE;TZID=Ora del Golfo:20260308T120000\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
    // 12:00 at four hours ahead is 08:00 UTC, hence 09:00 in Rome.
    EXPECT_EQ(promemoria(testo).scadenza, (ComponentiData{2026, 3, 8, 9, 0}));
    const QByteArray ignoto = compito("DUE;TZID=Nessun Posto:20260308T120000\r\n");
    EXPECT_EQ(promemoria(ignoto).scadenza, (ComponentiData{2026, 3, 8, 12, 0})) << "senza regole resta ora di parete";
}

TEST(LetturaIcal, UnPromemoriaPortaTitoloNoteLinkStatoECreazione)
{
    const Promemoria p =
        promemoria(compito("SUMMARY;LANGUAGE=it:Latte\\, pane\\; uova\r\nDESCRIPTION:riga uno\\nriga due\r\n"
                           "URL;VALUE=URI:HTTP://Example.COM/%zz?a=1,2\r\nSTATUS:COMPLETED\r\n"
                           "COMPLETED:20260301T120000Z\r\nCREATED:20260201T080000Z\r\n"));
    // Backslash escapes are undone in text properties, and parameters such as LANGUAGE don't get
    // into the value.
    EXPECT_EQ(p.titolo, QStringLiteral("Latte, pane; uova"));
    EXPECT_EQ(p.note, QStringLiteral("riga uno\nriga due"));
    // A link is not text: its comma, capitals and odd percent sign stay exactly as written.
    EXPECT_EQ(p.url, QStringLiteral("HTTP://Example.COM/%zz?a=1,2"));
    EXPECT_TRUE(p.completata);
    EXPECT_EQ(p.creatoIl, utc(2026, 2, 1, 8));
    EXPECT_FALSE(p.scadenza);
    // A completion date is enough even without STATUS.
    EXPECT_TRUE(promemoria(compito("COMPLETED:20260301T120000Z\r\n")).completata);
    EXPECT_FALSE(promemoria(compito("STATUS:NEEDS-ACTION\r\n")).completata);
    EXPECT_FALSE(promemoria(compito("")).note);
}

TEST(LetturaIcal, GliEventiDistinguonoGiorniOreEDurate)
{
    const Evento giorni =
        eventoLetto(evento("DTSTART;VALUE=DATE:20260429\r\nDTEND;VALUE=DATE:20260501\r\nSUMMARY:ferie\r\n"));
    EXPECT_TRUE(giorni.tuttoIlGiorno);
    EXPECT_EQ(giorni.giornoInizio, QDate(2026, 4, 29));
    EXPECT_EQ(giorni.giornoFine, QDate(2026, 5, 1)) << "la fine è esclusa";
    EXPECT_FALSE(giorni.inizio.isValid());
    // A day event without an end lasts one day, so the excluded end is the day after.
    EXPECT_EQ(eventoLetto(evento("DTSTART;VALUE=DATE:20260429\r\n")).giornoFine, QDate(2026, 4, 30));

    // 01:30 is still winter time, 00:30 UTC; 03:30 is already summer time, 01:30 UTC. The event
    // lasts one hour although the clock shows two.
    const Evento zona =
        eventoLetto(evento("DTSTART;TZID=Europe/Rome:20260329T013000\r\nDTEND;TZID=Europe/Rome:20260329T033000\r\n"));
    EXPECT_EQ(zona.inizio, utc(2026, 3, 29, 0, 30));
    EXPECT_EQ(zona.fine, utc(2026, 3, 29, 1, 30)) << "l'ora che salta non conta";
    const Evento durata = eventoLetto(evento("DTSTART:20260301T090000Z\r\nDURATION:PT1H30M\r\n"));
    EXPECT_EQ(durata.fine, utc(2026, 3, 1, 10, 30));
    // A floating time is taken in the reader's zone: 09:00 in New York on 1 March is 14:00 UTC.
    const Evento fluttuante = eventoLetto(evento("DTSTART:20260301T090000\r\nDTEND:20260301T100000\r\n"), newYork);
    EXPECT_EQ(fluttuante.inizio, utc(2026, 3, 1, 14));
    // A timed event with neither end nor duration ends when it starts.
    const Evento istante = eventoLetto(evento("DTSTART:20260301T090000Z\r\n"));
    EXPECT_EQ(istante.fine, istante.inizio);
}

TEST(LetturaIcal, GliAvvisiSonoRelativiAllInizio)
{
    const QByteArray allarmi =
        "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"
        "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER;RELATED=END:-PT5M\r\nEND:VALARM\r\n"
        "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:20260301T080000Z\r\nEND:VALARM\r\n";
    const Evento e = eventoLetto(evento("DTSTART:20260301T090000Z\r\nDTEND:20260301T100000Z\r\n" + allarmi));
    // Seconds from the start, in the order of the alarms. Five minutes before the end at 10:00 is
    // 09:55, 3300 after the start; the fixed instant 08:00 is 3600 before it.
    EXPECT_EQ(e.avvisi, (QList<double>{-900, 3300, -3600}));
}

TEST(LetturaIcal, UnaRegolaDiventaUnaRipetizioneNelSuoFuso)
{
    const Evento e = eventoLetto(
        evento("DTSTART;TZID=America/New_York:20260105T090000\r\nDTEND;TZID=America/New_York:20260105T100000\r\n"
               "RRULE:FREQ=WEEKLY;INTERVAL=2;COUNT=5\r\n"));
    ASSERT_TRUE(e.ripetizione);
    EXPECT_EQ(e.ripetizione->frequenza, Ripetizione::Frequenza::settimanale);
    EXPECT_EQ(e.ripetizione->intervallo, 2);
    EXPECT_EQ(e.ripetizione->volte, 5);
    EXPECT_EQ(e.ripetizione->fuso, "America/New_York");
    // A floating start has no zone of its own, so the rule takes the reader's.
    EXPECT_EQ(eventoLetto(evento("DTSTART:20260105T090000\r\nRRULE:FREQ=DAILY\r\n"), newYork).ripetizione->fuso,
              "America/New_York");
}

// The end date is turned into a number of occurrences. Weekly from 5 January to 2 February gives
// 5; every second day up to the 10th gives the 5th, 7th and 9th, so 3. An end before the start
// still leaves the first occurrence. A daily rule up to 2040 would be over five thousand, and
// volte stays unset.
TEST(LetturaIcal, UnaRegolaCheFinisceAUnaDataFinisceDopoLeSueVolte)
{
    struct Caso {
        QByteArray righe;
        std::optional<int> volte;
    };
    const Caso casi[] = {
        {"DTSTART:20260105T090000Z\r\nRRULE:FREQ=WEEKLY;UNTIL=20260202T090000Z\r\n", 5},
        {"DTSTART;VALUE=DATE:20260105\r\nRRULE:FREQ=DAILY;INTERVAL=2;UNTIL=20260110\r\n", 3},
        {"DTSTART:20260105T090000\r\nRRULE:FREQ=MONTHLY;UNTIL=20251231T000000\r\n", 1},
        {"DTSTART:20260105T090000Z\r\nRRULE:FREQ=DAILY;UNTIL=20400101T000000Z\r\n", std::nullopt},
    };
    for (const Caso& c : casi) {
        const Evento e = eventoLetto(evento(c.righe + "DURATION:PT1H\r\n"));
        ASSERT_TRUE(e.ripetizione) << c.righe.toStdString();
        EXPECT_EQ(e.ripetizione->volte, c.volte) << c.righe.toStdString();
    }
}

// Each text breaks one requirement: a single calendar as the outermost component, each component
// closed, a VTODO or VEVENT inside, a UID and, for an event, a start that can be read.
TEST(LetturaIcal, CioCheNonSiLeggeNonDiventaUnElemento)
{
    const QList<QByteArray> casi{
        "",
        "non è un calendario",
        compito("").replace("UID:u-1\r\n", ""),
        "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:x\r\nEND:VCALENDAR\r\n",
        "BEGIN:VCALENDAR\r\nBEGIN:VJOURNAL\r\nUID:x\r\nEND:VJOURNAL\r\nEND:VCALENDAR\r\n",
        evento("DTSTART:ieri\r\n"),
        evento("SUMMARY:senza inizio\r\n"),
        "BEGIN:VTODO\r\nUID:x\r\nEND:VTODO\r\n",
        compito("") + "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n",
    };
    for (const QByteArray& c : casi)
        EXPECT_FALSE(leggiIcal(c, roma)) << c.toStdString();
}

// --- Writing ---------------------------------------------------------------------------------

TEST(ScritturaIcal, UnaModificaDelTitoloTieneTuttoIlResto)
{
    const QByteArray base =
        compito("SUMMARY;LANGUAGE=it;FOO=bar:vecchio\r\nX-APPLE-SORT-ORDER:123\r\n"
                "X-STRANO;P=1;X-Q=\"a:b\":valore\r\nDUE;TZID=Europe/Rome;X-NOTA=1:20260310T090000\r\n"
                "ATTENDEE;CN=\"A, B\":mailto:a@example.com\r\nDTSTAMP:20200101T000000Z\r\n"
                "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT10M\r\nX-WR-ALARMUID:A1\r\nEND:VALARM\r\n");
    Promemoria p = promemoria(base);
    p.titolo = QStringLiteral("nuovo, titolo");
    const QByteArray scritto = scriviIcal(base, p, QStringLiteral("u-1"), adesso, roma);
    // The old parameters stay on the line, and the comma in the new title is escaped again.
    EXPECT_EQ(riga(scritto, "SUMMARY"), "SUMMARY;LANGUAGE=it;FOO=bar:nuovo\\, titolo");
    QList<QByteArray> prima = righe(base);
    QList<QByteArray> dopo = righe(scritto);
    for (QList<QByteArray>* r : {&prima, &dopo})
        r->removeIf([](const QByteArray& x) { return nomeDi(x) == "SUMMARY" || nomeDi(x) == "DTSTAMP"; });
    // Comparing the lists also checks the order of the lines.
    EXPECT_EQ(dopo, prima);
    EXPECT_EQ(riga(scritto, "DTSTAMP"), "DTSTAMP:20260301T100000Z");
    EXPECT_TRUE(scritto.contains("X-WR-ALARMUID:A1")) << "i componenti non toccati restano";
    EXPECT_TRUE(scritto.contains("PRODID:-//Telefono//IT"));
}

TEST(ScritturaIcal, LaScadenzaCambiataTieneIlSuoGenere)
{
    // Builds a reminder whose start equals its due time, since mid(3) cuts off "DUE" and keeps
    // parameters and value. It then writes the new due date and returns the DUE line for the cases
    // below.
    const auto scrivi = [](const QByteArray& due, ComponentiData nuova) {
        const QByteArray base = compito(due + "\r\nDTSTART" + due.mid(3) + "\r\n");
        Promemoria p = promemoria(base);
        p.scadenza = nuova;
        const QByteArray fuori = scriviIcal(base, p, QStringLiteral("u-1"), adesso, roma);
        EXPECT_EQ(valoreDi(riga(fuori, "DTSTART")), valoreDi(riga(fuori, "DUE"))) << "l'inizio segue la scadenza";
        // The start is kept only while the new due value has a full date; otherwise both lines
        // must be gone.
        EXPECT_EQ(riga(fuori, "DTSTART").startsWith("DTSTART"), nuova.data().has_value());
        return riga(fuori, "DUE");
    };
    EXPECT_EQ(scrivi("DUE;VALUE=DATE:20260310", {2026, 3, 11, std::nullopt, std::nullopt}), "DUE;VALUE=DATE:20260311");
    EXPECT_EQ(scrivi("DUE:20260310T090000", {2026, 3, 11, 18, 15}), "DUE:20260311T181500");
    EXPECT_EQ(scrivi("DUE;X-A=1:20260310T090000Z", {2026, 3, 11, 18, 15}), "DUE;X-A=1:20260311T181500")
        << "un'ora senza fuso nei componenti è fluttuante";
    // 18:15 in Rome on 11 March is 17:15 UTC, and New York is already on summer time, so 13:15
    // there.
    EXPECT_EQ(scrivi("DUE;TZID=America/New_York:20260310T090000", {2026, 3, 11, 18, 15}),
              "DUE;TZID=America/New_York:20260311T131500")
        << "il fuso resta, l'ora di Roma diventa la sua";
    // Without an hour the line changes kind and becomes a plain date.
    EXPECT_EQ(scrivi("DUE:20260310T090000", {2026, 3, 11, std::nullopt, std::nullopt}), "DUE;VALUE=DATE:20260311");
    // Without a year there is no date to write, so the property is removed.
    EXPECT_EQ(scrivi("DUE:20260310T090000", {std::nullopt, 3, 11, 9, 0}), "(assente)");
}

// Completing sets the status, the completion date from the given current time and the percentage.
// Reopening starts from the completed text and must take the date away, because COMPLETED alone
// makes the reminder read as done.
TEST(ScritturaIcal, CompletareEScompletareCambianoStatoEData)
{
    const QByteArray base = compito("STATUS:NEEDS-ACTION\r\nPERCENT-COMPLETE:40\r\nSUMMARY:x\r\n");
    Promemoria p = promemoria(base);
    p.completata = true;
    const QByteArray fatto = scriviIcal(base, p, QStringLiteral("u-1"), adesso, roma);
    EXPECT_EQ(riga(fatto, "STATUS"), "STATUS:COMPLETED");
    EXPECT_EQ(riga(fatto, "COMPLETED"), "COMPLETED:20260301T100000Z");
    EXPECT_EQ(riga(fatto, "PERCENT-COMPLETE"), "PERCENT-COMPLETE:100");
    p.completata = false;
    const QByteArray riaperto = scriviIcal(fatto, p, QStringLiteral("u-1"), adesso, roma);
    EXPECT_EQ(riga(riaperto, "STATUS"), "STATUS:NEEDS-ACTION");
    EXPECT_EQ(riga(riaperto, "COMPLETED"), "(assente)");
}

// An event that names a zone keeps it: one hour later, 09:00 in Rome becomes 10:00 with the same
// TZID.
TEST(ScritturaIcal, GliOrariDegliEventiSonoUtcSalvoUnFusoGiaScritto)
{
    const QByteArray conFuso =
        evento("DTSTART;TZID=Europe/Rome:20260301T090000\r\nDTEND;TZID=Europe/Rome:20260301T100000\r\n");
    Evento e = eventoLetto(conFuso);
    e.inizio = e.inizio.addSecs(3600);
    e.fine = e.fine.addSecs(3600);
    const QByteArray spostato = scriviIcal(conFuso, e, QStringLiteral("e-1"), adesso, roma);
    EXPECT_EQ(riga(spostato, "DTSTART"), "DTSTART;TZID=Europe/Rome:20260301T100000");
    EXPECT_EQ(riga(spostato, "DTEND"), "DTEND;TZID=Europe/Rome:20260301T110000");

    // A floating event gets both times in UTC even though only the end moved: 09:00 in Rome is
    // 08:00 UTC, and the end goes from 09:00 to 09:30 UTC. DTEND takes the place of DURATION, as
    // iCalendar doesn't allow both in one event.
    const QByteArray fluttuante = evento("DTSTART:20260301T090000\r\nDURATION:PT1H\r\n");
    e = eventoLetto(fluttuante);
    e.fine = e.fine.addSecs(1800);
    const QByteArray allungato = scriviIcal(fluttuante, e, QStringLiteral("e-1"), adesso, roma);
    EXPECT_EQ(riga(allungato, "DTSTART"), "DTSTART:20260301T080000Z");
    EXPECT_EQ(riga(allungato, "DTEND"), "DTEND:20260301T093000Z");
    EXPECT_EQ(riga(allungato, "DURATION"), "(assente)");
}

// A new title leaves the alarm as the phone wrote it, extra line included. Changing the list of
// alerts replaces the alarms, and the extra line goes with the old one.
TEST(ScritturaIcal, GliAvvisiNuoviSostituisconoIVecchiSoloSeCambiano)
{
    const QByteArray base =
        evento("DTSTART:20260301T090000Z\r\nSUMMARY:visita\r\n"
               "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT10M\r\nX-APPLE-DEFAULT-ALARM:TRUE\r\nEND:VALARM\r\n");
    Evento e = eventoLetto(base);
    e.titolo = QStringLiteral("visita medica");
    EXPECT_TRUE(scriviIcal(base, e, QStringLiteral("e-1"), adesso, roma).contains("X-APPLE-DEFAULT-ALARM:TRUE"));
    e.avvisi = {-3600, 0};
    const QByteArray nuovi = scriviIcal(base, e, QStringLiteral("e-1"), adesso, roma);
    EXPECT_FALSE(nuovi.contains("X-APPLE-DEFAULT-ALARM"));
    EXPECT_EQ(eventoLetto(nuovi).avvisi, (QList<double>{-3600, 0}));
}

// New objects, read back: every kind of value comes back as it went, in any zone.
TEST(ScritturaIcal, OgniValoreNuovoTornaUgualeDaRiletto)
{
    QList<Elemento> valori;
    Promemoria p;
    p.titolo = QStringLiteral("Latte, pane;\nuova \\ 🐝 %1");
    p.note = QString();
    p.url = QStringLiteral("zelbrani://progetto/ABC?x=1");
    // Rome skips this time on that day. The due date is written as a floating time, so it must
    // come back unchanged in both zones.
    p.scadenza = ComponentiData{2026, 3, 29, 2, 30};
    p.creatoIl = utc(2026, 2, 1, 8);
    valori.append(p);
    p.scadenza = ComponentiData{2026, 3, 29, std::nullopt, std::nullopt};
    p.completata = true;
    // The second reminder covers the unset fields: a missing note and link must be read back as
    // missing.
    p.note.reset();
    p.url.reset();
    valori.append(p);
    Evento giorni;
    giorni.titolo = QStringLiteral("ferie");
    giorni.tuttoIlGiorno = true;
    giorni.giornoInizio = QDate(2026, 12, 31);
    // The end is excluded, so this covers two days across the turn of the year.
    giorni.giornoFine = QDate(2027, 1, 2);
    giorni.avvisi = {-86400};
    valori.append(giorni);
    Evento ore;
    ore.titolo = QStringLiteral("riunione");
    ore.note = QStringLiteral("sala 2");
    ore.inizio = utc(2026, 3, 29, 0, 30);
    ore.fine = utc(2026, 3, 29, 1, 45);
    ore.avvisi = {-900, -300};
    // New timed events are written in UTC, so the rule has to name UTC to come back equal.
    ore.ripetizione = Ripetizione{Ripetizione::Frequenza::mensile, 3, 4, "UTC"};
    valori.append(ore);
    for (const QTimeZone& zona : {roma, newYork}) {
        for (const Elemento& v : valori) {
            // The empty base means there is no earlier object: everything is written anew.
            const QByteArray testo = scriviIcal({}, v, QStringLiteral("NUOVO-1"), adesso, zona);
            const auto letto = leggiIcal(testo, zona);
            ASSERT_TRUE(letto) << testo.toStdString();
            EXPECT_EQ(letto->uid, QStringLiteral("NUOVO-1"));
            Elemento atteso = v;
            if (auto* x = std::get_if<Promemoria>(&atteso); x && !x->creatoIl)
                x->creatoIl = adesso;
            EXPECT_EQ(letto->elemento, atteso) << testo.toStdString();
            // Written again at the same current time, the text must be identical byte for byte, so
            // saving an item without changes alters nothing in its object.
            EXPECT_EQ(scriviIcal(testo, letto->elemento, letto->uid, adesso, zona), testo)
                << "riscrivere uguale non cambia nulla";
        }
    }
}

} // namespace

namespace {

// Mondays and Wednesdays at 18:00 from 5 to 21 January; the end, 17:00 UTC, is 18:00 in Rome, so
// the 21st still counts. That gives the 5th, 7th, 12th, 14th, 19th and 21st. EXDATE removes the
// 7th and the 14th, and the second VEVENT moves the 12th to the 13th at 20:00 with another title.
QByteArray serieDelTelefono()
{
    return evento(
        "SUMMARY:corso\r\nDTSTART;TZID=Europe/Rome:20260105T180000\r\nDTEND;TZID=Europe/Rome:20260105T190000\r\n"
        "RRULE:FREQ=WEEKLY;BYDAY=MO,WE;UNTIL=20260121T170000Z\r\nEXDATE;TZID=Europe/"
        "Rome:20260107T180000,20260114T180000\r\n",
        "BEGIN:VEVENT\r\nUID:e-1\r\nRECURRENCE-ID;TZID=Europe/Rome:20260112T180000\r\nSUMMARY:corso spostato\r\n"
        "DTSTART;TZID=Europe/Rome:20260113T200000\r\nDTEND;TZID=Europe/Rome:20260113T210000\r\nEND:VEVENT\r\n");
}

// The object says nothing of the local identifier and list, so they are set here; inizi() checks
// that each occurrence carries them on.
Evento serieDa(const QByteArray& oggetto)
{
    Evento e = eventoLetto(oggetto);
    e.id = QStringLiteral("S-1");
    e.elenco = QStringLiteral("L-1");
    return e;
}

QList<QPair<QDateTime, QString>> inizi(const QList<Evento>& occorrenze)
{
    QList<QPair<QDateTime, QString>> fuori;
    for (const Evento& o : occorrenze) {
        EXPECT_EQ(o.id, QStringLiteral("S-1"));
        EXPECT_EQ(o.elenco, QStringLiteral("L-1"));
        // Day events have no instant, so midnight UTC of their first day stands for them in the
        // sorted list.
        fuori.append({o.tuttoIlGiorno ? o.giornoInizio.startOfDay(Qt::UTC) : o.inizio, o.titolo});
    }
    // Sorted here so that the tests don't depend on the order in which occurrences are returned.
    std::sort(fuori.begin(), fuori.end());
    return fuori;
}

} // namespace

TEST(OccorrenzeIcal, RegolaEccezioniESostituzioniVengonoDallOggetto)
{
    const QByteArray oggetto = serieDelTelefono();
    const Evento serie = serieDa(oggetto);
    const QString corso = QStringLiteral("corso");
    const auto tutte = occorrenzeIcal(oggetto, serie, utc(2026, 1, 1, 0), utc(2026, 2, 1, 0), roma);
    ASSERT_TRUE(tutte);
    EXPECT_EQ(inizi(*tutte),
              (QList<QPair<QDateTime, QString>>{{utc(2026, 1, 5, 17), corso},
                                                {utc(2026, 1, 13, 19), QStringLiteral("corso spostato")},
                                                {utc(2026, 1, 19, 17), corso},
                                                {utc(2026, 1, 21, 17), corso}}));
    // The range opens at 19:30 UTC, halfway through the moved lesson that runs from 19:00 to
    // 20:00, and it is still included. The lesson on the 21st falls after the end of the range.
    const auto meta = occorrenzeIcal(oggetto, serie, utc(2026, 1, 13, 19, 30), utc(2026, 1, 20, 0), roma);
    ASSERT_TRUE(meta);
    EXPECT_EQ(inizi(*meta),
              (QList<QPair<QDateTime, QString>>{{utc(2026, 1, 13, 19), QStringLiteral("corso spostato")},
                                                {utc(2026, 1, 19, 17), corso}}))
        << "una sostituzione in corso conta come le altre";

    // The item no longer matches the text it is compared with, so the expansion gives no result at
    // all, which is different from an empty list.
    Evento cambiata = serie;
    cambiata.titolo = QStringLiteral("corso nuovo");
    EXPECT_FALSE(occorrenzeIcal(oggetto, cambiata, utc(2026, 1, 1, 0), utc(2026, 2, 1, 0), roma))
        << "una modifica qui non ancora inviata: l'oggetto non descrive più la serie";
}

// COUNT is applied before EXDATE: the four dates are 1 and 15 January and 1 and 15 February, and
// removing 15 January leaves three. The range runs to the end of the year to show that no later
// date is added in its place.
TEST(OccorrenzeIcal, UnaSerieDiGiorniContaAncheLeDateTolte)
{
    const QByteArray oggetto = evento("SUMMARY:affitto\r\nDTSTART;VALUE=DATE:20260101\r\nDTEND;VALUE=DATE:20260102\r\n"
                                      "RRULE:FREQ=MONTHLY;BYMONTHDAY=1,15;COUNT=4\r\nEXDATE;VALUE=DATE:20260115\r\n");
    const auto giorni = occorrenzeIcal(oggetto, serieDa(oggetto), utc(2025, 12, 1, 0), utc(2027, 1, 1, 0), roma);
    ASSERT_TRUE(giorni);
    QList<QDate> date;
    for (const Evento& o : *giorni) {
        EXPECT_EQ(o.giornoInizio.daysTo(o.giornoFine), 1);
        date.append(o.giornoInizio);
    }
    std::sort(date.begin(), date.end());
    EXPECT_EQ(date, (QList<QDate>{QDate(2026, 1, 1), QDate(2026, 2, 1), QDate(2026, 2, 15)}));
}
