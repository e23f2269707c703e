#include "Zelbrani/Viste/Modulo/RigaPulsanti.h"

#include <QResizeEvent>

#include <algorithm>

RigaPulsanti::RigaPulsanti(QWidget* primo, QWidget* secondo, QWidget* terzo, QWidget* genitore)
    : QWidget(genitore)
    , primo_(primo)
    , secondo_(secondo)
    , terzo_(terzo)
{
    setObjectName("rigaPulsanti");
    for (QWidget* p : {primo_, secondo_, terzo_})
        p->setParent(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    QSizePolicy politica = sizePolicy();
    politica.setHeightForWidth(true);
    setSizePolicy(politica);
}

int RigaPulsanti::larghezzaRiga() const
{
    return primo_->sizeHint().width() + secondo_->sizeHint().width() + terzo_->sizeHint().width() + 3 * spazio;
}

int RigaPulsanti::altezzaRiga() const
{
    return std::max({primo_->sizeHint().height(), secondo_->sizeHint().height(), terzo_->sizeHint().height()});
}

bool RigaPulsanti::inRiga(int larghezza) const
{
    return larghezza >= larghezzaRiga();
}

QSize RigaPulsanti::sizeHint() const
{
    return {larghezzaRiga(), altezzaRiga()};
}

QSize RigaPulsanti::minimumSizeHint() const
{
    const int colonna =
        std::max(primo_->sizeHint().width(), secondo_->sizeHint().width() + spazio + terzo_->sizeHint().width());
    return {colonna, altezzaRiga()};
}

int RigaPulsanti::heightForWidth(int larghezza) const
{
    return inRiga(larghezza) ? altezzaRiga() : 2 * altezzaRiga() + spazio;
}

void RigaPulsanti::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    const int h = altezzaRiga();
    const QSize a = primo_->sizeHint(), b = secondo_->sizeHint(), c = terzo_->sizeHint();
    primo_->setGeometry(0, 0, a.width(), h);
    if (inRiga()) {
        terzo_->setGeometry(width() - c.width(), 0, c.width(), h);
        secondo_->setGeometry(width() - c.width() - spazio - b.width(), 0, b.width(), h);
    } else {
        secondo_->setGeometry(0, h + spazio, b.width(), h);
        terzo_->setGeometry(b.width() + spazio, h + spazio, c.width(), h);
    }
}
