/*
 * Checks the menu bar by finding items by title, triggering them and reading back their state,
 * keys and effects on the objects they share. One fixture builds data, services and a window for
 * each test; two others extend it, with a second menu bar over a guide folder and with a project
 * page open on one task. Callbacks that only count and a handler that only records take the place
 * of real windows and programs. Most checks come right after a change, with no menu opened in
 * between, because the items are expected to follow the state at once.
 */
#include "Zelbrani/ComandiZelbrani.h"

#include "Zelbrani/Servizi/Aggiornamenti.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/FinestrellaCattura.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "Zelbrani/Servizi/StatoAggiunta.h"
#include "Zelbrani/Viste/Scorciatoie.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The navigation keeps a raw pointer to the archive and also observes its changes, so the archive
// must stay alive for as long as the navigation is used.
std::shared_ptr<Navigazione> collegata(Dati& dati)
{
    auto navigazione = std::make_shared<Navigazione>();
    navigazione->archivio = dati.archivio.get();
    dati.archivio->aggiungiOsservatore(navigazione);
    return navigazione;
}

// Every item with a key, submenus included; the enabled ones only when `soloAttivi`.
void conTasti(const QMenu& menu, QList<std::pair<QString, QKeySequence>>& fuori, bool soloAttivi = true)
{
    // An item with a submenu is only descended into and not listed itself. Hidden items are left
    // out even when disabled ones are wanted.
    for (const QAction* a : menu.actions()) {
        if (a->menu())
            conTasti(*a->menu(), fuori, soloAttivi);
        else if ((a->isEnabled() || !soloAttivi) && a->isVisible() && !a->shortcut().isEmpty())
            fuori.append({a->text(), a->shortcut()});
    }
}

// The menu bar of a main window over test data, with its capture panel and hot key.
class ComandiProva : public ::testing::Test {
protected:
    ComandiProva()
    {
        finestra.setObjectName(QStringLiteral("principale"));
        // The window takes ownership of this empty widget, which is the parent of the text fields
        // in the editing test.
        finestra.setCentralWidget(new QWidget);
    }
    void SetUp() override
    {
        // This is done here and not in the constructor because a fatal assertion returns from its
        // function, which a constructor does not allow. Focus and key events need an active
        // window, so no test body starts before that.
        finestra.show();
        finestra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    }
    ~ComandiProva() override
    {
        // A test may have opened the panel. It is closed in the destructor's body, while every
        // member is still alive.
        if (cattura.pannello())
            cattura.pannello()->close();
    }

    // Separators become "-", so one comparison checks titles, order and grouping together. Hidden
    // items are listed too.
    QStringList titoli(const QMenu& menu) const
    {
        QStringList t;
        for (const QAction* a : menu.actions())
            t << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return t;
    }
    // Only the text before a tab is compared, so an item reading "Copia\tCtrl+C" is found as
    // "Copia". The result is null when no item matches, which some tests check on purpose; the
    // menu itself must exist, as it is dereferenced.
    QAction* azione(const QString& menu, const QString& testo) const
    {
        for (QAction* a : comandi.menu(menu)->actions()) {
            if (a->text().section(QLatin1Char('\t'), 0, 0) == testo)
                return a;
        }
        return nullptr;
    }

    // The order of the members from here on matters: the panel takes the data, the settings file
    // needs its folder, and the commands, declared last, refer to the objects above them. They are
    // therefore built after those objects and destroyed before them.
    Dati dati{{QStringLiteral("kolva"), QStringLiteral("--dati-prova")}, Dati::Ambiente{}};
    int dettature = 0;
    FinestrellaCattura cattura{dati, [this] { ++dettature; }};
    MemoriaInRAM memoria;
    ScorciatoiaCattura scorciatoia{false, [] {}, memoria};
    QTemporaryDir cartella;
    // The settings live in an .ini file in the temporary folder, so a test neither reads nor
    // changes those of the user.
    Aggiornamenti aggiornamenti{
        std::make_shared<QSettings>(cartella.filePath(QStringLiteral("impostazioni.ini")), QSettings::IniFormat)};
    StatoAggiunta aggiunta;
    sistema::GestoreAnnulla gestore;
    int impostazioni = 0;
    int vociBarra = 0;
    int mostrate = 0;
    std::shared_ptr<Navigazione> navigazione = collegata(dati);
    QMainWindow finestra;
    // The three callbacks only raise a counter each, so a test can tell which one an item called
    // and how many times.
    ComandiZelbrani comandi{
        *finestra.menuBar(),
        {cattura, scorciatoia, aggiornamenti, aggiunta, *dati.vista, &gestore, *navigazione, dati.archivio},
        {[this] { ++impostazioni; }, [this] { ++vociBarra; }, [this] { ++mostrate; }}};
};

TEST_F(ComandiProva, iMenuNelLoroOrdine)
{
    QStringList menu;
    for (const QAction* a : finestra.menuBar()->actions())
        menu << a->text();
    // Each title carries its Alt access key, one letter per menu.
    EXPECT_EQ(menu, (QStringList{"&Kolva", "&File", "&Modifica", "&Vista", "&Task", "&Aiuto"}));
    // The whole menu is compared, separators included: an item added, removed or moved there needs
    // the same change in this list.
    EXPECT_EQ(titoli(*comandi.menu("Kolva")),
              (QStringList{"Informazioni su Kolva", "Controlla aggiornamenti…", "Icona nel pannello…", "-",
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
    // The same action is kept through the test, as its enabled state must change in place and not
    // only when the item is looked up again.
    QAction* controlla = azione("Kolva", "Controlla aggiornamenti…");
    EXPECT_FALSE(controlla->isEnabled());
    aggiornamenti.controller().avvia();
    EXPECT_TRUE(controlla->isEnabled());
    // The spy is in place before the trigger and is read right after it with no wait, so the
    // outcome must be emitted during the trigger, and once.
    QSignalSpy esiti(&aggiornamenti, &Aggiornamenti::esitoPerUtente);
    controlla->trigger();
    EXPECT_EQ(esiti.count(), 1);
    azione("Kolva", "Impostazioni…")->trigger();
    EXPECT_EQ(impostazioni, 1);
}

// Offscreen there is no tray: the first menu offers the tray item's entries in a window.
TEST_F(ComandiProva, senzaVassoioLaVoceNelPrimoMenu)
{
    QAction* voci = azione("Kolva", "Icona nel pannello…");
    // What follows holds only without a tray, so the test stops here on a platform that has one.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    EXPECT_TRUE(voci->isVisible());
    voci->trigger();
    EXPECT_EQ(vociBarra, 1);
}

// The hot key is shown beside "Scrivi o detta…" and never bound in the program.
// The key is shown only while the desktop holds it (the X11 suite shows it held): a setting
// that never registers, as with sample data, shows none whatever the choice.
TEST_F(ComandiProva, scriviMostraIlTastoGlobaleSoloSePreso)
{
    for (const auto scelta : {SceltaScorciatoia::controlloOpzioneSpazio, SceltaScorciatoia::maiuscoleOpzioneSpazio,
                              SceltaScorciatoia::spenta, SceltaScorciatoia::opzioneSpazio}) {
        scorciatoia.scegli(scelta);
        QAction* scrivi = azione("File", "Scrivi o detta…");
        // The lookup ignores what follows a tab, so the full text is compared here: a key written
        // after the title would fail this line.
        EXPECT_EQ(scrivi->text(), QStringLiteral("Scrivi o detta…"));
        EXPECT_TRUE(scrivi->shortcut().isEmpty());
    }
}

TEST_F(ComandiProva, scriviEDettaApronoIlPannello)
{
    azione("File", "Scrivi o detta…")->trigger();
    ASSERT_NE(cattura.pannello(), nullptr);
    // Opening the panel to write must leave the dictation counter alone; only the second item
    // raises it, through the callback given to the panel.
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
    // The clipboard belongs to the whole process and may hold text from an earlier test, while the
    // first checks need "Incolla" disabled.
    QGuiApplication::clipboard()->clear();
    // One digit for each item in the order listed, 1 when enabled: "100001" means that only
    // "Annulla" and "Seleziona tutto" can be used.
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
    // The selection adds "Taglia" and "Copia". The fifth digit stays 0 until the copy below puts
    // text on the clipboard.
    EXPECT_EQ(attivi(), "101101");
    azione("Modifica", "Copia")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "ciao");
    EXPECT_EQ(attivi(), "101111");
    riga->setEchoMode(QLineEdit::Password);
    // All the text is already selected, so it is deselected first to make the next call a real
    // change of selection.
    riga->deselect();
    riga->selectAll();
    // Dropping the first two digits leaves "Taglia", "Copia", "Incolla" and "Seleziona tutto". A
    // password field gives "0011", as its text may not be cut or copied; the read-only field below
    // gives "0101", as its text may be copied but not changed.
    EXPECT_EQ(attivi().mid(2), "0011");
    riga->setEchoMode(QLineEdit::Normal);
    riga->setReadOnly(true);
    riga->selectAll();
    EXPECT_EQ(attivi().mid(2), "0101");

    nota->setFocus();
    QApplication::processEvents();
    // The note is empty and has no history of its own, so the line's undo state must not carry
    // over. Only pasting "ciao" is possible.
    EXPECT_EQ(attivi(), "000010");
    azione("Modifica", "Incolla")->trigger();
    EXPECT_EQ(nota->toPlainText(), "ciao");
    EXPECT_EQ(attivi(), "100011");
    azione("Modifica", "Annulla")->trigger();
    EXPECT_EQ(nota->toPlainText(), "");
    // With the paste undone the note is empty again: undo and select all go off, redo comes on,
    // and the clipboard still holds its text.
    EXPECT_EQ(attivi(), "010010");
}

// The photo and video items: hidden with the tools off; with them on, enabled and owning
// Ctrl+1 to Ctrl+3 only while a form offering a kind is open.
TEST_F(ComandiProva, aggiungiComeSegueStrumentiEModuli)
{
    const QStringList voci{"Aggiungi come Task", "Aggiungi come Foto", "Aggiungi come Video"};
    // Each item gives visible, enabled and key in a row: "11Ctrl+1" is shown, enabled and holds
    // its key, while "10" is shown but disabled and without one.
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
    // This is a copy because the second trigger replaces the stored request, and the old token is
    // needed for the comparison.
    const StatoAggiunta::Richiesta prima = *aggiunta.richiesta();
    EXPECT_EQ(prima.scelta, SceltaAggiunta::foto);
    azione("File", "Aggiungi come Foto")->trigger();
    // Choosing the same kind twice must count as two requests, so the token changes although the
    // choice does not.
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
    // The step captures a local by reference, so it must not run after the test has ended. It
    // lowers the count from 1, and a 0 below shows that it ran exactly once.
    gestore.registra(this, [&] { --fatti; });
    EXPECT_TRUE(indietro->isEnabled());
    indietro->trigger();
    EXPECT_EQ(fatti, 0);
    EXPECT_FALSE(indietro->isEnabled());
    // The undone step registered no opposite step while it ran, so there is nothing to redo.
    EXPECT_FALSE(avanti->isEnabled());
}

TEST(GuidaProva, laLinguaSceglieIlFile)
{
    QTemporaryDir cartella;
    const QString italiana = cartella.filePath("Guida di Tembrix Kolva.pdf");
    const QString inglese = cartella.filePath("Tembrix Kolva Guide.pdf");
    // This is checked before the files are made: with no guide in the folder there is no path to
    // give back.
    EXPECT_FALSE(ComandiZelbrani::guida(LinguaModelli::italiano, cartella.path()));
    for (const QString& f : {italiana, inglese}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The first language that is Italian or English decides: "de-DE" is passed over in favour of
    // "en-US". With neither in the list the Italian guide is the fallback.
    const std::pair<QStringList, QString> casi[] = {
        {{"en-GB"}, inglese},
        {{"it-IT"}, italiana},
        {{"de-DE", "en-US"}, inglese},
        {{"de-DE", "fr-FR"}, italiana},
    };
    for (const auto& [lingue, attesa] : casi)
        EXPECT_EQ(ComandiZelbrani::guida(LinguaModelli::da(lingue), cartella.path()), attesa)
            << lingue.join(',').toStdString();
}

// Files the program hands to the desktop to open, caught before they reach it.
class FileAperti : public QObject {
    Q_OBJECT
public:
    // The desktop service calls the handler by the slot's name, so the slot and the string must
    // agree, and the class needs its meta-object from the .moc file included further down. The
    // registration holds for the whole process, so the destructor takes it back.
    FileAperti() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "apri"); }
    ~FileAperti() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList aperti;
public slots:
    void apri(const QUrl& indirizzo) { aperti << indirizzo.toLocalFile(); }
};

// A menu bar whose Help item looks for the guides in a folder of the test's own.
class GuidaProvaMenu : public ComandiProva {
protected:
    GuidaProvaMenu()
    {
        // Answering yes here keeps the tests independent of the programs installed on the machine.
        // The test about a missing reader puts its own answer in place.
        comandiGuide.cèUnLettorePdf = [] { return true; };
    }

    QAction* voceGuida()
    {
        for (QAction* a : comandiGuide.menu(QStringLiteral("Aiuto"))->actions())
            if (a->text() == QStringLiteral("Guida di Tembrix Kolva"))
                return a;
        return nullptr;
    }
    // What the item does when the menu opens and the item is chosen.
    void apriMenuEScegli()
    {
        // The menu is never popped up, so its signal is emitted by hand; this is the moment when
        // the item looks at the files again.
        emit comandiGuide.menu(QStringLiteral("Aiuto"))->aboutToShow();
        voceGuida()->trigger();
    }
    void creaGuide()
    {
        // The fixture does not call this itself, so that a test can start with an empty folder.
        // Empty files are enough, as only their paths are compared.
        for (const QString& f : {italiana, inglese}) {
            QFile file(f);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    // The folder is declared before the two paths because they are computed from it.
    QTemporaryDir guide;
    const QString italiana = guide.filePath(QStringLiteral("Guida di Tembrix Kolva.pdf"));
    const QString inglese = guide.filePath(QStringLiteral("Tembrix Kolva Guide.pdf"));
    // The preferred languages the item reads at each use.
    QStringList lingue;
    QMainWindow altra;
    // A second menu bar over the same services. The languages come through a function and not as a
    // value, so a test can change the list after this object is built.
    ComandiZelbrani comandiGuide{
        *altra.menuBar(),
        {cattura, scorciatoia, aggiornamenti, aggiunta, *dati.vista, &gestore, *navigazione, dati.archivio},
        {[] {}, [] {}, [] {}},
        guide.path(),
        [this] { return lingue; }};
    FileAperti aperture;
};

// With no program for PDFs the item says so in a small window that shows the file's path,
// selectable, and copies it.
TEST_F(GuidaProvaMenu, senzaLettorePdfMostraIlPercorso)
{
    creaGuide();
    lingue = {QStringLiteral("it-IT")};
    comandiGuide.cèUnLettorePdf = [] { return false; };
    apriMenuEScegli();
    EXPECT_TRUE(aperture.aperti.isEmpty());
    QDialog* avviso = nullptr;
    // The item gives no handle to its window, so the test finds it by object name among the
    // visible top-level widgets. The field and buttons inside are found by name as well, so those
    // names must stay in step with the code that builds the dialog.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("guidaSenzaLettore") && w->isVisible())
            avviso = qobject_cast<QDialog*>(w);
    ASSERT_TRUE(avviso);
    auto* campo = avviso->findChild<QLineEdit*>(QStringLiteral("percorso"));
    ASSERT_TRUE(campo);
    EXPECT_EQ(campo->text(), italiana);
    EXPECT_TRUE(campo->isReadOnly());
    avviso->findChild<QPushButton*>(QStringLiteral("copia"))->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), italiana);
    avviso->findChild<QPushButton*>(QStringLiteral("chiudi"))->click();
    // Runs any deletion that closing the dialog has queued, so that nothing is left over for the
    // next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(GuidaProvaMenu, guidaAssenteDisattiva)
{
    QAction* guida = voceGuida();
    ASSERT_NE(guida, nullptr);
    // The key belongs to the item even while it is disabled for want of a guide.
    EXPECT_EQ(guida->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Question));
    EXPECT_FALSE(guida->isEnabled());
    // Opening the menu looks for the files again; with none there the item must stay disabled and
    // the trigger must open nothing.
    apriMenuEScegli();
    EXPECT_FALSE(guida->isEnabled());
    EXPECT_TRUE(aperture.aperti.isEmpty());
}

// The item follows the files as the menu opens: enabled once they are there, disabled
// again once they are gone; chosen, it opens the guide of the first preferred language
// that is Italian or English, under the same title in every language.
TEST_F(GuidaProvaMenu, guidaNellaLinguaPreferita)
{
    creaGuide();
    const std::pair<QStringList, QString> casi[] = {
        {{"it-IT"}, italiana},
        {{"en-GB"}, inglese},
        {{"de-DE", "en-US"}, inglese},
        {{"fr-FR", "de-DE"}, italiana},
    };
    for (const auto& [preferite, attesa] : casi) {
        lingue = preferite;
        // Cleared in each round, so that the comparison below sees only what this round opened.
        aperture.aperti.clear();
        apriMenuEScegli();
        EXPECT_TRUE(voceGuida()->isEnabled()) << preferite.join(',').toStdString();
        EXPECT_EQ(aperture.aperti, QStringList{attesa}) << preferite.join(',').toStdString();
    }
    // Only the Italian guide goes. The English one is still there, yet with Italian preferred the
    // item is disabled instead of opening the other language.
    QFile::remove(italiana);
    lingue = QStringList{QStringLiteral("it-IT")};
    aperture.aperti.clear();
    apriMenuEScegli();
    EXPECT_FALSE(voceGuida()->isEnabled());
    EXPECT_TRUE(aperture.aperti.isEmpty());
}

} // namespace

namespace {

// A project page open on a task the main window publishes as focused.
class ComandiSuUnTask : public ComandiProva {
protected:
    void SetUp() override
    {
        // This override replaces the base step, so it calls it first to have the window shown and
        // active.
        ComandiProva::SetUp();
        casa = dati.archivio->nuovoProgetto(QStringLiteral("Casa"), {}, {}, std::nullopt);
        altro = dati.archivio->nuovoProgetto(QStringLiteral("Orto"), {}, {}, std::nullopt);
        ASSERT_TRUE(casa && altro);
        compito =
            dati.archivio->aggiungi(QStringLiteral("Tinteggiare"), casa, std::nullopt, false, {}, Provenienza::mac);
        ASSERT_TRUE(compito);
        navigazione->impostaPercorso({Navigazione::Pagina::progetto(casa->id)});
        // The menus learn the focused task from this property of the window, which holds its id.
        // An empty QVariant stands for no task.
        finestra.setProperty(ComandiZelbrani::compitoInLista, QVariant::fromValue(compito->id));
    }

    // Returns the titles of all enabled, visible items with this key. It is a list so that a clash
    // shows up as two names in the failed comparison.
    QStringList tasto(const QKeySequence& tasti)
    {
        QList<std::pair<QString, QKeySequence>> tutti;
        for (const QAction* a : finestra.menuBar()->actions())
            if (a->menu())
                conTasti(*a->menu(), tutti);
        QStringList chi;
        for (const auto& [testo, t] : tutti)
            if (t == tasti)
                chi << testo.section(QLatin1Char('\t'), 0, 0);
        return chi;
    }

    std::shared_ptr<Progetto> casa;
    std::shared_ptr<Progetto> altro;
    std::shared_ptr<Compito> compito;
};

} // namespace

// With the tools on, in both states of an open capture form: every key of the table is on
// exactly one enabled command, and Ctrl+1, Ctrl+2 move between "Vista" and "File".
TEST_F(ComandiSuUnTask, ogniTastoSuUnSoloComandoInEntrambiGliStati)
{
    dati.vista->impostaStrumentiFotoVideo(true);
    // Collects the keys of both rounds, because an item may hold its key in only one of the two
    // states.
    QSet<QKeySequence> visti;
    for (const bool aggiungendo : {false, true}) {
        const QUuid modulo = QUuid::createUuid();
        if (aggiungendo)
            aggiunta.apre(modulo);
        ASSERT_EQ(comandi.aggiungendo(), aggiungendo);
        QList<std::pair<QString, QKeySequence>> tutti;
        for (const QAction* a : finestra.menuBar()->actions())
            if (a->menu())
                conTasti(*a->menu(), tutti);
        // Titles are grouped by key, so a group with more than one title is a clash, and the
        // message names the items involved.
        QMap<QKeySequence, QStringList> perTasto;
        for (const auto& [testo, tasti] : tutti)
            perTasto[tasti] << testo;
        for (auto it = perTasto.cbegin(); it != perTasto.cend(); ++it)
            EXPECT_EQ(it.value().size(), 1) << it.key().toString().toStdString() << ": "
                                            << it.value().join(", ").toStdString() << " aggiungendo=" << aggiungendo;
        QList<std::pair<QString, QKeySequence>> mostrati;
        // This pass takes disabled items too: a key whose item is off at the moment still counts
        // as present on the menus.
        for (const QAction* a : finestra.menuBar()->actions())
            if (a->menu())
                conTasti(*a->menu(), mostrati, false);
        for (const auto& [testo, tasti] : mostrati)
            visti.insert(tasti);
        EXPECT_EQ(tasto(QKeySequence(Qt::CTRL | Qt::Key_1)),
                  QStringList{aggiungendo ? QStringLiteral("Aggiungi come Task") : QStringLiteral("Cruscotto")});
        EXPECT_EQ(tasto(QKeySequence(Qt::CTRL | Qt::Key_2)),
                  QStringList{aggiungendo ? QStringLiteral("Aggiungi come Foto") : QStringLiteral("Da smistare")});
        if (aggiungendo)
            aggiunta.chiude(modulo);
    }
    // The table of shortcuts and the menus must agree: each key of the table has to have been on a
    // visible item in at least one round.
    for (const Scorciatoia& s : scorciatoie())
        EXPECT_TRUE(visti.contains(s.tasti)) << s.tasti.toString().toStdString() << " is on no item";
}

TEST_F(ComandiSuUnTask, ilMenuTaskSegueIlTaskELeModifiche)
{
    const auto voce = [&](const QString& testo) { return azione(QStringLiteral("Task"), testo); };
    // The two separators in a row before the colours are expected, as each one gives its own "-".
    EXPECT_EQ(
        titoli(*comandi.menu("Task")),
        (QStringList{"Apri il task intero", "Segna fatto", "Rimanda", "Aspetto…", "Sposta in", "-", "Cancella…", "-",
                     "-", "Rosso", "Arancione", "Giallo", "Verde", "Blu", "Viola", "Grigio", "-", "Nessun colore"}));
    for (const char* t :
         {"Apri il task intero", "Segna fatto", "Rimanda", "Aspetto…", "Sposta in", "Cancella…", "Rosso"})
        EXPECT_TRUE(voce(t)->isEnabled()) << t;
    EXPECT_FALSE(voce("Nessun colore")->isEnabled()) << "the task has no label";
    QStringList mete;
    for (const QAction* a : voce("Sposta in")->menu()->actions())
        mete << a->text();
    EXPECT_FALSE(mete.contains("Casa")) << "never the task's own project";
    EXPECT_TRUE(mete.contains("Orto"));

    // A tick from elsewhere, then the menu's own tick: both refresh the done state at once.
    voce("Segna fatto")->trigger();
    // The result is optional, so comparing it with a filled true also fails if the archive no
    // longer knows the task.
    EXPECT_EQ(dati.archivio->fatto(compito->id), std::optional<bool>(true));
    // A finished task can no longer be ticked, postponed or put on hold, but it can still be
    // opened, moved and deleted.
    for (const char* t : {"Segna fatto", "Rimanda", "Aspetto…"})
        EXPECT_FALSE(voce(t)->isEnabled()) << t;
    for (const char* t : {"Apri il task intero", "Sposta in", "Cancella…"})
        EXPECT_TRUE(voce(t)->isEnabled()) << t;
    // Lets objects that the tick left for deferred deletion go before the next item is used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    voce("Cancella…")->trigger();
    // The item only leaves a request in the navigation. The assertion stops the test before the
    // next line would read an empty one.
    ASSERT_TRUE(navigazione->cancellaRichiesta());
    EXPECT_EQ(navigazione->cancellaRichiesta()->id, compito->id);
    EXPECT_TRUE(dati.archivio->titolo(compito->id)) << "asking deletes nothing";

    // With the property emptied, the items that act on a task must go off without the menu being
    // opened.
    finestra.setProperty(ComandiZelbrani::compitoInLista, QVariant());
    for (const char* t :
         {"Apri il task intero", "Segna fatto", "Rimanda", "Aspetto…", "Sposta in", "Cancella…", "Rosso"})
        EXPECT_FALSE(voce(t)->isEnabled()) << t;
    // Here the lookup returns null: the item is absent from the menu and not merely disabled.
    EXPECT_FALSE(voce("Ho sollecitato"));
}

TEST_F(ComandiSuUnTask, vistaEFileSeguonoLaPagina)
{
    const auto voce = [&](const char* menu, const char* testo) { return azione(menu, testo); };
    EXPECT_TRUE(voce("Vista", "Per urgenza")->isEnabled());
    EXPECT_FALSE(voce("Vista", "Nascondi dettagli del task")->isEnabled()) << "no task chosen in the page";
    // The task chosen in the page is separate from the one published on the window: the latter has
    // been set since SetUp, yet only this call enables the details item.
    navigazione->impostaCompitoScelto(compito->id);
    EXPECT_TRUE(voce("Vista", "Nascondi dettagli del task")->isEnabled());
    voce("Vista", "Nascondi dettagli del task")->trigger();
    EXPECT_EQ(navigazione->richiestaChiudiPannello(), 1);

    voce("Vista", "Per mese di consegna")->trigger();
    // The grouping is stored by project id, so the choice is read back for the project whose page
    // is open.
    EXPECT_EQ(dati.vista->raggruppamento(casa->id), Raggruppamento::mesi);
    EXPECT_TRUE(voce("Vista", "Per mese di consegna")->isChecked()) << "the marks follow the preference";

    voce("File", "Nuovo task")->trigger();
    // On a project page the new task is requested from the page itself: the request count rises,
    // the main window is brought forward once and the capture panel stays closed.
    EXPECT_EQ(navigazione->richiestaNuovoTask(), 1);
    EXPECT_EQ(mostrate, 1);
    EXPECT_FALSE(cattura.pannello());

    voce("Vista", "Cruscotto")->trigger();
    // The dashboard is the empty path, so going there closes the project page, and the items that
    // depend on it go off.
    EXPECT_TRUE(navigazione->percorso().isEmpty());
    EXPECT_EQ(mostrate, 2);
    EXPECT_FALSE(voce("Vista", "Per urgenza")->isEnabled());
    EXPECT_FALSE(voce("Task", "Segna fatto")->isEnabled()) << "no project page, no task";
    voce("File", "Nuovo task")->trigger();
    EXPECT_TRUE(cattura.pannello()) << "with no project page the panel takes the task";
    // Still 2: when the panel takes the task, the main window is not brought forward.
    EXPECT_EQ(mostrate, 2);

    voce("File", "Nuovo progetto…")->trigger();
    EXPECT_TRUE(navigazione->mostraNuovoProgetto());
    voce("File", "Importa da Promemoria…")->trigger();
    EXPECT_TRUE(navigazione->mostraImporta());
    voce("Vista", "Liste")->trigger();
    EXPECT_EQ(navigazione->percorso(), QList<Navigazione::Pagina>{Navigazione::Pagina::liste()});
    dati.vista->impostaStrumentiFotoVideo(true);
    // Only the presence of the item is checked, as the lookup would return null without it.
    EXPECT_TRUE(voce("Vista", "Kit attrezzatura"));
}

#include "ComandiZelbraniTest.moc"

// F10 goes to the menu bar; Alt and a title's letter open that menu, unique in each language.
TEST_F(ComandiProva, F10ETastiDAccessoPortanoAiMenu)
{
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    // The key goes to the window and not to the menu bar, which must pick it up by itself.
    QTest::keyClick(&finestra, Qt::Key_F10);
    EXPECT_EQ(finestra.menuBar()->activeAction(), finestra.menuBar()->actions().first());
    // Leaves the menu bar's keyboard mode, so that no title stays active for the rest of the test.
    finestra.menuBar()->setActiveAction(nullptr);

    QSet<QChar> lettere;
    for (const QAction* a : finestra.menuBar()->actions()) {
        const qsizetype dove = a->text().indexOf(u'&');
        ASSERT_GE(dove, 0) << a->text().toStdString();
        // The letter after "&" is the access key: in "&File" the mark is at 0 and the letter at 1.
        // Letters are lowered because Alt ignores case, and the set drops duplicates, so equal
        // sizes below mean that no two titles share one.
        lettere.insert(a->text().at(dove + 1).toLower());
    }
    EXPECT_EQ(lettere.size(), finestra.menuBar()->actions().size());
    QTranslator inglese;
    ASSERT_TRUE(inglese.load(":/lingua/zelbrani_en.qm"));
    QSet<QChar> inglesi;
    // The translator is asked directly and never installed, so the program's texts stay as they
    // are. The titles are looked up without "&" and the first letter of each translation is taken,
    // so each of them needs a translation that is not empty.
    for (const char* titolo : {"Kolva", "File", "Modifica", "Vista", "Task", "Aiuto"})
        inglesi.insert(inglese.translate(Bundle::contesto, titolo).at(0).toLower());
    EXPECT_EQ(inglesi.size(), 6);
}
