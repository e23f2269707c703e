#include "Zelbrani/Servizi/FinestrellaCattura.h"

#include "Supporto/Finche.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Dettatura.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A panel over test data whose forms record their close protocol and may refuse to close.
class FinestrellaCatturaProva : public ::testing::Test {
protected:
    FinestrellaCattura::Modulo moduloCheRicorda()
    {
        return [this](Dati& d, const std::shared_ptr<ChiusuraCattura>& c) {
            QWidget* modulo = FinestrellaCattura::moduloVuoto()(d, c);
            c->primaDiChiudere = [this] {
                ++domande;
                return puoChiudere;
            };
            moduli.append(modulo);
            return modulo;
        };
    }

    QLineEdit* testo() { return finestrella.pannello()->findChild<QLineEdit*>(QStringLiteral("testoCattura")); }

    Dati dati{{QStringLiteral("kolva"), QStringLiteral("--dati-prova")}, Dati::Ambiente{}};
    int dettature = 0;
    int domande = 0;
    bool puoChiudere = true;
    QList<QPointer<QWidget>> moduli;
    FinestrellaCattura finestrella{dati, [this] { ++dettature; }, moduloCheRicorda()};
};

TEST_F(FinestrellaCatturaProva, unPannelloSoloSopraTutto)
{
    finestrella.apri(false);
    QWidget* primo = finestrella.pannello();
    ASSERT_NE(primo, nullptr);
    finestrella.apri(true);

    EXPECT_EQ(finestrella.pannello(), primo);
    EXPECT_EQ(moduli.size(), 1);
    EXPECT_EQ(dettature, 1);
    EXPECT_EQ(primo->windowTitle(), QStringLiteral("Scrivi o detta"));
    EXPECT_TRUE(primo->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(primo->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Titled and closable: the window manager gives it its close button.
    EXPECT_FALSE(primo->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(primo->size(), QSize(480, 220));
    EXPECT_EQ(primo->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    EXPECT_TRUE(primo->isVisible());
}

TEST_F(FinestrellaCatturaProva, laDettaturaNuovaArrivaDopoSeiDecimi)
{
    QElapsedTimer orologio;
    orologio.start();
    finestrella.apri(true);
    EXPECT_NE(finestrella.pannello(), nullptr);
    EXPECT_EQ(dettature, 0);

    ASSERT_TRUE(finche([&] { return dettature > 0; }));
    EXPECT_GE(orologio.elapsed(), 590);
    QTest::qWait(700);
    EXPECT_EQ(dettature, 1);
}

TEST_F(FinestrellaCatturaProva, lAltezzaSegueIlModuloColBordoAltoFermo)
{
    finestrella.apri(false);
    QWidget* pannello = finestrella.pannello();
    QWidget* modulo = moduli.first();
    const int alto = pannello->geometry().top();

    const std::pair<int, int> casi[] = {{30, 220}, {40, 220}, {300, 300}, {41, 41}, {260, 260}};
    for (const auto& [minimo, attesa] : casi) {
        modulo->setMinimumHeight(minimo);
        modulo->setMaximumHeight(minimo);
        finche([&] { return pannello->height() == attesa; });
        QTest::qWait(30);
        EXPECT_EQ(pannello->height(), attesa) << minimo;
        EXPECT_EQ(pannello->geometry().top(), alto) << minimo;
        EXPECT_EQ(pannello->width(), 480);
    }
}

TEST_F(FinestrellaCatturaProva, unaChiusuraRifiutataLasciaTuttoCom_era)
{
    finestrella.apri(false);
    QWidget* pannello = finestrella.pannello();
    testo()->setText(QStringLiteral("comprare il pane"));
    puoChiudere = false;

    EXPECT_FALSE(pannello->close());
    QApplication::setActiveWindow(pannello);
    QTest::keyClick(pannello, Qt::Key_W, Qt::ControlModifier);

    EXPECT_EQ(domande, 2);
    EXPECT_EQ(finestrella.pannello(), pannello);
    EXPECT_TRUE(pannello->isVisible());
    EXPECT_EQ(testo()->text(), QStringLiteral("comprare il pane"));

    puoChiudere = true;
    QTest::keyClick(pannello, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(finestrella.pannello(), nullptr);
    EXPECT_EQ(finestrella.chiusura(), nullptr);
}

TEST_F(FinestrellaCatturaProva, eseguiChiudeSenzaChiedereEPoiTuttoENuovo)
{
    finestrella.apri(false);
    testo()->setText(QStringLiteral("vecchio"));
    std::shared_ptr<ChiusuraCattura> chiusura = finestrella.chiusura();
    puoChiudere = false;

    chiusura->esegui();

    EXPECT_EQ(domande, 0);
    EXPECT_EQ(finestrella.pannello(), nullptr);
    EXPECT_FALSE(chiusura->primaDiChiudere);
    ASSERT_TRUE(finche([&] { return moduli.first().isNull(); }));

    finestrella.apri(false);
    EXPECT_EQ(moduli.size(), 2);
    EXPECT_NE(finestrella.chiusura(), chiusura);
    EXPECT_TRUE(testo()->text().isEmpty());
}

TEST(Dettatura, lAiutoUnaVoltaSeFunzionaSempreSeNo)
{
    MemoriaInRAM memoria;
    EXPECT_EQ(Dettatura::accesa(), std::nullopt);
    EXPECT_EQ(Dettatura::indirizzoImpostazioni(), std::nullopt);

    EXPECT_TRUE(Dettatura::serveAiuto(false, memoria));
    EXPECT_TRUE(Dettatura::serveAiuto(false, memoria));
    EXPECT_TRUE(memoria.valori.isEmpty());

    EXPECT_TRUE(Dettatura::serveAiuto(true, memoria));
    EXPECT_EQ(memoria.testo(QStringLiteral("dettatura.aiutoMostrato")), QStringLiteral("true"));
    EXPECT_FALSE(Dettatura::serveAiuto(true, memoria));
    EXPECT_TRUE(Dettatura::serveAiuto(false, memoria));
}

} // namespace
