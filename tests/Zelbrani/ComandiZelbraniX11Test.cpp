#include "Zelbrani/ComandiZelbrani.h"

#include "Supporto/Finche.h"
#include "Zelbrani/Servizi/Aggiornamenti.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/FinestrellaCattura.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "Zelbrani/Servizi/StatoAggiunta.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// With the fixture's tray host the tray item is there, so the first menu offers no window.
TEST(ComandiZelbraniX11, colVassoioNessunaFinestraDelleVoci)
{
    ASSERT_TRUE(finche([] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
    Dati dati{{QStringLiteral("kolva"), QStringLiteral("--dati-prova")}, Dati::Ambiente{}};
    FinestrellaCattura cattura(dati, [] {});
    MemoriaInRAM memoria;
    ScorciatoiaCattura scorciatoia(
        false, [] {}, memoria);
    QTemporaryDir cartella;
    Aggiornamenti aggiornamenti(
        std::make_shared<QSettings>(cartella.filePath(QStringLiteral("impostazioni.ini")), QSettings::IniFormat));
    StatoAggiunta aggiunta;
    Navigazione navigazione;
    QMainWindow finestra;
    ComandiZelbrani comandi(
        *finestra.menuBar(),
        {cattura, scorciatoia, aggiornamenti, aggiunta, *dati.vista, nullptr, navigazione, dati.archivio}, {});
    int trovate = 0;
    for (const QAction* a : comandi.menu(QStringLiteral("Kolva"))->actions()) {
        if (a->text() == QStringLiteral("Icona nel pannello…")) {
            ++trovate;
            EXPECT_FALSE(a->isVisible());
        }
    }
    EXPECT_EQ(trovate, 1);
}

} // namespace
