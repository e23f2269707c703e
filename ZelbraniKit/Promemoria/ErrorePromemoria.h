#pragma once

#include "ZelbraniKit/Errori/ErroreKolva.h"

// The failure of the reminders side.
class ErrorePromemoria : public ErroreKolva {
public:
    enum class Caso {
        nonSalvato,
        importazioneNonSalvata,
        elencoGiaPresente,
        permessoNegato,
        nessunaSorgente,
        elencoNonNostro,
        nonLetto,
        elencoNonImportabile,
        accountSenzaPromemoria,
    };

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

    Caso caso() const { return casoErrore; }
    // The reason or the list name of the three cases that carry one; empty otherwise.
    const QString& dettaglio() const { return dettaglioErrore; }
    QString descrizione() const override;

    bool operator==(const ErrorePromemoria& altro) const
    {
        return casoErrore == altro.casoErrore && dettaglioErrore == altro.dettaglioErrore;
    }

private:
    ErrorePromemoria(Caso caso, const QString& dettaglio = {});

    Caso casoErrore;
    QString dettaglioErrore;
};

// The adapter's mapping of database failures, PromemoriaEventKit::avvolgi, is where every
// user of this error finds it.
#include "ZelbraniKit/Promemoria/PromemoriaEventKit.h"
