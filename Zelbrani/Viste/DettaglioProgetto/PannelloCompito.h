#pragma once

#include "Zelbrani/ModelliVista/ModelloPannelloCompito.h"

#include <QUuid>
#include <QWidget>

#include <functional>

class Dati;
class Navigazione;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedLayout;
class QTextEdit;
class QTimeEdit;

// The task panel: a grouped form of one task's fields. `soloDettagli` leaves out the title,
// the note and the checklist, which the large card shows itself. The panel writes its texts
// when it leaves the screen, in hideEvent: hosts hide it before deleting it.
class PannelloCompito : public QWidget {
    Q_OBJECT
public:
    PannelloCompito(Dati& dati, Navigazione& navigazione, const QUuid& compito, std::function<void()> chiudi,
                    bool soloDettagli, QWidget* genitore = nullptr);
    ~PannelloCompito() override;

    const QUuid& compito() const { return modello_.id(); }
    ModelloPannelloCompito& modello() { return modello_; }
    // Draws the stored task again; the panel calls it after every save and rollback.
    void aggiorna();

    bool eventFilter(QObject* oggetto, QEvent* evento) override;

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    QWidget* creaModulo(Dati& dati, Navigazione& navigazione);
    QWidget* creaVuoto();
    QWidget* sezioneGenerale();
    QWidget* sezioneScadenza();
    QWidget* sezioneAttesa();
    QWidget* sezioneFattura();
    QWidget* sezioneNota();
    QWidget* sezioneInfo();
    QWidget* sezionePulsanti();
    void collega(QWidget* campo);
    void mostraTesti();
    void aggiornaScelte();
    void aggiornaScadenza();
    void aggiornaAttesa();
    void aggiornaFattura();
    void aggiornaInfo();
    void chiediCancella();
    std::optional<CampoPannello> campoDi(QObject* oggetto) const;

    ModelloPannelloCompito modello_;
    std::function<void()> chiudi_;
    bool conferma_ = false;

    QStackedLayout* pila_ = nullptr;
    QWidget* vuoto_ = nullptr;
    QWidget* modulo_ = nullptr;
    QTextEdit* titolo_ = nullptr;
    QComboBox* progetto_ = nullptr;
    QComboBox* colore_ = nullptr;
    QCheckBox* conScadenza_ = nullptr;
    QWidget* righeScadenza_ = nullptr;
    QDateEdit* giorno_ = nullptr;
    QCheckBox* conOra_ = nullptr;
    QWidget* rigaOra_ = nullptr;
    QTimeEdit* ora_ = nullptr;
    QLabel* didascalia_ = nullptr;
    QWidget* sezioneAspetto_ = nullptr;
    QWidget* sezioneInAttesa_ = nullptr;
    QLineEdit* aspettoDa_ = nullptr;
    QLabel* rigaStato_ = nullptr;
    QWidget* sezioneFattura_ = nullptr;
    QLabel* titoloFattura_ = nullptr;
    QWidget* rigaSollecito_ = nullptr;
    QComboBox* sollecito_ = nullptr;
    QWidget* rigaMail_ = nullptr;
    QLabel* suggerimentoMail_ = nullptr;
    QPlainTextEdit* nota_ = nullptr;
    QLabel* aggiunto_ = nullptr;
    QWidget* rigaFatto_ = nullptr;
    QLabel* fatto_ = nullptr;
    QPushButton* pulsanteFatto_ = nullptr;
};
