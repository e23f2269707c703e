/*
 * Checks three parts of the main window on their own: a page stack that follows a path of keys, a
 * toast with an undo button, and two question boxes. They are built directly, without the data
 * services, and read through object names, geometry, signals and callbacks. The stack test turns
 * on page identity and deferred deletion, the toast tests on state that changes at once while
 * animations still run. The dialog tests share counters across two openings, so their expected
 * values add up.
 */
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Viste/Cruscotto/AvvisoSpunta.h"
#include "Zelbrani/Viste/Cruscotto/DialoghiFinestra.h"
#include "Zelbrani/Viste/Cruscotto/PilaPagine.h"

#include "Zelbrani/Stile/EtichettaTroncata.h"
#include "Zelbrani/Stile/Tema.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(PilaPagine, SegueIlPercorsoETieneLePagineAncoraDentro)
{
    QStringList fatte;
    // The factory records the keys it is asked for, so fatte tells a page built again from one
    // reused.
    PilaPagine pila(new QLabel("cruscotto"), [&](const QString& chiave) {
        fatte.append(chiave);
        auto* pagina = new QLabel(chiave);
        pagina->setObjectName(chiave);
        return pagina;
    });
    EXPECT_EQ(pila.currentWidget(), pila.radice());
    // Both pages are built though just the last one shows; "progetto:A" waits underneath.
    pila.segui({"progetto:A", "liste"});
    QPointer<QWidget> progetto = pila.findChild<QWidget*>("progetto:A");
    EXPECT_EQ(pila.currentWidget()->objectName(), "liste");
    // Back: the project page is the same widget as before.
    pila.segui({"progetto:A"});
    EXPECT_EQ(pila.currentWidget(), progetto.data());
    // A one-element path from the toolbar replaces the whole path.
    pila.segui({"daSmistare"});
    EXPECT_EQ(pila.percorso(), QStringList{"daSmistare"});
    // An empty path leads back to the root widget, which never came from the factory.
    pila.segui({});
    EXPECT_EQ(pila.currentWidget(), pila.radice());
    // Three builds for four calls: going back to "progetto:A" made nothing new.
    EXPECT_EQ(fatte, (QStringList{"progetto:A", "liste", "daSmistare"}));
    // deleteLater() takes effect when its event is delivered, and no event loop runs here. Sending
    // the deferred deletions by hand lets the QPointer show that the dropped page is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(progetto.isNull());
}

TEST(AvvisoSpunta, TroncaIlTitoloMaTieneAnnullaEIlMargine)
{
    AspettoApplicazione::applica(Aspetto::chiaro);
    QWidget finestra;
    finestra.resize(900, 600);
    finestra.show();
    AvvisoSpunta avviso(&finestra);
    // Far wider than the toast may be, with markup and an ampersand that must appear literally.
    const QString lungo = "<b>Titolo</b> & " + QString("molto lungo ").repeated(40);
    avviso.mostra(lungo, false);
    EXPECT_TRUE(avviso.isVisible());
    EXPECT_LE(avviso.width(), AvvisoSpunta::larghezzaMassima);
    // QRect::bottom() is top + height - 1, hence the + 1. In a window 600 high the toast's lower
    // edge is at 582.
    EXPECT_EQ(avviso.geometry().bottom() + 1, finestra.height() - 18);
    auto* testo = avviso.findChild<EtichettaTroncata*>("testoAvviso");
    EXPECT_EQ(testo->textFormat(), Qt::PlainText);
    EXPECT_EQ(testo->testoIntero(), "Fatto: «" + lungo + "»");
    // Ends with the ellipsis character, while testoIntero() still holds the uncut title.
    EXPECT_TRUE(testo->testoMostrato().endsWith(QChar(0x2026)));
    auto* annulla = avviso.findChild<QPushButton*>("annullaSpunta");
    EXPECT_TRUE(annulla->isVisible());
    EXPECT_EQ(annulla->text(), "Annulla");
    EXPECT_LE(annulla->geometry().right(), avviso.width());
    // The title gives up the space, never the button: it keeps at least its preferred width.
    EXPECT_GE(annulla->width(), annulla->sizeHint().width());
    // The picture is saved just when the variable is set; no check depends on it.
    if (const QByteArray dove = qgetenv("KOLVA_PNG"); !dove.isEmpty())
        finestra.grab().save(QString::fromUtf8(dove) + "/avviso.png");

    // The same toast is reused: it shrinks to the short title, and true lifts its lower edge to
    // 600 - 64 = 536.
    avviso.mostra("breve", true);
    EXPECT_EQ(avviso.geometry().bottom() + 1, finestra.height() - 64);
    EXPECT_LT(avviso.width(), AvvisoSpunta::larghezzaMassima);
    QSignalSpy annullato(&avviso, &AvvisoSpunta::annulla);
    annulla->click();
    EXPECT_EQ(annullato.count(), 1);
}

// The toast comes in from the bottom edge with a fade and goes out to it the same way, in
// about 200 ms; its state changes at once.
TEST(AvvisoSpunta, EntraEdEsceDalBordoInBasso)
{
    QWidget finestra;
    finestra.resize(900, 600);
    finestra.show();
    AvvisoSpunta avviso(&finestra);
    avviso.mostra("Preventivo", false);
    auto* entrata = avviso.findChild<QPropertyAnimation*>("entrataAvviso");
    ASSERT_TRUE(entrata);
    // Read before any event pass, so the animation has just started. The checks use its end
    // points, not the current opacity, which would depend on timing.
    EXPECT_EQ(entrata->state(), QAbstractAnimation::Running);
    EXPECT_EQ(entrata->duration(), 200);
    EXPECT_EQ(entrata->startValue().toDouble(), 0.0);
    EXPECT_EQ(entrata->endValue().toDouble(), 1.0);
    // Taken before hiding, because the exit has to start from exactly this place.
    const QRect posto = avviso.geometry();

    // The toast itself is hidden at once. What is seen leaving is a separate label, a child of the
    // window, so the toast's state never waits for the animation.
    avviso.nascondi();
    EXPECT_FALSE(avviso.isVisible());
    auto* uscita = finestra.findChild<QLabel*>("uscitaAvviso");
    ASSERT_TRUE(uscita);
    EXPECT_EQ(uscita->geometry(), posto);
    const auto moti = uscita->findChildren<QPropertyAnimation*>();
    ASSERT_EQ(moti.size(), 2);
    for (const QPropertyAnimation* moto : moti) {
        EXPECT_EQ(moto->duration(), 200);
        EXPECT_EQ(moto->state(), QAbstractAnimation::Running);
        // One animation moves the label until its top reaches the window's lower edge, y 600; the
        // other brings its value down to 0.
        if (moto->propertyName() == "pos")
            EXPECT_EQ(moto->endValue().toPoint().y(), finestra.height());
        else
            EXPECT_EQ(moto->endValue().toDouble(), 0.0);
    }
}

TEST(DialoghiFinestra, OgniChiusuraLiberaLaRichiesta)
{
    QWidget finestra;
    int conferme = 0, chiusure = 0;
    QPointer<QMessageBox> cancella = DialoghiFinestra::apriCancella(
        &finestra, "<b>Fattura</b> & soci", [&] { ++conferme; }, [&] { ++chiusure; });
    EXPECT_TRUE(cancella->isVisible());
    EXPECT_EQ(cancella->windowModality(), Qt::WindowModal);
    EXPECT_EQ(cancella->text(), "Cancellare «<b>Fattura</b> & soci»?");
    EXPECT_EQ(cancella->textFormat(), Qt::PlainText);
    // Confirming runs both callbacks, the action and the closing one. The reject() further down
    // adds to the closing count alone, giving 1 and 2.
    cancella->findChild<QPushButton*>("cancella")->click();
    EXPECT_EQ(conferme, 1);
    EXPECT_EQ(chiusure, 1);

    // Cancelled, or closed because the request went away elsewhere: cleared, nothing deleted.
    cancella = DialoghiFinestra::apriCancella(
        &finestra, "x", [&] { ++conferme; }, [&] { ++chiusure; });
    cancella->reject();
    EXPECT_EQ(conferme, 1);
    EXPECT_EQ(chiusure, 2);
}

TEST(DialoghiFinestra, AspettoConTestoEAnnullaCheLoSvuota)
{
    QWidget finestra;
    QString testo = "vecchio";
    int conferme = 0, chiusure = 0;
    // In order: text changed, confirmed, closed. Both dialogs below use the same set, so the
    // counts carry over.
    const DialoghiFinestra::AzioniAspetto azioni{[&](const QString& t) { testo = t; }, [&] { ++conferme; },
                                                 [&] { ++chiusure; }};
    QPointer<QDialog> domanda = DialoghiFinestra::apriAspetto(&finestra, "<i>Bozza</i>", "", azioni);
    EXPECT_EQ(domanda->findChild<QLabel*>("messaggioAspetto")->textFormat(), Qt::PlainText);
    auto* campo = domanda->findChild<QLineEdit*>("testoAspetto");
    EXPECT_EQ(campo->placeholderText(), "Da chi o da cosa (facoltativo)");
    QTest::keyClicks(campo, "Marco");
    EXPECT_EQ(testo, "Marco");
    // Cancelling passes an empty string through the text callback, so what was typed does not stay
    // behind, and still reports the closing.
    domanda->findChild<QPushButton*>("annulla")->click();
    EXPECT_EQ(testo, "");
    EXPECT_EQ(conferme, 0);
    EXPECT_EQ(chiusure, 1);

    domanda = DialoghiFinestra::apriAspetto(&finestra, "Bozza", "", azioni);
    domanda->findChild<QPushButton*>("aspetto")->click();
    EXPECT_EQ(conferme, 1);
    EXPECT_EQ(chiusure, 2);
}
