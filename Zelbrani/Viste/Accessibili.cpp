/*
 * Supplies accessible interfaces through a factory that Qt calls with an object and a class name,
 * trying the object's own class first and then its base classes. Combo boxes, plain top-level
 * widgets and menu entries with keys after a tab get an interface here; a null answer leaves the
 * object to Qt's other sources. Qt keeps and deletes the interfaces the factory returns. A
 * separate helper cleans drawn signs out of a text.
 */
#include "Zelbrani/Viste/Accessibili.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>

namespace {

// The combo's label from its accessible name, else from the label that is its buddy.
QString etichettaDi(const QComboBox& scelta)
{
    if (!scelta.accessibleName().isEmpty())
        return scelta.accessibleName();
    // A buddy label may sit anywhere in the same window, so all of its labels are searched. The
    // "&" that marks its shortcut key is dropped, since it is not part of the spoken name.
    for (const QLabel* etichetta : scelta.window()->findChildren<QLabel*>())
        if (etichetta->buddy() == &scelta)
            return etichetta->text().remove(QLatin1Char('&'));
    return QString();
}

// A combo box named by its label, its current choice as its value; its list of choices
// and its actions as Qt gives them.
class SceltaAccessibile final : public QAccessibleWidget {
public:
    explicit SceltaAccessibile(QComboBox* scelta) : QAccessibleWidget(scelta, QAccessible::ComboBox) { }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return etichettaDi(scelta());
        case QAccessible::Value:
            return scelta().currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    // The only child is the list of choices; child() and indexOfChild() must agree with this
    // count.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int indice) const override
    {
        return indice == 0 ? QAccessible::queryAccessibleInterface(scelta().view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override
    {
        // Compared by the object behind the interface, as the caller may hold another interface
        // pointer than ours.
        return figlio && figlio->object() == scelta().view() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State stato = QAccessibleWidget::state();
        stato.expandable = true;
        stato.expanded = scelta().view()->isVisible();
        return stato;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction(), setFocusAction()}; }
    void doAction(const QString& azione) override
    {
        // Pressing a combo box opens its list, so both names lead to the same popup; setting the
        // focus is left to Qt.
        if (azione == showMenuAction() || azione == pressAction())
            scelta().showPopup();
        else
            QAccessibleWidget::doAction(azione);
    }

private:
    // The cast holds because the factory builds this class only for an object that reaches it as a
    // "QComboBox", subclasses included.
    QComboBox& scelta() const { return *static_cast<QComboBox*>(widget()); }
};

// The one menu that shows an entry whose text carries its keys after a tab, as the menu
// draws them; none for any other entry, which Qt reads out well.
QMenu* menuConTasti(const QAction& azione)
{
    if (!azione.text().contains(QLatin1Char('\t')))
        return nullptr;
    QMenu* trovato = nullptr;
    // An action's associated objects may also be windows or buttons it was added to; those are
    // passed over.
    for (QObject* dove : azione.associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(dove);
        if (!menu)
            continue;
        // With two menus there would be no single parent, position or visibility to report, so the
        // entry is left to Qt.
        if (trovato)
            return nullptr;
        trovato = menu;
    }
    return trovato;
}

// A menu entry named by its words alone, its keys as its shortcut.
class VoceAccessibile final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    VoceAccessibile(QAction* azione, QMenu* menu) : azione_(azione), menu_(menu) { }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        // Tells Qt that the entry can be acted on; without this cast a screen reader would find no
        // press action.
        return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    // An interface can outlive its action or its menu, and both pointers then turn null. Qt asks
    // this before it uses the interface; the methods that read the action or the menu rely on it.
    bool isValid() const override { return azione_ && menu_; }
    QObject* object() const override { return azione_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QRect rect() const override
    {
        // The geometry is in the menu's own coordinates, while assistive tools expect those of the
        // screen.
        const QRect dove = menu_->actionGeometry(azione_);
        return QRect(menu_->mapToGlobal(dove.topLeft()), dove.size());
    }
    QString text(QAccessible::Text t) const override
    {
        const QString testo = azione_->text();
        switch (t) {
        case QAccessible::Name:
            // For "&Apri\tCtrl+O" the name is "Apri" and the accelerator "Ctrl+O". The menu
            // entry's own shortcut property is not consulted.
            return testo.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        case QAccessible::Accelerator:
            return testo.section(QLatin1Char('\t'), 1);
        case QAccessible::Help:
            return azione_->statusTip();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override { }
    QAccessible::State state() const override
    {
        QAccessible::State stato;
        stato.focusable = true;
        // An entry of a closed menu counts as invisible even when the action itself is shown.
        stato.invisible = !azione_->isVisible() || !menu_->isVisible();
        stato.disabled = !azione_->isEnabled();
        // The highlighted entry is reported as focused, since keyboard focus belongs to the menu
        // and not to its entries.
        stato.focused = menu_->activeAction() == azione_;
        stato.checkable = azione_->isCheckable();
        stato.checked = azione_->isChecked();
        return stato;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString& nome) const override
    {
        return nome == pressAction() ? QStringList{text(QAccessible::Accelerator)} : QStringList();
    }
    void doAction(const QString& nome) override
    {
        if (nome == pressAction() && azione_->isEnabled())
            azione_->trigger();
    }

private:
    QPointer<QAction> azione_;
    QPointer<QMenu> menu_;
};

QAccessibleInterface* fabbrica(const QString& classe, QObject* oggetto)
{
    // An action is no widget, so it has to be handled before the widget test below turns it away.
    if (classe == QLatin1String("QAction") && oggetto) {
        auto* azione = static_cast<QAction*>(oggetto);
        QMenu* menu = menuConTasti(*azione);
        return menu ? new VoceAccessibile(azione, menu) : nullptr;
    }
    if (!oggetto || !oggetto->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(oggetto);
    if (classe == QLatin1String("QComboBox"))
        return new SceltaAccessibile(static_cast<QComboBox*>(widget));
    // Reached only by a window whose classes Qt knows no interface for.
    if (classe == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget,
                                     widget->windowType() == Qt::Tool ? QAccessible::Dialog : QAccessible::Window);
    return nullptr;
}

} // namespace

QString Accessibili::senzaSimboli(const QString& testo)
{
    QString nome;
    // ASCII is kept whole, or "+" and "<" would go as mathematical symbols. Signs are dropped
    // wherever they stand, and simplified() then removes the gap: "＋ Nuovo" becomes "Nuovo".
    for (const QChar c : testo)
        if (c.unicode() < 128 || (c.category() != QChar::Symbol_Math && c.category() != QChar::Symbol_Other))
            nome += c;
    return nome.simplified();
}

void Accessibili::installa()
{
    // A static initialiser runs once, so repeated calls do not install the factory again.
    static const bool installata = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    Q_UNUSED(installata);
}
