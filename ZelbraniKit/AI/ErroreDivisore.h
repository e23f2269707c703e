#pragma once

#include "ZelbraniKit/Errori/ErroreKolva.h"

#include <QString>

// Why a sentence could not be split; the text is the user's sentence.
class ErroreDivisore : public ErroreKolva {
public:
    enum class Caso { nonDisponibile, modello };

    // The model cannot be used now.
    static ErroreDivisore nonDisponibile(const QString& perche);
    // The model was asked and failed.
    static ErroreDivisore modello(const QString& testo);

    Caso caso() const { return casoErrore; }
    // The text the error carries, unchanged.
    QString descrizione() const override { return messaggio; }

    bool operator==(const ErroreDivisore& altro) const
    {
        return casoErrore == altro.casoErrore && messaggio == altro.messaggio;
    }

private:
    ErroreDivisore(Caso caso, const QString& testo);

    Caso casoErrore;
    QString messaggio;
};
