/*
 * Covers how a snapshot is built from the archive and the rules it then applies on its own.
 * CostruisciTest fills an archive, sets the clock in adesso and checks the task shown now, the
 * next task per project and the counters. The RegoleIstantanea tests put snapshots together by
 * hand, with no archive, to check urgency, removal of a task, the rows that fit and the short
 * texts. TogliTest applies the removal to a file on disk. Times are Rome wall times counted in
 * days from 13 March 2026.
 */
#include "CartellaDiProva.h"
#include "Supporto/ArchivioProva.h"

#include "ZelbraniKit/Ordine/Resoconto.h"
#include "ZelbraniKit/Widget/CostruttoreIstantanea.h"
#include "ZelbraniKit/Widget/Istantanea.h"

#include <QRandomGenerator>

#include <sys/stat.h>

namespace {

class CostruisciTest : public ArchivioProva {
protected:
    // Rome wall time on a day counted from today (Friday 13 March 2026).
    QDateTime alle(int giorno, int ora, int minuto = 0) const
    {
        // The time is set on 13 March and whole days are added afterwards, so alle(-1, 12) is noon
        // on 12 March.
        return *calendario.aggiungiGiorni(*calendario.data(2026, 3, 13, ora, minuto), giorno);
    }

    std::shared_ptr<Compito> conScadenza(const QString& titolo, const std::shared_ptr<Progetto>& p,
                                         std::optional<QDateTime> scadenza, bool haOra)
    {
        // Changes the task after compito has created it and returns the same shared pointer, so a
        // caller can go on to set further fields such as fatto or aspettoDal.
        auto c = compito(titolo, p);
        c->scadenza = scadenza;
        c->haOra = haOra;
        return c;
    }

    // Reads archivio and adesso at the moment of the call: a test moves the clock by assigning
    // adesso and then building again.
    Istantanea costruisci() { return CostruttoreIstantanea::costruisci(archivio, adesso, calendario); }
};

std::optional<QString> titolo(const std::optional<RigaCompito>& riga)
{
    // Turns a missing row into a missing title, so comparisons never dereference an empty
    // optional.
    return riga ? std::optional(riga->titolo) : std::nullopt;
}

// A timed deadline is overdue as soon as its instant has passed, an untimed one only when its day
// is over. At 13:00 a timed 12:59 is therefore late, while an untimed one stored at noon still
// belongs to the week. The week runs from today through the sixth day, 19 March; anything on the
// 20th is in neither counter, whatever its hour.
TEST_F(CostruisciTest, contatoriIntornoAOggiEDomani)
{
    struct Caso {
        const char* nome;
        int giorno, ora, minuto;
        bool haOra;
        qint64 inRitardo, questaSettimana;
    };
    // The clock stands at 13:00 in Rome, after the noon of today's untimed deadlines.
    const Caso casi[] = {
        {"timed one minute ago", 0, 12, 59, true, 1, 0},
        {"timed later today", 0, 18, 0, true, 0, 1},
        {"untimed today", 0, 12, 0, false, 0, 1},
        {"untimed yesterday", -1, 12, 0, false, 1, 0},
        {"timed yesterday just before midnight", -1, 23, 59, true, 1, 0},
        {"timed tomorrow just after midnight", 1, 0, 1, true, 0, 1},
        {"untimed tomorrow", 1, 12, 0, false, 0, 1},
        {"untimed sixth day", 6, 12, 0, false, 0, 1},
        {"timed sixth day late", 6, 23, 59, true, 0, 1},
        {"untimed seventh day", 7, 12, 0, false, 0, 0},
        {"timed seventh day at dawn", 7, 0, 30, true, 0, 0},
    };
    adesso = alle(0, 13);
    const auto p = progetto("Studio");
    // One task is changed in place for each row, so the archive never holds a second one and the
    // counters can only be 0 or 1.
    const auto c = conScadenza("Unico", p, std::nullopt, false);
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        c->scadenza = alle(caso.giorno, caso.ora, caso.minuto);
        c->haOra = caso.haOra;
        const Istantanea i = costruisci();
        EXPECT_EQ(i.inRitardo, caso.inRitardo);
        EXPECT_EQ(i.questaSettimana, caso.questaSettimana);
        EXPECT_EQ(titolo(i.adesso), "Unico") << "the task shown now is counted too";
    }
    c->scadenza.reset();
    const Istantanea senzaScadenza = costruisci();
    EXPECT_EQ(senzaScadenza.inRitardo + senzaScadenza.questaSettimana, 0);
}

TEST_F(CostruisciTest, adessoEProssimePerProgetto)
{
    // Projects in pause or archived get no row, while the unknown state "boh" is treated like an
    // active one and keeps its row.
    const auto lavoro = progetto("Lavoro", 0);
    const auto casa = progetto("Casa", 1);
    const auto pausa = progetto("Pausa", 2, "inPausa");
    const auto strano = progetto("Strano", 3, "boh");
    const auto vuoto = progetto("Vuoto", 4);
    progetto("Archiviato", 5, "archiviato");
    casa->coloreHex = "#123456";
    conScadenza("Consegna", lavoro, alle(1, 12), false);
    conScadenza("Telefonata", lavoro, alle(1, 8), true);
    conScadenza("Riordino", lavoro, std::nullopt, false);
    conScadenza("Bollette", casa, alle(0, 18), true);
    conScadenza("Vecchio", pausa, alle(-3, 12), false);
    conScadenza("Solo", strano, alle(0, 12), false);
    conScadenza("Fatto", vuoto, alle(-1, 12), false)->fatto = true;
    conScadenza("Preventivo", lavoro, alle(-2, 12), false)->aspettoDal = alle(-5, 9);
    conScadenza("Risposta", pausa, std::nullopt, false)->aspettoDal = alle(-5, 9);
    salva();

    const Istantanea i = costruisci();
    EXPECT_EQ(i.creataIl, adesso);
    // Today: the timed deadline before the untimed one; the overdue waiting task is not shown.
    ASSERT_TRUE(i.adesso);
    // The id is copied from the result because it is not known here; the other fields are really
    // compared.
    EXPECT_EQ(*i.adesso, (RigaCompito{i.adesso->id, "Bollette", "Casa", "#123456", alle(0, 18), true}));
    QStringList righe;
    for (const RigaProgetto& r : i.progetti)
        righe << r.nome + ": " + titolo(r.prossima).value_or("-");
    // Casa has no next task although Bollette is open, because the task already shown as adesso is
    // not repeated in its project's row. Vuoto is empty because its only task is done.
    EXPECT_EQ(righe, (QStringList{"Lavoro: Telefonata", "Casa: -", "Strano: Solo", "Vuoto: -"}));
    EXPECT_EQ(i.progetti[0].id, lavoro->id);
    EXPECT_EQ(i.progetti[0].coloreHex, "#2F7DE1");
    EXPECT_EQ(i.inRitardo, 0);
    // The four are Consegna, Telefonata, Bollette and Solo. Vecchio, Fatto and Preventivo have
    // past deadlines but are paused, done and waiting, so none counts as overdue.
    EXPECT_EQ(i.questaSettimana, 4);
    // Preventivo alone: Risposta is waiting too, but its project is in pause.
    EXPECT_EQ(i.inAttesa, 1);

    // Only Lavoro and Strano have a next task. With room for one row, Strano becomes the one left
    // over; projects without a next task are not counted in altri.
    const RigheWidget duePiu = i.righeWidget(1);
    ASSERT_EQ(duePiu.mostrati.size(), 1);
    EXPECT_EQ(duePiu.mostrati[0].first.nome, "Lavoro");
    EXPECT_EQ(duePiu.mostrati[0].second.titolo, "Telefonata");
    EXPECT_EQ(duePiu.altri, 1);

    // Half an hour past its 18:00 deadline, Bollette moves from one counter to the other: 0 and 4
    // become 1 and 3.
    adesso = alle(0, 18, 30);
    const Istantanea sera = costruisci();
    EXPECT_EQ(titolo(sera.adesso), "Bollette") << "order goes by day, not by urgency";
    EXPECT_EQ(sera.inRitardo, 1);
    EXPECT_EQ(sera.questaSettimana, 3);
}

TEST_F(CostruisciTest, leProssimeSonoQuelleDelResoconto)
{
    // Many ties (same day, same time, no deadline) where a one-pass shortcut could differ.
    auto* caso = QRandomGenerator::global();
    std::vector<std::shared_ptr<Progetto>> progetti;
    // Twelve projects share four order values, so ties between projects are certain.
    for (int p = 0; p < 12; ++p)
        progetti.push_back(progetto(QString("P%1").arg(p), int(caso->bounded(4))));
    for (int t = 0; t < 400; ++t) {
        const auto& p = progetti[size_t(caso->bounded(int(progetti.size())))];
        const int tipo = int(caso->bounded(3));
        // Type 0 has no deadline, type 1 is timed at 9:00 and type 2 is untimed at 18:00, on days
        // from -3 to 4.
        auto c =
            conScadenza(QString("T%1").arg(t), p,
                        tipo == 0 ? std::nullopt : std::optional(alle(int(caso->bounded(-3, 5)), 9 * tipo)), tipo == 1);
        c->ordineManuale = int(caso->bounded(3));
        c->creatoIl = adesso.addSecs(caso->bounded(3) * 60);
    }
    const Istantanea i = costruisci();
    // The reference takes the long way: sort all tasks, take the first as the one shown now, then
    // ask Resoconto for each project's next among the rest. The list cannot be empty here, which
    // front() and begin() + 1 rely on.
    const auto ordinati = Resoconto::ordina(archivio.vista(adesso), adesso, calendario);
    std::vector<CompitoVista> resto(ordinati.begin() + 1, ordinati.end());
    EXPECT_EQ(i.adesso->id, ordinati.front().id);
    for (const RigaProgetto& riga : i.progetti) {
        const auto attesa = Resoconto::prossimaCosa(resto, riga.id, adesso, calendario);
        // Stops on a mismatch, so that the dereference below never meets an empty row.
        ASSERT_EQ(riga.prossima.has_value(), attesa.has_value()) << riga.nome.toStdString();
        if (attesa) {
            EXPECT_EQ(riga.prossima->id, attesa->id) << riga.nome.toStdString();
        }
    }
}

const Calendario& roma()
{
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    static const Calendario calendario{QTimeZone("Europe/Rome")};
    return calendario;
}

// Rome, Friday 13 March 2026.
QDateTime ora(int giorno, int h, int m = 0)
{
    return *roma().aggiungiGiorni(*roma().data(2026, 3, 13, h, m), giorno);
}

RigaCompito rigaDi(const char* titolo, std::optional<QDateTime> scadenza, bool haOra)
{
    // Every call makes a new random id, so two rows with equal texts are still different tasks.
    return RigaCompito{QUuid::createUuid(), titolo, "Studio", "#2F7DE1", scadenza, haOra};
}

TEST(RegoleIstantanea, cambiDiUrgenzaFinoADomani)
{
    // The task shown now was due at 9:00, before the starting moment, so it gives no change.
    Istantanea i{ora(0, 10), rigaDi("Ieri sera", ora(0, 9), true), {}, 0, 0, 0};
    const RigaCompito stasera = rigaDi("Stasera", ora(0, 18), true);
    const RigaCompito stasera2 = rigaDi("Stasera anche", ora(0, 18), true);
    for (const auto& r : {stasera, stasera2, rigaDi("Domani", ora(1, 8), true), rigaDi("Dopodomani", ora(2, 8), true),
                          rigaDi("Domani senza ora", ora(1, 12), false)})
        i.progetti.append(RigaProgetto{QUuid::createUuid(), r.titolo, "#2F7DE1", r});
    i.progetti.append(RigaProgetto{QUuid::createUuid(), "Vuoto", "#2F7DE1", std::nullopt});

    // Each change falls one second after a timed deadline, when the task has become overdue. The
    // two tasks at 18:00 give one entry, and the untimed and later ones give none.
    EXPECT_EQ(i.cambiDiUrgenza(ora(0, 10), roma()), (QList<QDateTime>{ora(0, 18).addSecs(1), ora(1, 8).addSecs(1)}));
    EXPECT_EQ(i.cambiDiUrgenza(ora(0, 18), roma()), (QList<QDateTime>{ora(0, 18).addSecs(1), ora(1, 8).addSecs(1)}))
        << "a deadline at the very moment still counts";
    // Seen from the 14th, tomorrow is the 15th, so the deadline that was too far off before now
    // counts.
    EXPECT_EQ(i.cambiDiUrgenza(ora(1, 9), roma()), (QList<QDateTime>{ora(2, 8).addSecs(1)}));
}

TEST(RegoleIstantanea, urgenzaDiUnaRiga)
{
    struct Caso {
        const char* nome;
        std::optional<QDateTime> scadenza;
        bool haOra;
        RigaCompito::Urgenza attesa;
    };
    // The clock is at 10:00 on 13 March. A task without a deadline shares the value oltre with
    // those from the seventh day on.
    const Caso casi[] = {
        {"timed an hour ago", ora(0, 9), true, RigaCompito::Urgenza::inRitardo},
        {"untimed yesterday", ora(-1, 12), false, RigaCompito::Urgenza::inRitardo},
        {"untimed today", ora(0, 12), false, RigaCompito::Urgenza::entroSetteGiorni},
        {"sixth day", ora(6, 12), false, RigaCompito::Urgenza::entroSetteGiorni},
        {"seventh day", ora(7, 12), false, RigaCompito::Urgenza::oltre},
        {"no deadline", std::nullopt, false, RigaCompito::Urgenza::oltre},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(rigaDi("X", caso.scadenza, caso.haOra).urgenza(ora(0, 10), roma()), caso.attesa) << caso.nome;
}

TEST(RegoleIstantanea, senzaUnCompito)
{
    const RigaCompito scaduto = rigaDi("Scaduto", ora(-1, 12), false);
    const RigaCompito settimana = rigaDi("Settimana", ora(2, 12), false);
    const RigaCompito lontano = rigaDi("Lontano", ora(20, 12), false);
    // Counted at the snapshot's own moment: this one is overdue only an hour later.
    const RigaCompito fraPoco = rigaDi("Fra poco", ora(0, 10, 30), true);
    // The counters are passed in, not derived from the rows, so a case can pair an overdue task
    // with a counter already at 0. The overdue task stands both in adesso and in row A.
    const auto istantanea = [&](qint64 inRitardo, qint64 questaSettimana) {
        return Istantanea{ora(0, 10),
                          scaduto,
                          {RigaProgetto{QUuid::createUuid(), "A", "#2F7DE1", scaduto},
                           RigaProgetto{QUuid::createUuid(), "B", "#2F7DE1", settimana},
                           RigaProgetto{QUuid::createUuid(), "C", "#2F7DE1", lontano},
                           RigaProgetto{QUuid::createUuid(), "D", "#2F7DE1", fraPoco}},
                          inRitardo,
                          questaSettimana,
                          4};
    };
    struct Caso {
        const char* nome;
        QUuid compito;
        qint64 inRitardo, questaSettimana;
        qint64 attesoInRitardo, attesoQuestaSettimana;
        std::vector<int> righeSvuotate;
        bool togliAdesso;
    };
    // Removing the overdue task lowers its counter once, from 2 to 1, although it appears twice,
    // and a counter at 0 stays at 0 instead of going negative. The 10:30 task lowers the week's
    // counter, since at 10:00 it was not yet late. A distant or unknown task changes no counter.
    const Caso casi[] = {
        {"shown now and as a next task: one counter, once", scaduto.id, 2, 2, 1, 2, {0}, true},
        {"overdue with the counter at 0", scaduto.id, 0, 2, 0, 2, {0}, true},
        {"due this week", settimana.id, 2, 2, 2, 1, {1}, false},
        {"due later", lontano.id, 2, 2, 2, 2, {2}, false},
        {"timed, due at the snapshot's moment", fraPoco.id, 2, 2, 2, 1, {3}, false},
        {"not in the snapshot", QUuid::createUuid(), 2, 2, 2, 2, {}, false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const Istantanea prima = istantanea(caso.inRitardo, caso.questaSettimana);
        // Copied from prima: calling istantanea again would create new project ids and the
        // comparison would fail.
        Istantanea attesa = prima;
        attesa.inRitardo = caso.attesoInRitardo;
        attesa.questaSettimana = caso.attesoQuestaSettimana;
        if (caso.togliAdesso)
            attesa.adesso.reset();
        // The project keeps its row; only its next task is cleared, and nothing moves up to
        // replace it.
        for (int r : caso.righeSvuotate)
            attesa.progetti[r].prossima.reset();
        EXPECT_EQ(prima.senza(caso.compito, roma()), attesa);
    }
}

class TogliTest : public CartellaDiProva {
protected:
    QString file() const { return percorso("istantanea.json"); }

    static ino_t inode(const QString& percorso)
    {
        struct stat stato { };
        EXPECT_EQ(::stat(QFile::encodeName(percorso).constData(), &stato), 0);
        return stato.st_ino;
    }

    // Must be declared before istantanea, whose initialiser uses it, because members are
    // initialised in order of declaration.
    const RigaCompito scaduto = rigaDi("Scaduto", ora(-1, 12), false);
    const Istantanea istantanea{ora(0, 10), scaduto, {RigaProgetto{QUuid::createUuid(), "A", "#2F7DE1", std::nullopt}},
                                1,          0,       0};
};

TEST_F(TogliTest, ilFileCambiaSoloSeCambiaLIstantanea)
{
    Istantanea::togli(scaduto.id, file(), roma());
    EXPECT_TRUE(nomi().isEmpty()) << "a missing snapshot stays missing";

    // Bytes that another encoder wrote (other key order, spaces) stay as they are.
    const QByteArray scritti = " " + istantanea.codifica();
    scriviGrezzo("istantanea.json", scritti);
    const ino_t prima = inode(file());
    Istantanea::togli(QUuid::createUuid(), file(), roma());
    EXPECT_EQ(contenuto("istantanea.json"), scritti);
    EXPECT_EQ(inode(file()), prima);

    // Now the task is present, so the file is written anew in the usual encoding, without the
    // space, and the overdue counter drops from 1 to 0.
    Istantanea::togli(scaduto.id, file(), roma());
    EXPECT_EQ(contenuto("istantanea.json"), istantanea.senza(scaduto.id, roma()).codifica());
    EXPECT_EQ(Istantanea::leggi(file()).inRitardo, 0);
    EXPECT_EQ(nomi(), QStringList{"istantanea.json"});
}

TEST_F(TogliTest, unFileIlleggibileRestaComEra)
{
    // Valid JSON that lacks the other keys of a snapshot. togli must throw before writing
    // anything, leaving the bytes as they were.
    scriviGrezzo("istantanea.json", "{\"progetti\":[]}");
    EXPECT_THROW(Istantanea::togli(scaduto.id, file(), roma()), std::exception);
    EXPECT_EQ(contenuto("istantanea.json"), "{\"progetti\":[]}");
}

TEST(RegoleIstantanea, righeCheEntrano)
{
    Istantanea i{ora(0, 10), std::nullopt, {}, 0, 0, 0};
    // C gets no next task. Wrapping the name in QByteArray compares its text; == on two char
    // pointers would compare addresses.
    for (const char* nome : {"A", "B", "C", "D", "E"})
        i.progetti.append(
            RigaProgetto{QUuid::createUuid(), nome, "#2F7DE1",
                         QByteArray(nome) == "C" ? std::nullopt : std::optional(rigaDi(nome, std::nullopt, false))});
    struct Caso {
        qint64 massimo;
        QStringList mostrati;
        qint64 altri;
    };
    // Four projects have a next task, so a limit of 2 shows A and B and leaves 2. With 3, D
    // follows B because C is skipped without using up a place. Zero and negative limits show
    // nothing and leave all 4.
    const Caso casi[] = {
        {2, {"A", "B"}, 2}, {3, {"A", "B", "D"}, 1}, {10, {"A", "B", "D", "E"}, 0}, {0, {}, 4}, {-1, {}, 4},
    };
    for (const Caso& caso : casi) {
        const RigheWidget righe = i.righeWidget(caso.massimo);
        QStringList nomi;
        for (const auto& [progetto, compito] : righe.mostrati) {
            // The second half of each pair is the project's own next task, already unwrapped from
            // its optional.
            EXPECT_EQ(progetto.prossima, compito);
            nomi << progetto.nome;
        }
        EXPECT_EQ(nomi, caso.mostrati) << caso.massimo;
        EXPECT_EQ(righe.altri, caso.altri) << caso.massimo;
    }
}

TEST(RegoleIstantanea, testiSottoLeRighe)
{
    // Zero and negative counts give no text at all, so no line is shown. The other projects need a
    // separate singular wording, while the waiting text has the same form for 1 and 12.
    const std::pair<std::optional<QString>, std::optional<QString>> casi[] = {
        {Istantanea::testoAltri(0), std::nullopt},          {Istantanea::testoAltri(-2), std::nullopt},
        {Istantanea::testoAltri(1), "e un altro progetto"}, {Istantanea::testoAltri(3), "e altri 3 progetti"},
        {Istantanea::testoInAttesa(0), std::nullopt},       {Istantanea::testoInAttesa(1), "1 in attesa"},
        {Istantanea::testoInAttesa(12), "12 in attesa"},
    };
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(testo, atteso);
}

} // namespace
