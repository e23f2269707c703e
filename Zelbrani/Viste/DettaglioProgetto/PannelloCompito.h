#pragma once

#include <QUuid>
#include <QWidget>

#include <functional>

class Dati;
class Navigazione;

// The task panel: a grouped form of one task's fields. `soloDettagli` leaves out the title,
// the note and the checklist, which the large card shows itself.
class PannelloCompito : public QWidget {
public:
    PannelloCompito(Dati& dati, Navigazione& navigazione, const QUuid& compito, std::function<void()> chiudi,
                    bool soloDettagli, QWidget* genitore = nullptr);

    const QUuid& compito() const { return compito_; }

private:
    QUuid compito_;
    std::function<void()> chiudi_;
};
