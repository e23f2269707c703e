/*
 * Stacks widgets by hand from two parallel vectors, a widget and a height per entry, from which
 * ricalcola() derives the tops. Heights are measured at the inner width and remembered, so a
 * change of width measures the entries that have a widget again. After metti() or impostaStima()
 * changes a height, posto() and tra() work on old tops until disponi() runs.
 */
#include "Zelbrani/Viste/DettaglioProgetto/ColonnaElenco.h"

#include "Zelbrani/Viste/Cime.h"

#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int lato = 12;
constexpr int sopra = 8;
constexpr int sotto = 12;
constexpr int spazio = 1;

} // namespace

ColonnaElenco::ColonnaElenco(QWidget* genitore) : QWidget(genitore)
{
    setObjectName("contenutoElenco");
    ricalcola();
}

void ColonnaElenco::imposta(std::vector<QWidget*> widget, std::vector<int> altezze)
{
    widget_ = std::move(widget);
    altezze_ = std::move(altezze);
    // A height list of another length is cut or filled with 0 to match the widgets, since both
    // share one index.
    altezze_.resize(widget_.size(), 0);
    const int dentro = larghezzaDentro();
    larghezzaMisurata = dentro;
    for (std::size_t i = 0; i < widget_.size(); ++i)
        if (widget_[i])
            altezze_[i] = altezzaDi(*widget_[i], dentro);
    disponi();
}

bool ColonnaElenco::metti(std::size_t indice, QWidget* widget)
{
    widget_[indice] = widget;
    if (!widget)
        return false;
    const int h = altezzaDi(*widget, larghezzaDentro());
    if (h == altezze_[indice])
        return false;
    altezze_[indice] = h;
    return true;
}

void ColonnaElenco::disponi()
{
    ricalcola();
    for (std::size_t i = 0; i < widget_.size(); ++i)
        if (widget_[i])
            colloca(i);
}

void ColonnaElenco::impostaStima(std::size_t indice, int altezza)
{
    altezze_[indice] = altezza;
}

int ColonnaElenco::altezzaDi(const QWidget& widget, int larghezza)
{
    return widget.hasHeightForWidth() ? widget.heightForWidth(larghezza) : widget.sizeHint().height();
}

int ColonnaElenco::larghezzaDentro() const
{
    return std::max(width() - 2 * lato, 0);
}

int ColonnaElenco::altezzaPer(int larghezza) const
{
    const int dentro = std::max(larghezza - 2 * lato, 0);
    // At the measured width the ready tops suffice; any other width is only tried out, and the
    // stored heights stay.
    if (dentro == larghezzaMisurata)
        return cime.back() + sotto;
    int y = sopra;
    for (std::size_t i = 0; i < widget_.size(); ++i)
        y += (widget_[i] ? altezzaDi(*widget_[i], dentro) : altezze_[i]) + spazio;
    return y + sotto;
}

QRect ColonnaElenco::posto(std::size_t indice) const
{
    return {lato, cime[indice], larghezzaDentro(), altezze_[indice]};
}

std::pair<std::size_t, std::size_t> ColonnaElenco::tra(int da, int a) const
{
    return Cime::tra(cime, da, a);
}

void ColonnaElenco::resizeEvent(QResizeEvent*)
{
    const int dentro = larghezzaDentro();
    if (dentro != larghezzaMisurata) {
        larghezzaMisurata = dentro;
        for (std::size_t i = 0; i < widget_.size(); ++i)
            if (widget_[i])
                altezze_[i] = altezzaDi(*widget_[i], dentro);
    }
    disponi();
}

void ColonnaElenco::ricalcola()
{
    cime.resize(altezze_.size() + 1);
    int y = sopra;
    for (std::size_t i = 0; i < altezze_.size(); ++i) {
        cime[i] = y;
        y += altezze_[i] + spazio;
    }
    // Heights 20 and 30 give tops 8 and 29 and a last value of 60; altezzaPer() adds 12 and
    // answers 72.
    cime.back() = y;
}

// After a refresh nearly every widget stays where it was: only the moved ones are touched.
void ColonnaElenco::colloca(std::size_t indice)
{
    QWidget* w = widget_[indice];
    const QRect dove = posto(indice);
    if (w->geometry() != dove)
        w->setGeometry(dove);
    // A child added to an already visible parent stays hidden until it is shown explicitly.
    if (w->isHidden())
        w->show();
}
