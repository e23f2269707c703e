/*
 * Exercises reload requests sent to a listener over a local socket in the runtime folder. The
 * socket path is derived from XDG_RUNTIME_DIR, and the listener turns each valid message into a
 * ricarica signal once the event loop runs. The fixture points the variable at a temporary folder,
 * so each test has a path of its own.
 */
#include "Piattaforma/WidgetHost/RichiestaRicarica.h"
#include "Piattaforma/Sistema/Registro.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using widgethost::AscoltoRicarica;

// A runtime folder of the test's own, given back at the end.
class RicaricaTest : public ::testing::Test {
protected:
    RicaricaTest() { qputenv("XDG_RUNTIME_DIR", QFile::encodeName(cartella.path())); }
    ~RicaricaTest() override
    {
        // A null value means the variable was not set before, which differs from set but empty.
        if (primaDi.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", primaDi);
    }

    // The System filter is needed for a socket to be listed, since QDir leaves it out otherwise.
    QStringList voci() const
    {
        return QDir(cartella.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    }

    // Declared first, so the old value is read before the constructor body overwrites it.
    const QByteArray primaDi = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir cartella;
};

TEST_F(RicaricaTest, senzaAscoltoNonSuccedeNulla)
{
    EXPECT_EQ(widgethost::percorsoRicarica(), cartella.path() + "/it.tembrix.Zelbrani.ZelbraniWidget.ricarica");
    EXPECT_FALSE(widgethost::chiediRicarica());
    EXPECT_TRUE(voci().isEmpty());

    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(widgethost::percorsoRicarica(), std::nullopt);
    EXPECT_FALSE(widgethost::chiediRicarica());
    AscoltoRicarica ascolto;
    EXPECT_FALSE(ascolto.ascolta());
}

TEST_F(RicaricaTest, conAscoltoOgniRichiestaArriva)
{
    AscoltoRicarica ascolto;
    ASSERT_TRUE(ascolto.ascolta());
    QSignalSpy ricariche(&ascolto, &AscoltoRicarica::ricarica);
    EXPECT_TRUE(widgethost::chiediRicarica());
    EXPECT_TRUE(widgethost::chiediRicarica());
    EXPECT_TRUE(ricariche.wait(2000));
    // A wait can return after a single signal; the loop ends at the second one or after two
    // seconds without any.
    while (ricariche.count() < 2 && ricariche.wait(2000)) { }
    EXPECT_EQ(ricariche.count(), 2) << "requests are not merged";

    AscoltoRicarica secondo;
    EXPECT_FALSE(secondo.ascolta()) << "one host listens at a time";
}

TEST_F(RicaricaTest, altriMessaggiSonoIgnorati)
{
    AscoltoRicarica ascolto;
    ASSERT_TRUE(ascolto.ascolta());
    QSignalSpy ricariche(&ascolto, &AscoltoRicarica::ricarica);
    sistema::CatturaRegistro registro;
    // Wrong in three ways: a finished line with another word, the right word without its newline,
    // and 200 bytes without a newline.
    for (const QByteArray& messaggio : {QByteArray("ricaricare\n"), QByteArray("ricarica"), QByteArray(200, 'r')}) {
        QLocalSocket presa;
        presa.connectToServer(*widgethost::percorsoRicarica());
        ASSERT_TRUE(presa.waitForConnected(1000));
        presa.write(messaggio);
        presa.waitForBytesWritten(1000);
        presa.disconnectFromServer();
    }
    EXPECT_FALSE(ricariche.wait(300));
    QStringList scartati;
    for (const sistema::Voce& voce : registro.voci())
        if (voce.livello == QtWarningMsg)
            scartati.append(voce.messaggio);
    // Sorted so that the comparison does not depend on the order in which the three connections
    // were handled.
    scartati.sort();
    EXPECT_EQ(scartati,
              (QStringList{"Messaggio incompleto sulla presa di ricarica, scartato",
                           "Messaggio sconosciuto sulla presa di ricarica, scartato",
                           "Messaggio troppo lungo sulla presa di ricarica, scartato"}))
        << "each one dropped and logged";
}

TEST_F(RicaricaTest, unaPresaAbbandonataVieneRipresa)
{
    {
        // Ends with its block, so this listener is gone when the plain file is put at the path.
        AscoltoRicarica vecchio;
        ASSERT_TRUE(vecchio.ascolta());
    }
    // A host that died leaves its socket file behind.
    QFile(*widgethost::percorsoRicarica()).open(QIODevice::WriteOnly);
    AscoltoRicarica nuovo;
    ASSERT_TRUE(nuovo.ascolta());
    QSignalSpy ricariche(&nuovo, &AscoltoRicarica::ricarica);
    EXPECT_TRUE(widgethost::chiediRicarica());
    EXPECT_TRUE(ricariche.wait(2000));
}

} // namespace
