#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

// A single-shot wait that starts over at each request: a pending run is cancelled, and a
// cancelled wait never runs. Tests put in one whose time they move themselves.
class AttesaRiavviabile {
public:
    virtual ~AttesaRiavviabile() = default;
    virtual void riavvia(std::function<void()> allaFine) = 0;
    virtual void annulla() = 0;
    virtual bool inAttesa() const = 0;
};

// The wait on the event loop's precise timer.
class AttesaTimer final : public AttesaRiavviabile {
public:
    explicit AttesaTimer(std::chrono::milliseconds durata);

    void riavvia(std::function<void()> allaFine) override;
    void annulla() override;
    bool inAttesa() const override { return timer.isActive(); }

private:
    QTimer timer;
    std::function<void()> azione;
};
