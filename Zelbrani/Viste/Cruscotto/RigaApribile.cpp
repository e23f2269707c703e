/*
 * Wraps a content widget in a row that opens on a left click, from the keyboard or through an
 * accessible action, all three ending in the replaceable apri callback. An accessibility factory,
 * installed with the first row, supplies the interface that offers the action.
 */
#include "Zelbrani/Viste/Cruscotto/RigaApribile.h"

#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/Apribile.h"
#include "Zelbrani/Viste/HoverHighlight.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

class AccessibileRiga final : public QAccessibleWidget {
public:
    explicit AccessibileRiga(RigaApribile* riga) : QAccessibleWidget(riga, QAccessible::ListItem) { }
    // Named by the row it holds: the task's title.
    QString text(QAccessible::Text t) const override
    {
        // A name set on the row itself wins; otherwise the accessible name of its direct child,
        // the content, is used.
        const QString proprio = QAccessibleWidget::text(t);
        if (t != QAccessible::Name || !proprio.isEmpty())
            return proprio;
        const QWidget* dentro = widget()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        return dentro ? dentro->accessibleName() : proprio;
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << RigaApribile::azioneApri(); }
    void doAction(const QString& azione) override
    {
        if (azione == RigaApribile::azioneApri())
            static_cast<RigaApribile*>(widget())->apri();
        else
            QAccessibleWidget::doAction(azione);
    }
};

// Qt asks its factories by class name, and a null result passes the request on. The name test is
// what justifies the static cast, so it must match the class if that is renamed.
QAccessibleInterface* fabbrica(const QString& classe, QObject* oggetto)
{
    if (classe == QLatin1String("RigaApribile") && oggetto && oggetto->isWidgetType())
        return new AccessibileRiga(static_cast<RigaApribile*>(oggetto));
    return nullptr;
}

} // namespace

RigaApribile::RigaApribile(QWidget* contenuto, int raggio, bool bordo, QWidget* genitore)
    : QWidget(genitore)
    , raggio_(raggio)
    , bordo_(bordo)
{
    installaAccessibilita();
    HoverHighlight::applica(this, raggio);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    contenuto->setParent(this);
    colonna->addWidget(contenuto);
    // The lambda reads apri when it is triggered, so a callback assigned after construction is the
    // one called.
    Apribile::daTastiera(*this, raggio, [this] { apri(); });
}

QString RigaApribile::azioneApri()
{
    return Testi::testo("Apri il progetto");
}

void RigaApribile::installaAccessibilita()
{
    // The initializer of a function-local static runs once, so later rows skip the installation.
    static const bool installata = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    Q_UNUSED(installata);
}

void RigaApribile::paintEvent(QPaintEvent*)
{
    if (!bordo_)
        return;
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(QPen(Tema::colore(RuoloColore::separatore, palette()), 1));
    pittore.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the one-pixel line inside the widget: at a width of 100 its
    // centre runs from 0.5 to 99.5 and the stroke covers 0 to 100.
    pittore.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), raggio_, raggio_);
}

// Accepting the press keeps it from the parent and brings the release to this row. Pressing
// another button meanwhile resets premuto, so the click is dropped.
void RigaApribile::mousePressEvent(QMouseEvent* evento)
{
    premuto = evento->button() == Qt::LeftButton;
    evento->accept();
}

// A release outside the row cancels the click, as with a button. premuto is cleared before apri(),
// so no member is written after the callback.
void RigaApribile::mouseReleaseEvent(QMouseEvent* evento)
{
    const bool clic = premuto && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint());
    premuto = false;
    if (clic)
        apri();
}

void RigaApribile::contextMenuEvent(QContextMenuEvent* evento)
{
    // Shown without waiting: a save from one of its items may replace this very row.
    if (QMenu* scelte = menu(this)) {
        scelte->setAttribute(Qt::WA_DeleteOnClose);
        scelte->popup(evento->globalPos());
    }
}
