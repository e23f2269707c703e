#pragma once

#include <QSet>
#include <QUuid>

#include <vector>

enum class Direzione { inCima, su, giu };

// Moving one item of a manual order when only some items are on screen.
struct Classifica {
    // The move is decided among the visible identifiers only; every hidden one keeps
    // its place relative to the others. An identifier that is hidden, not in the
    // order or already at the edge leaves the order as it was.
    static std::vector<QUuid> sposta(const QUuid& id, Direzione direzione, const std::vector<QUuid>& ordine,
                                     const QSet<QUuid>& visibili);
};
