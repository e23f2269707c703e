#include "Conto.h"

using namespace agenda;
using namespace prova;

namespace {

QStringList idDi(const QList<Promemoria>& voci)
{
    QStringList fuori;
    for (const Promemoria& p : voci)
        fuori.append(p.id);
    fuori.sort();
    return fuori;
}

// A list of the phone with two items that this computer already holds.
class ContoConDueVoci : public ContoSincronizzato {
protected:
    void SetUp() override
    {
        ContoSincronizzato::SetUp();
        collezione = telefono.creaElenco(QStringLiteral("Spesa"));
        telefono.metti(collezione, calendario("VTODO", "UID:latte-1\r\nSUMMARY:latte\r\n"));
        telefono.metti(collezione, calendario("VTODO", "UID:pane-1\r\nSUMMARY:pane\r\n"));
        sincronizzaBene();
        lista = elencoDi(collezione);
        prima = idDi(voci(lista));
        ASSERT_EQ(prima.size(), 2);
    }

    QString collezione;
    QString lista;
    QStringList prima;
};

struct GuastoLettura {
    const char* nome;
    QByteArray metodo;
    ProxyGuasti::Guasto guasto;
    // An empty change report with a new token is the server's word: what it left out stays out.
    bool poiArriva = true;
};

class LetturaGuasta : public ContoConDueVoci, public ::testing::WithParamInterface<GuastoLettura> { };

TEST_P(LetturaGuasta, NonToglieNullaQui)
{
    // The phone changes the list, so that this computer has to read it again.
    telefono.metti(collezione, calendario("VTODO", "UID:uova-1\r\nSUMMARY:uova\r\n"));
    proxy.aggiungi({GetParam().metodo, "", GetParam().guasto});
    sincronizza();
    ASSERT_TRUE(deposito->elenco(lista)) << "l'elenco resta";
    for (const QString& id : prima)
        EXPECT_TRUE(idDi(voci(lista)).contains(id)) << "una lettura guasta non toglie nulla";

    proxy.pulisci();
    sincronizzaBene();
    const QStringList dopo = idDi(voci(lista));
    EXPECT_EQ(dopo.size(), GetParam().poiArriva ? 3 : 2);
    for (const QString& id : prima)
        EXPECT_TRUE(dopo.contains(id));
}

INSTANTIATE_TEST_SUITE_P(Guasti, LetturaGuasta,
                         ::testing::Values(GuastoLettura{"ReportVuoto", "REPORT", ProxyGuasti::Guasto::vuota, false},
                                           GuastoLettura{"ReportTroncato", "REPORT", ProxyGuasti::Guasto::troncata},
                                           GuastoLettura{"ReportErrato", "REPORT", ProxyGuasti::Guasto::errore500},
                                           GuastoLettura{"ReportPerso", "REPORT", ProxyGuasti::Guasto::rispostaPersa},
                                           GuastoLettura{"CasaVuota", "PROPFIND", ProxyGuasti::Guasto::vuota},
                                           GuastoLettura{"CasaTroncata", "PROPFIND", ProxyGuasti::Guasto::troncata},
                                           GuastoLettura{"CasaErrata", "PROPFIND", ProxyGuasti::Guasto::errore500}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(ContoConDueVoci, UnElencoVuotoSenzaTokenSiVerificaVocePerVoce)
{
    proxy.aggiungi({"PROPFIND", collezione.toUtf8(), ProxyGuasti::Guasto::vuota});
    proxy.aggiungi({"", "", ProxyGuasti::Guasto::senzaToken});
    telefono.metti(collezione, calendario("VTODO", "UID:uova-1\r\nSUMMARY:uova\r\n"));
    sincronizza();
    EXPECT_EQ(idDi(voci(lista)), prima) << "ogni voce risponde da sé: nessuna è sparita";
    EXPECT_GE(proxy.contaRichieste("GET"), 2);

    proxy.pulisci();
    sincronizzaBene();
    EXPECT_EQ(voci(lista).size(), 3);
}

TEST_F(ContoConDueVoci, UnaLetturaMultiplaCheTaceUnaVoceNonLaPerde)
{
    telefono.metti(collezione, calendario("VTODO", "UID:uova-1\r\nSUMMARY:uova\r\n"));
    proxy.aggiungi({"REPORT", collezione.toUtf8(), ProxyGuasti::Guasto::vuota, 2});
    proxy.aggiungi({"", "", ProxyGuasti::Guasto::senzaToken});
    EXPECT_NE(sincronizza(), EsitoCorsa::completa);
    EXPECT_EQ(idDi(voci(lista)), prima);
    proxy.pulisci();
    proxy.aggiungi({"", "", ProxyGuasti::Guasto::senzaToken});
    sincronizzaBene();
    EXPECT_EQ(voci(lista).size(), 3) << "l'etichetta non è andata oltre la voce mai letta";
}

// Another client removes an item between the reading that names it and the multiget that
// fetches it; `senzaToken`: the reading is the full listing rather than a sync report.
class VoceToltaNelFrattempo : public ContoConDueVoci, public ::testing::WithParamInterface<bool> { };

TEST_P(VoceToltaNelFrattempo, LaLetturaFinisceEQuiSparisceAnchEssa)
{
    Telefono::Oggetto latte;
    for (const Telefono::Oggetto& o : telefono.oggetti(collezione)) {
        if (o.dati.contains("UID:latte-1"))
            latte = o;
    }
    telefono.cambia(latte.percorso, calendario("VTODO", "UID:latte-1\r\nSUMMARY:latte di capra\r\n"));
    ProxyGuasti::Regola altroCliente{"REPORT", collezione.toUtf8(), ProxyGuasti::Guasto::intanto, 1,
                                     "calendar-multiget"};
    altroCliente.intanto = [&] { telefono.togli(latte.percorso); };
    proxy.aggiungi(altroCliente);
    if (GetParam())
        proxy.aggiungi({"", "", ProxyGuasti::Guasto::senzaToken});

    sincronizzaBene();
    ASSERT_EQ(telefono.oggetti(collezione).size(), 1u) << "l'altro ha tolto il latte nel frattempo";
    const QList<Promemoria> rimaste = voci(lista);
    ASSERT_EQ(rimaste.size(), 1);
    EXPECT_EQ(rimaste.first().titolo, QStringLiteral("pane"));
    EXPECT_EQ(pendenti(), 0);

    proxy.pulisci();
    sincronizzaBene();
    EXPECT_EQ(idDi(voci(lista)), idDi(rimaste));
}

INSTANTIATE_TEST_SUITE_P(Letture, VoceToltaNelFrattempo, ::testing::Bool(),
                         [](const auto& caso) { return std::string(caso.param ? "ElencoCompleto" : "Report"); });

TEST_F(ContoConDueVoci, UnaRimozioneVeraSulTelefonoArrivaQuiEUnElencoToltoSparisce)
{
    const Telefono::Oggetto latte = telefono.oggetti(collezione).first();
    const QString tolto =
        std::get<Promemoria>(agenda::leggiIcal(latte.dati, QTimeZone::systemTimeZone())->elemento).titolo;
    telefono.togli(latte.percorso);
    sincronizzaBene();
    ASSERT_EQ(voci(lista).size(), 1);
    EXPECT_NE(voci(lista).first().titolo, tolto);

    telefono.togliElenco(collezione);
    sincronizzaBene();
    EXPECT_FALSE(deposito->elenco(lista));
    EXPECT_TRUE(elencoDi(collezione).isEmpty());
}

TEST_F(ContoConDueVoci, SenzaTokenBastaLEtichettaDellaCollezione)
{
    proxy.aggiungi({"", "", ProxyGuasti::Guasto::senzaToken});
    sincronizzaBene();
    const int letture = proxy.contaRichieste("REPORT");
    sincronizzaBene();
    EXPECT_EQ(proxy.contaRichieste("REPORT"), letture) << "etichetta uguale: nulla da leggere";

    for (const Telefono::Oggetto& o : telefono.oggetti(collezione)) {
        if (o.dati.contains("UID:pane-1"))
            telefono.cambia(o.percorso, calendario("VTODO", "UID:pane-1\r\nSUMMARY:pane nero\r\n"));
    }
    sincronizzaBene();
    EXPECT_GT(proxy.contaRichieste("REPORT"), letture);
    EXPECT_EQ(idDi(voci(lista)), prima);
    QStringList titoli;
    for (const Promemoria& p : voci(lista))
        titoli.append(p.titolo);
    EXPECT_TRUE(titoli.contains(QStringLiteral("pane nero")));
}

TEST_F(ContoConDueVoci, UnaVoceCheIlTelefonoSpostaInUnAltraCollezioneTieneIlSuoIdentificativo)
{
    const QString casa = telefono.creaElenco(QStringLiteral("Casa"));
    for (const Telefono::Oggetto& o : telefono.oggetti(collezione)) {
        if (o.dati.contains("UID:pane-1"))
            telefono.togli(o.percorso);
    }
    telefono.metti(casa, calendario("VTODO", "UID:pane-1\r\nSUMMARY:pane\r\n"));
    sincronizzaBene();
    const QList<Promemoria> laggiu = voci(elencoDi(casa));
    ASSERT_EQ(laggiu.size(), 1);
    EXPECT_TRUE(prima.contains(laggiu.first().id)) << "stesso UID, stesso identificativo";
    ASSERT_EQ(voci(lista).size(), 1);
    EXPECT_NE(voci(lista).first().id, laggiu.first().id);
    EXPECT_EQ(pendenti(), 0);
}

TEST_F(ContoSincronizzato, UnaRispostaPersaAUnaCreazioneNonFaUnDoppione)
{
    sincronizzaBene();
    const QString lista = listaAccount(QStringLiteral("Casa"));
    sincronizzaBene();
    const QString collezione = collezioneDi(lista);
    proxy.aggiungi({"PUT", "", ProxyGuasti::Guasto::rispostaPersa});
    Promemoria p;
    p.elenco = lista;
    p.titolo = QStringLiteral("caldaia");
    p.id = salva(p);
    EXPECT_EQ(sincronizza(), EsitoCorsa::nonRaggiungibile);
    EXPECT_EQ(telefono.oggetti(collezione).size(), 1) << "il server l'ha scritto, la risposta è persa";
    EXPECT_EQ(pendenti(), 1);

    proxy.pulisci();

    sincronizzaBene();
    EXPECT_EQ(telefono.oggetti(collezione).size(), 1);
    ASSERT_EQ(voci(lista).size(), 1);
    EXPECT_EQ(voci(lista).first().id, p.id);
    EXPECT_EQ(pendenti(), 0);
}

TEST_F(ContoConDueVoci, SpentoERiaccesoLAccountTornaConGliStessiIdentificativi)
{
    agenda::ImpostazioniAccount spento = impostazioni();
    spento.attivo = false;
    ASSERT_FALSE(motore->impostaAccount(spento));
    EXPECT_EQ(deposito->sorgenti().size(), 1) << "spento, l'account non c'è";
    EXPECT_FALSE(deposito->elenco(lista));

    apri();
    ASSERT_FALSE(motore->impostaAccount(impostazioni()));
    sincronizzaBene();
    EXPECT_EQ(deposito->sorgenti().size(), 2);
    EXPECT_EQ(idDi(voci(lista)), prima);
    EXPECT_EQ(telefono.oggetti(collezione).size(), 2);
    EXPECT_EQ(proxy.contaRichieste("PUT"), 0) << "nulla da riscrivere";
}

} // namespace
