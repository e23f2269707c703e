/*
 * Drives the capture form through writing, waiting for a split, checking rows and closing, and
 * asserts on its buttons, its problem text, the stored items and the hooks it calls. Tests build
 * the form through forma, scritta or pronta, each of which replaces the previous form, while
 * archive, splitter, preferences and counters last for the whole test. Typed text becomes a stored
 * item on invia, the splitter holds proposals under that item's id, and the form turns them into
 * rows. Refused saves are armed with fallisciSalvataggio just before the call that should meet
 * them.
 */
#include "Zelbrani/ModelliVista/ModelloCattura.h"

#include "DivisoreScritto.h"
#include "Supporto/ArchivioProva.h"
#include "Supporto/Finche.h"
#include "Zelbrani/Servizi/StatoAggiunta.h"
#include "ZelbraniKit/AI/Smistatore.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Modello/NomiProgetto.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QTest>

namespace {

using Tipo = PulsanteCattura::Tipo;

// The form over a store of two projects (one paused), a scripted splitter whose model can
// be switched off, and a window that records what the form asks of it.
class CatturaProva : public ArchivioProva {
protected:
    // The body runs before any member is destroyed, so the form goes first and the wait for the
    // worker happens while splitter, archive and the other fixture objects still exist.
    ~CatturaProva() override
    {
        modello.reset();
        aspettaLavoratore(*smistatore);
    }

    CatturaProva()
    {
        // The second argument is the place in the list. The archived project keeps place 2, which
        // is why a job created later is expected at place 3.
        attivo = progetto("Sito", 0);
        inPausa = progetto("Libro", 1, "inPausa");
        archiviato = progetto("Vecchio", 2, "archiviato");
        salva();
    }

    // The new form is constructed before the assignment destroys the old one, so references to an
    // earlier form dangle afterwards. The counters and copiato are not reset, so they add up
    // across forms within one test.
    ModelloCattura& forma()
    {
        AzioniCattura azioni;
        azioni.chiudi = [this] { ++chiusure; };
        azioni.copia = [this](const QString& t) { copiato.append(t); };
        azioni.fuoco = [this] { ++fuochi; };
        modello = std::make_unique<ModelloCattura>(
            FontiCattura{archivio, *smistatore, vista, aggiunta, [this] { return adesso; }, calendario}, azioni);
        return *modello;
    }

    ModelloCattura& scritta(const QString& testo)
    {
        forma().impostaTesto(testo);
        return *modello;
    }

    // The sentence stored and its proposal made ready by hand.
    ModelloCattura& pronta(std::vector<PropostaBozza> proposte)
    {
        // Needs a working model and a save that succeeds: otherwise invia leaves no item behind
        // and voce()->id has nothing to read. The proposal is then set directly under that id, so
        // tests need not wait for the worker.
        scritta("Sito: album e fattura").invia();
        smistatore->imposta(std::move(proposte), modello->voce()->id);
        return *modello;
    }

    // Empty when the form does not show that button. Tests that dereference the result directly
    // rely on the button being there.
    std::optional<PulsanteCattura> pulsante(Tipo tipo) const
    {
        for (const auto& p : modello->pulsanti())
            if (p.tipo == tipo)
                return p;
        return std::nullopt;
    }

    // Keeps the order in which the form lists its buttons, so comparisons check the layout as well
    // as the set.
    std::vector<Tipo> tipi() const
    {
        std::vector<Tipo> visti;
        for (const auto& p : modello->pulsanti())
            visti.push_back(p.tipo);
        return visti;
    }

    std::size_t voci() { return archivio.daSmistare().size(); }

    // Declaration order matters from here down: the splitter's initializer uses divisore, and the
    // form, which works on splitter, vista and aggiunta, is declared after them so that it is
    // destroyed before them.
    std::shared_ptr<DivisoreScritto> divisore = std::make_shared<DivisoreScritto>();
    std::optional<QString> motivo;
    // The lambdas read motivo and calendario at each call, so a test can switch the model off
    // after the splitter has been built. An empty motivo means the model is available.
    std::shared_ptr<Smistatore> smistatore = Smistatore::crea(
        divisore, [this] { return motivo; }, [this] { return calendario; });
    PreferenzeVista vista{std::make_shared<MemoriaInRAM>()};
    StatoAggiunta aggiunta;
    std::unique_ptr<ModelloCattura> modello;
    std::shared_ptr<Progetto> attivo, inPausa, archiviato;
    int chiusure = 0;
    int fuochi = 0;
    QStringList copiato;
};

TEST_F(CatturaProva, InvioConIlModelloSalvaEDivideInTesta)
{
    scritta("  Mandare l'album \n");
    // With a model available there are two ways to send, and splitting is the default one.
    EXPECT_EQ(tipi(), (std::vector{Tipo::annulla, Tipo::parcheggia, Tipo::dividi}));
    EXPECT_TRUE(pulsante(Tipo::dividi)->predefinito);
    EXPECT_EQ(modello->larghezza(), 480);
    modello->invia();
    ASSERT_EQ(voci(), 1u);
    const auto voce = archivio.daSmistare().front();
    EXPECT_EQ(voce->testo, "Mandare l'album");
    EXPECT_EQ(voce->provenienzaRaw, "mac");
    EXPECT_EQ(voce->arrivataIl, adesso);
    EXPECT_EQ(modello->voce(), voce);
    EXPECT_EQ(modello->larghezza(), 760);
    // Checked before any waiting: invia itself puts the item in progress and widens the form, so
    // there are no rows yet and the confirm button counts 0 and is disabled.
    ASSERT_TRUE(modello->stato());
    EXPECT_EQ(modello->stato()->caso, StatoDivisione::Caso::inCorso);
    EXPECT_EQ(tipi(), (std::vector{Tipo::butta, Tipo::parcheggia, Tipo::aggiungi}));
    const auto conferma = *pulsante(Tipo::aggiungi);
    EXPECT_EQ(conferma.testo, "Aggiungi 0 task");
    EXPECT_FALSE(conferma.attivo);
    EXPECT_EQ(conferma.aiuto, "Ogni riga spuntata ha bisogno di un titolo e di un progetto");
    EXPECT_FALSE(pulsante(Tipo::parcheggia)->predefinito);
    // Paused and archived projects are not told to the model.
    ASSERT_TRUE(finche([&] { return !divisore->frasi.isEmpty(); }));
    ASSERT_EQ(divisore->progettiVisti.size(), 1u);
    EXPECT_EQ(divisore->progettiVisti.front().id, attivo->id);
    EXPECT_EQ(chiusure, 0);
}

TEST_F(CatturaProva, InvioSenzaModelloParcheggiaEChiude)
{
    // The reason switches the default button to parking and appears in the note. Sending then only
    // stores the sentence and closes, with no split started.
    motivo = "Spento.";
    scritta("Mandare l'album");
    EXPECT_EQ(tipi(), (std::vector{Tipo::annulla, Tipo::parcheggia}));
    EXPECT_TRUE(pulsante(Tipo::parcheggia)->predefinito);
    EXPECT_TRUE(modello->notaAvverte());
    EXPECT_TRUE(modello->notaScrittura().contains("Spento."));
    modello->invia();
    EXPECT_EQ(voci(), 1u);
    EXPECT_TRUE(smistatore->stati().isEmpty());
    EXPECT_EQ(chiusure, 1);
    EXPECT_TRUE(modello->gestita());
}

TEST_F(CatturaProva, UnTestoVuotoNonFaNiente)
{
    scritta(" \n\t ");
    modello->invia();
    EXPECT_EQ(voci(), 0u);
    EXPECT_FALSE(pulsante(Tipo::dividi)->attivo);
    EXPECT_FALSE(pulsante(Tipo::parcheggia)->attivo);
    // True means that closing may go ahead, not that something was saved. Blank text has nothing
    // to lose.
    EXPECT_TRUE(modello->mettiDaParte());
    EXPECT_EQ(voci(), 0u);
}

TEST_F(CatturaProva, LeRigheArrivanoSoloAlPrimoPronta)
{
    pronta({{"Album", attivo->id, std::nullopt, false, ""}, {"Fattura", archiviato->id, std::nullopt, false, ""}});
    ASSERT_EQ(modello->righe().size(), 2u);
    EXPECT_EQ(modello->righe()[0].progettoID, attivo->id);
    // An archived project never reaches a row.
    EXPECT_FALSE(modello->righe()[1].progettoID);
    const auto prima = modello->righe();
    // Only the first ready proposal fills the rows. A later one for the same item must not
    // overwrite what the user may already have edited.
    smistatore->imposta({{"Altro", attivo->id, std::nullopt, false, ""}}, modello->voce()->id);
    EXPECT_EQ(modello->righe(), prima);
}

TEST_F(CatturaProva, IlPulsanteDiConfermaSegueLeRigheIncluse)
{
    // Both rows start ticked, so the count is 2, but the second has a blank title and no project
    // and blocks the confirmation. Unticking it leaves one complete row: the count drops to 1 and
    // the button becomes active.
    pronta({{"Album", attivo->id, std::nullopt, false, ""}, {"  ", std::nullopt, std::nullopt, false, ""}});
    EXPECT_EQ(pulsante(Tipo::aggiungi)->testo, "Aggiungi 2 task");
    EXPECT_FALSE(pulsante(Tipo::aggiungi)->attivo);
    auto esclusa = modello->righe()[1];
    esclusa.inclusa = false;
    // righe()[1] was copied, so the edit takes effect only when the row is handed back.
    modello->impostaRiga(esclusa);
    const auto conferma = *pulsante(Tipo::aggiungi);
    EXPECT_EQ(conferma.testo, "Aggiungi 1 task");
    EXPECT_TRUE(conferma.attivo);
    EXPECT_EQ(conferma.aiuto, "Crea i task spuntati");
    modello->aggiungi();
    EXPECT_EQ(chiusure, 1);
    EXPECT_EQ(voci(), 0u);
    ASSERT_EQ(attivo->compiti().size(), 1u);
    EXPECT_EQ(attivo->compiti().front()->titolo, "Album");
    // Confirming also removes the split state, so no proposal remains for an item that is already
    // sorted.
    EXPECT_FALSE(smistatore->stato(modello->voce()->id));
}

// Paused projects are withheld from the model, yet a row may still hold one and its task is
// created there.
TEST_F(CatturaProva, UnProgettoInPausaSiPuoScegliere)
{
    pronta({{"Album", inPausa->id, std::nullopt, false, ""}});
    EXPECT_EQ(modello->righe()[0].progettoID, inPausa->id);
    modello->aggiungi();
    EXPECT_EQ(inPausa->compiti().size(), 1u);
}

TEST_F(CatturaProva, UnProgettoArchiviatoTraControlloEConferma)
{
    pronta({{"Album", attivo->id, std::nullopt, false, ""}});
    ASSERT_TRUE(modello->pronte());
    // Changes the project directly rather than through the archive, so the row still holds it when
    // aggiungi runs. The check at confirmation has to catch it, clear the row's project and keep
    // the item.
    attivo->impostaStato(StatoProgetto::archiviato);
    modello->aggiungi();
    EXPECT_EQ(modello->problema(), "Il progetto di qualche riga non c'è più: sceglilo di nuovo.");
    EXPECT_FALSE(modello->righe()[0].progettoID);
    EXPECT_EQ(voci(), 1u);
    EXPECT_EQ(chiusure, 0);
}

TEST_F(CatturaProva, UnArchiviatoSalvatoTogliePrimaIlProgettoDallaRiga)
{
    pronta({{"Album", attivo->id, std::nullopt, false, ""}});
    // Going through the archive, by contrast, lets the form clear the row's project at once, which
    // disables the button before anyone confirms.
    archivio.cambiaStato(attivo, StatoProgetto::archiviato);
    EXPECT_FALSE(modello->righe()[0].progettoID);
    EXPECT_FALSE(pulsante(Tipo::aggiungi)->attivo);
}

TEST_F(CatturaProva, SmistaRifiutatoTieneRigheEPannello)
{
    pronta({{"Album", attivo->id, std::nullopt, false, ""}});
    // Arms a single refused save: the first aggiungi fails and keeps rows, proposal and panel, and
    // the second, with nothing changed, succeeds.
    fallisciSalvataggio();
    modello->aggiungi();
    ASSERT_TRUE(modello->problema());
    EXPECT_EQ(modello->problema(), archivio.ultimoErrore());
    EXPECT_EQ(modello->righe().size(), 1u);
    EXPECT_EQ(chiusure, 0);
    EXPECT_TRUE(smistatore->stato(modello->voce()->id));
    modello->aggiungi();
    EXPECT_EQ(chiusure, 1);
}

TEST_F(CatturaProva, AnnullaSenzaVoceNonSalvaNiente)
{
    scritta("Mandare l'album").annulla();
    EXPECT_EQ(chiusure, 1);
    EXPECT_EQ(voci(), 0u);
    // Once cancelled, a following close must not store the sentence after all.
    EXPECT_TRUE(modello->mettiDaParte());
    EXPECT_EQ(voci(), 0u);
}

TEST_F(CatturaProva, ButtaLaFrase)
{
    pronta({{"Album", attivo->id, std::nullopt, false, ""}});
    fallisciSalvataggio();
    // With an item stored, annulla discards it. The refused save keeps the form open, but the
    // proposal is already dropped from the splitter, and a second try marks the item as sorted
    // without creating tasks.
    modello->annulla();
    EXPECT_EQ(modello->problema(), archivio.ultimoErrore());
    EXPECT_EQ(chiusure, 0);
    EXPECT_FALSE(smistatore->stato(modello->voce()->id));
    modello->annulla();
    EXPECT_EQ(chiusure, 1);
    EXPECT_TRUE(modello->voce()->smistata);
    EXPECT_TRUE(attivo->compiti().empty());
}

TEST_F(CatturaProva, UnLavoroColNomeScritto)
{
    // The photo and video tools are switched on before a job kind is chosen. In job mode the text
    // is a project name, so sending creates a project and stores no item.
    vista.impostaStrumentiFotoVideo(true);
    scritta("  Matrimonio Bianchi ");
    modello->impostaScelta(SceltaAggiunta::foto);
    EXPECT_EQ(tipi(), (std::vector{Tipo::annulla, Tipo::creaLavoro}));
    EXPECT_EQ(pulsante(Tipo::creaLavoro)->testo, "Crea lavoro Foto");
    EXPECT_EQ(modello->segnaposto(), "Nome del lavoro Foto");
    modello->invia();
    EXPECT_EQ(chiusure, 1);
    EXPECT_EQ(voci(), 0u);
    const auto creato = archivio.progetto(archivio.tuttiIProgetti().back()->id);
    EXPECT_EQ(creato->nome, "Matrimonio Bianchi");
    EXPECT_EQ(creato->tipo(), TipoLavoro::foto);
    EXPECT_EQ(creato->posto, 3);
    EXPECT_EQ(creato->coloreHex, "#2E9D57");
}

TEST_F(CatturaProva, UnLavoroConUnNomeGiaPresente)
{
    vista.impostaStrumentiFotoVideo(true);
    // Names are compared without regard to case or outer spaces, and archived projects count too:
    // " VECCHIO " clashes with "Vecchio". The note shows the stored spelling, not the typed one.
    for (const char* testo : {"vecchio", " VECCHIO ", "Sito"}) {
        const QString nome = QString::fromUtf8(testo);
        scritta(nome);
        modello->impostaScelta(SceltaAggiunta::video);
        modello->invia();
        const QString esistente = nome.trimmed().toLower() == "sito" ? "Sito" : "Vecchio";
        EXPECT_EQ(modello->problema(), NomiProgetto::nota(esistente)) << testo;
        EXPECT_EQ(chiusure, 0) << testo;
    }
    EXPECT_EQ(archivio.tuttiIProgetti().size(), 3u);
}

TEST_F(CatturaProva, UnLavoroCheNonSiSalva)
{
    vista.impostaStrumentiFotoVideo(true);
    scritta("Nuovo");
    modello->impostaScelta(SceltaAggiunta::video);
    fallisciSalvataggio();
    modello->invia();
    EXPECT_EQ(modello->problema(), archivio.ultimoErrore().value_or("Non sono riuscito a creare il lavoro."));
    EXPECT_EQ(chiusure, 0);
    // Still the three starting projects: a job whose save was refused does not stay in the list.
    EXPECT_EQ(archivio.tuttiIProgetti().size(), 3u);
    // Esc in job mode drops the typed name.
    EXPECT_TRUE(modello->mettiDaParte());
    EXPECT_EQ(voci(), 0u);
}

TEST_F(CatturaProva, LaChiusuraInOgniFase)
{
    // Writing: the sentence is saved, not split by the form.
    scritta("Chiamare Anna");
    EXPECT_TRUE(modello->mettiDaParte());
    EXPECT_EQ(voci(), 1u);
    EXPECT_TRUE(smistatore->stati().isEmpty());

    // Waiting: the split goes on.
    divisore->frasi.clear();
    scritta("Mandare l'album").invia();
    const QUuid inAttesa = modello->voce()->id;
    EXPECT_TRUE(modello->mettiDaParte());
    // Closing while the split is in progress keeps its state, looked up here by the item's id.
    EXPECT_TRUE(smistatore->stato(inAttesa));
    // Two, because "Chiamare Anna" from the first form is still waiting in the same archive.
    EXPECT_EQ(voci(), 2u);
}

// On closing, the edited rows are written back as the proposal: the title is trimmed, the newly
// chosen project is kept and the unticked row is left out, so two proposals become one.
TEST_F(CatturaProva, ChiudendoLeRigheModificateDiventanoLaProposta)
{
    pronta({{"Album", attivo->id, std::nullopt, false, ""}, {"Fattura", attivo->id, std::nullopt, false, ""}});
    auto prima = modello->righe()[0];
    prima.titolo = "Album 30x30 ";
    prima.progettoID = inPausa->id;
    modello->impostaRiga(prima);
    auto seconda = modello->righe()[1];
    seconda.inclusa = false;
    modello->impostaRiga(seconda);
    EXPECT_TRUE(modello->mettiDaParte());
    const auto stato = smistatore->stato(modello->voce()->id);
    ASSERT_TRUE(stato);
    EXPECT_EQ(stato->proposte, (std::vector<PropostaBozza>{{"Album 30x30", inPausa->id, std::nullopt, false, ""}}));
}

TEST_F(CatturaProva, ChiudendoSenzaRigheInclusePropostaVuota)
{
    pronta({{"Album", attivo->id, std::nullopt, false, ""}});
    auto sola = modello->righe()[0];
    sola.inclusa = false;
    modello->impostaRiga(sola);
    EXPECT_TRUE(modello->mettiDaParte());
    const auto stato = smistatore->stato(modello->voce()->id);
    ASSERT_TRUE(stato);
    // The state stays ready with an empty list, which differs from having no state at all: the
    // user's choice to keep nothing is remembered.
    EXPECT_EQ(stato->caso, StatoDivisione::Caso::pronta);
    EXPECT_TRUE(stato->proposte.empty());
}

// The refused send already counts as the first failure and shows its warning, so the first refused
// close copies the trimmed sentence and lets the window go.
TEST_F(CatturaProva, InvioFallitoPoiChiusuraFallitaCopiaLaFrase)
{
    scritta(" Chiamare Anna ");
    fallisciSalvataggio();
    modello->invia();
    EXPECT_EQ(modello->problema(), ChiusuraFrase::avvisoInvio());
    EXPECT_FALSE(modello->voce());
    EXPECT_EQ(chiusure, 0);
    fallisciSalvataggio();
    EXPECT_TRUE(modello->mettiDaParte());
    EXPECT_EQ(copiato, QStringList{"Chiamare Anna"});
    EXPECT_EQ(voci(), 0u);
}

TEST_F(CatturaProva, DueChiusureFalliteCopianoLaSeconda)
{
    scritta("Chiamare Anna");
    fallisciSalvataggio();
    // The first refused close returns false to hold the window open with a warning. Only a second
    // refusal falls back to copying, so the sentence is not lost.
    EXPECT_FALSE(modello->mettiDaParte());
    EXPECT_EQ(modello->problema(), ChiusuraFrase::avvisoChiusura());
    EXPECT_TRUE(copiato.isEmpty());
    EXPECT_FALSE(modello->gestita());
    fallisciSalvataggio();
    EXPECT_TRUE(modello->mettiDaParte());
    EXPECT_EQ(copiato, QStringList{"Chiamare Anna"});
}

TEST_F(CatturaProva, UnaChiusuraFallitaPoiRiuscitaNonCopia)
{
    scritta("Chiamare Anna");
    fallisciSalvataggio();
    EXPECT_FALSE(modello->mettiDaParte());
    // The second attempt meets no armed failure, so the sentence is saved and copying is not
    // needed.
    EXPECT_TRUE(modello->mettiDaParte());
    EXPECT_TRUE(copiato.isEmpty());
    EXPECT_EQ(voci(), 1u);
}

TEST_F(CatturaProva, LeRichiesteDelMenu)
{
    vista.impostaStrumentiFotoVideo(true);
    scritta("Sito").mostrata();
    // mostrata registers the form among the open ones under its own id.
    EXPECT_TRUE(aggiunta.aperte().contains(modello->idAggiunta()));
    aggiunta.impostaRichiesta(StatoAggiunta::Richiesta::nuova(SceltaAggiunta::video));
    EXPECT_EQ(modello->scelta(), SceltaAggiunta::video);
    // "Sito" is already a project name, so this leaves a problem on show. The next menu request
    // must clear it, as well as change the kind and ask for focus.
    modello->invia();
    ASSERT_TRUE(modello->problema());
    const int prima = fuochi;
    aggiunta.impostaRichiesta(StatoAggiunta::Richiesta::nuova(SceltaAggiunta::foto));
    EXPECT_EQ(modello->scelta(), SceltaAggiunta::foto);
    EXPECT_FALSE(modello->problema());
    EXPECT_GT(fuochi, prima);

    // With the tools off, or with an item shown, the menu changes nothing.
    vista.impostaStrumentiFotoVideo(false);
    aggiunta.impostaRichiesta(StatoAggiunta::Richiesta::nuova(SceltaAggiunta::video));
    EXPECT_EQ(modello->scelta(), SceltaAggiunta::foto);
    vista.impostaStrumentiFotoVideo(true);
    pronta({});
    // The form that had registered itself was replaced by pronta, and the new one was never shown.
    EXPECT_TRUE(aggiunta.aperte().isEmpty());
    aggiunta.impostaRichiesta(StatoAggiunta::Richiesta::nuova(SceltaAggiunta::foto));
    EXPECT_EQ(modello->scelta(), SceltaAggiunta::task);
}

TEST_F(CatturaProva, LaDettaturaMostraSempreLAiuto)
{
    forma();
    aggiunta.impostaRichiestaDettatura(1);
    // The help does not appear at once, so the test polls for it. It must come both from the
    // outside request and from the form's own detta.
    ASSERT_TRUE(finche([&] { return modello->aiutoDettatura(); }));
    modello->chiudiAiutoDettatura();
    modello->detta();
    ASSERT_TRUE(finche([&] { return modello->aiutoDettatura(); }));
    modello->chiudiAiutoDettatura();
    // A request while an item is shown is ignored.
    pronta({});
    aggiunta.impostaRichiestaDettatura(2);
    // An absence cannot be polled for, so a fixed wait gives a wrongly accepted request time to
    // show the help.
    QTest::qWait(300);
    EXPECT_FALSE(modello->aiutoDettatura());
}

} // namespace
