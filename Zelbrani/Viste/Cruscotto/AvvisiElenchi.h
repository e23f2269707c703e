#pragma once

#include "Zelbrani/Viste/Cruscotto/RiquadroAvvisi.h"

// Sharing's warnings (a list with a clashing name, a reminder moved between lists), each
// dismissable for the rest of the run.
class AvvisiElenchi final : public RiquadroAvvisi {
    Q_OBJECT
public:
    explicit AvvisiElenchi(Dati& dati, QWidget* genitore = nullptr);

private:
    void disegna() override;
};
