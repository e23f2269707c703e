/*
 * Keeps one row for each item or list whose latest change a server still has to take. A change is
 * noted with annota(); a push reads voci(), then calls chiudi() on success or rimanda() on
 * failure, passing back the entry it read. The version in that entry ties the outcome to the state
 * that was pushed, so a change made meanwhile keeps its own row and its own turn.
 */
#include "Piattaforma/Agenda/Giornale.h"

namespace agenda {

QString Giornale::sorgenteServer(const QString& elenco)
{
    // The inner join gives no row for a list without a source, which therefore counts as local,
    // like one whose source is of another type.
    auto q =
        db_.prepara("SELECT s.id FROM elenchi e JOIN sorgenti s ON s.id = e.sorgente WHERE e.id = ? AND s.tipo = 1");
    q.lega(1, elenco);
    return q.passo() ? q.testo(0) : QString();
}

void Giornale::annota(VoceGiornale::Tipo tipo, const QString& id, const QString& sorgente)
{
    // A second change to the same thing updates its row, which keeps its rowid and so its place in
    // voci(). Resetting the attempts and the wait makes it ready at once, even if an older state
    // had failed.
    db_.prepara("INSERT INTO giornale(tipo, id, sorgente) VALUES(?, ?, ?) ON CONFLICT(tipo, id) DO UPDATE SET "
                "versione = versione + 1, sorgente = excluded.sorgente, tentativi = 0, prossimo = 0")
        .lega(1, qint64(tipo))
        .lega(2, id)
        .lega(3, sorgente)
        .esegui();
}

int Giornale::pendenti(const QString& sorgente)
{
    auto q = db_.prepara("SELECT count(*) FROM giornale WHERE sorgente = ?");
    q.lega(1, sorgente);
    return q.passo() ? static_cast<int>(q.intero(0)) : 0;
}

int Giornale::pronte(const QString& sorgente, qint64 adesso)
{
    auto q = db_.prepara("SELECT count(*) FROM giornale WHERE sorgente = ? AND prossimo <= ?");
    q.lega(1, sorgente).lega(2, adesso);
    return q.passo() ? static_cast<int>(q.intero(0)) : 0;
}

std::optional<qint64> Giornale::prossima(const QString& sorgente)
{
    // min() over no rows still returns one row, holding NULL, hence the null test. Entries with 0
    // are not waiting and are left out.
    auto q = db_.prepara("SELECT min(prossimo) FROM giornale WHERE sorgente = ? AND prossimo > 0");
    q.lega(1, sorgente);
    return q.passo() && !q.nullo(0) ? std::optional(q.intero(0)) : std::nullopt;
}

QList<VoceGiornale> Giornale::voci(const QString& sorgente)
{
    QList<VoceGiornale> fuori;
    // Lists have type 1 and items type 0, so the descending order puts a new list ahead of the
    // items that go into it.
    auto q = db_.prepara("SELECT tipo, id, versione, tentativi, prossimo FROM giornale WHERE sorgente = ? "
                         "ORDER BY tipo DESC, rowid");
    q.lega(1, sorgente);
    while (q.passo()) {
        fuori.append({q.intero(0) == 1 ? VoceGiornale::Tipo::elenco : VoceGiornale::Tipo::elemento, q.testo(1),
                      sorgente, q.intero(2), static_cast<int>(q.intero(3)), q.intero(4)});
    }
    return fuori;
}

bool Giornale::chiudi(const VoceGiornale& v)
{
    // If version 4 was pushed and a change has since made it 5, nothing is deleted here and the
    // query below finds the row, so the result is false. An entry that was already gone gives
    // true.
    db_.prepara("DELETE FROM giornale WHERE tipo = ? AND id = ? AND versione = ?")
        .lega(1, qint64(v.tipo))
        .lega(2, v.id)
        .lega(3, v.versione)
        .esegui();
    auto q = db_.prepara("SELECT 1 FROM giornale WHERE tipo = ? AND id = ?");
    q.lega(1, qint64(v.tipo)).lega(2, v.id);
    return !q.passo();
}

void Giornale::rimanda(const VoceGiornale& v, qint64 prossimo)
{
    // The version test keeps a late failure of an older state from delaying a newer change.
    db_.prepara(
           "UPDATE giornale SET tentativi = tentativi + 1, prossimo = ? WHERE tipo = ? AND id = ? AND versione = ?")
        .lega(1, prossimo)
        .lega(2, qint64(v.tipo))
        .lega(3, v.id)
        .lega(4, v.versione)
        .esegui();
}

void Giornale::dimentica(VoceGiornale::Tipo tipo, const QString& id)
{
    // Unlike chiudi(), this drops the entry whatever its version.
    db_.prepara("DELETE FROM giornale WHERE tipo = ? AND id = ?").lega(1, qint64(tipo)).lega(2, id).esegui();
}

bool Giornale::inSospeso(VoceGiornale::Tipo tipo, const QString& id)
{
    auto q = db_.prepara("SELECT 1 FROM giornale WHERE tipo = ? AND id = ?");
    q.lega(1, qint64(tipo)).lega(2, id);
    return q.passo();
}

} // namespace agenda
