#pragma once

#include "ZelbraniKit/Errori/ErroreKolva.h"

// The events adapter's failure.
class ErroreAgenda : public ErroreKolva {
public:
    enum class Caso { nonSalvato, permessoNegato, calendarioCancellato, nessunaSorgente };

    // Calendar refused a change; the detail says why.
    static ErroreAgenda nonSalvato(const QString& dettaglio);
    static ErroreAgenda permessoNegato();
    // The stored calendar is gone.
    static ErroreAgenda calendarioCancellato();
    // No account to create the calendar in.
    static ErroreAgenda nessunaSorgente();

    Caso caso() const { return casoErrore; }
    // Only nonSalvato has one; empty otherwise.
    const QString& dettaglio() const { return dettaglioErrore; }
    QString descrizione() const override;

    bool operator==(const ErroreAgenda& altro) const
    {
        return casoErrore == altro.casoErrore && dettaglioErrore == altro.dettaglioErrore;
    }

private:
    ErroreAgenda(Caso caso, const QString& dettaglio = {});

    Caso casoErrore;
    QString dettaglioErrore;
};
