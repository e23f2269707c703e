/*
 * Tests how tasks are sorted, grouped by urgency and picked as a project's next thing, and how
 * CompitoVista behaves in hash sets. Tables of small Voce records are turned into full snapshots
 * by vista() and viste(), and results are compared by title. The current instant and the time zone
 * are passed in explicitly, so the outcomes do not depend on the machine's clock. Many rows repeat
 * the same instants in another zone, because the calendar day decides before the hour does.
 */
#include "ZelbraniKit/Ordine/Resoconto.h"
#include "Istanti.h"

#include <gtest/gtest.h>

#include <QSet>

#include <unordered_set>

namespace {

// Fixed identifiers, because the Voce defaults and the project queries must name the same project;
// task identifiers are random instead.
const QUuid progettoA = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000A}"));
const QUuid progettoB = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000B}"));

// A light snapshot: only what ordering and grouping read.
struct Voce {
    const char* titolo;
    std::optional<QDateTime> scadenza = std::nullopt;
    bool haOra = false;
    // Position of the task's project, compared before the manual order below.
    int posto = 0;
    // Manual order, which counts only between tasks without a due date.
    int ordine = 0;
    // All tasks share this creation instant unless a row sets one, so by default it cannot break a
    // tie.
    const char* creato = "2026-01-01T00:00:00Z";
    QUuid progetto = progettoA;
};

// Arguments are positional, so a change to the CompitoVista constructor must be matched here.
// Every call draws a new identifier, which means two calls with equal data still give different
// tasks.
CompitoVista vista(const Voce& v)
{
    return CompitoVista(QUuid::createUuid(), QString::fromUtf8(v.titolo), v.progetto, v.posto, v.scadenza, v.haOra,
                        z(v.creato), v.ordine, {}, std::nullopt, std::nullopt, {}, {}, std::nullopt, 0, {}, 0, 0);
}

std::vector<CompitoVista> viste(const std::vector<Voce>& voci)
{
    std::vector<CompitoVista> fuori;
    for (const auto& v : voci)
        fuori.push_back(vista(v));
    return fuori;
}

QStringList titoli(const std::vector<CompitoVista>& viste)
{
    QStringList fuori;
    for (const auto& v : viste)
        fuori.append(v.titolo);
    return fuori;
}

// Friday before the spring clock change in Rome (Sunday 29 March).
const QDateTime venerdi = z("2026-03-27T10:00:00+01:00");

} // namespace

// The rows fix the order of the sort keys. Dated tasks come before undated ones, then the local
// day counts, then timed tasks before day-only ones, then the hour. Ties go to the project
// position and, for dated tasks, the creation instant; what is still equal keeps its input order.
TEST(Resoconto, OrdineUnico)
{
    struct Caso {
        const char* nome;
        const char* fuso;
        std::vector<Voce> voci;
        QStringList atteso;
    };
    // Each row lists its input in an order that a weaker rule would get wrong. With three tasks at
    // 09:00, b has position 1 while c and a have 0, so b goes last, and a precedes c because it
    // was created a day earlier. The row with equal keys needs a stable sort.
    const Caso casi[] = {
        {"vuoto", "Europe/Rome", {}, {}},
        {"con ora prima del solo giorno, qualunque progetto",
         "Europe/Rome",
         {{"giorno", z("2026-03-27T12:00:00+01:00"), false, 0}, {"alle 9", z("2026-03-27T09:00:00+01:00"), true, 5}},
         {"alle 9", "giorno"}},
        {"con ora per orario",
         "Europe/Rome",
         {{"alle 10", z("2026-03-27T10:00:00+01:00"), true}, {"alle 8", z("2026-03-27T08:00:00+01:00"), true}},
         {"alle 8", "alle 10"}},
        {"stesso giorno: posto del progetto",
         "Europe/Rome",
         {{"posto 2", z("2026-03-28T12:00:00+01:00"), false, 2}, {"posto 0", z("2026-03-28T12:00:00+01:00"), false, 0}},
         {"posto 0", "posto 2"}},
        {"senza scadenza: ordine manuale",
         "Europe/Rome",
         {{"tre", {}, false, 0, 3}, {"uno", {}, false, 0, 1}},
         {"uno", "tre"}},
        {"senza scadenza: posto prima dell'ordine manuale",
         "Europe/Rome",
         {{"posto 1", {}, false, 1, 0}, {"posto 0", {}, false, 0, 9}},
         {"posto 0", "posto 1"}},
        {"con scadenza l'ordine manuale non conta",
         "Europe/Rome",
         {{"recente", z("2026-03-28T12:00:00+01:00"), false, 0, 1, "2026-02-01T00:00:00Z"},
          {"vecchio", z("2026-03-28T12:00:00+01:00"), false, 0, 5, "2026-01-01T00:00:00Z"}},
         {"vecchio", "recente"}},
        {"chiavi uguali: ordine d'ingresso",
         "Europe/Rome",
         {{"primo", z("2026-03-28T12:00:00+01:00")},
          {"secondo", z("2026-03-28T12:00:00+01:00")},
          {"terzo", z("2026-03-28T12:00:00+01:00")}},
         {"primo", "secondo", "terzo"}},
        {"stesso istante con ora: posto poi creazione",
         "Europe/Rome",
         {{"b", z("2026-03-28T09:00:00+01:00"), true, 1, 0, "2026-01-01T00:00:00Z"},
          {"c", z("2026-03-28T09:00:00+01:00"), true, 0, 0, "2026-01-03T00:00:00Z"},
          {"a", z("2026-03-28T09:00:00+01:00"), true, 0, 0, "2026-01-02T00:00:00Z"}},
         {"a", "c", "b"}},
        {"con scadenza prima di senza, anche a posto minore",
         "Europe/Rome",
         {{"senza", {}, false, 0}, {"lontano", z("2027-06-01T12:00:00+02:00"), false, 9}},
         {"lontano", "senza"}},
        {"il giorno prima dell'ora",
         "Europe/Rome",
         {{"domani 00:30", z("2026-03-28T00:30:00+01:00"), true},
          {"oggi giorno", z("2026-03-27T12:00:00+01:00")},
          {"oggi 23:30", z("2026-03-27T23:30:00+01:00"), true}},
         {"oggi 23:30", "oggi giorno", "domani 00:30"}},
        {"giorni attorno al cambio d'ora",
         "Europe/Rome",
         {{"30", z("2026-03-30T12:00:00+02:00"), false, 0},
          {"29", z("2026-03-29T12:00:00+02:00"), false, 1},
          {"29 alle 3", z("2026-03-29T03:00:00+02:00"), true, 2},
          {"28", z("2026-03-28T12:00:00+01:00"), false, 3}},
         {"28", "29 alle 3", "29", "30"}},
        // 23:30 UTC on the 28th is already the 29th in Rome.
        {"giorno di Roma",
         "Europe/Rome",
         {{"notte", z("2026-03-28T23:30:00Z"), true}, {"giorno", z("2026-03-28T11:00:00Z")}},
         {"giorno", "notte"}},
        {"giorno di UTC",
         "UTC",
         {{"notte", z("2026-03-28T23:30:00Z"), true}, {"giorno", z("2026-03-28T11:00:00Z")}},
         {"notte", "giorno"}},
        // 22:00 UTC on the 26th is noon of the 27th at +14.
        {"giorno di Kiritimati",
         "Pacific/Kiritimati",
         {{"sera", z("2026-03-27T08:00:00Z"), true}, {"giorno", z("2026-03-26T22:00:00Z")}},
         {"sera", "giorno"}},
        {"stessi compiti in UTC",
         "UTC",
         {{"sera", z("2026-03-27T08:00:00Z"), true}, {"giorno", z("2026-03-26T22:00:00Z")}},
         {"giorno", "sera"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(titoli(Resoconto::ordina(viste(caso.voci), venerdi, in(caso.fuso))), caso.atteso);
    }
}

// A timed task is late as soon as its instant is before now; a day-only one is late only once its
// local day is over. The current week is today plus six calendar days: from 27 March, 2 April is
// inside and 3 April outside.
TEST(Resoconto, GruppoDiUrgenza)
{
    struct Caso {
        const char* nome;
        const char* fuso;
        const char* adesso;
        std::optional<QDateTime> scadenza;
        bool haOra;
        Gruppo atteso;
    };
    // Used both as the current time and as a due date, so that one row tests exact equality, which
    // is not yet late.
    const auto oggi = "2026-03-27T10:00:00+01:00";
    // From midnight on 27 March, 168 hours would end at 01:00 on 3 April and wrongly let in the
    // 00:30 task. From midnight on 23 October they would end at 23:00 on the 29th and wrongly shut
    // out the 23:30 one. The zone matters as much: 23:30 UTC on 2 April is already 01:30 on the
    // 3rd in Rome, hence a different group from UTC.
    const Caso casi[] = {
        {"senza scadenza", "Europe/Rome", oggi, std::nullopt, false, Gruppo::senzaScadenza},
        {"con ora proprio adesso", "Europe/Rome", oggi, z(oggi), true, Gruppo::questaSettimana},
        {"con ora un secondo fa", "Europe/Rome", oggi, z("2026-03-27T09:59:59+01:00"), true, Gruppo::inRitardo},
        {"solo giorno ieri", "Europe/Rome", oggi, z("2026-03-26T12:00:00+01:00"), false, Gruppo::inRitardo},
        {"solo giorno oggi, a mezzanotte", "Europe/Rome", "2026-03-27T00:00:00+01:00", z("2026-03-27T12:00:00+01:00"),
         false, Gruppo::questaSettimana},
        {"solo giorno oggi, a fine giornata", "Europe/Rome", "2026-03-27T23:59:59+01:00",
         z("2026-03-27T12:00:00+01:00"), false, Gruppo::questaSettimana},
        {"sesto giorno", "Europe/Rome", oggi, z("2026-04-02T12:00:00+02:00"), false, Gruppo::questaSettimana},
        {"settimo giorno", "Europe/Rome", oggi, z("2026-04-03T12:00:00+02:00"), false, Gruppo::piuAvanti},
        // The week holds a 23-hour day: seven days are not 168 hours.
        {"settimo giorno appena iniziato", "Europe/Rome", oggi, z("2026-04-03T00:30:00+02:00"), true,
         Gruppo::piuAvanti},
        {"sesto giorno a tarda sera", "Europe/Rome", oggi, z("2026-04-02T23:59:00+02:00"), true,
         Gruppo::questaSettimana},
        // And in autumn a 25-hour one.
        {"sesto giorno dopo il ritorno all'ora solare", "Europe/Rome", "2026-10-23T10:00:00+02:00",
         z("2026-10-29T23:30:00+01:00"), true, Gruppo::questaSettimana},
        {"stessa scadenza a Roma", "Europe/Rome", "2026-03-27T09:00:00Z", z("2026-04-02T23:30:00Z"), true,
         Gruppo::piuAvanti},
        {"stessa scadenza in UTC", "UTC", "2026-03-27T09:00:00Z", z("2026-04-02T23:30:00Z"), true,
         Gruppo::questaSettimana},
        {"mezzogiorno di Kiritimati, a Kiritimati", "Pacific/Kiritimati", "2026-03-27T09:00:00Z",
         z("2026-03-26T22:00:00Z"), false, Gruppo::questaSettimana},
        {"mezzogiorno di Kiritimati, a Roma", "Europe/Rome", "2026-03-27T09:00:00Z", z("2026-03-26T22:00:00Z"), false,
         Gruppo::inRitardo},
        {"Auckland, sesto giorno dopo il cambio d'ora", "Pacific/Auckland", "2026-04-01T10:00:00+13:00",
         z("2026-04-07T23:30:00+12:00"), true, Gruppo::questaSettimana},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const auto v = vista({"compito", caso.scadenza, caso.haOra});
        EXPECT_EQ(Resoconto::gruppo(v, z(caso.adesso), in(caso.fuso)), caso.atteso);
    }
}

// B's task is overdue and would come first overall, so asking for project A shows that the filter
// on the project is applied. Among A's tasks the one due on the 28th beats both the 30th and the
// undated one.
TEST(Resoconto, ProssimaCosaSoloDelProgetto)
{
    const std::vector<Voce> voci = {
        {"B urgente", z("2026-03-26T12:00:00+01:00"), false, 0, 0, "2026-01-01T00:00:00Z", progettoB},
        {"A senza", {}, false, 1},
        {"A domani", z("2026-03-28T12:00:00+01:00"), false, 1},
        {"A lunedì", z("2026-03-30T12:00:00+02:00"), false, 1},
    };
    const auto tutte = viste(voci);
    const auto rome = in("Europe/Rome");
    const auto prossima = [&](const std::vector<CompitoVista>& elenco, const QUuid& progetto) {
        const auto v = Resoconto::prossimaCosa(elenco, progetto, venerdi, rome);
        // Maps a missing result to a word that no title uses, so all outcomes can be compared as
        // text.
        return v ? v->titolo : QStringLiteral("nessuna");
    };
    EXPECT_EQ(prossima(tutte, progettoA), "A domani");
    EXPECT_EQ(prossima(tutte, progettoB), "B urgente");
    EXPECT_EQ(prossima(tutte, QUuid::createUuid()), "nessuna");
    EXPECT_EQ(prossima({}, progettoA), "nessuna");
}

// Ties the raw numbers 0 to 3 to the groups from most to least urgent, so reordering the
// enumerators breaks the test. Values just outside the range on both sides must give nullopt, not
// a neighbouring group.
TEST(Gruppo, ValoriGrezzi)
{
    const std::array attesi{Gruppo::inRitardo, Gruppo::questaSettimana, Gruppo::piuAvanti, Gruppo::senzaScadenza};
    EXPECT_EQ(casi<Gruppo>(), attesi);
    for (int raw = 0; raw < 4; ++raw)
        EXPECT_EQ(gruppoDaRaw(raw), attesi[raw]) << raw;
    for (int raw : {-1, 4, 100})
        EXPECT_EQ(gruppoDaRaw(raw), std::nullopt) << raw;
}

// An absent optional must not hash or compare like a present one.
TEST(CompitoVista, InsiemiDistinguonoICampiOpzionali)
{
    const auto base = vista({"compito", z("2026-03-28T12:00:00+01:00")});
    // Copied rather than built with vista(), which would give a new identifier and make the tasks
    // differ even if the optional fields were ignored.
    auto colorata = base;
    colorata.colore = ColoreEtichetta::rosso;
    auto inAttesa = base;
    inAttesa.attesaDal = z("2026-03-20T12:00:00+01:00");
    // Four entries with one duplicate must leave three. The same content goes into a Qt set and a
    // standard one because they look up their hash functions in different ways, qHash and
    // std::hash, and both have to agree with equality.
    QSet<CompitoVista> qt{base, base, colorata, inAttesa};
    std::unordered_set<CompitoVista> std{base, colorata, base, inAttesa};
    EXPECT_EQ(qt.size(), 3);
    EXPECT_EQ(std.size(), 3u);
    EXPECT_TRUE(qt.contains(colorata));
}
