#pragma once

#include "Zelbrani/ModelliVista/ModelloSchedaGrande.h"

#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>

class CampoCrescente;
class Dati;
class Navigazione;
class QDialog;
class QLabel;
class QPlainTextEdit;
class QStackedLayout;

// The large card of one task: title, project, note and checklist on the left, the task
// panel on the right. Title and note save themselves a moment after the last keystroke,
// at Return in the title, through the panel's close button and whenever the card goes off
// screen. A task deleted meanwhile turns the card into "Task cancellato".
class SchedaGrande final : public QWidget {
    Q_OBJECT
public:
    SchedaGrande(
        Dati& dati, Navigazione& navigazione, const QUuid& compito, std::function<void()> chiudi,
        std::unique_ptr<AttesaRiavviabile> attesa = std::make_unique<AttesaTimer>(ModelloSchedaGrande::ritardo),
        QWidget* genitore = nullptr);
    // The children go after this object's own members, and a child hidden then moves the focus.
    ~SchedaGrande() override;

    // The window-modal sheet of 940 × 660 around a card; `chiuso` runs at every dismissal.
    static QDialog* inFoglio(QWidget* finestra, Dati& dati, Navigazione& navigazione, const QUuid& compito,
                             std::function<void()> chiudi, std::function<void()> chiuso);

    const ModelloSchedaGrande& modello() const { return modello_; }
    bool mostraCancellato() const;

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QWidget* creaScheda(Dati& dati, Navigazione& navigazione);
    QWidget* creaProgetto(QWidget* genitore);
    QWidget* creaCancellato();
    void aggiornaSegno();
    void seguiFuoco(QWidget* ora);
    void aggiorna();
    void mostraCampi();

    ModelloSchedaGrande modello_;
    std::function<void()> chiudi_;
    QStackedLayout* pile = nullptr;
    CampoCrescente* titolo = nullptr;
    QWidget* segno = nullptr;
    QLabel* progetto = nullptr;
    QPlainTextEdit* nota = nullptr;
    QMetaObject::Connection fuoco;
};
