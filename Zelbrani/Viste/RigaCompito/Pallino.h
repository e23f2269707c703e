#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"

#include <QColor>
#include <QWidget>

#include <optional>

// A filled dot of a project's colour text, `lato` pixels across. Only drawn: assistive
// technologies do not see it.
class Pallino final : public QWidget {
    Q_OBJECT
public:
    Pallino(const QString& esadecimale, int lato, QWidget* genitore = nullptr);
    Pallino(const QColor& colore, int lato, QWidget* genitore = nullptr);
    // In the colour of a role, as the appearance on screen has it when it is painted.
    Pallino(RuoloColore ruolo, int lato, QWidget* genitore = nullptr);

    QColor colore() const;
    QSize sizeHint() const override { return {lato_, lato_}; }

    // Hides every Pallino from the accessibility tree; installed once, by the first dot.
    static void nascondiDaAccessibilita();

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QColor tinta;
    std::optional<RuoloColore> ruolo_;
    int lato_;
};
