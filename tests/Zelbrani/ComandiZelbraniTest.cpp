#include "Zelbrani/ComandiZelbrani.h"

#include "Zelbrani/Servizi/Aggiornamenti.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/FinestrellaCattura.h"
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "Zelbrani/Servizi/StatoAggiunta.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QSystemTrayIcon>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// The menu bar of a main window over test data, with its capture panel and hot key.
class ComandiProva : public ::testing::Test {
protected:
    ComandiProva()
    {
        finestra.setObjectName(QStringLiteral("principale"));
        finestra.setCentralWidget(new QWidget);
    }
    void SetUp() override
    {
        finestra.show();
        finestra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    }
    ~ComandiProva() override
    {
        if (cattura.pannello())
            cattura.pannello()->close();
    }

    QStringList titoli(const QMenu& menu) const
    {
        QStringList t;
        for (const QAction* a : menu.actions())
            t << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return t;
    }
    QAction* azione(const QString& menu, const QString& testo) const
    {
        for (QAction* a : comandi.menu(menu)->actions()) {
            if (a->text().section(QLatin1Char('\t'), 0, 0) == testo)
                return a;
        }
        return nullptr;
    }

    Dati dati{{QStringLiteral("kolva"), QStringLiteral("--dati-prova")}, Dati::Ambiente{}};
    int dettature = 0;
    FinestrellaCattura cattura{dati, [this] { ++dettature; }};
    MemoriaInRAM memoria;
    ScorciatoiaCattura scorciatoia{false, [] {}, memoria};
    QTemporaryDir cartella;
    Aggiornamenti aggiornamenti{
        std::make_shared<QSettings>(cartella.filePath(QStringLiteral("impostazioni.ini")), QSettings::IniFormat)};
    StatoAggiunta aggiunta;
    sistema::GestoreAnnulla gestore;
    int impostazioni = 0;
    int vociBarra = 0;
    QMainWindow finestra;
    ComandiZelbrani comandi{*finestra.menuBar(),
                            {cattura, scorciatoia, aggiornamenti, aggiunta, *dati.vista, &gestore},
                            {[this] { ++impostazioni; }, [this] { ++vociBarra; }}};
};

TEST_F(ComandiProva, iMenuNelLoroOrdine)
{
    QStringList menu;
    for (const QAction* a : finestra.menuBar()->actions())
        menu << a->text();
    EXPECT_EQ(menu, (QStringList{"Kolva", "File", "Modifica", "Aiuto"}));
    EXPECT_EQ(titoli(*comandi.menu("Kolva")),
              (QStringList{"Informazioni su Kolva", "Controlla aggiornamenti…", "Voce nella barra dei menu…", "-",
                           "Impostazioni…", "-", "Esci da Kolva"}));
    EXPECT_EQ(azione("Kolva", "Impostazioni…")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(azione("Kolva", "Esci da Kolva")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(titoli(*comandi.menu("Modifica")),
              (QStringList{"Annulla", "Ripeti", "-", "Taglia", "Copia", "Incolla", "Seleziona tutto"}));
    EXPECT_EQ(azione("Modifica", "Ripeti")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
}

// The update item follows whether a check can start: disabled until the checker runs, and
// while a check is under way.
TEST_F(ComandiProva, impostazioniEAggiornamenti)
{
    QAction* controlla = azione("Kolva", "Controlla aggiornamenti…");
    EXPECT_FALSE(controlla->isEnabled());
    aggiornamenti.controller().avvia();
    EXPECT_TRUE(controlla->isEnabled());
    QSignalSpy esiti(&aggiornamenti, &Aggiornamenti::esitoPerUtente);
    controlla->trigger();
    EXPECT_EQ(esiti.count(), 1);
    azione("Kolva", "Impostazioni…")->trigger();
    EXPECT_EQ(impostazioni, 1);
}

// Offscreen there is no tray: the first menu offers the tray item's entries in a window.
TEST_F(ComandiProva, senzaVassoioLaVoceNelPrimoMenu)
{
    QAction* voci = azione("Kolva", "Voce nella barra dei menu…");
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    EXPECT_TRUE(voci->isVisible());
    voci->trigger();
    EXPECT_EQ(vociBarra, 1);
}

// The hot key is shown beside "Scrivi o detta…" and never bound in the program.
TEST_F(ComandiProva, scriviMostraIlTastoGlobale)
{
    const std::pair<SceltaScorciatoia, QString> casi[] = {
        {SceltaScorciatoia::controlloOpzioneSpazio, "Scrivi o detta…\tCtrl+Alt+Space"},
        {SceltaScorciatoia::maiuscoleOpzioneSpazio, "Scrivi o detta…\tAlt+Shift+Space"},
        {SceltaScorciatoia::spenta, "Scrivi o detta…"},
        {SceltaScorciatoia::opzioneSpazio, "Scrivi o detta…\tAlt+Space"},
    };
    for (const auto& [scelta, testo] : casi) {
        scorciatoia.scegli(scelta);
        QAction* scrivi = azione("File", "Scrivi o detta…");
        EXPECT_EQ(scrivi->text(), testo);
        EXPECT_TRUE(scrivi->shortcut().isEmpty());
    }
}

TEST_F(ComandiProva, scriviEDettaApronoIlPannello)
{
    azione("File", "Scrivi o detta…")->trigger();
    ASSERT_NE(cattura.pannello(), nullptr);
    EXPECT_EQ(dettature, 0);
    azione("File", "Detta una cosa da fare…")->trigger();
    EXPECT_EQ(dettature, 1);
}

// The editing items follow the focused text at once, without the menu being opened.
TEST_F(ComandiProva, modificaSegueIlTestoCoiTastiAMenuChiuso)
{
    auto* riga = new QLineEdit(finestra.centralWidget());
    auto* nota = new QTextEdit(finestra.centralWidget());
    riga->move(0, 0);
    nota->move(0, 40);
    riga->show();
    nota->show();
    QGuiApplication::clipboard()->clear();
    const auto attivi = [this] {
        QString s;
        for (const char* t : {"Annulla", "Ripeti", "Taglia", "Copia", "Incolla", "Seleziona tutto"})
            s += azione("Modifica", t)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    EXPECT_EQ(attivi(), "000000");

    riga->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(attivi(), "000000");
    QTest::keyClicks(riga, "ciao");
    EXPECT_EQ(attivi(), "100001");
    riga->selectAll();
    EXPECT_EQ(attivi(), "101101");
    azione("Modifica", "Copia")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ciao");
    EXPECT_EQ(attivi(), "101111");
    riga->setEchoMode(QLineEdit::Password);
    riga->deselect();
    riga->selectAll();
    EXPECT_EQ(attivi().mid(2), "0011");
    riga->setEchoMode(QLineEdit::Normal);
    riga->setReadOnly(true);
    riga->selectAll();
    EXPECT_EQ(attivi().mid(2), "0101");

    nota->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(attivi(), "000010");
    azione("Modifica", "Incolla")->trigger();
    EXPECT_EQ(nota->toPlainText(), "ciao");
    EXPECT_EQ(attivi(), "100011");
    azione("Modifica", "Annulla")->trigger();
    EXPECT_EQ(nota->toPlainText(), "");
    EXPECT_EQ(attivi(), "010010");
}

// The photo and video items: hidden with the tools off; with them on, enabled and owning
// Ctrl+1 to Ctrl+3 only while a form offering a kind is open.
TEST_F(ComandiProva, aggiungiComeSegueStrumentiEModuli)
{
    const QStringList voci{"Aggiungi come Task", "Aggiungi come Foto", "Aggiungi come Video"};
    const auto stato = [&] {
        QString s;
        for (const QString& v : voci) {
            const QAction* a = azione("File", v);
            s += QStringLiteral("%1%2%3 ").arg(a->isVisible()).arg(a->isEnabled()).arg(a->shortcut().toString());
        }
        return s.trimmed();
    };
    dati.vista->impostaStrumentiFotoVideo(false);
    EXPECT_EQ(stato(), "00 00 00");
    EXPECT_FALSE(comandi.aggiungendo());

    dati.vista->impostaStrumentiFotoVideo(true);
    EXPECT_EQ(stato(), "10 10 10");
    const QUuid modulo = QUuid::createUuid();
    aggiunta.apre(modulo);
    EXPECT_TRUE(comandi.aggiungendo());
    EXPECT_EQ(stato(), "11Ctrl+1 11Ctrl+2 11Ctrl+3");

    azione("File", "Aggiungi come Foto")->trigger();
    ASSERT_TRUE(aggiunta.richiesta());
    const StatoAggiunta::Richiesta prima = *aggiunta.richiesta();
    EXPECT_EQ(prima.scelta, SceltaAggiunta::foto);
    azione("File", "Aggiungi come Foto")->trigger();
    EXPECT_NE(aggiunta.richiesta()->gettone, prima.gettone);

    aggiunta.chiude(modulo);
    EXPECT_EQ(stato(), "10 10 10");
}

// Undo and redo: the focused text field first, then the window's undo manager.
TEST_F(ComandiProva, annullaPassaAlGestoreDellaFinestra)
{
    QAction* indietro = azione("Modifica", "Annulla");
    QAction* avanti = azione("Modifica", "Ripeti");
    EXPECT_FALSE(indietro->isEnabled());
    int fatti = 1;
    gestore.registra(this, [&] { --fatti; });
    EXPECT_TRUE(indietro->isEnabled());
    indietro->trigger();
    EXPECT_EQ(fatti, 0);
    EXPECT_FALSE(indietro->isEnabled());
    EXPECT_FALSE(avanti->isEnabled());
}

TEST(GuidaProva, laLinguaSceglieIlFile)
{
    QTemporaryDir cartella;
    const QString italiana = cartella.filePath("Guida di Tembrix Kolva.pdf");
    const QString inglese = cartella.filePath("Tembrix Kolva Guide.pdf");
    EXPECT_FALSE(ComandiZelbrani::guida(LinguaModelli::italiano, cartella.path()));
    for (const QString& f : {italiana, inglese}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const std::pair<QStringList, QString> casi[] = {
        {{"en-GB"}, inglese},
        {{"it-IT"}, italiana},
        {{"de-DE", "en-US"}, inglese},
        {{"de-DE", "fr-FR"}, italiana},
    };
    for (const auto& [lingue, attesa] : casi)
        EXPECT_EQ(ComandiZelbrani::guida(LinguaModelli::da(lingue), cartella.path()), attesa) << lingue.join(',').toStdString();
}

TEST_F(ComandiProva, guidaAssenteDisattiva)
{
    QAction* guida = azione("Aiuto", "Guida di Tembrix Kolva");
    ASSERT_NE(guida, nullptr);
    EXPECT_EQ(guida->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Question));
    EXPECT_EQ(guida->isEnabled(), ComandiZelbrani::guida().has_value());
}

} // namespace
