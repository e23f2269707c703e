/*
 * Checks the calendar account in Dati: its sync engine, its pages and the file that holds its
 * settings. The engine exists when the real store is open and the agenda is a file; with trial
 * data or an agenda in memory there is none, and the account page refuses to open. The fixture
 * supplies both kinds of agenda, ambiente() in memory and suFile() on disk, and the tests drive
 * the pages through their named widgets as a user would.
 */
#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/CalDAV/ImpostazioniAccount.h"
#include "Supporto/AmbienteDati.h"
#include "Zelbrani/Servizi/Dati.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Permission bits of a path, without the file type. A failed stat gives 0, so a missing file
// cannot pass for 0600 or 0700.
unsigned modo(const QString& percorso)
{
    struct stat s { };
    return ::stat(QFile::encodeName(percorso).constData(), &s) == 0 ? (s.st_mode & 0777) : 0;
}

// The real store on an agenda file of its own.
class DatiAccountProva : public ::testing::Test, public AmbienteDati {
protected:
    // Replaces just the agenda opener of the shared setup. The lambda holds this, so the fixture
    // must outlive any Dati built from the result.
    Dati::Ambiente suFile()
    {
        Dati::Ambiente a = ambiente();
        a.apriAgenda = [this] { return std::make_shared<agenda::BancaFile>(percorsoAgenda()); };
        return a;
    }
    QString percorsoAgenda() const { return agende.filePath(QStringLiteral("Zelbrani/Agenda.sqlite")); }

    // The agenda goes in a subfolder that the tests do not create themselves, which is why its
    // 0700 mode can be checked after a save.
    QTemporaryDir agende;
};

TEST_F(DatiAccountProva, IlMotoreDellAccountGiraSoloSullArchivioVero)
{
    Dati vero({"kolva"}, suFile());
    ASSERT_TRUE(vero.archivioVero);
    ASSERT_TRUE(vero.motore);
    EXPECT_FALSE(vero.motore->impostazioni().attivo) << "no account until the user sets one";

    Dati prova({"kolva", "--dati-prova"}, suFile());
    EXPECT_FALSE(prova.motore);
    EXPECT_FALSE(prova.pagine->apri(PagineAgenda::account));

    Dati inMemoria({"kolva"}, ambiente());
    EXPECT_FALSE(inMemoria.motore) << "a database with no file has no account to sync";
    EXPECT_FALSE(inMemoria.pagine->apri(PagineAgenda::account));
}

TEST_F(DatiAccountProva, LIndirizzoApreLaPaginaDellAccountEQuellaDegliElenchi)
{
    Dati dati({"kolva"}, suFile());
    ASSERT_TRUE(dati.pagine->apri(PagineAgenda::account));
    // A QPointer turns null when the window is destroyed, so comparing it after the second apri
    // also proves that the first window was kept.
    QPointer<QWidget> account = dati.pagine->finestraAccount();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->objectName(), "paginaAccount");
    EXPECT_TRUE(account->isVisible());
    ASSERT_TRUE(dati.pagine->apri(PagineAgenda::account));
    EXPECT_EQ(dati.pagine->finestraAccount(), account) << "opened again, the same window comes forward";

    ASSERT_TRUE(dati.pagine->apri(PagineAgenda::elenchi));
    ASSERT_TRUE(dati.pagine->finestraElenchi());
    EXPECT_EQ(dati.pagine->finestraElenchi()->objectName(), "paginaElenchi");
    dati.pagine->finestraElenchi()->close();
    account->close();
    // No event loop runs here, so deletions queued by closing the windows are delivered by hand;
    // finestraAccount() is expected to be null afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dati.pagine->finestraAccount());
}

// The password goes only into the settings file beside the agenda, private to the user.
TEST_F(DatiAccountProva, LAccountSiSalvaAccantoAllAgendaInUnFilePrivato)
{
    Dati dati({"kolva"}, suFile());
    ASSERT_TRUE(dati.pagine->apri(PagineAgenda::account));
    QWidget* pagina = dati.pagine->finestraAccount();
    pagina->findChild<QLineEdit*>(QStringLiteral("indirizzo"))->setText(QStringLiteral("https://dav.example/"));
    pagina->findChild<QLineEdit*>(QStringLiteral("utente"))->setText(QStringLiteral("anna"));
    pagina->findChild<QLineEdit*>(QStringLiteral("password"))->setText(QStringLiteral("segreta-123"));
    // click() runs the save before it returns, so the file and the engine can be read straight
    // away.
    pagina->findChild<QPushButton*>(QStringLiteral("salva"))->click();

    const QString file = Dati::percorsoAccount(percorsoAgenda());
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(percorsoAgenda()).absolutePath());
    EXPECT_EQ(agenda::ImpostazioniAccount::leggi(file).password, "segreta-123");
    EXPECT_EQ(modo(file), 0600u);
    EXPECT_EQ(modo(QFileInfo(file).absolutePath()), 0700u);
    EXPECT_EQ(dati.motore->impostazioni().utente, "anna");
    // After saving, the password stays neither in its field nor in the text of a label on the
    // page.
    EXPECT_TRUE(pagina->findChild<QLineEdit*>(QStringLiteral("password"))->text().isEmpty());
    for (const QLabel* etichetta : pagina->findChildren<QLabel*>())
        EXPECT_FALSE(etichetta->text().contains(QStringLiteral("segreta-123")));
    pagina->close();
}

// The bridge's first check waits on the database; a container closed meanwhile leaves
// sharing unstarted instead of handing it a store that is gone.
TEST_F(DatiAccountProva, UnContenitoreChiusoPrimaDelPonteNonAvviaLaCondivisione)
{
    auto dati = std::make_unique<Dati>(QStringList{"kolva"}, ambiente());
    QCoreApplication::processEvents();
    // A weak pointer watches the sharing object without keeping it alive.
    const std::weak_ptr<Condivisione> condivisione = dati->condivisione;
    dati.reset();
    // The wait keeps the event loop turning, so a late answer to the bridge's check would arrive
    // while the test is still looking.
    QTest::qWait(300);
    EXPECT_TRUE(condivisione.expired());
}

} // namespace
