#include "Zelbrani/Viste/DettaglioProgetto/ColonnaElenco.h"

#include <QResizeEvent>

namespace {

constexpr int lato = 12;
constexpr int sopra = 8;
constexpr int sotto = 12;
constexpr int spazio = 1;

} // namespace

ColonnaElenco::ColonnaElenco(QWidget* genitore) : QWidget(genitore)
{
    setObjectName("contenutoElenco");
}

void ColonnaElenco::imposta(std::vector<QWidget*> ordine)
{
    ordine_ = std::move(ordine);
    disponi();
}

int ColonnaElenco::altezzaDi(const QWidget& widget, int larghezza)
{
    return widget.hasHeightForWidth() ? widget.heightForWidth(larghezza) : widget.sizeHint().height();
}

int ColonnaElenco::altezzaPer(int larghezza) const
{
    const int dentro = std::max(larghezza - 2 * lato, 0);
    int y = sopra;
    for (const QWidget* w : ordine_)
        y += altezzaDi(*w, dentro) + spazio;
    return y + sotto;
}

void ColonnaElenco::resizeEvent(QResizeEvent*)
{
    disponi();
}

void ColonnaElenco::disponi()
{
    const int dentro = std::max(width() - 2 * lato, 0);
    int y = sopra;
    for (QWidget* w : ordine_) {
        const int h = altezzaDi(*w, dentro);
        // After a refresh nearly every widget stays where it was: only the moved ones are touched.
        const QRect posto(lato, y, dentro, h);
        if (w->geometry() != posto)
            w->setGeometry(posto);
        if (w->isHidden())
            w->show();
        y += h + spazio;
    }
}
