#include "../Aiuti.h"
#include "ProxyGuasti.h"
#include "Supporto/RadicaleProva.h"
#include "Supporto/ServerProva.h"

#include "Piattaforma/Agenda/CalDAV/ClienteCalDAV.h"
#include "Piattaforma/Agenda/CalDAV/LettoreMultistatus.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace agenda;
using prova::aspetta;

namespace {

QByteArray compito(const QByteArray& uid, const QByteArray& titolo)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Prova//IT\r\nBEGIN:VTODO\r\nUID:" + uid
        + "\r\nSUMMARY:" + titolo + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
}

class ContoRadicale : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(radicale.pronto()) << radicale.registro().toStdString(); }

    ConnessioneDav connessione(const QUrl& dove, const QString& password = RadicaleProva::password())
    {
        return ConnessioneDav(rete, dove, RadicaleProva::utente(), password);
    }

    RadicaleProva radicale;
    std::shared_ptr<QNetworkAccessManager> rete = std::make_shared<QNetworkAccessManager>();
};

TEST_F(ContoRadicale, LaScopertaTrovaLaCasaELeSueCollezioni)
{
    ConnessioneDav c = connessione(radicale.indirizzo());
    ClienteCalDAV cliente(c);
    const auto casa = aspetta(cliente.scopri());
    ASSERT_TRUE(casa.valore) << casa.http.stato;
    EXPECT_EQ(casa.valore->url, QStringLiteral("/prova/"));
    EXPECT_TRUE(casa.valore->crea);

    EXPECT_EQ(aspetta(cliente.creaCollezione(QStringLiteral("/prova/spesa/"), QStringLiteral("Spesa & <casa>"),
                                             QStringLiteral("#2F7DE1FF"), false))
                  .stato,
              201);
    EXPECT_EQ(
        aspetta(cliente.creaCollezione(QStringLiteral("/prova/lavoro/"), QStringLiteral("Lavoro"), {}, true)).stato,
        201);
    const auto collezioni = aspetta(cliente.collezioni(casa.valore->url));
    ASSERT_TRUE(collezioni.valore);
    ASSERT_EQ(collezioni.valore->size(), 2);
    const CollezioneDav spesa =
        collezioni.valore->at(collezioni.valore->at(0).url == QStringLiteral("/prova/spesa/") ? 0 : 1);
    EXPECT_EQ(spesa.titolo, QStringLiteral("Spesa & <casa>"));
    EXPECT_EQ(spesa.colore, QStringLiteral("#2F7DE1FF"));
    EXPECT_TRUE(spesa.promemoria);
    EXPECT_FALSE(spesa.eventi);
    EXPECT_TRUE(spesa.scrivibile);
    EXPECT_FALSE(spesa.token.isEmpty());
    EXPECT_FALSE(spesa.etichetta.isEmpty());

    EXPECT_EQ(
        aspetta(cliente.cambiaCollezione(spesa.url, QStringLiteral("Spesa grande"), QStringLiteral("#E8590C"))).stato,
        207);
    const auto dopo = aspetta(cliente.collezioni(casa.valore->url));
    for (const CollezioneDav& x : *dopo.valore) {
        if (x.url == spesa.url) {
            EXPECT_EQ(x.titolo, QStringLiteral("Spesa grande"));
            EXPECT_NE(x.etichetta, spesa.etichetta);
        }
    }
}

TEST_F(ContoRadicale, GliOggettiSiScrivonoSoloSullEtichettaGiusta)
{
    ConnessioneDav c = connessione(radicale.indirizzo());
    ClienteCalDAV cliente(c);
    ASSERT_EQ(
        aspetta(cliente.creaCollezione(QStringLiteral("/prova/spesa/"), QStringLiteral("Spesa"), {}, false)).stato,
        201);
    const QString token = aspetta(cliente.collezioni(QStringLiteral("/prova/"))).valore->first().token;
    const QString href = QStringLiteral("/prova/spesa/latte.ics");
    const EsitoHttp nuovo = aspetta(cliente.metti(href, compito("latte", "latte"), {}));
    EXPECT_EQ(nuovo.stato, 201);
    ASSERT_FALSE(nuovo.etag.isEmpty());
    EXPECT_EQ(aspetta(cliente.metti(href, compito("latte", "doppio"), {})).stato, 412)
        << "un oggetto nuovo non ne sovrascrive uno";
    EXPECT_EQ(aspetta(cliente.metti(href, compito("latte", "x"), QStringLiteral("\"vecchia\""))).stato, 412);
    const EsitoHttp cambiato =
        aspetta(cliente.metti(href, compito("latte", "latte intero"), QString::fromUtf8(nuovo.etag)));
    EXPECT_TRUE(cambiato.riuscito());

    const auto elenco = aspetta(cliente.elenco(QStringLiteral("/prova/spesa/")));
    ASSERT_TRUE(elenco.valore);
    ASSERT_EQ(elenco.valore->size(), 1);
    EXPECT_EQ(elenco.valore->first().href, href);
    EXPECT_EQ(elenco.valore->first().etag.toUtf8(), cambiato.etag);
    const auto presi = aspetta(
        cliente.prendiMolti(QStringLiteral("/prova/spesa/"), {href, QStringLiteral("/prova/spesa/nessuno.ics")}));
    ASSERT_TRUE(presi.valore);
    ASSERT_EQ(presi.valore->oggetti.size(), 1);
    EXPECT_TRUE(presi.valore->oggetti.first().dati.contains("SUMMARY:latte intero"));
    EXPECT_EQ(presi.valore->tolti, QStringList{QStringLiteral("/prova/spesa/nessuno.ics")});

    const auto cambi = aspetta(cliente.cambiamenti(QStringLiteral("/prova/spesa/"), token));
    ASSERT_TRUE(cambi.valore);
    EXPECT_EQ(cambi.valore->cambiati.size(), 1);
    EXPECT_NE(cambi.valore->token, token);
    EXPECT_EQ(aspetta(cliente.togli(href, QStringLiteral("\"vecchia\""))).stato, 412);
    EXPECT_TRUE(aspetta(cliente.togli(href, QString::fromUtf8(cambiato.etag))).riuscito());
    const auto tolti = aspetta(cliente.cambiamenti(QStringLiteral("/prova/spesa/"), cambi.valore->token));
    ASSERT_TRUE(tolti.valore);
    EXPECT_EQ(tolti.valore->tolti, QStringList{href});
    const auto scaduto =
        aspetta(cliente.cambiamenti(QStringLiteral("/prova/spesa/"), QStringLiteral("http://radicale.org/ns/sync/0")));
    EXPECT_FALSE(scaduto.valore);
    EXPECT_EQ(scaduto.http.stato, 403);
}

TEST_F(ContoRadicale, UnaPasswordSbagliataNonScopreNulla)
{
    ConnessioneDav c = connessione(radicale.indirizzo(), QStringLiteral("sbagliata"));
    const auto casa = aspetta(ClienteCalDAV(c).scopri());
    EXPECT_FALSE(casa.valore);
    EXPECT_EQ(casa.http.stato, 401);
}

TEST_F(ContoRadicale, LeCredenzialiVannoSoloAlServerConfigurato)
{
    ServerProva altrove(
        [](const RichiestaRicevuta&) { return RispostaProva::di(207, "<multistatus xmlns=\"DAV:\"/>"); });
    ProxyGuasti proxy(radicale.porta());
    proxy.impostaAltrove(altrove.indirizzo());
    proxy.aggiungi({"PROPFIND", "/.well-known/caldav", ProxyGuasti::Guasto::altrove});
    ConnessioneDav c = connessione(proxy.indirizzo());
    const auto casa = aspetta(ClienteCalDAV(c).scopri());
    EXPECT_FALSE(casa.valore);
    EXPECT_EQ(casa.http.tipo, EsitoHttp::Tipo::fuoriOrigine);
    EXPECT_TRUE(altrove.ricevute().isEmpty()) << "un rinvio altrove non si segue";
    for (const QByteArray& testa : proxy.teste())
        EXPECT_FALSE(testa.contains(RadicaleProva::password().toUtf8()))
            << "la password non va mai in chiaro nell'indirizzo";
    for (const char* fuori : {"//203.0.113.9/x", "http://203.0.113.9/x", "x.ics"})
        EXPECT_EQ(aspetta(c.invia("GET", QString::fromLatin1(fuori))).tipo, EsitoHttp::Tipo::fuoriOrigine) << fuori;
    EXPECT_EQ(proxy.contaRichieste("GET"), 0);
}

TEST(ConnessioneDav, RifiutaGliIndirizziSenzaCifraturaOSbagliati)
{
    const QList<std::pair<const char*, bool>> casi{
        {"https://caldav.example.com/", true},
        {"https://caldav.example.com:8443/dav/utente/", true},
        {"http://127.0.0.1:5232/", true},
        {"http://localhost:5232/", true},
        {"http://[::1]:5232/", true},
        {"http://caldav.example.com/", false},
        {"http://127.0.0.1.example.com/", false},
        {"ftp://caldav.example.com/", false},
        {"https://utente:segreto@caldav.example.com/", false},
        {"caldav.example.com", false},
        {"", false},
    };
    for (const auto& [indirizzo, buono] : casi)
        EXPECT_EQ(!ConnessioneDav::rifiuto(QUrl(QString::fromLatin1(indirizzo))).has_value(), buono) << indirizzo;
}

TEST(ConnessioneDav, SegueSoloGliHrefDellaSuaOrigine)
{
    ConnessioneDav c(std::make_shared<QNetworkAccessManager>(), QUrl(QStringLiteral("https://dav.example.com/casa/")),
                     {}, {});
    const QList<std::pair<const char*, std::optional<QString>>> casi{
        {"/prova/spesa/", QStringLiteral("/prova/spesa/")},
        {"https://dav.example.com/prova/x.ics", QStringLiteral("/prova/x.ics")},
        {"https://DAV.example.com:443/prova/", QStringLiteral("/prova/")},
        {"x.ics", QStringLiteral("/prova/spesa/x.ics")},
        {"/prova/../altro/", QStringLiteral("/altro/")},
        {"/prova/a%20b.ics", QStringLiteral("/prova/a%20b.ics")},
        {"http://dav.example.com/prova/", std::nullopt},
        {"https://dav.example.com:8443/prova/", std::nullopt},
        {"https://altro.example.com/prova/", std::nullopt},
        {"https://utente@dav.example.com/prova/", std::nullopt},
        {"//altro.example.com/prova/", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [href, atteso] : casi)
        EXPECT_EQ(c.percorso(QString::fromLatin1(href), QStringLiteral("/prova/spesa/")), atteso) << href;
}

TEST(ConnessioneDav, UnaRispostaTroppoGrandeOFermaFinisce)
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    bool muto = false;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket* s = server.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [&muto, s] {
            s->readAll();
            if (!muto)
                s->write("HTTP/1.1 200 OK\r\nContent-Length: 400000000\r\n\r\nabc");
        });
    });
    ConnessioneDav c(std::make_shared<QNetworkAccessManager>(),
                     QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort())), {}, {});
    EXPECT_EQ(aspetta(c.invia("GET", QStringLiteral("/grande"))).tipo, EsitoHttp::Tipo::troppoGrande);
    muto = true;
    c.impostaAttesa(300);
    EXPECT_EQ(aspetta(c.invia("GET", QStringLiteral("/muto"))).tipo, EsitoHttp::Tipo::tempoScaduto);
}

// --- The multistatus reader --------------------------------------------------------------------

const QByteArray buono = R"(<?xml version="1.0" encoding="utf-8"?>
<D:multistatus xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">
 <D:response><D:href>/prova/spesa/</D:href>
  <D:propstat><D:prop><D:resourcetype><D:collection/><C:calendar/></D:resourcetype>
   <C:supported-calendar-component-set><C:comp name="vtodo"/></C:supported-calendar-component-set>
   <D:displayname>Spesa &amp; casa</D:displayname></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat>
  <D:propstat><D:prop><D:getetag/></D:prop><D:status>HTTP/1.1 404 Not Found</D:status></D:propstat>
 </D:response>
 <D:response><D:href>/prova/spesa/via.ics</D:href><D:status>HTTP/1.1 404 Not Found</D:status></D:response>
 <D:sync-token>http://radicale.org/ns/sync/abc</D:sync-token>
</D:multistatus>)";

TEST(LettoreMultistatus, LeggeRisposteProprietaEStati)
{
    const auto m = leggiMultistatus(buono);
    ASSERT_TRUE(m);
    ASSERT_EQ(m->risposte.size(), 2);
    const RispostaDav& spesa = m->risposte.first();
    EXPECT_EQ(spesa.href, QStringLiteral("/prova/spesa/"));
    ASSERT_TRUE(spesa.trovata(dav::nome(dav::ns, QStringLiteral("displayname"))));
    EXPECT_EQ(spesa.trovata(dav::nome(dav::ns, QStringLiteral("displayname")))->testo, QStringLiteral("Spesa & casa"));
    EXPECT_TRUE(spesa.trovata(dav::nome(dav::ns, QStringLiteral("resourcetype")))
                    ->elementi.contains(dav::nome(dav::caldav, QStringLiteral("calendar"))));
    EXPECT_EQ(spesa.trovata(dav::nome(dav::caldav, QStringLiteral("supported-calendar-component-set")))->componenti,
              QStringList{QStringLiteral("VTODO")});
    EXPECT_FALSE(spesa.trovata(dav::nome(dav::ns, QStringLiteral("getetag")))) << "una proprietà 404 non c'è";
    EXPECT_EQ(m->risposte.at(1).stato, 404);
    EXPECT_EQ(m->token, QStringLiteral("http://radicale.org/ns/sync/abc"));
}

TEST(LettoreMultistatus, RifiutaCioCheUnServerNonDeveMandare)
{
    QByteArray profondo = "<D:multistatus xmlns:D=\"DAV:\"><D:response><D:propstat><D:prop><D:x>";
    for (int i = 0; i < 100; ++i)
        profondo += "<D:a>";
    const QList<QByteArray> casi{
        "",
        "<html>no</html>",
        buono.left(buono.size() / 2),
        R"(<?xml version="1.0"?><!DOCTYPE m [<!ENTITY x SYSTEM "file:///etc/passwd">]><D:multistatus xmlns:D="DAV:"><D:response><D:href>&x;</D:href></D:response></D:multistatus>)",
        R"(<?xml version="1.0"?><!DOCTYPE m [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;">]><D:multistatus xmlns:D="DAV:"/>)",
        R"(<D:multistatus xmlns:D="DAV:"><D:response><D:href>&nonDichiarata;</D:href></D:response></D:multistatus>)",
        R"(<multistatus><response/></multistatus>)",
        R"(<D:multistatus xmlns:D="DAV:"></D:multistatus><D:multistatus xmlns:D="DAV:"/>)",
        profondo,
    };
    for (const QByteArray& c : casi)
        EXPECT_FALSE(leggiMultistatus(c)) << c.left(120).toStdString();
    EXPECT_EQ(codiceStato(QStringLiteral("HTTP/1.1 207 Multi-Status")), 207);
    EXPECT_EQ(codiceStato(QStringLiteral("HTTP/1.1 abc")), 0);
    EXPECT_EQ(codiceStato(QStringLiteral("200")), 0);
}

} // namespace
