#pragma once

#include "Zelbrani/ModelliVista/ModelloCruscotto.h"
#include "Zelbrani/ModelliVista/ModelloRigaAttesa.h"
#include "Zelbrani/ModelliVista/Trascinamento.h"

#include <QHash>
#include <QScrollArea>

#include <memory>

class Dati;
class ElencoAttese;
class GrigliaProgetti;
class PreferenzeVista;
class QLabel;
class QToolButton;
class QVBoxLayout;
class RigaAttesa;
class SpostamentiDaCalendario;

// The dashboard, the root page of the main window: the date, the week's summary, the
// notices, "ADESSO", the waiting tasks, the project grid, the archived projects and the
// footers, in that order. Each recompute reads the store afresh; nothing is kept between
// two but the grid's cells, the drag target and whether the archived list is open.
class Cruscotto final : public QScrollArea {
    Q_OBJECT
public:
    // Without `dati` the notice boxes and the footers keep empty places.
    explicit Cruscotto(AzioniCruscotto azioni, Dati* dati = nullptr, QWidget* genitore = nullptr);

    // The window's title; it names the sample-data mode, which the start-up self-check looks for.
    static QString titoloFinestra(bool datiDiProva);

    // Reads the store and draws everything again for `adesso`.
    void aggiorna(Archivio* archivio, const QDateTime& adesso, const PreferenzeVista& preferenze,
                  const Calendario& calendario = Calendario::corrente());

    const ModelloCruscotto* modello() const { return modello_.get(); }
    const Trascinamento& trascinamento() const { return trascinamento_; }
    GrigliaProgetti* griglia() const { return griglia_; }
    ElencoAttese* elencoAttese() const { return elencoAttese_; }

private:
    void costruisci();
    QWidget* vuoto(const char* nome);
    void aggiungiAvvisi(QVBoxLayout& colonna);
    void aggiungiPiedi(QVBoxLayout& colonna);
    void disegnaAdesso(const PreferenzeVista& preferenze);
    void disegnaAttesa(const PreferenzeVista& preferenze);
    RigaAttesa* rigaAttesa(ModelloRigaAttesa modello, QWidget* genitore);
    QMenu* menuTask(const CompitoVista& vista, QWidget* genitore) const;
    void disegnaGriglia(bool anima);
    void disegnaArchiviati(bool strumentiFotoVideo);
    void seguiTrascinamento();
    void menuProgetto(QMenu& menu, const QUuid& id);

    AzioniCruscotto azioni_;
    Dati* dati_;
    SpostamentiDaCalendario* spostamenti = nullptr;
    std::unique_ptr<ModelloCruscotto> modello_;
    Trascinamento trascinamento_;
    bool mostraArchiviati = false;
    bool animaProssimo = false;
    QLabel* titolo = nullptr;
    QLabel* riassunto = nullptr;
    QWidget* fasciaAdesso = nullptr;
    QWidget* sezioneInAttesa = nullptr;
    QLabel* testaAttesa = nullptr;
    ElencoAttese* elencoAttese_ = nullptr;
    // What the strip and the archived list last drew: the same again touches no widget.
    struct RigaAdesso {
        CompitoVista compito;
        std::optional<ChipProgetto> chip;
        QString giorno;
        RuoloColore colore;
        bool operator==(const RigaAdesso&) const = default;
    };
    struct AspettoAdesso {
        std::vector<RigaAdesso> righe;
        bool strumenti = false;
        QString vuoto;
        bool operator==(const AspettoAdesso&) const = default;
    };
    std::optional<AspettoAdesso> aspettoAdesso;
    std::vector<VistaProgetto> archiviatiMostrati;
    bool archiviatiConStrumenti = false;
    GrigliaProgetti* griglia_ = nullptr;
    QWidget* archiviati = nullptr;
    QToolButton* apriArchiviati = nullptr;
    QWidget* elencoArchiviati = nullptr;
};
