#pragma once

#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class Dati;
class Navigazione;

// The side column of a project page: the task panel of the selected task, while one is.
class PannelloLaterale : public QWidget {
public:
    PannelloLaterale(Dati& dati, Navigazione& navigazione, QWidget* genitore = nullptr);

    void imposta(bool aperto, const std::optional<QUuid>& compito, std::function<void()> chiudi);

private:
    std::optional<QUuid> compito_;
    std::function<void()> chiudi_;
};
