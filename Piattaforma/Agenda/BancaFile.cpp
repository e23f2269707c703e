/*
 * Keeps the agenda in one SQLite file that several processes may have open. Opening takes a lock,
 * examines the file and brings its tables up to date before the lock is released. A change to
 * lists or items runs in a transaction that also notes in the journal what a server must still be
 * told; after the commit, segnala rewrites a small side file and emits the notice. In other
 * processes the watcher on that side file, or a timer, runs controllaVersione, which compares data
 * versions and emits notices without details. Readers leave out lists and items of hidden sources,
 * except through the methods ending in Ovunque.
 */
#include "Piattaforma/Agenda/BancaFile.h"

#include "Piattaforma/Agenda/CalDAV/ConversioneIcal.h"
#include "Piattaforma/Agenda/CartellaPrivata.h"
#include "Piattaforma/Agenda/CodificaElemento.h"
#include "Piattaforma/Agenda/EsameFile.h"
#include "Piattaforma/Agenda/Giornale.h"
#include "Piattaforma/Agenda/Validazione.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <system_error>
#include <unistd.h>

namespace agenda {

namespace {

constexpr int versioneSchema = 4;
// Milliseconds between timed checks, which find commits that the file watcher did not report.
constexpr int intervalloSonda = 1000;

// These numbers are stored in the tipo columns and repeated as literals in the queries (tipo = 0,
// tipo = 1), so changing them would misread existing rows.
int numeroTipo(TipoEntita t)
{
    return t == TipoEntita::evento ? 1 : 0;
}

QString chiavePredefinito(TipoEntita t)
{
    return t == TipoEntita::evento ? QStringLiteral("predefinito.eventi") : QStringLiteral("predefinito.promemoria");
}

QString nuovoId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// An invalid date becomes NULL, and since a comparison with NULL is not true in SQL, such a row
// does not match a time window by its instants.
std::optional<qint64> msec(const QDateTime& d)
{
    return d.isValid() ? std::optional(d.toMSecsSinceEpoch()) : std::nullopt;
}

// Whole days are stored as plain day counts, free of any time zone: 1 January 1970 is 2440588.
std::optional<qint64> giuliano(const QDate& d)
{
    return d.isValid() ? std::optional(d.toJulianDay()) : std::nullopt;
}

// A kind of row this program does not know is no item at all.
std::optional<Elemento> letto(qint64 tipo, const QString& id, const QString& elenco, const QByteArray& dati)
{
    if (tipo != 0 && tipo != 1)
        return std::nullopt;
    // The identifier and list come from the row's own columns and overwrite whatever the decoded
    // data holds for them.
    Elemento e = tipo == 1 ? Elemento(eventoDa(dati)) : Elemento(promemoriaDa(dati));
    std::visit(
        [&](auto& x) {
            x.id = id;
            x.elenco = elenco;
        },
        e);
    return e;
}

QString preparaCartella(const QString& percorso)
{
    // Runs while the members are being initialised, because the lock file beside the database
    // needs its folder to exist. Failures of the system call are turned into Errore, the type
    // callers of this class already handle.
    if (QFileInfo(percorso).isDir())
        throw Errore(CodiceErrore::interno, QStringLiteral("il percorso è una cartella"));
    try {
        preparaCartellaPrivata(QFileInfo(percorso).absolutePath());
    } catch (const std::system_error& errore) {
        throw Errore(CodiceErrore::interno, QString::fromLocal8Bit(errore.what()));
    }
    return percorso;
}

// Under the opening lock, before the connection may write anything.
QString esaminato(const QString& percorso)
{
    esaminaFileAgenda(percorso, versioneSchema);
    return percorso;
}

// Run at every opening, so each statement must tolerate tables that exist. It describes the first
// version only: IF NOT EXISTS does not alter an existing table, so later columns belong in the
// numbered steps of preparaSchema.
const char* schema = R"(
CREATE TABLE IF NOT EXISTS sorgenti(id TEXT PRIMARY KEY, tipo INTEGER NOT NULL, titolo TEXT NOT NULL,
  eventi INTEGER NOT NULL, promemoria INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS elenchi(id TEXT PRIMARY KEY, sorgente TEXT, titolo TEXT, colore TEXT,
  eventi INTEGER, promemoria INTEGER, modificabile INTEGER);
CREATE TABLE IF NOT EXISTS elementi(id TEXT PRIMARY KEY, tipo INTEGER NOT NULL, elenco TEXT,
  inizio INTEGER, fine INTEGER, ricorrente INTEGER NOT NULL DEFAULT 0, dati TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS elementi_elenco ON elementi(elenco);
CREATE INDEX IF NOT EXISTS elementi_inizio ON elementi(tipo, inizio);
CREATE TABLE IF NOT EXISTS impostazioni(chiave TEXT PRIMARY KEY, valore TEXT);
CREATE TABLE IF NOT EXISTS accessi(programma TEXT NOT NULL, tipo INTEGER NOT NULL, stato INTEGER NOT NULL,
  PRIMARY KEY(programma, tipo));
)";

// All-day events keep their days (Julian day numbers) beside the instants of timed ones.
const char* giorni = R"(
ALTER TABLE elementi ADD COLUMN giorno_inizio INTEGER;
ALTER TABLE elementi ADD COLUMN giorno_fine INTEGER;
CREATE INDEX elementi_giorni ON elementi(tipo, giorno_inizio);
)";

// What a server holds of the copy here: per list its collection, per item its object there,
// and the journal of changes not yet taken. An account's source stays hidden until its copy
// is complete, and again while the account is off.
const char* server = R"(
ALTER TABLE sorgenti ADD COLUMN nascosta INTEGER NOT NULL DEFAULT 0;
CREATE TABLE server_elenchi(id TEXT PRIMARY KEY, sorgente TEXT NOT NULL, url TEXT NOT NULL, token TEXT,
  etichetta TEXT, privilegi INTEGER NOT NULL DEFAULT 0, titolo TEXT, colore TEXT);
CREATE UNIQUE INDEX server_elenchi_url ON server_elenchi(sorgente, url);
CREATE TABLE server_elementi(id TEXT PRIMARY KEY, sorgente TEXT NOT NULL, elenco TEXT NOT NULL, href TEXT NOT NULL,
  uid TEXT NOT NULL, etag TEXT, oggetto TEXT);
CREATE UNIQUE INDEX server_elementi_href ON server_elementi(sorgente, href);
CREATE INDEX server_elementi_uid ON server_elementi(sorgente, uid);
CREATE TABLE giornale(tipo INTEGER NOT NULL, id TEXT NOT NULL, sorgente TEXT NOT NULL, versione INTEGER NOT NULL DEFAULT 1,
  tentativi INTEGER NOT NULL DEFAULT 0, prossimo INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(tipo, id));
CREATE TABLE sincronia(sorgente TEXT PRIMARY KEY, fase INTEGER NOT NULL DEFAULT 0, ultima INTEGER, problema TEXT,
  rifiuto TEXT, account TEXT, completa INTEGER NOT NULL DEFAULT 0, casa TEXT);
CREATE TABLE traslochi(origine TEXT PRIMARY KEY, destinazione TEXT NOT NULL);
CREATE TABLE traslochi_voci(origine TEXT PRIMARY KEY, copia TEXT NOT NULL, trasloco TEXT NOT NULL);
)";

// The lists and items of a hidden source are not there for anyone who reads.
#define NASCOSTI "(SELECT e.id FROM elenchi e JOIN sorgenti s ON s.id = e.sorgente WHERE s.nascosta = 1)"

// Fills Elenco by position. The queries in elenchi and elencoOvunque must select id, titolo,
// sorgente, colore, eventi, promemoria, modificabile, marca in this order.
Elenco elencoDa(ConnessioneSqlite::Istruzione& q)
{
    return Elenco{q.testo(0),       q.testo(1),       q.testo(2),       q.testo(3),
                  q.intero(4) != 0, q.intero(5) != 0, q.intero(6) != 0, q.testo(7)};
}

} // namespace

// The initialisers depend on one another: the folder is prepared, then the lock taken, then the
// file examined, then the connection opened. C++ follows the order in which the class declares its
// members, so that declaration order must match.
BancaFile::BancaFile(const QString& percorso, QObject* parent)
    : Banca(parent)
    , percorso_(preparaCartella(percorso))
    , apertura_(percorso_ + QStringLiteral("-lucchetto"), ConnessioneSqlite::attesaMs)
    , db_(esaminato(percorso_))
    , segnale_(percorso_ + QStringLiteral("-segnale"))
{
    QFile::setPermissions(percorso_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    preparaSchema();
    // Held until the schema is complete, so that two processes opening the same file do not both
    // upgrade it.
    apertura_.rilascia();
    // The watcher can only follow a path that exists, so the side file is created before addPath.
    // An existing one keeps its content.
    QFile lato(segnale_);
    if (!lato.exists() && lato.open(QIODevice::WriteOnly))
        lato.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    lato.close();
    osservatore_.addPath(segnale_);
    connect(&osservatore_, &QFileSystemWatcher::fileChanged, this, &BancaFile::controllaVersione);
    connect(&sonda_, &QTimer::timeout, this, &BancaFile::controllaVersione);
    sonda_.start(intervalloSonda);
    // The starting point for later comparisons: what was committed before this moment raises no
    // notice.
    versione_ = db_.versioneDati();
}

QString BancaFile::percorsoPredefinito()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Zelbrani/Agenda.sqlite");
}

void BancaFile::preparaSchema()
{
    if (!fileDaRiprendere(percorso_).isEmpty())
        controllaPagine();
    // SQLite refuses to change these two settings inside a transaction, so they come before it.
    // WAL lets others read while one process writes; FULL has the log synced at each commit, so
    // that a commit outlasts a power failure.
    db_.esegui("PRAGMA journal_mode=WAL");
    db_.esegui("PRAGMA synchronous=FULL");
    // The upgrade steps and the new version number are committed together, so a file does not
    // carry a number whose changes it lacks.
    Transazione t(db_);
    auto v = db_.prepara("PRAGMA user_version");
    // A new file reports 0 and goes through every step below. A file at version 2 skips the change
    // to days and receives the server tables and the marca column.
    const qint64 versione = v.passo() ? v.intero(0) : 0;
    // A file written with a later schema is refused before any table is touched.
    if (versione > versioneSchema)
        throw Errore(CodiceErrore::interno, QStringLiteral("versione del file sconosciuta"));
    db_.esegui(schema);
    if (versione < 2)
        passaAiGiorni();
    if (versione < 3)
        db_.esegui(server);
    if (versione < 4)
        db_.esegui("ALTER TABLE elenchi ADD COLUMN marca TEXT");
    // Creates the local source the first time; at later openings the existing row is left as it
    // is.
    db_.prepara(
           "INSERT OR IGNORE INTO sorgenti(id, tipo, titolo, eventi, promemoria) VALUES(?, 0, 'Sul mio Mac', 1, 1)")
        .lega(1, QString::fromLatin1(idLocale))
        .esegui();
    db_.esegui("PRAGMA user_version=4");
    db_.esegui(("PRAGMA application_id=" + QByteArray::number(idApplicazioneAgenda)).constData());
    t.conferma();
}

// A file of ours that had to be replayed is read whole before anything is written to it.
void BancaFile::controllaPagine()
{
    // quick_check answers with the single row "ok" when it finds nothing. Otherwise the first row
    // goes into the error text; having no row at all also counts as a failure.
    auto controllo = db_.prepara("PRAGMA quick_check");
    const QString esito = controllo.passo() ? controllo.testo(0) : QString();
    if (esito != QLatin1String("ok"))
        throw Errore(CodiceErrore::fileEstraneo, percorso_ + QStringLiteral(": pagine guaste: ") + esito);
}

void BancaFile::passaAiGiorni()
{
    db_.esegui(giorni);
    // The events are gathered first and updated once the query has ended, since changing rows of a
    // table while a SELECT is walking it can make the walk skip or repeat some. Timed events need
    // no change.
    QList<Evento> tuttiIlGiorno;
    auto q = db_.prepara("SELECT id, elenco, dati FROM elementi WHERE tipo = 1");
    while (q.passo()) {
        Evento e = eventoDaVersione1(q.testo(2).toUtf8());
        e.id = q.testo(0);
        e.elenco = q.testo(1);
        if (e.tuttoIlGiorno)
            tuttiIlGiorno.append(e);
    }
    // Updated in place, so that each keeps its place in the order of writing.
    for (const Evento& e : tuttiIlGiorno) {
        // The instants are cleared so that an all-day event is found by its day columns alone.
        db_.prepara("UPDATE elementi SET inizio = NULL, fine = NULL, giorno_inizio = ?, giorno_fine = ?, dati = ? "
                    "WHERE id = ?")
            .lega(1, giuliano(e.giornoInizio))
            .lega(2, giuliano(e.giornoFine))
            .lega(3, codifica(e))
            .lega(4, e.id)
            .esegui();
    }
}

// Must follow the commit: a process woken by the side file any earlier would still see the old
// data version and give no notice.
void BancaFile::segnala(const Cambio& cambio)
{
    scriviSegnale();
    emit cambiato(cambio);
}

void BancaFile::rileva()
{
    controllaVersione();
}

void BancaFile::scriviSegnale()
{
    // Rewritten in place so that a watcher on the path keeps following it.
    QFile lato(segnale_);
    // The content is not read by controllaVersione; the write itself is what wakes the watchers.
    // If the file cannot be opened nothing is raised, and other processes notice the commit at
    // their next timed check.
    if (lato.open(QIODevice::WriteOnly | QIODevice::Truncate))
        lato.write(QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + ' ' + QByteArray::number(getpid()));
    lato.close();
}

void BancaFile::controllaVersione()
{
    // QFileSystemWatcher drops a path whose file was removed or replaced, so it is added again
    // once the file is back.
    if (!osservatore_.files().contains(segnale_) && QFile::exists(segnale_))
        osservatore_.addPath(segnale_);
    qint64 v = versione_;
    try {
        v = db_.versioneDati();
    } catch (const Errore&) {
        // A failed reading counts as no news: versione_ stays as it was, and the next check
        // compares against it again.
        return;
    }
    if (v == versione_)
        return;
    // Stored before the signals, so that a listener calling rileva does not set off the same
    // notices again.
    versione_ = v;
    // The version tells that something was committed but not what, so all three notices go out and
    // the first carries no details.
    emit cambiato();
    emit accessiCambiati();
    emit sincroniaCambiata();
}

QList<Sorgente> BancaFile::sorgenti()
{
    QList<Sorgente> fuori;
    auto q = db_.prepara("SELECT id, tipo, titolo, eventi, promemoria FROM sorgenti WHERE nascosta = 0 ORDER BY rowid");
    while (q.passo()) {
        const qint64 tipo = q.intero(1);
        // A type number outside 0 and 1 is still listed, as altro. Rows come in the order they
        // were inserted.
        fuori.append({q.testo(0),
                      tipo == 1       ? TipoSorgente::calDAV
                          : tipo == 0 ? TipoSorgente::locale
                                      : TipoSorgente::altro,
                      q.testo(2), q.intero(3) != 0, q.intero(4) != 0});
    }
    return fuori;
}

QList<Elenco> BancaFile::elenchi()
{
    QList<Elenco> fuori;
    auto q = db_.prepara("SELECT id, titolo, sorgente, colore, eventi, promemoria, modificabile, marca FROM elenchi "
                         "WHERE id NOT IN " NASCOSTI " ORDER BY rowid");
    while (q.passo())
        fuori.append(elencoDa(q));
    return fuori;
}

std::optional<QString> BancaFile::predefinito(TipoEntita tipo)
{
    // The join drops a setting whose list was deleted, and the filter one whose list is hidden;
    // both count as having no default.
    auto q = db_.prepara("SELECT e.id FROM impostazioni i JOIN elenchi e ON e.id = i.valore WHERE i.chiave = ? AND "
                         "e.id NOT IN " NASCOSTI);
    q.lega(1, chiavePredefinito(tipo));
    return q.passo() ? std::optional(q.testo(0)) : std::nullopt;
}

void BancaFile::aggiornaSorgenti()
{
    // Looks for commits already in the file, then only asks for a refresh: whoever listens to the
    // signal has to do the fetching.
    controllaVersione();
    emit aggiornamentoChiesto();
}

void BancaFile::scriviElenco(const Elenco& e)
{
    // Updating on conflict keeps the row's place in the list order, which a REPLACE would not.
    // sorgente is missing from the update, so an existing list stays in its source. An empty marca
    // keeps the stored one: "x" in the table and "" given leaves "x".
    db_.prepara("INSERT INTO elenchi(id, sorgente, titolo, colore, eventi, promemoria, modificabile, marca) "
                "VALUES(?,?,?,?,?,?,?,?) ON CONFLICT(id) DO UPDATE SET titolo=excluded.titolo, colore=excluded.colore, "
                "eventi=excluded.eventi, promemoria=excluded.promemoria, modificabile=excluded.modificabile, "
                "marca=COALESCE(NULLIF(excluded.marca, ''), elenchi.marca)")
        .lega(1, e.id)
        .lega(2, e.sorgente)
        .lega(3, e.titolo)
        .lega(4, e.colore)
        .lega(5, qint64(e.eventi))
        .lega(6, qint64(e.promemoria))
        .lega(7, qint64(e.modificabile))
        .lega(8, e.marca)
        .esegui();
}

void BancaFile::aggiornaPredefiniti(const Elenco& nuovo)
{
    for (TipoEntita t : {TipoEntita::evento, TipoEntita::promemoria}) {
        // The first list that accepts a kind becomes its default, and a second one changes
        // nothing. REPLACE is needed because the setting may still name a deleted or hidden list,
        // which predefinito reports as none.
        if (nuovo.accetta(t) && !predefinito(t))
            db_.prepara("INSERT OR REPLACE INTO impostazioni VALUES(?, ?)")
                .lega(1, chiavePredefinito(t))
                .lega(2, nuovo.id)
                .esegui();
    }
}

QString BancaFile::salvaElenco(const Elenco& e)
{
    Transazione t(db_);
    std::optional<Elenco> vecchio;
    // Searches visible lists only, so saving a list of a hidden source ends in nonTrovato, like an
    // unknown identifier.
    for (const Elenco& x : elenchi()) {
        if (!e.id.isEmpty() && x.id == e.id)
            vecchio = x;
    }
    if (!e.id.isEmpty() && !vecchio)
        throw Errore(CodiceErrore::nonTrovato);
    validaElenco(e, vecchio, sorgenti());
    Elenco nuovo = e;
    // An existing list keeps its source whatever the caller passed; a new one gets its identifier
    // here.
    if (vecchio)
        nuovo.sorgente = vecchio->sorgente;
    else
        nuovo.id = nuovoId();
    scriviElenco(nuovo);
    aggiornaPredefiniti(nuovo);
    // Noted inside the transaction, so the change and the record that the server still needs it
    // are stored together or not at all. An empty source means that no server holds the list.
    Giornale giornale(db_);
    if (const QString s = giornale.sorgenteServer(nuovo.id); !s.isEmpty())
        giornale.annota(VoceGiornale::Tipo::elenco, nuovo.id, s);
    t.conferma();
    // Both states count: a list that changes from events to reminders concerns readers of either
    // kind.
    segnala(cambioDi(generiDi(nuovo) | (vecchio ? generiDi(*vecchio) : 0u)));
    return nuovo.id;
}

void BancaFile::rimuoviElenco(const QString& id)
{
    Transazione t(db_);
    auto q = db_.prepara("SELECT modificabile, eventi, promemoria FROM elenchi WHERE id = ?");
    q.lega(1, id);
    if (!q.passo())
        throw Errore(CodiceErrore::nonTrovato);
    if (q.intero(0) == 0)
        throw Errore(CodiceErrore::elencoSolaLettura);
    const unsigned generi = (q.intero(1) != 0 ? Cambio::eventi : 0u) | (q.intero(2) != 0 ? Cambio::promemoria : 0u);
    // Comes before the deletions, because it looks up the list's items in the table to drop their
    // journal entries.
    annotaRimozioneElenco(id);
    // The tables declare no foreign keys, so the items must be deleted explicitly. A default
    // naming this list may stay in impostazioni; predefinito ignores it.
    db_.prepara("DELETE FROM elementi WHERE elenco = ?").lega(1, id).esegui();
    db_.prepara("DELETE FROM elenchi WHERE id = ?").lega(1, id).esegui();
    t.conferma();
    segnala(cambioDi(generi));
}

std::optional<Elemento> BancaFile::elemento(const QString& id)
{
    // An item in a hidden list is reported as absent, just like an unknown identifier or an
    // unknown kind of row.
    auto q = db_.prepara("SELECT tipo, elenco, dati FROM elementi WHERE id = ? AND elenco NOT IN " NASCOSTI);
    q.lega(1, id);
    if (!q.passo())
        return std::nullopt;
    return letto(q.intero(0), id, q.testo(1), q.testo(2).toUtf8());
}

std::optional<Elemento> BancaFile::elementoOvunque(const QString& id)
{
    // The same reading as elemento without the filter, so items of hidden sources are found as
    // well.
    auto q = db_.prepara("SELECT tipo, elenco, dati FROM elementi WHERE id = ?");
    q.lega(1, id);
    if (!q.passo())
        return std::nullopt;
    return letto(q.intero(0), id, q.testo(1), q.testo(2).toUtf8());
}

std::optional<Elenco> BancaFile::elencoOvunque(const QString& id)
{
    // Unlike elenchi, this also finds a list whose source is hidden.
    auto q = db_.prepara(
        "SELECT id, titolo, sorgente, colore, eventi, promemoria, modificabile, marca FROM elenchi WHERE id = ?");
    q.lega(1, id);
    if (!q.passo())
        return std::nullopt;
    return elencoDa(q);
}

QList<Promemoria> BancaFile::promemoria(const QStringList& elenchi)
{
    QList<Promemoria> fuori;
    auto q = db_.prepara("SELECT id, elenco, dati FROM elementi WHERE tipo = 0 AND elenco NOT IN " NASCOSTI
                         " ORDER BY rowid");
    while (q.passo()) {
        const QString elenco = q.testo(1);
        if (!elenchi.isEmpty() && !elenchi.contains(elenco))
            continue;
        // Passing 0 makes letto build a reminder, so neither the dereference nor std::get can fail
        // here.
        fuori.append(std::get<Promemoria>(*letto(0, q.testo(0), elenco, q.testo(2).toUtf8())));
    }
    return fuori;
}

QList<Evento> BancaFile::eventi(const QDateTime& da, const QDateTime& a)
{
    QList<Evento> fuori;
    // Days are matched a day wider on each side: they begin at midnight in whatever zone the
    // reader is in, and the handle keeps only what really meets the window.
    auto q = db_.prepara(
        "SELECT id, elenco, dati FROM elementi WHERE tipo = 1 AND (ricorrente = 1 "
        "OR (inizio < ? AND fine >= ?) OR (giorno_inizio <= ? AND giorno_fine >= ?)) AND elenco NOT IN " NASCOSTI
        " ORDER BY rowid");
    // Every repeating event is returned whatever its dates, since only expansion tells where it
    // falls. For a window from 10 May to 11 May, both at midnight UTC, an all-day event matches if
    // it starts by 12 May and ends no earlier than 9 May. A timed event must start before the
    // window's end, and one ending exactly at its start still matches.
    q.lega(1, a.toMSecsSinceEpoch())
        .lega(2, da.toMSecsSinceEpoch())
        .lega(3, a.toUTC().date().toJulianDay() + 1)
        .lega(4, da.toUTC().date().toJulianDay() - 1);
    while (q.passo())
        fuori.append(std::get<Evento>(*letto(1, q.testo(0), q.testo(1), q.testo(2).toUtf8())));
    return fuori;
}

void BancaFile::scriviElemento(const Elemento& e)
{
    const auto* ev = std::get_if<Evento>(&e);
    // REPLACE deletes the old row and inserts a new one, so an item saved again moves to the end
    // of the rowid order in which readers receive it. An event fills either the instants or the
    // days, and a reminder leaves all four NULL.
    db_.prepara("INSERT OR REPLACE INTO elementi(id, tipo, elenco, inizio, fine, ricorrente, dati, giorno_inizio, "
                "giorno_fine) "
                "VALUES(?,?,?,?,?,?,?,?,?)")
        .lega(1, idDi(e))
        .lega(2, qint64(ev ? 1 : 0))
        .lega(3, elencoDi(e))
        .lega(4, ev && !ev->tuttoIlGiorno ? msec(ev->inizio) : std::nullopt)
        .lega(5, ev && !ev->tuttoIlGiorno ? msec(ev->fine) : std::nullopt)
        .lega(6, qint64(ev && ev->ripetizione ? 1 : 0))
        .lega(7, codifica(e))
        .lega(8, ev && ev->tuttoIlGiorno ? giuliano(ev->giornoInizio) : std::nullopt)
        .lega(9, ev && ev->tuttoIlGiorno ? giuliano(ev->giornoFine) : std::nullopt)
        .esegui();
}

QHash<Gettone, QString> BancaFile::applica(const QList<Modifica>& modifiche)
{
    Transazione t(db_);
    const QList<Elenco> tutti = elenchi();
    QHash<Gettone, QString> ids;
    for (const Modifica& m : modifiche) {
        Elemento e = m.elemento;
        // Read inside the loop and the transaction, so a second change to the same item is checked
        // against the result of the first. An error leaves before conferma, and then nothing of
        // the batch is committed.
        const auto attuale = m.nuovo ? std::nullopt : elemento(idDi(e));
        validaModifica(m, tutti, attuale);
        if (m.tipo == Modifica::Tipo::rimuovi) {
            db_.prepara("DELETE FROM elementi WHERE id = ?").lega(1, idDi(e)).esegui();
            // The row is already gone, so the journal finds the source through the copy read
            // before the deletion.
            annotaElemento(idDi(e), attuale, std::nullopt);
            continue;
        }
        if (idDi(e).isEmpty())
            impostaId(e, nuovoId());
        // Must precede the write, which encodes the whole item including its creation date.
        datiCreazione(e, attuale);
        scriviElemento(e);
        annotaElemento(idDi(e), attuale, e);
        // Updated items are entered by token as well as new ones; removals are not.
        ids.insert(m.gettone, idDi(e));
    }
    t.conferma();
    // One notice covers the whole batch, with the kinds of all its changes combined.
    segnala(cambioDi(generiDi(modifiche)));
    return ids;
}

StatoAccesso BancaFile::accesso(const QString& programma, TipoEntita tipo)
{
    auto q = db_.prepara("SELECT stato FROM accessi WHERE programma = ? AND tipo = ?");
    q.lega(1, programma).lega(2, qint64(numeroTipo(tipo)));
    // Without a row the program has not been decided upon yet, which differs from a recorded
    // refusal.
    return q.passo() ? statoAccessoDaNumero(q.intero(0)) : StatoAccesso::nonDeterminato;
}

void BancaFile::impostaAccesso(const QString& programma, TipoEntita tipo, StatoAccesso stato)
{
    // A single statement commits by itself, so the notice below already follows the commit.
    db_.prepara("INSERT OR REPLACE INTO accessi VALUES(?, ?, ?)")
        .lega(1, programma)
        .lega(2, qint64(numeroTipo(tipo)))
        .lega(3, qint64(static_cast<int>(stato)))
        .esegui();
    // What a handle may see of the kind changes with its access.
    segnala(cambioDi(Cambio::accessi | Cambio::genereDi(tipo)));
    emit accessiCambiati();
}

QList<Accesso> BancaFile::accessi()
{
    QList<Accesso> fuori;
    auto q = db_.prepara("SELECT programma, tipo, stato FROM accessi ORDER BY programma, tipo");
    while (q.passo()) {
        fuori.append({q.testo(0), q.intero(1) == 1 ? TipoEntita::evento : TipoEntita::promemoria,
                      statoAccessoDaNumero(q.intero(2))});
    }
    return fuori;
}

void BancaFile::annotaElemento(const QString& id, const std::optional<Elemento>& prima,
                               const std::optional<Elemento>& dopo)
{
    // A move out of an account is a removal there, a move in a creation: either way its source.
    Giornale giornale(db_);
    // The earlier list is asked first, and the later one only if no server holds the earlier. An
    // item moved from a server's list to a local one is thus noted for that server, and a change
    // between local lists is not noted at all.
    QString s = prima ? giornale.sorgenteServer(elencoDi(*prima)) : QString();
    if (s.isEmpty() && dopo)
        s = giornale.sorgenteServer(elencoDi(*dopo));
    if (!s.isEmpty())
        giornale.annota(VoceGiornale::Tipo::elemento, id, s);
}

void BancaFile::annotaRimozioneElenco(const QString& id)
{
    Giornale giornale(db_);
    const QString s = giornale.sorgenteServer(id);
    if (s.isEmpty())
        return;
    // The collection goes with everything in it: its items need no push of their own.
    auto q = db_.prepara("SELECT id FROM elementi WHERE elenco = ?");
    // Pending entries of the items are dropped before the list's own is written, leaving one entry
    // for the whole removal.
    q.lega(1, id);
    while (q.passo())
        giornale.dimentica(VoceGiornale::Tipo::elemento, q.testo(0));
    giornale.annota(VoceGiornale::Tipo::elenco, id, s);
}

QList<Evento> BancaFile::occorrenzeDi(const Evento& serie, const QDateTime& da, const QDateTime& a)
{
    // A repeating event that came from a server is expanded from the stored calendar object. The
    // list must match too, so a row recorded for another list is not used. With no row, or no
    // result from the object, the general expansion takes over.
    if (serie.ripetizione && !serie.id.isEmpty()) {
        auto q = db_.prepara("SELECT oggetto FROM server_elementi WHERE id = ? AND elenco = ?");
        q.lega(1, serie.id).lega(2, serie.elenco);
        if (q.passo()) {
            if (auto fuori = occorrenzeIcal(q.testo(0).toUtf8(), serie, da, a, QTimeZone::systemTimeZone()))
                return *fuori;
        }
    }
    return Banca::occorrenzeDi(serie, da, a);
}

QString BancaFile::uid(const QString& id)
{
    auto q = db_.prepara("SELECT uid FROM server_elementi WHERE id = ?");
    q.lega(1, id);
    // Without a server row the item's own identifier serves as its UID.
    return q.passo() ? q.testo(0) : id;
}

StatoSincronia BancaFile::statoSincronia(const QString& sorgente)
{
    StatoSincronia stato;
    auto q = db_.prepara("SELECT fase, ultima, problema, rifiuto FROM sincronia WHERE sorgente = ?");
    q.lega(1, sorgente);
    if (q.passo()) {
        stato.fase = faseDaNumero(q.intero(0));
        // NULL leaves ultima unset; read as a number it would turn into a sync in 1970.
        if (!q.nullo(1))
            stato.ultima = QDateTime::fromMSecsSinceEpoch(q.intero(1), Qt::UTC);
        stato.problema = q.testo(2);
        stato.rifiuto = q.testo(3);
    }
    // Counted from the journal at each call, and also for a source that has no row in sincronia.
    stato.pendenti = Giornale(db_).pendenti(sorgente);
    return stato;
}

} // namespace agenda
