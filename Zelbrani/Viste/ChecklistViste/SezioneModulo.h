#pragma once

class QLabel;
class QVBoxLayout;
class QWidget;

// A section of a grouped form: a small secondary header, its rows on a rounded ground, and
// a footer below. Header and footer start hidden: the owner shows those it fills.
struct SezioneModulo {
    QLabel* intestazione;
    QVBoxLayout* contenuto;
    QLabel* piede;

    // Lays the section out in `dove`, which must have no layout yet.
    static SezioneModulo crea(QWidget* dove);
};
