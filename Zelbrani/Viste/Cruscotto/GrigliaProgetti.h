#pragma once

#include "Zelbrani/ModelliVista/ModelloSchedaProgetto.h"
#include "Zelbrani/Viste/Cruscotto/CellaProgetto.h"

#include <QHash>
#include <QUuid>
#include <QWidget>

#include <utility>
#include <vector>

class QAbstractButton;

// The project cards in as many equal columns as fit at 230 pixels or more, 12 apart, rows
// 12 apart, then the "Nuovo progetto" tile. Cells live per project id across recomputes,
// so after a reorder each card glides to its new place; other changes put them there.
// Cells are made only for the cards on screen and a screen around them: thousands of
// projects open and scroll at once.
class GrigliaProgetti final : public QWidget {
    Q_OBJECT
public:
    static constexpr int larghezzaMinima = 230;
    static constexpr int spazio = 12;

    explicit GrigliaProgetti(AzioniCella azioni, QWidget* genitore = nullptr);

    // The cards in grid order; `anima` glides the kept ones to their new places.
    void imposta(std::vector<ModelloSchedaProgetto> schede, bool anima);
    // The card's cell while it is made.
    CellaProgetto* cella(const QUuid& id) const { return celle.value(id); }
    // The cells made, in grid order.
    std::vector<CellaProgetto*> inOrdine() const;
    std::size_t quante() const { return ordine.size(); }
    // Makes the cells the view has come to, lets go of those far from it.
    void seguiVista();
    QAbstractButton* nuovo() const { return nuovo_; }

    static int colonne(int larghezza);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int larghezza) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void nuovoProgetto();

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void disponi(bool anima);
    // The part of the grid that wants cells: what is seen and a screen around it.
    std::pair<int, int> fascia() const;
    bool misura();
    void ordinaTab();

    AzioniCella azioni_;
    QHash<QUuid, CellaProgetto*> celle;
    std::vector<QUuid> ordine;
    std::vector<ModelloSchedaProgetto> schede_;
    QAbstractButton* nuovo_;
    // One height for every row: the tallest card's.
    int altezza_ = 0;
};
