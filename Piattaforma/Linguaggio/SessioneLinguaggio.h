#pragma once

#include "Piattaforma/Linguaggio/Annullamento.h"
#include "Piattaforma/Linguaggio/ContenutoGenerato.h"
#include "Piattaforma/Linguaggio/SchemaGenerazione.h"

#include <QCoroTask>
#include <QString>

#include <memory>

namespace linguaggio {

struct Domanda {
    QString prompt;
    SchemaGenerazione schema;
    // Also writes the schema into the prompt, where the model reads it as part of the request.
    bool schemaNelPrompt = true;
    // Refuses as malformed an answer the schema does not admit. A caller that reads every
    // answer property by property, and takes some answers outside the schema on purpose,
    // turns it off.
    bool rifiutaFuoriSchema = true;
};

// A conversation with the model under fixed instructions.
class SessioneLinguaggio {
public:
    explicit SessioneLinguaggio(QString istruzioni);
    virtual ~SessioneLinguaggio() = default;

    const QString& istruzioni() const;

    // The model's answer, sampled greedily, as content the schema admits (or any JSON value,
    // when the question does not refuse what lies outside the schema). Throws
    // ErroreGenerazione, or Annullato once `annullamento` is cancelled; a session that cannot
    // ask anything throws at the call itself.
    virtual QCoro::Task<ContenutoGenerato> rispondi(Domanda domanda, std::shared_ptr<Annullamento> annullamento) = 0;

private:
    QString testoIstruzioni;
};

} // namespace linguaggio
