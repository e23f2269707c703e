#pragma once

#include <QWidget>

class Nota;
class PreferenzeVista;
class QCheckBox;
class QComboBox;

// How project pages show colour labels, and whether each project keeps its own view.
class SezioneVistaProgetti final : public QWidget {
    Q_OBJECT
public:
    explicit SezioneVistaProgetti(PreferenzeVista& vista, QWidget* genitore = nullptr);

private:
    void aggiorna();

    PreferenzeVista& vista_;
    QComboBox* colore_;
    QCheckBox* perProgetto_;
    Nota* nota_;
};
