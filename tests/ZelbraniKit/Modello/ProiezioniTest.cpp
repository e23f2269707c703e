/*
 * Checks the two task lists that Archivio derives, the open one and the waiting one, and the
 * operations that move a task between them. Tests fill the store through the fixture, save, and
 * compare the resulting CompitoVista values or their titles. A task is listed as open or as
 * waiting depending on its wait date, provided that it isn't done and its project isn't missing,
 * paused or archived. The waiting operations are then run in sequence, on a completed task and
 * under failed saves and reads.
 */
#include "Supporto/ArchivioProva.h"

#include "ZelbraniKit/Ordine/Resoconto.h"

#include <algorithm>

namespace {

class Proiezioni : public ArchivioProva {
protected:
    Proiezioni() { archivio.aggiungiOsservatore(osservatore); }

    // Writes the wait fields directly instead of calling aspetta, so any start date can be set
    // without a save or an observer call. The caller has to run salva() afterwards.
    std::shared_ptr<Compito> inAttesa(const QString& titolo, const QDateTime& dal, const QString& da = "Anna")
    {
        auto c = compito(titolo, casa);
        c->aspettoDal = dal;
        c->aspettoDa = da;
        return c;
    }

    // Position 4 is passed through to the views, where it appears as the fourth value of the
    // expected CompitoVista.
    std::shared_ptr<Progetto> casa = progetto("Casa", 4);
    std::shared_ptr<OsservatoreProva> osservatore = std::make_shared<OsservatoreProva>("o");
};

QStringList titoli(const std::vector<CompitoVista>& viste)
{
    QStringList t;
    for (const auto& v : viste)
        t << v.titolo;
    return t;
}

} // namespace

// Which list a task lands in, by its own state and its project's.
TEST_F(Proiezioni, QualeElencoPrendeIlCompito)
{
    struct Caso {
        const char* titolo;
        QString stato;
        bool conProgetto;
        bool fatto;
        bool attende;
        bool inVista;
        bool inAttesa;
    };
    // Being done beats a leftover wait, and a task without a project is in neither list. A state
    // text that isn't recognised, such as "Attivo" or an empty one, is treated as active, so its
    // tasks don't disappear.
    const std::vector<Caso> casi = {
        {"aperto", "attivo", true, false, false, true, false},
        {"attende", "attivo", true, false, true, false, true},
        {"fatto", "attivo", true, true, false, false, false},
        {"fatto con attesa rimasta", "attivo", true, true, true, false, false},
        {"senza progetto", "attivo", false, false, false, false, false},
        {"senza progetto in attesa", "attivo", false, false, true, false, false},
        {"in pausa", "inPausa", true, false, false, false, false},
        {"in pausa in attesa", "inPausa", true, false, true, false, false},
        {"archiviato", "archiviato", true, false, true, false, false},
        {"stato sconosciuto", "Attivo", true, false, false, true, false},
        {"stato sconosciuto in attesa", "", true, false, true, false, true},
    };
    for (const auto& caso : casi) {
        // All rows share one store and are read back with a single call per list, so the titles
        // must be unique.
        auto p = caso.conProgetto ? progetto(caso.titolo, 0, caso.stato) : nullptr;
        auto c = compito(caso.titolo, p);
        c->fatto = caso.fatto;
        if (caso.attende)
            c->aspettoDal = adesso.addDays(-2);
    }
    salva();
    const auto vista = titoli(archivio.vista(adesso));
    const auto attesa = titoli(archivio.vistaInAttesa());
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.titolo);
        EXPECT_EQ(vista.contains(caso.titolo), caso.inVista);
        EXPECT_EQ(attesa.contains(caso.titolo), caso.inAttesa);
    }
}

TEST_F(Proiezioni, LaVistaEssenzialeTaceIDettagli)
{
    casa->tipoRaw = "foto";
    auto c = compito("Fattura inviata", casa);
    c->scadenza = adesso.addDays(1);
    c->haOra = true;
    c->ordineManuale = 3;
    c->nota = "nota";
    c->coloreRaw = "blu";
    c->sollecitoGiorni = 21;
    c->mailURL = "message:%3Cx%3E";
    // One item of two is ticked, which gives the final 1 and 2 in the waiting view.
    c->impostaChecklist({{QUuid::createUuid(), "a", true, {}}, {QUuid::createUuid(), "b", false, {}}});
    salva();

    const auto vista = archivio.vista(adesso);
    ASSERT_EQ(vista.size(), 1u);
    // The note, colour, follow-up days, mail link and checklist counts are set on the task but
    // come back empty or zero, while the deadline, time flag and manual order are kept.
    EXPECT_EQ(vista[0],
              CompitoVista(c->id, "Fattura inviata", casa->id, 4, c->scadenza, true, c->creatoIl, 3, "", std::nullopt,
                           std::nullopt, "", "", std::nullopt, 0, "", 0, 0));

    c->aspettoDal = adesso.addDays(-1);
    c->aspettoDa = "Studio Rossi";
    salva();
    const auto attesa = archivio.vistaInAttesa();
    ASSERT_EQ(attesa.size(), 1u);
    // The same task now shows its details. This test hasn't set ruoloRaw, so the fattura role is
    // derived; below, an explicit "pagamento" takes its place.
    EXPECT_EQ(attesa[0],
              CompitoVista(c->id, "Fattura inviata", casa->id, 4, c->scadenza, true, c->creatoIl, 3, "nota",
                           ColoreEtichetta::blu, adesso.addDays(-1), "Studio Rossi", "", RuoloFattura::fattura, 21,
                           "message:%3Cx%3E", 1, 2));
    // The capital makes this an unknown colour text, which is shown as no colour rather than as an
    // error.
    c->coloreRaw = "Blu";
    c->ruoloRaw = "pagamento";
    salva();
    EXPECT_FALSE(archivio.vistaInAttesa()[0].colore);
    EXPECT_EQ(archivio.vistaInAttesa()[0].ruolo, RuoloFattura::pagamento);
}

// Oldest wait first; equal starts by title in code-point order, case-sensitive.
TEST_F(Proiezioni, LOrdineDellAttesa)
{
    const QDateTime ieri = adesso.addDays(-1);
    inAttesa("recente", adesso);
    inAttesa("bollo", ieri);
    inAttesa("Bollo", ieri);
    // The emoji is U+1F600 and the wide letter U+FF21, so by code point the emoji comes last. A
    // plain comparison of UTF-16 units would reverse them, because the emoji starts with the
    // surrogate D83D.
    inAttesa(QString::fromUtf8("😀 festa"), ieri);
    inAttesa(QString::fromUtf8("Ａ largo"), ieri);
    inAttesa("vecchio", adesso.addDays(-30));
    salva();
    EXPECT_EQ(titoli(archivio.vistaInAttesa()),
              QStringList({"vecchio", "Bollo", "bollo", QString::fromUtf8("Ａ largo"), QString::fromUtf8("😀 festa"),
                           "recente"}));
}

// The list is the same whatever "now" is; the caller groups it around today.
TEST_F(Proiezioni, LaVistaNonDipendeDallOra)
{
    auto scaduto = compito("scaduto", casa);
    scaduto->scadenza = adesso.addDays(-1);
    auto oggi = compito("oggi", casa);
    oggi->scadenza = QDateTime(QDate(2026, 3, 13), QTime(23, 30), QTimeZone("Europe/Rome")).toUTC();
    oggi->haOra = true;
    compito("senza data", casa);
    // Its deadline is today, but a waiting task stays out of this list whatever its date.
    inAttesa("aspetta oggi", adesso)->scadenza = adesso;
    salva();
    const auto riferimento = archivio.vista(adesso);
    EXPECT_EQ(titoli(riferimento), QStringList({"scaduto", "oggi", "senza data"}));
    // The first two moments are the last second of 13 March in Rome and midnight of the 14th,
    // where a dependence on today would show. The others are far in the past and an invalid date.
    for (const QDateTime& quando :
         {QDateTime(QDate(2026, 3, 13), QTime(22, 59, 59), Qt::UTC),
          QDateTime(QDate(2026, 3, 13), QTime(23, 0), Qt::UTC), adesso.addYears(-5), QDateTime()}) {
        SCOPED_TRACE(quando.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(archivio.vista(quando), riferimento);
    }
    const auto ordinati = Resoconto::ordina(riferimento, adesso, calendario);
    EXPECT_EQ(titoli(ordinati), QStringList({"scaduto", "oggi", "senza data"}));
}

TEST_F(Proiezioni, IlChiAttendeSuUnaRiga)
{
    struct Caso {
        QString dato;
        QString atteso;
    };
    // A run of line breaks becomes one space and the ends are trimmed, so "Anna\n\nRossi " gives
    // "Anna Rossi". Vertical tab, next line and the Unicode separators count as breaks, but the
    // double space inside "Studio  Neri" stays.
    for (const auto& caso : std::vector<Caso>{
             {"Anna\n\nRossi ", "Anna Rossi"},
             {QString::fromUtf8("\u2028Luca\r\n"), "Luca"},
             {QString("Mario") + QChar(0x0B) + "Bianchi" + QChar(0x85) + "e" + QChar(0x2029) + "figli",
              "Mario Bianchi e figli"},
             {"  Studio  Neri\t", "Studio  Neri"},
             {"\n\r", ""},
             {"", ""},
         }) {
        SCOPED_TRACE(caso.dato.toStdString());
        auto c = compito("t", casa);
        salva();
        // An empty name still starts a wait: the call succeeds and sets the date with no person.
        ASSERT_TRUE(archivio.aspetta(c->id, caso.dato, adesso));
        EXPECT_EQ(c->aspettoDa, caso.atteso);
        EXPECT_EQ(c->aspettoDal, adesso);
    }
}

TEST_F(Proiezioni, IlCicloDellAttesa)
{
    auto c = compito("preventivo", casa);
    c->sollecitoGiorni = 7;
    salva();
    // Before a wait starts, ending it or recording a follow-up returns false and calls no
    // observer.
    EXPECT_FALSE(archivio.inAttesa(c->id));
    EXPECT_FALSE(archivio.nonAspettoPiu(c->id));
    EXPECT_FALSE(archivio.hoSollecitato(c->id, adesso));

    ASSERT_TRUE(archivio.aspetta(c->id, "Anna", adesso));
    EXPECT_TRUE(archivio.inAttesa(c->id));
    // A second aspetta changes the person but keeps the first start date, so correcting a name
    // doesn't restart the wait.
    ASSERT_TRUE(archivio.aspetta(c->id, "Luca", adesso.addDays(1)));
    EXPECT_EQ(c->aspettoDal, adesso);
    EXPECT_EQ(c->aspettoDa, "Luca");

    // A follow-up does restart it, from the moment given, and keeps the person and the seven-day
    // interval.
    ASSERT_TRUE(archivio.hoSollecitato(c->id, adesso.addDays(6)));
    EXPECT_EQ(c->aspettoDal, adesso.addDays(6));
    EXPECT_EQ(c->aspettoDa, "Luca");
    EXPECT_EQ(c->sollecitoGiorni, 7);

    ASSERT_TRUE(archivio.nonAspettoPiu(c->id));
    EXPECT_FALSE(c->aspettoDal);
    EXPECT_EQ(c->aspettoDa, "");
    EXPECT_EQ(titoli(archivio.vista(adesso)), QStringList({"preventivo"}));
    EXPECT_TRUE(archivio.vistaInAttesa().empty());
    // One call comes from salva(), two from aspetta, and one each from hoSollecitato and
    // nonAspettoPiu; the refused calls at the start add none.
    EXPECT_EQ(osservatore->chiamate, 5);
}

// A done task that still carries a waiting date (written by an older version) can be
// cleared, but never put on waiting or followed up.
TEST_F(Proiezioni, IlCompitoFattoNonAttende)
{
    auto c = compito("chiuso", casa);
    c->fatto = true;
    c->aspettoDal = adesso.addDays(-3);
    c->aspettoDa = "Anna";
    salva();
    const StatoArchivio prima = StatoArchivio::di(contesto());
    EXPECT_FALSE(archivio.aspetta(c->id, "Luca", adesso));
    EXPECT_FALSE(archivio.hoSollecitato(c->id, adesso));
    EXPECT_FALSE(archivio.inAttesa(c->id));
    EXPECT_TRUE(StatoArchivio::di(contesto()) == prima);
    // The one call is from salva() in the setup, so the refused operations saved nothing.
    EXPECT_EQ(osservatore->chiamate, 1);
    EXPECT_TRUE(archivio.nonAspettoPiu(c->id));
    EXPECT_FALSE(c->aspettoDal);
}

// A failed save or a failed read: false or empty, the store as it was, no observer told.
TEST_F(Proiezioni, DopoUnSalvataggioOUnaLetturaFallita)
{
    auto libero = compito("libero", casa);
    auto atteso = inAttesa("atteso", adesso.addDays(-2));
    salva();
    const StatoArchivio prima = StatoArchivio::di(contesto());
    const int chiamate = osservatore->chiamate;

    struct Caso {
        const char* nome;
        std::function<bool()> operazione;
    };
    // aspetta appears twice because starting a wait and changing an existing one write different
    // fields, and both must be undone.
    const std::vector<Caso> casi = {
        {"aspetta", [&] { return archivio.aspetta(libero->id, "Anna", adesso); }},
        {"aspetta di nuovo", [&] { return archivio.aspetta(atteso->id, "Luca", adesso); }},
        {"nonAspettoPiu", [&] { return archivio.nonAspettoPiu(atteso->id); }},
        {"hoSollecitato", [&] { return archivio.hoSollecitato(atteso->id, adesso); }},
        {"inAttesa", [&] { return archivio.inAttesa(atteso->id); }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // inAttesa doesn't save, so a failure armed for it would stay pending. The std::string
        // makes this compare text instead of two pointers.
        if (caso.nome != std::string("inAttesa")) {
            fallisciSalvataggio();
            EXPECT_FALSE(caso.operazione());
            EXPECT_TRUE(archivio.ultimoErrore());
            EXPECT_TRUE(StatoArchivio::di(contesto()) == prima);
            EXPECT_EQ(osservatore->chiamate, chiamate);
        }
        contesto().fallisciLetture();
        EXPECT_FALSE(caso.operazione());
        EXPECT_TRUE(StatoArchivio::di(contesto()) == prima);
        EXPECT_EQ(osservatore->chiamate, chiamate);
    }
    // An armed read failure affects one call and gives an empty list instead of an exception. The
    // last two checks show that the tasks are still there.
    contesto().fallisciLetture();
    EXPECT_TRUE(archivio.vista(adesso).empty());
    contesto().fallisciLetture();
    EXPECT_TRUE(archivio.vistaInAttesa().empty());
    EXPECT_EQ(archivio.vista(adesso).size(), 1u);
    EXPECT_EQ(archivio.vistaInAttesa().size(), 1u);
}
