#pragma once

#include "ZelbraniKit/Modello/TipoLavoro.h"

#include <QWidget>

// The badge beside a job project's name: "FOTO" or "VIDEO" in small bold purple on a pale
// purple rounded ground.
class SegnoLavoro final : public QWidget {
    Q_OBJECT
public:
    explicit SegnoLavoro(TipoLavoro tipo, QWidget* genitore = nullptr);

    QString testo() const { return testo_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    static QColor viola();
    QSizeF misura() const;

    QString testo_;
};
