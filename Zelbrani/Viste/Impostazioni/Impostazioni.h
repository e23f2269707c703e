#pragma once

#include "Zelbrani/Viste/Impostazioni/SezioneAvvio.h"

#include <QWidget>

class Dati;
class QScrollArea;
class ScorciatoiaCattura;

// The Settings window: nine sections in a fixed order, each writing straight into the
// object that owns its setting. It keeps nothing of its own and is built anew at every
// opening, 520 wide and as tall as its sections up to the screen's free height, past which
// they scroll. Escape and Ctrl+W close it.
class Impostazioni final : public QWidget {
    Q_OBJECT
public:
    Impostazioni(
        Dati& dati, ScorciatoiaCattura& scorciatoia,
        SezioneAvvio::ElementoLogin login = SezioneAvvio::ElementoLogin::di(sistema::AvvioAllAccesso::diSistema()),
        QWidget* genitore = nullptr);

    static constexpr int larghezza = 520;
    // Left for the window manager's title bar above the window.
    static constexpr int riservaCornice = 40;

    // The window's height for its sections' height on a screen with this free area.
    static int altezzaFinestra(int contenuto, const QRect& disponibile);

signals:
    // The window became active or inactive; not the activation that comes with its first show.
    void attivazioneCambiata();

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void adattaAltezza();

    QScrollArea* scorrimento_ = nullptr;
    QWidget* contenuto_ = nullptr;

    bool primaAttivazione_ = true;
};
