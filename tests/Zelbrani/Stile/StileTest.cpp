/*
 * Checks the look of the program: theme colours, icons, fonts, and labels that show data as plain
 * text or cut it short. Colours depend on the appearance last set through AspettoApplicazione,
 * which is shared by the whole process. Tests that need a given appearance therefore set it first,
 * and those that switch to dark go back to light before they end. Several checks read single
 * pixels of a rendered image, so their coordinates depend on the size and shape of the drawing.
 */
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Stile/EtichettaTroncata.h"
#include "Zelbrani/Stile/Icone.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

TEST(Tema, ChiaroEScuroConLeTinteGiuste)
{
    AspettoApplicazione::applica(Aspetto::scuro);
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
    EXPECT_TRUE(Tema::scuro());
    EXPECT_EQ(Tema::colore(RuoloColore::rosso), QColor(255, 69, 58));
    AspettoApplicazione::applica(Aspetto::chiaro);
    EXPECT_FALSE(Tema::scuro());
    EXPECT_EQ(Tema::colore(RuoloColore::rosso), QColor(255, 59, 48));

    // Secondary and tertiary text are the text colour, fainter; materials are see-through.
    const QColor testo = Tema::colore(RuoloColore::primario);
    const QColor secondario = Tema::colore(RuoloColore::secondario);
    // QColor::rgb leaves transparency out, so this compares the tint alone; the fading is checked
    // through alphaF.
    EXPECT_EQ(secondario.rgb(), testo.rgb());
    EXPECT_LT(Tema::colore(RuoloColore::terziario).alphaF(), secondario.alphaF());
    EXPECT_LT(secondario.alphaF(), 1.0);
    EXPECT_LT(Tema::colore(Materiale::regolare).alphaF(), 1.0);
    EXPECT_EQ(Tema::colore(RuoloColore::accento), Tema::colore(RuoloColore::blu));
}

TEST(Icone, OgniIdDeiSimboliHaIlSuoDisegno)
{
    for (const char* id : {"circle", "envelope", "hourglass", "exclamationmark.triangle", "checklist", "trash",
                           "plus.circle", "ellipsis.circle", "pause.circle", "questionmark.folder", "person.2.fill",
                           "checkmark.circle.fill", "chevron.left", "calendar.badge.clock", "xmark.circle"})
        EXPECT_TRUE(Icone::esiste(id)) << id;
    EXPECT_FALSE(Icone::esiste("nessuno"));
    // The name with a weight is not an id of its own: callers ask for the plain id and choose the
    // weight through Icone::Peso.
    EXPECT_FALSE(Icone::esiste("circle@semibold"));
    EXPECT_TRUE(Icone::ids().contains("circle"));
    EXPECT_FALSE(Icone::ids().contains("circle@semibold"));
    EXPECT_TRUE(Icone::immagine("nessuno", RuoloColore::rosso, 16).isNull());
}

TEST(Icone, TintaDelRuoloEBiancoDentro)
{
    AspettoApplicazione::applica(Aspetto::chiaro);
    const QImage cerchio = Icone::immagine("circle.fill", RuoloColore::rosso, 24).toImage();
    // The centre lies on the disc and the corner outside it, so the tint must colour the drawing
    // and leave the background transparent.
    EXPECT_EQ(cerchio.pixelColor(12, 12).rgb(), Tema::colore(RuoloColore::rosso).rgb());
    EXPECT_EQ(cerchio.pixelColor(0, 0).alpha(), 0);
    const QImage spunta = Icone::immagine("checkmark.circle.fill", RuoloColore::verde, 48).toImage();
    EXPECT_EQ(spunta.pixelColor(4, 24).rgb(), Tema::colore(RuoloColore::verde).rgb());
    // This point falls on the tick and the one above on the disc near its left edge. Tinting the
    // whole drawing in one colour would pass the first check and fail here.
    EXPECT_GT(spunta.pixelColor(21, 31).lightnessF(), 0.9) << "the mark inside stays white";
    const QImage pesante = Icone::immagine("circle", RuoloColore::secondario, 24, Icone::Peso::semigrassetto).toImage();
    const QImage leggero = Icone::immagine("circle", RuoloColore::secondario, 24).toImage();
    EXPECT_NE(pesante, leggero);
}

// The icon the desktop entry names, drawn from the resources at any size.
TEST(Icone, IlProgrammaHaLaSuaIcona)
{
    for (const int lato : {16, 48, 256}) {
        const QImage icona = Icone::programma().pixmap(lato).toImage();
        ASSERT_EQ(icona.size(), QSize(lato, lato));
        EXPECT_EQ(icona.pixelColor(0, 0).alpha(), 0) << "rounded corners";
        // A point near the left edge at half height, clear of the rounded corners: (4, 24) at size
        // 48, (25, 128) at size 256.
        EXPECT_EQ(icona.pixelColor(lato / 10, lato / 2).rgb(), QColor("#2F7DE1").rgb()) << lato;
    }
}

TEST(Tipografia, StiliInPixelECifreFisse)
{
    EXPECT_EQ(Tipografia::font(StileTesto::richiamo).pixelSize(), 12);
    EXPECT_EQ(Tipografia::font(StileTesto::intestazione).weight(), QFont::Bold);
    const QFont cifre = Tipografia::cifreFisse(Tipografia::font(StileTesto::corpo));
    // QFontInfo names the font really in use, so this fails when the family is not installed and
    // Qt substitutes another.
    EXPECT_EQ(QFontInfo(cifre).family(), "DejaVu Sans");
    EXPECT_NEAR(Tipografia::crenatura(cifre, 0.6).letterSpacing(), 0.6, 0.01);
}

TEST(TestoSemplice, IDatiNonDiventanoMarcatura)
{
    // Qt reads a single & in a button's text as a shortcut mark; doubled, it is shown as one.
    EXPECT_EQ(TestoSemplice::perPulsante("Rossi & Figli"), "Rossi && Figli");
    const QString suggerimento = TestoSemplice::perSuggerimento("<b>grassetto</b> & <img src=x>");
    EXPECT_TRUE(suggerimento.contains("&lt;b&gt;"));
    EXPECT_FALSE(suggerimento.contains("<b>"));
    std::unique_ptr<QLabel> etichetta(TestoSemplice::etichetta("<b>x</b>"));
    EXPECT_EQ(etichetta->textFormat(), Qt::PlainText);

    QMessageBox scatola;
    scatola.setText("<a href='x'>link</a>");
    // Set before semplice is called, since QMessageBox creates the label for this text only when
    // there is some.
    scatola.setInformativeText("<b>nota</b>");
    TestoSemplice::semplice(scatola);
    EXPECT_EQ(scatola.textFormat(), Qt::PlainText);
    // The informative text lives in a label of its own, reached here by Qt's internal object name,
    // so the format of the box alone would not prove it plain.
    EXPECT_EQ(scatola.findChild<QLabel*>("qt_msgbox_informativelabel")->textFormat(), Qt::PlainText);
}

TEST(EtichettaTroncata, TagliaInCodaETieneIlTestoIntero)
{
    const QString lungo = QString("Un titolo molto lungo ").repeated(10);
    // 22 characters ten times over cannot fit in 120 pixels, so the shown text must end with an
    // ellipsis while the full text stays available, also to screen readers.
    EtichettaTroncata etichetta(lungo);
    etichetta.resize(120, 20);
    EXPECT_TRUE(etichetta.testoMostrato().endsWith(QChar(0x2026)));
    EXPECT_EQ(etichetta.testoIntero(), lungo);
    EXPECT_EQ(etichetta.accessibleName(), lungo);
}

// White text on a prominent button stays readable in both appearances.
TEST(Tema, IlPienoProminenteHaContrastoConIlBianco)
{
    for (const Aspetto aspetto : {Aspetto::chiaro, Aspetto::scuro}) {
        AspettoApplicazione::applica(aspetto);
        EXPECT_GE(Tema::contrasto(Tema::pienoProminente(), Qt::white), 4.5) << int(aspetto);
    }
    // The ends of the scale confirm the formula: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(Tema::contrasto(Qt::black, Qt::white), 21.0, 0.01);
    AspettoApplicazione::applica(Aspetto::chiaro);
}

// In dark a check box and a text field still show their frame against the window.
TEST(Tema, InScuroCaselleECampiHannoIlBordo)
{
    AspettoApplicazione::applica(Aspetto::scuro);
    QWidget finestra;
    auto* casella = new QCheckBox(QStringLiteral("Data"), &finestra);
    auto* campo = new QLineEdit(&finestra);
    campo->move(0, 40);
    campo->resize(160, 26);
    finestra.resize(200, 80);
    finestra.show();
    const QImage immagine = finestra.grab().toImage();
    QStyleOptionButton opzione;
    opzione.initFrom(casella);
    // The rectangle is in the check box's own coordinates. They match the image only because the
    // box sits at the window's origin; moving it would require adding its position, as is done for
    // the field.
    const QRect riquadro = casella->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opzione, casella);
    const QColor fondo = finestra.palette().color(QPalette::Window);
    const QColor bordoCasella = immagine.pixelColor(riquadro.left(), riquadro.center().y());
    // The field's leftmost column at half height, here (0, 53), where the frame is drawn.
    const QColor bordoCampo = immagine.pixelColor(campo->x(), campo->y() + campo->height() / 2);
    EXPECT_GE(Tema::contrasto(bordoCasella, fondo), 1.5) << bordoCasella.name().toStdString();
    EXPECT_GE(Tema::contrasto(bordoCampo, fondo), 1.5) << bordoCampo.name().toStdString();
    // Puts the light appearance back for the tests that run after this one in the same process.
    AspettoApplicazione::applica(Aspetto::chiaro);
}
