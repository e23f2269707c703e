#pragma once

#include <QString>
#include <QUuid>

#include <vector>

// The kit item that a checklist row stands for.
struct OrigineRiga {
    QUuid kit;
    QUuid voce;
    bool operator==(const OrigineRiga&) const = default;
};

// One row of a task's checklist; it keeps its id when its text or origins change.
struct RigaChecklist {
    QUuid id;
    QString testo;
    bool fatta = false;
    std::vector<OrigineRiga> origini;

    // Typed by hand, or left over from kits that were all unlinked.
    bool manuale() const { return origini.empty(); }
    bool operator==(const RigaChecklist&) const = default;
};
