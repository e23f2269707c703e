#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>

#include <functional>
#include <optional>

class QWidget;
class ScrittoreIstantanea;

// The start-up self-check: a few seconds after launch it looks at the running program from
// outside (main window, menus, tray item, widget snapshot, optionally a silent update check),
// prints one verdict line and ends the process with status 0 or 1. Main thread only.
namespace ProvaAvvio {

// What the check reads of the running program.
struct Parti {
    ScrittoreIstantanea& scrittore;
    // The tray item, looked up when the check runs (the icon comes after the services);
    // the check wants a tray and this icon visible on it.
    std::function<const QSystemTrayIcon*()> icona;
    // The last update outcome and the number of finished update cycles.
    std::function<QString()> esito;
    std::function<int()> terminati;
};

struct Risultato {
    std::optional<QString> problemi;
    QString riassunto;
};

QStringList vociTaskAttese();
// Whether KOLVA_PROVA_AGGIORNAMENTI is set, to any value.
bool provaAggiornamenti();

// The visible top-level windows whose object name begins with "principale", the capture
// panel left out, in the application's order.
QList<QWidget*> finestrePrincipali();

Risultato controlla(const Parti& parti);
Risultato controllaAggiornamenti(const Parti& parti);

// Starts the check on the event loop and returns at once; it ends the process.
void avvia(Parti parti);

} // namespace ProvaAvvio
