#pragma once

#include "ZelbraniKit/Errori/ErroreConCaso.h"

enum class CasoErroreAgenda { nonSalvato, permessoNegato, calendarioCancellato, nessunaSorgente, inAttesaAccount };

template <>
struct Enumerazione<CasoErroreAgenda> {
    static constexpr std::array casi{
        std::pair{CasoErroreAgenda::nonSalvato, "nonSalvato"},
        std::pair{CasoErroreAgenda::permessoNegato, "permessoNegato"},
        std::pair{CasoErroreAgenda::calendarioCancellato, "calendarioCancellato"},
        std::pair{CasoErroreAgenda::nessunaSorgente, "nessunaSorgente"},
        std::pair{CasoErroreAgenda::inAttesaAccount, "inAttesaAccount"},
    };
};

// The events adapter's failure.
class ErroreAgenda : public ErroreConCaso<CasoErroreAgenda> {
public:
    // Calendar refused a change; the detail says why.
    static ErroreAgenda nonSalvato(const QString& dettaglio);
    static ErroreAgenda permessoNegato();
    // The stored calendar is gone.
    static ErroreAgenda calendarioCancellato();
    // No account to create the calendar in.
    static ErroreAgenda nessunaSorgente();
    // The calendar is to be made in the account, whose first sync has not ended yet.
    static ErroreAgenda inAttesaAccount();
    // Only that wait: the calendar comes once the account has synced, with nothing to tell.
    static bool èAttesa(const std::exception& errore);

    // Only nonSalvato has one; empty otherwise.
    const QString& dettaglio() const { return valore(0); }
    QString descrizione() const override;
    // Its description where calendar failures are told, except for a refused change;
    // where the colour is set, only for a missing permission or calendar.
    std::optional<QString> frase(AmbitoErrore ambito) const override;

private:
    ErroreAgenda(Caso caso, const QList<Campo>& campi = {});
};
