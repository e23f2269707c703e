/*
 * Drives the alignment between tasks of a project and reminders of a list, one pass at a time. A
 * test calls prepara() for a bound and already aligned pair, changes the task, the reminder or
 * both, runs passo() and then compares the two sides. A pair is held by condivisoID, the
 * reminder's identifier, and by condivisoFirma, the signature both sides last agreed on. Edits to
 * the archive are saved before a pass, and several tests count saves to show that a settled pair
 * is left alone.
 */
#include "Servizio.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "ZelbraniKit/Modello/Attesa.h"

using namespace prova;

namespace {

QString link(const QUuid& id)
{
    return "zelbrani://compito/" + persistenza::testoUUID(id);
}

// A project bound to a list, with one task written to it and aligned.
class Allinea : public Servizio {
public:
    // Builds the pair in a fixed order: the mirror flag goes into memory first, then list, project
    // and task are made and saved, and only then does the service start. The task already has its
    // reminder when avvia() returns, so a test's first passo() sees only what the test changed.
    void prepara(bool specchio = false)
    {
        if (specchio)
            memoria->scrivi("si", Condivisione::chiaveSpecchi);
        elenco = elencoDiAltri(specchio ? "Kolva · Casa" : "Kolva · Casa");
        casa = legato("Casa", elenco, specchio);
        pane = compito("Pane", casa);
        salva();
        avvia();
        ASSERT_TRUE(pane->condivisoID);
        promemoriaPane = *pane->condivisoID;
    }

    // Counts the saves so far. Tests take the number before a pass and compare it afterwards, so
    // only the difference matters.
    int salvati() const { return salvataggi->chiamate; }

    // A reminder that links a task, made at a given time by someone else.
    QString scriviLegato(const QString& titolo, const Compito& c, const QDateTime& creato)
    {
        agenda::Promemoria p;
        p.elenco = elenco;
        p.titolo = titolo;
        p.url = link(c.id);
        p.creatoIl = creato;
        return banca->scrivi(p);
    }

    QString elenco;
    std::shared_ptr<Progetto> casa;
    std::shared_ptr<Compito> pane;
    QString promemoriaPane;
};

} // namespace

TEST_F(Allinea, IStatiDiUnaCoppia)
{
    // One change and the state expected one pass later. When compitoVivo is false, titoloCompito
    // and legato are not looked at, since the task they describe is gone.
    struct Caso {
        const char* nome;
        std::function<void(Allinea&)> cambia;
        QString titoloCompito;
        std::optional<QString> titoloPromemoria; // none: the reminder is gone
        bool compitoVivo;
        bool legato;
    };
    const std::vector<Caso> casi{
        {"d'accordo", [](Allinea&) {}, "Pane", "Pane", true, true},
        {"cambia il compito", [](Allinea& a) { a.pane->titolo = "Pane nero"; }, "Pane nero", "Pane nero", true, true},
        {"cambia il promemoria",
         [](Allinea& a) { a.cambiaAltrove(a.promemoriaPane, [](agenda::Promemoria& p) { p.titolo = "Pane bianco"; }); },
         "Pane bianco", "Pane bianco", true, true},
        {"cambiano entrambi",
         [](Allinea& a) {
             // Both sides move away from the stored signature before the pass. The expected title
             // is the reminder's, so on a conflict the list wins over the task.
             a.pane->titolo = "Pane nero";
             a.cambiaAltrove(a.promemoriaPane, [](agenda::Promemoria& p) { p.titolo = "Pane bianco"; });
         },
         "Pane bianco", "Pane bianco", true, true},
        {"sparito, aperto", [](Allinea& a) { a.altri.cancella(a.promemoriaPane); }, "Pane", std::nullopt, false, false},
        {"sparito, fatto",
         [](Allinea& a) {
             a.pane->fatto = true;
             // Storing the signature of the done state makes the task count as unchanged since the
             // last alignment. The vanished reminder is then the only difference the pass finds,
             // and a done task outlives it without its link.
             a.pane->condivisoFirma = Condivisione::firma(*a.pane);
             a.altri.cancella(a.promemoriaPane);
         },
         "Pane", std::nullopt, true, false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Cases share one fixture, so the tasks and projects of the previous one are removed and
        // saved, and its service released, before prepara() builds a fresh pair.
        for (const auto& c : contesto().tutti<Compito>())
            contesto().cancella(c);
        for (const auto& p : contesto().tutti<Progetto>())
            contesto().cancella(p);
        salva();
        servizio.reset();
        prepara();
        caso.cambia(*this);
        salva();
        // Taken after the test's own save, so that only saves made by the pass can raise the
        // count.
        const int prima = salvati();
        passo();
        EXPECT_EQ(pane->ancoraVivo(), caso.compitoVivo);
        if (caso.compitoVivo) {
            EXPECT_EQ(pane->titolo, caso.titoloCompito);
            EXPECT_EQ(pane->condivisoID.has_value(), caso.legato);
        }
        if (caso.titoloPromemoria) {
            EXPECT_EQ(titoliIn(elenco), QStringList({*caso.titoloPromemoria}));
            // After a pass the stored signature must match the task as it now is; otherwise the
            // next pass would take the pair for changed again.
            EXPECT_EQ(pane->condivisoFirma, Condivisione::firma(*pane));
        } else {
            EXPECT_TRUE(titoliIn(elenco).isEmpty()) << "a done task without reminder is not written again";
        }
        if (std::string(caso.nome) == "d'accordo") {
            EXPECT_EQ(salvati(), prima) << "nothing changed, nothing saved";
        }
    }
}

// One pass over an emptied list has three outcomes: the open task whose reminder vanished is
// removed, the done one stays but loses its link, and the task that never had a reminder is
// written.
TEST_F(Allinea, UnaListaVuotaTogliePaireSciogliFattiScriveINuovi)
{
    prepara();
    auto fatto = compito("Latte", casa);
    salva();
    // Two passes are needed before the list is emptied: this one gives the new task its reminder,
    // the next aligns it as done. Without them it would meet the empty list as a task never
    // paired.
    passo();
    fatto->fatto = true;
    salva();
    passo();
    for (const auto& p : promemoriaIn(elenco))
        altri.cancella(p.id);
    compito("Uova", casa);
    salva();
    passo();
    EXPECT_FALSE(pane->ancoraVivo());
    EXPECT_TRUE(fatto->ancoraVivo());
    EXPECT_FALSE(fatto->condivisoID);
    EXPECT_EQ(titoliIn(elenco), QStringList({"Uova"}));
}

// Cancelling a task through the archive queues its reminder in condivisiDaTogliere. The pass must
// work off that queue without reading the reminder, still in the list, as a new one, or the
// cancelled task would come back.
TEST_F(Allinea, UnPromemoriaInCodaDaTogliereNonTornaCompito)
{
    prepara();
    archivio.cancella(pane);
    passo();
    EXPECT_TRUE(titoliIn(elenco).isEmpty());
    EXPECT_TRUE(compitiDi(*casa).empty());
    EXPECT_TRUE(casa->condivisiDaTogliere.isEmpty());
}

TEST_F(Allinea, UnaRimozioneFallitaLasciaLaCoda)
{
    prepara();
    archivio.cancella(pane);
    // Makes removals from the list fail. The identifier must stay queued and the problem be
    // reported, so that the next pass can try again; once that succeeds the problem is cleared
    // too.
    elenchi->guasti.insert("rimuovi");
    passo();
    EXPECT_EQ(casa->condivisiDaTogliere, QStringList({promemoriaPane}));
    EXPECT_TRUE(servizio->problema());
    elenchi->guasti.clear();
    passo();
    EXPECT_TRUE(titoliIn(elenco).isEmpty());
    EXPECT_EQ(servizio->problema(), std::nullopt);
}

// Covers what a reminder without a pair becomes, depending on its link: a known task of this
// project, a task of another project, an unknown identifier used twice, a link in capitals, or no
// link on a completed reminder.
TEST_F(Allinea, IPromemoriaNuoviEILoroLink)
{
    prepara();
    auto altrove = progetto("Altrove", 1);
    auto diAltrove = compito("Di altrove", altrove);
    auto perso = compito("Perso", casa);
    // Being done, this task gets no reminder of its own, which leaves it free to be re-attached
    // through the link below.
    perso->fatto = true;
    salva();
    const QUuid ignoto = QUuid::createUuid();
    scriviAltrove(elenco, "Perso di nuovo", link(perso->id));
    scriviAltrove(elenco, "Da altrove", link(diAltrove->id));
    // Both links carry the same unknown identifier. The first reminder's task takes it over, and
    // the second gets a new one.
    scriviAltrove(elenco, "Ignoto uno", link(ignoto));
    scriviAltrove(elenco, "Ignoto due", link(ignoto));
    const QUuid maiuscolo = QUuid::createUuid();
    scriviAltrove(elenco, "Maiuscolo", "ZELBRANI://COMPITO/" + persistenza::testoUUID(maiuscolo));
    scriviAltrove(elenco, "Fatto altrove", std::nullopt, std::nullopt, true);
    passo();
    EXPECT_EQ(perso->titolo, "Perso di nuovo") << "re-attached to the task of its link";
    EXPECT_TRUE(perso->condivisoID);
    std::map<QString, QUuid> nuovi;
    for (const auto& c : compitiDi(*casa))
        nuovi[c->titolo] = c->id;
    EXPECT_FALSE(nuovi.contains("Fatto altrove")) << "a completed reminder makes no task";
    EXPECT_NE(nuovi.at("Da altrove"), diAltrove->id) << "another project's task keeps its identity";
    EXPECT_EQ(nuovi.at("Ignoto uno"), ignoto);
    EXPECT_NE(nuovi.at("Ignoto due"), ignoto) << "one identifier, one task";
    EXPECT_EQ(archivio.compito(ignoto)->titolo, "Ignoto uno");
    EXPECT_NE(nuovi.at("Maiuscolo"), maiuscolo) << "scheme and host are compared as written";
    // Saves and looks the identifier up again, to show that it still leads to the same task once
    // the new ones are stored.
    salva();
    EXPECT_EQ(archivio.compito(ignoto)->titolo, "Ignoto uno");
}

// Two reminders may link one task once a sync brings back one that was removed while the
// task was written again: the task stays with one of them, the other makes a task of its own,
// and the pairs hold from pass to pass.
TEST_F(Allinea, DuePromemoriaConUnLinkNonSiContendonoIlCompito)
{
    prepara();
    auto perso = compito("Perso", casa);
    perso->fatto = true;
    salva();
    const QDateTime creato = *promemoria(promemoriaPane).creatoIl;
    scriviLegato("Pane di ieri", *pane, creato.addSecs(60));
    // Written before the other reminder for this task but created a minute after it (120 seconds
    // against 60), so the order of writing cannot pass for the order of creation.
    scriviLegato("Perso due", *perso, creato.addSecs(120));
    scriviLegato("Perso uno", *perso, creato.addSecs(60));
    passo();
    EXPECT_EQ(pane->titolo, "Pane") << "a paired task stays with its older reminder";
    EXPECT_EQ(pane->condivisoID, promemoriaPane);
    EXPECT_EQ(perso->titolo, "Perso uno") << "the first made re-attaches a task without a reminder";
    std::map<QString, std::shared_ptr<Compito>> perTitolo;
    for (const auto& c : compitiDi(*casa))
        perTitolo[c->titolo] = c;
    // The four are Pane and Perso uno, which keep the original tasks, and Pane di ieri and Perso
    // due, which get tasks of their own.
    ASSERT_EQ(perTitolo.size(), 4u);
    for (const char* altro : {"Pane di ieri", "Perso due"}) {
        EXPECT_NE(perTitolo.at(altro)->id, pane->id);
        EXPECT_NE(perTitolo.at(altro)->id, perso->id);
        EXPECT_TRUE(perTitolo.at(altro)->condivisoID) << altro;
    }

    // Two more passes without a save show that the reminders do not take the task from each other
    // in turn.
    const int prima = salvati();
    passo();
    passo();
    EXPECT_EQ(salvati(), prima) << "nothing moves between the pairs";
    EXPECT_EQ(pane->titolo, "Pane");
    EXPECT_EQ(perso->titolo, "Perso uno");
}

// Each person may have paired the task with another of the two: the older reminder takes it
// for both, and the newer one makes a task of its own.
TEST_F(Allinea, DiDuePromemoriaConUnLinkIlPiuVecchioTieneIlCompito)
{
    prepara();
    // A day older than the reminder the task is paired with, so the existing pair has to give way.
    const QString vecchio = scriviLegato("Pane di ieri", *pane, promemoria(promemoriaPane).creatoIl->addDays(-1));
    passo();
    EXPECT_EQ(pane->condivisoID, vecchio);
    EXPECT_EQ(pane->titolo, "Pane di ieri");
    std::shared_ptr<Compito> altro;
    for (const auto& c : compitiDi(*casa)) {
        // The original reminder is still in the list, so the task made for it is found by its
        // identifier; its title cannot be counted on before the checks.
        if (c->condivisoID == promemoriaPane)
            altro = c;
    }
    ASSERT_TRUE(altro) << "the newer reminder makes a task of its own";
    EXPECT_NE(altro->id, pane->id);
    EXPECT_EQ(altro->titolo, "Pane");

    const int prima = salvati();
    passo();
    passo();
    EXPECT_EQ(salvati(), prima);
    EXPECT_EQ(pane->condivisoID, vecchio);
    EXPECT_EQ(compitiDi(*casa).size(), 2u);
}

// Made in the same second, as the calendar formats keep it: the content decides, the same way
// for everyone.
TEST_F(Allinea, DueLinkNelloStessoSecondoLiDecideIlContenuto)
{
    prepara();
    // Shares the creation time of the paired reminder, so age cannot decide. Aglio takes the task
    // although Pane already had it, which shows that an existing pair does not break the tie.
    const QString primo = scriviLegato("Aglio", *pane, *promemoria(promemoriaPane).creatoIl);
    passo();
    EXPECT_EQ(pane->condivisoID, primo);
    EXPECT_EQ(pane->titolo, "Aglio");
    EXPECT_EQ(compitiDi(*casa).size(), 2u);
}

TEST_F(Allinea, DateDeiPromemoriaNuovi)
{
    prepara();
    // A date without a time comes in as midnight in Rome and is kept as noon of the same day, 20
    // March, with haOra false.
    VocePromemoria soloData{
        std::nullopt, "Solo data", false, QDateTime(QDate(2026, 3, 20), QTime(0, 0), QTimeZone("Europe/Rome")),
        std::nullopt, "",          false, std::nullopt};
    // Claims a time but has no date. The task must end up with neither, since a time means nothing
    // without its day.
    VocePromemoria oraSenzaData{std::nullopt, "Ora senza data", false, std::nullopt, std::nullopt, "",
                                true,         std::nullopt};
    condiviso()->scrivi(soloData, elenco);
    condiviso()->scrivi(oraSenzaData, elenco);
    passo();
    std::map<QString, std::shared_ptr<Compito>> per;
    for (const auto& c : compitiDi(*casa))
        per[c->titolo] = c;
    ASSERT_TRUE(per.contains("Solo data") && per.contains("Ora senza data"));
    EXPECT_EQ(per["Solo data"]->scadenza, QDateTime(QDate(2026, 3, 20), QTime(12, 0), QTimeZone("Europe/Rome")));
    EXPECT_FALSE(per["Solo data"]->haOra);
    EXPECT_FALSE(per["Ora senza data"]->scadenza);
    EXPECT_FALSE(per["Ora senza data"]->haOra);
}

// On a mirror list the note also carries the checklist, the wait and the mail link as lines, and
// edits to those lines flow back. A missing wait or mail line clears its field, while a missing
// checklist line leaves its row as it was.
TEST_F(Allinea, CaselleAttesaEMailSugliSpecchi)
{
    prepara(true);
    // Two rows share a text, so ticks must be matched by how often a line occurs and not by text
    // alone.
    pane->impostaChecklist({{QUuid::createUuid(), "uno", false, {}},
                            {QUuid::createUuid(), "doppio", false, {}},
                            {QUuid::createUuid(), "doppio", false, {}},
                            {QUuid::createUuid(), "tre", true, {}}});
    pane->aspettoDal = adesso;
    pane->aspettoDa = "Anna";
    pane->mailURL = "message:%3Cx@y%3E";
    salva();
    passo();
    const QString nota = promemoria(promemoriaPane).note.value_or("");
    ASSERT_TRUE(nota.contains("☐ doppio")) << nota.toStdString();
    QStringList righe = nota.split(u'\n');
    QStringList nuove;
    for (const QString& r : righe) {
        if (r.startsWith("⏳") || r.startsWith("✉") || r == "☑ tre")
            continue;
        // Ticks both equal lines and adds stray spaces, as a person typing might; reading must
        // still recognise them.
        nuove << (r == "☐ doppio" ? QStringLiteral("  ☑  doppio ") : r);
    }
    cambiaAltrove(promemoriaPane, [&](agenda::Promemoria& p) { p.note = nuove.join(u'\n'); });
    passo();
    const auto righeChecklist = pane->checklist();
    ASSERT_EQ(righeChecklist.size(), 4u);
    EXPECT_FALSE(righeChecklist[0].fatta);
    EXPECT_TRUE(righeChecklist[1].fatta);
    EXPECT_TRUE(righeChecklist[2].fatta) << "two lines of one text tick two rows";
    EXPECT_TRUE(righeChecklist[3].fatta) << "a line taken out leaves its row";
    EXPECT_FALSE(pane->aspettoDal);
    EXPECT_TRUE(pane->mailURL.isEmpty());
    passo();
    EXPECT_EQ(pane->condivisoFirma, Condivisione::firma(*pane)) << "the reminder is written anew in its own form";
    // The edited lines have two spaces after the box, so this text occurs twice only once the
    // reminder has been rewritten in the usual form.
    EXPECT_EQ(promemoria(promemoriaPane).note.value_or("").count("☑ doppio"), 2);
}

// On a list shared with others the note holds just the task's own note. Wait and mail link are not
// written there, so their absence from an edited note must not clear them.
TEST_F(Allinea, SuUnElencoCondivisoAttesaEMailRestano)
{
    prepara();
    pane->aspettoDal = adesso;
    pane->aspettoDa = "Anna";
    pane->mailURL = "message:%3Cx@y%3E";
    pane->nota = "prima";
    salva();
    passo();
    EXPECT_EQ(promemoria(promemoriaPane).note.value_or(""), "prima");
    cambiaAltrove(promemoriaPane, [](agenda::Promemoria& p) { p.note = "dopo"; });
    passo();
    EXPECT_EQ(pane->nota, "dopo");
    EXPECT_TRUE(pane->aspettoDal);
    EXPECT_FALSE(pane->mailURL.isEmpty());
}

// Follows an invoice task through completion and reopening from the list: done adds a payment task
// and ends the wait, reopened removes the payment again if nobody touched it.
TEST_F(Allinea, FattoERiapertoColPagamento)
{
    archivio.fatturaAttiva = [] { return true; };
    prepara();
    casa->tipoRaw = "foto";
    pane->ruoloRaw = "fattura";
    pane->aspettoDal = adesso.addDays(-1);
    pane->aspettoDa = "Anna";
    salva();
    passo();
    // Moves the clock on an hour, so fattoIl can be told apart from the time the task was set up.
    adesso = adesso.addSecs(3600);
    altri.completa(promemoriaPane);
    passo();
    EXPECT_TRUE(pane->fatto);
    EXPECT_EQ(pane->fattoIl, adesso);
    EXPECT_FALSE(pane->aspettoDal);
    EXPECT_EQ(compitiDi(*casa).size(), 2u) << "the payment follows the invoice";
    altri.completa(promemoriaPane, false);
    passo();
    EXPECT_FALSE(pane->fatto);
    EXPECT_FALSE(pane->fattoIl);
    EXPECT_EQ(compitiDi(*casa).size(), 1u) << "the untouched payment goes";
    // The payment's reminder is still to be removed after its task is gone, and this further pass
    // settles it.
    passo();
    EXPECT_EQ(titoliIn(elenco), QStringList({"Pane"})) << "and so does its reminder";
}
