#pragma once

#include <QString>
#include <QUuid>

// One task named by a passing element of the main window: the undo toast, the delete
// request, the waiting-for request. Each value made gets a fresh token, so two values for the
// same task made at different moments differ.
struct SpuntaRecente {
    QUuid id;
    QString titolo;
    QUuid gettone;

    static SpuntaRecente nuova(const QUuid& id, const QString& titolo) { return {id, titolo, QUuid::createUuid()}; }

    bool operator==(const SpuntaRecente&) const = default;
};
