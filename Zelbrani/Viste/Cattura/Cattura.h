/*
 * Declares a form that keeps pointers to its parts, so that it can be redrawn from its model. The
 * constructor fills them once through costruisci and its helpers, and the drawing methods then
 * only change what the parts show. The proposal's rows are the exception: their widgets are made
 * and deleted as the proposal changes.
 */
#pragma once

#include "Zelbrani/ModelliVista/ModelloCattura.h"
#include "Zelbrani/Servizi/FinestrellaCattura.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class CampiRiga;
class Dati;
class ElencoSceglibili;
class EtichettaSimbolo;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class SceltaTipo;

// The capture form inside the floating panel: the sentence, then its proposed rows. It draws
// its view model and forwards input; what it does lives there.
class Cattura final : public QWidget {
    Q_OBJECT
public:
    // Without `chiusura` the form closes its own window.
    Cattura(Dati& dati, std::shared_ptr<ChiusuraCattura> chiusura, QWidget* genitore = nullptr);
    ~Cattura() override;

    // What the capture panel hosts.
    static FinestrellaCattura::Modulo modulo();

    // The reference is good only as long as the form lives, since the model is its child.
    ModelloCattura& modello() { return *modello_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    QWidget* costruisciScrittura();
    QWidget* costruisciProposta();
    void costruisciPulsanti();
    void ridisegna();
    void disegnaProposta();
    void disegnaRighe();
    void disegnaPulsanti();
    void adattaCampo();
    void adattaLarghezza();
    void premiPredefinito();
    void chiudi();
    static void copia(const QString& testo);

    // fila is the parent of the other two, so deleting it is enough.
    struct RigaMostrata {
        QWidget* fila = nullptr;
        QCheckBox* includi = nullptr;
        CampiRiga* campi = nullptr;
    };

    std::shared_ptr<ChiusuraCattura> chiusura_;
    ElencoSceglibili* sceglibili = nullptr;
    ModelloCattura* modello_ = nullptr;
    // Keeps the work of the first show from being repeated at later ones.
    bool giaMostrata = false;
    QLabel* titolo = nullptr;
    SceltaTipo* tipo = nullptr;
    QLabel* frase = nullptr;
    QWidget* attesa = nullptr;
    EtichettaSimbolo* errore = nullptr;
    QWidget* proposta = nullptr;
    QWidget* righe = nullptr;
    // Keyed by row id. It is rebuilt together with ordineMostrato, and the two must always hold
    // the same ids.
    QHash<QUuid, RigaMostrata> righeMostrate;
    std::vector<QUuid> ordineMostrato;
    QWidget* scrittura = nullptr;
    QPlainTextEdit* campo = nullptr;
    QToolButton* detta = nullptr;
    QWidget* aiuto = nullptr;
    QPushButton* apriImpostazioni = nullptr;
    EtichettaSimbolo* nota = nullptr;
    EtichettaSimbolo* problema = nullptr;
    // Same indices as ordinePulsanti.
    std::array<QPushButton*, 6> pulsanti{};
};
