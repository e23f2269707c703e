#pragma once

#include "ZelbraniKit/Lavori/ModelloLavoro.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class Dati;
class Nota;
class QCheckBox;
class QComboBox;

class QVBoxLayout;
class RigaModello;

// The photo and video tools: the switch, and while it is on the payment follow-up and the
// user's own templates. Turning the switch asks the deadlines mirror for one pass.
class SezioneStrumenti final : public QWidget {
    Q_OBJECT
public:
    explicit SezioneStrumenti(Dati& dati, QWidget* genitore = nullptr);

    void cambia(bool attivi);
    // The template waiting for the user to confirm its deletion.
    const std::optional<ModelloLavoro>& daEliminare() const { return daEliminare_; }
    QMessageBox* conferma() const { return conferma_; }

private:
    void aggiorna();
    void aggiornaModelli();
    void chiediElimina(const ModelloLavoro& modello);

    Dati& dati_;
    std::optional<ModelloLavoro> daEliminare_;
    QCheckBox* interruttore_;
    Nota* nota_;
    QWidget* altre_;
    QComboBox* sollecito_;
    QVBoxLayout* modelli_;
    Nota* nessunModello_;
    std::vector<RigaModello*> righe_;
    QPointer<QMessageBox> conferma_;
};
