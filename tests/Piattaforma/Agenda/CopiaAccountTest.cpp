/*
 * Checks the life of an account's copy kept in the same SQLite file as the local lists: when it
 * shows, when it hides, when it is dropped, and which writes enter its journal. The fixture fills
 * the copy through CopiaAccount and reads it back through a Deposito, both over one BancaFile, so
 * a change made on one side must show on the other. The copy stays out of sight until
 * segnaCompleta, so tests that need the account visible call that first. The last test builds an
 * older schema by hand and opens it through BancaFile.
 */
#include "Aiuti.h"

#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/ConnessioneSqlite.h"
#include "Piattaforma/Agenda/CopiaAccount.h"
#include "Piattaforma/Agenda/Deposito.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace agenda;
using prova::aspetta;

namespace {

const QString kolva = QStringLiteral("it.tembrix.Zelbrani");
const QString account = QString::fromLatin1(BancaFile::idAccount);
const QString locale = QString::fromLatin1(BancaFile::idLocale);

// A local file holding an account's copy, written as the sync engine would.
class CopiaDelFile : public ::testing::Test {
protected:
    // Leaves the copy written but not marked complete, which is the state the first test starts
    // from. prepara sets the key before anything is written, and the list goes in first because
    // the reminder and its server record both need the identifier it returns.
    CopiaDelFile()
    {
        copia.prepara(QStringLiteral("http://127.0.0.1:1|prova"));
        copia.inTransazione([&] {
            Elenco e = prova::elenco(QStringLiteral("Spesa"), account);
            ElencoServer server;
            server.url = QStringLiteral("/prova/spesa/");
            lista = copia.scriviElencoServer(e, server);
            Promemoria p;
            p.elenco = lista;
            p.titolo = QStringLiteral("latte");
            p.id = QStringLiteral("LATTE");
            // The item is LATTE here and latte on the server; the different case lets a test tell
            // the identifier from the UID.
            copia.scriviRemoto(p,
                               {p.id, lista, QStringLiteral("/prova/spesa/latte.ics"), QStringLiteral("latte"),
                                QStringLiteral("\"1\""), "BEGIN:VCALENDAR"});
        });
    }

    // Keeps the order in which the sources are returned, so the comparisons below check order as
    // well as content.
    QStringList titoliSorgenti() const
    {
        QStringList t;
        for (const Sorgente& s : d.sorgenti())
            t.append(s.id);
        return t;
    }

    int pendenti() { return banca->statoSincronia(account).pendenti; }

    // The order of the members matters: each initializer uses the ones above it. Destruction runs
    // the other way, so the handles on the file go before the temporary directory that holds it.
    QTemporaryDir cartella;
    QString percorso = cartella.filePath(QStringLiteral("Agenda.sqlite"));
    // Access is granted before the Deposito member is built, because a handle reads according to
    // the access it had at creation too.
    static std::shared_ptr<BancaFile> aperta(const QString& percorso)
    {
        auto b = std::make_shared<BancaFile>(percorso);
        for (TipoEntita t : {TipoEntita::evento, TipoEntita::promemoria})
            b->impostaAccesso(kolva, t, StatoAccesso::completo);
        return b;
    }

    std::shared_ptr<BancaFile> banca = aperta(percorso);
    Deposito d{banca, kolva};
    CopiaAccount copia{*banca};
    QString lista;
};

TEST_F(CopiaDelFile, LAccountCompareDopoLaPrimaSincroniaCompletaESpentoSparisceSenzaPerdereNulla)
{
    // The rows are already in the file, yet source, list, item and query all act as if the account
    // were absent.
    EXPECT_EQ(titoliSorgenti(), QStringList{locale});
    EXPECT_FALSE(d.elenco(lista));
    EXPECT_FALSE(d.elemento(QStringLiteral("LATTE")));
    EXPECT_TRUE(aspetta(d.promemoria({}))->isEmpty());

    prova::Contatore avvisi(banca.get(), &Banca::sincroniaCambiata);
    copia.segnaCompleta(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
    EXPECT_GE(avvisi.volte, 1);
    EXPECT_EQ(titoliSorgenti(), (QStringList{locale, account}));
    // Taking the last source relies on the order just checked, with the account after the local
    // one.
    const Sorgente s = d.sorgenti().last();
    EXPECT_EQ(s.tipo, TipoSorgente::calDAV);
    EXPECT_EQ(s.titolo, QStringLiteral("iCloud"));
    EXPECT_EQ(d.elenco(lista)->titolo, QStringLiteral("Spesa"));
    EXPECT_EQ(banca->statoSincronia(account).ultima, QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));

    copia.mostra(false);
    EXPECT_EQ(titoliSorgenti(), QStringList{locale});
    EXPECT_TRUE(aspetta(d.promemoria({}))->isEmpty());
    // Hidden lists are refused with the same code as a list that does not exist.
    EXPECT_EQ(prova::codiceDi([&] {
                  Promemoria p;
                  p.elenco = lista;
                  d.salva(p, true);
              }),
              CodiceErrore::nessunElenco)
        << "un account spento non si scrive";

    // The key equals the one used in the constructor, so prepara keeps the copy, and mostra(true)
    // brings it back without a second segnaCompleta.
    copia.prepara(QStringLiteral("http://127.0.0.1:1|prova"));
    copia.mostra(true);
    EXPECT_EQ(std::get<Promemoria>(*d.elemento(QStringLiteral("LATTE"))).titolo, QStringLiteral("latte"));
    EXPECT_EQ(copia.perUid(QStringLiteral("latte"))->id, QStringLiteral("LATTE"));
}

// What every computer of the account calls an item: the server's UID once it has one, until
// then the identifier that the first push gives it as UID.
TEST_F(CopiaDelFile, LUidEQuelloDelServerOppureLIdentificativo)
{
    EXPECT_EQ(banca->uid(QStringLiteral("LATTE")), QStringLiteral("latte"));
    // PANE was never written, so the lookup falls back to the identifier it was given.
    EXPECT_EQ(banca->uid(QStringLiteral("PANE")), QStringLiteral("PANE"));
}

TEST_F(CopiaDelFile, UnAltroAccountNonEreditaLaCopiaDelPrimo)
{
    copia.segnaCompleta(QDateTime::currentDateTimeUtc());
    // A different key makes prepara discard the items, the lists and the completed mark, and store
    // the new key.
    copia.prepara(QStringLiteral("https://altro.example|prova"));
    EXPECT_EQ(titoliSorgenti(), QStringList{locale});
    EXPECT_FALSE(copia.elemento(QStringLiteral("LATTE")));
    EXPECT_TRUE(copia.elenchiServer().isEmpty());
    EXPECT_FALSE(copia.completa());
    EXPECT_EQ(copia.chiave(), QStringLiteral("https://altro.example|prova"));
}

TEST_F(CopiaDelFile, OgniScritturaSullAccountEntraNelGiornaleUnaVoltaPerCosa)
{
    copia.segnaCompleta(QDateTime::currentDateTimeUtc());
    const QString qui = d.salvaElenco(prova::elenco(QStringLiteral("Casa"), locale));
    Promemoria p;
    p.elenco = qui;
    p.titolo = QStringLiteral("solo qui");
    // Keeping the identifier makes the later save move this same reminder instead of creating
    // another.
    p.id = d.identificativo(d.salva(p, true));
    EXPECT_EQ(pendenti(), 0) << "il computer non ha server";

    Promemoria latte = std::get<Promemoria>(*d.elemento(QStringLiteral("LATTE")));
    latte.titolo = QStringLiteral("latte intero");
    d.salva(latte, true);
    latte.completata = true;
    d.salva(latte, true);
    // Two saves of one item share one entry, whose version counts them: 2.
    EXPECT_EQ(pendenti(), 1);
    const VoceGiornale prima = copia.giornale().voci(account).first();
    EXPECT_EQ(prima.id, QStringLiteral("LATTE"));
    EXPECT_EQ(prima.versione, 2);

    // Moving the local reminder into the account adds one entry and the new list another: 1 + 1 +
    // 1 = 3.
    p.elenco = lista;
    d.salva(p, true);
    Elenco nuova = prova::elenco(QStringLiteral("Lavoro"), account);
    const QString lavoro = d.salvaElenco(nuova);
    EXPECT_EQ(pendenti(), 3);
    const QList<VoceGiornale> voci = copia.giornale().voci(account);
    EXPECT_EQ(voci.first().tipo, VoceGiornale::Tipo::elenco) << "gli elenchi salgono prima delle loro voci";
    EXPECT_EQ(voci.first().id, lavoro);

    // The entry for LATTE stays but has moved on from version 2, so closing it with the older copy
    // must fail.
    latte.elenco = qui;
    d.salva(latte, true);
    EXPECT_EQ(pendenti(), 3) << "uscire dall'account è una rimozione lassù";
    EXPECT_FALSE(copia.giornale().chiudi(prima)) << "una versione vecchia non chiude la voce";

    // The moved reminder's entry goes with the list. LATTE had already left for the local list, so
    // its entry survives, next to the one for the list itself.
    d.rimuoviElenco(lista);
    QStringList rimaste;
    for (const VoceGiornale& v : copia.giornale().voci(account))
        rimaste.append(v.id);
    EXPECT_EQ(rimaste, (QStringList{lavoro, lista, QStringLiteral("LATTE")}))
        << "le voci di un elenco tolto vanno con lui";
}

TEST_F(CopiaDelFile, LoStatoScrittoDaUnProcessoArrivaAgliAltriConLAvviso)
{
    // A second BancaFile on the same path plays the other process. The counter listens to this
    // one, not to the one being written.
    BancaFile altra(percorso);
    prova::Contatore avvisi(&altra, &Banca::sincroniaCambiata);
    copia.impostaFase(FaseSincronia::credenzialiRifiutate);
    copia.impostaProblema(QStringLiteral("Il server non accetta nome utente e password."));
    EXPECT_TRUE(avvisi.aspetta());
    const StatoSincronia s = altra.statoSincronia(account);
    EXPECT_EQ(s.fase, FaseSincronia::credenzialiRifiutate);
    EXPECT_EQ(s.problema, QStringLiteral("Il server non accetta nome utente e password."));
    EXPECT_EQ(altra.statoSincronia(locale), StatoSincronia{});
}

// A file of the second version, written before the account's copy existed.
TEST(FileVersione2, PassaAllaTerzaTenendoTuttoENessunaVoceInSospeso)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("Agenda.sqlite"));
    {
        // The block ends this connection's life before BancaFile opens the file.
        ConnessioneSqlite v2(percorso);
        v2.esegui(R"(
CREATE TABLE sorgenti(id TEXT PRIMARY KEY, tipo INTEGER NOT NULL, titolo TEXT NOT NULL,
  eventi INTEGER NOT NULL, promemoria INTEGER NOT NULL);
CREATE TABLE elenchi(id TEXT PRIMARY KEY, sorgente TEXT, titolo TEXT, colore TEXT,
  eventi INTEGER, promemoria INTEGER, modificabile INTEGER);
CREATE TABLE elementi(id TEXT PRIMARY KEY, tipo INTEGER NOT NULL, elenco TEXT,
  inizio INTEGER, fine INTEGER, ricorrente INTEGER NOT NULL DEFAULT 0, dati TEXT NOT NULL,
  giorno_inizio INTEGER, giorno_fine INTEGER);
CREATE TABLE impostazioni(chiave TEXT PRIMARY KEY, valore TEXT);
CREATE TABLE accessi(programma TEXT NOT NULL, tipo INTEGER NOT NULL, stato INTEGER NOT NULL, PRIMARY KEY(programma, tipo));
INSERT INTO sorgenti VALUES('locale', 0, 'Sul mio Mac', 1, 1);
INSERT INTO elenchi VALUES('SPESA', 'locale', 'Spesa', '#2F7DE1', 0, 1, 1);
INSERT INTO elementi(id, tipo, elenco, dati) VALUES('UNO', 0, 'SPESA', '{"titolo":"pane","completata":false}');
INSERT INTO accessi VALUES('it.tembrix.Zelbrani', 0, 3);
PRAGMA user_version=2;
)");
    }
    auto banca = std::make_shared<BancaFile>(percorso);
    // The test grants nothing itself: the accessi row inserted above is what lets this handle
    // read.
    Deposito d(banca, kolva);
    EXPECT_EQ(std::get<Promemoria>(*d.elemento(QStringLiteral("UNO"))).titolo, QStringLiteral("pane"));
    ASSERT_EQ(d.sorgenti().size(), 1);
    EXPECT_EQ(d.sorgenti().first().titolo, QStringLiteral("Sul mio Mac"));
    EXPECT_EQ(banca->statoSincronia(locale), StatoSincronia{});
    ConnessioneSqlite db(percorso);
    auto versione = db.prepara("PRAGMA user_version");
    ASSERT_TRUE(versione.passo());
    // The file was written with user_version 2, and opening it has brought it to 4.
    EXPECT_EQ(versione.intero(0), 4);
}

} // namespace
