#pragma once

#include <QByteArray>
#include <QString>

namespace agenda {

// What the server holds of one list of the copy: its collection and how far we read it.
struct ElencoServer {
    QString id; // the local list
    QString url; // the collection's path on the account's origin
    QString token; // the last sync token; empty when the server gives none
    QString etichetta; // the collection's tag when last read in full
    bool scrivibile = true; // the user's privileges allow writing its items
    QString titolo; // as the server last had them
    QString colore;

    bool operator==(const ElencoServer&) const = default;
};

// What the server holds of one item of the copy: where, under which tag, and the object as last
// synced, the base of every merge and of every patch.
struct ElementoServer {
    QString id; // the local item
    QString elenco; // the list whose collection holds the object
    QString href;
    QString uid;
    QString etag; // empty when the server did not tell
    QByteArray oggetto;

    bool operator==(const ElementoServer&) const = default;
};

} // namespace agenda
