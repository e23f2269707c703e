#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"
#include "Zelbrani/ModelliVista/VistaProgetto.h"
#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Modello/CompitoVista.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// Everything one project card is drawn from; two equal values draw the same card.
struct DatiScheda {
    VistaProgetto progetto;
    // 1-based among the active projects; none for a paused one.
    std::optional<int> posto;
    // The first of the open tasks that wait for nobody, in display order, and how many they are.
    std::optional<CompitoVista> prossima;
    int aperti = 0;
    QDateTime adesso;
    int inAttesa = 0;
    bool bersaglio = false;
    bool hoverForzato = false;
    bool strumentiFotoVideo = false;

    bool operator==(const DatiScheda&) const = default;
};

// The texts and looks of a project card. It only reads: the grid adds every action.
class ModelloSchedaProgetto {
public:
    explicit ModelloSchedaProgetto(DatiScheda dati, Calendario calendario = Calendario::corrente());

    const DatiScheda& dati() const { return dati_; }
    const VistaProgetto& progetto() const { return dati_.progetto; }
    bool inPausa() const { return dati_.progetto.stato == StatoProgetto::inPausa; }

    std::optional<TipoLavoro> segnoLavoro() const;
    static QString suggerimentoCondiviso();
    static QString accessibileCondiviso();
    QString testoPosto() const;
    QString accessibilePosto() const;

    // A section label as the card shows it: upper case.
    static QString etichetta(const QString& testo);
    static QString etichettaProssima();
    QString prossimaCosa() const;
    bool prossimaSecondaria() const { return !dati_.prossima; }

    // The deadline block shows only for a project that is not paused.
    bool mostraScadenza() const { return !inPausa(); }
    static QString etichettaScadenza();
    QString testoScadenza() const;
    bool scadenzaMarcata() const;
    RuoloColore coloreScadenza() const;

    QString piedeTask() const;
    QString piede() const;

    double opacita() const { return inPausa() ? 0.5 : 1.0; }
    RuoloColore coloreBordo() const { return dati_.bersaglio ? RuoloColore::accento : RuoloColore::separatore; }
    int spessoreBordo() const { return dati_.bersaglio ? 2 : 1; }
    static QString suggerimentoAccessibile();
    // Whether both draw the same card; a new minute alone changes at most the deadline.
    bool stessoAspetto(const ModelloSchedaProgetto& altro) const;

private:
    DatiScheda dati_;
    Calendario calendario_;
};
