/*
 * Checks that each active project gets a mirror list of its own, titled "Kolva · " plus the
 * project's name, and that tasks follow their reminders between lists. Specchi turns mirroring on
 * and covers creating, renaming and failing; Spostamenti starts from mirrors already aligned and
 * moves reminders as another person would; Ritorni runs one such move against three kinds of
 * destination. Each test changes the store or the database, runs a pass, then compares both sides
 * with the service's notices and proposal. Project changes must be saved before the pass.
 */
#include "Servizio.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "ZelbraniKit/Errori/Spiega.h"

using namespace prova;

namespace {

class Specchi : public Servizio {
protected:
    // Written before any service exists, so the very first pass already finds mirrors switched on.
    Specchi() { memoria->scrivi("si", Condivisione::chiaveSpecchi); }

    // The text form that notice identifiers carry.
    QString uuid(const Progetto& p) { return persistenza::testoUUID(p.id); }
};

} // namespace

TEST_F(Specchi, OgniProgettoAttivoHaIlSuoElenco)
{
    auto attivo = progetto("Casa", 0);
    auto pausa = progetto("Pausa", 1, "inPausa");
    auto archiviato = progetto("Vecchio", 2, "archiviato");
    auto strano = progetto("Strano", 3, "boh");
    // Added before the first pass to show that a new mirror is filled in the pass that makes it.
    compito("Pane", attivo);
    salva();
    auto& c = avvia();
    EXPECT_TRUE(attivo->specchio());
    EXPECT_TRUE(strano->specchio()) << "an unknown state counts as active";
    EXPECT_FALSE(pausa->conElenco());
    EXPECT_FALSE(archiviato->conElenco());
    EXPECT_EQ(attivo->elencoCondiviso, "Kolva · Casa");
    EXPECT_EQ(titoliIn(attivo->elencoCondivisoID), QStringList({"Pane"})) << "aligned in the same pass";
    // The paused and archived projects have no list either, yet they are not proposed.
    EXPECT_TRUE(c.proposta().isEmpty());
}

TEST_F(Specchi, IlNomeSegueIlProgetto)
{
    auto casa = progetto("Casa", 0);
    auto pausa = progetto("Pausa", 1);
    salva();
    avvia();
    // Paused only after the first pass, so it already owns a mirror; a project paused from the
    // start gets none, as the test above shows.
    pausa->statoRaw = "inPausa";
    casa->nome = "Casa nuova";
    pausa->nome = "Pausa nuova";
    salva();
    passo();
    EXPECT_EQ(casa->elencoCondiviso, "Kolva · Casa nuova");
    EXPECT_EQ(titoloDi(casa->elencoCondivisoID), "Kolva · Casa nuova");
    EXPECT_EQ(titoloDi(pausa->elencoCondivisoID), "Kolva · Pausa nuova") << "a paused project too";
    // The outer spaces are dropped when the title is built, so "  Casa nuova " still gives "Kolva
    // · Casa nuova".
    casa->nome = "  Casa nuova ";
    salva();
    passo();
    EXPECT_EQ(casa->elencoCondiviso, "Kolva · Casa nuova");
    // From here the project is archived, so its list keeps the last title it had while paused.
    pausa->statoRaw = "archiviato";
    pausa->nome = "Archiviato";
    salva();
    passo();
    EXPECT_EQ(titoloDi(pausa->elencoCondivisoID), "Kolva · Pausa nuova") << "an archived one does not";
}

TEST_F(Specchi, UnNomeOccupatoLasciaIlVecchio)
{
    auto a = progetto("A", 0);
    auto b = progetto("B", 1);
    salva();
    auto& c = avvia();
    // The wanted title becomes "Kolva · B", which b's own mirror already holds.
    a->nome = "B";
    salva();
    passo();
    EXPECT_EQ(a->elencoCondiviso, "Kolva · A");
    EXPECT_EQ(titoloDi(a->elencoCondivisoID), "Kolva · A");
    ASSERT_EQ(c.avvisi().size(), 1);
    // The identifier joins the project and the title it could not have.
    EXPECT_EQ(c.avvisi().front().id, "nome-occupato-" + uuid(*a) + "-Kolva · B");
    EXPECT_TRUE(c.avvisi().front().testo.contains("che resta «Kolva · A»"));
    EXPECT_EQ(b->elencoCondiviso, "Kolva · B");
}

TEST_F(Specchi, UnOmonimoNonSiPrendeFinCheCE)
{
    // Made before the first pass, so the title is already taken by a list that is not the
    // project's.
    const QString suo = elencoDiAltri("Kolva · Casa");
    auto casa = progetto("Casa");
    salva();
    auto& c = avvia();
    EXPECT_FALSE(casa->conElenco());
    EXPECT_EQ(idAvvisi(), QStringList({"omonimo-" + uuid(*casa) + "-Kolva · Casa"}));
    EXPECT_EQ(c.proposta(), QStringList({"Casa"}));
    // With the other list gone the title is free, and the next pass makes the mirror without
    // further help.
    altri.cancellaElenco(suo);
    passo();
    EXPECT_TRUE(casa->specchio());
    EXPECT_TRUE(c.proposta().isEmpty());
}

// A list whose binding the store could not keep goes again, so the next pass makes and
// binds the mirror instead of calling its own list someone else's.
TEST_F(Specchi, UnSalvataggioFallitoNonLasciaElenchiSenzaProgetto)
{
    // Counts instead of asking whether one exists, so a leftover list and a duplicate both show: 0
    // after the failed save, exactly 1 after the retry.
    const auto elenchiDi = [this](const QString& titolo) {
        int quanti = 0;
        for (const agenda::Elenco& e : banca->elenchi())
            quanti += e.titolo == titolo;
        return quanti;
    };
    auto casa = progetto("Casa", 0);
    auto orto = progetto("Orto", 1);
    salva();
    // Placed after the test's own save, so the failure meets the save made during the first pass.
    // The later passo() succeeds without anything being reset.
    fallisciSalvataggio();
    auto& c = avvia();
    EXPECT_FALSE(casa->conElenco());
    EXPECT_FALSE(orto->conElenco());
    EXPECT_EQ(elenchiDi("Kolva · Casa"), 0);
    EXPECT_EQ(elenchiDi("Kolva · Orto"), 0);
    EXPECT_EQ(c.proposta(), QStringList({"Casa", "Orto"})) << "the proposal follows the store as it stayed";

    passo();
    EXPECT_TRUE(casa->specchio());
    EXPECT_TRUE(orto->specchio());
    EXPECT_EQ(elenchiDi("Kolva · Casa"), 1);
    // A leftover list would have raised a namesake notice here.
    EXPECT_TRUE(idAvvisi().isEmpty());
    EXPECT_TRUE(c.proposta().isEmpty());
}

TEST_F(Specchi, UnElencoCheNonSiRiesceAToglieraLoDice)
{
    auto casa = progetto("Casa", 0);
    salva();
    fallisciSalvataggio();
    // Two failures together: the binding is not saved, and the list made for it can't be removed
    // either. That second failure must reach the user through problema().
    elenchi->guasti.insert("eliminaElencoNuovo");
    auto& c = avvia();
    EXPECT_FALSE(casa->conElenco());
    ASSERT_TRUE(c.problema());
    // Looks for the explanation inside the text, which may say more around it.
    EXPECT_TRUE(c.problema()->contains(
        spiega(ErrorePromemoria::nonSalvato(QStringLiteral("guasto di prova")), AmbitoErrore::promemoria)));
}

TEST_F(Specchi, UnErroreDelDatabaseFermaLaCreazione)
{
    auto uno = progetto("Uno", 0);
    auto due = progetto("Due", 1);
    auto tre = progetto("Tre", 2);
    salva();
    // Aimed at one title. Uno comes first and succeeds, Due fails, and Tre is left without a list
    // although no failure is planned for it: creation stops at the first database error.
    elenchi->guasti.insert("creaElencoNuovo:Kolva · Due");
    auto& c = avvia();
    EXPECT_TRUE(uno->specchio());
    EXPECT_FALSE(due->conElenco());
    EXPECT_FALSE(tre->conElenco());
    ASSERT_TRUE(c.problema());
    // One error gives one line, not one for each project left behind.
    EXPECT_FALSE(c.problema()->contains(u'\n')) << "one sentence";
    EXPECT_EQ(c.proposta(), QStringList({"Due", "Tre"}));
}

namespace {

// Two mirror projects, a shared one, an archived mirror project and a list of the user's.
class Spostamenti : public Specchi {
protected:
    void SetUp() override
    {
        // Its title looks like a mirror's, but it is bound with specchio false: the binding
        // decides what a list is, not its title.
        condiviso_ = legato("Condiviso", elencoDiAltri("Kolva · Condiviso"), false, 2);
        a = progetto("A", 0);
        b = progetto("B", 1);
        vecchio = progetto("Vecchio", 3);
        pane = compito("Pane", a);
        // Gives b a highest order of 4, so a task arriving from elsewhere should be placed at 5.
        compito("Latte", b)->ordineManuale = 4;
        salva();
        avvia();
        // Archived after the first pass, because it needs a mirror that already exists; one
        // archived earlier would have none.
        vecchio->statoRaw = "archiviato";
        salva();
        passo();
        // Guards the dereference below. A fatal failure in SetUp also keeps the test body from
        // running.
        ASSERT_TRUE(a->specchio() && b->specchio() && vecchio->specchio() && pane->condivisoID);
        // Copied now, since a pass may bind the task to another reminder.
        promemoriaPane = *pane->condivisoID;
    }

    std::shared_ptr<Progetto> condiviso_, a, b, vecchio;
    std::shared_ptr<Compito> pane;
    QString promemoriaPane;
};

} // namespace

TEST_F(Spostamenti, DaUnoSpecchioAUnAltroIlCompitoSegue)
{
    // A move changes where the reminder is and not what it says, so the signature must come out
    // the same.
    const QString firma = pane->condivisoFirma;
    altri.sposta(promemoriaPane, b->elencoCondivisoID);
    passo();
    EXPECT_EQ(pane->progetto(), b);
    EXPECT_EQ(pane->ordineManuale, 5);
    EXPECT_EQ(pane->condivisoID, promemoriaPane);
    EXPECT_EQ(pane->condivisoFirma, firma);
    EXPECT_EQ(titoliIn(b->elencoCondivisoID), QStringList({"Latte", "Pane"}));
    EXPECT_TRUE(titoliIn(a->elencoCondivisoID).isEmpty());
}

TEST_F(Spostamenti, FuoriDaUnElencoCondivisoNonTorna)
{
    // The opposite direction: from a shared list into a mirror. The task stays with the shared
    // project and no notice is raised.
    auto diTutti = compito("Di tutti", condiviso_);
    salva();
    passo();
    const QString id = *diTutti->condivisoID;
    altri.sposta(id, b->elencoCondivisoID);
    passo();
    EXPECT_EQ(diTutti->progetto(), condiviso_);
    EXPECT_TRUE(servizio->avvisi().isEmpty());
}

namespace {

// Where someone else moves the reminder of a task that belongs to a mirror.
enum class Verso { elencoCondiviso, specchioDiUnArchiviato, elencoDellUtente };

struct CasoRitorno {
    const char* nome;
    Verso verso;
    // What stays in the list it went to; nothing to check when absent.
    std::optional<QStringList> restaLa;
    // True when the task ends up bound to a different reminder from the one that was moved.
    bool promemoriaNuovo;
    // Start of the expected notice identifier; the moved reminder and codaAvviso() complete it.
    const char* avviso;
    const char* frase;
    const char* finale;
    // Without this GoogleTest would print a failing parameter as raw bytes.
    friend void PrintTo(const CasoRitorno& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

// Spostamenti already derives from Test, so only the parameter interface is added.
class Ritorni : public Spostamenti, public ::testing::WithParamInterface<CasoRitorno> {
protected:
    QString dove(Verso verso)
    {
        switch (verso) {
        case Verso::elencoCondiviso:
            return condiviso_->elencoCondivisoID;
        case Verso::specchioDiUnArchiviato:
            return vecchio->elencoCondivisoID;
        case Verso::elencoDellUtente:
            // Creates the list as a side effect, so each call makes another one; the test calls
            // dove() once and keeps the result.
            return elencoDiAltri("Spesa");
        }
        return {};
    }
    // The notice names the shared project, or the list the reminder went to.
    QString codaAvviso(Verso verso, const QString& elenco)
    {
        return verso == Verso::elencoCondiviso ? uuid(*condiviso_) : elenco;
    }
};

} // namespace

// The task stays in its project, whose mirror has it again in the same pass, and one notice
// says where the reminder went.
TEST_P(Ritorni, IlCompitoRestaEUnAvvisoDiceDove)
{
    const CasoRitorno& caso = GetParam();
    const QString elenco = dove(caso.verso);
    altri.sposta(promemoriaPane, elenco);
    passo();
    EXPECT_EQ(pane->progetto(), a);
    EXPECT_EQ(pane->condivisoID != promemoriaPane, caso.promemoriaNuovo);
    EXPECT_EQ(titoliIn(a->elencoCondivisoID), QStringList({"Pane"})) << "a new reminder in the same pass";
    // An empty QStringList is still checked and means nothing may remain there; nullopt skips the
    // check.
    if (caso.restaLa) {
        EXPECT_EQ(titoliIn(elenco), *caso.restaLa);
    }
    ASSERT_EQ(servizio->avvisi().size(), 1);
    const auto& avviso = servizio->avvisi().front();
    EXPECT_EQ(avviso.id, caso.avviso + promemoriaPane + "-" + codaAvviso(caso.verso, elenco));
    EXPECT_TRUE(avviso.testo.contains(QString::fromUtf8(caso.frase))) << avviso.testo.toStdString();
    EXPECT_TRUE(avviso.testo.endsWith(QString::fromUtf8(caso.finale))) << avviso.testo.toStdString();
}

// In a shared list or an archived project's mirror the same reminder is bound again. In the user's
// own list "Pane" stays where it was put, and the task gets a new reminder in its mirror. The
// names double as test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Spostamenti, Ritorni,
    ::testing::Values(CasoRitorno{"InUnElencoCondivisoTorna", Verso::elencoCondiviso, QStringList(), false,
                                  "condiviso-", "in «Kolva · Condiviso»", "Ho rimesso il promemoria in «Kolva · A»."},
                      CasoRitorno{"NelloSpecchioDiUnArchiviatoTorna", Verso::specchioDiUnArchiviato, std::nullopt,
                                  false, "rimesso-", "il task resta in «A»", ""},
                      CasoRitorno{"InUnElencoDellUtenteSiStacca", Verso::elencoDellUtente, QStringList({"Pane"}), true,
                                  "staccato-", "nell'elenco «Spesa»", ""}),
    [](const ::testing::TestParamInfo<CasoRitorno>& caso) { return caso.param.nome; });

TEST_F(Spostamenti, UnaCopiaConUnIdentificativoNuovo)
{
    const agenda::Promemoria vecchia = promemoria(promemoriaPane);
    agenda::Promemoria copia = vecchia;
    // With no identifier the write makes a second reminder, otherwise equal to the first but in
    // b's list.
    copia.id.clear();
    copia.elenco = b->elencoCondivisoID;
    const QString nuova = banca->scrivi(copia);
    passo();
    EXPECT_EQ(pane->progetto(), a) << "the one it replaces is still there";

    // Once the original is gone the copy takes its place: the task moves to b and is bound to the
    // copy, rather than being treated as deleted.
    altri.cancella(promemoriaPane);
    passo();
    EXPECT_EQ(pane->progetto(), b);
    EXPECT_EQ(pane->condivisoID, nuova);
    EXPECT_TRUE(pane->ancoraVivo());
}

TEST_F(Spostamenti, SenzaSpostamentiNienteSalvataggi)
{
    // Taken after the passes in SetUp. A pass that finds nothing to change must not save at all.
    const int prima = salvataggi->chiamate;
    passo();
    EXPECT_EQ(salvataggi->chiamate, prima);
}
