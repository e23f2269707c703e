#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"

#include <QWidget>

#include <optional>

class QLabel;

// A text from data with a symbol in front, both in one colour. The text shows whole, as
// plain text, and wraps; a text of several lines keeps its lines.
class EtichettaAvviso final : public QWidget {
    Q_OBJECT
public:
    EtichettaAvviso(const char* nomeTesto, const QFont& font, QWidget* genitore = nullptr);

    void imposta(const std::optional<QString>& simbolo, const QString& testo, RuoloColore colore);
    QLabel* testo() const { return testo_; }

private:
    QLabel* simbolo_;
    QLabel* testo_;
};
