/*
 * Checks the three-way choice of what to add and the small badge that names a kind of job,
 * including labels, keyboard focus and which changes are announced.
 */
#include "Zelbrani/Viste/SceltaTipo.h"
#include "Zelbrani/Viste/SegnoLavoro.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(SceltaTipo, SegmentsLabelsAndOneChoiceAtATime)
{
    SceltaTipo scelta(QStringLiteral("Progetto"));
    const auto segmenti = scelta.findChildren<QPushButton*>();
    ASSERT_EQ(segmenti.size(), 3);
    QStringList etichette;
    for (auto* s : segmenti) {
        etichette << s->text();
        // Neither the segments nor the control take focus, so choosing one leaves the keyboard
        // where it was.
        EXPECT_EQ(s->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(etichette, QStringList({"Progetto", "Foto", "Video"}));
    EXPECT_EQ(scelta.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(scelta.accessibleName(), "Cosa aggiungi");
    EXPECT_EQ(scelta.toolTip(),
              "Ctrl+1 Progetto · Ctrl+2 Foto · Ctrl+3 Video. Foto e Video creano un lavoro con il nome che scrivi.");
    EXPECT_EQ(scelta.scelta(), SceltaAggiunta::task);

    QSignalSpy scelte(&scelta, &SceltaTipo::sceltaCambiata);
    // A choice set from code moves the control without a signal, and only the click below is
    // announced, so an owner that writes a value back starts no loop.
    scelta.impostaScelta(SceltaAggiunta::video);
    EXPECT_EQ(scelte.count(), 0) << "the owner's writes come back to nobody";
    QTest::mouseClick(scelta.findChild<QPushButton*>("segmento-foto"), Qt::LeftButton);
    ASSERT_EQ(scelte.count(), 1);
    EXPECT_EQ(scelte.at(0).at(0).value<SceltaAggiunta>(), SceltaAggiunta::foto);
    EXPECT_EQ(scelta.scelta(), SceltaAggiunta::foto);
    EXPECT_FALSE(scelta.findChild<QPushButton*>("segmento-video")->isChecked());
}

TEST(SegnoLavoro, BadgeTextAndAccessibleName)
{
    SegnoLavoro foto(TipoLavoro::foto);
    SegnoLavoro video(TipoLavoro::video);
    EXPECT_EQ(foto.testo(), "FOTO");
    EXPECT_EQ(video.accessibleName(), "Lavoro Video");
    EXPECT_TRUE(foto.font().bold());
    EXPECT_EQ(foto.font().pixelSize(), 9);
    // Wider than the text alone, which leaves room around it inside the badge.
    EXPECT_GT(foto.sizeHint().width(), foto.fontMetrics().horizontalAdvance("FOTO"));
}
