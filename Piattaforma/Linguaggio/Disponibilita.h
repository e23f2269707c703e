#pragma once

#include <optional>

namespace linguaggio {

enum class MotivoIndisponibilita {
    dispositivoNonIdoneo, // this computer cannot run a model at all
    nonAttivato, // no model has been set up, or its address was refused
    modelloNonPronto, // the model is loading, or has not been checked yet
    nonRaggiungibile, // the model's server does not answer
    altro,
};

// Whether the model may be used now; without a reason it may.
struct Disponibilita {
    std::optional<MotivoIndisponibilita> motivo;

    static Disponibilita si() { return {}; }
    static Disponibilita no(MotivoIndisponibilita perche) { return {perche}; }
    bool disponibile() const { return !motivo; }
    bool operator==(const Disponibilita&) const = default;
};

} // namespace linguaggio
