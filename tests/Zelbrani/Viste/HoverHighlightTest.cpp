/*
 * Samples pixels of a white 200 by 40 widget to tell whether the hover highlight is painted, how
 * it fades and how its corners are cut. Enter and leave events are sent straight to the widget, so
 * no pointer has to move, and grigio() waits out the fade before it reads the centre. The last
 * test renders the mark and checks its fixed size, its accessible name and that something dark is
 * drawn.
 */
#include "Zelbrani/Viste/HoverHighlight.h"
#include "Zelbrani/Viste/MarchioTembrix.h"

#include "Supporto/Finche.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A plain white row whose centre pixel shows whether the highlight is painted.
struct Riga {
    Riga()
    {
        QPalette tavolozza;
        tavolozza.setColor(QPalette::Window, Qt::white);
        tavolozza.setColor(QPalette::WindowText, Qt::black);
        vista.setPalette(tavolozza);
        vista.setAutoFillBackground(true);
        vista.resize(200, 40);
    }

    void entra()
    {
        QEnterEvent entrata(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QApplication::sendEvent(&vista, &entrata);
    }
    void esce()
    {
        QEvent uscita(QEvent::Leave);
        QApplication::sendEvent(&vista, &uscita);
    }
    // The centre's grey once the fade is over: 255 is no highlight, 235 is 8 % of black.
    int grigio()
    {
        QTest::qWait(HoverHighlight::durataMs + 60);
        return qRed(vista.grab().toImage().pixel(100, 20));
    }

    QWidget vista;
};

TEST(HoverHighlight, siVedeSoloSeAbilitato)
{
    struct Caso {
        bool abilitato;
        bool forzato;
        bool sopra;
        int grigio;
    };
    // Disabled wins over both other flags: {false, true, true} stays at 255. When enabled, either
    // forcing or hovering is enough for 235.
    const Caso casi[] = {
        {true, false, false, 255}, {true, false, true, 235},  {true, true, false, 235},
        {false, false, true, 255}, {false, true, false, 255}, {false, true, true, 255},
    };
    for (const Caso& c : casi) {
        Riga riga;
        HoverHighlight* luce = HoverHighlight::applica(&riga.vista, 10, c.abilitato, c.forzato);
        if (c.sopra)
            riga.entra();
        EXPECT_NEAR(riga.grigio(), c.grigio, 1) << c.abilitato << c.forzato << c.sopra;
        // Hovering is tracked even when disabled, though nothing is painted then.
        EXPECT_EQ(luce->isHovering(), c.sopra);
        EXPECT_EQ(riga.vista.cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST(HoverHighlight, sfumaInUnDecimoEMezzo)
{
    Riga riga;
    HoverHighlight* luce = HoverHighlight::applica(&riga.vista, 6);
    riga.entra();
    // 30 ms falls inside the fade, so the opacity must lie strictly between zero and opacitaPiena.
    QTest::qWait(30);
    EXPECT_GT(luce->opacita(), 0);
    EXPECT_LT(luce->opacita(), HoverHighlight::opacitaPiena);
    ASSERT_TRUE(finche([&] { return luce->opacita() == HoverHighlight::opacitaPiena; }));

    riga.esce();
    EXPECT_NEAR(riga.grigio(), 255, 1);

    // Once forced, the highlight outlives the leave event: the centre stays at 235 where the same
    // leave gave 255 before.
    luce->impostaForzato(true);
    riga.entra();
    riga.esce();
    EXPECT_NEAR(riga.grigio(), 235, 1);
}

TEST(HoverHighlight, gliAngoliSonoArrotondati)
{
    Riga riga;
    HoverHighlight::applica(&riga.vista, 12, true, true);
    // Called for its wait alone, so that the image below is grabbed after the highlight has
    // settled.
    riga.grigio();
    const QImage immagine = riga.vista.grab().toImage();
    EXPECT_EQ(qRed(immagine.pixel(0, 0)), 255);
    // With radius 12 the top edge runs straight from x = 12, so this pixel is tinted while the one
    // at 0 stays white.
    EXPECT_LT(qRed(immagine.pixel(12, 0)), 255);
}

TEST(MarchioTembrix, unSoloElementoDiMisuraFissa)
{
    MarchioTembrix marchio;
    EXPECT_EQ(marchio.minimumSize(), marchio.maximumSize());
    EXPECT_EQ(marchio.size(), marchio.sizeHint());
    EXPECT_TRUE(marchio.children().isEmpty());

    QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(&marchio);
    ASSERT_NE(accessibile, nullptr);
    EXPECT_EQ(accessibile->text(QAccessible::Name), QStringLiteral("Tembrix Kolva"));
    EXPECT_EQ(accessibile->childCount(), 0);

    const QImage immagine = marchio.grab().toImage();
    int scuri = 0;
    for (int x = 0; x < immagine.width(); ++x)
        scuri += qGray(immagine.pixel(x, immagine.height() / 2)) < 128;
    EXPECT_GT(scuri, 5);
}

} // namespace
