#pragma once

#include "Zelbrani/ModelliVista/AttesaRiavviabile.h"

#include <functional>

// A wait whose end the test decides: scadi() runs what is pending, as the time running out.
class AttesaFinta final : public AttesaRiavviabile {
public:
    void riavvia(std::function<void()> allaFine) override
    {
        azione = std::move(allaFine);
        ++avvii;
    }
    void annulla() override { azione = {}; }
    bool inAttesa() const override { return bool(azione); }
    void scadi()
    {
        const auto fine = std::move(azione);
        azione = {};
        if (fine)
            fine();
    }

    std::function<void()> azione;
    int avvii = 0;
};
