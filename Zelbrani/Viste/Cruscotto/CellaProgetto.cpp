/*
 * Turns mouse, keyboard, accessibility and drag events on a project card into calls on the shared
 * AzioniCella, passing the cell's project id. Press, move and release share `premuto`: a left
 * press sets it, and what follows becomes either a drag or a click, not both. The drag carries the
 * id as text, and the cell it is dropped on hands that text on through `lascia`.
 */
#include "Zelbrani/Viste/Cruscotto/CellaProgetto.h"

#include "Zelbrani/ModelliVista/Trascinamento.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Apribile.h"
#include "Zelbrani/Viste/SchedaProgetto/SchedaProgetto.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The card is one element with the button trait: its press opens the project.
class AccessibileCella final : public QAccessibleWidget {
public:
    explicit AccessibileCella(CellaProgetto* cella) : QAccessibleWidget(cella, QAccessible::Button) { }
    QString text(QAccessible::Text t) const override
    {
        const auto* scheda = static_cast<CellaProgetto*>(widget())->scheda();
        switch (t) {
        case QAccessible::Name:
            return scheda->modello().progetto().nome + QStringLiteral(", ") + scheda->modello().accessibilePosto();
        case QAccessible::Description:
            return ModelloSchedaProgetto::suggerimentoAccessibile();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    // No children are reported, so a screen reader meets one button instead of the card's inner
    // widgets; child() must agree with this count.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& azione) override
    {
        if (azione == pressAction())
            static_cast<CellaProgetto*>(widget())->apri();
    }
};

QAccessibleInterface* fabbrica(const QString& classe, QObject* oggetto)
{
    if (classe == QLatin1String("CellaProgetto") && oggetto && oggetto->isWidgetType())
        return new AccessibileCella(static_cast<CellaProgetto*>(oggetto));
    // A null result lets Qt go on to other factories or its built-in interface.
    return nullptr;
}

} // namespace

// The actions are kept by reference, so the caller's AzioniCella must outlive the cell. The id is
// copied out before the model is moved into the card.
CellaProgetto::CellaProgetto(ModelloSchedaProgetto modello, const AzioniCella& azioni, QWidget* genitore)
    : QWidget(genitore)
    , id_(modello.progetto().id)
    , azioni_(azioni)
{
    installaAccessibilita();
    setObjectName("cellaProgetto");
    setAcceptDrops(true);
    setCursor(Qt::PointingHandCursor);
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    scheda_ = new SchedaProgetto(std::move(modello), this);
    colonna->addWidget(scheda_);
    Apribile::daTastiera(*this, SchedaProgetto::raggio, [this] { apri(); });
}

void CellaProgetto::installaAccessibilita()
{
    // The static's initialiser runs once per process, so building many cells still installs one
    // factory.
    static const bool installata = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    Q_UNUSED(installata);
}

// The id stays the one taken at construction, so the new model must describe the same project or a
// click would open the old one.
void CellaProgetto::imposta(ModelloSchedaProgetto modello)
{
    scheda_->imposta(std::move(modello));
}

void CellaProgetto::apri()
{
    azioni_.apri(id_);
}

QPixmap CellaProgetto::anteprima() const
{
    const QFont font = Tipografia::font(StileTesto::corpo);
    const QFontMetrics misure(font);
    const QString nome = scheda_->modello().progetto().nome;
    // Leaves 8 pixels on each side: a name 100 wide in a font 20 high gives 116 by 36, which at
    // scale 2 becomes an image of 232 by 72 pixels. The text rectangle below takes the 16 off
    // again.
    const QSize lato(misure.horizontalAdvance(nome) + 16, misure.height() + 16);
    const qreal scala = devicePixelRatioF();
    QPixmap immagine(lato * scala);
    immagine.setDevicePixelRatio(scala);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(Tema::colore(Materiale::regolare));
    pittore.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(lato)), 8, 8);
    pittore.setFont(font);
    pittore.setPen(Tema::colore(RuoloColore::primario));
    // Drawn as a run of characters: a name is never read as markup.
    pittore.drawText(QRect(QPoint(8, 8), lato - QSize(16, 16)), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     nome);
    return immagine;
}

void CellaProgetto::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        premuto = evento->position().toPoint();
    evento->accept();
}

void CellaProgetto::mouseMoveEvent(QMouseEvent* evento)
{
    if (!premuto || !(evento->buttons() & Qt::LeftButton))
        return;
    // Shorter moves leave `premuto` set, so a slightly shaky click still opens the project.
    if ((evento->position().toPoint() - *premuto).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared before the drag, so that no later move starts a second one and no release counts as
    // a click.
    premuto.reset();
    trascina();
}

void CellaProgetto::mouseReleaseEvent(QMouseEvent* evento)
{
    // Releasing outside the cell cancels the click, and a release of any button clears the press.
    const bool clic = premuto && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint());
    premuto.reset();
    if (clic)
        apri();
}

void CellaProgetto::trascina()
{
    auto* trascinato = new QDrag(this);
    auto* dati = new QMimeData;
    dati->setText(Trascinamento::testoDi(id_));
    trascinato->setMimeData(dati);
    trascinato->setPixmap(anteprima());
    trascinato->exec(Qt::MoveAction);
}

void CellaProgetto::contextMenuEvent(QContextMenuEvent* evento)
{
    QMenu scelte(this);
    scelte.setObjectName("menuProgetto");
    azioni_.menu(scelte, id_);
    if (!scelte.isEmpty())
        scelte.exec(evento->globalPos());
}

void CellaProgetto::dragEnterEvent(QDragEnterEvent* evento)
{
    if (!evento->mimeData()->hasText()) {
        evento->ignore();
        return;
    }
    azioni_.entra(id_);
    evento->acceptProposedAction();
}

void CellaProgetto::dragMoveEvent(QDragMoveEvent* evento)
{
    evento->acceptProposedAction();
}

void CellaProgetto::dragLeaveEvent(QDragLeaveEvent* evento)
{
    azioni_.esce(id_);
    evento->accept();
}

void CellaProgetto::dropEvent(QDropEvent* evento)
{
    const QString testo = evento->mimeData()->hasText() ? evento->mimeData()->text() : QString();
    const bool preso = !testo.isEmpty() && azioni_.lascia(testo, id_);
    // Runs whether or not the drop was taken: Qt sends no leave event after a drop, so nothing
    // else here would end the target state.
    azioni_.finito();
    if (preso)
        evento->acceptProposedAction();
    else
        evento->ignore();
}
