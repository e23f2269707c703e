#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace linguaggio {

enum class CasoErrore {
    nonDisponibile, // the model cannot be used (see its availability)
    contestoTroppoLungo, // instructions, prompt and answer do not fit the model's context
    modelloNonPronto, // the model is still loading
    rifiuto, // the model declined to answer
    linguaNonSupportata,
    occupato, // too many requests, or the server has no free slot
    rispostaMalformata, // the answer is not content the schema admits
    nonRaggiungibile,
    tempoScaduto,
    altro,
};

// A failed answer. The description is for logs: it never holds what the user wrote or what the
// model answered.
class ErroreGenerazione : public std::exception {
public:
    ErroreGenerazione(CasoErrore caso, const QString& descrizione);

    CasoErrore caso() const;
    QString descrizione() const;
    const char* what() const noexcept override;

private:
    CasoErrore tipo;
    QByteArray testo;
};

} // namespace linguaggio
