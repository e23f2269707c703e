#include "../Aiuti.h"

#include "Piattaforma/Agenda/BancaMemoria.h"
#include "Piattaforma/Agenda/Deposito.h"
#include "Piattaforma/Agenda/Errore.h"
#include "Piattaforma/Agenda/Interfaccia/PaginaAccessi.h"
#include "Piattaforma/Agenda/Interfaccia/RichiedenteDialogo.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace agenda;

namespace {

const QString kolva = QStringLiteral("it.tembrix.Zelbrani");

// Presses a button of the question as soon as it shows.
void premiQuandoAppare(const char* bottone, QString* testo = nullptr)
{
    auto* sonda = new QTimer;
    QObject::connect(sonda, &QTimer::timeout, sonda, [=] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || box->objectName() != QStringLiteral("richiestaAccesso"))
                continue;
            if (testo)
                *testo = box->text();
            box->findChild<QPushButton*>(QString::fromLatin1(bottone))->click();
            sonda->deleteLater();
            return;
        }
    });
    sonda->start(10);
}

struct CasoDomanda {
    const char* bottone;
    bool concesso;
    StatoAccesso stato;
};

class DomandaAccesso : public ::testing::TestWithParam<CasoDomanda> { };

TEST_P(DomandaAccesso, LaRispostaDellUtenteDecideLoStato)
{
    auto banca = std::make_shared<BancaMemoria>();
    QWidget finestra;
    finestra.show();
    RichiedenteDialogo dialogo(&finestra);
    Deposito d(banca, QStringLiteral("Prog & <b>%1</b>"), &dialogo);
    QString testo;
    premiQuandoAppare(GetParam().bottone, &testo);
    EXPECT_EQ(prova::aspetta(d.richiediAccessoCompleto(TipoEntita::promemoria)), GetParam().concesso);
    EXPECT_EQ(d.statoAccesso(TipoEntita::promemoria), GetParam().stato);
    EXPECT_EQ(testo, QStringLiteral("«Prog & <b>%1</b>» vuole usare i tuoi promemoria."));
}

INSTANTIATE_TEST_SUITE_P(Risposte, DomandaAccesso,
                         ::testing::Values(CasoDomanda{"consenti", true, StatoAccesso::completo},
                                           CasoDomanda{"nonConsentire", false, StatoAccesso::negato}));

TEST(DomandaAccesso, UnaFinestraChiusaDuranteLaDomandaNonDecideNulla)
{
    auto banca = std::make_shared<BancaMemoria>();
    auto* finestra = new QWidget;
    finestra->show();
    RichiedenteDialogo dialogo(finestra);
    Deposito d(banca, kolva, &dialogo);
    QTimer::singleShot(50, finestra, [finestra] { finestra->deleteLater(); });
    EXPECT_THROW(prova::aspetta(d.richiediAccessoCompleto(TipoEntita::evento)), Errore);
    EXPECT_EQ(d.statoAccesso(TipoEntita::evento), StatoAccesso::nonDeterminato);
}

QWidget* riga(PaginaAccessi& p, const QString& nome)
{
    return p.findChild<QWidget*>(nome);
}

QString stato(PaginaAccessi& p, const QString& nome)
{
    return riga(p, nome)->findChild<QLabel*>(QStringLiteral("stato"))->text();
}

TEST(PaginaAccessi, MostraOgniProgrammaEPermetteDiRevocareEConcedere)
{
    auto banca = std::make_shared<BancaMemoria>();
    banca->impostaAccesso(kolva, TipoEntita::promemoria, StatoAccesso::completo);
    banca->impostaAccesso(kolva, TipoEntita::evento, StatoAccesso::limitato);
    PaginaAccessi pagina(banca);
    Deposito aperto(banca, kolva);

    const QString promemoria = QStringLiteral("riga:promemoria:") + kolva;
    const QString eventi = QStringLiteral("riga:eventi:") + kolva;
    ASSERT_TRUE(riga(pagina, promemoria));
    EXPECT_EQ(stato(pagina, promemoria), QStringLiteral("Consentito"));
    EXPECT_EQ(stato(pagina, eventi), QStringLiteral("Bloccato"));
    EXPECT_FALSE(riga(pagina, eventi)->findChild<QPushButton*>(QStringLiteral("consenti"))->isEnabled());

    riga(pagina, promemoria)->findChild<QPushButton*>(QStringLiteral("revoca"))->click();
    EXPECT_EQ(aperto.statoAccesso(TipoEntita::promemoria), StatoAccesso::negato) << "un deposito aperto lo vede subito";
    QApplication::processEvents();
    EXPECT_EQ(stato(pagina, promemoria), QStringLiteral("Non consentito"));

    riga(pagina, promemoria)->findChild<QPushButton*>(QStringLiteral("consenti"))->click();
    QApplication::processEvents();
    EXPECT_EQ(stato(pagina, promemoria), QStringLiteral("Consentito"));
    EXPECT_EQ(aperto.statoAccesso(TipoEntita::promemoria), StatoAccesso::completo);
}

TEST(PaginaAccessi, UnaSezioneSenzaProgrammiLoDice)
{
    PaginaAccessi pagina(std::make_shared<BancaMemoria>());
    const auto vuoti = pagina.findChildren<QLabel*>(QStringLiteral("vuoto"));
    ASSERT_EQ(vuoti.size(), 2);
    EXPECT_EQ(vuoti.at(0)->text(), QStringLiteral("Nessun programma ha chiesto di usare i calendari."));
}

} // namespace
