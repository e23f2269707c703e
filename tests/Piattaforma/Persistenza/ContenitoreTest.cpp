/*
 * Exercises an object store through its public calls: a test opens a container, inserts and
 * changes objects in its context, saves, and often reopens the same path to see what reached the
 * disk. Containers sit in inner blocks because leaving the block closes the store before the next
 * opening. Injected failures test the rollback, raw SQLite calls build foreign or damaged files
 * and inspect finished ones, and a child process killed in mid-save tests durability.
 * File-building helpers must run before the opening they serve, and some have to copy while a
 * connection is still open.
 */
#include "Prova.h"
#include "Supporto/ImprontaCartella.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <map>
#include <random>

using persistenza::Contenitore;
using persistenza::Errore;

namespace {

// Inserts the object first and fills it in afterwards, so the tests also rely on values set after
// inserisci being saved. Nothing is written until the caller saves.
std::shared_ptr<Foglio> nuovoFoglio(persistenza::Contesto& c, const QString& titolo,
                                    const std::shared_ptr<Cartella>& cartella = nullptr)
{
    auto f = std::make_shared<Foglio>();
    c.inserisci(f);
    f->titolo = titolo;
    if (cartella)
        f->metti(cartella);
    return f;
}

std::shared_ptr<Cartella> nuovaCartella(persistenza::Contesto& c, const QString& nome)
{
    auto p = std::make_shared<Cartella>();
    c.inserisci(p);
    p->nome = nome;
    return p;
}

// Keeps the order of the input, so comparing with a list checks the order of a query's result as
// well as its content.
QStringList titoli(const std::vector<std::shared_ptr<Foglio>>& fogli)
{
    QStringList t;
    for (const auto& f : fogli)
        t << f->titolo;
    return t;
}

// The test framework builds a new fixture for each test, so each has its own temporary folder,
// removed at the end. Since the path is fixed within a test, a second apri() there reopens the
// same store.
class Deposito : public ::testing::Test {
protected:
    QTemporaryDir cartella;
    QString percorso() const { return cartella.filePath("prova.store"); }
    std::unique_ptr<Contenitore> apri() { return Contenitore::suDisco(percorso(), schemaProva()); }
};

} // namespace

TEST_F(Deposito, OgniValoreTornaUgualeDalDisco)
{
    const QDateTime conMillisecondi = QDateTime::fromMSecsSinceEpoch(1735689600123LL, Qt::UTC);
    // Counts 14600 days and 7 ms back from 1970, giving -1261440000007 ms, in January 1930. A
    // negative time that is not a whole second shows up rounding in the wrong direction.
    const QDateTime prima2001 = QDateTime::fromMSecsSinceEpoch(-86400000LL * 365 * 40 - 7, Qt::UTC);
    QUuid id;
    {
        auto c = apri();
        auto p = nuovaCartella(c->contesto(), "Casa «è» 🏠");
        // A comma, an empty entry and a line break: joining the labels with a plain separator
        // would not give the same list back.
        p->etichette = {"a,b", "", "riga\nnuova"};
        auto f = nuovoFoglio(c->contesto(), "", p);
        // A note that is set but empty must stay distinct from one never set, which the second
        // sheet covers.
        f->nota = QString("");
        f->fatto = true;
        f->numero = -42;
        f->creato = prima2001;
        f->scadenza = conMillisecondi;
        id = f->id;
        auto senzaNota = nuovoFoglio(c->contesto(), "secondo");
        c->contesto().salva();
    }
    auto c = apri();
    const auto cartelle = c->contesto().tutti<Cartella>();
    ASSERT_EQ(cartelle.size(), 1u);
    EXPECT_EQ(cartelle[0]->nome, "Casa «è» 🏠");
    EXPECT_EQ(cartelle[0]->etichette, QStringList({"a,b", "", "riga\nnuova"}));
    const auto fogli = c->contesto().tutti<Foglio>();
    ASSERT_EQ(fogli.size(), 2u);
    // Reading by index relies on results coming back in insertion order.
    EXPECT_EQ(fogli[0]->id, id);
    EXPECT_EQ(fogli[0]->titolo, "");
    ASSERT_TRUE(fogli[0]->nota.has_value());
    EXPECT_EQ(*fogli[0]->nota, "");
    EXPECT_FALSE(fogli[1]->nota.has_value());
    EXPECT_TRUE(fogli[0]->fatto);
    EXPECT_EQ(fogli[0]->numero, -42);
    EXPECT_EQ(fogli[0]->creato, prima2001);
    EXPECT_EQ(fogli[0]->scadenza, conMillisecondi);
    EXPECT_FALSE(fogli[1]->scadenza.has_value());
    // Compares pointers, not contents: within one context the relation must lead to the very
    // object the query returned.
    EXPECT_EQ(fogli[0]->cartella(), cartelle[0]);
    EXPECT_EQ(cartelle[0]->fogli().size(), 1u);
    EXPECT_EQ(fogli[1]->cartella(), nullptr);
}

TEST_F(Deposito, LaRelazioneSegueSubitoDaEntrambiILati)
{
    auto c = Contenitore::inMemoria(schemaProva());
    auto& ctx = c->contesto();
    auto a = nuovaCartella(ctx, "A");
    auto b = nuovaCartella(ctx, "B");
    auto f = nuovoFoglio(ctx, "f", a);
    EXPECT_EQ(titoli(a->fogli()), QStringList({"f"}));
    // A single call moves the sheet: it must leave the old folder's list and enter the new one at
    // once, with no save in between.
    f->metti(b);
    EXPECT_TRUE(a->fogli().empty());
    EXPECT_EQ(titoli(b->fogli()), QStringList({"f"}));
    ctx.salva();
    ctx.cancella(f);
    EXPECT_TRUE(b->fogli().empty());
    EXPECT_FALSE(f->ancoraVivo());
    f->metti(a); // a deleted object held elsewhere joins no list
    EXPECT_TRUE(a->fogli().empty());
    ctx.salva();
    EXPECT_TRUE(ctx.tutti<Foglio>().empty());
    // Tried again after the save, when the deletion is no longer pending; the outcome must be the
    // same.
    f->metti(a);
    EXPECT_TRUE(a->fogli().empty());
}

TEST_F(Deposito, CancellareUnaCartellaCancellaISuoiFogli)
{
    {
        auto c = apri();
        auto a = nuovaCartella(c->contesto(), "A");
        auto b = nuovaCartella(c->contesto(), "B");
        nuovoFoglio(c->contesto(), "a1", a);
        nuovoFoglio(c->contesto(), "a2", a);
        nuovoFoglio(c->contesto(), "b1", b);
        c->contesto().salva();
        c->contesto().cancella(a);
        // Checked before the save as well: deleting the folder must already hide its two sheets
        // from queries.
        EXPECT_EQ(titoli(c->contesto().tutti<Foglio>()), QStringList({"b1"}));
        c->contesto().salva();
    }
    auto c = apri();
    EXPECT_EQ(c->contesto().tutti<Cartella>().size(), 1u);
    EXPECT_EQ(titoli(c->contesto().tutti<Foglio>()), QStringList({"b1"}));
}

TEST_F(Deposito, LeRicercheVedonoLeModificheInSospeso)
{
    auto c = Contenitore::inMemoria(schemaProva());
    auto& ctx = c->contesto();
    auto uno = nuovoFoglio(ctx, "uno");
    auto due = nuovoFoglio(ctx, "due");
    ctx.salva();
    // From here one insert, one delete and one change are pending together, and the queries below
    // must reflect them without a save.
    auto tre = nuovoFoglio(ctx, "tre");
    ctx.cancella(uno);
    due->numero = 5;
    EXPECT_EQ(titoli(ctx.tutti<Foglio>()), QStringList({"due", "tre"}));
    EXPECT_EQ(titoli(ctx.cerca<Foglio>([](const Foglio& f) { return f.numero == 5; })), QStringList({"due"}));
    EXPECT_EQ(titoli(ctx.cerca<Foglio>([](const Foglio&) { return true; },
                                       [](const Foglio& a, const Foglio& b) { return a.titolo < b.titolo; })),
              QStringList({"due", "tre"}));
}

TEST_F(Deposito, UnSalvataggioFallitoRiportaTuttoAllUltimoSalvato)
{
    {
        auto c = apri();
        auto& ctx = c->contesto();
        auto a = nuovaCartella(ctx, "A");
        auto b = nuovaCartella(ctx, "B");
        auto cambiato = nuovoFoglio(ctx, "cambiato", a);
        auto cancellato = nuovoFoglio(ctx, "cancellato", a);
        // This is the state that the failed save further down has to bring back.
        ctx.salva();

        cambiato->titolo = "modificato";
        cambiato->nota = "nota";
        // The sheet moves into "B", and "B" is deleted a few lines below, which takes its sheets
        // with it. Undoing this must revive both objects and also return the sheet to "A".
        cambiato->metti(b);
        ctx.cancella(cancellato);
        auto inserito = nuovoFoglio(ctx, "inserito", a);
        auto cartellaNuova = nuovaCartella(ctx, "C");
        ctx.cancella(b);

        // Without an argument one save fails; the later salva() in this block succeeds.
        ctx.fallisciSalvataggi();
        EXPECT_THROW(ctx.salva(), Errore);

        EXPECT_EQ(cambiato->titolo, "cambiato");
        EXPECT_FALSE(cambiato->nota.has_value());
        EXPECT_EQ(cambiato->cartella(), a);
        EXPECT_TRUE(cancellato->ancoraVivo());
        EXPECT_TRUE(b->ancoraVivo());
        EXPECT_FALSE(inserito->ancoraVivo());
        EXPECT_FALSE(cartellaNuova->ancoraVivo());
        EXPECT_EQ(inserito->titolo, "inserito"); // still usable by whoever holds it
        // Order matters here too: the revived sheet has to return to its old place after
        // "cambiato".
        EXPECT_EQ(titoli(ctx.tutti<Foglio>()), QStringList({"cambiato", "cancellato"}));
        EXPECT_EQ(titoli(a->fogli()).size(), 2);
        EXPECT_TRUE(b->fogli().empty());
        EXPECT_EQ(ctx.tutti<Cartella>().size(), 2u);

        ctx.salva(); // nothing pending any more
    }
    // Reopening proves that the successful save after the failure wrote none of the abandoned
    // changes.
    auto c = apri();
    EXPECT_EQ(titoli(c->contesto().tutti<Foglio>()), QStringList({"cambiato", "cancellato"}));
    EXPECT_EQ(c->contesto().tutti<Cartella>().size(), 2u);
}

TEST_F(Deposito, RipristinaScartaLeModificheNonSalvate)
{
    auto c = Contenitore::inMemoria(schemaProva());
    auto& ctx = c->contesto();
    auto f = nuovoFoglio(ctx, "f");
    ctx.salva();
    f->titolo = "g";
    auto nuovo = nuovoFoglio(ctx, "nuovo");
    // Goes back to the last save without any failure: the changed title returns to "f", and the
    // object never saved is no longer alive.
    ctx.ripristina();
    EXPECT_EQ(f->titolo, "f");
    EXPECT_FALSE(nuovo->ancoraVivo());
    EXPECT_EQ(ctx.tutti<Foglio>().size(), 1u);
}

TEST_F(Deposito, LettureFallite)
{
    auto c = Contenitore::inMemoria(schemaProva());
    auto& ctx = c->contesto();
    nuovoFoglio(ctx, "f");
    // Without an argument one read fails and the next works again. With -1 the failure persists
    // across reads and covers both types.
    ctx.fallisciLetture();
    EXPECT_THROW(ctx.tutti<Foglio>(), Errore);
    EXPECT_EQ(ctx.tutti<Foglio>().size(), 1u);
    ctx.fallisciLetture(-1);
    EXPECT_THROW(ctx.tutti<Foglio>(), Errore);
    EXPECT_THROW(ctx.tutti<Cartella>(), Errore);
}

TEST_F(Deposito, UnSalvataggioVuotoRiesce)
{
    auto c = apri();
    // Saves with nothing pending, once on a new store and once more straight after, since an empty
    // save must not count as an error.
    EXPECT_NO_THROW(c->contesto().salva());
    EXPECT_NO_THROW(c->contesto().salva());
}

TEST_F(Deposito, InMemoriaNonToccaFileEOgniArchivioEIndipendente)
{
    auto uno = Contenitore::inMemoria(schemaProva());
    nuovoFoglio(uno->contesto(), "f");
    uno->contesto().salva();
    // Opened while the first store is still alive and already holds a saved sheet, so shared
    // storage would show up here.
    auto due = Contenitore::inMemoria(schemaProva());
    EXPECT_TRUE(due->contesto().tutti<Foglio>().empty());
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

TEST_F(Deposito, IlFileSuDiscoEInWalConSincronizzazionePiena)
{
    // The returned container is a temporary destroyed at the semicolon, so the store is already
    // closed when the file is examined.
    apri();
    // Masks out the owner's read and write bits; what remains must be empty, so no access for
    // group or others and no execute bit.
    EXPECT_EQ(QFileInfo(percorso()).permissions()
                  & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(percorso().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // WAL mode is recorded in the database file itself, so a separate connection can see it after
    // the store is closed.
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    // Version 1 is the current one; later cases write 2 for a newer store and 0 for an unknown
    // older one.
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

namespace {

// A failed assertion here returns from this helper only, not from the test, so a caller that must
// stop has to look at HasFatalFailure().
void scriviFile(const QString& percorso, const QByteArray& byte)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(byte);
}

// Creates the file if it does not exist and runs several statements in one go. The connection is
// closed at the end, so nothing stays open on the file.
void sqliteGrezzo(const QString& percorso, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(percorso.toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Copies a database with its side files while a connection still has it open: what a crash leaves.
void copiaDaAperto(const QString& origine, const QString& destinazione)
{
    // The empty suffix stands for the database itself. QFile::copy refuses to overwrite, so the
    // destination must be new.
    for (const char* coda : {"", "-wal", "-shm", "-journal"}) {
        if (QFile::exists(origine + coda)) {
            ASSERT_TRUE(QFile::copy(origine + coda, destinazione + coda)) << coda;
        }
    }
}

// Where a case builds what it then copies beside the file under test.
QString origineDi(const QString& percorso)
{
    // For ".../troncato/prova.store" this gives ".../troncato.origine", beside the case's folder
    // and not in it. The working copy and its side files therefore stay out of the folder whose
    // fingerprint is compared.
    return QFileInfo(percorso).absolutePath() + QStringLiteral(".origine");
}

// A store of several pages, closed as Kolva closes it.
void archivioPieno(const QString& percorso)
{
    auto c = Contenitore::suDisco(percorso, schemaProva());
    // 400 titles of 200 characters make 80000 characters, enough to spread over many pages, so the
    // middle of the file lies well past the header.
    for (int i = 0; i < 400; ++i)
        nuovoFoglio(c->contesto(), QString(200, QChar('x')));
    c->contesto().salva();
}

// The same, no longer in WAL mode, as a copy made by another tool may be.
void archivioPienoSenzaWal(const QString& percorso)
{
    archivioPieno(percorso);
    sqliteGrezzo(percorso, "PRAGMA journal_mode=DELETE;");
}

// Drops the second half but keeps the start, header included, so the file still looks like a
// SQLite database whose size no longer fits.
void tronca(const QString& percorso)
{
    QFile f(percorso);
    ASSERT_TRUE(f.resize(f.size() / 2));
}

void guastaUnaPagina(const QString& percorso)
{
    QFile f(percorso);
    // ReadWrite keeps the existing content, whereas WriteOnly alone would empty the file.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(f.size() / 2);
    // Overwrites 512 bytes in the middle and leaves the length unchanged, so neither the size nor
    // the header gives the damage away.
    f.write(QByteArray(512, '\xff'));
}

// Another program's file in WAL mode with the side files it has while that program runs.
void altruiInWal(const QString& percorso)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(origineDi(percorso).toUtf8().constData(), &db), SQLITE_OK);
    // With automatic checkpoints off, the new table stays in the -wal file and is not moved into
    // the main one.
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                           "CREATE TABLE t(x); INSERT INTO t VALUES (1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Has to come before the close: when the last connection closes, SQLite copies the WAL back
    // and removes the side files.
    copiaDaAperto(origineDi(percorso), percorso);
    sqlite3_close(db);
    // Confirms that the copy really has live side files; otherwise the case would pass without
    // testing them.
    ASSERT_GT(QFileInfo(percorso + "-wal").size(), 0);
    ASSERT_GT(QFileInfo(percorso + "-shm").size(), 0);
}

// Another program's file in rollback mode caught in the middle of a transaction that has
// already written pages into it: its journal is hot.
void altruiConGiornaleCaldo(const QString& percorso)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(origineDi(percorso).toUtf8().constData(), &db), SQLITE_OK);
    // A cache of two pages cannot hold the update of 400 rows of 200 bytes, so SQLite writes
    // changed pages into the file before the commit, after saving the old ones in the journal. The
    // transaction is left open on purpose.
    ASSERT_EQ(
        sqlite3_exec(db,
                     "CREATE TABLE t(x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                     "INSERT INTO t SELECT randomblob(200) FROM n; "
                     "PRAGMA cache_size = 2; BEGIN; UPDATE t SET x = randomblob(200);",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Closing the connection would roll the transaction back and remove the journal, so the copy
    // is taken first.
    copiaDaAperto(origineDi(percorso), percorso);
    sqlite3_close(db);
    ASSERT_GT(QFileInfo(percorso + "-journal").size(), 0);
}

// What a newer Kolva leaves behind when it dies before its WAL is copied back.
void versioneNuovaNelWal(const QString& percorso)
{
    const QString origine = origineDi(percorso);
    Contenitore::suDisco(origine, schemaProva());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(origine.toUtf8().constData(), &db), SQLITE_OK);
    // The store is in WAL mode, so the new version number goes to the -wal file while the main
    // file still says 1. Reading the main file alone would miss it.
    sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0; PRAGMA user_version = 2;", nullptr, nullptr, nullptr);
    copiaDaAperto(origine, percorso);
    sqlite3_close(db);
}

// Points the temporary folder at one of the test's own, to see what a look leaves there.
class TempPrivata {
public:
    // The old value is read in the initializer list, before the body replaces it. The variable
    // belongs to the whole process, so the object must live as long as the code being watched.
    explicit TempPrivata(const QString& cartella)
        : percorso_(cartella)
        , vecchia_(qgetenv("TMPDIR"))
        , impostata_(qEnvironmentVariableIsSet("TMPDIR"))
    {
        // The folder must exist before anything tries to create temporary files in it.
        QDir().mkpath(cartella);
        qputenv("TMPDIR", QFile::encodeName(cartella));
    }
    ~TempPrivata()
    {
        if (impostata_)
            qputenv("TMPDIR", vecchia_);
        else
            qunsetenv("TMPDIR");
    }
    bool vuota() const { return QDir(percorso_).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

private:
    QString percorso_;
    QByteArray vecchia_;
    // Needed because qgetenv returns an empty array both for an unset variable and for an empty
    // one, and the destructor restores the two differently.
    bool impostata_;
};

} // namespace

// Runs the same steps for each kind of unusable file: build it, take a fingerprint of its folder,
// try to open it, then check the kind of error, the unchanged folder and the empty temporary
// directory. Refusing a file must leave no trace on it or beside it.
TEST_F(Deposito, IFileRifiutatiRestanoComEranoConCioCheHannoAccanto)
{
    struct Caso {
        const char* nome;
        std::function<void(const QString&)> prepara;
        Errore::Tipo atteso;
    };
    QByteArray spazzatura(8192, '\0');
    // The fixed seed makes the same 8192 bytes on each run, so a failure can be repeated.
    std::mt19937 caso(7);
    for (auto& b : spazzatura)
        b = char(caso());
    const std::vector<Caso> casi = {
        {"spazzatura", [&](const QString& p) { scriviFile(p, spazzatura); }, Errore::Tipo::nonUnArchivio},
        {"testo", [](const QString& p) { scriviFile(p, "non sono un archivio\n"); }, Errore::Tipo::nonUnArchivio},
        {"sqlite altrui in rollback",
         [](const QString& p) { sqliteGrezzo(p, "CREATE TABLE t(x); INSERT INTO t VALUES (1);"); },
         Errore::Tipo::nonUnArchivio},
        {"sqlite altrui senza tabelle", [](const QString& p) { sqliteGrezzo(p, "PRAGMA application_id = 1234;"); },
         Errore::Tipo::nonUnArchivio},
        {"sqlite altrui in wal con i suoi file", altruiInWal, Errore::Tipo::nonUnArchivio},
        {"sqlite altrui con giornale caldo", altruiConGiornaleCaldo, Errore::Tipo::nonUnArchivio},
        {"versione nuova",
         [&](const QString& p) {
             Contenitore::suDisco(p, schemaProva());
             // The checkpoint moves the new version into the main file, so this case differs from
             // the next, where the number is only in the WAL.
             sqliteGrezzo(p, "PRAGMA user_version = 2; PRAGMA wal_checkpoint(TRUNCATE);");
         },
         Errore::Tipo::versioneNuova},
        {"versione nuova ancora nel wal", versioneNuovaNelWal, Errore::Tipo::versioneNuova},
        {"versione precedente sconosciuta",
         [&](const QString& p) {
             // Version 0 in a store that otherwise has its tables is reported as damage, not as a
             // foreign file.
             Contenitore::suDisco(p, schemaProva());
             sqliteGrezzo(p, "PRAGMA user_version = 0; PRAGMA wal_checkpoint(TRUNCATE);");
         },
         Errore::Tipo::danneggiato},
        {"tabella mancante",
         [&](const QString& p) {
             Contenitore::suDisco(p, schemaProva());
             // The version is still right but a table is gone, so checking the version number
             // alone would not be enough.
             sqliteGrezzo(p, "DROP TABLE Foglio; PRAGMA wal_checkpoint(TRUNCATE);");
         },
         Errore::Tipo::danneggiato},
        {"troncato",
         [](const QString& p) {
             archivioPieno(p);
             tronca(p);
         },
         Errore::Tipo::danneggiato},
        {"troncato senza wal",
         [](const QString& p) {
             archivioPienoSenzaWal(p);
             tronca(p);
         },
         Errore::Tipo::danneggiato},
        {"pagina guasta",
         [](const QString& p) {
             archivioPieno(p);
             guastaUnaPagina(p);
         },
         Errore::Tipo::danneggiato},
        {"pagina guasta senza wal",
         [](const QString& p) {
             archivioPienoSenzaWal(p);
             guastaUnaPagina(p);
         },
         Errore::Tipo::danneggiato},
    };
    // Lies beside the case folders, so it does not enter their fingerprints.
    const TempPrivata temp(cartella.filePath("temp"));
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // One folder per case keeps the side files of one database away from the next.
        const QString qui = cartella.filePath(QString::fromLatin1(c.nome));
        ASSERT_TRUE(QDir().mkpath(qui));
        const QString p = qui + "/prova.store";
        c.prepara(p);
        // The helpers assert inside their own functions, so a failed preparation has to be caught
        // here before its result is used.
        ASSERT_FALSE(HasFatalFailure());
        // Taken after the preparation and before the opening, so a difference can only come from
        // the attempt to open.
        const auto prima = improntaCartella(qui);
        try {
            Contenitore::suDisco(p, schemaProva());
            ADD_FAILURE() << "aperto";
        } catch (const Errore& e) {
            EXPECT_EQ(e.tipo(), c.atteso) << e.descrizione().toStdString();
        }
        EXPECT_EQ(improntaCartella(qui), prima);
        EXPECT_TRUE(temp.vuota());
    }
}

// After a crash the committed saves may live only in the WAL; the file is ours all the same.
TEST_F(Deposito, UnArchivioNostroColWalVivoSiApreConOgniSalvataggioConfermato)
{
    const TempPrivata temp(cartella.filePath("temp"));
    // Without the checkpoint the saves are still in the WAL; with it, sheet "a" is in the main
    // file and the later changes are in the WAL, so the two must be combined.
    for (const bool conCheckpoint : {false, true}) {
        SCOPED_TRACE(conCheckpoint);
        const QString qui = cartella.filePath(conCheckpoint ? "dopo un checkpoint" : "tutto nel wal");
        ASSERT_TRUE(QDir().mkpath(qui));
        const QString p = qui + "/prova.store";
        {
            auto c = Contenitore::suDisco(origineDi(p), schemaProva());
            auto a = nuovoFoglio(c->contesto(), "a");
            c->contesto().salva();
            if (conCheckpoint)
                sqliteGrezzo(origineDi(p), "PRAGMA wal_checkpoint(TRUNCATE);");
            // Changes a row saved earlier and adds another, so the recovered WAL has to supply
            // both an update and an insert.
            a->numero = 1;
            nuovoFoglio(c->contesto(), "b");
            c->contesto().salva();
            // Copied while the container is open, before closing it could fold the WAL into the
            // main file.
            copiaDaAperto(origineDi(p), p);
        }
        ASSERT_GT(QFileInfo(p + "-wal").size(), 0);
        {
            auto c = Contenitore::suDisco(p, schemaProva());
            const auto fogli = c->contesto().tutti<Foglio>();
            ASSERT_EQ(titoli(fogli), QStringList({"a", "b"}));
            EXPECT_EQ(fogli[0]->numero, 1);
            // Saves once more after the recovery, and the reopening below shows that old and new
            // saves both hold.
            nuovoFoglio(c->contesto(), "c");
            c->contesto().salva();
        }
        auto c = Contenitore::suDisco(p, schemaProva());
        EXPECT_EQ(titoli(c->contesto().tutti<Foglio>()), QStringList({"a", "b", "c"}));
        EXPECT_TRUE(temp.vuota());
    }
}

TEST_F(Deposito, UnFileVuotoDiventaUnArchivio)
{
    // A file of zero bytes counts as a new store, unlike one with foreign content, which is
    // refused.
    scriviFile(percorso(), "");
    {
        auto c = apri();
        nuovoFoglio(c->contesto(), "f");
        c->contesto().salva();
    }
    EXPECT_EQ(titoli(apri()->contesto().tutti<Foglio>()), QStringList({"f"}));
}

TEST_F(Deposito, UnaCartellaAlPostoDelFileNonVieneToccata)
{
    // With a directory in the file's place the opening must fail, and the directory must still be
    // there.
    QDir(cartella.path()).mkdir("prova.store");
    EXPECT_THROW(apri(), Errore);
    EXPECT_TRUE(QFileInfo(percorso()).isDir());
}

// The child half of the crash test: saves forever, printing each acknowledged save.
TEST(DepositoCrash, Figlio)
{
    const QString percorso = qEnvironmentVariable("KOLVA_PROVA_CRASH");
    // Skips in an ordinary run, because the loop below has no end and stops only when the parent
    // kills the process.
    if (percorso.isEmpty())
        GTEST_SKIP() << "eseguito solo dalla prova di crash";
    auto c = Contenitore::suDisco(percorso, schemaProva());
    auto& ctx = c->contesto();
    auto cartella = std::make_shared<Cartella>();
    ctx.inserisci(cartella);
    for (int i = 1;; ++i) {
        auto f = nuovoFoglio(ctx, QString::number(i), cartella);
        f->numero = i;
        // In the first round the front sheet is the one just inserted. From the second on it is an
        // older one, so a save carries an update and an insert together.
        if (i > 1)
            ctx.tutti<Foglio>().front()->numero = i; // a change beside the insert
        ctx.salva();
        // Printed only after salva() has returned, so a line means a completed save. Output to a
        // pipe is buffered, and without the flush the lines would be lost in the kill.
        std::printf("salvato %d\n", i);
        std::fflush(stdout);
    }
}

TEST_F(Deposito, OgniSalvataggioConfermatoSopravviveAUnKill)
{
    // A fixed seed repeats the same series of delays, though the point each kill hits still
    // depends on the machine.
    std::mt19937 caso(42);
    for (int giro = 0; giro < 6; ++giro) {
        SCOPED_TRACE(giro);
        const QString p = cartella.filePath(QStringLiteral("crash%1.store").arg(giro));
        QProcess figlio;
        auto ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("KOLVA_PROVA_CRASH", p);
        figlio.setProcessEnvironment(ambiente);
        figlio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same test program again, filtered to the child test; the environment
        // variable set above is what makes that test run.
        figlio.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=DepositoCrash.Figlio"});
        ASSERT_TRUE(figlio.waitForStarted());
        QByteArray uscita;
        // Waits for the first confirmed save so that the delay is not spent on startup. The loop
        // gives up if no output comes for ten seconds.
        while (!uscita.contains("salvato 1\n") && figlio.waitForReadyRead(10000))
            uscita += figlio.readAllStandardOutput();
        // Between 5 and 300 ms, so the kills fall at different moments. SIGKILL cannot be caught,
        // so the child has no chance to close its store.
        QThread::msleep(std::uniform_int_distribution<int>(5, 300)(caso));
        ::kill(pid_t(figlio.processId()), SIGKILL);
        figlio.waitForFinished();
        EXPECT_EQ(figlio.exitStatus(), QProcess::CrashExit) << "still saving when killed";
        // Lines still waiting in the pipe at the kill also count as confirmed.
        uscita += figlio.readAllStandardOutput();

        int confermati = 0;
        // The last complete line wins: "salvato 37" has its number from position 8, giving 37.
        for (const auto& riga : uscita.split('\n'))
            if (riga.startsWith("salvato "))
                confermati = riga.mid(8).toInt();
        ASSERT_GT(confermati, 0);

        auto c = Contenitore::suDisco(p, schemaProva());
        const auto fogli = c->contesto().tutti<Foglio>();
        // At least, not exactly: the child may die after a save is committed but before its line
        // is printed.
        ASSERT_GE(int(fogli.size()), confermati);
        for (int i = 0; i < confermati; ++i)
            EXPECT_EQ(fogli[std::size_t(i)]->titolo, QString::number(i + 1));
        // Closes the store before a raw connection checks the file.
        c.reset();

        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(p.toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        // SQLite answers with a single row "ok" when it finds no damage.
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
}

// A save compares only the objects that could have changed; every way of reaching
// an object must still get its changes written.
TEST_F(Deposito, OgniModificaArrivaSulDiscoComunqueSiaStatoRaggiuntoLOggetto)
{
    std::shared_ptr<Foglio> tenuto;
    {
        auto c = apri();
        auto& ctx = c->contesto();
        auto padre = nuovaCartella(ctx, "A");
        for (int i = 0; i < 5; ++i)
            nuovoFoglio(ctx, QString::number(i), padre);
        ctx.salva();
        // Lets go of the folder, so that further down it has to be reached through a sheet or a
        // query.
        padre.reset();

        tenuto = ctx.cerca<Foglio>([](const Foglio& f) { return f.titolo == "0"; }).front();
        // Two saves without changes, after which the object held outside must still be watched
        // when it changes.
        ctx.salva();
        ctx.salva();
        tenuto->numero = 10; // held across saves

        // Nobody holds this sheet after the statement ends, yet its change must survive until the
        // save.
        ctx.cerca<Foglio>([](const Foglio& f) { return f.titolo == "1"; }).front()->numero = 11;

        // Reached from the child side through the relation, without a query for folders.
        auto viaGenitore = tenuto->cartella();
        viaGenitore->nome = "B";
        ctx.salva();
        viaGenitore.reset();

        // The opposite way: from the folder to its sheets.
        for (const auto& f : ctx.tutti<Cartella>().front()->fogli())
            if (f->titolo == "2")
                f->numero = 12;
        ctx.salva();

        // This change is pending when the save fails, so it is rolled back, and sheet "3" keeps 0
        // in the expected map.
        ctx.cerca<Foglio>([](const Foglio& f) { return f.titolo == "3"; }).front()->numero = 13;
        ctx.fallisciSalvataggi();
        EXPECT_THROW(ctx.salva(), Errore);
        // A sheet looked up after the failed save must be tracked again, hence 14 for "4".
        ctx.cerca<Foglio>([](const Foglio& f) { return f.titolo == "4"; }).front()->numero = 14;
        ctx.salva();
    }
    auto c = apri();
    std::map<QString, int> numeri;
    for (const auto& f : c->contesto().tutti<Foglio>())
        numeri[f->titolo] = f->numero;
    EXPECT_EQ(numeri, (std::map<QString, int>{{"0", 10}, {"1", 11}, {"2", 12}, {"3", 0}, {"4", 14}}));
    EXPECT_EQ(c->contesto().tutti<Cartella>().front()->nome, "B");
}

// A read-only visit hands nothing out, honours an injected read failure and skips deletes.
TEST_F(Deposito, UnaLetturaInSolaVisitaNonConsegnaNiente)
{
    auto c = apri();
    auto& ctx = c->contesto();
    nuovoFoglio(ctx, "a");
    nuovoFoglio(ctx, "b");
    // Inserted and deleted before any save, so the visit must not see it.
    ctx.cancella(nuovoFoglio(ctx, "via"));
    ctx.salva();
    QStringList visti;
    ctx.leggi<Foglio>([&](const Foglio& f) { visti << f.titolo; });
    EXPECT_EQ(visti, QStringList({"a", "b"}));
    // The failure injected for queries must reach a visit too, even one that does nothing with the
    // sheets.
    ctx.fallisciLetture();
    EXPECT_THROW(ctx.leggi<Foglio>([](const Foglio&) {}), Errore);
}
