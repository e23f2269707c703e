#pragma once

#include <QColor>
#include <QWidget>

// A filled dot of a project's colour text, `lato` pixels across. Only drawn: assistive
// technologies do not see it.
class Pallino final : public QWidget {
    Q_OBJECT
public:
    Pallino(const QString& esadecimale, int lato, QWidget* genitore = nullptr);
    Pallino(const QColor& colore, int lato, QWidget* genitore = nullptr);

    QColor colore() const { return tinta; }
    QSize sizeHint() const override { return {lato_, lato_}; }

    // Hides every Pallino from the accessibility tree; installed once, by the first dot.
    static void nascondiDaAccessibilita();

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QColor tinta;
    int lato_;
};
