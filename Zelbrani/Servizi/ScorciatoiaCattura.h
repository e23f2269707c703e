#pragma once

#include "Zelbrani/Servizi/SceltaScorciatoia.h"
#include "Zelbrani/Servizi/ScorciatoiaGlobale.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class MemoriaPreferenze;

// The capture hot key as the user chose it, stored under "scorciatoiaCattura", and the one
// registration that choice holds. Main thread only.
class ScorciatoiaCattura final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* chiave = "scorciatoiaCattura";

    // `impostazioni` outlives the object. An inactive setting stores choices but never registers.
    ScorciatoiaCattura(bool attiva, std::function<void()> azione, MemoriaPreferenze& impostazioni,
                       QObject* genitore = nullptr);

    SceltaScorciatoia scelta() const { return sceltaAttuale; }
    const std::optional<QString>& problema() const { return problemaAttuale; }
    const bool attiva;
    const ScorciatoiaGlobale* registrata() const { return registrazione.get(); }
    // The combination as the menus show it: only while the desktop holds it for us.
    QString tastoInVigore() const;
    // A Wayland session, where no program may grab a key for the whole desktop.
    static bool suWayland();

    void scegli(SceltaScorciatoia nuova);

signals:
    void sceltaCambiata();
    void problemaCambiato();

private:
    void registra();
    void impostaProblema(std::optional<QString> nuovo);

    MemoriaPreferenze& impostazioni;
    std::function<void()> azione;
    SceltaScorciatoia sceltaAttuale;
    std::optional<QString> problemaAttuale;
    std::unique_ptr<ScorciatoiaGlobale> registrazione;
};
