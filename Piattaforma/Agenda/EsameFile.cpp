/*
 * Decides whether an existing file may be opened as the agenda, without writing to it or beside
 * it. The raw header is read first, then the files beside it are looked for, and these two results
 * choose between reading in place, reading a private copy, and leaving the check to the later
 * connection. Both ways of reading end in the same examination of identity, layout version and
 * pages. Refusals go through one function that throws, so a plain return means the file was
 * accepted or left for later.
 */
#include "Piattaforma/Agenda/EsameFile.h"

#include "Piattaforma/Agenda/Errore.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

#include <sqlite3.h>

#include <memory>

namespace agenda {

namespace {

using Connessione = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// What SQLite would replay into the file when opening it to write.
constexpr const char* fileAccanto[] = {"-wal", "-journal"};
// SQLite's header is 100 bytes long: a file of 1 to 99 bytes is refused as no database, while one
// of 0 bytes counts as empty and passes.
constexpr qsizetype lunghezzaIntestazione = 100;

[[noreturn]] void rifiuta(const QString& percorso, const QString& perche)
{
    throw Errore(CodiceErrore::fileEstraneo, percorso + QStringLiteral(": ") + perche);
}

// `nome` is what gets opened, a path or a URI; `percorso` only goes into the error, so that a
// failure on the private copy still names the agenda file.
Connessione apri(const QString& percorso, const QByteArray& nome, int modi)
{
    sqlite3* db = nullptr;
    const int esito = sqlite3_open_v2(nome.constData(), &db, modi | SQLITE_OPEN_NOFOLLOW, nullptr);
    // SQLite usually hands back a connection even when opening fails, so it is owned before the
    // result is looked at. The message is read while it is still open, and the throw then closes
    // it. The pointer is null when there was no memory for it, hence the text taken from the code
    // alone.
    Connessione connessione(db, sqlite3_close_v2);
    if (esito != SQLITE_OK)
        rifiuta(percorso, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(esito)));
    return connessione;
}

// The first column of the first row of a fixed statement; a failure means the file does not read.
QString valore(sqlite3* db, const QString& percorso, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        rifiuta(percorso, QString::fromUtf8(sqlite3_errmsg(db)));
    // When preparing fails the pointer is null and there is nothing to finalize; from here on the
    // statement is finalized on every way out, before the caller closes the connection.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> istruzione(st, sqlite3_finalize);
    const int esito = sqlite3_step(st);
    if (esito != SQLITE_ROW && esito != SQLITE_DONE)
        rifiuta(percorso, QString::fromUtf8(sqlite3_errmsg(db)));
    // No row and an SQL NULL both give an empty string. group_concat over no tables yields NULL,
    // so tabelle() returns an empty set for a database without tables.
    return esito == SQLITE_ROW ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
                               : QString();
}

QSet<QString> tabelle(sqlite3* db, const QString& percorso)
{
    const QString elenco =
        valore(db, percorso, "SELECT group_concat(name, ' ') FROM sqlite_schema WHERE type = 'table'");
    const QStringList nomi = elenco.split(u' ', Qt::SkipEmptyParts);
    return QSet<QString>(nomi.begin(), nomi.end());
}

// Identity comes first, then version, then pages, so a foreign database is reported as foreign
// rather than as damaged, and the slow page check runs only on files that are otherwise
// acceptable.
void esamina(sqlite3* db, const QString& percorso, int versioneSchema)
{
    const QSet<QString> presenti = tabelle(db, percorso);
    const int versione = valore(db, percorso, "PRAGMA user_version").toInt();
    const qint32 applicazione = qint32(valore(db, percorso, "PRAGMA application_id").toLongLong());
    // A database nobody has filled yet: no tables, version 0, no mark. All three are needed, since
    // a mark or a version alone already says that some program has claimed the file.
    if (presenti.isEmpty() && versione == 0 && applicazione == 0)
        return;
    // Files of this program written before it marked them carry its first tables and a version.
    static const QSet<QString> primeTabelle{QStringLiteral("sorgenti"), QStringLiteral("elenchi"),
                                            QStringLiteral("elementi"), QStringLiteral("impostazioni"),
                                            QStringLiteral("accessi")};
    // All five tables must be there, and further ones do no harm. With mark 0, version 1 and the
    // five tables the file passes; the same tables with version 0 are refused.
    const bool vecchioNostro = applicazione == 0 && versione >= 1 && presenti.contains(primeTabelle);
    if (applicazione != idApplicazioneAgenda && !vecchioNostro)
        rifiuta(percorso, QStringLiteral("è il database di un altro programma"));
    if (versione > versioneSchema)
        rifiuta(percorso, QStringLiteral("viene da una versione più recente (%1)").arg(versione));
    // A sound database answers with the single row "ok"; otherwise the first row describes a
    // problem and goes into the error.
    const QString controllo = valore(db, percorso, "PRAGMA quick_check");
    if (controllo != QLatin1String("ok"))
        rifiuta(percorso, QStringLiteral("pagine guaste: %1").arg(controllo));
}

void copia(const QString& percorso, const QString& da, const QString& a)
{
    // SQLite must be able to replay into the copy whatever mode the original has.
    if (!QFile::copy(da, a) || !QFile::setPermissions(a, QFile::ReadOwner | QFile::WriteOwner))
        rifiuta(percorso, QStringLiteral("copia per l'esame non riuscita"));
}

// The files beside the original keep their suffixes in the copy, because SQLite finds a journal or
// a WAL by the database's name. The connection is declared after the folder and so closes before
// the folder is deleted.
void esaminaUnaCopia(const QString& percorso, const QStringList& code, int versioneSchema)
{
    const QTemporaryDir cartella;
    if (!cartella.isValid())
        rifiuta(percorso, QStringLiteral("cartella per l'esame non creata"));
    const QString file = cartella.filePath(QStringLiteral("agenda"));
    copia(percorso, percorso, file);
    for (const QString& coda : code)
        copia(percorso, percorso + coda, file + coda);
    const Connessione db = apri(percorso, QFile::encodeName(file), SQLITE_OPEN_READWRITE);
    esamina(db.get(), percorso, versioneSchema);
}

// Every byte of the path that could mean something in a URI is escaped.
void esaminaComE(const QString& percorso, int versioneSchema)
{
    // `immutable` makes SQLite skip locks and create nothing beside the file, but also ignore a
    // WAL, so this way is right only when nothing waits to be replayed. A "?" in the path becomes
    // "%3F" and cannot start the parameters; "/" stays as it is.
    const QByteArray uri = "file:" + QFile::encodeName(percorso).toPercentEncoding("/") + "?immutable=1";
    const Connessione db = apri(percorso, uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    esamina(db.get(), percorso, versioneSchema);
}

// SQLite's header: its magic text, and the application id at byte 68.
std::optional<qint32> applicazioneNellIntestazione(const QString& percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        rifiuta(percorso, file.errorString());
    const QByteArray intestazione = file.read(lunghezzaIntestazione);
    if (intestazione.isEmpty())
        return std::nullopt;
    // The length is given because the magic text includes its closing zero byte, where a plain
    // string would stop.
    if (intestazione.size() < lunghezzaIntestazione
        || !intestazione.startsWith(QByteArrayView("SQLite format 3\0", 16)))
        rifiuta(percorso, QStringLiteral("non è un database SQLite"));
    // The header stores numbers with the high byte first: the bytes 4B 6F 41 67 read as
    // 0x4B6F4167, the agenda's own mark.
    return qFromBigEndian<qint32>(intestazione.constData() + 68);
}

} // namespace

QStringList fileDaRiprendere(const QString& percorso)
{
    QStringList presenti;
    for (const char* coda : fileAccanto) {
        const QFileInfo accanto(percorso + QLatin1String(coda));
        // The link test is separate because exists() follows links and answers false for one whose
        // target is missing.
        if (accanto.isSymLink() || (accanto.exists() && !accanto.isFile()))
            rifiuta(percorso, QStringLiteral("%1 accanto al file non è un file").arg(QLatin1String(coda)));
        if (accanto.exists())
            presenti << QLatin1String(coda);
    }
    return presenti;
}

void esaminaFileAgenda(const QString& percorso, int versioneSchema)
{
    const QFileInfo file(percorso);
    // A link to nothing does not "exist" either, but it must reach the refusal below instead of
    // passing as a missing file.
    if (!file.exists() && !file.isSymLink())
        return;
    if (file.isSymLink() || !file.isFile())
        rifiuta(percorso, QStringLiteral("non è un file"));
    const std::optional<qint32> applicazione = applicazioneNellIntestazione(percorso);
    if (!applicazione)
        return;
    const QStringList presenti = fileDaRiprendere(percorso);
    // With nothing to replay, even a marked file is examined in place. With a journal or a WAL,
    // only an unmarked file is copied and examined; a marked one matches neither branch and
    // returns unread.
    if (presenti.isEmpty())
        esaminaComE(percorso, versioneSchema);
    else if (*applicazione != idApplicazioneAgenda)
        esaminaUnaCopia(percorso, presenti, versioneSchema);
}

} // namespace agenda
