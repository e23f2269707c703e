#include "Zelbrani/Viste/Accessibili.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

namespace {

// The combo's label from its accessible name, else from the label that is its buddy.
QString etichettaDi(const QComboBox& scelta)
{
    if (!scelta.accessibleName().isEmpty())
        return scelta.accessibleName();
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
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int indice) const override
    {
        return indice == 0 ? QAccessible::queryAccessibleInterface(scelta().view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override
    {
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
        if (azione == showMenuAction() || azione == pressAction())
            scelta().showPopup();
        else
            QAccessibleWidget::doAction(azione);
    }

private:
    QComboBox& scelta() const { return *static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* fabbrica(const QString& classe, QObject* oggetto)
{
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
    for (const QChar c : testo)
        if (c.unicode() < 128 || (c.category() != QChar::Symbol_Math && c.category() != QChar::Symbol_Other))
            nome += c;
    return nome.simplified();
}

void Accessibili::installa()
{
    static const bool installata = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    Q_UNUSED(installata);
}
