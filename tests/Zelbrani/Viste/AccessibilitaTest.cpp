#include "Supporto/FinestraCampione.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using finestra_campione::Caso;
using finestra_campione::Finestra;

bool interattivo(QAccessible::Role ruolo)
{
    switch (ruolo) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

QString chi(const QWidget& w)
{
    QString testo =
        QString::fromLatin1(w.metaObject()->className()) + " " + w.objectName() + " «" + w.accessibleName() + "»";
    for (const QWidget* su = w.parentWidget(); su; su = su->parentWidget())
        testo += " < " + su->objectName();
    return testo;
}

// Every widget the keyboard reaches with the Tab key, once round from the first stop.
QSet<QWidget*> raggiunti(QWidget& finestra)
{
    QApplication::setActiveWindow(finestra.window());
    finestra.window()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &finestra, Qt::Key_Tab);
    QSet<QWidget*> visti;
    QWidget* primo = QApplication::focusWidget();
    QWidget* prima = nullptr;
    int fermo = 0;
    // A date picker takes a few presses through its sections; a field that keeps Tab for
    // itself holds the focus for good and ends the round.
    for (int passo = 0; passo < 2000 && fermo < 8; ++passo) {
        QWidget* fuoco = QApplication::focusWidget();
        if (!fuoco || (passo > 0 && fuoco == primo && fuoco != prima))
            break;
        fermo = fuoco == prima ? fermo + 1 : 0;
        prima = fuoco;
        visti.insert(fuoco);
        QTest::keyClick(fuoco, Qt::Key_Tab);
    }
    return visti;
}

// The widget itself or its focus proxy takes the focus; the field inside a picker counts
// through its picker. A scroll area or a page around it does not count.
bool raggiunto(QWidget& widget, const QSet<QWidget*>& tab)
{
    if (tab.contains(&widget) || (widget.focusProxy() && tab.contains(widget.focusProxy())))
        return true;
    QWidget* su = widget.parentWidget();
    return su && (su->inherits("QAbstractSpinBox") || su->inherits("QComboBox")) && tab.contains(su);
}

void cammina(QAccessibleInterface* nodo, std::vector<QAccessibleInterface*>& tutti)
{
    if (!nodo || !nodo->isValid())
        return;
    tutti.push_back(nodo);
    for (int i = 0; i < nodo->childCount(); ++i)
        cammina(nodo->child(i), tutti);
}

class Accessibilita : public ::testing::TestWithParam<Caso> {
protected:
    Accessibilita() { AspettoApplicazione::applica(Aspetto::chiaro); }
};

// What a screen reader finds on each page has a name and a role, and the keyboard reaches it.
TEST_P(Accessibilita, OgniControlloHaNomeRuoloEFuoco)
{
    Finestra f(GetParam().porta);
    QWidget* radice = &f.finestra;
    for (QDialog* foglio : f.finestra.findChildren<QDialog*>()) {
        if (foglio->isVisible())
            radice = foglio;
    }
    const QSet<QWidget*> tab = raggiunti(*radice);
    std::vector<QAccessibleInterface*> nodi;
    cammina(QAccessible::queryAccessibleInterface(radice), nodi);
    int controlli = 0;
    for (QAccessibleInterface* nodo : nodi) {
        auto* widget = qobject_cast<QWidget*>(nodo->object());
        if (!widget || QAccessible::queryAccessibleInterface(widget) != nodo || !widget->isVisible()
            || !widget->isEnabled() || nodo->state().invisible || !interattivo(nodo->role()))
            continue;
        ++controlli;
        EXPECT_FALSE(nodo->text(QAccessible::Name).trimmed().isEmpty()) << "no name: " << chi(*widget).toStdString();
        EXPECT_TRUE(raggiunto(*widget, tab)) << "Tab never reaches " << chi(*widget).toStdString();
    }
    EXPECT_GT(controlli, 3);
}

INSTANTIATE_TEST_SUITE_P(Pagine, Accessibilita, ::testing::ValuesIn(finestra_campione::pagine()),
                         [](const ::testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nome); });

} // namespace

namespace {

// Without a mouse: a project card, an ADESSO card and the new-project tile open from the
// keyboard, each drawn with a focus ring while it has the focus.
TEST(Tastiera, CarteETileSiApronoConInvioESpazio)
{
    AspettoApplicazione::applica(Aspetto::chiaro);
    Finestra f([](Navigazione&, Archivio&) {});
    QApplication::setActiveWindow(&f.finestra);
    for (const char* nome : {"cellaProgetto", "cartaAdesso"}) {
        f.navigazione.impostaPercorso({});
        Finestra::assesta();
        QWidget* carta = f.finestra.findChild<QWidget*>(nome);
        ASSERT_TRUE(carta) << nome;
        carta->setFocus(Qt::TabFocusReason);
        auto* anello = carta->findChild<QWidget*>("anelloFuoco", Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(anello) << nome;
        EXPECT_TRUE(anello->isVisible()) << nome;
        QTest::keyClick(carta, Qt::Key_Space, Qt::ControlModifier);
        EXPECT_TRUE(f.navigazione.percorso().isEmpty()) << nome;
        QTest::keyClick(carta, Qt::Key_Return);
        ASSERT_EQ(f.navigazione.percorso().size(), 1) << nome;
        EXPECT_EQ(f.navigazione.percorso().front().tipo, Navigazione::Pagina::Tipo::progetto) << nome;
    }
    f.navigazione.impostaPercorso({});
    Finestra::assesta();
    auto* tile = f.finestra.findChild<QAbstractButton*>("nuovoProgetto");
    ASSERT_TRUE(tile);
    tile->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(tile->findChild<QWidget*>("anelloFuoco")->isVisible());
    QTest::keyClick(tile, Qt::Key_Return);
    EXPECT_TRUE(f.navigazione.mostraNuovoProgetto());
}

} // namespace
