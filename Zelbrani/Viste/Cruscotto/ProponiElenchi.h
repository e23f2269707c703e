#pragma once

#include "Zelbrani/Viste/Cruscotto/RiquadroAvvisi.h"

// The one-time proposal of a private Reminders list for every active project.
class ProponiElenchi final : public RiquadroAvvisi {
    Q_OBJECT
public:
    explicit ProponiElenchi(Dati& dati, QWidget* genitore = nullptr);

private:
    void disegna() override;
};
