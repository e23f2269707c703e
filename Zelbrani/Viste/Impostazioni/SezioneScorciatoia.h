#pragma once

#include <QWidget>

class Nota;
class QComboBox;
class ScorciatoiaCattura;

// The capture hot key: one picker of the combinations, usable in every mode, and the one
// note that says how the current choice stands.
class SezioneScorciatoia final : public QWidget {
    Q_OBJECT
public:
    explicit SezioneScorciatoia(ScorciatoiaCattura& scorciatoia, QWidget* genitore = nullptr);

private:
    void aggiorna();

    ScorciatoiaCattura& scorciatoia_;
    QComboBox* scelta_;
    Nota* nota_;
};
