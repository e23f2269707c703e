#pragma once

#include "Zelbrani/ModelliVista/ModelloNuovoProgetto.h"

#include <QDialog>
#include <QPointer>
#include <QUuid>

class Dati;
class EtichettaAvviso;
class StatoAggiunta;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SceltaTipo;

// The sheet that creates a project: name, abbreviations, colour and, with the photo and video
// tools on, the kind. It refuses a name another project already has, archived ones included.
// Window-modal; Return confirms, Escape cancels. Each opening starts from empty fields.
class NuovoProgetto final : public QDialog {
    Q_OBJECT
public:
    static constexpr int larghezza = 420;

    NuovoProgetto(Dati& dati, QWidget* finestra);
    ~NuovoProgetto() override;

    const ModelloNuovoProgetto& modello() const { return modello_; }

private:
    void costruisci();
    void leggiProgetti();
    void aggiorna();
    void seguiRichiesta();
    void crea();
    void chiudeAggiunta();

    Dati& dati_;
    // Told when the sheet goes, even after the data side.
    QPointer<StatoAggiunta> aggiunta;
    ModelloNuovoProgetto modello_;
    const QUuid idAggiunta = QUuid::createUuid();
    SceltaTipo* tipo = nullptr;
    QLineEdit* nome = nullptr;
    QLineEdit* abbreviazioni = nullptr;
    QComboBox* colore = nullptr;
    EtichettaAvviso* nota = nullptr;
    QPushButton* conferma = nullptr;
};
