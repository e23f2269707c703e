#pragma once

#include "Piattaforma/Linguaggio/ModelloLinguaggio.h"

namespace linguaggio {

// No model has been set up: the program works without one.
class ModelloAssente : public ModelloLinguaggio {
    Q_OBJECT

public:
    using ModelloLinguaggio::ModelloLinguaggio;

    Disponibilita disponibilita() const override;
    bool supportaLocale(const QLocale& locale) const override;
    std::unique_ptr<SessioneLinguaggio> nuovaSessione(const QString& istruzioni) override;
};

} // namespace linguaggio
