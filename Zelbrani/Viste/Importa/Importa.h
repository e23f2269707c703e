/*
 * Declares the import pages and the dialog around them. Importa takes its state from
 * ModelloImporta and passes the user's choices back to it, keeping just widgets and a record of
 * what they show. FoglioImporta supplies the Azioni callbacks, so a Close button inside a page
 * ends in the dialog's reject, which asks the same model whether an import is running.
 */
#pragma once

#include "Zelbrani/ModelliVista/ModelloImporta.h"

#include <QDialog>
#include <QHash>
#include <QWidget>

#include <functional>

class Dati;
class EtichettaSimbolo;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The sheet that brings Reminders lists in as projects: access, the lists with their
// previews, the import one list after another and its result lines, by phase.
class Importa final : public QWidget {
    Q_OBJECT
public:
    // The defaults do nothing, so a caller can leave either field out and the buttons still have
    // something to call.
    struct Azioni {
        // Closes the sheet.
        std::function<void()> chiudi = [] {};
        // Opens the page where access to Reminders is given.
        std::function<void()> apriAccessi = [] {};
    };

    Importa(std::optional<ChiamateImportatore> importatore, Archivio& archivio, Azioni azioni,
            QWidget* genitore = nullptr);

    ModelloImporta& modello() { return *modello_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    // The pointers own nothing: the widgets are children of riquadro, and deleting it deletes
    // them. A copy of the struct points to the same widgets.
    struct RigaMostrata {
        QWidget* riquadro = nullptr;
        QCheckBox* spunta = nullptr;
        QComboBox* destinazione = nullptr;
        QLineEdit* nomeNuovo = nullptr;
        EtichettaSimbolo* errore = nullptr;
        QWidget* anteprima = nullptr;
        QLabel* descrizione = nullptr;
        QLabel* titoli = nullptr;
        QProgressBar* attesa = nullptr;
        // What the combo box was last filled with, compared at each redraw to avoid refilling it.
        std::vector<ModelloImporta::Destinabile> destinabili;
    };

    QWidget* pagina(const char* nome);
    QPushButton* pulsante(QWidget* piede, const char* nome, const QString& testo);
    QWidget* piede(QWidget* pagina);
    void costruisci();
    void costruisciScelta();
    void ridisegna();
    void disegnaRighe();
    void rimettiRighe(const std::vector<QString>& ordine);
    void disegnaRiga(RigaMostrata& mostrata, const ModelloImporta::Scelta& valore,
                     const std::vector<ModelloImporta::Destinabile>& destinabili);
    RigaMostrata nuovaRiga(const QString& id);
    void disegnaRisultati();
    void riprova();

    ModelloImporta* modello_ = nullptr;
    Azioni azioni_;
    bool giaMostrato = false;
    QVBoxLayout* colonna = nullptr;
    QWidget* spento = nullptr;
    QPushButton* chiudiSpento = nullptr;
    QWidget* caricamento = nullptr;
    QWidget* senzaPermesso = nullptr;
    QWidget* errore = nullptr;
    EtichettaSimbolo* testoErrore = nullptr;
    QWidget* scelta = nullptr;
    QLabel* nessuno = nullptr;
    QScrollArea* elenco = nullptr;
    QVBoxLayout* colonnaRighe = nullptr;
    QLabel* riepilogo = nullptr;
    QPushButton* importa = nullptr;
    QWidget* fatto = nullptr;
    QVBoxLayout* colonnaRisultati = nullptr;
    QPushButton* chiudiFatto = nullptr;
    QHash<QString, RigaMostrata> righe;
    // The ids in the order their rows have on screen; it must change together with righe.
    std::vector<QString> ordineMostrato;
};

// The dialog the main window shows the sheet in: it stays open while an import runs.
class FoglioImporta final : public QDialog {
    Q_OBJECT
public:
    FoglioImporta(Dati& dati, QWidget* finestra);
    // Without an importatore the sheet still opens, on a page saying that importing is off.
    FoglioImporta(std::optional<ChiamateImportatore> importatore, Archivio& archivio, std::function<void()> apriAccessi,
                  QWidget* finestra);

    Importa* contenuto() const { return contenuto_; }
    void reject() override;

    static constexpr int altezzaMinima = 260;

private:
    void adattaAltezza();

    Importa* contenuto_ = nullptr;
};
