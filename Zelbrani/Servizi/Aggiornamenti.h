#pragma once

#include "Piattaforma/Sistema/Aggiornamenti.h"

#include <QObject>
#include <QStringList>

#include <chrono>
#include <memory>

// The updater's delegate: how the last check ended, in the self-check's words, and how many
// checks have finished.
class EventiAggiornamenti final : public sistema::aggiornamenti::Delegato {
public:
    QString esito = QStringLiteral("nessun controllo");
    int terminati = 0;

    void trovata(const QString& versione) override;
    void nessunaNovita() override;
    void interrotto(const QString& dominio, int codice) override;
    void cicloFinito() override;
};

// Whether this run checks for updates, the start of the updater a little after launch with a
// background check when the user wants them, and whether a check can be made now for the menu.
// A check the user asks for reports its outcome for a small window. Main thread only.
class Aggiornamenti final : public QObject {
    Q_OBJECT
public:
    // The user's settings, and the version this program is.
    explicit Aggiornamenti(std::shared_ptr<QSettings> impostazioni = std::make_shared<QSettings>(),
                           std::chrono::milliseconds attesaRete = std::chrono::seconds(20),
                           QObject* genitore = nullptr);

    // Read afresh from the environment and the command line at each call.
    static bool attivo();
    static bool attivo(const QStringList& argomenti);

    void controllaAllApertura(std::chrono::milliseconds dopo);

    bool puoControllare() const { return puoControllare_; }
    EventiAggiornamenti& eventi() { return eventi_; }
    sistema::aggiornamenti::Controllore& controller() { return controller_; }

signals:
    void puoControllareCambiato();
    // Only a check the user asked for.
    void esitoPerUtente(const sistema::aggiornamenti::Esito& esito);

private:
    void avvia();

    EventiAggiornamenti eventi_;
    sistema::aggiornamenti::Controllore controller_;
    bool puoControllare_ = false;
};
