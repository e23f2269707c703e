#pragma once

#include "Zelbrani/ModelliVista/RigaSmistamento.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class ElencoSceglibili;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;

// The editor of one proposed task row: title, project, whether it has a deadline, the day
// (with its time when it has one), the deadline's label and the time switch, the note under
// them. It keeps nothing: every edit goes out as the whole row changed.
class CampiRiga final : public QWidget {
    Q_OBJECT
public:
    CampiRiga(ElencoSceglibili& sceglibili, QWidget* genitore = nullptr);

    // Draws the row; what already shows it is left alone, so typing goes on undisturbed.
    void mostra(const RigaSmistamento& riga, const QDateTime& adesso);
    const std::optional<RigaSmistamento>& riga() const { return riga_; }

signals:
    void cambiata(const RigaSmistamento& riga);

private:
    void cambia(const std::function<void(RigaSmistamento&)>& modifica);
    void mostraProgetto();

    ElencoSceglibili& sceglibili_;
    std::optional<RigaSmistamento> riga_;
    QDateTime adesso_;
    QLineEdit* titolo = nullptr;
    QComboBox* progetto = nullptr;
    QCheckBox* data = nullptr;
    QDateTimeEdit* giorno = nullptr;
    QLabel* scadenza = nullptr;
    QCheckBox* ora = nullptr;
    QLabel* nota = nullptr;
};
