/*
 * Lays project cards out in a grid of equal cells, the new-project tile after the last, and makes
 * only the cards near the view. `ordine` and `schede_` hold every project under the same index,
 * while `celle` holds just the cells made, by id. imposta replaces the data, then seguiVista makes
 * and drops cells, misura finds the common height and disponi places them. Resizing and showing
 * the grid run seguiVista again.
 */
#include "Zelbrani/Viste/Cruscotto/GrigliaProgetti.h"

#include "Zelbrani/Viste/Cruscotto/FasciaVista.h"
#include "Zelbrani/Viste/Cruscotto/TileNuovoProgetto.h"
#include "Zelbrani/Viste/SchedaProgetto/SchedaProgetto.h"

#include <QApplication>
#include <QLayout>
#include <QPropertyAnimation>
#include <QSet>

#include <algorithm>

namespace {

// A layout that holds nothing: a card whose size changes invalidates it, once for them all,
// where a grid with no layout would be posted an event per card, each compared by Qt with
// every event pending, thousands at start-up.
// Its measures are the grid's own, which places the cards itself.
class SoloAvvisi final : public QLayout {
public:
    explicit SoloAvvisi(GrigliaProgetti& griglia) : QLayout(&griglia), griglia_(griglia)
    {
        // Qt adds a layout's margins to its measures, so any margin here would ask for more room
        // than the cards take.
        setContentsMargins(0, 0, 0, 0);
    }
    // A layout owns the items it is given; this one stores none, so it deletes them.
    void addItem(QLayoutItem* elemento) override { delete elemento; }
    QLayoutItem* itemAt(int) const override { return nullptr; }
    QLayoutItem* takeAt(int) override { return nullptr; }
    int count() const override { return 0; }
    QSize sizeHint() const override { return griglia_.sizeHint(); }
    QSize minimumSize() const override { return griglia_.minimumSizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int larghezza) const override { return griglia_.heightForWidth(larghezza); }

private:
    GrigliaProgetti& griglia_;
};

} // namespace

GrigliaProgetti::GrigliaProgetti(AzioniCella azioni, QWidget* genitore)
    : QWidget(genitore)
    , azioni_(std::move(azioni))
    , nuovo_(new TileNuovoProgetto(this))
    , altezza_(SchedaProgetto::altezzaMinima)
{
    setObjectName("grigliaProgetti");
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politica.setHeightForWidth(true);
    setSizePolicy(politica);
    new SoloAvvisi(*this);
    connect(nuovo_, &QAbstractButton::clicked, this, &GrigliaProgetti::nuovoProgetto);
}

void GrigliaProgetti::imposta(std::vector<ModelloSchedaProgetto> schede, bool anima)
{
    QSet<QUuid> restano;
    std::vector<QUuid> nuovoOrdine;
    nuovoOrdine.reserve(schede.size());
    for (const auto& scheda : schede) {
        const QUuid id = scheda.progetto().id;
        restano.insert(id);
        nuovoOrdine.push_back(id);
        // Cells already made take the new data in place; a project without one waits for
        // seguiVista.
        if (CellaProgetto* esistente = celle.value(id))
            esistente->imposta(scheda);
    }
    for (auto it = celle.begin(); it != celle.end();) {
        if (restano.contains(it.key())) {
            ++it;
            continue;
        }
        // Hidden at once, since the deletion waits for the event loop.
        it.value()->hide();
        it.value()->deleteLater();
        it = celle.erase(it);
    }
    const int prima = altezza_;
    const std::size_t quanteErano = ordine.size();
    ordine = std::move(nuovoOrdine);
    schede_ = std::move(schede);
    // Reads `ordine` and `schede_` by the same index, so both must be replaced first.
    seguiVista();
    // seguiVista measures only after making cells in a visible grid; kept cards with new content
    // are measured here.
    misura();
    // Asking the page for a new layout measures every row of it again: only when needed.
    if (altezza_ != prima || ordine.size() != quanteErano)
        updateGeometry();
    disponi(anima);
}

// One height for every row, the tallest made card's; true when it changed.
bool GrigliaProgetti::misura()
{
    // Starting from the minimum lets the height shrink again when the tallest card goes.
    int altezza = SchedaProgetto::altezzaMinima;
    for (const auto* cella : std::as_const(celle))
        altezza = std::max(altezza, cella->sizeHint().height());
    return std::exchange(altezza_, altezza) != altezza;
}

std::pair<int, int> GrigliaProgetti::fascia() const
{
    return FasciaVista::di(*this, SchedaProgetto::altezzaMinima);
}

void GrigliaProgetti::seguiVista()
{
    const int c = colonne(width() > 0 ? width() : sizeHint().width());
    const int passo = altezza_ + spazio;
    const auto [da, a] = fascia();
    // Whole rows that touch the band, as a half-open range of indices. With 3 columns, a step of
    // 200 and a band from -500 to 1300, `primo` is 0 and `dopo` is 7 rows, 21, or the number of
    // projects if lower.
    const std::size_t primo = std::size_t(std::max(0, da / passo)) * std::size_t(c);
    const std::size_t dopo = std::min(ordine.size(), std::size_t(std::max(0, a / passo + 1)) * std::size_t(c));
    bool nuove = false;
    for (std::size_t i = primo; i < dopo; ++i) {
        if (celle.contains(ordine[i]))
            continue;
        auto* cella = new CellaProgetto(schede_[i], azioni_, this);
        celle.insert(ordine[i], cella);
        // A new card appears at its place; only kept ones glide.
        cella->setGeometry(QRect());
        cella->show();
        nuove = true;
    }
    // A cell far from the view goes, unless the keyboard is in it.
    const QWidget* fuoco = QApplication::focusWidget();
    // Cells up to about a window's height beyond the range may stay, so a short scroll back need
    // not make them again. With 3 columns, a window 900 high and a step of 200 that is 5 rows, 15
    // cells.
    const std::size_t lontano = std::size_t(c) * std::size_t(std::max(1, window()->height() / passo + 1));
    for (std::size_t i = 0; i < ordine.size() && std::size_t(celle.size()) > dopo - primo; ++i) {
        // Written with sums because the indices are unsigned: `primo - lontano` would wrap near
        // the top.
        if (i + lontano >= primo && i < dopo + lontano)
            continue;
        CellaProgetto* cella = celle.value(ordine[i]);
        if (!cella || (fuoco && cella->isAncestorOf(fuoco)))
            continue;
        cella->hide();
        cella->deleteLater();
        celle.remove(ordine[i]);
    }
    if (nuove)
        ordinaTab();
    // In a hidden grid the new cells are not placed here; imposta and resizeEvent call disponi
    // after this.
    if (nuove && isVisible()) {
        if (misura())
            updateGeometry();
        disponi(false);
    }
}

// Tab goes through the cards in grid order, then to the tile, whenever they were made.
void GrigliaProgetti::ordinaTab()
{
    QWidget* prima = nullptr;
    for (CellaProgetto* cella : inOrdine()) {
        if (prima)
            QWidget::setTabOrder(prima, cella);
        prima = cella;
    }
    if (prima)
        QWidget::setTabOrder(prima, nuovo_);
}

std::vector<CellaProgetto*> GrigliaProgetti::inOrdine() const
{
    std::vector<CellaProgetto*> elenco;
    // Goes by `ordine`, because a QHash keeps no order of its own.
    for (const auto& id : ordine)
        if (CellaProgetto* cella = celle.value(id))
            elenco.push_back(cella);
    return elenco;
}

int GrigliaProgetti::colonne(int larghezza)
{
    // A row has one gap fewer than columns, so one gap is added to the width before dividing. With
    // cards at least 200 wide and gaps of 10, a width of 630 gives 640 / 210, 3 columns.
    return std::max(1, (larghezza + spazio) / (larghezzaMinima + spazio));
}

int GrigliaProgetti::heightForWidth(int larghezza) const
{
    // Counts the tile as one more cell, then rounds the rows up: 6 projects in 3 columns make 7
    // cells and 3 rows, with 2 gaps between them.
    const int n = int(ordine.size()) + 1;
    const int c = colonne(larghezza);
    const int righe = (n + c - 1) / c;
    return righe * altezza_ + (righe - 1) * spazio;
}

QSize GrigliaProgetti::sizeHint() const
{
    const int larghezza = 3 * larghezzaMinima + 2 * spazio;
    return {larghezza, heightForWidth(larghezza)};
}

QSize GrigliaProgetti::minimumSizeHint() const
{
    return {larghezzaMinima, SchedaProgetto::altezzaMinima};
}

void GrigliaProgetti::resizeEvent(QResizeEvent*)
{
    seguiVista();
    disponi(false);
}

void GrigliaProgetti::showEvent(QShowEvent*)
{
    seguiVista();
}

void GrigliaProgetti::disponi(bool anima)
{
    const int c = colonne(width());
    // The division drops the remainder: 700 wide with 3 columns and gaps of 10 gives cards of 226
    // and leaves 2 free at the right.
    const int larghezza = std::max(1, (width() - (c - 1) * spazio) / c);
    const int altezza = altezza_;
    const auto posto = [&](int i) {
        return QRect((i % c) * (larghezza + spazio), (i / c) * (altezza + spazio), larghezza, altezza);
    };
    for (std::size_t i = 0; i < ordine.size(); ++i) {
        CellaProgetto* cella = celle.value(ordine[i]);
        if (!cella)
            continue;
        const QRect meta = posto(int(i));
        // A glide still running would write over the new geometry, so it stops first. The same
        // animation then serves again, from wherever the card had got to.
        auto* corsa = cella->findChild<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly);
        if (corsa)
            corsa->stop();
        // A card with an empty geometry has no place to glide from, so it goes straight to its
        // own.
        if (!anima || cella->geometry() == meta || cella->geometry().isEmpty()) {
            cella->setGeometry(meta);
            continue;
        }
        if (!corsa)
            corsa = new QPropertyAnimation(cella, "geometry", cella);
        corsa->setDuration(250);
        corsa->setEasingCurve(QEasingCurve::InOutCubic);
        corsa->setStartValue(cella->geometry());
        corsa->setEndValue(meta);
        corsa->start();
    }
    // The index after the last project, whether or not the cards before it are made.
    nuovo_->setGeometry(posto(int(ordine.size())));
}
