/*
 * Tests the pass that aligns projects with their lists: when it runs, how requests merge, which
 * lists become invitations and what the user is told when something is missing. The fake list
 * store counts its rounds, can hold a pass halfway and can fail a chosen read. Most tests prepare
 * bindings first, since starting the service already runs one pass; they then ask for more and
 * look at the counts, lists and messages.
 */
#include "Servizio.h"

using namespace prova;

namespace {

class Passo : public Servizio { };

} // namespace

TEST_F(Passo, SoloSiAccendeGliSpecchi)
{
    // The setting has three states: absent means that no choice was made, exactly "si" means on,
    // and any other text means off, including the accented "sì", capitals and an empty string.
    const std::vector<std::pair<std::optional<QString>, std::optional<bool>>> casi{
        {std::nullopt, std::nullopt}, {"si", true}, {"sì", false}, {"no", false}, {"SI", false}, {"", false},
    };
    for (const auto& [valore, atteso] : casi) {
        SCOPED_TRACE(valore.value_or("assente").toStdString());
        // A new memory for each case, so that the absent one doesn't find a value left by another.
        memoria = std::make_shared<MemoriaInRAM>();
        if (valore)
            memoria->scrivi(*valore, Condivisione::chiaveSpecchi);
        EXPECT_EQ(crea().specchi(), atteso);
    }
}

TEST_F(Passo, LaPropostaSoloSenzaScelta)
{
    progetto("Casa");
    auto& c = avvia();
    EXPECT_EQ(c.proposta(), QStringList({"Casa"}));
    EXPECT_TRUE(c.mostraProposta());
    // Putting the proposal off only hides it, and it can be called back; switching the mirrors off
    // is a choice and ends it.
    c.rimandaSpecchi();
    EXPECT_FALSE(c.mostraProposta());
    c.riproponiSpecchi();
    EXPECT_TRUE(c.mostraProposta());
    c.spegniSpecchi();
    EXPECT_FALSE(c.mostraProposta()) << "chosen either way";
    EXPECT_EQ(memoria->testo(Condivisione::chiaveSpecchi), "no");
}

TEST_F(Passo, TreRichiesteDuranteUnPassoNeFannoUnoSolo)
{
    legato("Casa", elencoDiAltri("Kolva · Casa"));
    auto& c = avvia();
    ASSERT_EQ(elenchi->giri, 1);
    elenchi->trattieni = true;
    c.richiedi();
    // Waits until the pass is really held inside the store, so the next three requests arrive
    // while it is running.
    ASSERT_TRUE(finche([&] { return elenchi->trattenuta; }));
    c.richiedi();
    c.richiedi();
    c.richiedi();
    QCoreApplication::processEvents();
    elenchi->rilascia();
    ASSERT_TRUE(finche([&] { return !c.lavoroInCorso(); }));
    // One round from the start, one from the held pass and a single one for the three requests
    // together: 1 + 1 + 1 = 3.
    EXPECT_EQ(elenchi->giri, 3);
}

TEST_F(Passo, UnSalvataggioMentreIlPassoAttendeNeChiedeUnAltro)
{
    auto casa = legato("Casa", elencoDiAltri("Kolva · Casa"));
    auto& c = avvia();
    elenchi->trattieni = true;
    c.richiedi();
    ASSERT_TRUE(finche([&] { return elenchi->trattenuta; }));
    EXPECT_FALSE(c.dentroIlGiro()) << "no writing stage across the wait";
    // The save falls in the middle of the wait. The running pass may already be past this project,
    // so another has to follow: three rounds in all, and the task is in the list at the end.
    archivio.inserisciCompito("Pane", casa, std::nullopt, false, {}, Provenienza::mac);
    salva();
    elenchi->rilascia();
    ASSERT_TRUE(finche([&] { return !c.lavoroInCorso(); }));
    EXPECT_EQ(elenchi->giri, 3);
    EXPECT_EQ(titoliIn(casa->elencoCondivisoID), QStringList({"Pane"}));
}

TEST_F(Passo, IPropriSalvataggiNonChiedonoPassi)
{
    auto casa = legato("Casa", elencoDiAltri("Kolva · Casa"));
    compito("Pane", casa);
    salva();
    auto& c = avvia();
    // Gives a request queued by the pass's own saves the chance to start; the count must still be
    // 1, or each pass would call the next without end.
    QCoreApplication::processEvents();
    EXPECT_FALSE(c.lavoroInCorso());
    EXPECT_EQ(elenchi->giri, 1);
    EXPECT_EQ(titoliIn(casa->elencoCondivisoID), QStringList({"Pane"}));
}

TEST_F(Passo, SenzaElenchiNessunProblema)
{
    auto& c = avvia();
    EXPECT_TRUE(c.invitiNuovi().isEmpty());
    EXPECT_EQ(c.problema(), std::nullopt);
    // A pass with nothing to align still counts as done and records its time.
    EXPECT_EQ(c.ultimoAllineamento(), adesso);
}

TEST_F(Passo, GliInvitiEIlLoroOrdine)
{
    const QString b2 = elencoDiAltri("Kolva · B");
    const QString a = elencoDiAltri("Kolva · A");
    const QString b1 = elencoDiAltri("Kolva · B");
    // None of these three is an invitation: the prefix must match exactly, with its last space and
    // its capital.
    elencoDiAltri("Kolva ·Senza spazio");
    elencoDiAltri("kolva · minuscolo");
    elencoDiAltri("Spesa");
    // A list bound to an archived project is still taken, so it isn't offered again.
    legato("Archiviato", elencoDiAltri("Kolva · Vecchio"))->statoRaw = "archiviato";
    const QString ignorato = elencoDiAltri("Kolva · Ignorato");
    memoria->scrivi(ignorato, Condivisione::chiaveIgnorati);
    salva();
    auto& c = avvia();
    // Lists with the same title are ordered by id. The ids aren't known beforehand, so the smaller
    // is worked out here.
    const auto [primo, secondo] = std::minmax(b1, b2);
    EXPECT_EQ(c.invitiNuovi(),
              QList<Condivisione::Invito>({{a, "Kolva · A"}, {primo, "Kolva · B"}, {secondo, "Kolva · B"}}));
    EXPECT_EQ(c.invitiNuovi().front().progetto(), "A");
    EXPECT_EQ((Condivisione::Invito{"x", "Kolva · "}).progetto(), "");
    EXPECT_EQ(Condivisione::nomeElenco("  Casa \n"), "Kolva · Casa");
}

TEST_F(Passo, UnElencoIlleggibileLasciaAllineatiGliAltri)
{
    auto a = legato("A", elencoDiAltri("Kolva · A"), false, 0);
    auto b = legato("B", elencoDiAltri("Kolva · B"), false, 1);
    compito("uno", a);
    compito("due", b);
    salva();
    // Makes the reading of this one list's reminders fail; the other list comes after it in
    // project order and must be aligned all the same.
    elenchi->guasti.insert("voci:" + a->elencoCondivisoID);
    auto& c = avvia();
    EXPECT_EQ(titoliIn(b->elencoCondivisoID), QStringList({"due"}));
    EXPECT_TRUE(titoliIn(a->elencoCondivisoID).isEmpty());
    ASSERT_TRUE(c.problema());
    // One list failed, so there is one line: problems are put one per line.
    EXPECT_FALSE(c.problema()->contains(u'\n'));
}

TEST_F(Passo, LaListaDegliElenchiIlleggibileFermaIlPasso)
{
    elencoDiAltri("Kolva · A");
    auto& c = avvia();
    ASSERT_EQ(c.invitiNuovi().size(), 1);
    // Without the list of lists a pass can't tell what is new or gone, so it stops with a problem
    // and leaves the earlier invitations as they were.
    elenchi->guasti.insert("tuttiGliElenchi");
    passo();
    EXPECT_TRUE(c.problema());
    EXPECT_EQ(c.invitiNuovi().size(), 1) << "the invitations keep their values";
}

TEST_F(Passo, ElenchiMancantiONonAdottabili)
{
    auto sparito = legato("Sparito", "nessuno", false, 0);
    sparito->elencoCondiviso = "Kolva · Sparito";
    const QString sola = elencoDiAltri("Kolva · Sola");
    // A list that can't be written to is treated like one that is gone, and gets the same message.
    altri.rendiSolaLettura(sola);
    legato("Sola", sola, false, 1);
    auto specchio = legato("Specchio", "altro", true, 2);
    specchio->elencoCondiviso = "Kolva · Specchio";
    salva();
    auto& c = avvia();
    EXPECT_EQ(
        c.problema(),
        "L'elenco «Kolva · Sparito» non c'è più in Promemoria: «Sparito» non si aggiorna. Dal menu del progetto puoi "
        "smettere di condividerlo, o condividerlo di nuovo.\nL'elenco «Kolva · Sola» non c'è più in Promemoria: «Sola» "
        "non si aggiorna. Dal menu del progetto puoi smettere di condividerlo, o condividerlo di nuovo.")
        << "the mirror project is skipped while the setting is off";
    // Only the user can undo a binding: a list missing from one reading is reported, and the
    // project keeps its link.
    EXPECT_TRUE(sparito->conElenco()) << "the pass changes no binding";

    memoria->scrivi("si", Condivisione::chiaveSpecchi);
    // Started again with the mirrors on, the service now looks at the mirror project too. Its
    // message comes last, following the position given above, and suggests a different remedy.
    servizio.reset();
    crea();
    avvia();
    EXPECT_TRUE(servizio->problema()->endsWith(
        "L'elenco «Kolva · Specchio» non c'è più tra i promemoria: «Specchio» non si aggiorna. Per ricrearlo, spegni e "
        "riaccendi «Un elenco in Promemoria per ogni progetto» in Impostazioni ▸ Telefono."));
}

TEST_F(Passo, UnProgettoArchiviatoCondivisoSiAllineaAncora)
{
    auto vecchio = legato("Vecchio", elencoDiAltri("Kolva · Vecchio"));
    // Archiving doesn't end the sharing, so the task still has to reach the list.
    vecchio->statoRaw = "archiviato";
    compito("resta", vecchio);
    salva();
    avvia();
    EXPECT_EQ(titoliIn(vecchio->elencoCondivisoID), QStringList({"resta"}));
}

TEST_F(Passo, UnAvvisoUnaVoltaPerCorsa)
{
    memoria->scrivi("si", Condivisione::chiaveSpecchi);
    elencoDiAltri("Kolva · Casa");
    auto casa = progetto("Casa");
    salva();
    auto& c = avvia();
    // The id is made of the kind of notice, the project and the list's title, so the same clash
    // found by a later pass is recognised as the one already shown.
    const QString id = "omonimo-" + casa->id.toString(QUuid::WithoutBraces).toUpper() + "-Kolva · Casa";
    EXPECT_EQ(idAvvisi(), QStringList({id}));
    EXPECT_EQ(c.proposta(), QStringList({"Casa"}));
    passo();
    EXPECT_EQ(idAvvisi(), QStringList({id})) << "raised twice, shown once";
    c.nascondiAvviso(id);
    passo();
    EXPECT_TRUE(c.avvisi().isEmpty()) << "dismissed for this run";
    // The dismissal lives in the service object and isn't saved, so a new one knows nothing of it.
    servizio.reset();
    avvia();
    EXPECT_EQ(idAvvisi(), QStringList({id})) << "a new run shows it again";
}
