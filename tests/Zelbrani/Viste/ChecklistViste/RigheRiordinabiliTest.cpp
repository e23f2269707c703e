#include "Zelbrani/Viste/ChecklistViste/RigheRiordinabili.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

QWidget* riga(const char* nome)
{
    auto* fatta = new QLabel(QString::fromLatin1(nome));
    fatta->setFixedHeight(20);
    return fatta;
}

// Rows given again in another order, some gone and some new, stand in that order, and a
// drop lands by the rows of now; rows gone are deleted, rows kept are the same widgets.
TEST(RigheRiordinabili, LeRigheDateDiNuovoStannoNelNuovoOrdine)
{
    QWidget finestra;
    finestra.resize(200, 200);
    auto* colonna = new RigheRiordinabili(&finestra);
    colonna->resize(200, 200);
    QWidget* a = riga("a");
    QWidget* b = riga("b");
    QWidget* c = riga("c");
    colonna->imposta({a, b, c});
    finestra.show();
    QCoreApplication::processEvents();
    const QPointer<QWidget> andata = b;
    QWidget* d = riga("d");
    colonna->imposta({c, d, a});
    QCoreApplication::processEvents();
    EXPECT_EQ(colonna->righe(), (std::vector<QWidget*>{c, d, a}));
    EXPECT_LT(c->geometry().top(), d->geometry().top());
    EXPECT_LT(d->geometry().top(), a->geometry().top());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(colonna->destinazioneA(d->geometry().center().y() + 1), 2);
    EXPECT_EQ(colonna->destinazioneA(c->geometry().top()), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(andata);
    colonna->resize(200, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(colonna->destinazioneA(a->geometry().bottom()), 3);
    colonna->imposta({});
    EXPECT_FALSE(colonna->isVisible());
}

} // namespace
