#include "Servizio.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "ZelbraniKit/Errori/Spiega.h"

using namespace prova;

namespace {

class Specchi : public Servizio {
protected:
    Specchi() { memoria->scrivi("si", Condivisione::chiaveSpecchi); }

    QString uuid(const Progetto& p) { return persistenza::testoUUID(p.id); }
};

} // namespace

TEST_F(Specchi, OgniProgettoAttivoHaIlSuoElenco)
{
    auto attivo = progetto("Casa", 0);
    auto pausa = progetto("Pausa", 1, "inPausa");
    auto archiviato = progetto("Vecchio", 2, "archiviato");
    auto strano = progetto("Strano", 3, "boh");
    compito("Pane", attivo);
    salva();
    auto& c = avvia();
    EXPECT_TRUE(attivo->specchio());
    EXPECT_TRUE(strano->specchio()) << "an unknown state counts as active";
    EXPECT_FALSE(pausa->conElenco());
    EXPECT_FALSE(archiviato->conElenco());
    EXPECT_EQ(attivo->elencoCondiviso, "Kolva · Casa");
    EXPECT_EQ(titoliIn(attivo->elencoCondivisoID), QStringList({"Pane"})) << "aligned in the same pass";
    EXPECT_TRUE(c.proposta().isEmpty());
}

TEST_F(Specchi, IlNomeSegueIlProgetto)
{
    auto casa = progetto("Casa", 0);
    auto pausa = progetto("Pausa", 1);
    salva();
    avvia();
    pausa->statoRaw = "inPausa";
    casa->nome = "Casa nuova";
    pausa->nome = "Pausa nuova";
    salva();
    passo();
    EXPECT_EQ(casa->elencoCondiviso, "Kolva · Casa nuova");
    EXPECT_EQ(titoloDi(casa->elencoCondivisoID), "Kolva · Casa nuova");
    EXPECT_EQ(titoloDi(pausa->elencoCondivisoID), "Kolva · Pausa nuova") << "a paused project too";
    casa->nome = "  Casa nuova ";
    salva();
    passo();
    EXPECT_EQ(casa->elencoCondiviso, "Kolva · Casa nuova");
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
    a->nome = "B";
    salva();
    passo();
    EXPECT_EQ(a->elencoCondiviso, "Kolva · A");
    EXPECT_EQ(titoloDi(a->elencoCondivisoID), "Kolva · A");
    ASSERT_EQ(c.avvisi().size(), 1);
    EXPECT_EQ(c.avvisi().front().id, "nome-occupato-" + uuid(*a) + "-Kolva · B");
    EXPECT_TRUE(c.avvisi().front().testo.contains("che resta «Kolva · A»"));
    EXPECT_EQ(b->elencoCondiviso, "Kolva · B");
}

TEST_F(Specchi, UnOmonimoNonSiPrendeFinCheCE)
{
    const QString suo = elencoDiAltri("Kolva · Casa");
    auto casa = progetto("Casa");
    salva();
    auto& c = avvia();
    EXPECT_FALSE(casa->conElenco());
    EXPECT_EQ(idAvvisi(), QStringList({"omonimo-" + uuid(*casa) + "-Kolva · Casa"}));
    EXPECT_EQ(c.proposta(), QStringList({"Casa"}));
    altri.cancellaElenco(suo);
    passo();
    EXPECT_TRUE(casa->specchio());
    EXPECT_TRUE(c.proposta().isEmpty());
}

// A list whose binding the store could not keep goes again, so the next pass makes and
// binds the mirror instead of calling its own list someone else's.
TEST_F(Specchi, UnSalvataggioFallitoNonLasciaElenchiSenzaProgetto)
{
    const auto elenchiDi = [this](const QString& titolo) {
        int quanti = 0;
        for (const agenda::Elenco& e : banca->elenchi())
            quanti += e.titolo == titolo;
        return quanti;
    };
    auto casa = progetto("Casa", 0);
    auto orto = progetto("Orto", 1);
    salva();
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
    EXPECT_TRUE(idAvvisi().isEmpty());
    EXPECT_TRUE(c.proposta().isEmpty());
}

TEST_F(Specchi, UnElencoCheNonSiRiesceAToglieraLoDice)
{
    auto casa = progetto("Casa", 0);
    salva();
    fallisciSalvataggio();
    elenchi->guasti.insert("eliminaElencoNuovo");
    auto& c = avvia();
    EXPECT_FALSE(casa->conElenco());
    ASSERT_TRUE(c.problema());
    EXPECT_TRUE(c.problema()->contains(
        spiega(ErrorePromemoria::nonSalvato(QStringLiteral("guasto di prova")), AmbitoErrore::promemoria)));
}

TEST_F(Specchi, UnErroreDelDatabaseFermaLaCreazione)
{
    auto uno = progetto("Uno", 0);
    auto due = progetto("Due", 1);
    auto tre = progetto("Tre", 2);
    salva();
    elenchi->guasti.insert("creaElencoNuovo:Kolva · Due");
    auto& c = avvia();
    EXPECT_TRUE(uno->specchio());
    EXPECT_FALSE(due->conElenco());
    EXPECT_FALSE(tre->conElenco());
    ASSERT_TRUE(c.problema());
    EXPECT_FALSE(c.problema()->contains(u'\n')) << "one sentence";
    EXPECT_EQ(c.proposta(), QStringList({"Due", "Tre"}));
}

namespace {

// Two mirror projects, a shared one, an archived mirror project and a list of the user's.
class Spostamenti : public Specchi {
protected:
    void SetUp() override
    {
        condiviso_ = legato("Condiviso", elencoDiAltri("Kolva · Condiviso"), false, 2);
        a = progetto("A", 0);
        b = progetto("B", 1);
        vecchio = progetto("Vecchio", 3);
        pane = compito("Pane", a);
        compito("Latte", b)->ordineManuale = 4;
        salva();
        avvia();
        vecchio->statoRaw = "archiviato";
        salva();
        passo();
        ASSERT_TRUE(a->specchio() && b->specchio() && vecchio->specchio() && pane->condivisoID);
        promemoriaPane = *pane->condivisoID;
    }

    std::shared_ptr<Progetto> condiviso_, a, b, vecchio;
    std::shared_ptr<Compito> pane;
    QString promemoriaPane;
};

} // namespace

TEST_F(Spostamenti, DaUnoSpecchioAUnAltroIlCompitoSegue)
{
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

TEST_F(Spostamenti, InUnElencoCondivisoTorna)
{
    altri.sposta(promemoriaPane, condiviso_->elencoCondivisoID);
    passo();
    EXPECT_EQ(pane->progetto(), a);
    EXPECT_EQ(titoliIn(a->elencoCondivisoID), QStringList({"Pane"}));
    EXPECT_TRUE(titoliIn(condiviso_->elencoCondivisoID).isEmpty());
    ASSERT_EQ(servizio->avvisi().size(), 1);
    EXPECT_EQ(servizio->avvisi().front().id, "condiviso-" + promemoriaPane + "-" + uuid(*condiviso_));
    EXPECT_TRUE(servizio->avvisi().front().testo.contains("in «Kolva · Condiviso»"));
    EXPECT_TRUE(servizio->avvisi().front().testo.endsWith("Ho rimesso il promemoria in «Kolva · A»."));
}

TEST_F(Spostamenti, FuoriDaUnElencoCondivisoNonTorna)
{
    auto diTutti = compito("Di tutti", condiviso_);
    salva();
    passo();
    const QString id = *diTutti->condivisoID;
    altri.sposta(id, b->elencoCondivisoID);
    passo();
    EXPECT_EQ(diTutti->progetto(), condiviso_);
    EXPECT_TRUE(servizio->avvisi().isEmpty());
}

TEST_F(Spostamenti, NelloSpecchioDiUnArchiviatoTorna)
{
    altri.sposta(promemoriaPane, vecchio->elencoCondivisoID);
    passo();
    EXPECT_EQ(pane->progetto(), a);
    EXPECT_EQ(titoliIn(a->elencoCondivisoID), QStringList({"Pane"}));
    ASSERT_EQ(servizio->avvisi().size(), 1);
    EXPECT_EQ(servizio->avvisi().front().id, "rimesso-" + promemoriaPane + "-" + vecchio->elencoCondivisoID);
    EXPECT_TRUE(servizio->avvisi().front().testo.contains("il task resta in «A»"));
}

TEST_F(Spostamenti, InUnElencoDellUtenteSiStacca)
{
    const QString spesa = elencoDiAltri("Spesa");
    altri.sposta(promemoriaPane, spesa);
    passo();
    EXPECT_EQ(pane->progetto(), a);
    EXPECT_NE(pane->condivisoID, promemoriaPane);
    EXPECT_EQ(titoliIn(a->elencoCondivisoID), QStringList({"Pane"})) << "a new reminder in the same pass";
    EXPECT_EQ(titoliIn(spesa), QStringList({"Pane"}));
    ASSERT_EQ(servizio->avvisi().size(), 1);
    EXPECT_EQ(servizio->avvisi().front().id, "staccato-" + promemoriaPane + "-" + spesa);
    EXPECT_TRUE(servizio->avvisi().front().testo.contains("nell'elenco «Spesa»"));
}

TEST_F(Spostamenti, UnaCopiaConUnIdentificativoNuovo)
{
    const agenda::Promemoria vecchia = promemoria(promemoriaPane);
    agenda::Promemoria copia = vecchia;
    copia.id.clear();
    copia.elenco = b->elencoCondivisoID;
    const QString nuova = banca->scrivi(copia);
    passo();
    EXPECT_EQ(pane->progetto(), a) << "the one it replaces is still there";

    altri.cancella(promemoriaPane);
    passo();
    EXPECT_EQ(pane->progetto(), b);
    EXPECT_EQ(pane->condivisoID, nuova);
    EXPECT_TRUE(pane->ancoraVivo());
}

TEST_F(Spostamenti, SenzaSpostamentiNienteSalvataggi)
{
    const int prima = salvataggi->chiamate;
    passo();
    EXPECT_EQ(salvataggi->chiamate, prima);
}
