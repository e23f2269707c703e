#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <sys/types.h>

class QLocalSocket;

// The line between the copy that holds the store and a copy started after it: a per-user local
// socket in $XDG_RUNTIME_DIR carrying one-line messages of at most 4 KiB, "attiva" and
// "url <text>". Both ends check that the other runs as our own user. Main thread only.
class RichiamoCopia final : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype rigaMassima = 4096;

    // None when $XDG_RUNTIME_DIR is unset or relative, or the path would not fit.
    static std::optional<QString> percorso();

    // The later copy's side: connects, checks the peer and sends "attiva" and one "url" line
    // per text that fits; texts with line breaks or over the bound are left out. Waits at most
    // `attesaMs` for the connection. The peer's process id, or none when nobody of ours answered.
    static std::optional<pid_t> chiama(const QString& percorso, const QStringList& url, int attesaMs = 1000);

    explicit RichiamoCopia(QObject* genitore = nullptr);

    // The holder's side. Any file left at the path is the leftover of a copy that has gone,
    // since the holder of the lock is the only one that listens.
    bool ascolta(const QString& percorso);

signals:
    void attiva();
    void url(const QString& testo);

private:
    void accetta();
    void leggi(QLocalSocket* presa);

    QLocalServer server;
};
