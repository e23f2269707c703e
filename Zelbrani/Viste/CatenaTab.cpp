/*
 * Collects the widgets where Tab stops and links a list of them pair by pair, so a caller can
 * rearrange the list in between.
 */
#include "Zelbrani/Viste/CatenaTab.h"

#include <QWidget>

namespace {

bool fermata(const QWidget& widget, const QWidget& finestra)
{
    // The window test leaves out dialogs parented under the page.
    return (widget.focusPolicy() & Qt::TabFocus) && widget.window() == &finestra;
}

} // namespace

std::vector<QWidget*> CatenaTab::fermate(QWidget& radice)
{
    std::vector<QWidget*> uscita;
    const QWidget& finestra = *radice.window();
    if (fermata(radice, finestra))
        uscita.push_back(&radice);
    for (QWidget* w : radice.findChildren<QWidget*>())
        if (fermata(*w, finestra))
            uscita.push_back(w);
    return uscita;
}

void CatenaTab::lega(const std::vector<QWidget*>& ordine)
{
    // Empty and single lists change nothing.
    for (std::size_t i = 1; i < ordine.size(); ++i)
        QWidget::setTabOrder(ordine[i - 1], ordine[i]);
}
