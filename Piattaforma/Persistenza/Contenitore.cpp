#include "Piattaforma/Persistenza/Contenitore.h"

#include "Piattaforma/Persistenza/Sqlite.h"

#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace persistenza {

namespace {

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
    // Until the file is known to be ours, closing must not copy its WAL back into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, 5000);
    return db;
}

} // namespace

Contenitore::Contenitore(sqlite3* db, const Schema& schema)
    : db_(db)
    , schema_(schema)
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
    if (info.exists() && !info.isFile())
        throw Errore(Errore::Tipo::apertura, QStringLiteral("il percorso non è un file"));
    const QByteArray nome = QFile::encodeName(percorso);
    // A new store is readable by its owner only (SQLite gives its side files the same mode);
    // an existing file is never created anew, so SQLite opens it without SQLITE_OPEN_CREATE.
    if (!info.exists()) {
        const int fd = ::open(nome.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            throw Errore(Errore::Tipo::apertura, QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
    }
    std::unique_ptr<Contenitore> c(new Contenitore(apri(nome, SQLITE_OPEN_READWRITE), schema));
    c->prepara(true);
    return c;
}

std::unique_ptr<Contenitore> Contenitore::inMemoria(const Schema& schema)
{
    std::unique_ptr<Contenitore> c(
        new Contenitore(apri(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), schema));
    c->prepara(false);
    return c;
}

void Contenitore::prepara(bool suDisco)
{
    // Everything is read before anything is written (the switch to WAL included), so a
    // refused file stays as it was.
    const bool vuoto = unValore(db_, QStringLiteral("SELECT count(*) FROM sqlite_schema"), Errore::Tipo::nonUnArchivio)
                           .toLongLong() == 0;
    const int versione = int(unValore(db_, QStringLiteral("PRAGMA user_version"), Errore::Tipo::nonUnArchivio).toLongLong());
    // An empty database that another program has already marked as its own is not ours to fill.
    const qint64 applicazione = unValore(db_, QStringLiteral("PRAGMA application_id"), Errore::Tipo::nonUnArchivio).toLongLong();
    const bool nuovo = vuoto && versione == 0 && applicazione == 0;
    if (!nuovo)
        verifica();
    contesto_ = std::make_unique<Contesto>(db_, schema_);
    if (!nuovo)
        contesto_->carica();
    if (suDisco) {
        if (unValore(db_, QStringLiteral("PRAGMA journal_mode=WAL"), Errore::Tipo::apertura).toString() != "wal")
            throw Errore(Errore::Tipo::apertura, QStringLiteral("modalità WAL non disponibile"));
        esegui(db_, QStringLiteral("PRAGMA synchronous=FULL"), Errore::Tipo::apertura);
    }
    if (nuovo)
        crea();
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Contenitore::verifica()
{
    const qint32 applicazione = qint32(unValore(db_, QStringLiteral("PRAGMA application_id"), Errore::Tipo::nonUnArchivio).toLongLong());
    if (applicazione != schema_.applicazione)
        throw Errore(Errore::Tipo::nonUnArchivio, QStringLiteral("il file non è un archivio di Kolva"));
    const int versione = int(unValore(db_, QStringLiteral("PRAGMA user_version"), Errore::Tipo::nonUnArchivio).toLongLong());
    if (versione > schema_.versione)
        throw Errore(Errore::Tipo::versioneNuova,
                     QStringLiteral("archivio di una versione più recente (%1)").arg(versione));
    if (versione < schema_.versione)
        throw Errore(Errore::Tipo::danneggiato, QStringLiteral("versione dell'archivio sconosciuta (%1)").arg(versione));
    for (const auto& e : schema_.entita) {
        QSet<QString> attese{QStringLiteral("_chiave"), QStringLiteral("_genitore")};
        for (const auto& c : e.colonne)
            attese.insert(c);
        Istruzione info(db_, QStringLiteral("SELECT name FROM pragma_table_info(?)"), Errore::Tipo::danneggiato);
        info.lega(1, e.tabella);
        QSet<QString> trovate;
        while (info.passo())
            trovate.insert(info.colonna(0).toString());
        if (trovate != attese)
            throw Errore(Errore::Tipo::danneggiato, QStringLiteral("tabella %1 non conforme").arg(e.tabella));
    }
}

void Contenitore::crea()
{
    esegui(db_, QStringLiteral("BEGIN IMMEDIATE"), Errore::Tipo::apertura);
    try {
        for (const auto& e : schema_.entita) {
            QStringList colonne{QStringLiteral("\"_chiave\" INTEGER PRIMARY KEY"), QStringLiteral("\"_genitore\" INTEGER")};
            for (const auto& c : e.colonne)
                colonne << virgolette(c);
            esegui(db_, QStringLiteral("CREATE TABLE %1 (%2)").arg(virgolette(e.tabella), colonne.join(QLatin1Char(','))),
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
