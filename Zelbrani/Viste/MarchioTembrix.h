#pragma once

#include <QWidget>

// The brand mark of the main window's toolbar: the word mark and its small badge, painted as
// one element of fixed size, read by screen readers as one label.
class MarchioTembrix final : public QWidget {
    Q_OBJECT
public:
    explicit MarchioTembrix(QWidget* genitore = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    struct Misure {
        QRectF parola;
        QRectF distintivo;
    };

    static QFont fontParola();
    static QFont fontDistintivo();
    Misure misure() const;
};
