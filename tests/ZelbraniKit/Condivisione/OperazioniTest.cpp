/*
 * Tests what a user can ask of sharing: share a project, accept or ignore an invitation, stop
 * sharing, switch the mirrors on and off. Each test sets up projects and lists, starts the
 * service, performs the operation and looks at both the project's binding and the reminders. Saves
 * made to fail on purpose show that a binding that wasn't saved isn't left behind as if it were.
 */
#include "Servizio.h"

using namespace prova;

namespace {

class Operazioni : public Servizio {
protected:
    // The next save after the first one fails.
    void fallisciIlSecondoSalvataggio()
    {
        // The observer runs at a save and arms the failure for the one that follows. The flag
        // lives inside the function, so only the first save it sees does this and later ones pass
        // untouched.
        archivio.aggiungiOsservatore(
            std::make_shared<OsservatoreProva>("guasto", nullptr, [this, fatto = false](Archivio&) mutable {
                if (!fatto)
                    fallisciSalvataggio();
                fatto = true;
            }));
    }
};

} // namespace

TEST_F(Operazioni, CondividereScriveOgniCompitoNellElencoNuovo)
{
    auto casa = progetto("  Casa ");
    compito("Pane", casa);
    salva();
    auto& c = avvia();
    // The spaces around the name are dropped before the prefix is added: "  Casa " becomes "Kolva
    // · Casa".
    EXPECT_EQ(risultato(c.condividi(casa)), "Kolva · Casa");
    EXPECT_EQ(casa->elencoCondiviso, "Kolva · Casa");
    EXPECT_FALSE(casa->elencoSpecchio);
    EXPECT_EQ(titoliIn(casa->elencoCondivisoID), QStringList({"Pane"}));
}

TEST_F(Operazioni, UnTitoloGiaPresenteNonCambiaNulla)
{
    elencoDiAltri("Kolva · Casa");
    auto casa = progetto("Casa");
    salva();
    auto& c = avvia();
    const auto errore = errorePromemoriaDi([&] { risultato(c.condividi(casa)); });
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->caso(), CasoErrorePromemoria::elencoGiaPresente);
    EXPECT_FALSE(casa->conElenco());
}

TEST_F(Operazioni, LoSpecchioAdottatoDiventaCondiviso)
{
    // The setting is written before the service starts, so the first pass already makes the mirror
    // that the test then shares.
    memoria->scrivi("si", Condivisione::chiaveSpecchi);
    auto casa = progetto("Casa");
    auto pane = compito("Pane", casa);
    salva();
    auto& c = avvia();
    ASSERT_TRUE(casa->specchio());
    const QString elenco = casa->elencoCondivisoID;
    const auto promemoriaPane = pane->condivisoID;
    EXPECT_EQ(risultato(c.condividi(casa)), "Kolva · Casa");
    EXPECT_TRUE(casa->condiviso());
    // Sharing a mirror changes its kind and nothing else: same list, same reminder, so no copies
    // are made.
    EXPECT_EQ(casa->elencoCondivisoID, elenco);
    EXPECT_EQ(pane->condivisoID, promemoriaPane);
}

TEST_F(Operazioni, UnLegameNonSalvatoEUnErrore)
{
    for (const bool specchio : {false, true}) {
        SCOPED_TRACE(specchio ? "da specchio" : "elenco nuovo");
        // Each round needs a new service, started with the setting written just below.
        servizio.reset();
        memoria->scrivi(specchio ? "si" : "no", Condivisione::chiaveSpecchi);
        auto p = progetto(specchio ? "Specchio" : "Nuovo");
        salva();
        auto& c = avvia();
        // Armed after the start, so the failure hits the sharing and not the saves of the first
        // pass.
        fallisciSalvataggio();
        const auto errore = errorePromemoriaDi([&] { risultato(c.condividi(p)); });
        ASSERT_TRUE(errore);
        EXPECT_EQ(errore->caso(), CasoErrorePromemoria::nonSalvato);
        EXPECT_FALSE(errore->dettaglio().isEmpty());
        // The error carries the archive's own message, so the user can be told why the save
        // failed.
        EXPECT_EQ(errore->dettaglio(), archivio.ultimoErrore().value_or(""));
        EXPECT_EQ(p->condiviso(), false);
        c.spegniSpecchi();
    }
}

TEST_F(Operazioni, AccettareUnInvito)
{
    const QString id = elencoDiAltri("Kolva · ");
    scriviAltrove(id, "Dal telefono");
    auto& c = avvia();
    ASSERT_EQ(c.invitiNuovi().size(), 1);
    const auto nuovo = risultato(c.accetta(c.invitiNuovi().front()));
    ASSERT_TRUE(nuovo);
    const auto p = archivio.progetto(*nuovo);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->nome, "Kolva · ") << "the prefix alone names the project with the whole title";
    EXPECT_EQ(p->coloreHex, "#2F7DE1");
    EXPECT_EQ(p->elencoCondivisoID, id);
    EXPECT_TRUE(c.invitiNuovi().isEmpty());
    ASSERT_EQ(compitiDi(*p).size(), 1u);
    EXPECT_EQ(compitiDi(*p).front()->titolo, "Dal telefono");
}

TEST_F(Operazioni, UnInvitoNonSalvatoResta)
{
    const QString id = elencoDiAltri("Kolva · Casa");
    auto& c = avvia();
    // Accepting saves twice, first the project and then its binding. This makes the first save
    // fail; the second attempt below lets it through and stops the other. Either way the
    // invitation has to remain, so that it can be accepted again.
    fallisciSalvataggio();
    EXPECT_EQ(risultato(c.accetta(c.invitiNuovi().front())), std::nullopt) << "the project was not saved";
    EXPECT_EQ(c.invitiNuovi().size(), 1);
    fallisciIlSecondoSalvataggio();
    EXPECT_EQ(risultato(c.accetta(c.invitiNuovi().front())), std::nullopt) << "the binding was not saved";
    EXPECT_EQ(c.invitiNuovi().size(), 1);
    // A project may be left from the second attempt, but none may hold the list's id, or the list
    // would count as taken.
    for (const auto& p : contesto().tutti<Progetto>())
        EXPECT_NE(p->elencoCondivisoID, id);
}

TEST_F(Operazioni, IgnorareEDSmettereDiCondividere)
{
    const QString b = elencoDiAltri("Kolva · B");
    const QString a = elencoDiAltri("Kolva · A");
    auto& c = avvia();
    // One id is ignored twice and an empty one is passed too: the stored text must hold each id
    // once, in order, with no blank line.
    c.ignora(b);
    c.ignora(b);
    c.ignora(a);
    c.ignora("");
    EXPECT_EQ(memoria->testo(Condivisione::chiaveIgnorati), std::min(a, b) + "\n" + std::max(a, b));
    EXPECT_TRUE(c.invitiNuovi().isEmpty());

    auto casa = progetto("Casa");
    compito("Pane", casa);
    salva();
    risultato(c.condividi(casa));
    const QString elenco = casa->elencoCondivisoID;
    c.smettiDiCondividere(casa);
    // The pass after the stop is the real check: it must not bind the project again.
    passo();
    EXPECT_FALSE(casa->conElenco());
    for (const auto& t : compitiDi(*casa))
        EXPECT_FALSE(t->condivisoID);
    EXPECT_EQ(titoliIn(elenco), QStringList({"Pane"})) << "nothing goes from Reminders";
    // The list is still there with its prefix, yet it doesn't come back as an invitation to the
    // one who left it.
    EXPECT_TRUE(c.invitiNuovi().isEmpty());
}

TEST_F(Operazioni, AccendereGliSpecchiSciogleQuelliSpariti)
{
    memoria->scrivi("si", Condivisione::chiaveSpecchi);
    auto casa = progetto("Casa");
    auto pane = compito("Pane", casa);
    salva();
    auto& c = avvia();
    const QString vecchio = casa->elencoCondivisoID;
    c.spegniSpecchi();
    EXPECT_TRUE(casa->specchio()) << "switching off keeps the bindings";
    altri.cancellaElenco(vecchio);
    // Switching on again drops the binding to the deleted list and then makes a new one. A plain
    // pass would only report the list as missing.
    finisci(c.attivaSpecchi());
    EXPECT_EQ(memoria->testo(Condivisione::chiaveSpecchi), "si");
    EXPECT_TRUE(casa->specchio());
    EXPECT_NE(casa->elencoCondivisoID, vecchio) << "made anew by the pass";
    EXPECT_EQ(titoliIn(casa->elencoCondivisoID), QStringList({"Pane"}));
}
