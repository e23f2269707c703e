/*
 * Drives the write operations of Archivio on projects, tasks and entries waiting to be sorted,
 * checking the fields they leave and how often an observer is called. Tests build objects with the
 * fixture helpers, edit them directly and commit with salva(), which itself counts as one observer
 * call, so the counter is read after it. Failures are armed just before the call under test; the
 * store is then compared with a snapshot taken earlier. Dates are given as Rome wall time, and
 * deadlines without a time are expected at noon there.
 */
#include "Supporto/ArchivioProva.h"

#include "Piattaforma/Sistema/Registro.h"

namespace {

// Turns Rome wall time into UTC, so the offset follows the date: 20 March 2026 at 12:00 becomes
// 11:00 UTC, while 1 April at 09:00, after the clocks change, becomes 07:00 UTC.
QDateTime roma(int a, int m, int g, int h = 0, int min = 0)
{
    return QDateTime(QDate(a, m, g), QTime(h, min), QTimeZone("Europe/Rome")).toUTC();
}

class Operazioni : public ArchivioProva {
protected:
    // The observer is declared below but already exists here, because members are initialised
    // before the constructor body runs.
    Operazioni() { archivio.aggiungiOsservatore(osservatore); }
    std::shared_ptr<OsservatoreProva> osservatore = std::make_shared<OsservatoreProva>("o");
};

QStringList nomi(const std::vector<std::shared_ptr<Progetto>>& v)
{
    QStringList n;
    for (const auto& p : v)
        n << p->nome;
    return n;
}

} // namespace

TEST_F(Operazioni, UnNuovoProgettoVaInFondo)
{
    EXPECT_EQ(archivio.nuovoProgetto("primo", {}, "#FFFFFF", std::nullopt)->posto, 0);
    // Archived projects count towards the last position: with 4 here and 2 on the next project,
    // the new one must get 4 + 1 = 5.
    progetto("a", 4, "archiviato");
    progetto("b", 2);
    const auto p = archivio.nuovoProgetto("Villa", {"v", "vl"}, "#123456", TipoLavoro::foto);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->posto, 5);
    EXPECT_EQ(p->tipoRaw, "foto");
    EXPECT_EQ(p->abbreviazioni, QStringList({"v", "vl"}));
    EXPECT_EQ(p->statoRaw, "attivo");
}

TEST_F(Operazioni, UnNuovoProgettoNonSalvatoNonArrivaAlChiamante)
{
    // The armed failure is used up by one save, so the second nuovoProgetto below can succeed.
    fallisciSalvataggio();
    EXPECT_EQ(archivio.nuovoProgetto("x", {}, "#2F7DE1", std::nullopt), nullptr);
    EXPECT_TRUE(archivio.tuttiIProgetti().empty());
    // If the existing projects can't be read, the project is still created and gets position 0.
    contesto().fallisciLetture();
    const auto p = archivio.nuovoProgetto("y", {}, "#2F7DE1", std::nullopt);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->posto, 0);
}

TEST_F(Operazioni, RiordinaProgetti)
{
    struct Caso {
        // Indices are used because the ids don't exist until the projects are built inside the
        // loop.
        std::vector<int> ordine; // indices into the projects; -1 = unknown id
        QStringList atteso;
    };
    // In the last case 3 puts d first, the second 3 is a repeat, -1 is an unknown id and 1 puts b
    // next. The final 3 is skipped too, and the unnamed a and c follow in their old order: d, b,
    // a, c.
    for (const auto& caso : std::vector<Caso>{
             {{}, {"a", "b", "c", "d"}}, {{2, 0}, {"c", "a", "b", "d"}}, {{3, 3, -1, 1, 3}, {"d", "b", "a", "c"}}}) {
        // A fresh store for each case, so positions written by one reorder can't affect the next.
        auto c = contenitoreInMemoria();
        Archivio a(std::shared_ptr<persistenza::Contenitore>(std::move(c)));
        std::vector<QUuid> id;
        // Positions start with a tie at 3 and a gap before 7, so even an empty order has to
        // renumber them to 0, 1, 2, 3.
        for (const auto& [n, posto] : std::vector<std::pair<QString, int>>{{"a", 0}, {"b", 3}, {"c", 3}, {"d", 7}}) {
            auto p = std::make_shared<Progetto>();
            a.contesto().inserisci(p);
            p->nome = n;
            p->posto = posto;
            id.push_back(p->id);
        }
        std::vector<QUuid> ordine;
        for (int i : caso.ordine)
            ordine.push_back(i < 0 ? QUuid::createUuid() : id[std::size_t(i)]);
        a.riordinaProgetti(ordine);
        const auto progetti = a.progettiNonArchiviati();
        EXPECT_EQ(nomi(progetti), caso.atteso);
        for (std::size_t i = 0; i < progetti.size(); ++i)
            EXPECT_EQ(progetti[i]->posto, int(i));
    }
}

TEST_F(Operazioni, ModificaEStatoSalvanoSempre)
{
    auto p = progetto("Casa", 3);
    salva();
    const int prima = osservatore->chiamate;
    // With all three values absent nothing changes, yet the call still saves and notifies once.
    archivio.modificaProgetto(p, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(osservatore->chiamate, prima + 1);
    archivio.modificaProgetto(p, "Casa nuova", QStringList{"cn"}, std::nullopt);
    EXPECT_EQ(p->nome, "Casa nuova");
    EXPECT_EQ(p->coloreHex, "#2F7DE1");
    archivio.cambiaStato(p, StatoProgetto::archiviato);
    EXPECT_EQ(p->statoRaw, "archiviato");
    EXPECT_EQ(p->posto, 3);
    // Setting the state it already has also notifies. Together with the two modificaProgetto calls
    // and the first cambiaStato that makes four.
    archivio.cambiaStato(p, StatoProgetto::archiviato);
    EXPECT_EQ(osservatore->chiamate, prima + 4);
}

TEST_F(Operazioni, InserisciCompito)
{
    auto p = progetto("Casa");
    // A deadline without a time is moved from midnight to Rome noon. The project has no tasks yet,
    // so the manual order starts at 0.
    auto soloData = archivio.inserisciCompito("a", p, roma(2026, 3, 20), false, "", Provenienza::iphone);
    EXPECT_EQ(soloData->scadenza, roma(2026, 3, 20, 12));
    EXPECT_FALSE(soloData->haOra);
    EXPECT_EQ(soloData->provenienzaRaw, "iphone");
    EXPECT_EQ(soloData->ordineManuale, 0);
    EXPECT_EQ(soloData->progetto(), p);
    // With a time, the deadline is kept to the minute. The title is stored untrimmed, so cleaning
    // it is left to the caller.
    auto conOra = archivio.inserisciCompito("  b ", p, roma(2026, 3, 20, 9, 30), true, "n", Provenienza::mac);
    EXPECT_EQ(conOra->scadenza, roma(2026, 3, 20, 9, 30));
    EXPECT_TRUE(conOra->haOra);
    EXPECT_EQ(conOra->titolo, "  b ");
    // Asking for a time without a date leaves haOra false, because a time has no meaning without a
    // deadline.
    auto senza = archivio.inserisciCompito("c", p, std::nullopt, true, "", Provenienza::mac);
    EXPECT_FALSE(senza->haOra);
    conOra->ordineManuale = 5;
    soloData->ordineManuale = 2;
    senza->ordineManuale = 0;
    // The new order is the highest one plus one, 5 + 1 = 6, not the number of tasks and not the
    // last inserted value, which is 0.
    EXPECT_EQ(archivio.inserisciCompito("d", p, std::nullopt, false, "", Provenienza::mac)->ordineManuale, 6);
    // inserisciCompito doesn't save, so no observer has been called so far; the caller has to
    // commit.
    EXPECT_EQ(osservatore->chiamate, 0);
}

TEST_F(Operazioni, SpuntaERiapri)
{
    auto p = progetto("Casa");
    auto c = compito("x", p);
    c->aspettoDal = adesso.addDays(-3);
    c->aspettoDa = "Luca";
    c->chiusaDaChecklist = true;
    salva();
    // A completion time in the future is cut back to the present: an hour ahead is stored as
    // adesso. Completing also drops the wait and the checklist mark.
    EXPECT_EQ(archivio.spunta(c->id, adesso.addSecs(3600)), EsitoSpunta::salvata);
    EXPECT_TRUE(c->fatto);
    EXPECT_EQ(c->fattoIl, adesso);
    EXPECT_FALSE(c->aspettoDal);
    EXPECT_EQ(c->aspettoDa, "");
    EXPECT_FALSE(c->chiusaDaChecklist);
    const int chiamate = osservatore->chiamate;
    // A task already done and an unknown id both give niente, and neither saves nor notifies.
    EXPECT_EQ(archivio.spunta(c->id), EsitoSpunta::niente);
    EXPECT_EQ(archivio.spunta(QUuid::createUuid()), EsitoSpunta::niente);
    EXPECT_EQ(osservatore->chiamate, chiamate);

    EXPECT_EQ(archivio.riapri(c->id), EsitoSpunta::salvata);
    EXPECT_FALSE(c->fatto);
    EXPECT_FALSE(c->fattoIl);
    // Reopening doesn't bring back the wait that spunta cleared.
    EXPECT_FALSE(c->aspettoDal);
    EXPECT_EQ(archivio.riapri(c->id), EsitoSpunta::niente);
    // A completion time in the past is kept as given, unlike the future one above.
    EXPECT_EQ(archivio.spunta(c->id, adesso.addDays(-1)), EsitoSpunta::salvata);
    EXPECT_EQ(c->fattoIl, adesso.addDays(-1));
    EXPECT_EQ(archivio.fatto(c->id), true);
    EXPECT_EQ(archivio.titolo(c->id), "x");
    EXPECT_FALSE(archivio.colore(c->id));
    EXPECT_FALSE(archivio.fatto(QUuid::createUuid()));
}

// After a failed save every operation reports it, leaves the store as it was and tells no observer.
TEST_F(Operazioni, OgniOperazioneDopoUnSalvataggioFallito)
{
    // The objects start with sharing ids, an anchored deadline, a completion date and links, so a
    // partial rollback has many values it could lose.
    auto casa = progetto("Casa", 0);
    casa->elencoCondivisoID = "E";
    auto ufficio = progetto("Ufficio", 1);
    auto aperto = compito("aperto", casa);
    aperto->condivisoID = "R1";
    aperto->relativoA = "consegna";
    aperto->relativoGiorni = -2;
    aperto->scadenza = roma(2026, 3, 20, 12);
    auto chiuso = compito("chiuso", casa);
    chiuso->fatto = true;
    chiuso->fattoIl = adesso.addDays(-1);
    chiuso->chiusaDaChecklist = true;
    chiuso->collegatoID = "X";
    auto voce = this->voce("frase", adesso);
    voce->promemoriaID = "P";
    salva();
    // Taken after salva(), so it describes committed data. Both loops compare against this one
    // snapshot, which means that a change leaking from one case also fails the later ones.
    const StatoArchivio prima = StatoArchivio::di(contesto());
    const int chiamate = osservatore->chiamate;

    struct Caso {
        const char* nome;
        std::function<QString()> operazione;
        QString atteso;
    };
    // Outcomes are turned into text so that enums, booleans, null results and messages fit in one
    // table.
    auto esito = [](EsitoSpunta e) { return QString::number(int(e)); };
    const std::vector<Caso> casi = {
        {"aggiungi",
         [&] { return QString::number(archivio.aggiungi("n", casa, {}, false, "", Provenienza::mac) == nullptr); },
         "1"},
        {"spunta", [&] { return esito(archivio.spunta(aperto->id)); }, esito(EsitoSpunta::nonSalvata)},
        {"riapri", [&] { return esito(archivio.riapri(chiuso->id)); }, esito(EsitoSpunta::nonSalvata)},
        {"nuovoProgetto", [&] { return QString::number(archivio.nuovoProgetto("n", {}, "#000000", {}) == nullptr); },
         "1"},
        {"sposta", [&] { return QString::number(archivio.sposta(aperto->id, ufficio->id)); }, "0"},
        {"modificaEScrivi",
         [&] {
             return QString::number(archivio.modificaEScrivi(aperto, "t", ufficio, SceltaScadenza::togli(), true, "n"));
         },
         "0"},
        {"aggiungiDaSmistare",
         [&] {
             return QString::number(archivio.aggiungiDaSmistare("t", Provenienza::mac, {}, adesso, {}, false)
                                    == nullptr);
         },
         "1"},
        {"smista",
         [&] {
             return archivio.smista(voce, {{"a", casa->id, {}, false, ""}}).frase;
         },
         "Non sono riuscito a salvare l'ultima modifica: non è stata salvata. Rifalla; se torna, chiudi Kolva con "
         "Ctrl+Q e riaprila."},
        {"cambiaPromemoriaID", [&] { return QString::number(archivio.cambiaPromemoriaID("P", "Q")); }, "0"},
        {"impostaSollecito",
         [&] {
             // The role is set after the snapshot and isn't saved, so it is a pending edit when
             // the failing save starts; the store must still equal the snapshot afterwards.
             aperto->ruoloRaw = "pagamento";
             return QString::number(archivio.impostaSollecito(aperto->id, 20));
         },
         "0"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The failure has to be armed again for each case, since one save uses it up.
        fallisciSalvataggio();
        EXPECT_EQ(caso.operazione(), caso.atteso);
        EXPECT_TRUE(StatoArchivio::di(contesto()) == prima);
        EXPECT_EQ(osservatore->chiamate, chiamate);
        EXPECT_TRUE(archivio.ultimoErrore());
        // The caller's pointers must still refer to live objects after the rollback, because later
        // cases use them again.
        EXPECT_TRUE(aperto->ancoraVivo() && chiuso->ancoraVivo());
    }
    // The results of these operations aren't checked, so a failure is judged by the unchanged
    // store and the silent observer.
    for (const auto& [nome, operazione] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"modificaProgetto", [&] { archivio.modificaProgetto(casa, "Altro", {}, {}); }},
             {"cambiaStato", [&] { archivio.cambiaStato(casa, StatoProgetto::inPausa); }},
             {"riordinaProgetti", [&] { archivio.riordinaProgetti({ufficio->id}); }},
             {"riordinaCompiti", [&] { archivio.riordinaCompiti({chiuso->id}, casa); }},
             {"colora", [&] { archivio.colora(aperto->id, ColoreEtichetta::blu); }},
             {"cancella", [&] { archivio.cancella(aperto->id); }},
         }) {
        SCOPED_TRACE(nome);
        fallisciSalvataggio();
        operazione();
        EXPECT_TRUE(StatoArchivio::di(contesto()) == prima);
        EXPECT_EQ(osservatore->chiamate, chiamate);
    }
}

TEST_F(Operazioni, RiapriNonSalvatoRimetteIValoriSullOggetto)
{
    // The task starts closed with distinctive values, so a field that riapri cleared and didn't
    // put back shows up at once.
    auto c = compito("x", progetto("Casa"));
    c->fatto = true;
    c->fattoIl = adesso.addDays(-2);
    c->chiusaDaChecklist = true;
    c->collegatoID = "ALTRO";
    salva();
    // A save that fails without touching the context still gets its values back.
    archivio.salvataggio = [](persistenza::Contesto&) { throw std::runtime_error("no"); };
    EXPECT_EQ(archivio.riapri(c->id), EsitoSpunta::nonSalvata);
    EXPECT_TRUE(c->fatto);
    EXPECT_EQ(c->fattoIl, adesso.addDays(-2));
    EXPECT_TRUE(c->chiusaDaChecklist);
    EXPECT_EQ(c->collegatoID, "ALTRO");
}

TEST_F(Operazioni, SmistaTuttoONiente)
{
    auto casa = progetto("Casa", 0);
    auto pausa = progetto("Pausa", 1, "inPausa");
    auto archiviato = progetto("Vecchio", 2, "archiviato");
    // An existing order of 4 makes the tasks sorted into this project later start at 5.
    compito("esistente", casa)->ordineManuale = 4;
    auto v = voce("frase", adesso.addDays(-1));
    v->provenienzaRaw = "iphone";
    salva();

    const QUuid sparito = QUuid::createUuid();
    {
        sistema::CatturaRegistro registro;
        // One unknown project and one archived project make the whole call fail, including the
        // good proposal between them. The message lists the rejected titles in proposal order, and
        // the entry stays unsorted so that the user can choose again.
        const auto esito = archivio.smista(
            v,
            {{"A", sparito, {}, false, ""}, {"buono", casa->id, {}, false, ""}, {"B", archiviato->id, {}, false, ""}});
        EXPECT_EQ(
            esito,
            EsitoSmista::nonSmistata(
                "Il progetto di «A», «B» non c'è più o è archiviato: sceglilo di nuovo. Niente è stato aggiunto."));
        ASSERT_FALSE(registro.voci().isEmpty());
        EXPECT_EQ(registro.voci().last().messaggio,
                  "Smista: 2 proposte con un progetto che non c'è più, voce lasciata da smistare");
    }
    EXPECT_EQ(archivio.tuttiICompiti().size(), 1u);
    EXPECT_FALSE(v->smistata);

    // The retry uses valid projects. A paused project is accepted, unlike an archived one.
    const auto esito = archivio.smista(v,
                                       {{"uno", casa->id, roma(2026, 3, 20), false, "n"},
                                        {"due", casa->id, std::nullopt, true, ""},
                                        {"tre", pausa->id, roma(2026, 3, 21, 8), true, ""}});
    EXPECT_EQ(esito, EsitoSmista::smistata());
    EXPECT_TRUE(v->smistata);
    EXPECT_EQ(v->smistataIl, adesso);
    std::map<QString, std::shared_ptr<Compito>> perTitolo;
    for (const auto& c : archivio.tuttiICompiti())
        perTitolo[c->titolo] = c;
    // Orders within one call build on each other: 4 is the highest before it, so "uno" gets 5 and
    // "due" gets 6.
    EXPECT_EQ(perTitolo["uno"]->ordineManuale, 5);
    EXPECT_EQ(perTitolo["due"]->ordineManuale, 6);
    EXPECT_EQ(perTitolo["uno"]->scadenza, roma(2026, 3, 20, 12));
    EXPECT_FALSE(perTitolo["due"]->haOra);
    EXPECT_EQ(perTitolo["tre"]->progetto(), pausa);
    // The origin comes from the entry being sorted, which was set to iphone above.
    EXPECT_EQ(perTitolo["tre"]->provenienzaRaw, "iphone");
    // An entry already sorted gives niente, so sorting it twice can't add its tasks again.
    EXPECT_EQ(archivio.smista(v, {}), EsitoSmista::niente());

    auto scartata = voce("scarta", adesso);
    salva();
    // For an entry not yet sorted, an empty list means discard: it is marked as sorted and no task
    // is needed.
    EXPECT_EQ(archivio.smista(scartata, {}), EsitoSmista::smistata());
    EXPECT_TRUE(scartata->smistata);
}

TEST_F(Operazioni, DaSmistareDaiPromemoria)
{
    auto uno = archivio.aggiungiDaSmistare("a", Provenienza::iphone, QString("x"), adesso, roma(2026, 4, 1, 9), true);
    ASSERT_TRUE(uno);
    EXPECT_TRUE(uno->scadenzaPromemoriaHaOra);
    // Reminder id "x" is already taken by the first entry, so a second import of it is refused
    // with null.
    EXPECT_EQ(archivio.aggiungiDaSmistare("b", Provenienza::iphone, QString("x"), adesso, {}, false), nullptr);
    // Without a reminder id there is nothing to match, and an empty text is accepted. The time
    // flag is dropped because there is no deadline.
    auto due = archivio.aggiungiDaSmistare("", Provenienza::mac, std::nullopt, adesso, std::nullopt, true);
    ASSERT_TRUE(due);
    EXPECT_FALSE(due->scadenzaPromemoriaHaOra);
    EXPECT_EQ(archivio.daSmistare().size(), 2u);

    archivio.aggiungiDaSmistare("c", Provenienza::iphone, QString("y"), adesso, {}, false);
    // Now two entries carry "y", one unsorted and one sorted. The map must report true for it, so
    // one sorted copy is enough; "z", which has no entry, is left out.
    auto copia = voce("d", adesso);
    copia->promemoriaID = "y";
    copia->smistata = true;
    salva();
    EXPECT_EQ(archivio.vociDaPromemoria({"x", "y", "z"}), (std::map<QString, bool>{{"x", false}, {"y", true}}));
    EXPECT_EQ(archivio.vociDaPromemoria(), (std::map<QString, bool>{{"x", false}, {"y", true}}));

    const int chiamate = osservatore->chiamate;
    // An id that no entry carries counts as success, but nothing is saved and no observer is
    // called.
    EXPECT_TRUE(archivio.cambiaPromemoriaID("nessuno", "w"));
    EXPECT_EQ(osservatore->chiamate, chiamate);
    EXPECT_TRUE(archivio.cambiaPromemoriaID("y", "w"));
    // The value is true, so the sorted copy must have followed the change of id.
    EXPECT_EQ(archivio.vociDaPromemoria({"w"}), (std::map<QString, bool>{{"w", true}}));

    // A failed read is handled differently by the three calls: cambiaPromemoriaID returns false,
    // vociDaPromemoria throws, and aggiungiDaSmistare adds the entry even though "x" is taken, so
    // a duplicate is preferred to a lost entry.
    contesto().fallisciLetture();
    EXPECT_FALSE(archivio.cambiaPromemoriaID("w", "v"));
    contesto().fallisciLetture();
    EXPECT_THROW(archivio.vociDaPromemoria(), persistenza::Errore);
    contesto().fallisciLetture();
    EXPECT_TRUE(archivio.aggiungiDaSmistare("e", Provenienza::iphone, QString("x"), adesso, {}, false));
}

TEST_F(Operazioni, ModificaELAncora)
{
    auto p = progetto("Casa");
    auto c = compito("x", p);
    // Puts the task back on a date-only deadline tied to "consegna", so that each part starts from
    // the same anchor.
    const auto ancorato = [&] {
        c->scadenza = roma(2026, 3, 20, 12);
        c->haOra = false;
        c->relativoA = "consegna";
        c->relativoGiorni = -3;
    };
    ancorato();
    // Setting the same day without a time isn't a change, so the anchor survives. Passing nullptr
    // leaves the project alone.
    archivio.modifica(c, std::nullopt, nullptr, SceltaScadenza::imposta(roma(2026, 3, 20, 12)), false, std::nullopt);
    EXPECT_EQ(c->relativoA, "consegna");
    // Adding a time breaks the anchor even though the date is left as it is, and the day offset
    // returns to 0.
    archivio.modifica(c, std::nullopt, nullptr, SceltaScadenza::lascia(), true, std::nullopt);
    EXPECT_EQ(c->relativoA, "");
    EXPECT_EQ(c->relativoGiorni, 0);
    EXPECT_TRUE(c->haOra);

    ancorato();
    // Removing the deadline also removes what depends on it: the time flag and the anchor.
    archivio.modifica(c, "nuovo", nullptr, SceltaScadenza::togli(), std::nullopt, "nota");
    EXPECT_FALSE(c->scadenza);
    EXPECT_FALSE(c->haOra);
    EXPECT_EQ(c->relativoA, "");
    EXPECT_EQ(c->titolo, "nuovo");
    EXPECT_EQ(c->nota, "nota");

    // A midnight date without a time is stored as noon, and the call after it, with no values
    // given, must not shift it again.
    archivio.modifica(c, std::nullopt, nullptr, SceltaScadenza::imposta(roma(2026, 3, 25, 0)), false, std::nullopt);
    EXPECT_EQ(c->scadenza, roma(2026, 3, 25, 12));
    archivio.modifica(c, std::nullopt, nullptr, SceltaScadenza::lascia(), std::nullopt, std::nullopt);
    EXPECT_EQ(c->scadenza, roma(2026, 3, 25, 12));
}

TEST_F(Operazioni, SpostareECancellareAccodanoIPromemoriaCondivisi)
{
    auto condiviso = progetto("Condiviso", 0);
    condiviso->elencoCondivisoID = "E";
    auto altro = progetto("Altro", 1);
    auto c = compito("x", condiviso);
    c->condivisoID = "R1";
    c->condivisoFirma = "f";
    c->relativoA = "riprese";
    c->ordineManuale = 7;
    salva();

    // Moving a task to the project it is already in succeeds without queuing a removal, so its
    // shared reminder keeps its id.
    EXPECT_TRUE(archivio.sposta(c->id, condiviso->id));
    EXPECT_TRUE(condiviso->condivisiDaTogliere.isEmpty());
    EXPECT_EQ(c->condivisoID, "R1");

    // Leaving a shared project queues the reminder id on the old project, because the task forgets
    // it here and nothing else would know what to remove. The anchor goes as well, while the
    // manual order stays at 7.
    EXPECT_TRUE(archivio.sposta(c->id, altro->id));
    EXPECT_EQ(condiviso->condivisiDaTogliere, QStringList({"R1"}));
    EXPECT_FALSE(c->condivisoID);
    EXPECT_EQ(c->condivisoFirma, "");
    EXPECT_EQ(c->relativoA, "");
    EXPECT_EQ(c->ordineManuale, 7);
    EXPECT_EQ(c->progetto(), altro);
    EXPECT_FALSE(archivio.sposta(c->id, QUuid::createUuid()));
    EXPECT_FALSE(archivio.sposta(QUuid::createUuid(), altro->id));

    // This project has no shared list, so deleting the task queues nothing even though it carries
    // a reminder id.
    c->condivisoID = "R2";
    salva();
    archivio.cancella(c->id);
    EXPECT_FALSE(c->ancoraVivo());
    EXPECT_TRUE(altro->condivisiDaTogliere.isEmpty());

    auto d = compito("y", condiviso);
    d->condivisoID = "R3";
    salva();
    // Deleting straight from the shared project appends to its queue, after the R1 left by the
    // earlier move.
    archivio.cancella(d);
    EXPECT_EQ(condiviso->condivisiDaTogliere, QStringList({"R1", "R3"}));
    EXPECT_TRUE(archivio.tuttiICompiti().empty());
}

TEST_F(Operazioni, RiordinaCompitiEColora)
{
    auto p = progetto("Casa");
    auto a = compito("a", p);
    auto b = compito("b", p);
    auto c = compito("c", p);
    auto fuori = compito("fuori", progetto("Altro"));
    // a and b tie at 2, and b was created ten seconds earlier, so it comes first: an empty list
    // renumbers them c, b, a as 0, 1, 2.
    a->ordineManuale = 2;
    b->ordineManuale = 2;
    b->creatoIl = a->creatoIl.addSecs(-10);
    c->ordineManuale = 0;
    salva();
    archivio.riordinaCompiti({}, p);
    EXPECT_EQ((std::vector<int>{c->ordineManuale, b->ordineManuale, a->ordineManuale}), (std::vector<int>{0, 1, 2}));
    // The task from another project and the repeated a are skipped, then the unnamed b goes last:
    // a, c, b become 0, 1, 2.
    archivio.riordinaCompiti({a->id, fuori->id, a->id, c->id}, p);
    EXPECT_EQ((std::vector<int>{a->ordineManuale, c->ordineManuale, b->ordineManuale}), (std::vector<int>{0, 1, 2}));

    const int chiamate = osservatore->chiamate;
    // The task has no colour yet, so clearing it changes nothing and no observer is called.
    archivio.colora(a->id, std::nullopt);
    EXPECT_EQ(osservatore->chiamate, chiamate);
    archivio.colora(a->id, ColoreEtichetta::rosso);
    EXPECT_EQ(a->coloreRaw, "rosso");
    archivio.colora(a->id, ColoreEtichetta::rosso);
    EXPECT_EQ(osservatore->chiamate, chiamate + 1);
    // "Rosso" isn't a known colour text, so the task already counts as having no colour. The
    // second observer call comes from salva(); the colora after it does nothing.
    a->coloreRaw = "Rosso";
    salva();
    archivio.colora(a->id, std::nullopt);
    EXPECT_EQ(osservatore->chiamate, chiamate + 2);
}

TEST_F(Operazioni, LeScadenzeAMezzanotteVannoAMezzogiorno)
{
    auto p = progetto("Casa");
    auto utc = compito("utc", p);
    // Midnight UTC is 01:00 in Rome, yet it must end at Rome noon on the same day, the 20th.
    utc->scadenza = QDateTime(QDate(2026, 3, 20), QTime(0, 0), Qt::UTC);
    auto locale = compito("locale", p);
    // Rome midnight is 23:00 UTC on the day before, so the day has to be read in the calendar's
    // zone: the result is noon on the 21st, not the 20th.
    locale->scadenza = roma(2026, 3, 21);
    auto conOra = compito("ora", p);
    conOra->scadenza = roma(2026, 3, 22, 0);
    conOra->haOra = true;
    auto giaMezzogiorno = compito("mezzogiorno", p);
    giaMezzogiorno->scadenza = roma(2026, 3, 23, 12);
    salva();
    const int chiamate = osservatore->chiamate;
    // Two tasks move: the one with a real time is left at midnight, and the one already at noon
    // isn't counted.
    EXPECT_EQ(archivio.scadenzeSenzaOraAMezzogiorno(calendario), 2);
    EXPECT_EQ(utc->scadenza, roma(2026, 3, 20, 12));
    EXPECT_EQ(locale->scadenza, roma(2026, 3, 21, 12));
    EXPECT_EQ(conOra->scadenza, roma(2026, 3, 22, 0));
    EXPECT_EQ(osservatore->chiamate, chiamate + 1);
    // A second run finds nothing to move and doesn't save, so it can be repeated freely.
    EXPECT_EQ(archivio.scadenzeSenzaOraAMezzogiorno(calendario), 0);
    EXPECT_EQ(osservatore->chiamate, chiamate + 1);

    const Calendario tokyo(QTimeZone("Asia/Tokyo"));
    auto tardi = compito("tokyo", p);
    tardi->scadenza = QDateTime(QDate(2026, 5, 1), QTime(0, 0), QTimeZone("Asia/Tokyo")).toUTC();
    salva();
    // The four are the three date-only tasks from Rome plus the new one. Rome noon is 20:00 in
    // Tokyo, so the rule covers other hours besides midnight.
    EXPECT_EQ(archivio.scadenzeSenzaOraAMezzogiorno(tokyo), 4); // the Rome noons move to Tokyo noons too
    EXPECT_EQ(tardi->scadenza, QDateTime(QDate(2026, 5, 1), QTime(12, 0), QTimeZone("Asia/Tokyo")).toUTC());

    auto ancora = compito("ancora", p);
    ancora->scadenza = QDateTime(QDate(2026, 6, 1), QTime(0, 0), Qt::UTC);
    salva();
    contesto().fallisciLetture();
    EXPECT_FALSE(archivio.scadenzeSenzaOraAMezzogiorno(calendario));
    fallisciSalvataggio();
    EXPECT_FALSE(archivio.scadenzeSenzaOraAMezzogiorno(calendario));
    // The failed save must leave the deadline at its old midnight, so that a later run can still
    // move it.
    EXPECT_EQ(ancora->scadenza, QDateTime(QDate(2026, 6, 1), QTime(0, 0), Qt::UTC));
}

TEST_F(Operazioni, Rimanda)
{
    auto c = compito("x", progetto("Casa"));
    c->scadenza = roma(2026, 3, 10, 18, 30);
    c->haOra = true;
    c->relativoA = "consegna";
    c->relativoGiorni = 2;
    salva();
    // Tomorrow is counted from adesso, 13 March, and not from the old deadline of the 10th. The
    // time of 18:30 is kept and the anchor is dropped.
    EXPECT_TRUE(archivio.rimanda(c->id, Rimando::domani, adesso, calendario));
    EXPECT_EQ(c->scadenza, roma(2026, 3, 14, 18, 30));
    EXPECT_TRUE(c->haOra);
    EXPECT_EQ(c->relativoA, "");

    c->haOra = false;
    c->scadenza.reset();
    salva();
    // With no deadline to take a time from, a week from the 13th gives the 20th at noon, without a
    // time.
    EXPECT_TRUE(archivio.rimanda(c->id, Rimando::settimana, adesso, calendario));
    EXPECT_EQ(c->scadenza, roma(2026, 3, 20, 12));
    EXPECT_FALSE(c->haOra);

    archivio.salvataggio = [](persistenza::Contesto&) { throw std::runtime_error("no"); };
    // This edit isn't saved before the call. The replaced save throws without touching the
    // context, so rimanda must put back the value it found, not the last one saved.
    c->relativoA = "riprese";
    EXPECT_FALSE(archivio.rimanda(c->id, Rimando::lunedi, adesso, calendario));
    EXPECT_EQ(c->scadenza, roma(2026, 3, 20, 12));
    EXPECT_EQ(c->relativoA, "riprese");

    c->fatto = true;
    EXPECT_FALSE(archivio.rimanda(c->id, Rimando::domani, adesso, calendario));
    EXPECT_FALSE(archivio.rimanda(QUuid::createUuid(), Rimando::domani, adesso, calendario));
}
