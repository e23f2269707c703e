#pragma once

// The whole self-check as the program runs it, in a child process of the test program:
// it ends that process with its verdict line and status.
#include "Zelbrani/Servizi/ProvaAvvio.h"
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "Zelbrani/Viste/BarraMenu.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Widget/ScrittoreDiProva.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

inline constexpr const char* variabileFinestra = "KOLVA_PROVA_AVVIO_FINESTRA";

// "sì": a main window with the test-data title and the Task menu; "no": no main window.
TEST_F(ScrittoreTest, provaAvvioFiglio)
{
    const QString finestraChiesta = qEnvironmentVariable(variabileFinestra);
    if (finestraChiesta.isEmpty())
        GTEST_SKIP() << "runs only as the child of the self-check's process tests";
    scrittore->avvia(archivio);
    creaContenitore();
    QMainWindow finestra;
    finestra.setObjectName(QStringLiteral("principale-1"));
    finestra.setWindowTitle(QStringLiteral("Tembrix Kolva — PROVA · dati di esempio"));
    QMenu* task = finestra.menuBar()->addMenu(QStringLiteral("Task"));
    for (const QString& voce : ProvaAvvio::vociTaskAttese())
        task->addAction(voce);
    if (finestraChiesta == QStringLiteral("sì"))
        finestra.show();
    MemoriaInRAM memoria;
    ScorciatoiaCattura scorciatoia(
        false, [] {}, memoria);
    StatoBarra stato;
    IconaBarra icona({stato, scorciatoia, [] {}, [](bool) {}, [] {}, [] {}});
    icona.show();
    ProvaAvvio::avvia({*scrittore, [&icona] { return &icona; },
                       [] { return QStringLiteral("non riuscito, in silenzio (Aggiornamenti 1)"); }, [] { return 1; }});
    QTest::qWait(60'000);
    FAIL() << "the self-check did not end the process";
}

struct EsitoProvaAvvio {
    int stato;
    QStringList righe;
};

// Runs the child with or without the main window; the update test when `aggiornamenti`.
inline EsitoProvaAvvio provaAvvioInUnFiglio(bool finestra, bool aggiornamenti)
{
    QProcess figlio;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(variabileFinestra, finestra ? QStringLiteral("sì") : QStringLiteral("no"));
    ambiente.remove(QStringLiteral("KOLVA_PROVA_AGGIORNAMENTI"));
    if (aggiornamenti)
        ambiente.insert(QStringLiteral("KOLVA_PROVA_AGGIORNAMENTI"), QString());
    figlio.setProcessEnvironment(ambiente);
    figlio.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=ScrittoreTest.provaAvvioFiglio")});
    EXPECT_TRUE(figlio.waitForFinished(90'000));
    QStringList righe;
    for (const QString& riga : QString::fromUtf8(figlio.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (riga.startsWith(QStringLiteral("PROVA AVVIO")) || riga.startsWith(QStringLiteral("attesa finestra")))
            righe << riga;
    }
    return {figlio.exitStatus() == QProcess::NormalExit ? figlio.exitCode() : -1, righe};
}
