#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace agenda {

// The one CalDAV account, as the user set it on the layer's page. The password lives only in
// the layer's settings file, which is made 0600 in a 0700 folder before it is first written and
// checked after each save; it is never logged, shown or put in an address.
struct ImpostazioniAccount {
    QString indirizzo;
    QString utente;
    QString password;
    bool attivo = false;
    // An in-sync check costs one request: often enough that a phone item comes in quickly.
    int intervalloSecondi = 15;

    // The server and the user: a copy made for another pair is not this account's.
    QString chiave() const;
    QUrl url() const { return QUrl(indirizzo.trimmed()); }
    bool operator==(const ImpostazioniAccount&) const = default;

    static QString percorsoPredefinito();
    // Whatever is missing or of the wrong shape reads as the default; no file, no account.
    static ImpostazioniAccount leggi(const QString& percorso);
    // Written whole or not at all; on failure the sentence to show, and the old file stays.
    std::optional<QString> salva(const QString& percorso) const;
};

} // namespace agenda
