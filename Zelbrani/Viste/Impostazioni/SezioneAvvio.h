#pragma once

#include "Piattaforma/Sistema/AvvioAllAccesso.h"

#include <QWidget>

#include <functional>
#include <optional>

class Nota;
class QCheckBox;
class QPushButton;

// Opening Kolva at login. The state is the system's, read when the section is built, after
// each use of the toggle and at each change of the window's activation; with test data the
// toggle stays off limits.
class SezioneAvvio final : public QWidget {
    Q_OBJECT
public:
    using Stato = sistema::AvvioAllAccesso::Stato;

    // What the section asks of the system; tests hand in their own.
    struct ElementoLogin {
        std::function<Stato()> stato;
        // Both throw with the system's reason when they fail.
        std::function<void()> registra;
        std::function<void()> annullaRegistrazione;
        // Shows where the login items are kept.
        std::function<void()> apriElementi;

        // Our autostart entry; its folder opens in the file manager.
        static ElementoLogin di(sistema::AvvioAllAccesso avvio);
    };

    SezioneAvvio(bool datiDiProva, ElementoLogin elemento, QWidget* genitore = nullptr);

    // Turning the toggle: registers or removes, then reads the state again.
    void cambia(bool acceso);
    // The window became active or inactive.
    void rileggi();

    Stato stato() const { return stato_; }
    const std::optional<QString>& problema() const { return problema_; }

private:
    void aggiorna();

    const bool datiDiProva_;
    ElementoLogin elemento_;
    Stato stato_;
    std::optional<QString> problema_;
    QCheckBox* interruttore_;
    Nota* nota_;
    QPushButton* elementi_;
};
