#pragma once

#include "ZelbraniKit/Errori/ErroreConCaso.h"

#include <QString>

enum class CasoErroreDivisore { nonDisponibile, modello };

template <>
struct Enumerazione<CasoErroreDivisore> {
    static constexpr std::array casi{
        std::pair{CasoErroreDivisore::nonDisponibile, "nonDisponibile"},
        std::pair{CasoErroreDivisore::modello, "modello"},
    };
};

// Why a sentence could not be split; the text is the user's sentence.
class ErroreDivisore : public ErroreConCaso<CasoErroreDivisore> {
public:
    // The model cannot be used now.
    static ErroreDivisore nonDisponibile(const QString& perche);
    // The model was asked and failed.
    static ErroreDivisore modello(const QString& testo);

    // The text the error carries, unchanged.
    QString descrizione() const override { return valore(0); }

private:
    ErroreDivisore(Caso caso, const QString& testo);
};
