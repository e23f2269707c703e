#pragma once

#include <QAbstractButton>

// The grid's last tile: "Nuovo progetto" with a plus, inside a dashed rounded border.
class TileNuovoProgetto final : public QAbstractButton {
    Q_OBJECT
public:
    explicit TileNuovoProgetto(QWidget* genitore = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool hitButton(const QPoint& punto) const override;
};
