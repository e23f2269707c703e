/*
 * Stacks row widgets in a column and lets one be dragged to another place. An event filter on the
 * rows turns a press and a long enough move into a drag, the drag events work out the gap under
 * the pointer, and paintEvent marks it. A drop moves nothing here: it emits spostate, and the
 * owner answers with a new order through imposta.
 */
#include "Zelbrani/Viste/ChecklistViste/RigheRiordinabili.h"

#include "Zelbrani/Stile/Tema.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Only drags that started in this very container are taken; the payload names nothing.
const QString formato = QStringLiteral("application/x-kolva-riga");

} // namespace

RigheRiordinabili::RigheRiordinabili(QWidget* genitore) : QWidget(genitore), colonna(new QVBoxLayout(this))
{
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    setAcceptDrops(true);
}

void RigheRiordinabili::imposta(const std::vector<QWidget*>& righe)
{
    // A remembered press holds an index, which may mean another row after this call.
    premuta = -1;
    // The same widgets in the same order need no new layout.
    if (righe != righe_)
        rimetti(righe);
    setVisible(!righe_.empty());
}

void RigheRiordinabili::rimetti(const std::vector<QWidget*>& righe)
{
    const QSet<QWidget*> tenute(righe.begin(), righe.end());
    // Laid out once when every row is in, not once per row shown.
    colonna->setEnabled(false);
    // Taken from the end; on an empty layout the index is -1, takeAt returns null and the loop
    // stops. This deletes the layout items, not the row widgets.
    while (QLayoutItem* voce = colonna->takeAt(colonna->count() - 1))
        delete voce;
    // A row kept keeps its widget, and with it what is being typed in it.
    for (QWidget* vecchia : righe_) {
        if (tenute.contains(vecchia))
            continue;
        vecchia->hide();
        // Not deleted at once, because the removal can start in a click handler of this very row.
        vecchia->deleteLater();
    }
    righe_ = righe;
    posti.clear();
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        QWidget* riga = righe_[i];
        if (riga->parentWidget() != this)
            riga->setParent(this);
        // Installing the filter again on a kept row does not double it.
        riga->installEventFilter(this);
        if (!posti.contains(riga))
            posti.insert(riga, int(i));
        // Not addWidget: for a row laid out before, that looks for it through every row added.
        colonna->addItem(new QWidgetItem(riga));
        riga->show();
    }
    colonna->setEnabled(true);
    colonna->activate();
}

// Returns the gap for a height, as the index of the row it lies before, counted with the dragged
// row still in place. Three rows 30 high have centres at 14, 44 and 74: 50 gives 2, and 80 gives
// 3, the gap after the last row.
int RigheRiordinabili::destinazioneA(int y) const
{
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        if (y < righe_[i]->geometry().center().y())
            return int(i);
    }
    return int(righe_.size());
}

bool RigheRiordinabili::eventFilter(QObject* oggetto, QEvent* evento)
{
    const auto trovata = posti.constFind(oggetto);
    if (trovata == posti.constEnd())
        return QWidget::eventFilter(oggetto, evento);
    if (evento->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() == Qt::LeftButton) {
            premuta = *trovata;
            // In the row's own coordinates, so it serves later as the hot spot on the row's
            // picture too.
            inizio = mouse->position().toPoint();
        }
    } else if (evento->type() == QEvent::MouseMove && premuta >= 0) {
        auto* mouse = static_cast<QMouseEvent*>(evento);
        // With a start distance of 10, a move by 4 and 5 adds up to 9 and is still a click; 6 and
        // 5 make 11 and start the drag.
        if ((mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - inizio).manhattanLength() >= QApplication::startDragDistance()) {
            const int indice = premuta;
            // Reset before the drag, whose exec runs its own event loop and usually swallows the
            // release that would reset it.
            premuta = -1;
            trascina(indice);
            return true;
        }
    } else if (evento->type() == QEvent::MouseButtonRelease) {
        premuta = -1;
    }
    return QWidget::eventFilter(oggetto, evento);
}

void RigheRiordinabili::trascina(int indice)
{
    auto* dati = new QMimeData;
    dati->setData(formato, QByteArray::number(indice));
    auto* trascinamento = new QDrag(this);
    trascinamento->setMimeData(dati);
    trascinamento->setPixmap(righe_[std::size_t(indice)]->grab());
    trascinamento->setHotSpot(inizio);
    trascinamento->exec(Qt::MoveAction);
}

void RigheRiordinabili::dragEnterEvent(QDragEnterEvent* evento)
{
    if (evento->source() == this && evento->mimeData()->hasFormat(formato))
        evento->acceptProposedAction();
}

void RigheRiordinabili::dragMoveEvent(QDragMoveEvent* evento)
{
    if (evento->source() != this)
        return;
    evento->acceptProposedAction();
    segno = destinazioneA(evento->position().toPoint().y());
    update();
}

void RigheRiordinabili::dragLeaveEvent(QDragLeaveEvent*)
{
    segno = -1;
    update();
}

void RigheRiordinabili::dropEvent(QDropEvent* evento)
{
    // Cleared before the checks, so that a refused drop leaves no mark behind.
    segno = -1;
    update();
    if (evento->source() != this || !evento->mimeData()->hasFormat(formato))
        return;
    bool letto = false;
    const int origine = evento->mimeData()->data(formato).toInt(&letto);
    // The index was written when the drag began, and the rows may have changed since.
    if (!letto || origine < 0 || origine >= int(righe_.size()))
        return;
    evento->acceptProposedAction();
    const int destinazione = destinazioneA(evento->position().toPoint().y());
    // Emitted after the drag returns: the owner rebuilds the rows, the dragged one among them.
    QMetaObject::invokeMethod(
        this, [this, origine, destinazione] { emit spostate({origine}, destinazione); }, Qt::QueuedConnection);
}

void RigheRiordinabili::paintEvent(QPaintEvent* evento)
{
    QWidget::paintEvent(evento);
    if (segno < 0 || righe_.empty())
        return;
    // With three rows, a mark of 1 lies at the top of the second row; a mark of 3 has no row and
    // takes the bottom of the last.
    const int y =
        segno < int(righe_.size()) ? righe_[std::size_t(segno)]->geometry().top() : righe_.back()->geometry().bottom();
    QPainter pittore(this);
    pittore.setPen(QPen(Tema::colore(RuoloColore::accento), 2));
    pittore.drawLine(4, y, width() - 4, y);
}
