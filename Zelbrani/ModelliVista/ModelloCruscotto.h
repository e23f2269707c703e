#pragma once

#include "Zelbrani/ModelliVista/ModelloRigaCompito.h"
#include "Zelbrani/ModelliVista/ModelloSchedaProgetto.h"
#include "Zelbrani/ModelliVista/VistaProgetto.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Modello/CompitoVista.h"
#include "ZelbraniKit/Ordine/Classifica.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

class Archivio;
class Compito;
class Progetto;

// The two reads the dashboard draws from: every project by place, and the open tasks that
// belong to a project, as snapshots in store order.
struct LetturaCruscotto {
    std::vector<VistaProgetto> progetti;
    std::vector<CompitoVista> aperti;

    // Reads without handing the objects out for changing; an unreadable store reads empty.
    static LetturaCruscotto di(Archivio& archivio);
};

// Where the dashboard's taps and menus lead. The navigation state holds the store, shows the
// toast of a tick and takes every request for a page, a task to select or a sheet; absent,
// nothing happens.
struct AzioniCruscotto {
    QPointer<Navigazione> navigazione;
    // Told just before a reorder is saved, so the grid moves its cards.
    std::function<void()> primaDiRiordinare = [] {};

    Archivio* archivio() const;
    // What a task row of the dashboard ticks and reports through.
    AzioniRiga perRiga() const;
    // The path becomes that project's page alone.
    void apriProgetto(const QUuid& progetto) const;
    void nuovoProgetto() const;
};

// One item of a project card's menu.
struct VoceMenuProgetto {
    enum class Azione { apri, separatore, pausa, riattiva, archivia, inCima, su, giu };
    Azione azione;
    QString testo;
    bool abilitata = true;
};

// The dashboard for one instant: the split by state, each project's tasks, the waiting
// tasks, the global order and every text, worked out from scratch at each recompute.
class ModelloCruscotto {
public:
    ModelloCruscotto(LetturaCruscotto lettura, QDateTime adesso, AzioniCruscotto azioni = {},
                     Calendario calendario = Calendario::corrente(), bool strumentiFotoVideo = false);

    static CompitoVista vistaDi(const Compito& compito, const Progetto& progetto);

    const std::vector<VistaProgetto>& progetti() const { return lettura_.progetti; }
    const std::vector<VistaProgetto>& attivi() const { return attivi_; }
    const std::vector<VistaProgetto>& inPausa() const { return inPausa_; }
    const std::vector<VistaProgetto>& archiviati() const { return archiviati_; }
    const QHash<QUuid, std::vector<CompitoVista>>& perProgetto() const { return perProgetto_; }
    const std::vector<CompitoVista>& inAttesa() const { return inAttesa_; }
    // The global order over the tasks of perProgetto(), which they point into.
    const std::vector<const CompitoVista*>& ordinati() const { return ordinati_; }
    const QDateTime& adesso() const { return adesso_; }
    const Calendario& calendario() const { return calendario_; }
    // The first queried project with that id.
    const VistaProgetto* progetto(const QUuid& id) const;

    QString titolo() const;
    QString riassunto() const;
    static QString intestazioneAdesso();
    // At most the first three of the global order.
    std::vector<CompitoVista> fasciaAdesso() const;
    QString testoAdessoVuoto() const;
    QString intestazioneAttesa() const;
    QString etichettaArchiviati() const;

    // The grid's cells: active projects, then paused ones.
    std::vector<DatiScheda> schede(const std::optional<QUuid>& sopra) const;
    static QString nuovoProgetto();
    static QString suggerimentoNuovoProgetto();

    std::vector<QUuid> ordine() const;
    std::vector<QUuid> nuovoOrdine(const QUuid& id, Direzione direzione) const;
    bool puoMuovere(const QUuid& id, Direzione direzione) const;
    // The order a drop of `id` on `bersaglio` gives; none when nothing is to change.
    std::optional<std::vector<QUuid>> ordineDopoLascia(const QUuid& id, const QUuid& bersaglio) const;
    std::vector<VoceMenuProgetto> menuProgetto(const QUuid& id) const;

    void apriCompito(const CompitoVista& compito) const;
    void apriProgetto(const QUuid& id) const { azioni_.apriProgetto(id); }
    // Whether the drop was taken: a UUID text that names a queried project.
    bool lascia(const QString& testo, const QUuid& bersaglio) const;
    void sposta(const QUuid& id, const QUuid& bersaglio) const;
    void muovi(const QUuid& id, Direzione direzione) const;
    void esegui(VoceMenuProgetto::Azione azione, const QUuid& id) const;

private:
    void dividi();
    void raggruppa();
    void raccogliInAttesa();
    void ordina();
    void riordina(const std::vector<QUuid>& ordine) const;

    LetturaCruscotto lettura_;
    QDateTime adesso_;
    AzioniCruscotto azioni_;
    Calendario calendario_;
    bool strumentiFotoVideo_;
    std::vector<VistaProgetto> attivi_;
    std::vector<VistaProgetto> inPausa_;
    std::vector<VistaProgetto> archiviati_;
    QHash<QUuid, std::vector<CompitoVista>> perProgetto_;
    std::vector<CompitoVista> inAttesa_;
    std::vector<const CompitoVista*> ordinati_;
};
