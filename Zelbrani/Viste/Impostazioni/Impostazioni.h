#pragma once

#include "Zelbrani/Viste/Impostazioni/SezioneAvvio.h"

#include <QWidget>

class Dati;
class ScorciatoiaCattura;

// The Settings window: nine sections in a fixed order, each writing straight into the
// object that owns its setting. It keeps nothing of its own and is built anew at every
// opening, 520 wide and exactly as tall as its sections.
class Impostazioni final : public QWidget {
    Q_OBJECT
public:
    Impostazioni(
        Dati& dati, ScorciatoiaCattura& scorciatoia,
        SezioneAvvio::ElementoLogin login = SezioneAvvio::ElementoLogin::di(sistema::AvvioAllAccesso::diSistema()),
        QWidget* genitore = nullptr);

    static constexpr int larghezza = 520;

signals:
    // The window became active or inactive; not the activation that comes with its first show.
    void attivazioneCambiata();

protected:
    bool event(QEvent* evento) override;

private:
    void adattaAltezza();

    bool primaAttivazione_ = true;
};
