/*
 * Runs the kit and checklist operations of the archive against a test store and checks what each
 * one changes, saves and reports. Linking a kit to a task turns its items into rows; each row
 * remembers its origins as pairs of kit id and item id, and a row without origins counts as
 * hand-made. Later changes to the kit flow into the rows of its linked tasks, and the ticks on the
 * rows can close or reopen the task. The tests compare snapshots of the whole store and count
 * observer calls, which stand for successful saves. A change that has no effect should therefore
 * leave both untouched.
 */
#include "Supporto/ArchivioProva.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "ZelbraniKit/Checklist/Checklist.h"
#include "ZelbraniKit/Modello/Kit.h"

namespace {

// The whole store, kits included.
struct StatoConKit {
    StatoArchivio resto;
    std::vector<DatiKit> kit;
    bool operator==(const StatoConKit&) const = default;

    static StatoConKit di(persistenza::Contesto& c)
    {
        StatoConKit s{StatoArchivio::di(c), {}};
        // Copies the values out of the live objects. Holding the pointers instead would make an
        // old snapshot follow later changes and compare equal to the new state.
        for (const auto& k : c.tutti<Kit>())
            s.kit.push_back(*k);
        return s;
    }
};

class KitEChecklist : public ArchivioProva {
protected:
    // Default member initializers run before this body, so osservatore already exists although it
    // is declared further down.
    KitEChecklist() { archivio.aggiungiOsservatore(osservatore); }

    // Goes through nuovoKit, so names and items are cleaned and the kit is saved. The check is an
    // EXPECT because ASSERT macros need a function that returns void; on failure the caller gets
    // null.
    std::shared_ptr<Kit> kit(const QString& nome, const QStringList& voci)
    {
        auto k = archivio.nuovoKit(nome, voci);
        EXPECT_TRUE(k);
        return k;
    }

    // Writes the rows straight into the task, with no origins and without evaluating them. A task
    // whose rows are all ticked therefore stays open until an archive call looks at it.
    std::shared_ptr<Compito> conRighe(const QString& titolo, const std::vector<std::pair<QString, bool>>& righe)
    {
        auto c = compito(titolo, casa);
        std::vector<RigaChecklist> r;
        for (const auto& [testo, fatta] : righe)
            r.push_back({QUuid::createUuid(), testo, fatta, {}});
        c->impostaChecklist(r);
        return c;
    }

    // Looks the id up in the current list, so an index means another item once the kit has been
    // edited. An index out of range throws through at().
    static QUuid voce(const Kit& k, int i) { return k.voci().at(std::size_t(i)).id; }

    std::shared_ptr<Progetto> casa = progetto("Casa");
    std::shared_ptr<OsservatoreProva> osservatore = std::make_shared<OsservatoreProva>("o");
};

// Puts order, text and tick into one list, so a single comparison covers all three: a ticked
// "Luci" becomes "Luci ✓".
QStringList testi(const std::vector<RigaChecklist>& righe)
{
    QStringList t;
    for (const auto& r : righe)
        t << r.testo + (r.fatta ? " ✓" : "");
    return t;
}

QStringList testi(const std::vector<VoceKit>& voci)
{
    QStringList t;
    for (const auto& v : voci)
        t << v.testo;
    return t;
}

QStringList nomi(const std::vector<std::shared_ptr<Kit>>& kit)
{
    QStringList n;
    for (const auto& k : kit)
        n << k->nome;
    return n;
}

} // namespace

TEST_F(KitEChecklist, UnNuovoKitVaInFondo)
{
    EXPECT_EQ(kit("Primo", {})->posto, 0);
    auto secondo = kit("  Set   luci ", {" faro\t", "  ", "", "cavi  lunghi"});
    EXPECT_EQ(secondo->posto, 1);
    EXPECT_EQ(secondo->nome, "Set luci");
    EXPECT_EQ(testi(secondo->voci()), QStringList({"faro", "cavi lunghi"}));
    // The next place is the last one plus 1, not the number of kits: after 7 the third kit gets 8,
    // where a count would give 2.
    secondo->posto = 7;
    salva();
    EXPECT_EQ(kit("Terzo", {" ", "\n"})->vociJSON, "[]");
    EXPECT_EQ(archivio.tuttiIKit().back()->posto, 8);

    const auto prima = StatoConKit::di(contesto());
    // A name that is blank after cleaning creates nothing, even when there are items.
    EXPECT_EQ(archivio.nuovoKit(" \t\n", {"x"}), nullptr);
    EXPECT_TRUE(StatoConKit::di(contesto()) == prima);
}

TEST_F(KitEChecklist, IKitInOrdineDiPostoPoiDiCreazione)
{
    // Place decides first: d has 0 and c has 2. Between a and b, both at 1, the earlier creation
    // wins, minute 1 before minute 5, although b is inserted first.
    for (const auto& [nome, posto, minuti] :
         std::vector<std::tuple<QString, int, int>>{{"c", 2, 0}, {"b", 1, 5}, {"a", 1, 1}, {"d", 0, 9}}) {
        auto k = std::make_shared<Kit>();
        contesto().inserisci(k);
        k->nome = nome;
        k->posto = posto;
        k->creatoIl = adesso.addSecs(60 * minuti);
    }
    EXPECT_EQ(nomi(archivio.tuttiIKit()), QStringList({"d", "a", "b", "c"}));
    EXPECT_EQ(nomi(archivio.kitOrdinati()), nomi(archivio.tuttiIKit()));
}

TEST_F(KitEChecklist, RinominaKit)
{
    auto k = kit("Set", {"a"});
    auto eliminato = kit("Via", {});
    ASSERT_TRUE(archivio.eliminaKit(eliminato));
    struct Caso {
        std::shared_ptr<Kit> kit;
        QString nome;
        bool esito;
        QString atteso;
        int salvataggi;
    };
    // The new name is cleaned before it is compared. " Set " equals the present name, so the call
    // succeeds without a save, while "Set\tdue" becomes "Set due" and saves once. A blank name, a
    // deleted kit and a null kit are refused.
    for (const auto& caso : std::vector<Caso>{{k, "  ", false, "Set", 0},
                                              {k, " Set ", true, "Set", 0},
                                              {k, "Set\tdue", true, "Set due", 1},
                                              {eliminato, "Altro", false, "Via", 0},
                                              {nullptr, "Altro", false, "", 0}}) {
        SCOPED_TRACE(caso.nome.toStdString());
        const int prima = osservatore->chiamate;
        EXPECT_EQ(archivio.rinominaKit(caso.kit, caso.nome), caso.esito);
        if (caso.kit) {
            EXPECT_EQ(caso.kit->nome, caso.atteso);
        }
        EXPECT_EQ(osservatore->chiamate, prima + caso.salvataggi);
    }
}

TEST_F(KitEChecklist, DuplicaEKitDaChecklist)
{
    auto originale = kit("Set", {"faro", "cavi"});
    auto c = compito("riprese", casa);
    salva();
    ASSERT_EQ(archivio.collegaKit(c->id, originale), EsitoRiga::aggiornata);
    ASSERT_EQ(archivio.aggiungiRighe(c->id, {"a mano"}), EsitoRiga::aggiornata);

    // The copy takes the texts but gets item ids of its own, and it starts with no linked tasks;
    // the task stays with the original kit.
    auto copia = archivio.duplicaKit(originale, "Set (copia)");
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->posto, 1);
    EXPECT_EQ(testi(copia->voci()), testi(originale->voci()));
    EXPECT_NE(voce(*copia, 0), voce(*originale, 0));
    EXPECT_TRUE(archivio.compitiCollegati(copia->id).empty());

    // The new kit takes every row, the hand-made one included. The task keeps its link to the old
    // kit and gains none to the new one.
    auto daCompito = archivio.kitDaChecklist(c->id, "Dal compito");
    ASSERT_TRUE(daCompito);
    EXPECT_EQ(testi(daCompito->voci()), QStringList({"faro", "cavi", "a mano"}));
    EXPECT_EQ(c->kitCollegati(), std::vector<QUuid>{originale->id});
    // A task without rows and an unknown task both give null.
    EXPECT_EQ(archivio.kitDaChecklist(compito("vuoto", casa)->id, "x"), nullptr);
    EXPECT_EQ(archivio.kitDaChecklist(QUuid::createUuid(), "x"), nullptr);
}

// Items of several kits that differ only in case and spacing become one row; the row
// keeps its id and tick while its items come and go.
TEST_F(KitEChecklist, RigheDiPiuKitSiFondonoPerChiave)
{
    auto primo = kit("Primo", {"Batterie cariche", "Schede"});
    auto secondo = kit("Secondo", {"  batterie   CARICHE ", "Treppiede"});
    auto c = compito("riprese", casa);
    salva();
    ASSERT_EQ(archivio.collegaKit(c->id, primo), EsitoRiga::aggiornata);
    ASSERT_EQ(archivio.collegaKit(c->id, secondo), EsitoRiga::aggiornata);
    auto righe = c->checklist();
    ASSERT_EQ(testi(righe), QStringList({"Batterie cariche", "Schede", "Treppiede"}));
    // The merged row lists its origins in the order the kits were linked and shows the text of the
    // first.
    EXPECT_EQ(righe[0].origini,
              (std::vector<OrigineRiga>{{primo->id, voce(*primo, 0)}, {secondo->id, voce(*secondo, 0)}}));
    const QUuid batterie = righe[0].id;
    ASSERT_EQ(archivio.spuntaRiga(c->id, batterie, true), EsitoRiga::aggiornata);

    // The row loses one of its two origins but lives on through the other, and its text now comes
    // from the item that is left.
    ASSERT_TRUE(archivio.eliminaVoce(primo, voce(*primo, 0)));
    righe = c->checklist();
    ASSERT_EQ(testi(righe), QStringList({"batterie CARICHE ✓", "Schede", "Treppiede"}));
    EXPECT_EQ(righe[0].id, batterie);
    EXPECT_EQ(righe[0].origini, (std::vector<OrigineRiga>{{secondo->id, voce(*secondo, 0)}}));

    ASSERT_TRUE(archivio.aggiungiVoci(primo, {"Microfono", " "}));
    // With the batteries gone, Schede is item 0 and Microfono item 1, so this moves Microfono to
    // the front. The unknown id is ignored and items not named follow in their old order.
    ASSERT_TRUE(archivio.riordinaVoci(primo, {voce(*primo, 1), QUuid::createUuid()}));
    EXPECT_EQ(testi(primo->voci()), QStringList({"Microfono", "Schede"}));
    // Reordering the kit leaves the task's rows in place: the new row stays at the end even though
    // its item now comes first in the kit.
    EXPECT_EQ(testi(c->checklist()), QStringList({"batterie CARICHE ✓", "Schede", "Treppiede", "Microfono"}));
    EXPECT_EQ(c->checklist()[0].id, batterie);
}

// Two rows that come to share a key become one, done only when both were.
TEST_F(KitEChecklist, DueRigheCheDiventanoUna)
{
    for (const auto& [primaFatta, secondaFatta] :
         std::vector<std::pair<bool, bool>>{{true, true}, {true, false}, {false, true}, {false, false}}) {
        SCOPED_TRACE(QString("%1 %2").arg(primaFatta).arg(secondaFatta).toStdString());
        auto k = kit("Set", {"Luci", "Cavi", "Faro"});
        auto c = compito("t", casa);
        salva();
        archivio.collegaKit(c->id, k);
        // Rows 0, 1 and 2 are Luci, Cavi and Faro. Cavi stays open throughout, so ticking the
        // other two cannot close the task.
        const auto righe = c->checklist();
        archivio.spuntaRiga(c->id, righe[0].id, primaFatta);
        archivio.spuntaRiga(c->id, righe[2].id, secondaFatta);
        // " luci" has the same key as Luci, so the third row folds into the first, which keeps its
        // id, text and place and ends with two origins. With true and false as ticks, the merged
        // row is open.
        ASSERT_TRUE(archivio.rinominaVoce(k, voce(*k, 2), " luci"));
        const auto dopo = c->checklist();
        ASSERT_EQ(dopo.size(), 2u);
        EXPECT_EQ(dopo[0].id, righe[0].id);
        EXPECT_EQ(dopo[0].testo, "Luci");
        EXPECT_EQ(dopo[0].fatta, primaFatta && secondaFatta);
        EXPECT_EQ(dopo[0].origini.size(), 2u);
        EXPECT_EQ(dopo[1].id, righe[1].id);
    }
}

// Unlinking, deleting and losing a kit keep its rows as hand-made ones, ticks and all.
TEST_F(KitEChecklist, KitScollegatiLascianoRigheAMano)
{
    auto set = kit("Set", {"Luci", "Cavi"});
    auto altro = kit("Altro", {"cavi"});
    auto c = conRighe("t", {{"prima", false}});
    salva();
    archivio.collegaKit(c->id, set);
    archivio.collegaKit(c->id, altro);
    // Row 0 is the hand-made "prima", so index 1 is Luci. Cavi is shared by both kits and is one
    // row.
    archivio.spuntaRiga(c->id, c->checklist()[1].id, true);
    const auto righe = c->checklist();
    ASSERT_EQ(testi(righe), QStringList({"prima", "Luci ✓", "Cavi"}));

    // Luci had this kit as its only origin and becomes hand-made with the same id and tick. Cavi
    // still belongs to the other kit and keeps that origin.
    ASSERT_EQ(archivio.scollegaKit(c->id, set->id), EsitoRiga::aggiornata);
    auto dopo = c->checklist();
    EXPECT_EQ(testi(dopo), QStringList({"prima", "Luci ✓", "Cavi"}));
    EXPECT_TRUE(dopo[1].manuale());
    EXPECT_EQ(dopo[1].id, righe[1].id);
    EXPECT_EQ(dopo[2].origini, (std::vector<OrigineRiga>{{altro->id, voce(*altro, 0)}}));
    EXPECT_EQ(c->kitCollegati(), std::vector<QUuid>{altro->id});
    EXPECT_TRUE(archivio.compitiCollegati(set->id).empty());

    // Linking again brings new rows; the left-over ones stay as they are.
    ASSERT_EQ(archivio.collegaKit(c->id, set), EsitoRiga::aggiornata);
    // A hand-made row does not merge with a kit row of the same key, hence two rows for Luci. The
    // shared row now reads "cavi" because altro comes first in the list of links; unlinking alone
    // had left the old spelling.
    EXPECT_EQ(testi(c->checklist()), QStringList({"prima", "Luci ✓", "cavi", "Luci"}));
    EXPECT_EQ(c->checklist()[2].origini.size(), 2u);

    ASSERT_TRUE(archivio.eliminaKit(altro));
    dopo = c->checklist();
    EXPECT_EQ(testi(dopo), QStringList({"prima", "Luci ✓", "cavi", "Luci"}));
    // The row passes to the remaining kit, whose item 1 is Cavi, but still shows the spelling of
    // the deleted one.
    EXPECT_EQ(dopo[2].origini, (std::vector<OrigineRiga>{{set->id, voce(*set, 1)}}));
    EXPECT_EQ(c->kitCollegati(), std::vector<QUuid>{set->id});
    EXPECT_EQ(archivio.tuttiIKit().size(), 1u);

    // A kit gone from the store without eliminaKit is dropped at the next sync.
    contesto().cancella(set);
    archivio.sincronizzaChecklist(c);
    EXPECT_EQ(c->kitCollegatiRaw, "");
    // Here the rows that had only the lost kit as origin, "cavi" and the open Luci, go away with
    // it. The ticked Luci stays because scollegaKit had already made it hand-made.
    EXPECT_EQ(testi(c->checklist()), QStringList({"prima", "Luci ✓"}));
}

TEST_F(KitEChecklist, SenzaKitLeggibiliLeRigheRestano)
{
    auto k = kit("Set", {"Luci"});
    auto c = compito("t", casa);
    salva();
    archivio.collegaKit(c->id, k);
    const auto prima = StatoConKit::di(contesto());
    // A failed read must not be taken for kits that no longer exist, or the sync would drop the
    // link and its rows. The sync uses up the failure, so the snapshot below can read again.
    contesto().fallisciLetture();
    archivio.sincronizzaChecklist(c);
    EXPECT_TRUE(StatoConKit::di(contesto()) == prima);
}

// The tasks of a kit: by parsed link first, then by rows that came from it.
TEST_F(KitEChecklist, CompitiCollegati)
{
    auto k = kit("Set", {"Luci"});
    const QString testo = persistenza::testoUUID(k->id);
    auto perOrigine = compito("per origine", casa);
    // This task has a row from the kit but no link to it, so it can be found through the origin
    // alone.
    perOrigine->impostaChecklist({{QUuid::createUuid(), "Luci", false, {{k->id, voce(*k, 0)}}}});
    auto maiuscolo = compito("link", casa);
    // The list is parsed part by part, so stray commas and an unreadable part do not hide the
    // valid id.
    maiuscolo->kitCollegatiRaw = "," + testo + ",,x";
    auto minuscolo = compito("link minuscolo", casa);
    minuscolo->kitCollegatiRaw = testo.toLower();
    auto entrambi = compito("entrambi", casa);
    entrambi->kitCollegatiRaw = testo;
    entrambi->impostaChecklist(perOrigine->checklist());
    // The id must match as a whole part. A longer text that contains it, a leading space and
    // braces do not count as a link.
    compito("dentro un altro testo", casa)->kitCollegatiRaw = testo + "0";
    compito("con spazio", casa)->kitCollegatiRaw = " " + testo;
    compito("prefisso", casa)->kitCollegatiRaw = "{" + testo + "}";
    compito("altro kit", casa)->kitCollegatiRaw = persistenza::testoUUID(QUuid::createUuid());
    salva();
    QStringList trovati;
    for (const auto& c : archivio.compitiCollegati(k->id))
        trovati << c->titolo;
    // "entrambi" qualifies both ways but appears once, among the links. "per origine" was created
    // first and still comes last.
    EXPECT_EQ(trovati, QStringList({"link", "link minuscolo", "entrambi", "per origine"}));
    // The link read failing leaves the tasks found by their rows.
    contesto().fallisciLetture();
    // The link read comes first and takes the failure; the search by rows then still finds "per
    // origine" and "entrambi".
    EXPECT_EQ(archivio.compitiCollegati(k->id).size(), 2u);
}

TEST_F(KitEChecklist, LaChecklistChiudeERiapre)
{
    struct Caso {
        const char* nome;
        std::vector<bool> righe;
        bool fatto;
        bool chiusa;
        EsitoRiga esito;
        bool fattoDopo;
        bool chiusaDopo;
    };
    // chiusaDaChecklist tells a task closed by its rows from one closed by hand. An open row
    // reopens the former and leaves the latter done. An empty checklist decides nothing, so it
    // neither closes an open task nor reopens a closed one.
    const std::vector<Caso> casi = {
        {"nessuna riga", {}, false, false, EsitoRiga::aggiornata, false, false},
        {"nessuna riga, chiuso dalla lista", {}, true, true, EsitoRiga::aggiornata, true, true},
        {"tutte fatte", {true, true}, false, false, EsitoRiga::chiusoDaSolo, true, true},
        {"tutte fatte, già chiuso a mano", {true}, true, false, EsitoRiga::aggiornata, true, false},
        {"una aperta, chiuso dalla lista", {true, false}, true, true, EsitoRiga::riapertoDaSolo, false, false},
        {"una aperta, chiuso a mano", {false}, true, false, EsitoRiga::aggiornata, true, false},
        {"una aperta, aperto", {false, true}, false, false, EsitoRiga::aggiornata, false, false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        std::vector<std::pair<QString, bool>> righe;
        for (bool fatta : caso.righe)
            righe.push_back({"r", fatta});
        auto c = conRighe("t", righe);
        c->fatto = caso.fatto;
        // Closed tasks start with yesterday's date and open ones with a waiting date, so the
        // checks below can see that closing sets the present time and clears the wait.
        c->fattoIl = caso.fatto ? std::optional(adesso.addDays(-1)) : std::nullopt;
        c->chiusaDaChecklist = caso.chiusa;
        c->aspettoDal = caso.fatto ? std::nullopt : std::optional(adesso.addDays(-2));
        const int chiamate = osservatore->chiamate;
        EXPECT_EQ(archivio.valutaChecklist(c), caso.esito);
        EXPECT_EQ(c->fatto, caso.fattoDopo);
        EXPECT_EQ(c->chiusaDaChecklist, caso.chiusaDopo);
        // valutaChecklist changes the task without saving, so observers hear nothing; the calls
        // that use it must save the result along with their own change.
        EXPECT_EQ(osservatore->chiamate, chiamate);
        if (caso.esito == EsitoRiga::chiusoDaSolo) {
            EXPECT_EQ(c->fattoIl, adesso);
            EXPECT_FALSE(c->aspettoDal);
        }
        if (caso.esito == EsitoRiga::riapertoDaSolo) {
            EXPECT_FALSE(c->fattoIl);
        }
    }
}

TEST_F(KitEChecklist, SpuntareLeRigheChiudeERiapreIlCompito)
{
    auto c = conRighe("t", {{"a", true}, {"b", false}});
    salva();
    const auto righe = c->checklist();
    const int chiamate = osservatore->chiamate;
    // Setting a tick that is already set, or naming an unknown row, reports aggiornata but saves
    // nothing.
    EXPECT_EQ(archivio.spuntaRiga(c->id, righe[0].id, true), EsitoRiga::aggiornata);
    EXPECT_EQ(archivio.spuntaRiga(c->id, QUuid::createUuid(), std::nullopt), EsitoRiga::aggiornata);
    EXPECT_EQ(osservatore->chiamate, chiamate);

    // No value for the tick means toggle: b turns on and all rows are done, so the task closes.
    // Toggling a off in the next step reopens it.
    EXPECT_EQ(archivio.spuntaRiga(c->id, righe[1].id, std::nullopt), EsitoRiga::chiusoDaSolo);
    EXPECT_TRUE(c->fatto && c->chiusaDaChecklist);
    EXPECT_EQ(archivio.spuntaRiga(c->id, righe[0].id, std::nullopt), EsitoRiga::riapertoDaSolo);
    EXPECT_FALSE(c->fatto || c->chiusaDaChecklist);
    EXPECT_EQ(archivio.spuntaRiga(c->id, righe[0].id, true), EsitoRiga::chiusoDaSolo);
    // One text may hold several lines: this adds "c" and "d e" and drops the blank one. The new
    // rows are open, so the task that the checklist had closed reopens.
    EXPECT_EQ(archivio.aggiungiRighe(c->id, {"c\r\n\r\n  d  e "}), EsitoRiga::riapertoDaSolo);
    EXPECT_EQ(testi(c->checklist()), QStringList({"a ✓", "b ✓", "c", "d e"}));
    // Four calls changed something, and each saved once, with the closing or reopening included in
    // the same save.
    EXPECT_EQ(osservatore->chiamate, chiamate + 4);

    // Ticked off by hand: an open row leaves it done.
    ASSERT_EQ(archivio.spunta(c->id), EsitoSpunta::salvata);
    EXPECT_EQ(archivio.spuntaRiga(c->id, righe[0].id, false), EsitoRiga::aggiornata);
    EXPECT_TRUE(c->fatto);

    // Blank texts leave nothing to add, and this is settled before the task matters, so even an
    // unknown id gives aggiornata. With a real text the unknown task gives no value.
    EXPECT_EQ(archivio.aggiungiRighe(QUuid::createUuid(), {" ", "\n\t"}), EsitoRiga::aggiornata);
    EXPECT_EQ(archivio.aggiungiRighe(QUuid::createUuid(), {"x"}), std::nullopt);
    EXPECT_EQ(archivio.spuntaRiga(QUuid::createUuid(), righe[0].id, true), std::nullopt);
}

// Rows from a kit take their text and their life from it: no renaming or deleting one.
TEST_F(KitEChecklist, RinominaEdEliminaSoloRigheAMano)
{
    auto k = kit("Set", {"Luci"});
    auto c = conRighe("t", {{"a mano", false}});
    salva();
    archivio.collegaKit(c->id, k);
    // Row 0 is the hand-made one, row 1 comes from the kit.
    const auto righe = c->checklist();
    const auto prima = StatoConKit::di(contesto());
    const int chiamate = osservatore->chiamate;
    EXPECT_FALSE(archivio.rinominaRiga(c->id, righe[1].id, "Altro"));
    // An unchanged text returns false here, while rinominaKit and rinominaVoce return true for it.
    EXPECT_FALSE(archivio.rinominaRiga(c->id, righe[0].id, " a  mano "));
    EXPECT_FALSE(archivio.rinominaRiga(c->id, righe[0].id, " "));
    EXPECT_FALSE(archivio.rinominaRiga(QUuid::createUuid(), righe[0].id, "x"));
    // Deleting a kit row is a quiet no-op that still reports aggiornata; no value is kept for a
    // task that is not found.
    EXPECT_EQ(archivio.eliminaRiga(c->id, righe[1].id), EsitoRiga::aggiornata);
    EXPECT_EQ(archivio.eliminaRiga(QUuid::createUuid(), righe[0].id), std::nullopt);
    EXPECT_TRUE(StatoConKit::di(contesto()) == prima);
    EXPECT_EQ(osservatore->chiamate, chiamate);

    EXPECT_TRUE(archivio.rinominaRiga(c->id, righe[0].id, "a\tmano nuova"));
    EXPECT_EQ(c->checklist()[0].testo, "a mano nuova");
    EXPECT_EQ(archivio.eliminaRiga(c->id, righe[0].id), EsitoRiga::aggiornata);
    EXPECT_EQ(testi(c->checklist()), QStringList({"Luci"}));
}

TEST_F(KitEChecklist, RiordinaRighe)
{
    struct Caso {
        std::vector<int> ordine; // indices into the rows; -1 = unknown id
        QStringList atteso;
        bool esito;
    };
    // Named rows go first and the others follow in their old order, so {2} gives c, a, b. Repeated
    // and unknown ids are skipped: {1, 1, 0, -1} gives b, a, c. An order that changes nothing
    // returns false and saves nothing.
    for (const auto& caso : std::vector<Caso>{{{}, {"a", "b", "c"}, false},
                                              {{0, -1}, {"a", "b", "c"}, false},
                                              {{2}, {"c", "a", "b"}, true},
                                              {{1, 1, 0, -1}, {"b", "a", "c"}, true}}) {
        auto c = conRighe("t", {{"a", false}, {"b", false}, {"c", false}});
        salva();
        const auto righe = c->checklist();
        std::vector<QUuid> ordine;
        for (int i : caso.ordine)
            ordine.push_back(i < 0 ? QUuid::createUuid() : righe[std::size_t(i)].id);
        const int chiamate = osservatore->chiamate;
        EXPECT_EQ(archivio.riordinaRighe(c->id, ordine), caso.esito);
        EXPECT_EQ(testi(c->checklist()), caso.atteso);
        EXPECT_EQ(osservatore->chiamate, chiamate + (caso.esito ? 1 : 0));
    }
    EXPECT_FALSE(archivio.riordinaRighe(QUuid::createUuid(), {}));
}

// A failed save: the result says so, every change is undone (the kit's tasks too) and
// no observer hears of it. A failed read finds no task.
TEST_F(KitEChecklist, DopoUnSalvataggioOUnaLetturaFallita)
{
    auto set = kit("Set", {"Luci", "Cavi"});
    auto libero = kit("Libero", {"x"});
    auto aperto = conRighe("aperto", {{"a", false}, {"b", true}});
    auto collegato = compito("collegato", casa);
    salva();
    ASSERT_EQ(archivio.collegaKit(collegato->id, set), EsitoRiga::aggiornata);
    // The tick on the linked row gives the undo something to restore in the kit's task, not just
    // in the kit.
    archivio.spuntaRiga(collegato->id, collegato->checklist()[0].id, true);
    const auto righe = aperto->checklist();
    const auto prima = StatoConKit::di(contesto());
    const int chiamate = osservatore->chiamate;

    // These turn the three result types into text, so that all operations fit in one table.
    // Failure reads "nessuno" or "falso".
    const auto esito = [](std::optional<EsitoRiga> e) { return e ? QString::number(int(*e)) : QString("nessuno"); };
    const auto vero = [](bool b) { return QString(b ? "vero" : "falso"); };
    const auto c = [](const std::shared_ptr<Kit>& k) { return QString(k ? "kit" : "nessuno"); };
    struct Caso {
        const char* nome;
        std::function<QString()> operazione;
        // True for operations that take a task id: they must look the task up, so a failed read
        // stops them too. The others are handed the kit itself.
        bool ancheLettura;
    };
    const std::vector<Caso> casi = {
        {"nuovoKit", [&] { return c(archivio.nuovoKit("Nuovo", {"a"})); }, false},
        {"rinominaKit", [&] { return vero(archivio.rinominaKit(set, "Altro")); }, false},
        {"duplicaKit", [&] { return c(archivio.duplicaKit(set, "Copia")); }, false},
        {"eliminaKit", [&] { return vero(archivio.eliminaKit(set)); }, false},
        {"aggiungiVoci", [&] { return vero(archivio.aggiungiVoci(set, {"Faro"})); }, false},
        {"rinominaVoce", [&] { return vero(archivio.rinominaVoce(set, voce(*set, 0), "Lampade")); }, false},
        {"eliminaVoce", [&] { return vero(archivio.eliminaVoce(set, voce(*set, 1))); }, false},
        {"riordinaVoci", [&] { return vero(archivio.riordinaVoci(set, {voce(*set, 1)})); }, false},
        {"kitDaChecklist", [&] { return c(archivio.kitDaChecklist(aperto->id, "Da compito")); }, true},
        {"collegaKit", [&] { return esito(archivio.collegaKit(aperto->id, libero)); }, true},
        {"scollegaKit", [&] { return esito(archivio.scollegaKit(collegato->id, set->id)); }, true},
        {"aggiungiRighe", [&] { return esito(archivio.aggiungiRighe(aperto->id, {"c"})); }, true},
        {"spuntaRiga", [&] { return esito(archivio.spuntaRiga(aperto->id, righe[0].id, std::nullopt)); }, true},
        {"rinominaRiga", [&] { return vero(archivio.rinominaRiga(aperto->id, righe[0].id, "z")); }, true},
        {"eliminaRiga", [&] { return esito(archivio.eliminaRiga(aperto->id, righe[0].id)); }, true},
        {"riordinaRighe", [&] { return vero(archivio.riordinaRighe(aperto->id, {righe[1].id})); }, true},
    };
    // All cases share one snapshot and one call count. Each failed operation must restore the
    // state completely, or the cases after it fail as well.
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        fallisciSalvataggio();
        const QString risultato = caso.operazione();
        EXPECT_TRUE(risultato == "nessuno" || risultato == "falso") << risultato.toStdString();
        EXPECT_TRUE(StatoConKit::di(contesto()) == prima);
        EXPECT_EQ(osservatore->chiamate, chiamate);
        EXPECT_TRUE(archivio.ultimoErrore());
        // After a failed eliminaKit the same object must still count as alive, because the later
        // cases go on using it.
        EXPECT_TRUE(set->ancoraVivo());
        if (caso.ancheLettura) {
            // The operation's own lookup uses up the failure, so the snapshot after it reads
            // normally.
            contesto().fallisciLetture();
            const QString letto = caso.operazione();
            EXPECT_TRUE(letto == "nessuno" || letto == "falso") << letto.toStdString();
            EXPECT_TRUE(StatoConKit::di(contesto()) == prima);
            EXPECT_EQ(osservatore->chiamate, chiamate);
        }
    }
    contesto().fallisciLetture();
    // The failure hits one read: the first call gives an empty list, the second finds the two kits
    // again. It also shows that the failed nuovoKit and duplicaKit left none behind.
    EXPECT_TRUE(archivio.tuttiIKit().empty());
    EXPECT_EQ(archivio.tuttiIKit().size(), 2u);
}

TEST_F(KitEChecklist, UnKitEliminatoNonSiUsaPiu)
{
    auto k = kit("Set", {"Luci"});
    auto c = compito("t", casa);
    salva();
    ASSERT_TRUE(archivio.eliminaKit(k));
    const auto prima = StatoConKit::di(contesto());
    const int chiamate = osservatore->chiamate;
    // The deleted object still yields its items, so voce(*k, 0) gives a real id and the refusal is
    // due to the deleted kit. The same holds for riordinaVoci with an empty order, which succeeds
    // on a live kit.
    for (const auto& [nome, operazione] : std::vector<std::pair<const char*, std::function<bool()>>>{
             {"eliminaKit", [&] { return archivio.eliminaKit(k); }},
             {"aggiungiVoci", [&] { return archivio.aggiungiVoci(k, {"Cavi"}); }},
             {"rinominaVoce", [&] { return archivio.rinominaVoce(k, voce(*k, 0), "Cavi"); }},
             {"eliminaVoce", [&] { return archivio.eliminaVoce(k, voce(*k, 0)); }},
             {"riordinaVoci", [&] { return archivio.riordinaVoci(k, {}); }},
             {"collegaKit", [&] { return archivio.collegaKit(c->id, k).has_value(); }},
             {"collegaKit senza kit", [&] { return archivio.collegaKit(c->id, nullptr).has_value(); }},
         }) {
        SCOPED_TRACE(nome);
        EXPECT_FALSE(operazione());
        EXPECT_TRUE(StatoConKit::di(contesto()) == prima);
        EXPECT_EQ(osservatore->chiamate, chiamate);
    }
}

TEST_F(KitEChecklist, LeVociDelKit)
{
    using K = const std::shared_ptr<Kit>&;
    struct Caso {
        const char* nome;
        std::function<bool(K)> operazione;
        bool esito;
        QStringList voci;
        int salvataggi;
    };
    const QUuid ignota = QUuid::createUuid();
    // Renaming an item to the text it already has succeeds without a save. Reordering with an
    // empty list keeps the order yet returns true and saves once, unlike riordinaRighe, which
    // returns false.
    const std::vector<Caso> casi = {
        {"aggiungi solo spazi",
         [&](K k) {
             return archivio.aggiungiVoci(k, {" ", ""});
         },
         false,
         {"a", "b"},
         0},
        {"rinomina uguale", [&](K k) { return archivio.rinominaVoce(k, voce(*k, 0), " a "); }, true, {"a", "b"}, 0},
        {"rinomina vuota", [&](K k) { return archivio.rinominaVoce(k, voce(*k, 0), "\t"); }, false, {"a", "b"}, 0},
        {"rinomina ignota", [&](K k) { return archivio.rinominaVoce(k, ignota, "c"); }, false, {"a", "b"}, 0},
        {"rinomina", [&](K k) { return archivio.rinominaVoce(k, voce(*k, 1), " b  due"); }, true, {"a", "b due"}, 1},
        {"elimina ignota", [&](K k) { return archivio.eliminaVoce(k, ignota); }, false, {"a", "b"}, 0},
        {"riordina uguale", [&](K k) { return archivio.riordinaVoci(k, {}); }, true, {"a", "b"}, 1},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto k = kit("Set", {"a", "b"});
        // Creating the kit saves too, so the count is taken after it.
        const int chiamate = osservatore->chiamate;
        EXPECT_EQ(caso.operazione(k), caso.esito);
        EXPECT_EQ(testi(k->voci()), caso.voci);
        EXPECT_EQ(osservatore->chiamate, chiamate + caso.salvataggi);
    }
}
