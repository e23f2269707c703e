#pragma once

#include <QWidget>

class Nota;
class PreferenzeVista;
class QComboBox;

// When done tasks are deleted. The periodic cleanup reads the choice when it runs.
class SezionePulizia final : public QWidget {
    Q_OBJECT
public:
    explicit SezionePulizia(PreferenzeVista& vista, QWidget* genitore = nullptr);

private:
    void aggiorna();

    PreferenzeVista& vista_;
    QComboBox* scelta_;
    Nota* nota_;
};
