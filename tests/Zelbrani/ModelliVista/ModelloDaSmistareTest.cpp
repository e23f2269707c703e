/*
 * Checks the page where incoming entries are sorted into tasks, each entry having a form whose
 * rows become tasks. Entries go into the archive through arriva(), pagina() builds the page over
 * them, and proposals come either from the scripted splitter or straight from
 * smistatore->imposta(). A form nobody has edited takes a proposal at once, while an edited one
 * only offers it. Adding or removing from a form writes to the archive, and aggiorna() then brings
 * the page in line with it.
 */
#include "Zelbrani/ModelliVista/ModelloDaSmistare.h"

#include "DivisoreScritto.h"
#include "Supporto/ArchivioProva.h"
#include "Supporto/Finche.h"
#include "ZelbraniKit/AI/Proposte.h"
#include "ZelbraniKit/AI/Smistatore.h"

namespace {

// The page over two projects (one paused, one archived besides) and a scripted splitter
// whose model is off unless a test switches it on.
class PaginaProva : public ArchivioProva {
protected:
    // The functions given to the sorter capture this fixture, so its worker must finish before the
    // members go. The page is dropped first, as it was built on both the archive and the sorter.
    ~PaginaProva() override
    {
        modello.reset();
        aspettaLavoratore(*smistatore);
    }

    PaginaProva()
    {
        attivo = progetto("Sito", 0);
        inPausa = progetto("Libro", 1, "inPausa");
        archiviato = progetto("Vecchio", 2, "archiviato");
        salva();
    }

    // Must run before modulo() or any use of modello, which is empty until then. The clock is
    // passed as a function, so the page reads adesso when it needs it, not once at the start.
    ModelloDaSmistare& pagina()
    {
        modello = std::make_unique<ModelloDaSmistare>(ModelloDaSmistare::Fonti{
            archivio, *smistatore, [] { return QStringLiteral("⌥Spazio"); }, [this] { return adesso; }, calendario});
        return *modello;
    }

    // The minutes shift the arrival from adesso, which lets a test create entries in one order and
    // have them arrive in another.
    std::shared_ptr<VoceDaSmistare> arriva(const QString& testo, int minuti = 0)
    {
        return archivio.aggiungiDaSmistare(testo, Provenienza::iphone, std::nullopt, adesso.addSecs(minuti * 60),
                                           std::nullopt, false);
    }

    // The expectation records a missing form but does not stop the test, so the entry must be one
    // the page knows. Tests that expect no form ask modello->modulo() directly.
    ModelloModuloSmista& modulo(const std::shared_ptr<VoceDaSmistare>& voce)
    {
        ModelloModuloSmista* m = modello->modulo(voce->id);
        EXPECT_TRUE(m);
        return *m;
    }

    std::shared_ptr<DivisoreScritto> divisore = std::make_shared<DivisoreScritto>();
    // While this holds a text the model is off, and the text is the reason shown to the user;
    // resetting it switches the model on. The sorter asks for it through a function, so it can
    // change after the sorter is made.
    std::optional<QString> motivo = QStringLiteral("Spento.");
    // Members are initialised in the order they are declared, so divisore has to stand above this
    // line.
    std::shared_ptr<Smistatore> smistatore = Smistatore::crea(
        divisore, [this] { return motivo; }, [this] { return calendario; });
    std::unique_ptr<ModelloDaSmistare> modello;
    std::shared_ptr<Progetto> attivo, inPausa, archiviato;
};

TEST_F(PaginaProva, VuotaESottotitoli)
{
    pagina();
    EXPECT_TRUE(modello->voci().empty());
    EXPECT_EQ(modello->sottotitolo(), "0 voci");
    EXPECT_EQ(modello->vuotoDescrizione(),
              "Qui arrivano le cose scritte o dettate.\nDa questo computer: ⌥Spazio. Dal telefono: aggiungile "
              "all'elenco «Da smistare».");
    EXPECT_EQ(modello->avvisoModello(), "Il modello di linguaggio non è disponibile. Spento. Dividi le voci a mano.");
    arriva("Uno");
    // The page counts the new entry after this refresh; arriva() alone only writes to the archive.
    modello->aggiorna();
    EXPECT_EQ(modello->sottotitolo(), "1 voce");
    arriva("Due");
    modello->aggiorna();
    EXPECT_EQ(modello->sottotitolo(), "2 voci");
}

// The model must be on before the page is built, since building it is what asks for the proposals.
// Entries go oldest first, so "Primo" leads though it was added last.
TEST_F(PaginaProva, ChiedeLeProposteSoloConIProgettiAttivi)
{
    motivo.reset();
    arriva("Secondo", 5);
    arriva("Primo");
    pagina();
    ASSERT_EQ(modello->voci().size(), 2u);
    EXPECT_EQ(modello->voci().front()->testo, "Primo");
    // The splitter works in the background, so the test waits for both requests before looking at
    // them.
    ASSERT_TRUE(finche([&] { return divisore->frasi.size() == 2; }));
    EXPECT_EQ(divisore->frasi, (QStringList{"Primo", "Secondo"}));
    ASSERT_EQ(divisore->progettiVisti.size(), 1u);
    EXPECT_EQ(divisore->progettiVisti.front().id, attivo->id);
    // A row may be given the paused project by hand, but only the active one is put to the
    // splitter. The archived one is in neither list.
    ASSERT_EQ(modello->sceglibili().size(), 2u);
    EXPECT_EQ(modello->sceglibili()[1].id, inPausa->id);
}

// Both entries get the same two-row proposal. The untouched form swaps its row for the two; the
// edited one keeps its single row and reports two tasks ready, until usaProposta() takes them.
TEST_F(PaginaProva, UnModuloIntattoPrendeLaPropostaUnoModificatoLaVedeOfferta)
{
    const auto intatta = arriva("Album e fattura");
    const auto modificata = arriva("Chiamare Anna", 1);
    pagina();
    // righe() is copied here, so an edit counts only once it is handed back through impostaRiga().
    auto riga = modulo(modificata).righe()[0];
    riga.titolo = "Chiamare Anna domani";
    modulo(modificata).impostaRiga(riga);
    const std::vector<PropostaBozza> proposte{{"Album", attivo->id, std::nullopt, false, ""},
                                              {"Fattura", archiviato->id, std::nullopt, false, ""}};
    smistatore->imposta(proposte, intatta->id);
    smistatore->imposta(proposte, modificata->id);
    ASSERT_EQ(modulo(intatta).righe().size(), 2u);
    EXPECT_EQ(modulo(intatta).righe()[0].titolo, "Album");
    // The proposal named the archived project, which cannot be chosen, so the row arrives without
    // a project.
    EXPECT_FALSE(modulo(intatta).righe()[1].progettoID);
    EXPECT_EQ(modulo(intatta).statoLinea().tipo, StatoModulo::Tipo::proposta);
    EXPECT_EQ(modulo(modificata).righe().size(), 1u);
    EXPECT_EQ(modulo(modificata).statoLinea(),
              (StatoModulo{StatoModulo::Tipo::offerta, "Proposta dell'AI pronta: 2 task."}));
    modulo(modificata).usaProposta();
    EXPECT_EQ(modulo(modificata).righe().size(), 2u);
    EXPECT_EQ(modulo(modificata).statoLinea().tipo, StatoModulo::Tipo::proposta);
}

// Whether a form is untouched is judged by its content, not by whether it was ever edited. Putting
// the title back makes it untouched again, trailing space and all, and the next proposal replaces
// the row.
TEST_F(PaginaProva, RimessoComEraTornaIntatto)
{
    const auto voce = arriva("Chiamare Anna");
    pagina();
    auto riga = modulo(voce).righe()[0];
    riga.titolo = "Chiamare";
    modulo(voce).impostaRiga(riga);
    EXPECT_FALSE(modulo(voce).intatto());
    riga.titolo = "Chiamare Anna ";
    modulo(voce).impostaRiga(riga);
    EXPECT_TRUE(modulo(voce).intatto());
    smistatore->imposta({{"Telefonare", attivo->id, std::nullopt, false, ""}}, voce->id);
    EXPECT_EQ(modulo(voce).righe()[0].titolo, "Telefonare");
}

// An empty proposal does not wipe an untouched form, which keeps its one row. On an edited form it
// is offered as 0 tasks, and accepting it does remove the rows.
TEST_F(PaginaProva, UnaPropostaVuota)
{
    const auto intatta = arriva("Uno");
    const auto modificata = arriva("Due");
    pagina();
    auto riga = modulo(modificata).righe()[0];
    // Choosing a project is enough to make the form edited, even with the title unchanged.
    riga.progettoID = attivo->id;
    modulo(modificata).impostaRiga(riga);
    smistatore->imposta({}, intatta->id);
    smistatore->imposta({}, modificata->id);
    EXPECT_EQ(modulo(intatta).righe().size(), 1u);
    EXPECT_EQ(modulo(intatta).statoLinea().tipo, StatoModulo::Tipo::proposta);
    EXPECT_EQ(modulo(modificata).statoLinea().testo, "Proposta dell'AI pronta: 0 task.");
    modulo(modificata).usaProposta();
    EXPECT_TRUE(modulo(modificata).righe().empty());
    EXPECT_FALSE(modulo(modificata).pronte());
    modulo(modificata).aggiungiRiga();
    // No row is left to take a project from, so the new one starts without.
    EXPECT_FALSE(modulo(modificata).righe()[0].progettoID);
}

// An added row takes over the project already chosen, here the paused one, but has no title, so
// the form is not ready until it gets one. Three rows, less the middle one, leave "Album" and
// "Fattura", and two tasks are created.
TEST_F(PaginaProva, RigheAggiunteETolteEFileSenzaInclusa)
{
    const auto voce = arriva("Album");
    pagina();
    ModelloModuloSmista& m = modulo(voce);
    EXPECT_FALSE(m.togliRigaAttivo());
    EXPECT_EQ(m.testoAggiungi(), "Aggiungi 1 task");
    auto prima = m.righe()[0];
    prima.progettoID = inPausa->id;
    // The flag has no effect in this form: the row is still counted in the button's text and still
    // becomes a task.
    prima.inclusa = false;
    m.impostaRiga(prima);
    m.aggiungiRiga();
    m.aggiungiRiga();
    ASSERT_EQ(m.righe().size(), 3u);
    EXPECT_EQ(m.righe()[2].progettoID, inPausa->id);
    EXPECT_EQ(m.testoAggiungi(), "Aggiungi 3 task");
    EXPECT_FALSE(m.pronte());
    EXPECT_EQ(m.aiutoAggiungi(), "Ogni riga ha bisogno di un titolo e di un progetto");
    m.togliRiga(m.righe()[1].id);
    auto seconda = m.righe()[1];
    seconda.titolo = "Fattura";
    m.impostaRiga(seconda);
    EXPECT_TRUE(m.pronte());
    EXPECT_EQ(m.aiutoAggiungi(), "Crea i task e toglie la voce da «Da smistare»");
    m.aggiungi();
    EXPECT_EQ(inPausa->compiti().size(), 2u);
    EXPECT_TRUE(voce->smistata);
    // The entry is sorted now, so this refresh drops its form, and m must not be used afterwards.
    modello->aggiorna();
    EXPECT_FALSE(modello->modulo(voce->id));
}

// The project is archived behind the form's back, so the row still names it when aggiungi() runs.
// The call must notice, explain on the form and leave the entry unsorted. In the second half the
// page is refreshed, and the row loses its project beforehand.
TEST_F(PaginaProva, UnProgettoArchiviatoSottoUnaRiga)
{
    const auto voce = arriva("Album");
    pagina();
    auto riga = modulo(voce).righe()[0];
    riga.progettoID = attivo->id;
    modulo(voce).impostaRiga(riga);
    attivo->impostaStato(StatoProgetto::archiviato);
    modulo(voce).aggiungi();
    EXPECT_EQ(modulo(voce).problema(), "Il progetto di qualche riga non c'è più: sceglilo di nuovo.");
    EXPECT_FALSE(voce->smistata);
    riga.progettoID = inPausa->id;
    modulo(voce).impostaRiga(riga);
    archivio.cambiaStato(inPausa, StatoProgetto::archiviato);
    modello->aggiorna();
    EXPECT_FALSE(modulo(voce).righe()[0].progettoID);
}

// The entry is sorted elsewhere, with no rows, while its form is still open. Adding then finds
// nothing to do, which must show no problem and must clear the sorter's state for that entry as a
// success would.
TEST_F(PaginaProva, NienteContaComeRiuscito)
{
    const auto voce = arriva("Album");
    pagina();
    smistatore->imposta({}, voce->id);
    auto riga = modulo(voce).righe()[0];
    riga.progettoID = attivo->id;
    modulo(voce).impostaRiga(riga);
    ASSERT_EQ(archivio.smista(voce, {}).tipo, EsitoSmista::Tipo::smistata);
    modulo(voce).aggiungi();
    EXPECT_FALSE(modulo(voce).problema());
    EXPECT_FALSE(smistatore->stato(voce->id));
}

// When the save fails, the form shows the archive's error and the sorter keeps its state, so the
// user can try again. Both form and message must survive a refresh.
TEST_F(PaginaProva, UnRifiutoDelloStoreRestaSulModulo)
{
    const auto voce = arriva("Album");
    pagina();
    smistatore->imposta({}, voce->id);
    fallisciSalvataggio();
    modulo(voce).togli();
    EXPECT_EQ(modulo(voce).problema(), archivio.ultimoErrore());
    EXPECT_TRUE(smistatore->stato(voce->id));
    modello->aggiorna();
    ASSERT_TRUE(modello->modulo(voce->id));
    EXPECT_TRUE(modulo(voce).problema());
}

// A save elsewhere refreshes the page while someone is typing. The form must remain the same
// object, since the view may hold a pointer to it, with its edited title and its added second row.
TEST_F(PaginaProva, IlModuloSopravviveAUnSalvataggioQualsiasi)
{
    const auto voce = arriva("Album");
    pagina();
    ModelloModuloSmista* prima = modello->modulo(voce->id);
    auto riga = prima->righe()[0];
    riga.titolo = "Album 30x30";
    prima->impostaRiga(riga);
    prima->aggiungiRiga();
    archivio.nuovoProgetto("Altro", {}, "#2F7DE1", std::nullopt);
    arriva("Un'altra voce");
    modello->aggiorna();
    EXPECT_EQ(modello->modulo(voce->id), prima);
    EXPECT_EQ(prima->righe().size(), 2u);
    EXPECT_EQ(prima->righe()[0].titolo, "Album 30x30");
}

TEST_F(PaginaProva, RiprovaRimetteInCodaInFondo)
{
    const auto voce = arriva("Album");
    pagina();
    // The page was built with the model off, so nothing was asked yet. It has to be on before
    // riprova(), or the request would not go out.
    motivo.reset();
    smistatore->imposta({}, voce->id);
    modulo(voce).riprova();
    EXPECT_EQ(modulo(voce).statoLinea().tipo, StatoModulo::Tipo::inCorso);
    // The title may match from the start, so what is really awaited is the splitter being asked.
    ASSERT_TRUE(finche([&] { return modulo(voce).righe()[0].titolo == "Album" && !divisore->frasi.isEmpty(); }));
}

// The deadline kept from the reminder appears in the form's text and, as no proposal has come, as
// a note on the fallback row. The entry arrived at adesso, hence today at 10:00.
TEST_F(PaginaProva, LaScadenzaDelPromemoria)
{
    const auto voce = arriva("Album");
    voce->scadenzaPromemoria = *calendario.data(2026, 3, 20, 9, 30);
    voce->scadenzaPromemoriaHaOra = true;
    salva();
    pagina();
    EXPECT_EQ(modulo(voce).scadenzaPromemoria(), "Scadenza in Promemoria: ven 20/03 09:30");
    EXPECT_EQ(modulo(voce).righe()[0].nota, Proposte::notaScadenzaDiRiserva());
    EXPECT_EQ(modulo(voce).arrivo(), "dal telefono · oggi 10:00");
}

} // namespace
