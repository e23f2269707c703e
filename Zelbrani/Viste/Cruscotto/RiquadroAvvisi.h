#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"

#include <QWidget>

#include <initializer_list>
#include <optional>

class Dati;
class QPushButton;

// The frame shared by the dashboard's notice boxes: a rounded tinted box 12 points below
// what stands above it, holding rows of a text, a flexible gap and buttons. The box shows
// only while it has something to say; its rows are drawn again after every change of its
// service, once control is back in the event loop, since the change may come from one of
// its own buttons.
class RiquadroAvvisi : public QWidget {
    Q_OBJECT
protected:
    RiquadroAvvisi(Dati& dati, const char* nome, int spaziatura, RuoloColore riempimento, QWidget* genitore);

    // Empties the box and fills it again; hidden when nothing is left to show.
    virtual void disegna() = 0;
    void richiediDisegno();

    void svuota();
    // A row of the box: the text with its symbol, then the buttons, right-aligned.
    void riga(const QString& simbolo, const QString& testo, RuoloColore colore, Qt::Alignment allineamento,
              std::initializer_list<QPushButton*> pulsanti);
    QPushButton* pulsante(const char* nome, const QString& testo, bool prominente = false);
    QWidget* contenuto() const { return scatola; }

    void paintEvent(QPaintEvent* evento) override;

    Dati& dati_;

private:
    QWidget* scatola;
    RuoloColore riempimento_;
    bool disegnoAtteso = false;
};
