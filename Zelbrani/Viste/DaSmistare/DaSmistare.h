#pragma once

#include "Zelbrani/ModelliVista/ModelloDaSmistare.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

class Dati;
class ElencoSceglibili;
class EtichettaSimbolo;
class ModuloSmista;
class OrologioMinuti;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class ScorciatoiaCattura;

// The inbox page "Da smistare": the cards of the unsorted items, oldest first, or the empty
// page that says how things arrive. It redraws after every save and rollback, at every
// minute and at every change of a split; cards keep their rows across all of them.
class DaSmistare final : public QWidget {
    Q_OBJECT
public:
    // `scorciatoia` gives the capture hot key's setting, when the window knows it.
    DaSmistare(Dati& dati, std::function<const ScorciatoiaCattura*()> scorciatoia, OrologioMinuti& orologio,
               QWidget* genitore = nullptr);

    ModelloDaSmistare& modello() { return *modello_; }
    // Reads the store again and draws what changed.
    void aggiorna();

private:
    void richiediAggiornamento();
    void ridisegna();
    void disegnaModuli();
    QString comeDalMac();
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

    std::function<const ScorciatoiaCattura*()> scorciatoia_;
    QPointer<const ScorciatoiaCattura> seguita;
    ModelloDaSmistare* modello_ = nullptr;
    ElencoSceglibili* sceglibili = nullptr;
    bool aggiornamentoAtteso = false;
    QLabel* titolo = nullptr;
    QLabel* sottotitolo = nullptr;
    QStackedWidget* pila = nullptr;
    QLabel* vuotoDescrizione = nullptr;
    QScrollArea* scorrimento = nullptr;
    QVBoxLayout* colonnaModuli = nullptr;
    EtichettaSimbolo* avviso = nullptr;
    // One place per item in the list; its card is built once the place comes near the
    // visible part, as a lazy stack builds its rows.
    struct Posto {
        QWidget* posto = nullptr;
        ModuloSmista* modulo = nullptr;
    };
    void costruisciVicini();
    void richiediCostruzione();

    QHash<QUuid, Posto> posti;
    std::vector<QUuid> ordineMostrato;
    bool costruzioneAttesa = false;
};
