#pragma once

#include "Piattaforma/Sistema/OrologioContinuo.h"

#include <QPointer>

#include <vector>

// A continuous clock moved by hand: one step may stand for a long sleep.
class OrologioFinto final : public sistema::OrologioContinuo {
public:
    void attendi(std::chrono::milliseconds durata, QObject* contesto, std::function<void()> fatto) override
    {
        attese.push_back({adesso + durata, contesto, std::move(fatto)});
    }

    // Wakes, in order, every wait that falls due, whose owner still exists.
    void avanza(std::chrono::milliseconds passo)
    {
        adesso += passo;
        for (std::size_t i = 0; i < attese.size(); ++i) {
            if (attese[i].quando > adesso || !attese[i].fatto)
                continue;
            const auto fatto = std::move(attese[i].fatto);
            attese[i].fatto = nullptr;
            if (attese[i].contesto)
                fatto();
        }
    }

private:
    struct Attesa {
        std::chrono::milliseconds quando;
        QPointer<QObject> contesto;
        std::function<void()> fatto;
    };
    std::chrono::milliseconds adesso{0};
    std::vector<Attesa> attese;
};
