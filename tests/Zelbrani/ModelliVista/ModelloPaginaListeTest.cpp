/*
 * Exercises the page that manages reusable lists of items. Creating, duplicating and renaming
 * share one path: a request opens a pending action with a proposed name, impostaNome edits it and
 * conferma carries it out. Deletion has its own ask-then-confirm pair. The tests check the result
 * in the archive, the current list that the page then shows, and the save counter where nothing
 * should have been written. The last tests cover the wording, which follows a view preference, and
 * the identity string of an action.
 */
#include "Zelbrani/ModelliVista/ModelloPaginaListe.h"

#include "Supporto/DatiDiProva.h"

namespace {

class PaginaListe : public DatiDiProva {
protected:
    // Built from the base fixture's archive and preferences, which exist by then because a base
    // class is constructed before the members of the derived one.
    ModelloPaginaListe pagina{*dati.archivio, *dati.vista};

    QStringList nomi() const
    {
        QStringList n;
        for (const auto& k : dati.archivio->kitOrdinati())
            n.append(k->nome);
        return n;
    }
    static QStringList testi(const Kit& kit)
    {
        QStringList t;
        for (const auto& v : kit.voci())
            t.append(v.testo);
        return t;
    }
};

// The current list is worked out from the stored choice and what still exists: with no choice, or
// a choice that has been deleted, it falls back to the first list, and with no lists at all it is
// null.
TEST_F(PaginaListe, IlPrimoKitECorrenteSeNienteONienteDiVivoEScelto)
{
    EXPECT_EQ(pagina.corrente(), nullptr);
    const auto primo = kit("Valigia", {});
    const auto secondo = kit("Trasloco", {});
    EXPECT_EQ(pagina.corrente(), primo);
    pagina.scegli(secondo->id);
    EXPECT_EQ(pagina.corrente(), secondo);
    dati.archivio->eliminaKit(secondo);
    EXPECT_EQ(pagina.corrente(), primo);
    pagina.scegli(std::nullopt);
    EXPECT_EQ(pagina.corrente(), primo);
}

TEST_F(PaginaListe, CreareUnKitLoMetteInFondoELoFaCorrente)
{
    kit("Valigia", {});
    pagina.nuovo();
    EXPECT_EQ(pagina.titoloAzione(), "Nuova lista");
    EXPECT_EQ(pagina.nome(), "");
    EXPECT_FALSE(pagina.confermabile());
    pagina.impostaNome("  \t ");
    EXPECT_FALSE(pagina.confermabile());
    // Outer blanks go and inner runs shrink to one space, so the stored name is "Kit trasloco"; a
    // name of blanks alone can't be confirmed.
    pagina.impostaNome("  Kit   trasloco ");
    EXPECT_TRUE(pagina.confermabile());
    pagina.conferma();
    EXPECT_FALSE(pagina.azione().has_value());
    EXPECT_EQ(nomi(), (QStringList{"Valigia", "Kit trasloco"}));
    EXPECT_EQ(pagina.corrente()->nome, "Kit trasloco");
}

TEST_F(PaginaListe, DuplicareProponeLaCopiaEIlDuplicatoDiventaCorrente)
{
    const auto valigia = kit("Valigia", {"Spazzolino", "Passaporto"});
    // A second list shows that the copy goes to the end, not next to its source.
    kit("Mare", {});
    const auto c = compito("Partenza");
    navigazione.collegaKit(c->id, valigia);
    pagina.duplica(valigia->id);
    EXPECT_EQ(pagina.nome(), "Valigia copia");
    EXPECT_EQ(pagina.titoloAzione(), "Duplica la lista");
    pagina.conferma();
    const auto tutti = dati.archivio->kitOrdinati();
    ASSERT_EQ(tutti.size(), 3u);
    const auto copia = tutti.back();
    EXPECT_EQ(copia->nome, "Valigia copia");
    EXPECT_EQ(pagina.corrente(), copia);
    EXPECT_EQ(testi(*copia), testi(*valigia));
    // The rows are copied by text but get ids of their own, and the task linked to the source
    // isn't linked to the copy.
    EXPECT_NE(copia->voci().front().id, valigia->voci().front().id);
    EXPECT_TRUE(dati.archivio->compitiCollegati(copia->id).empty());
}

TEST_F(PaginaListe, RinominareAlloStessoNomeNonSalva)
{
    const auto valigia = kit("Valigia", {});
    pagina.rinomina(valigia->id);
    EXPECT_EQ(pagina.nome(), "Valigia");
    EXPECT_EQ(pagina.titoloAzione(), "Rinomina la lista");
    // Cleaned, this equals the present name, so conferma has nothing to write and the counter
    // stays at zero.
    pagina.impostaNome("  Valigia ");
    salvataggi = 0;
    pagina.conferma();
    EXPECT_EQ(salvataggi, 0);
    pagina.rinomina(valigia->id);
    pagina.impostaNome("Bagaglio");
    pagina.conferma();
    EXPECT_EQ(valigia->nome, "Bagaglio");
    EXPECT_EQ(pagina.corrente(), valigia);
}

TEST_F(PaginaListe, EliminareIlCorrenteOLUnico)
{
    const auto valigia = kit("Valigia", {"Spazzolino"});
    const auto mare = kit("Mare", {});
    const auto c = compito("Partenza");
    navigazione.collegaKit(c->id, valigia);
    // Mare is chosen explicitly because the first list would be current anyway; deleting it must
    // bring the page back to Valigia.
    pagina.scegli(mare->id);
    pagina.chiediElimina(mare->id);
    EXPECT_EQ(pagina.titoloElimina(), "Eliminare «Mare»?");
    pagina.confermaElimina();
    EXPECT_FALSE(pagina.daEliminare().has_value());
    EXPECT_EQ(pagina.corrente(), valigia);
    pagina.chiediElimina(valigia->id);
    pagina.confermaElimina();
    EXPECT_EQ(pagina.corrente(), nullptr);
    ASSERT_EQ(c->checklist().size(), 1u);
    EXPECT_TRUE(c->checklist().front().manuale()) << "the deleted kit's rows stay as the task's own";
}

TEST_F(PaginaListe, IlKitSparitoMentreSiChiedeNonSiElimina)
{
    const auto valigia = kit("Valigia", {});
    kit("Mare", {});
    pagina.chiediElimina(valigia->id);
    // The list disappears between the question and the answer. The title then shows an empty name,
    // and confirming must neither save nor touch the other list.
    dati.archivio->eliminaKit(valigia);
    EXPECT_EQ(pagina.titoloElimina(), "Eliminare «»?");
    salvataggi = 0;
    pagina.confermaElimina();
    EXPECT_EQ(salvataggi, 0);
    EXPECT_EQ(nomi(), QStringList{"Mare"});
}

TEST_F(PaginaListe, LeRigheIncollateVannoInFondoAlCorrente)
{
    kit("Valigia", {"Spazzolino"});
    const auto mare = kit("Mare", {"Crema"});
    pagina.scegli(mare->id);
    // Each line becomes a row, cleaned like a name, and the blank line is skipped: three lines
    // give two rows after Crema.
    pagina.aggiungi("Telo\n   \n  Occhiali   da  sole ");
    EXPECT_EQ(testi(*mare), (QStringList{"Crema", "Telo", "Occhiali da sole"}));
    salvataggi = 0;
    pagina.aggiungi(" \n\n ");
    EXPECT_EQ(salvataggi, 0);
}

TEST_F(PaginaListe, UnaVoceSvuotataTornaComEra)
{
    const auto valigia = kit("Valigia", {"Spazzolino"});
    const QUuid voce = valigia->voci().front().id;
    // Blank text is refused and the stored text comes back for the field to show again; an empty
    // result means the new text was saved.
    EXPECT_EQ(pagina.salvaVoce(valigia->id, voce, "  "), "Spazzolino");
    EXPECT_FALSE(pagina.salvaVoce(valigia->id, voce, " Spazzolino  nuovo").has_value());
    EXPECT_EQ(testi(*valigia), QStringList{"Spazzolino nuovo"});
    pagina.eliminaVoce(valigia->id, voce);
    EXPECT_TRUE(valigia->voci().empty());
}

TEST_F(PaginaListe, TrascinareRiordinaLeVoci)
{
    const auto valigia = kit("Valigia", {"A", "B", "C"});
    // Moves the row at index 2 to position 0, and the others keep their order: A, B, C becomes C,
    // A, B.
    pagina.riordinaVoci(valigia->id, {2}, 0);
    EXPECT_EQ(testi(*valigia), (QStringList{"C", "A", "B"}));
}

TEST_F(PaginaListe, LeParoleSeguonoSubitoLInterruttore)
{
    pagina.nuovo();
    EXPECT_EQ(pagina.titoloPagina(), "Liste");
    EXPECT_EQ(pagina.pulsanteNuovo(), "Nuova lista…");
    EXPECT_EQ(pagina.etichettaMenu(), "Lista");
    EXPECT_EQ(pagina.vuotoTitolo(), "Ancora nessuna lista");
    EXPECT_EQ(pagina.suggerimentoNuovo(), "Crea una lista nuova");
    EXPECT_EQ(pagina.voceElimina(), "Elimina la lista…");
    EXPECT_EQ(pagina.pulsanteElimina(), "Elimina la lista");
    EXPECT_EQ(pagina.messaggioElimina(),
              "Le sue righe restano nei task che la usano, come righe tue: non si perde niente.");
    EXPECT_EQ(pagina.vuotoDescrizione(),
              "Una lista è un elenco di oggetti (Valigia, Kit trasloco…) che riusi nei "
              "task. Si può anche salvare da una checklist.");
    // The same page object must change its words at once, including the title of the action
    // already open, so no wording may be kept from before the switch.
    dati.vista->impostaStrumentiFotoVideo(true);
    EXPECT_EQ(pagina.titoloPagina(), "Kit attrezzatura");
    EXPECT_EQ(pagina.pulsanteNuovo(), "Nuovo kit…");
    EXPECT_EQ(pagina.suggerimentoNuovo(), "Crea un kit nuovo");
    EXPECT_EQ(pagina.titoloAzione(), "Nuovo kit");
    EXPECT_EQ(pagina.etichettaMenu(), "Kit");
    EXPECT_EQ(pagina.voceElimina(), "Elimina il kit…");
    EXPECT_EQ(pagina.vuotoDescrizione(),
              "Un kit è un elenco di oggetti (Kit drone, Kit inverno…): lo scegli nel "
              "passo «Attrezzatura» di un lavoro. Si può anche salvare da una checklist.");
}

TEST(AzionePaginaListe, LIdentitaDistingueAzioneEKit)
{
    const QUuid id = QUuid::fromString(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
    // The prefix keeps renaming and duplicating the same list apart; the id follows in capitals
    // without braces. A new list has no id, hence the fixed word.
    EXPECT_EQ(ModelloPaginaListe::Azione::rinomina(id).identita(), "r0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(ModelloPaginaListe::Azione::duplica(id).identita(), "d0F8FAD5B-D9CB-469F-A165-70867728950E");
    EXPECT_EQ(ModelloPaginaListe::Azione::nuovo().identita(), "nuovo");
}

} // namespace
