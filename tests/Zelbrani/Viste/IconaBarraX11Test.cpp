/*
 * Shows IconaBarra in the running system tray and checks that it is visible, gets a place there
 * and carries its tooltip.
 */
#include "Zelbrani/Viste/BarraMenu.h"

#include "Supporto/Finche.h"
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

#include <QMenu>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

namespace {

// The fixture's tray host takes the icon in.
TEST(IconaBarraX11, ilVassoioAccoglieLIcona)
{
    ASSERT_TRUE(finche([] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
    MemoriaInRAM memoria;
    ScorciatoiaCattura scorciatoia(
        false, [] {}, memoria);
    StatoBarra stato;
    IconaBarra icona({stato, scorciatoia, [] {}, [](bool) {}, [] {}, [] {}});
    icona.show();
    EXPECT_TRUE(icona.isVisible());
    // Waits for a geometry only if there is none yet, since the tray may place the icon after
    // show() has returned.
    EXPECT_FALSE(icona.geometry().isEmpty() && !finche([&] { return !icona.geometry().isEmpty(); }));
    EXPECT_EQ(icona.toolTip(), QStringLiteral("Kolva"));
}

} // namespace
