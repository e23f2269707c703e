#pragma once

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class Dati;
class Navigazione;
class PannelloCompito;

// The side column of a project page: the task panel of the selected task, while one is.
// Each task gets a panel of its own, built fresh, so no state passes from one task to the
// next. The page's splitter gives the column 240 to 360 pixels, 280 at first.
class PannelloLaterale : public QWidget {
    Q_OBJECT
public:
    static constexpr int larghezzaMinima = 240;
    static constexpr int larghezzaIdeale = 280;
    static constexpr int larghezzaMassima = 360;

    PannelloLaterale(Dati& dati, Navigazione& navigazione, QWidget* genitore = nullptr);

    // Shown while `aperto` and a task is given; `chiudi` is the panel's close action.
    void imposta(bool aperto, const std::optional<QUuid>& compito, std::function<void()> chiudi);

    PannelloCompito* pannello() const { return pannello_; }
    QSize sizeHint() const override;

private:
    // The panel leaves the screen first, so it writes what was typed, then goes.
    void togliPannello();

    Dati& dati_;
    Navigazione& navigazione_;
    std::function<void()> chiudi_;
    QPointer<PannelloCompito> pannello_;
};
