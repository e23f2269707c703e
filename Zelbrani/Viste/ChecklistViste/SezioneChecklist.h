#pragma once

#include "Zelbrani/ModelliVista/ModelloSezioneChecklist.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

class CampoCrescente;
class Dati;
class Navigazione;
class QDialog;
class QFrame;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;
class RigheRiordinabili;

// A task's checklist as one form section: the header with its count, the kit chips of an
// equipment task, the rows (dragged to reorder), the add field, the kit menu, "save as a
// kit" and, with no rows yet, a footer that says what a checklist does. It draws the task
// afresh after every save and every change of wording.
class SezioneChecklist final : public QWidget {
    Q_OBJECT
public:
    SezioneChecklist(Dati& dati, Navigazione& navigazione, const QUuid& compito, QWidget* genitore = nullptr);

    const ModelloSezioneChecklist& modello() const { return modello_; }
    void aggiorna();

private:
    QWidget* creaScelta();
    QWidget* creaNuova();
    void aggiornaRighe();
    void aggiornaChip();
    void riempiMenu();
    void aggiungi();
    void chiediNome();

    ModelloSezioneChecklist modello_;
    QLabel* intestazione = nullptr;
    QLabel* piede = nullptr;
    QWidget* scelta = nullptr;
    QLabel* didascalia = nullptr;
    QScrollArea* scorrimento = nullptr;
    QHBoxLayout* chip = nullptr;
    RigheRiordinabili* righe = nullptr;
    CampoCrescente* nuova = nullptr;
    QToolButton* pulsanteMenu = nullptr;
    QMenu* menu = nullptr;
    QPushButton* salvaCome = nullptr;
    QPointer<QDialog> domandaNome;
};
