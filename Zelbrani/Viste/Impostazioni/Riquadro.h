#pragma once

#include <QWidget>

// The rounded group that holds one settings section, drawn from the palette with a thin border,
// so it follows a change of appearance.
class Riquadro final : public QWidget {
    Q_OBJECT
public:
    explicit Riquadro(QWidget* sezione, QWidget* genitore = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;
};
