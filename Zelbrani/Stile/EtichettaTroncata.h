#pragma once

#include <QLabel>

// A plain-text label on one line that cuts its text at the tail with an ellipsis when
// there is no room; text() keeps the whole text, the accessible name too.
class EtichettaTroncata final : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaTroncata(const QString& testo, QWidget* genitore = nullptr);

    void impostaTesto(const QString& testo);
    QString testoIntero() const { return intero; }
    QString testoMostrato() const { return QLabel::text(); }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void tronca();
    QString intero;
};
