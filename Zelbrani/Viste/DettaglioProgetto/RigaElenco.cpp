#include "Zelbrani/Viste/DettaglioProgetto/RigaElenco.h"

#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/DettaglioProgetto/ElencoCompiti.h"
#include "Zelbrani/Viste/HoverHighlight.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

using viste::RigaElenco;

RigaElenco::RigaElenco(const QUuid& id, Firma firma, QWidget* dentro, ElencoCompiti& elenco, QWidget* genitore)
    : QWidget(genitore)
    , id_(id)
    , firma_(std::move(firma))
    , dentro_(dentro)
    , elenco_(elenco)
{
    setObjectName("rigaElenco");
    setProperty("compito", id);
    dentro->setParent(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    evidenza_ = HoverHighlight::applica(this, 6, true, false);
}

QSize RigaElenco::sizeHint() const
{
    return dentro_->sizeHint();
}

QSize RigaElenco::minimumSizeHint() const
{
    return {dentro_->minimumSizeHint().width(), heightForWidth(width())};
}

int RigaElenco::heightForWidth(int larghezza) const
{
    if (larghezza != larghezzaMisurata) {
        larghezzaMisurata = larghezza;
        altezzaMisurata =
            dentro_->hasHeightForWidth() ? dentro_->heightForWidth(larghezza) : dentro_->sizeHint().height();
    }
    return altezzaMisurata;
}

void RigaElenco::resizeEvent(QResizeEvent*)
{
    dentro_->setGeometry(rect());
}

void RigaElenco::impostaScelta(bool scelta)
{
    if (scelta_ == scelta)
        return;
    scelta_ = scelta;
    evidenza_->impostaAbilitato(!scelta);
    update();
}

void RigaElenco::paintEvent(QPaintEvent*)
{
    if (!scelta_)
        return;
    QColor fondo = Tema::colore(RuoloColore::accento, palette());
    fondo.setAlphaF(0.18F);
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(rect()), 6, 6);
    pittore.fillPath(forma, fondo);
}

QPoint RigaElenco::nelContenuto(const QPointF& punto) const
{
    return mapTo(parentWidget(), punto.toPoint());
}

void RigaElenco::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(evento);
        return;
    }
    inizio = evento->position().toPoint();
    trascinando = false;
    elenco_.scegli(id_);
}

void RigaElenco::mouseMoveEvent(QMouseEvent* evento)
{
    if (!inizio || !(evento->buttons() & Qt::LeftButton) || !riordinabile)
        return;
    if (!trascinando && (evento->position().toPoint() - *inizio).manhattanLength() < QApplication::startDragDistance())
        return;
    trascinando = true;
    elenco_.trascina(*this, nelContenuto(evento->position()));
}

void RigaElenco::mouseReleaseEvent(QMouseEvent* evento)
{
    const bool lasciata = trascinando && evento->button() == Qt::LeftButton;
    inizio.reset();
    trascinando = false;
    // The drop may rebuild the list, this row with it: nothing of the row is used after it.
    if (lasciata)
        elenco_.lascia(*this, nelContenuto(evento->position()));
}

void RigaElenco::mouseDoubleClickEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        emit aperta();
}

void RigaElenco::contextMenuEvent(QContextMenuEvent* evento)
{
    if (const std::unique_ptr<QMenu> menu = elenco_.menuPer(id_))
        menu->exec(evento->globalPos());
}
