#include "Zelbrani/Viste/DettaglioProgetto/RigaElenco.h"

#include "Zelbrani/ModelliVista/ModelloRigaAttesa.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/DettaglioProgetto/ElencoCompiti.h"
#include "Zelbrani/Viste/HoverHighlight.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

using viste::RigaElenco;

namespace {

// A row read out as one item: the task's name and what it says, with its tick and opening
// as actions.
class RigaAccessibile final : public QAccessibleWidget {
public:
    explicit RigaAccessibile(RigaElenco* riga) : QAccessibleWidget(riga, QAccessible::ListItem) { }

    QString text(QAccessible::Text t) const override
    {
        const RigaElenco& r = riga();
        switch (t) {
        case QAccessible::Name:
            return r.tipo() == RigaElenco::Tipo::fatto ? r.firma().fatto.titolo : r.firma().vista.titolo;
        case QAccessible::Description:
            return r.dentro()->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State stato = QAccessibleWidget::state();
        stato.selectable = true;
        stato.selected = riga().scelta();
        // The list holds the keyboard for its rows: the selected one is where a reader is.
        stato.focusable = true;
        const QWidget* fuoco = QApplication::focusWidget();
        stato.focused = riga().scelta() && fuoco && fuoco->isAncestorOf(&riga());
        return stato;
    }
    QStringList actionNames() const override
    {
        QStringList azioni = QAccessibleWidget::actionNames() << RigaElenco::azioneSpunta(riga().tipo());
        if (!azioni.contains(setFocusAction()))
            azioni.prepend(setFocusAction());
        // A done row has no card to open, as a double click on it opens none.
        if (riga().tipo() != RigaElenco::Tipo::fatto)
            azioni << RigaElenco::azioneApri();
        return azioni;
    }
    void doAction(const QString& azione) override
    {
        RigaElenco& r = riga();
        if (azione == setFocusAction())
            r.prendiFuoco();
        else if (azione == RigaElenco::azioneApri() && r.tipo() != RigaElenco::Tipo::fatto)
            emit r.aperta();
        else if (azione == RigaElenco::azioneSpunta(r.tipo()))
            r.spunta();
        else
            QAccessibleWidget::doAction(azione);
    }

private:
    RigaElenco& riga() const { return *static_cast<RigaElenco*>(widget()); }
};

QAccessibleInterface* fabbrica(const QString& classe, QObject* oggetto)
{
    if (classe == QLatin1String("viste::RigaElenco") && oggetto && oggetto->isWidgetType())
        return new RigaAccessibile(static_cast<RigaElenco*>(oggetto));
    return nullptr;
}

void installaAccessibilita()
{
    static const bool installata = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    Q_UNUSED(installata);
}

} // namespace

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
    installaAccessibilita();
}

QString RigaElenco::azioneSpunta(Tipo tipo)
{
    return tipo == Tipo::fatto ? ModelloElencoCompiti::segnaDaFare() : Testi::testo("Segna fatto");
}

QString RigaElenco::azioneApri()
{
    return ModelloRigaAttesa::voceApri();
}

void RigaElenco::prendiFuoco()
{
    elenco_.scegli(id_);
}

// The row's own tick button: the one its drawn row gives the pointer.
void RigaElenco::spunta()
{
    const char* nome = tipo() == Tipo::fatto ? "riapri" : "spunta";
    if (auto* pulsante = dentro_->findChild<QAbstractButton*>(nome))
        pulsante->click();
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
    // Read out as the row's selected state changing.
    QAccessibleEvent evento(this, scelta ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&evento);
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
