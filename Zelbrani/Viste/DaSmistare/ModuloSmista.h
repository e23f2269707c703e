#pragma once

#include "Zelbrani/ModelliVista/ModelloDaSmistare.h"

#include <QFrame>
#include <QHash>
#include <QPointer>

#include <optional>

class CampiRiga;
class ElencoSceglibili;
class EtichettaSimbolo;
class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The card of one inbox item on the triage page. Its state is the card model's, found again
// by the item's id at every action, so a card whose item went draws and does nothing.
class ModuloSmista final : public QFrame {
    Q_OBJECT
public:
    ModuloSmista(ModelloDaSmistare& pagina, const QUuid& voce, ElencoSceglibili& sceglibili,
                 QWidget* genitore = nullptr);

    const QUuid& voce() const { return voce_; }
    // Draws the card again when anything it shows changed.
    void ridisegna();

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    struct Aspetto {
        QString testo;
        QString arrivo;
        std::optional<QString> scadenza;
        StatoModulo stato;
        std::optional<QString> problema;
        std::vector<RigaSmistamento> righe;
        QDateTime adesso;
        bool operator==(const Aspetto&) const = default;
    };
    struct RigaMostrata {
        QWidget* fila = nullptr;
        CampiRiga* campi = nullptr;
        QToolButton* togli = nullptr;
    };

    ModelloModuloSmista* modello() const;
    void agisci(const std::function<void(ModelloModuloSmista&)>& azione);
    void disegnaStato(const StatoModulo& stato);
    void disegnaRighe(const ModelloModuloSmista& m);
    void ordinaTab();
    void chiediTogli();

    ModelloDaSmistare& pagina_;
    QUuid voce_;
    ElencoSceglibili& sceglibili_;
    std::optional<Aspetto> aspetto;
    QLabel* testo = nullptr;
    QLabel* arrivo = nullptr;
    EtichettaSimbolo* scadenza = nullptr;
    QWidget* stato = nullptr;
    QProgressBar* ruota = nullptr;
    EtichettaSimbolo* statoTesto = nullptr;
    QPushButton* riprova = nullptr;
    QPushButton* usaProposta = nullptr;
    EtichettaSimbolo* problema = nullptr;
    QWidget* righe = nullptr;
    QHash<QUuid, RigaMostrata> righeMostrate;
    std::vector<QUuid> ordineMostrato;
    QPushButton* unAltra = nullptr;
    QPushButton* togliSenzaTask = nullptr;
    QPushButton* aggiungi = nullptr;
    QPointer<QMessageBox> domanda;
};
