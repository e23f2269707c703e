/*
 * Exercises ModelloSezioneChecklist, the model behind a task's checklist section, against the
 * fixture's archive, view settings and navigation. Actions go through the section or through the
 * row models it hands out, and their effect is read back from the stored task or from the
 * section's texts. The tests call aggiorna() after a change before they read those texts again
 * from the same section. Where an action must write nothing, the fixture's salvataggi counter is
 * compared before and after it.
 */
#include "Zelbrani/ModelliVista/ModelloSezioneChecklist.h"

#include "Supporto/DatiDiProva.h"
#include "ZelbraniKit/Checklist/Checklist.h"

namespace {

class SezioneChecklist : public DatiDiProva {
protected:
    // The section gets the task's id, not the task, so it has to find the task in the archive;
    // that is what lets a later test delete the task under a live section.
    ModelloSezioneChecklist sezione(const std::shared_ptr<Compito>& c)
    {
        return ModelloSezioneChecklist(*dati.archivio, navigazione, *dati.vista, c->id);
    }

    static QStringList testi(const std::vector<RigaChecklist>& righe)
    {
        QStringList t;
        for (const auto& r : righe)
            t.append(r.testo);
        return t;
    }
};

TEST_F(SezioneChecklist, LaSceltaDeiKitPerInterruttoreTitoloEKit)
{
    struct Caso {
        bool strumenti;
        QString titolo;
        bool conKit;
        bool mostra;
    };
    // The choice shows only when three conditions hold together: the switch is on, the title is
    // "attrezzatura" or "gear", and a kit exists. The title is compared whole, ignoring case and
    // outer whitespace: "  AttrezZATURA  " matches, while "attrezzatura drone" does not. Each of
    // the other two conditions has a case where it alone is missing.
    const Caso casi[] = {
        {true, "attrezzatura", true, true},   {true, "  AttrezZATURA  ", true, true},
        {true, "Attrezzatura\t", true, true}, {true, "GEAR", true, true},
        {true, " gear ", true, true},         {true, "attrezzatura drone", true, false},
        {true, "Preventivo", true, false},    {true, "attrezzatura", false, false},
        {false, "attrezzatura", true, false}, {false, "gear", true, false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.titolo.toStdString() + (caso.strumenti ? " on" : " off") + (caso.conKit ? " kit" : ""));
        // The archive is shared by all the cases, so kits made for an earlier one must go;
        // otherwise the case without kits would still find "Drone" and show the choice.
        for (const auto& k : dati.archivio->kitOrdinati())
            dati.archivio->eliminaKit(k);
        if (caso.conKit)
            kit("Drone", {"Batterie"});
        // The switch is set before the section is built, so the new section reads it without a
        // call to aggiorna().
        dati.vista->impostaStrumentiFotoVideo(caso.strumenti);
        const auto s = sezione(compito(caso.titolo));
        EXPECT_EQ(s.mostraScelta(), caso.mostra);
    }
}

TEST_F(SezioneChecklist, IntestazionePiedeEDidascalia)
{
    dati.vista->impostaStrumentiFotoVideo(true);
    kit("Drone", {});
    const auto c = compito("attrezzatura");
    auto s = sezione(c);
    EXPECT_EQ(s.intestazione(), "Checklist");
    EXPECT_EQ(s.piede(),
              "Scrivi le righe da spuntare, una per volta: il task si segna fatto da solo quando sono tutte fatte.");
    EXPECT_EQ(s.didascaliaScelta(), "Scegli i kit da cui prendere le righe");
    EXPECT_FALSE(s.mostraSalvaCome());

    // With rows present the texts change together: the heading counts ticked rows over the total
    // (one of three gives "1 di 3"), the foot disappears, the caption shrinks to "Kit" and saving
    // as a kit is offered.
    dati.archivio->aggiungiRighe(c->id, {"Batterie", "Eliche", "Schede"});
    dati.archivio->spuntaRiga(c->id, c->checklist().front().id, true);
    s.aggiorna();
    EXPECT_EQ(s.intestazione(), "Checklist · 1 di 3");
    EXPECT_FALSE(s.piede().has_value());
    EXPECT_EQ(s.didascaliaScelta(), "Kit");
    EXPECT_TRUE(s.mostraSalvaCome());
    EXPECT_EQ(s.testoSalvaCome(), "Salva come kit…");
    EXPECT_EQ(s.suggerimentoSalvaCome(), "Le righe diventano un kit da riusare, in «Kit attrezzatura»");

    // The same switch also chooses the vocabulary: off, each text that said kit says list, once
    // the section is refreshed.
    dati.vista->impostaStrumentiFotoVideo(false);
    s.aggiorna();
    EXPECT_EQ(s.didascaliaScelta(), "Lista");
    EXPECT_EQ(s.titoloMenu(), "Aggiungi righe da una lista…");
    EXPECT_EQ(s.titoloSalvaCome(), "Salva come lista");
    // The list is one feminine noun: no article of the kits' plural.
    EXPECT_EQ(sezione(compito("Scaletta")).didascaliaScelta(), "Scegli la lista da cui prendere le righe");
    EXPECT_EQ(s.suggerimentoSalvaCome(), "Le righe diventano una lista da riusare, in «Liste»");
}

TEST_F(SezioneChecklist, IlMenuSenzaKitDiceDoveCrearne)
{
    auto s = sezione(compito("Valigia"));
    EXPECT_EQ(s.vuotoMenu(), "Ancora nessuna lista: creane una da Vista ▸ Liste");
    EXPECT_EQ(s.suggerimentoMenu(), "Le righe di una lista entrano nella checklist e la seguono se la cambi");
    dati.vista->impostaStrumentiFotoVideo(true);
    s.aggiorna();
    EXPECT_EQ(s.vuotoMenu(), "Ancora nessun kit: creane uno da Vista ▸ Kit attrezzatura");
    EXPECT_EQ(s.titoloMenu(), "Aggiungi righe da un kit…");
    // A kit without rows is enough to remove the empty-menu text, which depends on kits existing
    // and not on what they hold.
    kit("Drone", {});
    s.aggiorna();
    EXPECT_FALSE(s.vuotoMenu().has_value());
}

TEST_F(SezioneChecklist, UnBloccoIncollatoDiventaRigheSenzaQuelleVuote)
{
    const auto c = compito("Valigia");
    const auto s = sezione(c);
    // The block is cut at the newlines, then each piece is trimmed and its inner runs of spaces
    // become one. Here five pieces, two of them blank, give three rows.
    s.aggiungi("Spazzolino\n\n   Caricatore   del  telefono \n\t\nPassaporto");
    EXPECT_EQ(testi(c->checklist()), (QStringList{"Spazzolino", "Caricatore del telefono", "Passaporto"}));
    // Blank input must not even cause a save, so the counter is read after the first paste and
    // compared after the two blank ones.
    const int prima = salvataggi;
    s.aggiungi("   \n  \n");
    s.aggiungi("");
    EXPECT_EQ(salvataggi, prima);
    EXPECT_EQ(c->checklist().size(), 3u);
}

TEST_F(SezioneChecklist, SenzaArchivioNellaNavigazioneNienteCambia)
{
    const auto c = compito("Valigia");
    dati.archivio->aggiungiRighe(c->id, {"Uno"});
    kit("Drone", {"Batterie"});
    auto s = sezione(c);
    // The section still holds its own reference to the archive, but its actions depend on the
    // pointer in the navigation: when that is null, adding, linking a kit, ticking and deleting
    // all do nothing.
    navigazione.archivio = nullptr;
    // Read after the setup, so that only the four actions below could raise it.
    const int prima = salvataggi;
    s.aggiungi("Due");
    s.alternaKit(dati.archivio->kitOrdinati().front()->id);
    s.modelliRighe().front().spunta();
    s.modelliRighe().front().elimina();
    EXPECT_EQ(salvataggi, prima);
    EXPECT_EQ(testi(c->checklist()), QStringList{"Uno"});
}

TEST_F(SezioneChecklist, LUltimaRigaSpuntataChiudeIlTaskESpuntarlaDiNuovoLoRiapre)
{
    const auto c = compito("Valigia");
    dati.archivio->aggiungiRighe(c->id, {"Uno", "Due"});
    auto s = sezione(c);
    // One row of two is ticked, so the task stays open and the navigation has no recent tick to
    // offer; both change only with the last row.
    s.modelliRighe()[0].spunta();
    EXPECT_FALSE(c->fatto);
    EXPECT_FALSE(navigazione.spuntaRecente().has_value());
    s.aggiorna();
    s.modelliRighe()[1].spunta();
    EXPECT_TRUE(c->fatto);
    ASSERT_TRUE(navigazione.spuntaRecente().has_value());
    EXPECT_EQ(navigazione.spuntaRecente()->id, c->id);
    EXPECT_EQ(navigazione.spuntaRecente()->titolo, "Valigia");

    s.aggiorna();
    const auto riga = s.modelliRighe()[0];
    EXPECT_EQ(riga.iconaSpunta(), "checkmark.square.fill");
    EXPECT_EQ(riga.coloreSpunta(), RuoloColore::accento);
    EXPECT_EQ(riga.suggerimentoSpunta(), "Segna da fare");
    EXPECT_EQ(riga.accessibileSpunta(), "Fatta: Uno");
    // spunta() toggles: on a ticked row it clears the tick, which reopens the task and also
    // withdraws the recent tick recorded when the task closed.
    riga.spunta();
    EXPECT_FALSE(c->fatto);
    EXPECT_FALSE(navigazione.spuntaRecente().has_value());
}

TEST_F(SezioneChecklist, UnKitCollegatoHaChipEVoceMarcateEPremereLoStacca)
{
    dati.vista->impostaStrumentiFotoVideo(true);
    const auto drone = kit("Drone & Co", {"Batterie", "Eliche"});
    kit("Inverno", {"Guanti"});
    const auto c = compito("Attrezzatura");
    auto s = sezione(c);
    ASSERT_EQ(s.scelte().size(), 2u);
    // The name comes out with its ampersand as it is. Qt reads a single & in menu and button texts
    // as a mnemonic mark, so any doubling has to happen where the text is shown.
    EXPECT_EQ(s.scelte()[0].titolo, "Drone & Co");
    EXPECT_EQ(s.scelte()[0].suggerimento, "Aggiungi le righe di «Drone & Co»; se cambi il kit, cambiano anche qui");
    // alternaKit() links the kit on the first call and detaches it on the second. While linked,
    // its rows follow the kit and cannot be edited; after detaching, the same rows stay and become
    // editable.
    s.alternaKit(drone->id);
    s.aggiorna();
    EXPECT_EQ(testi(c->checklist()), (QStringList{"Batterie", "Eliche"}));
    EXPECT_TRUE(s.scelte()[0].collegato);
    EXPECT_EQ(s.scelte()[0].titolo, "✓ Drone & Co");
    EXPECT_EQ(s.scelte()[0].suggerimento, "Stacca «Drone & Co»: le sue righe restano, come righe tue");
    EXPECT_FALSE(s.scelte()[1].collegato);
    EXPECT_FALSE(s.modelliRighe()[0].modificabile());

    s.alternaKit(drone->id);
    s.aggiorna();
    EXPECT_FALSE(s.scelte()[0].collegato);
    EXPECT_EQ(testi(c->checklist()), (QStringList{"Batterie", "Eliche"}));
    EXPECT_TRUE(s.modelliRighe()[0].modificabile());
}

TEST_F(SezioneChecklist, UnaRigaDiDueKitPortaIlSegnoColNomeGiusto)
{
    const auto c = compito("Attrezzatura");
    navigazione.collegaKit(c->id, kit("Drone", {"Batterie", "Eliche"}));
    // "batterie" matches "Batterie" despite the case, so the two kits give two rows, not three,
    // and the first row has two origins. A row with a single origin carries no mark.
    navigazione.collegaKit(c->id, kit("Foto", {"batterie"}));
    auto s = sezione(c);
    const auto righe = s.modelliRighe();
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0].segnoOrigini(), "×2 lista");
    EXPECT_FALSE(righe[1].segnoOrigini().has_value());
    dati.vista->impostaStrumentiFotoVideo(true);
    s.aggiorna();
    EXPECT_EQ(s.modelliRighe()[0].segnoOrigini(), "×2 kit");
}

TEST_F(SezioneChecklist, RinominareARigaVuotaRimetteIlTesto)
{
    const auto c = compito("Valigia");
    dati.archivio->aggiungiRighe(c->id, {"Spazzolino"});
    const auto s = sezione(c);
    const auto riga = s.modelliRighe().front();
    // salva() returns the text to put back in the field when the new one is blank, and nothing
    // when the rename was stored.
    EXPECT_EQ(riga.salva("  \t "), "Spazzolino");
    EXPECT_EQ(c->checklist().front().testo, "Spazzolino");
    EXPECT_FALSE(riga.salva("  Spazzolino   e dentifricio ").has_value());
    EXPECT_EQ(c->checklist().front().testo, "Spazzolino e dentifricio");
    // The row model is a snapshot taken before the rename, so it still speaks of the old text
    // although the stored row has changed.
    EXPECT_EQ(riga.accessibileElimina(), "Togli «Spazzolino»");
}

TEST_F(SezioneChecklist, TrascinareRiordinaLeRighe)
{
    const auto c = compito("Valigia");
    dati.archivio->aggiungiRighe(c->id, {"A", "B", "C", "D"});
    const auto s = sezione(c);
    // The destination is a gap counted before the move: with A, B, C, D, gap 3 lies before D, so A
    // lands between C and D. The second move starts from that result and brings the last row to
    // the top.
    s.riordina({0}, 3);
    EXPECT_EQ(testi(c->checklist()), (QStringList{"B", "C", "A", "D"}));
    s.riordina({3}, 0);
    EXPECT_EQ(testi(c->checklist()), (QStringList{"D", "B", "C", "A"}));
}

TEST_F(SezioneChecklist, SalvareComeKitVuoleUnNome)
{
    const auto c = compito("Valigia");
    dati.archivio->aggiungiRighe(c->id, {"Spazzolino"});
    const auto s = sezione(c);
    EXPECT_FALSE(ModelloSezioneChecklist::salvaAbilitato(" \t "));
    EXPECT_TRUE(ModelloSezioneChecklist::salvaAbilitato(" Mare "));
    // salvaCome() applies the blank-name rule itself and does not rely on the caller having asked
    // salvaAbilitato() first.
    s.salvaCome("   ");
    EXPECT_TRUE(dati.archivio->kitOrdinati().empty());
    s.salvaCome("  Mare  d'estate ");
    ASSERT_EQ(dati.archivio->kitOrdinati().size(), 1u);
    EXPECT_EQ(dati.archivio->kitOrdinati().front()->nome, "Mare d'estate");
    EXPECT_EQ(c->checklist().size(), 1u);
}

TEST_F(SezioneChecklist, UnTaskSparitoSiLeggeSenzaRighe)
{
    const auto c = compito("Valigia");
    dati.archivio->aggiungiRighe(c->id, {"Uno"});
    auto s = sezione(c);
    dati.archivio->cancella(c->id);
    // With the task gone the refreshed section reads as an empty checklist instead of failing on
    // the lookup.
    s.aggiorna();
    EXPECT_TRUE(s.righe().empty());
    EXPECT_EQ(s.intestazione(), "Checklist");
    // No expectation follows these two calls: the test only needs them to return when the id no
    // longer leads to a task.
    s.aggiungi("Due");
    s.riordina({0}, 1);
}

} // namespace
