/*
 * Keeps the local copy of a server account in the tables behind banca_, for the source sorgente_.
 * Three sets of rows go together: the lists and items themselves, their server counterparts in
 * server_elenchi and server_elementi under the same identifiers, and a sincronia row with the
 * state of the sync. prepara comes first, since it creates the source and ties it to an account;
 * lists and items follow, and segnaCompleta makes the source visible. Apart from prepara, the
 * writers here open no transaction, so inTransazione is what groups them.
 */
#include "Piattaforma/Agenda/CopiaAccount.h"

#include <QUuid>

namespace agenda {

namespace {

// Columns are read by position, so their order must stay that of the SELECT in elenchiServer;
// privilegi, a number, becomes true for anything but 0.
ElencoServer elencoServerDa(ConnessioneSqlite::Istruzione& q)
{
    return {q.testo(0), q.testo(1), q.testo(2), q.testo(3), q.intero(4) != 0, q.testo(5), q.testo(6)};
}

ElementoServer elementoServerDa(ConnessioneSqlite::Istruzione& q)
{
    return {q.testo(0), q.testo(1), q.testo(2), q.testo(3), q.testo(4), q.testo(5).toUtf8()};
}

// The order here is the one elementoServerDa reads by position. The trailing space separates the
// WHERE that each query joins on as an adjacent literal.
#define COLONNE_ELEMENTO "SELECT id, elenco, href, uid, etag, oggetto FROM server_elementi "

} // namespace

CopiaAccount::CopiaAccount(BancaFile& banca, QString sorgente) : banca_(banca), sorgente_(std::move(sorgente))
{
}

// Does nothing for the account already in place, so its copy survives repeated calls. It opens its
// own transaction and cannot run inside inTransazione, because SQLite refuses a BEGIN within
// another.
void CopiaAccount::prepara(const QString& chiave)
{
    if (chiave == this->chiave())
        return;
    {
        Transazione t(banca_.db_);
        // Emptying and recreating share one transaction, so a failure leaves the former copy
        // whole. The sincronia row goes too, even one that impostaFase made before there was an
        // account, which leaves room for the plain INSERT below.
        svuota();
        // The title is the one the services look for, whatever the server is.
        banca_.db_
            .prepara("INSERT OR REPLACE INTO sorgenti(id, tipo, titolo, eventi, promemoria, nascosta) "
                     "VALUES(?, 1, 'iCloud', 1, 1, 1)")
            .lega(1, sorgente_)
            .esegui();
        banca_.db_.prepara("INSERT INTO sincronia(sorgente, account) VALUES(?, ?)")
            .lega(1, sorgente_)
            .lega(2, chiave)
            .esegui();
        t.conferma();
    }
    banca_.segnala();
    avvisaStato();
}

QString CopiaAccount::spostamento(const QString& elenco)
{
    auto q = banca_.db_.prepara("SELECT valore FROM impostazioni WHERE chiave = ?");
    q.lega(1, QStringLiteral("spostamento:") + elenco);
    return q.passo() ? q.testo(0) : QString();
}

void CopiaAccount::annotaSpostamento(const QString& elenco, const QString& destinazione)
{
    // The prefix keeps these notes apart from other settings: list A1 is stored under
    // spostamento:A1. An empty destination deletes the row, which spostamento then reads as empty.
    const QString chiave = QStringLiteral("spostamento:") + elenco;
    if (destinazione.isEmpty())
        banca_.db_.prepara("DELETE FROM impostazioni WHERE chiave = ?").lega(1, chiave).esegui();
    else
        banca_.db_.prepara("INSERT OR REPLACE INTO impostazioni VALUES(?, ?)")
            .lega(1, chiave)
            .lega(2, destinazione)
            .esegui();
}

void CopiaAccount::svuota()
{
    auto& db = banca_.db_;
    // Items are found through their lists, so they must go before the lists do.
    db.prepara("DELETE FROM elementi WHERE elenco IN (SELECT id FROM elenchi WHERE sorgente = ?)")
        .lega(1, sorgente_)
        .esegui();
    db.prepara("DELETE FROM elenchi WHERE sorgente = ?").lega(1, sorgente_).esegui();
    for (const char* sql : {"DELETE FROM server_elementi WHERE sorgente = ?",
                            "DELETE FROM server_elenchi WHERE sorgente = ?", "DELETE FROM giornale WHERE sorgente = ?",
                            "DELETE FROM sincronia WHERE sorgente = ?", "DELETE FROM sorgenti WHERE id = ?"})
        db.prepara(sql).lega(1, sorgente_).esegui();
}

QString CopiaAccount::chiave()
{
    auto q = banca_.db_.prepara("SELECT account FROM sincronia WHERE sorgente = ?");
    q.lega(1, sorgente_);
    return q.passo() ? q.testo(0) : QString();
}

bool CopiaAccount::completa()
{
    auto q = banca_.db_.prepara("SELECT completa FROM sincronia WHERE sorgente = ?");
    q.lega(1, sorgente_);
    return q.passo() && q.intero(0) != 0;
}

void CopiaAccount::segnaCompleta(const QDateTime& quando)
{
    // Stores the moment in milliseconds since 1970 UTC and brings the phase to 0. It only updates,
    // so the row must already exist.
    banca_.db_.prepara("UPDATE sincronia SET completa = 1, ultima = ?, fase = 0 WHERE sorgente = ?")
        .lega(1, quando.toMSecsSinceEpoch())
        .lega(2, sorgente_)
        .esegui();
    mostra(true);
}

void CopiaAccount::mostra(bool visibile)
{
    auto q = banca_.db_.prepara("SELECT nascosta FROM sorgenti WHERE id = ?");
    q.lega(1, sorgente_);
    // The column says hidden while the argument says visible: with nascosta 1 and visibile true
    // the comparison is false and the row gets written. When they already agree, or the source has
    // no row, only the state is announced.
    if (!q.passo() || (q.intero(0) == 0) == visibile) {
        avvisaStato();
        return;
    }
    banca_.db_.prepara("UPDATE sorgenti SET nascosta = ? WHERE id = ?")
        .lega(1, qint64(visibile ? 0 : 1))
        .lega(2, sorgente_)
        .esegui();
    banca_.segnala();
    avvisaStato();
}

void CopiaAccount::impostaCreazione(bool si)
{
    banca_.db_.prepara("UPDATE sorgenti SET eventi = ?, promemoria = ? WHERE id = ?")
        .lega(1, qint64(si))
        .lega(2, qint64(si))
        .lega(3, sorgente_)
        .esegui();
}

void CopiaAccount::impostaFase(FaseSincronia fase)
{
    // The page shows the state of an account that never synced too.
    banca_.db_.prepara("INSERT OR IGNORE INTO sincronia(sorgente) VALUES(?)").lega(1, sorgente_).esegui();
    banca_.db_.prepara("UPDATE sincronia SET fase = ? WHERE sorgente = ?")
        .lega(1, qint64(fase))
        .lega(2, sorgente_)
        .esegui();
    avvisaStato();
}

void CopiaAccount::impostaProblema(const QString& problema)
{
    // Without a row the UPDATE would match nothing, and the problem of an account never prepared
    // would be lost.
    banca_.db_.prepara("INSERT OR IGNORE INTO sincronia(sorgente) VALUES(?)").lega(1, sorgente_).esegui();
    banca_.db_.prepara("UPDATE sincronia SET problema = ? WHERE sorgente = ?")
        .lega(1, problema)
        .lega(2, sorgente_)
        .esegui();
    avvisaStato();
}

void CopiaAccount::impostaRifiuto(const QString& rifiuto)
{
    banca_.db_.prepara("INSERT OR IGNORE INTO sincronia(sorgente) VALUES(?)").lega(1, sorgente_).esegui();
    banca_.db_.prepara("UPDATE sincronia SET rifiuto = ? WHERE sorgente = ?")
        .lega(1, rifiuto)
        .lega(2, sorgente_)
        .esegui();
    avvisaStato();
}

QString CopiaAccount::percorsoFile() const
{
    return banca_.percorso_;
}

void CopiaAccount::avvisaStato()
{
    banca_.scriviSegnale();
    emit banca_.sincroniaCambiata();
}

QList<ElencoServer> CopiaAccount::elenchiServer()
{
    QList<ElencoServer> fuori;
    auto q = banca_.db_.prepara("SELECT id, url, token, etichetta, privilegi, titolo, colore FROM server_elenchi "
                                "WHERE sorgente = ? ORDER BY rowid");
    q.lega(1, sorgente_);
    while (q.passo())
        fuori.append(elencoServerDa(q));
    return fuori;
}

// The identifier comes from the list, else from its server state, else from a new UUID in capitals
// without braces. Both records then get the same one, which links elenchi to server_elenchi.
QString CopiaAccount::scriviElencoServer(Elenco e, ElencoServer s)
{
    if (e.id.isEmpty())
        e.id = s.id.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() : s.id;
    e.sorgente = sorgente_;
    s.id = e.id;
    banca_.scriviElenco(e);
    banca_.aggiornaPredefiniti(e);
    banca_.db_
        .prepara(
            "INSERT OR REPLACE INTO server_elenchi(id, sorgente, url, token, etichetta, privilegi, titolo, colore) "
            "VALUES(?,?,?,?,?,?,?,?)")
        .lega(1, s.id)
        .lega(2, sorgente_)
        .lega(3, s.url)
        .lega(4, s.token)
        .lega(5, s.etichetta)
        .lega(6, qint64(s.scrivibile))
        .lega(7, s.titolo)
        .lega(8, s.colore)
        .esegui();
    return e.id;
}

// Leaves address, title, colour and rights as they are, and does nothing for a list without a
// server row.
void CopiaAccount::aggiornaLettura(const ElencoServer& s)
{
    banca_.db_.prepara("UPDATE server_elenchi SET token = ?, etichetta = ? WHERE id = ?")
        .lega(1, s.token)
        .lega(2, s.etichetta)
        .lega(3, s.id)
        .esegui();
}

void CopiaAccount::togliElencoServer(const QString& id)
{
    auto& db = banca_.db_;
    // The journal is cleared item by item from this query, so it has to run before the items are
    // deleted; otherwise entries would stay for items that no longer exist.
    auto q = db.prepara("SELECT id FROM elementi WHERE elenco = ?");
    q.lega(1, id);
    Giornale g(db);
    while (q.passo())
        g.dimentica(VoceGiornale::Tipo::elemento, q.testo(0));
    g.dimentica(VoceGiornale::Tipo::elenco, id);
    db.prepara("DELETE FROM elementi WHERE elenco = ?").lega(1, id).esegui();
    db.prepara("DELETE FROM server_elementi WHERE elenco = ?").lega(1, id).esegui();
    db.prepara("DELETE FROM server_elenchi WHERE id = ?").lega(1, id).esegui();
    db.prepara("DELETE FROM elenchi WHERE id = ?").lega(1, id).esegui();
}

QString CopiaAccount::casa()
{
    auto q = banca_.db_.prepara("SELECT casa FROM sincronia WHERE sorgente = ?");
    q.lega(1, sorgente_);
    return q.passo() ? q.testo(0) : QString();
}

void CopiaAccount::impostaCasa(const QString& url)
{
    banca_.db_.prepara("UPDATE sincronia SET casa = ? WHERE sorgente = ?").lega(1, url).lega(2, sorgente_).esegui();
}

std::optional<ElementoServer> CopiaAccount::elementoServer(const QString& id)
{
    // Looks by identifier alone, while perHref and perUid stay within this source.
    auto q = banca_.db_.prepara(COLONNE_ELEMENTO "WHERE id = ?");
    q.lega(1, id);
    return q.passo() ? std::optional(elementoServerDa(q)) : std::nullopt;
}

std::optional<ElementoServer> CopiaAccount::perHref(const QString& href)
{
    auto q = banca_.db_.prepara(COLONNE_ELEMENTO "WHERE sorgente = ? AND href = ?");
    q.lega(1, sorgente_).lega(2, href);
    return q.passo() ? std::optional(elementoServerDa(q)) : std::nullopt;
}

std::optional<ElementoServer> CopiaAccount::perUid(const QString& uid)
{
    // If several collections hold the UID, the lowest rowid wins, so the choice does not vary
    // between calls.
    auto q = banca_.db_.prepara(COLONNE_ELEMENTO "WHERE sorgente = ? AND uid = ? ORDER BY rowid");
    q.lega(1, sorgente_).lega(2, uid);
    return q.passo() ? std::optional(elementoServerDa(q)) : std::nullopt;
}

QList<ElementoServer> CopiaAccount::elementiServer(const QString& elenco)
{
    QList<ElementoServer> fuori;
    auto q = banca_.db_.prepara(COLONNE_ELEMENTO "WHERE elenco = ? ORDER BY rowid");
    q.lega(1, elenco);
    while (q.passo())
        fuori.append(elementoServerDa(q));
    return fuori;
}

void CopiaAccount::scriviRemoto(const Elemento& e, const ElementoServer& s)
{
    banca_.scriviElemento(e);
    registraServer(s);
}

// Replaces the whole row of that identifier, so the caller must fill in every field, including
// those that did not change.
void CopiaAccount::registraServer(const ElementoServer& s)
{
    banca_.db_
        .prepara("INSERT OR REPLACE INTO server_elementi(id, sorgente, elenco, href, uid, etag, oggetto) "
                 "VALUES(?,?,?,?,?,?,?)")
        .lega(1, s.id)
        .lega(2, sorgente_)
        .lega(3, s.elenco)
        .lega(4, s.href)
        .lega(5, s.uid)
        .lega(6, s.etag)
        .lega(7, QString::fromUtf8(s.oggetto))
        .esegui();
}

// The journal forgets the item too, so no entry is left for something that is gone on both sides.
void CopiaAccount::togliRemoto(const QString& id)
{
    banca_.db_.prepara("DELETE FROM elementi WHERE id = ?").lega(1, id).esegui();
    dimenticaServer(id);
    Giornale(banca_.db_).dimentica(VoceGiornale::Tipo::elemento, id);
}

void CopiaAccount::dimenticaServer(const QString& id)
{
    banca_.db_.prepara("DELETE FROM server_elementi WHERE id = ?").lega(1, id).esegui();
}

std::optional<Elemento> CopiaAccount::elemento(const QString& id)
{
    return banca_.elementoOvunque(id);
}

std::optional<Elenco> CopiaAccount::elenco(const QString& id)
{
    return banca_.elencoOvunque(id);
}

} // namespace agenda
