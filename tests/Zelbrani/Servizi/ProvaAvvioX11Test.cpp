/*
 * Runs the startup self-check where a tray host exists, so that it can pass in full. It does so at
 * three levels: a direct call on a window and icon made by hand, the child run of the test
 * executable, and the program itself with its sample data. The direct call compares the result's
 * text; the process tests compare exit status and standard output.
 */
#include "Zelbrani/Servizi/ProvaAvvio.h"

#include "Supporto/Finche.h"
#include "Zelbrani/Servizi/ProvaAvvioFiglio.h"
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "Zelbrani/Viste/BarraMenu.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Widget/ScrittoreDiProva.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Under the fixture's tray host, with everything the check looks for in place.
TEST_F(ScrittoreTest, laProvaDAvvioPassaConIlVassoio)
{
    scrittore->avvia(archivio);
    creaContenitore();
    QMainWindow finestra;
    finestra.setObjectName(QStringLiteral("principale-1"));
    finestra.setWindowTitle(QStringLiteral("Tembrix Kolva — PROVA · dati di esempio"));
    QMenu* task = finestra.menuBar()->addMenu(QStringLiteral("Task"));
    for (const QString& voce : ProvaAvvio::vociTaskAttese())
        task->addAction(voce);
    finestra.show();

    // Waits until Qt reports a tray, because the icon can count as present only when there is one.
    ASSERT_TRUE(finche([] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
    MemoriaInRAM memoria;
    // Built inactive: the menu gets the shortcut object it needs, and no global key is registered.
    ScorciatoiaCattura scorciatoia(
        false, [] {}, memoria);
    StatoBarra stato;
    IconaBarra icona({stato, scorciatoia, [] {}, [](bool) {}, [] {}, [] {}});
    // The icon is captured by reference and asked for again at each check, so the same parts serve
    // before and after show().
    const ProvaAvvio::Parti parti{*scrittore, [&icona] { return &icona; }, [] { return QString(); }, [] { return 0; }};
    // An icon that exists but is not shown must still be a finding. Nothing but show() changes
    // before the second check, so the pass below is due to the icon alone.
    EXPECT_TRUE(ProvaAvvio::controlla(parti).problemi);

    icona.show();
    const ProvaAvvio::Risultato r = ProvaAvvio::controlla(parti);
    EXPECT_FALSE(r.problemi) << r.problemi.value_or(QString()).toStdString();
    EXPECT_EQ(r.riassunto,
              QStringLiteral("finestre aperte: 1; menu in alto: 1; voci del menu Task: 4; barra dei menu: "
                             "presente; istantanea del widget: letta (0 progetti)"));
}

// The whole run under the tray host: status 0, also with the update test.
TEST(ProvaAvvioProcessoX11, colVassoioPassa)
{
    const QString riassunto =
        QStringLiteral("finestre aperte: 1; menu in alto: 1; voci del menu Task: 4; barra dei menu: "
                       "presente; istantanea del widget: letta (0 progetti)");
    const EsitoProvaAvvio semplice = provaAvvioInUnFiglio(true, false);
    EXPECT_EQ(semplice.stato, 0);
    // A list of one line also shows that no waiting line was printed, since the window was already
    // open.
    EXPECT_EQ(semplice.righe, QStringList{QStringLiteral("PROVA AVVIO OK: ") + riassunto});

    // The update test only lengthens the same verdict line. Its outcome text is the fixed one that
    // the child's callback returns.
    const EsitoProvaAvvio aggiornamenti = provaAvvioInUnFiglio(true, true);
    EXPECT_EQ(aggiornamenti.stato, 0);
    EXPECT_EQ(aggiornamenti.righe,
              QStringList{QStringLiteral("PROVA AVVIO OK: ") + riassunto
                          + QStringLiteral("; aggiornamenti senza rete: non riuscito, in silenzio (Aggiornamenti 1), "
                                           "nessuna finestra")});
}

// The program itself with its sample data, under the tray host: its own menus, its tray
// icon and its snapshot pass, also with the update test.
TEST(ProvaAvvioProcessoX11, ilProgrammaPassa)
{
    for (const bool aggiornamenti : {false, true}) {
        // A new directory for each pass, so the second run does not find settings or data left by
        // the first, and neither touches the user's own.
        QTemporaryDir casa;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* variabile : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            ambiente.insert(QString::fromLatin1(variabile), casa.path());
        // The inherited environment may already hold the variable, so it is removed before the
        // pass decides whether to set it. An empty value is enough to turn the update test on.
        ambiente.remove(QStringLiteral("KOLVA_PROVA_AGGIORNAMENTI"));
        if (aggiornamenti)
            ambiente.insert(QStringLiteral("KOLVA_PROVA_AGGIORNAMENTI"), QString());
        QProcess kolva;
        kolva.setProcessEnvironment(ambiente);
        kolva.start(QStringLiteral(KOLVA_ESEGUIBILE),
                    {QStringLiteral("--prova-avvio"), QStringLiteral("--dati-prova")});
        // The program has to end by itself after the check; a run still going after 90 seconds
        // fails here.
        ASSERT_TRUE(kolva.waitForFinished(90'000));
        const QString uscita = QString::fromUtf8(kolva.readAllStandardOutput());
        EXPECT_EQ(kolva.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(kolva.exitCode(), 0) << uscita.toStdString() << kolva.readAllStandardError().toStdString();
        // These counts belong to the program's real menus, so adding a menu or a Task entry means
        // changing them here. The text stops before the snapshot part, so the number of sample
        // projects is not fixed.
        EXPECT_TRUE(uscita.contains(QStringLiteral("PROVA AVVIO OK: finestre aperte: 1; menu in alto: 6; "
                                                   "voci del menu Task: 14; barra dei menu: presente; ")))
            << uscita.toStdString();
        // Compared with the flag, so the update part must be absent in the first pass as well as
        // present in the second.
        EXPECT_EQ(uscita.contains(QStringLiteral("; aggiornamenti senza rete: ")), aggiornamenti)
            << uscita.toStdString();
    }
}

} // namespace
