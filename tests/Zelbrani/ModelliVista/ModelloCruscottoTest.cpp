/*
 * Checks the dashboard model by filling a test archive with projects and tasks, fixing the moment,
 * and comparing the texts, cards and orders the model gives back. The fixture helpers only change
 * objects in the archive; salva() writes them, and modello() then builds a model from a new
 * reading at the time held in adesso. Actions that change or open something reach the archive
 * through a Navigazione, which conArchivio() wires in. After such an action the tests build
 * another model or look at the projects to see the result.
 */
#include "Zelbrani/ModelliVista/ModelloCruscotto.h"

#include "Supporto/ArchivioProva.h"
#include "Zelbrani/ModelliVista/FormatoData.h"
#include "Zelbrani/ModelliVista/OrdineTesti.h"

#include <QTimeZone>

namespace {

// Takes Rome wall time in 2026, month before day, and turns it into a UTC instant, so the tests do
// not depend on the machine's time zone. Summer time starts on 29 March: aRoma(3, 13, 10) is 09:00
// UTC, but aRoma(4, 30, 12) is 10:00 UTC.
QDateTime aRoma(int mese, int giorno, int ora, int minuto = 0)
{
    return QDateTime(QDate(2026, mese, giorno), QTime(ora, minuto), QTimeZone("Europe/Rome")).toUTC();
}

class Cruscotto : public ArchivioProva {
protected:
    // Friday 13 March 2026, 10:00 in Rome. Late, today and this week in the expected texts are all
    // reckoned from here, so moving this date changes most of them.
    Cruscotto() { adesso = aRoma(3, 13, 10); }

    // Sets the deadline after the task exists and does not save, so the caller must still call
    // salva(). With haOra false the deadline counts as a whole day: a task for today at 12 and one
    // for today at 9 differ in lateness only because the latter passes true.
    std::shared_ptr<Compito> conScadenza(const QString& titolo, const std::shared_ptr<Progetto>& p,
                                         const QDateTime& quando, bool haOra = false)
    {
        auto c = compito(titolo, p);
        c->scadenza = quando;
        c->haOra = haOra;
        return c;
    }

    // Reads the archive and adesso at the call, so a test that moves the clock or reorders
    // projects calls it again. With the default actions the model has no navigation.
    ModelloCruscotto modello(AzioniCruscotto azioni = {})
    {
        return ModelloCruscotto(LetturaCruscotto::di(archivio), adesso, std::move(azioni), calendario);
    }

    // Points the actions at the fixture's own navigation, and that navigation at the fixture's
    // archive, so a model built with them can store changes. Both are addresses of fixture
    // members, good only while the test runs.
    AzioniCruscotto conArchivio()
    {
        navigazione.archivio = &archivio;
        AzioniCruscotto azioni;
        azioni.navigazione = &navigazione;
        return azioni;
    }

    // Keeps the order of its arguments, which is the order of cards a test expects.
    std::vector<QUuid> ids(std::initializer_list<std::shared_ptr<Progetto>> progetti)
    {
        std::vector<QUuid> elenco;
        for (const auto& p : progetti)
            elenco.push_back(p->id);
        return elenco;
    }

    Navigazione navigazione;

    static std::vector<QString> titoli(const std::vector<CompitoVista>& viste)
    {
        std::vector<QString> elenco;
        for (const auto& v : viste)
            elenco.push_back(v.titolo);
        return elenco;
    }
};

} // namespace

// With no project at all the empty text invites the user to create or import one. Once any project
// exists, even a paused one, the next test expects a different sentence.
TEST_F(Cruscotto, SenzaProgetti)
{
    const auto m = modello();
    EXPECT_EQ(m.riassunto(), "niente in scadenza questa settimana · 0 progetti attivi");
    EXPECT_TRUE(m.fasciaAdesso().empty());
    EXPECT_EQ(m.testoAdessoVuoto(),
              "Crea il primo progetto con «Nuovo progetto», oppure porta qui i tuoi task da File "
              "▸ Importa da Promemoria…");
    EXPECT_TRUE(m.inAttesa().empty());
    EXPECT_TRUE(m.schede(std::nullopt).empty());
    EXPECT_TRUE(m.archiviati().empty());
    EXPECT_EQ(m.titolo(), "Venerdì 13 marzo");
}

// Both tasks were due yesterday, yet neither reaches the top band or the late count, because their
// projects are not active. The paused project still has a card, with its open task counted but no
// place number; the archived one is left out of the cards and listed apart.
TEST_F(Cruscotto, SoloProgettiInPausaEArchiviati)
{
    const auto fermo = progetto("Fermo", 0, "inPausa");
    const auto vecchio = progetto("Vecchio", 1, "archiviato");
    conScadenza("Bozze", fermo, aRoma(3, 12, 12));
    conScadenza("Vecchia fattura", vecchio, aRoma(3, 12, 12));
    salva();
    const auto m = modello();
    EXPECT_TRUE(m.fasciaAdesso().empty());
    EXPECT_EQ(m.testoAdessoVuoto(), "Niente da fare nei progetti attivi.");
    EXPECT_EQ(m.riassunto(), "niente in scadenza questa settimana · 0 progetti attivi");
    const auto schede = m.schede(std::nullopt);
    ASSERT_EQ(schede.size(), 1u);
    EXPECT_EQ(schede[0].progetto.id, fermo->id);
    EXPECT_EQ(schede[0].posto, std::nullopt);
    EXPECT_EQ(schede[0].aperti, 1);
    ASSERT_EQ(m.archiviati().size(), 1u);
    EXPECT_EQ(m.etichettaArchiviati(), "Archiviati (1)");
}

// The top band is the first three of one list ordered across all active projects, not one task per
// project. With now at Friday 10:00 the order is yesterday, today at 9, today, tomorrow, Monday,
// so the last two stay out of the band.
TEST_F(Cruscotto, AdessoPrendeITrePrimiDellOrdineDiTutti)
{
    const auto a = progetto("A", 0);
    const auto b = progetto("B", 1);
    const auto c = progetto("C", 2);
    conScadenza("A lunedì", a, aRoma(3, 16, 12));
    conScadenza("A ieri", a, aRoma(3, 12, 12));
    conScadenza("B oggi alle 9", b, aRoma(3, 13, 9), true);
    conScadenza("B domani", b, aRoma(3, 14, 12));
    conScadenza("C oggi", c, aRoma(3, 13, 12));
    // Has no project, so it is missing below: six tasks are created and ordinati() holds five.
    compito("Senza progetto");
    salva();
    const auto m = modello();
    EXPECT_EQ(titoli(m.fasciaAdesso()), (std::vector<QString>{"A ieri", "B oggi alle 9", "C oggi"}));
    EXPECT_EQ(m.ordinati().size(), 5u);
    // Late are yesterday's task and the one for 9:00, an hour before now. Today's untimed task,
    // tomorrow's and Monday's make the three of this week.
    EXPECT_EQ(m.riassunto(), "2 in ritardo · 3 questa settimana · 3 progetti attivi");
    EXPECT_EQ(titoli(m.perProgetto().value(a->id)), (std::vector<QString>{"A ieri", "A lunedì"}));
    const auto schede = m.schede(b->id);
    ASSERT_EQ(schede.size(), 3u);
    // Places count from 1, so the card at index 1 has place 2. The id given to schede() only marks
    // that card as the target; it filters nothing.
    EXPECT_EQ(schede[1].posto, 2);
    EXPECT_TRUE(schede[1].bersaglio);
    EXPECT_FALSE(schede[0].bersaglio);
    // A card carries its project's next task and the count of its open ones.
    ASSERT_TRUE(schede[0].prossima);
    EXPECT_EQ(schede[0].prossima->titolo, "A ieri");
    EXPECT_EQ(schede[0].aperti, 2);
    std::vector<QString> globale;
    for (const CompitoVista* vista : m.ordinati())
        globale.push_back(vista->titolo);
    EXPECT_EQ(globale, (std::vector<QString>{"A ieri", "B oggi alle 9", "C oggi", "B domani", "A lunedì"}));
}

// Each part of the summary shows up only when its count is above zero, and the sentence about
// nothing being due needs both counts at zero. One late task and one far ahead give "1 in ritardo"
// with no word on the week. The project part is there even for zero and has its own singular.
TEST_F(Cruscotto, IlRiassunto)
{
    struct Caso {
        int ritardo;
        int settimana;
        int dopo;
        int attivi;
        QString atteso;
    };
    const std::vector<Caso> casi{
        {0, 0, 0, 1, "niente in scadenza questa settimana · 1 progetto attivo"},
        {0, 0, 2, 2, "niente in scadenza questa settimana · 2 progetti attivi"},
        {1, 0, 1, 1, "1 in ritardo · 1 progetto attivo"},
        {3, 0, 0, 1, "3 in ritardo · 1 progetto attivo"},
        {0, 1, 0, 1, "1 questa settimana · 1 progetto attivo"},
        {2, 4, 1, 3, "2 in ritardo · 4 questa settimana · 3 progetti attivi"},
    };
    for (const auto& caso : casi) {
        // Clears what the previous case left, or its projects and their tasks would be counted in
        // the next one.
        for (const auto& p : contesto().tutti<Progetto>())
            contesto().cancella(p);
        std::vector<std::shared_ptr<Progetto>> progetti;
        for (int i = 0; i < caso.attivi; ++i)
            progetti.push_back(progetto(QString("P%1").arg(i), i));
        // All the tasks go to the first project, so a case must have at least one active project.
        for (int i = 0; i < caso.ritardo; ++i)
            conScadenza("r", progetti[0], aRoma(3, 10, 12));
        for (int i = 0; i < caso.settimana; ++i)
            conScadenza("s", progetti[0], aRoma(3, 18, 12));
        // 30 April is outside the week, so these tasks must not show in the text at all. The third
        // case, with two of them, still expects nothing due.
        for (int i = 0; i < caso.dopo; ++i)
            conScadenza("d", progetti[0], aRoma(4, 30, 12));
        salva();
        EXPECT_EQ(modello().riassunto(), caso.atteso) << caso.atteso.toStdString();
    }
}

// A task with aspettoDal set leaves the top band, the counts and the card's open tasks, even when
// it is late like the first one here. The waiting list takes it only if its project is active, so
// one of the three tasks remains.
TEST_F(Cruscotto, LeAtteseStannoFuoriDaAdessoEDaiConti)
{
    const auto attivo = progetto("Attivo", 0);
    const auto fermo = progetto("Fermo", 1, "inPausa");
    auto aspetta = conScadenza("Aspetto e sono in ritardo", attivo, aRoma(3, 1, 12));
    aspetta->aspettoDal = aRoma(3, 2, 9);
    auto ferma = compito("Aspetto ma il progetto è fermo", fermo);
    ferma->aspettoDal = aRoma(3, 2, 9);
    auto senza = compito("Aspetto senza progetto");
    senza->aspettoDal = aRoma(3, 2, 9);
    salva();
    const auto m = modello();
    EXPECT_TRUE(m.fasciaAdesso().empty());
    EXPECT_EQ(m.riassunto(), "niente in scadenza questa settimana · 1 progetto attivo");
    EXPECT_EQ(titoli(m.inAttesa()), (std::vector<QString>{"Aspetto e sono in ritardo"}));
    EXPECT_EQ(m.intestazioneAttesa(), "IN ATTESA · 1");
    const auto schede = m.schede(std::nullopt);
    ASSERT_EQ(schede.size(), 2u);
    EXPECT_EQ(schede[0].inAttesa, 1);
    EXPECT_EQ(schede[0].aperti, 0);
    EXPECT_FALSE(schede[0].prossima);
    // The paused project does hold a waiting task, but its card reports zero, in line with the
    // list above.
    EXPECT_EQ(schede[1].inAttesa, 0);
}

// The longest wait comes first; equal moments are settled by title. Four titles share 5 March 9:00
// and one dates from 1 March, so that one leads and the rest follow by character value.
TEST_F(Cruscotto, LOrdineDelleAttese)
{
    const auto p = progetto("P");
    // All the tasks share one project, so only the date and the title can decide their order.
    const auto attesa = [&](const QString& titolo, std::optional<QDateTime> dal) {
        auto c = compito(titolo, p);
        c->aspettoDal = dal;
    };
    const QDateTime stesso = aRoma(3, 5, 9);
    attesa("Zeta", stesso);
    // A character beyond the BMP comes after every BMP one compared by scalar value,
    // though its first UTF-16 unit is smaller than U+FB01.
    attesa(QString::fromUtf8("\xF0\x9F\x98\x80 sorriso"), stesso);
    attesa(QString::fromUtf8("\xEF\xAC\x81ne"), stesso);
    attesa("Alfa", stesso);
    attesa("Più vecchia", aRoma(3, 1, 9));
    salva();
    const auto viste = modello().inAttesa();
    ASSERT_EQ(viste.size(), 5u);
    EXPECT_EQ(titoli(viste),
              (std::vector<QString>{"Più vecchia", "Alfa", "Zeta", QString::fromUtf8("\xEF\xAC\x81ne"),
                                    QString::fromUtf8("\xF0\x9F\x98\x80 sorriso")}));
}

// Comparison goes by normalised text and character value, with no regard for language or case.
TEST(OrdineTesti, NfcEValoriScalari)
{
    // "é" composed and decomposed are the same text.
    EXPECT_EQ(OrdineTesti::confronta(QString::fromUtf8("caf\xC3\xA9"), QString::fromUtf8("cafe\xCC\x81")), 0);
    // "B" is 66 and "a" is 97, so the capital comes first, unlike in a dictionary.
    EXPECT_LT(OrdineTesti::confronta("B", "a"), 0);
    EXPECT_LT(OrdineTesti::confronta(QString::fromUtf8("\xEF\xAC\x81"), QString::fromUtf8("\xF0\x9F\x98\x80")), 0);
    // When one text is the start of the other, the shorter comes first.
    EXPECT_GT(OrdineTesti::confronta("abc", "ab"), 0);
}

// The same saved data is read on both sides of midnight, so any difference comes from the clock
// alone. The week is today plus six days: on the 13th it ends on the 19th and leaves out the task
// of the 20th, while on the 14th it takes it in, and the count goes from 1 to 2.
TEST_F(Cruscotto, LaMezzanotteCambiaTitoloRiassuntoEColoriSenzaSalvare)
{
    const auto p = progetto("P");
    conScadenza("Domani", p, aRoma(3, 14, 12));
    conScadenza("Tra sette giorni", p, aRoma(3, 20, 12));
    salva();
    adesso = aRoma(3, 13, 23, 59);
    const auto prima = modello();
    adesso = aRoma(3, 14, 0, 1);
    const auto dopo = modello();
    EXPECT_EQ(prima.titolo(), "Venerdì 13 marzo");
    EXPECT_EQ(dopo.titolo(), "Sabato 14 marzo");
    EXPECT_EQ(prima.riassunto(), "1 questa settimana · 1 progetto attivo");
    EXPECT_EQ(dopo.riassunto(), "2 questa settimana · 1 progetto attivo");
    // Uses the time the model was built with, not the fixture's adesso, which has already moved on
    // when prima is checked. The front task is "Domani" in each model, since it has the earlier
    // deadline.
    const auto colore = [&](const ModelloCruscotto& m) {
        const auto& v = *m.ordinati().front();
        return coloreScadenza(v.scadenza, v.haOra, m.adesso(), calendario);
    };
    EXPECT_EQ(colore(prima), RuoloColore::arancione);
    adesso = aRoma(3, 15, 0, 1);
    EXPECT_EQ(colore(modello()), RuoloColore::rosso);
}

// The dragged card takes the position of the one it is dropped on. Going down it lands after it: A
// onto C turns A B C D into B C A D. Going up it lands before it: D onto B gives A D B C. A card
// dropped on itself, or an unknown id on either side, leaves the order alone.
TEST_F(Cruscotto, SpostaConIlTrascinamento)
{
    const auto a = progetto("A", 0);
    const auto b = progetto("B", 1);
    const auto c = progetto("C", 2, "inPausa");
    const auto d = progetto("D", 3);
    salva();
    struct Caso {
        const char* nome;
        QUuid da;
        QUuid su;
        std::vector<QUuid> atteso;
    };
    const auto ignoto = QUuid::createUuid();
    const std::vector<Caso> casi{
        {"giù", a->id, c->id, ids({b, c, a, d})},          {"su", d->id, b->id, ids({a, d, b, c})},
        {"su se stesso", b->id, b->id, ids({a, b, c, d})}, {"da ignoto", ignoto, b->id, ids({a, b, c, d})},
        {"su ignoto", a->id, ignoto, ids({a, b, c, d})},   {"sulla scheda in pausa", d->id, c->id, ids({a, b, d, c})},
    };
    for (const auto& caso : casi) {
        // Puts the starting order back, because the case before may have stored another one.
        archivio.riordinaProgetti(ids({a, b, c, d}));
        modello(conArchivio()).sposta(caso.da, caso.su);
        EXPECT_EQ(modello().ordine(), caso.atteso) << caso.nome;
    }
    // Moved onto the paused card, D stays active: second among the active cards.
    const auto schede = modello().schede(std::nullopt);
    EXPECT_EQ(schede[2].progetto.id, d->id);
    // The last case leaves A, B, D, C. A and B are active too, so D at index 2 has place 3.
    EXPECT_EQ(schede[2].posto, 3);
}

// A drop is taken only when the text is exactly the id of an existing project, without braces or
// anything around it. A refusal returns false and must leave the stored order as it was, which is
// read through a new model each time.
TEST_F(Cruscotto, LasciaSoloUnUuidDiUnProgetto)
{
    const auto a = progetto("A", 0);
    const auto b = progetto("B", 1);
    salva();
    const auto m = modello(conArchivio());
    const QString maiuscolo = a->id.toString(QUuid::WithoutBraces).toUpper();
    // In turn: plain words, a null string, an id in braces, a leading space, a trailing line
    // break, a well-formed id no project has, and one cut to 35 of its 36 characters.
    for (const QString& testo : {QString("ciao"), QString(), a->id.toString(), " " + maiuscolo, maiuscolo + "\n",
                                 QUuid::createUuid().toString(QUuid::WithoutBraces), maiuscolo.left(35)}) {
        EXPECT_FALSE(m.lascia(testo, b->id)) << testo.toStdString();
        EXPECT_EQ(modello().ordine(), ids({a, b}));
    }
    EXPECT_TRUE(m.lascia(maiuscolo.toLower(), b->id));
    EXPECT_EQ(modello().ordine(), ids({b, a}));
}

// The save fails after the move was asked for, so the order must go back to the stored one and the
// error must stay readable in the archive.
TEST_F(Cruscotto, UnRiordinoNonSalvatoLasciaLOrdineDiPrima)
{
    const auto a = progetto("A", 0);
    const auto b = progetto("B", 1);
    salva();
    // Comes after salva(), which has to succeed for there to be an order to return to.
    fallisciSalvataggio();
    modello(conArchivio()).sposta(a->id, b->id);
    EXPECT_EQ(modello().ordine(), ids({a, b}));
    EXPECT_TRUE(archivio.ultimoErrore().has_value());
}

// Moves are counted among active projects, and the others are stepped over. From A X B Y C, moving
// B up passes the archived X and lands before A; moving it down passes the paused Y and lands
// after C. nuovoOrdine() only works out the list, so each call starts from the same order.
TEST_F(Cruscotto, NuovoOrdineSaltaIProgettiNonAttivi)
{
    const auto a = progetto("A", 0);
    const auto x = progetto("X", 1, "archiviato");
    const auto b = progetto("B", 2);
    const auto y = progetto("Y", 3, "inPausa");
    const auto c = progetto("C", 4);
    salva();
    const auto m = modello();
    EXPECT_EQ(m.nuovoOrdine(b->id, Direzione::su), ids({b, a, x, y, c}));
    EXPECT_EQ(m.nuovoOrdine(b->id, Direzione::giu), ids({a, x, y, c, b}));
    EXPECT_EQ(m.nuovoOrdine(c->id, Direzione::inCima), ids({c, a, x, b, y}));
    // A is already the first active project and C the last, so those directions are closed. Y is
    // paused and cannot be moved.
    EXPECT_FALSE(m.puoMuovere(a->id, Direzione::inCima));
    EXPECT_FALSE(m.puoMuovere(a->id, Direzione::su));
    EXPECT_TRUE(m.puoMuovere(a->id, Direzione::giu));
    EXPECT_FALSE(m.puoMuovere(c->id, Direzione::giu));
    EXPECT_FALSE(m.puoMuovere(y->id, Direzione::su));
}

// The entries depend on the project's state, and the same model then carries out the actions on
// the live projects.
TEST_F(Cruscotto, IlMenuDellaScheda)
{
    const auto solo = progetto("Solo", 0);
    const auto fermo = progetto("Fermo", 1, "inPausa");
    salva();
    const auto m = modello(conArchivio());
    std::vector<QString> voci;
    for (const auto& voce : m.menuProgetto(fermo->id))
        voci.push_back(voce.testo);
    EXPECT_EQ(voci, (std::vector<QString>{"Apri", {}, "Riattiva", "Archivia"}));
    const auto attivo = m.menuProgetto(solo->id);
    ASSERT_EQ(attivo.size(), 8u);
    EXPECT_EQ(attivo[2].testo, "Metti in pausa");
    // Solo is the only active project, and these last three entries are disabled.
    for (std::size_t i = 5; i < 8; ++i)
        EXPECT_FALSE(attivo[i].abilitata) << attivo[i].testo.toStdString();

    m.esegui(VoceMenuProgetto::Azione::pausa, solo->id);
    EXPECT_EQ(solo->stato(), StatoProgetto::inPausa);
    m.esegui(VoceMenuProgetto::Azione::riattiva, fermo->id);
    EXPECT_EQ(fermo->stato(), StatoProgetto::attivo);
    m.esegui(VoceMenuProgetto::Azione::archivia, fermo->id);
    EXPECT_EQ(fermo->stato(), StatoProgetto::archiviato);
    // Changing state does not touch the position, so a project can come back where it was.
    EXPECT_EQ(solo->posto, 0);
}

// The detail page picks up the task to open when it appears, so the task must be set before the
// path changes. The two signals, recorded in order, prove it.
TEST_F(Cruscotto, AprireUnCompitoScegliePrimaIlCompitoPoiLaPagina)
{
    const auto p = progetto("P");
    const auto altro = progetto("Altro");
    conScadenza("Bozze", p, aRoma(3, 13, 12));
    salva();
    // Done before the signals are connected, so this change is not recorded. The two pages set
    // here must be replaced by the single project page, not kept beneath it.
    navigazione.impostaPercorso({Navigazione::Pagina::progetto(altro->id), Navigazione::Pagina::liste()});
    QStringList passi;
    QObject::connect(&navigazione, &Navigazione::compitoDaAprireCambiato, [&] { passi.append("compito"); });
    QObject::connect(&navigazione, &Navigazione::percorsoCambiato, [&] { passi.append("percorso"); });
    const auto m = modello(conArchivio());
    // A copy, because it is still needed after the call, when a reference into a returned
    // temporary would be gone.
    const CompitoVista primo = m.fasciaAdesso().front();
    m.apriCompito(primo);
    EXPECT_EQ(passi, (QStringList{"compito", "percorso"}));
    EXPECT_EQ(navigazione.compitoDaAprire(), primo.id);
    EXPECT_EQ(navigazione.percorso(), QList<Navigazione::Pagina>{Navigazione::Pagina::progetto(p->id)});
}

// Neither opening nor pausing may crash or change anything when the model was given no navigation;
// the project is still active at the end.
TEST_F(Cruscotto, SenzaNavigazioneAprireNonFaNiente)
{
    const auto p = progetto("P");
    conScadenza("Bozze", p, aRoma(3, 13, 12));
    salva();
    const auto m = modello();
    m.apriCompito(m.fasciaAdesso().front());
    m.esegui(VoceMenuProgetto::Azione::apri, p->id);
    m.esegui(VoceMenuProgetto::Azione::pausa, p->id);
    EXPECT_EQ(p->stato(), StatoProgetto::attivo);
}
