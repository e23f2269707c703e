#pragma once

#include "Zelbrani/ModelliVista/ModelloElencoCompiti.h"
#include "Zelbrani/ModelliVista/ModelloRigaCompito.h"
#include "Zelbrani/Viste/DettaglioProgetto/RigaElenco.h"

#include <QHash>
#include <QScrollArea>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

class ColonnaElenco;
class Dati;
class ModelloDettaglioProgetto;
class Navigazione;
class Progetto;
class QLabel;
class QMenu;
class QToolButton;

// The task list of a project page: a row per task under the section headers, one row
// selected at a time (the page's selection), Up and Down to move it, Return or a double
// click to open the task's card, a context menu per row, and the undated tasks reordered by
// dragging inside their own section. Row widgets exist only for the rows on screen and a
// screen's margin around them, so a list of any length opens and scrolls at once. It changes
// data only through the store facade and the navigation state.
class ElencoCompiti final : public QScrollArea {
    Q_OBJECT
public:
    ElencoCompiti(Dati& dati, Navigazione& navigazione, ModelloDettaglioProgetto& pagina, QWidget* genitore = nullptr);
    ~ElencoCompiti() override;

    // Draws the project's tasks at that instant; rows that look the same are kept.
    void aggiorna(const Progetto& progetto, const QDateTime& adesso);

    const ModelloElencoCompiti* modello() const { return modello_.get(); }
    // Every row of the list, top to bottom, whether its widget is made or not.
    std::vector<QUuid> righeMostrate() const;
    // The row's widget while it is made: on screen or near it.
    QWidget* riga(const QUuid& id) const;
    // How many row widgets are made.
    qsizetype righeFatte() const { return righe.size(); }
    // The context menu of a row; none for an id that has no row.
    std::unique_ptr<QMenu> menuPer(const QUuid& id);

    // A press on a row selects it and takes the keyboard.
    void scegli(const QUuid& id);
    // Called by a row being dragged: where it would land, then the drop.
    void trascina(viste::RigaElenco& riga, const QPoint& doveNelContenuto);
    void lascia(viste::RigaElenco& riga, const QPoint& doveNelContenuto);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool viewportEvent(QEvent* evento) override;

private:
    // One entry of the list: a fixed widget (a header, the done group's switch, the empty
    // line), or a task row with its place in the model.
    struct Voce {
        QWidget* fisso = nullptr;
        viste::RigaElenco::Tipo tipo = viste::RigaElenco::Tipo::aperto;
        QUuid id;
        std::size_t sezione = 0;
        qsizetype posto = 0;
        bool riordinabile = false;
    };
    // What every row's look follows besides its task.
    struct Aspetto {
        std::optional<ModoColore> modo;
        ModoNote note = ModoNote::niente;
        bool strumenti = false;
        int sollecito = 0;
        QDateTime oggi;
    };
    // The entry at the viewport's top and how far into it the view starts.
    struct Ancora {
        std::size_t indice = 0;
        int scarto = 0;
    };

    void seguiSelezione();
    void adatta();
    // Makes the rows in and near the view, lets go of those far from it.
    void riempi();
    void ordinaTab();
    Ancora ancora() const;
    void riancora(const Ancora& dove);
    void lasciaLontane(int da, int a);
    viste::RigaElenco* crea(std::size_t indice);
    viste::RigaElenco::Firma firmaDi(const Voce& voce) const;
    int stima(viste::RigaElenco::Tipo tipo) const;
    const Voce* voceDi(const QUuid& id) const;
    std::optional<std::size_t> indiceDi(const QUuid& id) const;
    void mostra(const QUuid& id);
    QWidget* intestazione(const Intestazione& testa);
    QWidget* interruttoreFatti(qint64 quanti);
    AzioniRiga azioniRiga() const;
    viste::RigaElenco* rigaAperta(const CompitoVista& vista, const viste::RigaElenco::Firma& firma);
    viste::RigaElenco* rigaAttesa(const CompitoVista& vista, const viste::RigaElenco::Firma& firma);
    viste::RigaElenco* rigaFatta(const CompitoFatto& fatto, const viste::RigaElenco::Firma& firma);
    void apri(const QUuid& id);
    // The destination of a drag over the row's section, counted before the move.
    qsizetype destinazione(const viste::RigaElenco& riga, int y) const;
    void muoviSelezione(int passo);

    Dati& dati_;
    Navigazione& navigazione_;
    ModelloDettaglioProgetto& pagina_;
    std::unique_ptr<ModelloElencoCompiti> modello_;
    ColonnaElenco* contenuto = nullptr;
    QLabel* vuoto = nullptr;
    QWidget* segno = nullptr;
    Aspetto aspetto;
    std::vector<Voce> voci;
    // The rows' widgets that are made, by task.
    QHash<QUuid, viste::RigaElenco*> righe;
    // The heights rows had when last made, at the width of `larghezzaMisure`.
    QHash<QUuid, int> misure;
    int larghezzaMisure = -1;
    // The last height made per kind of row, for the rows never made.
    int stime[3] = {34, 48, 30};
    QHash<QString, QWidget*> intestazioni;
    QToolButton* fatti = nullptr;
    // Every row's task, top to bottom, and its entry.
    std::vector<QUuid> mostrate;
    std::vector<std::size_t> vociMostrate;
    bool riempiendo = false;
};
