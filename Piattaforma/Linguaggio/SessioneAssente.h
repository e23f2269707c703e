#pragma once

#include "Piattaforma/Linguaggio/SessioneLinguaggio.h"

namespace linguaggio {

// A session of a model that cannot be used: every answer fails as not available.
class SessioneAssente : public SessioneLinguaggio {
public:
    using SessioneLinguaggio::SessioneLinguaggio;

    QCoro::Task<ContenutoGenerato> rispondi(Domanda domanda, std::shared_ptr<Annullamento> annullamento) override;
};

} // namespace linguaggio
