#pragma once

#include <QWidget>

class PreferenzeVista;
class QComboBox;

// The application's appearance: a choice that is stored and applied at once.
class SezioneAspetto final : public QWidget {
    Q_OBJECT
public:
    // The translators' comment that keeps the label apart from the waiting-for "Aspetto…".
    static constexpr const char* commentoEtichetta =
        "Tema dell'app: chiaro, scuro o uguale al Mac. Non è «Aspetto…» delle attese.";

    explicit SezioneAspetto(PreferenzeVista& vista, QWidget* genitore = nullptr);

private:
    void aggiorna();

    PreferenzeVista& vista_;
    QComboBox* scelta_;
};
