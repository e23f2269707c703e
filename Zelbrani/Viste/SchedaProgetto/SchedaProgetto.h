#pragma once

#include "Zelbrani/ModelliVista/ModelloSchedaProgetto.h"

#include <QWidget>

class HoverHighlight;

// The card of one active or paused project: colour, name, badges, place, the next thing
// to do, the nearest deadline and the footer. It only draws; its holder adds the actions.
class SchedaProgetto final : public QWidget {
    Q_OBJECT
public:
    explicit SchedaProgetto(ModelloSchedaProgetto modello, QWidget* genitore = nullptr);

    const ModelloSchedaProgetto& modello() const { return modello_; }
    // Draws other data; what would look the same leaves the card's widgets as they are.
    void imposta(ModelloSchedaProgetto modello);

    static constexpr int raggio = 12;
    static constexpr int altezzaMinima = 150;

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    QWidget* intestazione();

    ModelloSchedaProgetto modello_;
    HoverHighlight* evidenza = nullptr;
};
