#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QString>

#include <optional>

// The widget host's reload requests: one line, "ricarica", sent by a process of the same
// user over a local socket in $XDG_RUNTIME_DIR. Both ends check the other's user id.
namespace widgethost {

// None when $XDG_RUNTIME_DIR is unset or the path would not fit a socket address.
std::optional<QString> percorsoRicarica();

// A host already answers at the socket (not just a leftover socket file).
bool ospiteInAscolto();

// Asks the host to reload every widget timeline. Never blocks and never fails: with no
// host listening it does nothing and answers false.
bool chiediRicarica();

// The host's end: one ricarica() per request of our own user; anything else is dropped.
class AscoltoRicarica : public QObject {
    Q_OBJECT
public:
    explicit AscoltoRicarica(QObject* genitore = nullptr);

    // False when there is no runtime folder or another host already listens.
    bool ascolta();

signals:
    void ricarica();

private:
    void accetta();
    void leggi(QLocalSocket* presa);

    QLocalServer server;
};

} // namespace widgethost
