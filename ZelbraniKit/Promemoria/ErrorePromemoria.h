#pragma once

#include "ZelbraniKit/Errori/ErroreConCaso.h"

enum class CasoErrorePromemoria {
    nonSalvato,
    importazioneNonSalvata,
    elencoGiaPresente,
    permessoNegato,
    nessunaSorgente,
    elencoNonNostro,
    nonLetto,
    elencoNonImportabile,
    accountSenzaPromemoria,
    inAttesaAccount,
};

template <>
struct Enumerazione<CasoErrorePromemoria> {
    static constexpr std::array casi{
        std::pair{CasoErrorePromemoria::nonSalvato, "nonSalvato"},
        std::pair{CasoErrorePromemoria::importazioneNonSalvata, "importazioneNonSalvata"},
        std::pair{CasoErrorePromemoria::elencoGiaPresente, "elencoGiaPresente"},
        std::pair{CasoErrorePromemoria::permessoNegato, "permessoNegato"},
        std::pair{CasoErrorePromemoria::nessunaSorgente, "nessunaSorgente"},
        std::pair{CasoErrorePromemoria::elencoNonNostro, "elencoNonNostro"},
        std::pair{CasoErrorePromemoria::nonLetto, "nonLetto"},
        std::pair{CasoErrorePromemoria::elencoNonImportabile, "elencoNonImportabile"},
        std::pair{CasoErrorePromemoria::accountSenzaPromemoria, "accountSenzaPromemoria"},
        std::pair{CasoErrorePromemoria::inAttesaAccount, "inAttesaAccount"},
    };
};

// The failure of the reminders side.
class ErrorePromemoria : public ErroreConCaso<CasoErrorePromemoria> {
public:
    // Reminders refused a change, for the reason given.
    static ErrorePromemoria nonSalvato(const QString& motivo);
    // The store did not take the imported tasks, for the reason given.
    static ErrorePromemoria importazioneNonSalvata(const QString& motivo);
    // A list with that name exists already and may be someone else's.
    static ErrorePromemoria elencoGiaPresente(const QString& nome);
    static ErrorePromemoria permessoNegato();
    static ErrorePromemoria nessunaSorgente();
    static ErrorePromemoria elencoNonNostro();
    static ErrorePromemoria nonLetto();
    static ErrorePromemoria elencoNonImportabile();
    static ErrorePromemoria accountSenzaPromemoria();
    // The list is to be made in the account, whose first sync has not ended yet.
    static ErrorePromemoria inAttesaAccount();
    // Only that wait: the lists come once the account has synced, with nothing to tell.
    static bool èAttesa(const std::exception& errore);

    // The reason or the list name of the three cases that carry one; empty otherwise.
    const QString& dettaglio() const { return valore(0); }
    QString descrizione() const override;
    // Where reminders failures are told: its description, or a sentence of its own for a
    // failed import and an account without reminders; none for a refused change.
    std::optional<QString> frase(AmbitoErrore ambito) const override;

private:
    ErrorePromemoria(Caso caso, const QList<Campo>& campi = {});
};
