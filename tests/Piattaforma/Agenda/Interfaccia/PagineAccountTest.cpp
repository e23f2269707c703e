/*
 * Tests the account page and the lists page against a real Radicale server on loopback, with an
 * agenda file and settings in a temporary folder. Pages write the account into the
 * MotoreSincronia, sincronizza runs a full pass, and the tests then read the page labels, the
 * settings file and the database. The fixture collects log messages throughout each test and fails
 * it if a password appears among them. The last two tests move a list into the account and check
 * that no reminder is lost when the server is down or a write comes in the middle.
 */
#include "../Aiuti.h"
#include "Supporto/Finche.h"
#include "Supporto/RadicaleProva.h"

#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/CopiaAccount.h"
#include "Piattaforma/Agenda/Interfaccia/PaginaAccount.h"
#include "Piattaforma/Agenda/Interfaccia/PaginaElenchi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace agenda;

namespace {

// Kept outside the fixture because a Qt message handler is a plain function and carries no object.
QStringList registro;

void raccogli(QtMsgType, const QMessageLogContext& contesto, const QString& testo)
{
    // Keeps the category with the text, so a leak can be traced to its source. The category
    // pointer may be null.
    registro.append(QString::fromLatin1(contesto.category ? contesto.category : "") + u' ' + testo);
}

mode_t modo(const QString& percorso)
{
    // The mask drops the file type and keeps the permission bits: 0100600 becomes 0600. A path
    // that cannot be read gives 0, which fails every comparison with an expected mode.
    struct stat s { };
    return ::stat(QFile::encodeName(percorso).constData(), &s) == 0 ? s.st_mode & 0777 : 0;
}

// The label must exist under that name, as the result of the search is dereferenced.
QString testo(QWidget& w, const char* nome)
{
    return w.findChild<QLabel*>(QString::fromLatin1(nome))->text();
}

bool esiste(Banca& banca, const QString& elenco)
{
    const QList<Elenco> tutti = banca.elenchi();
    return std::any_of(tutti.begin(), tutti.end(), [&](const Elenco& e) { return e.id == elenco; });
}

// Every text the page shows or holds.
QStringList testi(QWidget& w)
{
    QStringList fuori;
    for (QLabel* l : w.findChildren<QLabel*>())
        fuori.append(l->text());
    // A field can hold a secret in its text, its placeholder or its displayed form, so all three
    // are collected.
    for (QLineEdit* l : w.findChildren<QLineEdit*>())
        fuori.append(l->text() + u' ' + l->placeholderText() + u' ' + l->displayText());
    return fuori;
}

// This computer's agenda file, its account engine, and a Radicale on loopback to reach.
class PagineAccount : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If the server does not start, the assertion ends SetUp and the test body is skipped.
        ASSERT_TRUE(radicale.pronto()) << radicale.registro().toStdString();
        // Turns on debug and info messages for all categories, so that the password check also
        // covers what is normally silent.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\n*.info=true"));
        registro.clear();
        precedente = qInstallMessageHandler(raccogli);
    }
    void TearDown() override
    {
        // The usual handler comes back before the checks, so nothing more is added to registro
        // while it is read.
        qInstallMessageHandler(precedente);
        QLoggingCategory::setFilterRules({});
        for (const QString& riga : registro)
            EXPECT_FALSE(riga.contains(RadicaleProva::password()) || riga.contains(QStringLiteral("parola-sbagliata")))
                << riga.toStdString();
    }

    // The config/Agenda folder is not created by the fixture, so saving an account has to create
    // it, and the first test checks its permissions too.
    QString impostazioni() const { return cartella.filePath(QStringLiteral("config/Agenda/account.json")); }

    // Fills in the form and presses save, as a user would. It starts no synchronisation: a test
    // that needs the server to be contacted calls sincronizza afterwards.
    void compila(PaginaAccount& p, const QString& indirizzo, const QString& password)
    {
        p.findChild<QLineEdit*>(QStringLiteral("indirizzo"))->setText(indirizzo);
        p.findChild<QLineEdit*>(QStringLiteral("utente"))->setText(RadicaleProva::utente());
        p.findChild<QLineEdit*>(QStringLiteral("password"))->setText(password);
        p.findChild<QCheckBox*>(QStringLiteral("attivo"))->setChecked(true);
        p.findChild<QPushButton*>(QStringLiteral("salva"))->click();
    }

    void sincronizza()
    {
        // Waits for the whole pass, then lets pending events run so that the open pages show its
        // outcome before they are read.
        prova::aspetta(motore->sincronizzaOra());
        QCoreApplication::processEvents();
    }

    RadicaleProva radicale;
    // The order of these members matters: the database path and the settings path come from the
    // folder, and the engine takes the database. Destruction runs in reverse, so the folder is
    // removed last.
    QTemporaryDir cartella;
    std::shared_ptr<BancaFile> banca = std::make_shared<BancaFile>(cartella.filePath(QStringLiteral("Agenda.sqlite")));
    std::unique_ptr<MotoreSincronia> motore = std::make_unique<MotoreSincronia>(banca, impostazioni());
    // Null until SetUp replaces the handler. TearDown runs even when SetUp stops early, and
    // installing null then restores Qt's default handler.
    QtMessageHandler precedente = nullptr;
};

TEST_F(PagineAccount, LAccountSiSalvaInUnFilePrivatoEPoiMostraDoveStaLaSincronia)
{
    PaginaAccount pagina(banca, *motore);
    EXPECT_EQ(testo(pagina, "fase"), QStringLiteral("Spento"));
    compila(pagina, radicale.indirizzo().toString(), RadicaleProva::password());
    EXPECT_EQ(testo(pagina, "esito"), QStringLiteral("Account salvato."));
    // Only the owner may read or write the file, and only the owner may enter its folder, since
    // the password is kept there.
    EXPECT_EQ(modo(impostazioni()), 0600u);
    EXPECT_EQ(modo(QFileInfo(impostazioni()).absolutePath()), 0700u);
    // The field is emptied after saving, so the password does not stay on screen.
    EXPECT_TRUE(pagina.findChild<QLineEdit*>(QStringLiteral("password"))->text().isEmpty());

    sincronizza();
    EXPECT_EQ(testo(pagina, "fase"), QStringLiteral("Aggiornato"));
    // The time of the last pass is not fixed, so it is enough that the label no longer says "Mai".
    EXPECT_NE(testo(pagina, "ultima"), QStringLiteral("Mai"));
    EXPECT_EQ(testo(pagina, "pendenti"), QStringLiteral("0"));
    EXPECT_EQ(testo(pagina, "server"), radicale.indirizzo().toString());
    EXPECT_EQ(banca->sorgenti().last().titolo, QStringLiteral("iCloud"));

    // Saved again with the field left empty, the password stays; shown again, it is nowhere.
    pagina.findChild<QPushButton*>(QStringLiteral("salva"))->click();
    // An empty field means "leave the password as it is", not "remove it".
    EXPECT_EQ(ImpostazioniAccount::leggi(impostazioni()).password, RadicaleProva::password());
    EXPECT_EQ(modo(impostazioni()), 0600u);
    // A page opened on an existing account must show its address but give no sign of its password.
    // Both pages are searched, the one that saved it and the new one.
    PaginaAccount ancora(banca, *motore);
    EXPECT_EQ(ancora.findChild<QLineEdit*>(QStringLiteral("indirizzo"))->text(), radicale.indirizzo().toString());
    for (QWidget* p : {static_cast<QWidget*>(&pagina), static_cast<QWidget*>(&ancora)}) {
        for (const QString& t : testi(*p))
            EXPECT_FALSE(t.contains(RadicaleProva::password())) << t.toStdString();
    }
}

TEST_F(PagineAccount, UnaPasswordSbagliataOUnIndirizzoInChiaroSiDiconoSullaPagina)
{
    PaginaAccount pagina(banca, *motore);
    // An unencrypted address on another host is refused at save time, before anything is written
    // to disk.
    compila(pagina, QStringLiteral("http://example.com/dav/"), RadicaleProva::password());
    EXPECT_EQ(testo(pagina, "esito").isEmpty(), false);
    EXPECT_NE(testo(pagina, "esito"), QStringLiteral("Account salvato."));
    EXPECT_FALSE(QFile::exists(impostazioni())) << "un indirizzo rifiutato non cambia nulla";

    // Saving does not try the password, so the refusal appears only once a synchronisation has
    // spoken to the server.
    compila(pagina, radicale.indirizzo().toString(), QStringLiteral("parola-sbagliata"));
    sincronizza();
    EXPECT_EQ(testo(pagina, "fase"), QStringLiteral("Nome utente o password rifiutati"));
    EXPECT_EQ(testo(pagina, "problema"), QStringLiteral("Il server ha rifiutato nome utente o password."));
    // Only the local source is listed: an account that has never been accepted adds none.
    EXPECT_EQ(banca->sorgenti().size(), 1) << "l'account non compare";
}

TEST_F(PagineAccount, ICampiNonTaglianoUnTestoLungo)
{
    PaginaAccount pagina(banca, *motore);
    // QLineEdit cuts text at 32767 characters unless its limit is raised, so 40000 characters
    // would come back shorter from a field left at the default.
    const QString lungo(40000, u'a');
    const auto campi = pagina.findChildren<QLineEdit*>();
    // Makes sure that the loop has the address, user and password fields to work on and does not
    // pass on an empty list.
    ASSERT_GE(campi.size(), 3);
    for (QLineEdit* campo : campi) {
        campo->setText(lungo);
        EXPECT_EQ(campo->text(), lungo) << campo->objectName().toStdString();
    }
}

TEST_F(PagineAccount, UnElencoSiSpostaNellAccountSoloQuandoIlServerHaTutto)
{
    // A false result means that the account was accepted without an error.
    ASSERT_FALSE(motore->impostaAccount(RadicaleProva::account(radicale.indirizzo())));
    RegoleCorsa subito;
    subito.primaAttesa = std::chrono::milliseconds(0);
    motore->impostaRegole(subito);
    sincronizza();
    const QString casa =
        banca->salvaElenco(prova::elenco(QStringLiteral("Casa"), QString::fromLatin1(BancaFile::idLocale)));
    QList<Modifica> nuove;
    for (const char* titolo : {"caldaia", "tende"}) {
        Promemoria p;
        p.elenco = casa;
        p.titolo = QString::fromUtf8(titolo);
        // The token is the list size plus one before the append, so the two changes get 1 and 2.
        // They must differ, as applica returns the ids keyed by token.
        nuove.append({Modifica::Tipo::salva, p, true, static_cast<Gettone>(nuove.size() + 1)});
    }
    const QHash<Gettone, QString> ids = banca->applica(nuove);

    // Opened after the first synchronisation, so that the account already has a group of its own
    // beside the local one.
    PaginaElenchi pagina(banca, *motore);
    const QList<QGroupBox*> gruppi = pagina.findChildren<QGroupBox*>();
    ASSERT_EQ(gruppi.size(), 2);
    EXPECT_EQ(gruppi.first()->title(), QStringLiteral("Su questo computer"));
    EXPECT_EQ(gruppi.last()->title(), QStringLiteral("Account CalDAV"));

    // With the server gone, both lists stay: the local one, and the account's copy waiting to go up.
    radicale.ferma();
    pagina.findChild<QWidget*>(QStringLiteral("elenco:") + casa)
        ->findChild<QPushButton*>(QStringLiteral("sposta"))
        ->click();
    // The move runs on after the click returns, so the page is polled until it says that the list
    // also stays here.
    ASSERT_TRUE(finche([&] { return testo(pagina, "esito").contains(QStringLiteral("resta anche qui")); }))
        << testo(pagina, "esito").toStdString();
    EXPECT_TRUE(esiste(*banca, casa));
    // The local list and its copy in the account: nothing is removed until the server has
    // everything.
    EXPECT_EQ(banca->elenchi().size(), 2);

    ASSERT_TRUE(radicale.riavvia());
    // Asks for the same move again through the engine, now that the server answers. The result is
    // tested as a value, and the local list must be gone afterwards.
    const auto fatto = prova::aspetta(motore->spostaElenco(casa));
    ASSERT_TRUE(fatto);
    QCoreApplication::processEvents();
    EXPECT_FALSE(esiste(*banca, casa));
    CopiaAccount copia(*banca);
    // Iterating over the hash gives its values, that is, the ids the reminders had before the
    // move.
    for (const QString& id : ids) {
        const auto server = copia.elementoServer(id);
        ASSERT_TRUE(server) << "stesso identificativo, ora sul server";
        // An etag is given by the server, so a filled one shows that the reminder was really
        // stored there.
        EXPECT_FALSE(server->etag.isEmpty());
    }
}

// A reminder written into the old list while its move runs is not removed with it: the list
// stays until a later move takes that one up too.
TEST_F(PagineAccount, UnPromemoriaScrittoDuranteLoSpostamentoNonSiPerde)
{
    ASSERT_FALSE(motore->impostaAccount(RadicaleProva::account(radicale.indirizzo())));
    sincronizza();
    const QString casa =
        banca->salvaElenco(prova::elenco(QStringLiteral("Casa"), QString::fromLatin1(BancaFile::idLocale)));
    // The move is started but not yet awaited, so the reminder below is written while it is still
    // under way.
    auto spostamento = motore->spostaElenco(casa);
    Promemoria tardi;
    tardi.elenco = casa;
    tardi.titolo = QStringLiteral("scritto durante");
    // The change carries token 1, and value(1) looks up the id assigned to it.
    const QString id = banca->applica({{Modifica::Tipo::salva, tardi, true, 1}}).value(1);
    // An empty result says that the move was not completed, because the old list had gained a
    // reminder in the meantime.
    EXPECT_EQ(prova::aspetta(std::move(spostamento)), std::nullopt);
    EXPECT_TRUE(esiste(*banca, casa));
    // The list was empty when the move began, so the one reminder left is the late one.
    EXPECT_EQ(banca->promemoria({casa}).size(), 1);

    // With nothing written in between, this move completes and returns the id of the list in the
    // account.
    const auto fatto = prova::aspetta(motore->spostaElenco(casa));
    ASSERT_TRUE(fatto);
    EXPECT_FALSE(esiste(*banca, casa));
    ASSERT_EQ(banca->promemoria({*fatto}).size(), 1);
    // The reminder keeps its id across the move, so references to it stay valid.
    EXPECT_EQ(banca->promemoria({*fatto}).first().id, id);
}

} // namespace
