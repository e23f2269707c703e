#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace sistema {

// SIGTERM, SIGINT and SIGHUP (log-out, `systemctl --user stop`, `kill`, a closed terminal)
// become a Qt signal on the main thread, so the program ends through its own quit path.
// One per process; the handlers stay installed while it lives.
class SegnaliUscita final : public QObject {
    Q_OBJECT
public:
    SegnaliUscita();
    ~SegnaliUscita() override;

signals:
    void uscitaRichiesta(int segnale);

private:
    void leggi();

    std::unique_ptr<QSocketNotifier> notifica;
};

} // namespace sistema
