#pragma once

#include "Zelbrani/ModelliVista/ModelloSchedaProgetto.h"
#include "Zelbrani/Viste/Cruscotto/CellaProgetto.h"

#include <QHash>
#include <QUuid>
#include <QWidget>

#include <vector>

class QAbstractButton;

// The project cards in as many equal columns as fit at 230 pixels or more, 12 apart, rows
// 12 apart, then the "Nuovo progetto" tile. Cells live per project id across recomputes,
// so after a reorder each card glides to its new place; other changes put them there.
class GrigliaProgetti final : public QWidget {
    Q_OBJECT
public:
    static constexpr int larghezzaMinima = 230;
    static constexpr int spazio = 12;

    explicit GrigliaProgetti(AzioniCella azioni, QWidget* genitore = nullptr);

    // The cards in grid order; `anima` glides the kept ones to their new places.
    void imposta(const std::vector<ModelloSchedaProgetto>& schede, bool anima);
    CellaProgetto* cella(const QUuid& id) const { return celle.value(id); }
    std::vector<CellaProgetto*> inOrdine() const;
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

private:
    void disponi(bool anima);

    AzioniCella azioni_;
    QHash<QUuid, CellaProgetto*> celle;
    std::vector<QUuid> ordine;
    QAbstractButton* nuovo_;
    // One height for every row: the tallest card's.
    int altezza_ = 0;
};
