#pragma once

#include <QWidget>

class Dati;
class Nota;
class QCheckBox;
class QPushButton;

// The private mirror lists for the phone, the way to the CalDAV account that carries them
// there, and the move into it of Kolva's lists made on this computer. Without sharing (test
// data, a store that did not open) the toggle is off limits.
class SezioneIPhone final : public QWidget {
    Q_OBJECT
public:
    explicit SezioneIPhone(Dati& dati, QWidget* genitore = nullptr);

    void cambia(bool acceso);

private:
    void aggiorna();

    Dati& dati_;
    QCheckBox* interruttore_;
    QPushButton* account_;
    QPushButton* sposta_;
    Nota* esito_;
};
