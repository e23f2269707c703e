/*
 * Checks the edits that archivio makes to a job: setting its kind, setting a key date and moving
 * the tasks anchored to it, adding the phases of a template, and building a template from existing
 * tasks. The fixture gives each test a saved project and an observer whose counter shows how many
 * notifications an operation caused. Most tests prepare objects directly, save, reset the counter
 * and only then make the call under test. Where an operation must change nothing, StatoArchivio
 * snapshots from before and after are compared. Dates are compared as UTC instants built from Rome
 * time.
 */
#include "Supporto/ArchivioProva.h"

#include "ZelbraniKit/Lavori/ModelliDiPartenza.h"

#include <gtest/gtest.h>

namespace {

// A time in Rome as a UTC instant.
QDateTime roma(int a, int m, int g, int h = 12, int min = 0)
{
    // Noon is the default because key dates and the deadlines derived from them are expected at
    // noon. The UTC hour moves with the season: roma(2026, 3, 27) is 11:00 UTC, roma(2026, 3, 30)
    // is 10:00 UTC.
    return QDateTime(QDate(a, m, g), QTime(h, min), QTimeZone("Europe/Rome")).toUTC();
}

// GoogleTest builds a new fixture object for each test, so the project, the observer and its
// counter never carry over.
class ArchivioLavori : public ArchivioProva {
protected:
    ArchivioLavori()
    {
        archivio.aggiungiOsservatore(osservatore);
        lavoro = progetto("Villa");
        salva();
        // The reset comes after the save, so the setup does not count in the tests.
        osservatore->chiamate = 0;
    }

    // The anchor is taken as raw text so that tests can also store words that are no key date,
    // such as "fine" or "Consegna". No deadline is computed and nothing is saved here: the caller
    // does that.
    std::shared_ptr<Compito> ancorato(const QString& titolo, const char* a, int giorni)
    {
        auto c = compito(titolo, lavoro);
        c->relativoA = QString::fromUtf8(a);
        c->relativoGiorni = giorni;
        return c;
    }

    std::shared_ptr<OsservatoreProva> osservatore = std::make_shared<OsservatoreProva>("o");
    std::shared_ptr<Progetto> lavoro;
};

TEST_F(ArchivioLavori, TipoCambiaSoloQuandoDiverso)
{
    const struct {
        std::optional<TipoLavoro> prima;
        const char* rawPrima;
        std::optional<TipoLavoro> dopo;
        int salvataggi;
        const char* rawDopo;
    } casi[] = {
        {std::nullopt, "", TipoLavoro::foto, 1, "foto"},
        {TipoLavoro::foto, "foto", TipoLavoro::foto, 0, "foto"},
        {TipoLavoro::foto, "foto", TipoLavoro::video, 1, "video"},
        {TipoLavoro::video, "video", std::nullopt, 1, ""},
        {std::nullopt, "", std::nullopt, 0, ""},
        // An unknown stored word is no kind: asking for none changes nothing.
        {std::nullopt, "matrimonio", std::nullopt, 0, "matrimonio"},
    };
    for (const auto& c : casi) {
        // Written straight to the field and saved, bypassing impostaTipo, because a word like
        // "matrimonio" cannot be expressed as a TipoLavoro. The counter is reset afterwards, so it
        // sees only the call under test.
        lavoro->tipoRaw = c.rawPrima;
        salva();
        osservatore->chiamate = 0;
        // True is expected even when nothing changes: it means that the request did not fail, and
        // the counter tells whether there was a save.
        EXPECT_TRUE(archivio.impostaTipo(lavoro, c.dopo));
        EXPECT_EQ(osservatore->chiamate, c.salvataggi) << c.rawPrima;
        EXPECT_EQ(lavoro->tipoRaw, c.rawDopo);
    }
}

TEST_F(ArchivioLavori, ProgettoCancellatoOSalvataggioFallito)
{
    // Armed again before the second edit. After a failed save the field must be back at its
    // earlier value, not left with the new one in memory.
    fallisciSalvataggio();
    EXPECT_FALSE(archivio.impostaTipo(lavoro, TipoLavoro::foto));
    EXPECT_EQ(lavoro->tipoRaw, "");
    fallisciSalvataggio();
    EXPECT_FALSE(archivio.impostaDataChiave(DataChiave::riprese, lavoro, roma(2026, 4, 1), calendario));
    EXPECT_EQ(lavoro->riprese, std::nullopt);

    // The fixture still holds a pointer to the deleted project, so the three calls below receive
    // an object that is no longer in the archive. They must refuse it without changing the archive
    // or notifying anyone.
    contesto().cancella(lavoro);
    salva();
    osservatore->chiamate = 0;
    const auto prima = StatoArchivio::di(contesto());
    EXPECT_FALSE(archivio.impostaTipo(lavoro, TipoLavoro::foto));
    EXPECT_FALSE(archivio.impostaDataChiave(DataChiave::riprese, lavoro, roma(2026, 4, 1), calendario));
    EXPECT_EQ(archivio.applica(ModelliDiPartenza::video(LinguaModelli::italiano), lavoro, calendario), std::nullopt);
    EXPECT_EQ(StatoArchivio::di(contesto()), prima);
    EXPECT_EQ(osservatore->chiamate, 0);
}

TEST_F(ArchivioLavori, StessoGiornoNonECambio)
{
    lavoro->riprese = roma(2026, 3, 10);
    auto c = ancorato("Selezione", "riprese", 2);
    // Deliberately not the computed date, which would be 12 March (10 plus 2 days). If a call
    // recomputed the deadlines, the last check would show it.
    c->scadenza = roma(2026, 3, 1);
    salva();
    osservatore->chiamate = 0;
    EXPECT_TRUE(archivio.impostaDataChiave(DataChiave::riprese, lavoro, roma(2026, 3, 10, 9), calendario));
    EXPECT_TRUE(archivio.impostaDataChiave(DataChiave::riprese, lavoro, roma(2026, 3, 10, 23, 59), calendario));
    EXPECT_TRUE(archivio.impostaDataChiave(DataChiave::consegna, lavoro, std::nullopt, calendario));
    EXPECT_EQ(osservatore->chiamate, 0);
    EXPECT_EQ(lavoro->riprese, roma(2026, 3, 10));
    EXPECT_EQ(c->scadenza, roma(2026, 3, 1));
}

TEST_F(ArchivioLavori, LaDataChiaveSpostaSoloICompitiApertiAncorati)
{
    // Each task tests one condition: open and anchored to consegna, done, anchored to another
    // date, with days but no anchor, and with an anchor that differs by a capital letter. Only the
    // first may move.
    auto aperto = ancorato("Export", "consegna", -2);
    aperto->scadenza = roma(2026, 1, 1, 9);
    aperto->haOra = true;
    auto fatto = ancorato("Consegna", "consegna", 0);
    fatto->fatto = true;
    fatto->scadenza = roma(2026, 1, 2);
    auto altro = ancorato("Scatti", "riprese", 0);
    altro->scadenza = roma(2026, 1, 3);
    auto libero = compito("Libero", lavoro);
    libero->relativoGiorni = 3;
    auto maiuscolo = ancorato("Maiuscolo", "Consegna", 1);
    salva();
    osservatore->chiamate = 0;

    // The 8:00 given here is stored as noon. The open task gets 20 April minus 2 days, so 18 April
    // at noon, and loses its own 9:00 along with haOra. The date and the moved task arrive in a
    // single notification.
    EXPECT_TRUE(archivio.impostaDataChiave(DataChiave::consegna, lavoro, roma(2026, 4, 20, 8), calendario));
    EXPECT_EQ(osservatore->chiamate, 1);
    EXPECT_EQ(lavoro->consegna, roma(2026, 4, 20));
    EXPECT_EQ(aperto->scadenza, roma(2026, 4, 18));
    EXPECT_FALSE(aperto->haOra);
    EXPECT_EQ(fatto->scadenza, roma(2026, 1, 2));
    EXPECT_EQ(altro->scadenza, roma(2026, 1, 3));
    EXPECT_EQ(libero->scadenza, std::nullopt);
    EXPECT_EQ(maiuscolo->scadenza, std::nullopt);

    // Clearing the date saves, and every deadline stays where it was.
    EXPECT_TRUE(archivio.impostaDataChiave(DataChiave::consegna, lavoro, std::nullopt, calendario));
    EXPECT_EQ(osservatore->chiamate, 2);
    EXPECT_EQ(lavoro->consegna, std::nullopt);
    EXPECT_EQ(aperto->scadenza, roma(2026, 4, 18));
}

TEST_F(ArchivioLavori, MezzogiornoAttraversoICambiDOra)
{
    // Rome moves to summer time on 29 March 2026 and back on 25 October.
    const struct {
        // Days are calendar days, not blocks of 24 hours. From noon on 27 March to noon on 30
        // March only 71 hours pass, so adding 72 would give 13:00. The row with 1:00 on 29 March
        // starts before the clocks change and must still end at noon.
        QDateTime chiave;
        int giorni;
        QDateTime atteso;
    } casi[] = {
        {roma(2026, 3, 27), 3, roma(2026, 3, 30)},    {roma(2026, 3, 30), -3, roma(2026, 3, 27)},
        {roma(2026, 10, 24), 1, roma(2026, 10, 25)},  {roma(2026, 10, 26), -2, roma(2026, 10, 24)},
        {roma(2026, 3, 29, 1), 0, roma(2026, 3, 29)}, {roma(2026, 12, 31), 1, roma(2027, 1, 1)},
    };
    auto c = ancorato("Fase", "riprese", 0);
    salva();
    for (const auto& caso : casi) {
        c->relativoGiorni = caso.giorni;
        // Going back to no date makes every row a real change, since a date on the day already
        // stored would leave the deadline alone.
        lavoro->riprese.reset();
        salva();
        ASSERT_TRUE(archivio.impostaDataChiave(DataChiave::riprese, lavoro, caso.chiave, calendario));
        EXPECT_EQ(c->scadenza, caso.atteso) << caso.chiave.toString(Qt::ISODate).toStdString() << caso.giorni;
        EXPECT_EQ(calendario.componenti(*c->scadenza).ora, 12);
    }
}

TEST_F(ArchivioLavori, ApplicareUnModelloAggiungeDopoIPresenti)
{
    // Only riprese is set, so the phases anchored to consegna must keep their anchor and get no
    // deadline.
    lavoro->riprese = roma(2026, 3, 27);
    auto presente = compito("Già qui", lavoro);
    presente->ordineManuale = 4;
    salva();
    osservatore->chiamate = 0;

    EXPECT_EQ(archivio.applica(ModelliDiPartenza::lavoroFoto(LinguaModelli::italiano), lavoro, calendario), 10);
    EXPECT_EQ(osservatore->chiamate, 1);
    auto compiti = lavoro->compiti();
    // Sorted here so that the checks do not depend on the order in which compiti() returns the
    // tasks.
    std::sort(compiti.begin(), compiti.end(), [](auto& a, auto& b) { return a->ordineManuale < b->ordineManuale; });
    ASSERT_EQ(compiti.size(), 11u);
    EXPECT_EQ(compiti[0], presente);
    // The deadlines count from 27 March: Sopralluogo at -3 falls on the 24th, Ritocco at 5 on 1
    // April, past the change to summer time.
    const struct {
        const char* titolo;
        const char* relativoA;
        int giorni;
        std::optional<QDateTime> scadenza;
        const char* ruolo;
    } attesi[] = {
        {"Brief e preventivo confermati", "", 0, std::nullopt, ""},
        {"Sopralluogo", "riprese", -3, roma(2026, 3, 24), ""},
        {"Attrezzatura", "riprese", -2, roma(2026, 3, 25), ""},
        {"Riprese", "riprese", 0, roma(2026, 3, 27), ""},
        {"Scarico e backup", "riprese", 0, roma(2026, 3, 27), ""},
        {"Selezione", "riprese", 2, roma(2026, 3, 29), ""},
        {"Ritocco", "riprese", 5, roma(2026, 4, 1), ""},
        {"Consegna al cliente", "consegna", 0, std::nullopt, ""},
        {"Fattura inviata", "consegna", 0, std::nullopt, "fattura"},
        {"Archivio", "", 0, std::nullopt, ""},
    };
    for (std::size_t i = 0; i < std::size(attesi); ++i) {
        // Index 0 is the task that was already there, with order 4, so the new ones run from 5 to
        // 14.
        const auto& c = *compiti[i + 1];
        EXPECT_EQ(c.ordineManuale, 5 + int(i));
        EXPECT_EQ(c.titolo, QString::fromUtf8(attesi[i].titolo));
        EXPECT_EQ(c.relativoA, attesi[i].relativoA) << attesi[i].titolo;
        EXPECT_EQ(c.relativoGiorni, attesi[i].giorni) << attesi[i].titolo;
        EXPECT_EQ(c.scadenza, attesi[i].scadenza) << attesi[i].titolo;
        EXPECT_FALSE(c.haOra);
        EXPECT_EQ(c.ruoloRaw, attesi[i].ruolo);
        EXPECT_EQ(c.provenienzaRaw, "mac");
        EXPECT_EQ(c.nota, "");
    }
    // Applied twice, every phase comes twice; the job itself is untouched.
    EXPECT_EQ(archivio.applica(ModelliDiPartenza::lavoroFoto(LinguaModelli::italiano), lavoro, calendario), 10);
    EXPECT_EQ(lavoro->compiti().size(), 21u);
    EXPECT_EQ(lavoro->tipoRaw, "");
    EXPECT_EQ(lavoro->consegna, std::nullopt);
}

TEST_F(ArchivioLavori, ApplicareSenzaFasiOSenzaSalvare)
{
    const auto prima = StatoArchivio::di(contesto());
    // Zero is a success with nothing to add and causes no notification; nullopt, below, is a
    // failure. Callers have to tell the two apart.
    EXPECT_EQ(archivio.applica(ModelloLavoro{"vuoto", "Vuoto", {}}, lavoro, calendario), 0);
    EXPECT_EQ(osservatore->chiamate, 0);
    fallisciSalvataggio();
    EXPECT_EQ(archivio.applica(ModelliDiPartenza::video(LinguaModelli::inglese), lavoro, calendario), std::nullopt);
    // After the failed save none of the new tasks may remain in the context.
    EXPECT_EQ(StatoArchivio::di(contesto()), prima);
    EXPECT_EQ(osservatore->chiamate, 0);
    EXPECT_TRUE(archivio.ultimoErrore().has_value());
}

TEST_F(ArchivioLavori, ModelloDalProgetto)
{
    const QDateTime t0 = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    // Order comes first, then creation time: Primo and Secondo share order 1, and 10 seconds comes
    // before 50. The unknown anchor "fine" becomes no anchor, and its 7 days become 0. The invoice
    // flag follows the role, not the title, so "Fattura inviata" does not get it. A done task
    // still becomes a step.
    const struct {
        const char* titolo;
        int ordine;
        int secondi;
        const char* relativoA;
        int giorni;
        const char* ruolo;
        bool fatto;
    } compiti[] = {
        {"Terzo", 2, 0, "consegna", -1, "fattura", true},
        {"Secondo", 1, 50, "fine", 7, "", false},
        {"Primo", 1, 10, "riprese", 3, "pagamento", false},
        {"Fattura inviata", 5, 0, "", 0, "", false},
    };
    for (const auto& c : compiti) {
        auto t = ancorato(c.titolo, c.relativoA, c.giorni);
        t->ordineManuale = c.ordine;
        t->creatoIl = t0.addSecs(c.secondi);
        t->ruoloRaw = c.ruolo;
        t->fatto = c.fatto;
    }
    auto via = compito("Cancellato", lavoro);
    salva();
    // Deleted but not saved yet: the template must already leave it out.
    contesto().cancella(via);
    osservatore->chiamate = 0;

    const ModelloLavoro m = archivio.modello(lavoro, "Mio", "ID-1");
    const ModelloLavoro atteso{"ID-1",
                               "Mio",
                               {PassoModello("Primo", DataChiave::riprese, 3), PassoModello("Secondo", std::nullopt, 0),
                                PassoModello("Terzo", DataChiave::consegna, -1, true),
                                PassoModello("Fattura inviata", std::nullopt, 0)}};
    EXPECT_EQ(m, atteso);
    // Building a template only reads, so no notification may arrive.
    EXPECT_EQ(osservatore->chiamate, 0);
    EXPECT_EQ(archivio.modello(progetto("Nuovo"), "N", "ID-2"), (ModelloLavoro{"ID-2", "N", {}}));
}

} // namespace
