/*
 * Checks what the user sees of the capture hot key in the File menu, the tray menu and the notice
 * strip, plus one File-independent rule about an entry that stays hidden while a system tray
 * exists. The fixture builds a real menu bar over sample data and in-memory preferences. The hot
 * key test shares one ScorciatoiaCattura between the three places, changes it with scegli() and
 * reads the texts back after each change. The refusal comes from the X server: a TastieraX grabs
 * the combination first, so the later choice cannot get it.
 */
#include "Zelbrani/ComandiZelbrani.h"

#include "Supporto/Finche.h"
#include "Supporto/TastieraX.h"
#include "Zelbrani/Servizi/Aggiornamenti.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/FinestrellaCattura.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "Zelbrani/Servizi/StatoAggiunta.h"
#include "Zelbrani/Servizi/StatoBarra.h"
#include "Zelbrani/Viste/BarraMenu.h"
#include "Zelbrani/Viste/Cruscotto/AvvisiArchivio.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// With the fixture's tray host the tray item is there, so the first menu offers no window.
// The menu bar of a window on sample data, with a hot key setting active or not.
class ComandiX11 : public ::testing::Test {
protected:
    // The hot key object is made first because the menu bar is built around it. Call this once per
    // test: a second call would destroy the earlier hot key while the earlier menu bar still
    // exists.
    ComandiZelbrani& comandi(bool scorciatoiaAttiva)
    {
        presa = std::make_unique<ScorciatoiaCattura>(
            scorciatoiaAttiva, [] {}, memoria);
        menuBarra =
            std::make_unique<ComandiZelbrani>(*finestra.menuBar(),
                                              ComandiZelbrani::Parti{cattura, *presa, aggiornamenti, aggiunta,
                                                                     *dati.vista, nullptr, navigazione, dati.archivio},
                                              ComandiZelbrani::Azioni{});
        return *menuBarra;
    }

    // The order of these members matters: cattura is built from dati, and aggiornamenti needs a
    // path inside cartella. Destruction runs backwards, so the menu bar goes before the hot key,
    // and both go before the window that owns the QMenuBar.
    Dati dati{{QStringLiteral("kolva"), QStringLiteral("--dati-prova")}, Dati::Ambiente{}};
    FinestrellaCattura cattura{dati, [] {}};
    MemoriaInRAM memoria;
    QTemporaryDir cartella;
    // The settings live in an INI file inside the temporary folder, so a run neither reads nor
    // changes the user's own.
    Aggiornamenti aggiornamenti{
        std::make_shared<QSettings>(cartella.filePath(QStringLiteral("impostazioni.ini")), QSettings::IniFormat)};
    StatoAggiunta aggiunta;
    Navigazione navigazione;
    QMainWindow finestra;
    std::unique_ptr<ScorciatoiaCattura> presa;
    std::unique_ptr<ComandiZelbrani> menuBarra;
};

TEST_F(ComandiX11, colVassoioNessunaFinestraDelleVoci)
{
    // Waits for the tray, since the hidden entry is expected only when there is one; without it
    // the test stops here.
    ASSERT_TRUE(finche([] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
    ComandiZelbrani& comandi = this->comandi(false);
    // The count keeps the test from passing on nothing: if the entry were renamed, the loop would
    // match no action and the visibility check would never run.
    int trovate = 0;
    for (const QAction* a : comandi.menu(QStringLiteral("Kolva"))->actions()) {
        if (a->text() == QStringLiteral("Icona nel pannello…")) {
            ++trovate;
            EXPECT_FALSE(a->isVisible());
        }
    }
    EXPECT_EQ(trovate, 1);
}

// Returns the whole text, including the tab and the key names that Qt shows in the shortcut
// column, or an empty string when no entry starts this way.
QString testoScrivi(QMenu& menu)
{
    for (const QAction* a : menu.actions())
        if (a->text().startsWith(QStringLiteral("Scrivi o detta…")))
            return a->text();
    return {};
}

// The menus show the hot key only while it is held; a refused one is said once in the
// notice strip, whose "Cambia…" opens Settings.
TEST_F(ComandiX11, ilTastoSiMostraSoloSePresoEIlRifiutoVaNellaStriscia)
{
    // Stored before comandi(true), so the value is already in place when the hot key object is
    // built over these preferences.
    memoria.scrivi(QStringLiteral("spenta"), QStringLiteral("scorciatoiaCattura"));
    ComandiZelbrani& comandi = this->comandi(true);
    ScorciatoiaCattura& scorciatoia = *presa;
    StatoBarra stato;
    const BarraMenu barra{stato, scorciatoia, [] {}, [](bool) {}, [] {}, [] {}};
    // Each call fills a new menu, so the text reflects the hot key as it is now and not as it was
    // at an earlier fill.
    const auto vassoio = [&] {
        QMenu menu;
        barra.riempi(menu);
        return testoScrivi(menu);
    };
    AvvisiArchivio striscia(dati);
    int aperte = 0;
    striscia.seguiScorciatoia(&scorciatoia, [&aperte] { ++aperte; });
    auto* riga = striscia.findChild<QWidget*>(QStringLiteral("rigaScorciatoia"));
    ASSERT_TRUE(riga);

    // Off sits between two held keys, so the loop sees the key names both disappear and come back.
    const std::pair<SceltaScorciatoia, QString> prese[] = {
        {SceltaScorciatoia::controlloOpzioneSpazio, "Scrivi o detta…\tCtrl+Alt+Spazio"},
        {SceltaScorciatoia::maiuscoleOpzioneSpazio, "Scrivi o detta…\tMaiusc+Alt+Spazio"},
        {SceltaScorciatoia::spenta, "Scrivi o detta…"},
        {SceltaScorciatoia::opzioneSpazio, "Scrivi o detta…\tAlt+Spazio"},
    };
    for (const auto& [scelta, testo] : prese) {
        scorciatoia.scegli(scelta);
        EXPECT_EQ(testoScrivi(*comandi.menu(QStringLiteral("File"))), testo);
        EXPECT_EQ(vassoio(), testo);
        EXPECT_TRUE(riga->isHidden());
    }

    // The loop ends holding Alt+Space; letting it go leaves no key held when the refused choice is
    // made.
    scorciatoia.scegli(SceltaScorciatoia::spenta);
    TastieraX altro;
    // Mod1 is usually Alt, so this is the Ctrl+Alt+Space of controlloOpzioneSpazio. It must be
    // grabbed before that choice, because X refuses a key combination that another client already
    // holds.
    const std::uint16_t controlloAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
    ASSERT_TRUE(altro.afferra(TastieraX::spazio, controlloAlt));
    scorciatoia.scegli(SceltaScorciatoia::controlloOpzioneSpazio);
    ASSERT_TRUE(scorciatoia.problema());
    EXPECT_EQ(testoScrivi(*comandi.menu(QStringLiteral("File"))), QStringLiteral("Scrivi o detta…"));
    EXPECT_EQ(vassoio(), QStringLiteral("Scrivi o detta…"));
    EXPECT_FALSE(riga->isHidden());
    auto* cambia = riga->findChild<QPushButton*>(QStringLiteral("rimedioScorciatoia"));
    ASSERT_TRUE(cambia);
    EXPECT_EQ(cambia->text(), QStringLiteral("Cambia…"));
    cambia->click();
    EXPECT_EQ(aperte, 1);
    altro.rilascia(TastieraX::spazio, controlloAlt);
    // Turning the hot key off is enough to clear the notice; no successful grab is needed first.
    scorciatoia.scegli(SceltaScorciatoia::spenta);
    EXPECT_TRUE(riga->isHidden());
}

} // namespace
