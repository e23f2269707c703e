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
// dragging inside their own section. It changes data only through the store facade and the
// navigation state.
class ElencoCompiti final : public QScrollArea {
    Q_OBJECT
public:
    ElencoCompiti(Dati& dati, Navigazione& navigazione, ModelloDettaglioProgetto& pagina, QWidget* genitore = nullptr);
    ~ElencoCompiti() override;

    // Draws the project's tasks at that instant; rows that look the same are kept.
    void aggiorna(const Progetto& progetto, const QDateTime& adesso);

    const ModelloElencoCompiti* modello() const { return modello_.get(); }
    // The rows on screen, top to bottom.
    std::vector<QUuid> righeMostrate() const;
    QWidget* riga(const QUuid& id) const;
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
    void seguiSelezione();
    void disponi(const std::vector<QWidget*>& ordine);
    void adatta();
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
    QHash<QUuid, viste::RigaElenco*> righe;
    QHash<QString, QWidget*> intestazioni;
    QToolButton* fatti = nullptr;
    std::vector<QUuid> mostrate;
};
