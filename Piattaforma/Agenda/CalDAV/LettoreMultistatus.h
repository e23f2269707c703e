#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace agenda {

// Names of the properties the account reads, as "{namespace}name".
namespace dav {
inline const QString ns = QStringLiteral("DAV:");
inline const QString caldav = QStringLiteral("urn:ietf:params:xml:ns:caldav");
inline const QString cs = QStringLiteral("http://calendarserver.org/ns/");
inline const QString apple = QStringLiteral("http://apple.com/ns/ical/");
// Properties of this layer's own, kept by the server as dead properties.
inline const QString agenda = QStringLiteral("http://tembrix.it/ns/agenda/");
QString nome(const QString& spazio, const QString& locale);
} // namespace dav

// One property of a response as the reader keeps it: its status and what it holds.
struct ProprietaDav {
    int stato = 0;
    QString testo; // every text inside it, joined
    QStringList href; // every {DAV:}href inside it
    QStringList elementi; // the name of every element inside it, "{namespace}name"
    QStringList componenti; // the name attributes of caldav:comp elements
};

struct RispostaDav {
    QString href;
    int stato = 0; // the response's own status, 0 when it has propstat instead
    QHash<QString, ProprietaDav> proprieta;

    // A property the server gave with a 2xx status.
    const ProprietaDav* trovata(const QString& nome) const;
};

struct Multistatus {
    QList<RispostaDav> risposte;
    std::optional<QString> token; // the sync-collection report's new token
};

// Reads a 207 body; nothing when it is not well-formed XML with a multistatus root, declares a
// DTD or entities, nests too deep or holds too many responses. A server's XML is never trusted.
std::optional<Multistatus> leggiMultistatus(const QByteArray& xml);

// "HTTP/1.1 404 Not Found" → 404; 0 when it reads as no status.
int codiceStato(const QString& riga);

} // namespace agenda
