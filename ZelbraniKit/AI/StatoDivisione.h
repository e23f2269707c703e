#pragma once

#include "ZelbraniKit/AI/PropostaBozza.h"

#include <QString>

#include <vector>

// Where the split of one sentence stands.
struct StatoDivisione {
    enum class Caso {
        pronta, // done: `proposte` holds the proposed tasks
        errore, // failed: `messaggio` holds the sentence shown to the user
        inCorso, // asked for, waiting or running
    };

    Caso caso = Caso::inCorso;
    std::vector<PropostaBozza> proposte;
    QString messaggio;

    static StatoDivisione pronta(std::vector<PropostaBozza> proposte)
    {
        return {Caso::pronta, std::move(proposte), {}};
    }
    static StatoDivisione errore(QString messaggio) { return {Caso::errore, {}, std::move(messaggio)}; }
    static StatoDivisione inCorso() { return {}; }

    bool operator==(const StatoDivisione&) const = default;
};
