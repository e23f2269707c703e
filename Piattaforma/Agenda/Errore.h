#pragma once

#include <QString>

#include <exception>

namespace agenda {

// The failures callers tell apart; the rest carry a readable detail.
enum class CodiceErrore {
    accessoNegato,
    nessunElenco,
    elencoSolaLettura,
    elencoSenzaEventi,
    elencoSenzaPromemoria,
    sorgenteSenzaEventi,
    sorgenteSenzaPromemoria,
    dateNonValide,
    nonTrovato,
    // The agenda file is another program's, of a newer layout or damaged; it was left alone.
    fileEstraneo,
    interno,
};

class Errore : public std::exception {
public:
    explicit Errore(CodiceErrore codice, QString dettaglio = {});

    CodiceErrore codice() const { return codice_; }
    QString dettaglio() const { return dettaglio_; }
    QString descrizione() const;
    const char* what() const noexcept override { return testo_.constData(); }

private:
    CodiceErrore codice_;
    QString dettaglio_;
    QByteArray testo_;
};

} // namespace agenda
