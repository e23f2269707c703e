/*
 * Adds tasks to one project in a test archive and checks how ModelloElencoCompiti splits them into
 * sections, with their headings, colours and order. The fixture fixes the clock and the project.
 * Each test that needs tasks creates them first, then calls modello(), which takes a reading of
 * the project; after a change to the archive, such as a reorder, it calls modello() again.
 * Expected texts are compared whole where the wording matters.
 */
#include "Zelbrani/ModelliVista/ModelloElencoCompiti.h"

#include "Supporto/ArchivioProva.h"

#include <QTimeZone>

namespace {

// Takes a wall-clock hour in Rome and returns the same instant in UTC. Noon on 5 March becomes
// 11:00 UTC, while noon on 2 April becomes 10:00 because summer time has begun. The default of
// noon keeps the calendar day the same in both zones.
QDateTime aRoma(int mese, int giorno, int ora = 12, int anno = 2026)
{
    return QDateTime(QDate(anno, mese, giorno), QTime(ora, 0), QTimeZone("Europe/Rome")).toUTC();
}

class Elenco : public ArchivioProva {
protected:
    Elenco()
    {
        // Friday 13 March 2026 at 10:00 in Rome is "now" for these tests, so 12 March counts as
        // yesterday and as overdue.
        adesso = aRoma(3, 13, 10);
        p = progetto("Matrimonio");
    }

    // Sets only the deadline on top of what compito() gives, so the date alone decides the task's
    // group.
    std::shared_ptr<Compito> scade(const QString& titolo, const QDateTime& quando)
    {
        auto c = compito(titolo, p);
        c->scadenza = quando;
        return c;
    }
    // Leaves the deadline alone and sets the manual order, which is what sorts the undated
    // section.
    std::shared_ptr<Compito> senza(const QString& titolo, int ordine)
    {
        auto c = compito(titolo, p);
        c->ordineManuale = ordine;
        return c;
    }

    // Reads the project again at each call and passes the fixed clock, so tasks have to be in
    // place before it is called.
    ModelloElencoCompiti modello(Raggruppamento gruppo = Raggruppamento::urgenza)
    {
        return ModelloElencoCompiti(LetturaElenco::di(*p), adesso, gruppo, calendario);
    }

    static std::vector<QString> titoli(const std::vector<CompitoVista>& viste)
    {
        std::vector<QString> fuori;
        for (const auto& v : viste)
            fuori.push_back(v.titolo);
        return fuori;
    }
    static std::vector<QString> intestazioni(const ModelloElencoCompiti& m)
    {
        std::vector<QString> fuori;
        for (const auto& s : m.sezioni())
            fuori.push_back(s.intestazione.testo);
        return fuori;
    }

    std::shared_ptr<Progetto> p;
};

TEST_F(Elenco, SenzaTaskSoloLaRigaVuota)
{
    const auto m = modello();
    EXPECT_EQ(m.vuoto(), "Nessun task aperto. Aggiungine uno qui sotto.");
    EXPECT_TRUE(m.sezioni().empty());
}

TEST_F(Elenco, SoloInAttesaDiceCheAspettanoQualcunAltro)
{
    // A task with aspettoDal set is still open but is not something to do. The model therefore
    // gives a message in vuoto() and, at the same time, one section: an empty-list message does
    // not mean that sezioni() is empty.
    auto c = compito("Conferma location", p);
    c->aspettoDal = aRoma(3, 5);
    const auto m = modello();
    EXPECT_EQ(m.vuoto(), "Niente da fare: i task aperti aspettano qualcun altro.");
    ASSERT_EQ(m.sezioni().size(), 1U);
    EXPECT_EQ(m.sezioni()[0].tipo, SezioneElenco::Tipo::attesa);
    EXPECT_EQ(m.sezioni()[0].intestazione.testo, "In attesa · 1");
    EXPECT_EQ(m.sezioni()[0].intestazione.colore, RuoloColore::secondario);
}

TEST_F(Elenco, PerUrgenzaIGruppiVuotiMancanoERitardoERosso)
{
    // The three tasks fall before today, well after this week, and outside any date. Nothing lands
    // in "Questa settimana", so its heading must be left out rather than shown empty.
    scade("Ieri", aRoma(3, 12));
    scade("Fra un mese", aRoma(4, 20));
    senza("Senza", 0);
    const auto m = modello();
    EXPECT_FALSE(m.vuoto());
    EXPECT_EQ(intestazioni(m),
              (std::vector<QString>{"In ritardo", "Più avanti", "Senza scadenza · trascina per ordinare"}));
    EXPECT_EQ(m.sezioni()[0].intestazione.colore, RuoloColore::rosso);
    EXPECT_EQ(m.sezioni()[1].intestazione.colore, RuoloColore::secondario);
    EXPECT_EQ(m.sezioni()[2].intestazione.colore, RuoloColore::secondario);
    // Dragging is offered just in the undated section; the dated ones are ordered by their
    // deadlines.
    EXPECT_EQ((std::vector{m.sezioni()[0].riordinabile, m.sezioni()[1].riordinabile, m.sezioni()[2].riordinabile}),
              (std::vector{false, false, true}));
}

TEST_F(Elenco, PerMeseContiCodaEAnno)
{
    // By month these five tasks give four headings: 10 March is already past and goes under the
    // overdue one, the two April tasks share one with count 2, January 2027 must show its year,
    // and the undated task comes last.
    scade("Scaduto", aRoma(3, 10));
    scade("Aprile A", aRoma(4, 2));
    scade("Aprile B", aRoma(4, 9));
    scade("L'anno dopo", aRoma(1, 15, 12, 2027));
    senza("Senza", 0);
    const auto m = modello(Raggruppamento::mesi);
    const auto teste = intestazioni(m);
    ASSERT_EQ(teste.size(), 4U);
    EXPECT_EQ(teste[0], "In ritardo · 1");
    EXPECT_EQ(m.sezioni()[0].intestazione.colore, RuoloColore::rosso);
    EXPECT_TRUE(teste[1].endsWith(" · 2")) << teste[1].toStdString();
    EXPECT_EQ(m.sezioni()[1].intestazione.colore, RuoloColore::secondario);
    EXPECT_TRUE(teste[2].contains("2027")) << teste[2].toStdString();
    EXPECT_EQ(teste[3], "Senza data · 1 · trascina per ordinare");
    EXPECT_EQ((std::vector{m.sezioni()[0].riordinabile, m.sezioni()[1].riordinabile, m.sezioni()[3].riordinabile}),
              (std::vector{false, false, true}));
}

TEST_F(Elenco, IntestazioneDelMese)
{
    // The %1 inside the tail must come out as it went in. Text built with chained QString::arg()
    // calls could take it for a placeholder and fill it.
    const Intestazione t = ModelloElencoCompiti::intestazione("Aprile", 3, false, " · coda %1");
    EXPECT_EQ(t.testo, "Aprile · 3 · coda %1");
    EXPECT_EQ(t.colore, RuoloColore::secondario);
    // The third argument alone turns the heading red.
    EXPECT_EQ(ModelloElencoCompiti::intestazione("In ritardo", 1, true, {}).colore, RuoloColore::rosso);
}

TEST_F(Elenco, InAttesaDaPiuTempoPrimaEAPariDataPerTitolo)
{
    const auto aspetta = [&](const QString& titolo, std::optional<QDateTime> dal) {
        auto c = compito(titolo, p);
        c->aspettoDal = dal;
        return c;
    };
    aspetta("Zeta", aRoma(3, 1));
    aspetta("Beta", aRoma(3, 8));
    aspetta("Alfa", aRoma(3, 8));
    // This title starts with a character outside the basic plane, stored as a surrogate pair from
    // 0xD835, while the next one starts with U+FF21. A plain QString comparison of 16-bit units
    // would put the pair first; the expected order goes by code point, so U+FF21 precedes it.
    aspetta("𝒜 fuori dal piano base", aRoma(3, 8));
    aspetta("Ａ dentro", aRoma(3, 8));
    const auto m = modello();
    EXPECT_EQ(titoli(m.attesa()),
              (std::vector<QString>{"Zeta", "Alfa", "Beta", "Ａ dentro", "𝒜 fuori dal piano base"}));
}

TEST_F(Elenco, FattiPiuRecentiPrimaSenzaDataInFondo)
{
    const auto fatto = [&](const QString& titolo, std::optional<QDateTime> quando) {
        auto c = compito(titolo, p);
        c->fatto = true;
        c->fattoIl = quando;
    };
    // The undated task is created first, so an order that merely followed creation would fail the
    // checks below.
    fatto("Senza data", std::nullopt);
    fatto("Vecchio", aRoma(3, 1));
    fatto("Nuovo", aRoma(3, 12));
    const auto m = modello();
    ASSERT_EQ(m.fatti().size(), 3U);
    EXPECT_EQ(m.fatti()[0].titolo, "Nuovo");
    EXPECT_EQ(m.fatti()[1].titolo, "Vecchio");
    EXPECT_EQ(m.fatti()[2].titolo, "Senza data");
    EXPECT_EQ(m.sezioni().back().intestazione.testo, "Fatti (3)");
    // Completed on 12 March with the clock at 13 March gives "ieri"; a done task without a
    // completion date gives no day text at all.
    EXPECT_EQ(m.giornoFatto(m.fatti()[0]), "ieri");
    EXPECT_FALSE(m.giornoFatto(m.fatti()[2]));
    // Done tasks do not count as open, so the empty message appears although the project has three
    // tasks.
    EXPECT_EQ(m.vuoto(), "Nessun task aperto. Aggiungine uno qui sotto.");
}

TEST_F(Elenco, UnTaskCancellatoNonCompare)
{
    senza("Resta", 0);
    auto via = senza("Via", 1);
    salva();
    // The deletion is not followed by salva(), and the task must already be gone from aperti().
    contesto().cancella(via);
    EXPECT_EQ(titoli(modello().aperti()), (std::vector<QString>{"Resta"}));
}

TEST_F(Elenco, SenzaScadenzaPerOrdineManuale)
{
    // Created in the order 2, 0, 1, so that creation order cannot pass for manual order. The dated
    // task goes to another section and must not show up in the last one.
    senza("Terzo", 2);
    senza("Primo", 0);
    senza("Secondo", 1);
    scade("Datato", aRoma(3, 20));
    const auto m = modello();
    EXPECT_EQ(titoli(m.sezioni().back().compiti), (std::vector<QString>{"Primo", "Secondo", "Terzo"}));
}

// The third undated task dragged above the first.
TEST_F(Elenco, IlTrascinamentoDaIlNuovoOrdineESalvaLOrdineManuale)
{
    auto primo = senza("Primo", 0);
    auto secondo = senza("Secondo", 1);
    auto terzo = senza("Terzo", 2);
    auto datato = scade("Datato", aRoma(3, 20));
    salva();
    const auto m = modello();
    const SezioneElenco& senzaData = m.sezioni().back();
    // Row 2 of the section moves to position 0: Primo, Secondo, Terzo becomes Terzo, Primo,
    // Secondo. Positions count within the section, so the dated task is not among the returned
    // ids.
    const auto ordine = ModelloElencoCompiti::ordineDopo(senzaData, {2}, 0);
    EXPECT_EQ(ordine, (std::vector<QUuid>{terzo->id, primo->id, secondo->id}));
    // ordineDopo() is static and just works out the ids; the new order reaches the archive through
    // this call, and the models built afterwards show it.
    archivio.riordinaCompiti(ordine, p);
    EXPECT_EQ(titoli(modello().sezioni().back().compiti), (std::vector<QString>{"Terzo", "Primo", "Secondo"}));
    EXPECT_EQ(titoli(modello().sezioni().front().compiti), (std::vector<QString>{"Datato"}));
}

TEST_F(Elenco, TitoliDeiGruppi)
{
    const std::vector<std::pair<Gruppo, QString>> casiAttesi{
        {Gruppo::inRitardo, "In ritardo"},
        {Gruppo::questaSettimana, "Questa settimana"},
        {Gruppo::piuAvanti, "Più avanti"},
        {Gruppo::senzaScadenza, "Senza scadenza · trascina per ordinare"},
    };
    for (const auto& [gruppo, testo] : casiAttesi)
        EXPECT_EQ(ModelloElencoCompiti::titolo(gruppo), testo);
}

} // namespace
