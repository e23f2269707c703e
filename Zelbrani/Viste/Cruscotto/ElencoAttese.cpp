#include "Zelbrani/Viste/Cruscotto/ElencoAttese.h"

#include "Zelbrani/Viste/CatenaTab.h"
#include "Zelbrani/Viste/Cime.h"
#include "Zelbrani/Viste/Cruscotto/FasciaVista.h"
#include "Zelbrani/Viste/RigaAttesa/RigaAttesa.h"

#include <QApplication>

#include <algorithm>

namespace {

// A row may be the one whose menu or click saved: it goes once control is back in the loop.
void togli(QWidget* widget)
{
    widget->hide();
    widget->deleteLater();
}

} // namespace

ElencoAttese::ElencoAttese(Crea crea, QWidget* genitore) : QWidget(genitore), crea_(std::move(crea))
{
    setObjectName("elencoAttese");
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politica.setHeightForWidth(true);
    setSizePolicy(politica);
}

void ElencoAttese::imposta(std::vector<ModelloRigaAttesa> modelli)
{
    QWidget* prima = fermataPrima();
    QHash<QUuid, int> vecchie;
    for (std::size_t i = 0; i < modelli_.size(); ++i)
        vecchie.insert(modelli_[i].compito().id, altezze[i]);
    QHash<QUuid, RigaAttesa*> restano;
    altezze.assign(modelli.size(), 0);
    for (std::size_t i = 0; i < modelli.size(); ++i) {
        const QUuid id = modelli[i].compito().id;
        altezze[i] = vecchie.value(id, 0);
        RigaAttesa* riga = righe.take(id);
        if (riga && !riga->modello().stessoAspetto(modelli[i])) {
            togli(riga->parentWidget());
            riga = nullptr;
        }
        if (riga)
            restano.insert(id, riga);
    }
    for (RigaAttesa* vecchia : std::as_const(righe))
        togli(vecchia->parentWidget());
    righe = std::move(restano);
    modelli_ = std::move(modelli);
    const int altezza = cime.back();
    ricalcola();
    seguiVista();
    if (cime.back() != altezza)
        updateGeometry();
    disponi();
    ordinaTab(prima);
}

void ElencoAttese::seguiVista()
{
    QWidget* prima = fermataPrima();
    bool nuove = false;
    bool cambiate = false;
    // Rows made may be taller or shorter than thought: a second turn makes what came into view.
    for (int giro = 0; giro < 3; ++giro) {
        const auto [da, a] = fascia();
        const auto [primo, dopo] = tra(da, a);
        bool fatte = false;
        for (std::size_t i = primo; i < dopo; ++i) {
            const QUuid id = modelli_[i].compito().id;
            if (righe.contains(id))
                continue;
            righe.insert(id, crea_(modelli_[i], this));
            fatte = true;
        }
        nuove = nuove || fatte;
        if (!fatte || !misura())
            break;
        cambiate = true;
        ricalcola();
    }
    const auto [da, a] = fascia();
    const auto [primo, dopo] = tra(da, a);
    lasciaLontane(primo, dopo);
    if (!nuove)
        return;
    if (cambiate)
        updateGeometry();
    disponi();
    ordinaTab(prima);
}

// What is seen of the list and a screen around it, in its own coordinates.
std::pair<int, int> ElencoAttese::fascia() const
{
    return FasciaVista::di(*this, 1);
}

// The rows that reach into [da, a), as a half-open range of indices.
std::pair<std::size_t, std::size_t> ElencoAttese::tra(int da, int a) const
{
    return Cime::tra(cime, da, a);
}

int ElencoAttese::altezza(std::size_t indice) const
{
    return altezze[indice] > 0 ? altezze[indice] : stima;
}

int ElencoAttese::altezzaDi(const QWidget& cella) const
{
    return cella.hasHeightForWidth() ? cella.heightForWidth(width()) : cella.sizeHint().height();
}

bool ElencoAttese::misura()
{
    bool cambiate = false;
    for (std::size_t i = 0; i < modelli_.size(); ++i) {
        const RigaAttesa* riga = righe.value(modelli_[i].compito().id);
        if (!riga)
            continue;
        const int h = altezzaDi(*riga->parentWidget());
        cambiate = std::exchange(stima, h) != h || cambiate;
        cambiate = std::exchange(altezze[i], h) != h || cambiate;
    }
    return cambiate;
}

void ElencoAttese::ricalcola()
{
    cime.resize(altezze.size() + 1);
    int y = 0;
    for (std::size_t i = 0; i < altezze.size(); ++i) {
        cime[i] = y;
        y += altezza(i) + spazio;
    }
    cime.back() = altezze.empty() ? 0 : y - spazio;
}

// After a refresh nearly every row stays where it was: only the moved ones are touched.
void ElencoAttese::disponi()
{
    for (std::size_t i = 0; i < modelli_.size(); ++i) {
        const RigaAttesa* riga = righe.value(modelli_[i].compito().id);
        if (!riga)
            continue;
        QWidget* cella = riga->parentWidget();
        const QRect dove(0, cime[i], width(), altezza(i));
        if (cella->geometry() != dove)
            cella->setGeometry(dove);
        if (cella->isHidden())
            cella->show();
    }
}

// A row far from the view goes, unless the keyboard is in it; its height stays for its place.
void ElencoAttese::lasciaLontane(std::size_t primo, std::size_t dopo)
{
    const QWidget* fuoco = QApplication::focusWidget();
    for (std::size_t i = 0; i < modelli_.size() && std::size_t(righe.size()) > dopo - primo; ++i) {
        if (i >= primo && i < dopo)
            continue;
        const QUuid id = modelli_[i].compito().id;
        RigaAttesa* riga = righe.value(id);
        if (!riga || (fuoco && riga->parentWidget()->isAncestorOf(fuoco)))
            continue;
        togli(riga->parentWidget());
        righe.remove(id);
    }
}

// The stop Tab reaches just before the first row made: rows made later follow it, not the
// end of the window's chain.
QWidget* ElencoAttese::fermataPrima() const
{
    const std::vector<RigaAttesa*> fatte = inOrdine();
    if (fatte.empty())
        return nullptr;
    QWidget* inizio = fatte.front()->parentWidget();
    for (QWidget* w = inizio->previousInFocusChain(); w && w != inizio; w = w->previousInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !isAncestorOf(w) && w->window() == window())
            return w;
    return nullptr;
}

// Tab goes through the rows top to bottom from the stop before them, whenever they were made.
void ElencoAttese::ordinaTab(QWidget* prima)
{
    std::vector<QWidget*> catena;
    if (prima)
        catena.push_back(prima);
    for (RigaAttesa* riga : inOrdine()) {
        const std::vector<QWidget*> fermate = CatenaTab::fermate(*riga->parentWidget());
        catena.insert(catena.end(), fermate.begin(), fermate.end());
    }
    CatenaTab::lega(catena);
}

std::vector<RigaAttesa*> ElencoAttese::inOrdine() const
{
    std::vector<RigaAttesa*> elenco;
    for (const auto& modello : modelli_)
        if (RigaAttesa* riga = righe.value(modello.compito().id))
            elenco.push_back(riga);
    return elenco;
}

int ElencoAttese::heightForWidth(int larghezza) const
{
    if (larghezza == width())
        return cime.back();
    int y = 0;
    for (std::size_t i = 0; i < modelli_.size(); ++i) {
        const RigaAttesa* riga = righe.value(modelli_[i].compito().id);
        const QWidget* cella = riga ? riga->parentWidget() : nullptr;
        const int h = !cella             ? altezza(i)
            : cella->hasHeightForWidth() ? cella->heightForWidth(larghezza)
                                         : cella->sizeHint().height();
        y += h + spazio;
    }
    return modelli_.empty() ? 0 : y - spazio;
}

QSize ElencoAttese::sizeHint() const
{
    int larghezza = 0;
    for (const RigaAttesa* riga : std::as_const(righe))
        larghezza = std::max(larghezza, riga->parentWidget()->sizeHint().width());
    return {larghezza, cime.back()};
}

void ElencoAttese::resizeEvent(QResizeEvent*)
{
    if (misura()) {
        ricalcola();
        updateGeometry();
    }
    disponi();
    seguiVista();
}

void ElencoAttese::showEvent(QShowEvent*)
{
    seguiVista();
}

void ElencoAttese::moveEvent(QMoveEvent*)
{
    seguiVista();
}
