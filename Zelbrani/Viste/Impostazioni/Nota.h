#pragma once

#include <QLabel>

// The caption note under a setting: the sentence wraps onto as many lines as it needs, in
// orange for a warning, else in the dimmed text of the palette. Its text is plain.
class Nota final : public QLabel {
    Q_OBJECT
public:
    explicit Nota(const QString& testo = {}, bool avviso = false, QWidget* genitore = nullptr);

    bool avviso() const { return avviso_; }
    void imposta(const QString& testo, bool avviso = false);

protected:
    void changeEvent(QEvent* evento) override;

private:
    void colora();

    bool avviso_ = false;
};
