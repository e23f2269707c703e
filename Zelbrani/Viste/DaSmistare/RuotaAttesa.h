#pragma once

#include <QProgressBar>

// The small indicator of something under way, with no end known.
class RuotaAttesa final : public QProgressBar {
    Q_OBJECT
public:
    explicit RuotaAttesa(QWidget* genitore = nullptr, QSize misura = QSize(48, 8));
};
