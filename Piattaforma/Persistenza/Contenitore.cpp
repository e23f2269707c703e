#include "Piattaforma/Persistenza/Contenitore.h"

#include "Piattaforma/Persistenza/Sqlite.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace persistenza {

namespace {

using Connessione = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// What SQLite would replay into the file when opening it to write.
constexpr const char* fileAccanto[] = {"-wal", "-journal"};

QVariant unValore(sqlite3* db, const QString& sql, Errore::Tipo seFallisce)
{
    Istruzione i(db, sql, seFallisce);
    return i.passo() ? i.colonna(0) : QVariant();
}

sqlite3* apri(const QByteArray& percorso, int modi)
{
    sqlite3* db = nullptr;
    const int esito = sqlite3_open_v2(percorso.constData(), &db, modi | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (esito != SQLITE_OK) {
        const QString messaggio = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(esito));
        sqlite3_close(db);
        throw Errore(Errore::Tipo::apertura, messaggio);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    return db;
}

// SQLite then takes the file as it stands: no lock, no journal, no WAL, nothing written
// or recovered. Every byte of the path that could mean something in a URI is escaped.
Connessione apriImmutabile(const QString& percorso)
{
    const QByteArray uri = "file:" + QFile::encodeName(percorso).toPercentEncoding("/") + "?immutable=1";
    return Connessione(apri(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI), sqlite3_close_v2);
}

void controllaPagine(sqlite3* db)
{
    Istruzione controllo(db, QStringLiteral("PRAGMA quick_check"), Errore::Tipo::danneggiato);
    if (!controllo.passo() || controllo.colonna(0).toString() != QLatin1String("ok"))
        throw Errore(Errore::Tipo::danneggiato,
                     QStringLiteral("pagine guaste: %1").arg(controllo.colonna(0).toString()));
}

void controllaTabelle(sqlite3* db, const Schema& schema)
{
    for (const auto& e : schema.entita) {
        QSet<QString> attese{QStringLiteral("_chiave"), QStringLiteral("_genitore")};
        for (const auto& c : e.colonne)
            attese.insert(c);
        Istruzione info(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"), Errore::Tipo::danneggiato);
        info.lega(1, e.tabella);
        QSet<QString> trovate;
        while (info.passo())
            trovate.insert(info.colonna(0).toString());
        if (trovate != attese)
            throw Errore(Errore::Tipo::danneggiato, QStringLiteral("tabella %1 non conforme").arg(e.tabella));
    }
}

// Refuses (Errore) a database that is not one of our stores or that cannot be read whole;
// true when it is still empty and ours to fill.
bool esamina(sqlite3* db, const Schema& schema)
{
    const bool vuoto =
        unValore(db, QStringLiteral("SELECT count(*) FROM sqlite_schema"), Errore::Tipo::nonUnArchivio).toLongLong()
        == 0;
    const int versione =
        int(unValore(db, QStringLiteral("PRAGMA user_version"), Errore::Tipo::nonUnArchivio).toLongLong());
    const qint32 applicazione =
        qint32(unValore(db, QStringLiteral("PRAGMA application_id"), Errore::Tipo::nonUnArchivio).toLongLong());
    // An empty database that another program has already marked as its own is not ours to fill.
    if (vuoto && versione == 0 && applicazione == 0)
        return true;
    if (applicazione != schema.applicazione)
        throw Errore(Errore::Tipo::nonUnArchivio, QStringLiteral("il file non è un archivio di Kolva"));
    if (versione > schema.versione)
        throw Errore(Errore::Tipo::versioneNuova,
                     QStringLiteral("archivio di una versione più recente (%1)").arg(versione));
    if (versione < schema.versione)
        throw Errore(Errore::Tipo::danneggiato,
                     QStringLiteral("versione dell'archivio sconosciuta (%1)").arg(versione));
    controllaPagine(db);
    controllaTabelle(db, schema);
    return false;
}

void copiaPerLEsame(const QString& da, const QString& a)
{
    // SQLite must be able to replay into the copy whatever mode the original has.
    if (!QFile::copy(da, a) || !QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner))
        throw Errore(Errore::Tipo::apertura, QStringLiteral("copia per l'esame non riuscita"));
}

// A WAL or a journal beside the file may hold what the file really is (our own saves after a
// crash, or a newer Kolva's layout), and reading it means replaying it: SQLite does that here
// on a private copy, so the originals are only ever read.
bool esaminaConCioCheHaAccanto(const QString& percorso, const QStringList& code, const Schema& schema)
{
    const QTemporaryDir copia;
    if (!copia.isValid())
        throw Errore(Errore::Tipo::apertura, QStringLiteral("cartella per l'esame non creata"));
    const QString file = copia.filePath(QStringLiteral("archivio"));
    copiaPerLEsame(percorso, file);
    for (const auto& coda : code)
        copiaPerLEsame(percorso + coda, file + coda);
    const Connessione db(apri(QFile::encodeName(file), SQLITE_OPEN_READWRITE), sqlite3_close_v2);
    return esamina(db.get(), schema);
}

// Decides about an existing file before anything may write to it or beside it.
bool primaOcchiata(const QString& percorso, const Schema& schema)
{
    QStringList presenti;
    for (const char* coda : fileAccanto) {
        const QFileInfo accanto(percorso + QLatin1String(coda));
        if (accanto.isSymLink() || (accanto.exists() && !accanto.isFile()))
            throw Errore(Errore::Tipo::apertura,
                         QStringLiteral("%1 accanto al file non è un file").arg(QLatin1String(coda)));
        if (accanto.exists())
            presenti << QLatin1String(coda);
    }
    if (!presenti.isEmpty())
        return esaminaConCioCheHaAccanto(percorso, presenti, schema);
    return esamina(apriImmutabile(percorso).get(), schema);
}

} // namespace

Contenitore::Contenitore(sqlite3* db, const Schema& schema) : db_(db), schema_(schema)
{
}

Contenitore::~Contenitore()
{
    contesto_.reset();
    sqlite3_close_v2(db_);
}

std::unique_ptr<Contenitore> Contenitore::suDisco(const QString& percorso, const Schema& schema)
{
    const QFileInfo info(percorso);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        throw Errore(Errore::Tipo::apertura, QStringLiteral("il percorso non è un file"));
    const QByteArray nome = QFile::encodeName(percorso);
    const bool nuovo = !info.exists() || primaOcchiata(percorso, schema);
    // A new store is readable by its owner only (SQLite gives its side files the same mode);
    // an existing file is never created anew, so SQLite opens it without SQLITE_OPEN_CREATE.
    if (!info.exists()) {
        const int fd = ::open(nome.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            throw Errore(Errore::Tipo::apertura, QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
    }
    std::unique_ptr<Contenitore> c(new Contenitore(apri(nome, SQLITE_OPEN_READWRITE), schema));
    c->prepara(nuovo, true);
    return c;
}

std::unique_ptr<Contenitore> Contenitore::inMemoria(const Schema& schema)
{
    std::unique_ptr<Contenitore> c(
        new Contenitore(apri(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), schema));
    c->prepara(true, false);
    return c;
}

void Contenitore::prepara(bool nuovo, bool suDisco)
{
    contesto_ = std::make_unique<Contesto>(db_, schema_);
    // Read whole before the switch to WAL writes, should the file have changed since the look.
    if (!nuovo)
        contesto_->carica();
    if (suDisco) {
        if (unValore(db_, QStringLiteral("PRAGMA journal_mode=WAL"), Errore::Tipo::apertura).toString() != "wal")
            throw Errore(Errore::Tipo::apertura, QStringLiteral("modalità WAL non disponibile"));
        esegui(db_, QStringLiteral("PRAGMA synchronous=FULL"), Errore::Tipo::apertura);
    }
    if (nuovo)
        crea();
}

void Contenitore::crea()
{
    esegui(db_, QStringLiteral("BEGIN IMMEDIATE"), Errore::Tipo::apertura);
    try {
        for (const auto& e : schema_.entita) {
            QStringList colonne{QStringLiteral("\"_chiave\" INTEGER PRIMARY KEY"),
                                QStringLiteral("\"_genitore\" INTEGER")};
            for (const auto& c : e.colonne)
                colonne << virgolette(c);
            esegui(db_,
                   QStringLiteral("CREATE TABLE %1 (%2)").arg(virgolette(e.tabella), colonne.join(QLatin1Char(','))),
                   Errore::Tipo::apertura);
        }
        esegui(db_, QStringLiteral("PRAGMA application_id = %1").arg(schema_.applicazione), Errore::Tipo::apertura);
        esegui(db_, QStringLiteral("PRAGMA user_version = %1").arg(schema_.versione), Errore::Tipo::apertura);
        esegui(db_, QStringLiteral("COMMIT"), Errore::Tipo::apertura);
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace persistenza
