#pragma once

#include "ZelbraniKit/AI/PropostaBozza.h"
#include "ZelbraniKit/Date/Calendario.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

class VoceDaSmistare;

// A project a row may take, as its picker lists it.
struct ProgettoSceglibile {
    QUuid id;
    QString nome;
    bool operator==(const ProgettoSceglibile&) const = default;
};

// One proposed task as the user edits it before filing. Two rows are never equal when built
// apart, even from one proposal: their content is compared through bozza().
struct RigaSmistamento {
    QUuid id = QUuid::createUuid();
    // As typed: trimmed only when read back.
    QString titolo;
    std::optional<QUuid> progettoID;
    bool conData = false;
    // Always a date, kept while conData is off so that switching it on brings it back.
    QDateTime giorno;
    bool haOra = false;
    QString nota;
    bool inclusa = true;

    explicit RigaSmistamento(const PropostaBozza& proposta, const QDateTime& adesso = QDateTime::currentDateTimeUtc(),
                             const Calendario& calendario = Calendario::corrente());
    // The untouched row of an inbox item; a reminder's due date comes in as stored.
    explicit RigaSmistamento(const VoceDaSmistare& voce, const QDateTime& adesso = QDateTime::currentDateTimeUtc(),
                             const Calendario& calendario = Calendario::corrente());
    // An empty row in a project, without a deadline.
    static RigaSmistamento vuota(const std::optional<QUuid>& progetto, const QDateTime& adesso,
                                 const Calendario& calendario);

    PropostaBozza bozza(const Calendario& calendario = Calendario::corrente()) const;

    bool operator==(const RigaSmistamento&) const = default;

private:
    RigaSmistamento() = default;
};

size_t qHash(const RigaSmistamento& riga, size_t seme = 0);

// Drops every chosen project not in `sceglibili`; true when a row changed.
bool rivalida(std::vector<RigaSmistamento>& righe, const QSet<QUuid>& sceglibili);

// The deadline label beside the date picker: empty without a deadline.
QString testoScadenza(const RigaSmistamento& riga, const QDateTime& adesso,
                      const Calendario& calendario = Calendario::corrente());
QString accessibileScadenza(const RigaSmistamento& riga, const QDateTime& adesso,
                            const Calendario& calendario = Calendario::corrente());

std::vector<PropostaBozza> bozze(const std::vector<RigaSmistamento>& righe,
                                 const Calendario& calendario = Calendario::corrente());
