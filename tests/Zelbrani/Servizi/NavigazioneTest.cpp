#include "Zelbrani/Servizi/Navigazione.h"

#include "Supporto/ArchivioProva.h"
#include "Zelbrani/Servizi/IndirizzoZelbrani.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Contenitori.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Pagina = Navigazione::Pagina;
using SpuntaRecente = Navigazione::SpuntaRecente;

const QUuid progettoA = QUuid::createUuid();
const QUuid progettoB = QUuid::createUuid();
const QUuid compito = QUuid::createUuid();

struct Campo {
    const char* nome;
    void (Navigazione::*segnale)();
    std::function<void(Navigazione&)> scrivi;
};

// Each field written twice with one value: only the first write tells anyone.
TEST(Navigazione, UnaScritturaUgualeNonAvvisaNessuno)
{
    const SpuntaRecente spunta = SpuntaRecente::nuova(compito, "Preventivo");
    const Campo campi[] = {
        {"schedaAperta", &Navigazione::schedaApertaCambiata, [](Navigazione& n) { n.impostaSchedaAperta(compito); }},
        {"percorso", &Navigazione::percorsoCambiato,
         [](Navigazione& n) {
             n.impostaPercorso({Pagina::progetto(progettoA), Pagina::liste()});
         }},
        {"mostraNuovoProgetto", &Navigazione::mostraNuovoProgettoCambiato,
         [](Navigazione& n) { n.impostaMostraNuovoProgetto(true); }},
        {"mostraImporta", &Navigazione::mostraImportaCambiato, [](Navigazione& n) { n.impostaMostraImporta(true); }},
        {"richiestaNuovoTask", &Navigazione::richiestaNuovoTaskCambiata,
         [](Navigazione& n) { n.impostaRichiestaNuovoTask(1); }},
        {"compitoScelto", &Navigazione::compitoSceltoCambiato, [](Navigazione& n) { n.impostaCompitoScelto(compito); }},
        {"compitoDaAprire", &Navigazione::compitoDaAprireCambiato,
         [](Navigazione& n) { n.impostaCompitoDaAprire(compito); }},
        {"richiestaChiudiPannello", &Navigazione::richiestaChiudiPannelloCambiata,
         [](Navigazione& n) { n.impostaRichiestaChiudiPannello(3); }},
        {"spuntaRecente", &Navigazione::spuntaRecenteCambiata,
         [spunta](Navigazione& n) { n.impostaSpuntaRecente(spunta); }},
        {"cancellaRichiesta", &Navigazione::cancellaRichiestaCambiata,
         [spunta](Navigazione& n) { n.impostaCancellaRichiesta(spunta); }},
        {"aspettoRichiesto", &Navigazione::aspettoRichiestoCambiato,
         [spunta](Navigazione& n) { n.impostaAspettoRichiesto(spunta); }},
        {"testoAspetto", &Navigazione::testoAspettoCambiato, [](Navigazione& n) { n.impostaTestoAspetto("Luca"); }},
    };
    for (const Campo& campo : campi) {
        Navigazione n;
        QSignalSpy spia(&n, campo.segnale);
        campo.scrivi(n);
        campo.scrivi(n);
        EXPECT_EQ(spia.count(), 1) << campo.nome;
    }
}

TEST(Navigazione, ValoriIniziali)
{
    const Navigazione n;
    EXPECT_FALSE(n.schedaAperta());
    EXPECT_TRUE(n.percorso().isEmpty());
    EXPECT_FALSE(n.mostraNuovoProgetto() || n.mostraImporta());
    EXPECT_EQ(n.richiestaNuovoTask() + n.richiestaChiudiPannello() + n.cambi(), 0);
    EXPECT_FALSE(n.compitoScelto() || n.compitoDaAprire());
    EXPECT_FALSE(n.spuntaRecente() || n.cancellaRichiesta() || n.aspettoRichiesto());
    EXPECT_TRUE(n.testoAspetto().isEmpty());
    EXPECT_FALSE(n.archivio || n.finestra || n.gestoreAnnulla);
    EXPECT_TRUE(n.pilaSpunte().empty());
    n.apriCattura();
}

TEST(Navigazione, UnaSpuntaNuovaDelloStessoTaskAvvisaComunque)
{
    Navigazione n;
    QSignalSpy spia(&n, &Navigazione::spuntaRecenteCambiata);
    n.impostaSpuntaRecente(SpuntaRecente::nuova(compito, "Preventivo"));
    n.impostaSpuntaRecente(SpuntaRecente::nuova(compito, "Preventivo"));
    EXPECT_EQ(spia.count(), 2) << "each value has its own token";
    n.impostaSpuntaRecente(std::nullopt);
    n.impostaSpuntaRecente(std::nullopt);
    EXPECT_EQ(spia.count(), 3);
}

TEST(Navigazione, ProgettoApertoGuardaSoloLUltimaPagina)
{
    Navigazione n;
    EXPECT_FALSE(n.progettoAperto());
    n.impostaPercorso({Pagina::progetto(progettoA), Pagina::daSmistare()});
    EXPECT_FALSE(n.progettoAperto());
    n.impostaPercorso({Pagina::daSmistare(), Pagina::progetto(progettoB)});
    EXPECT_EQ(n.progettoAperto(), progettoB);
    n.impostaPercorso({Pagina::liste()});
    EXPECT_FALSE(n.progettoAperto());
    EXPECT_NE(Pagina::progetto(progettoA), Pagina::progetto(progettoB));
    EXPECT_EQ(qHash(Pagina::progetto(progettoA)), qHash(Pagina::progetto(progettoA)));
}

TEST(Navigazione, OgniSalvataggioContaAncheSeNonCambiaNulla)
{
    Archivio archivio{std::shared_ptr<persistenza::Contenitore>(contenitoreInMemoria())};
    auto n = std::make_shared<Navigazione>();
    archivio.aggiungiOsservatore(n);
    QSignalSpy spia(n.get(), &Navigazione::cambiCambiati);
    ASSERT_TRUE(archivio.scritto());
    ASSERT_TRUE(archivio.scritto());
    EXPECT_EQ(n->cambi(), 2);
    EXPECT_EQ(spia.count(), 2);

    archivio.contesto().fallisciSalvataggi();
    EXPECT_FALSE(archivio.scritto());
    EXPECT_EQ(n->cambi(), 2) << "a failed save tells nobody";
}

struct Indirizzo {
    QString testo;
    // What the link does: 'c' opens the capture panel, 'd' the dashboard, '-' nothing.
    char effetto;
    std::optional<QString> ospite;
};

TEST(Navigazione, ApriLeggeIlTestoComeScritto)
{
    const QString lungo = "zelbrani://cattura/" + QString(5000, 'a');
    const Indirizzo casi[] = {
        {"zelbrani://cattura", 'c', "cattura"},
        {"zelbrani://cruscotto", 'd', "cruscotto"},
        {"zelbrani://cruscotto/pagina?x=1#fondo", 'd', "cruscotto"},
        {"zelbrani://cattura?x", 'c', "cattura"},
        {"zelbrani://cattura#x", 'c', "cattura"},
        {"zelbrani://utente@cattura", 'c', "cattura"},
        {"zelbrani://utente:segreto@cruscotto:8080/x", 'd', "cruscotto"},
        {"zelbrani://cattura:", 'c', "cattura"},
        {"zelbrani://cattura:ottanta", '-', std::nullopt},
        {"zelbrani://compito/" + compito.toString(QUuid::WithoutBraces).toUpper(), '-', "compito"},
        {"zelbrani://CATTURA", '-', "CATTURA"},
        {"zelbrani://Cruscotto", '-', "Cruscotto"},
        {"zelbrani://cattur%61", '-', "cattur%61"},
        {"zelbrani://%63ruscotto", '-', "%63ruscotto"},
        {"ZELBRANI://cruscotto", '-', std::nullopt},
        {"Zelbrani://cattura", '-', std::nullopt},
        {"zelbrani:cruscotto", '-', std::nullopt},
        {"zelbrani:/cruscotto", '-', std::nullopt},
        {"zelbrani:///cattura", '-', std::nullopt},
        {"zelbrani://", '-', std::nullopt},
        {"zelbrani://@", '-', std::nullopt},
        {"altro://cruscotto", '-', std::nullopt},
        {"https://cattura", '-', std::nullopt},
        {" zelbrani://cattura", '-', std::nullopt},
        {"zelbrani://cattura ", '-', std::nullopt},
        {"zelbrani://cattura\n", '-', std::nullopt},
        {"zelbrani://[::1]:80", '-', "[::1]"},
        {"zelbrani://[::1", '-', std::nullopt},
        {"", '-', std::nullopt},
        {lungo, '-', std::nullopt},
    };
    for (const Indirizzo& caso : casi) {
        Navigazione n;
        int catture = 0;
        n.apriCattura = [&] { ++catture; };
        const QList<Pagina> progetto{Pagina::progetto(progettoA)};
        n.impostaPercorso(progetto);
        n.impostaCompitoScelto(compito);
        n.impostaSchedaAperta(compito);
        n.impostaMostraImporta(true);

        n.apri(caso.testo);
        const std::string nome = caso.testo.left(60).toStdString();
        EXPECT_EQ(ospiteZelbrani(caso.testo), caso.ospite) << nome;
        EXPECT_EQ(catture, caso.effetto == 'c' ? 1 : 0) << nome;
        EXPECT_EQ(n.percorso().isEmpty(), caso.effetto == 'd') << nome;
        EXPECT_EQ(n.compitoScelto(), compito) << nome;
        EXPECT_EQ(n.schedaAperta(), compito) << nome;
        EXPECT_TRUE(n.mostraImporta()) << nome;
    }
}

TEST(Navigazione, IlCruscottoGiaApertoNonAvvisaNessuno)
{
    Navigazione n;
    QSignalSpy spia(&n, &Navigazione::percorsoCambiato);
    n.apri("zelbrani://cruscotto");
    EXPECT_EQ(spia.count(), 0);
}

class SegnaFatto : public ArchivioProva {
protected:
    SegnaFatto() { n.archivio = &archivio; }

    Navigazione n;
};

TEST_F(SegnaFatto, UnaSpuntaSalvataMostraIlTaskNelToast)
{
    const auto c = compito("Preventivo", progetto("Casa"));
    salva();
    n.segnaFatto(c->id);
    EXPECT_TRUE(c->fatto);
    ASSERT_TRUE(n.spuntaRecente());
    EXPECT_EQ(n.spuntaRecente()->id, c->id);
    EXPECT_EQ(n.spuntaRecente()->titolo, "Preventivo");
    EXPECT_FALSE(n.spuntaRecente()->gettone.isNull());
}

// Already done, missing, not saved or no store: no toast, and the store as it was.
TEST_F(SegnaFatto, SenzaSalvataggioNessunToast)
{
    const auto fatto = compito("Già fatto", progetto("Casa"));
    fatto->fatto = true;
    const auto aperto = compito("Aperto", progetto("Ufficio"));
    salva();

    n.segnaFatto(fatto->id);
    n.segnaFatto(QUuid::createUuid());
    fallisciSalvataggio();
    n.segnaFatto(aperto->id);
    EXPECT_FALSE(aperto->fatto) << "the failed save was rolled back";
    EXPECT_TRUE(archivio.ultimoErrore());
    n.archivio.clear();
    n.segnaFatto(aperto->id);
    EXPECT_FALSE(aperto->fatto);
    EXPECT_FALSE(n.spuntaRecente());
}

} // namespace
