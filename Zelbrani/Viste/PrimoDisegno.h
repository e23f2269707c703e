#pragma once

#include <QObject>

#include <functional>

class QWidget;

// What waits for a widget's first paint to have reached the screen.
class PrimoDisegno final : public QObject {
    Q_OBJECT
public:
    // With KOLVA_SEGNA_DISEGNO set, the line a stopwatch outside the program waits for.
    static constexpr const char* riga = "kolva disegnato";

    // Calls `poi` once, back in the loop after the widget's first paint.
    static void dopo(QWidget& widget, std::function<void()> poi);
    // Prints `riga` on standard output after the widget's first paint, when the variable is set.
    static void segna(QWidget& widget);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    PrimoDisegno(QWidget& widget, std::function<void()> poi);

    std::function<void()> poi_;
};
