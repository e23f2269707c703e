#pragma once

#include "Piattaforma/Agenda/ConnessioneSqlite.h"

#include <QList>
#include <QString>

#include <optional>

namespace agenda {

// One thing changed here that a server has not taken yet: an item or a list, named by its
// identifier. The change itself is what the copy holds now (or its absence); `versione`
// grows with each new change, so that a push of an older state does not close a newer one.
struct VoceGiornale {
    enum class Tipo { elemento = 0, elenco = 1 };
    Tipo tipo = Tipo::elemento;
    QString id;
    QString sorgente;
    qint64 versione = 0;
    int tentativi = 0;
    qint64 prossimo = 0; // not before this instant (ms since the epoch), after failures
};

// The pending changes of the server-backed sources, in the database file itself, written in the
// same transaction as the change they describe.
class Giornale {
public:
    explicit Giornale(ConnessioneSqlite& db) : db_(db) { }

    // The source of a list when a server holds it; empty for the lists of this computer.
    QString sorgenteServer(const QString& elenco);
    void annota(VoceGiornale::Tipo tipo, const QString& id, const QString& sorgente);
    int pendenti(const QString& sorgente);
    // Those whose time has come: not waiting after a failure.
    int pronte(const QString& sorgente, qint64 adesso);
    // When the first one that waits after a failure may go again; nothing when none waits.
    std::optional<qint64> prossima(const QString& sorgente);
    // In the order of the first change; lists before items.
    QList<VoceGiornale> voci(const QString& sorgente);
    // Closes the entry when nothing changed since `v` was read; returns whether it did.
    bool chiudi(const VoceGiornale& v);
    void rimanda(const VoceGiornale& v, qint64 prossimo);
    void dimentica(VoceGiornale::Tipo tipo, const QString& id);
    bool inSospeso(VoceGiornale::Tipo tipo, const QString& id);

private:
    ConnessioneSqlite& db_;
};

} // namespace agenda
