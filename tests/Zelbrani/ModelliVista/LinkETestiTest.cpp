/*
 * Checks text filling, the English translations, the names of the equipment lists and the rule for
 * mail links. Three of the tests scan the application's own sources: letterali() collects the
 * string literals matched by a pattern, and the tests look them up in the compiled English table
 * or report them as misplaced. They therefore need the source tree at the path known when the test
 * was built, as well as the table among the resources.
 */
#include "Zelbrani/ModelliVista/LinkMail.h"
#include "Zelbrani/ModelliVista/NomiKit.h"
#include "Zelbrani/ModelliVista/Testi.h"

#include "Supporto/Letterali.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(Testi, RiempieInUnSoloPassaggio)
{
    // The inserted text itself holds %1, %@ and %lld, which must come out as written. Filling one
    // placeholder after another over the growing result would replace them too.
    EXPECT_EQ(Testi::testo("Fatto: «%@»", {QString("50% di %1 con %@ e %lld")}), "Fatto: «50% di %1 con %@ e %lld»");
    EXPECT_EQ(Testi::testo("Da smistare · %lld", {qint64(0)}), "Da smistare · 0");
    EXPECT_EQ(Testi::testoDi(Testi::azioni, "Annulla"), "Annulla");
}

// Every literal the application looks up has its English line, in its own context.
TEST(Testi, OgniTestoDellApplicazioneHaLaTraduzioneInglese)
{
    // The path starts from this source file: three levels up from its folder is the root of the
    // tree, and the application's folder is there. Without the check, a missing folder would just
    // give no literals.
    const QDir radice = QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath("../../../Zelbrani");
    ASSERT_TRUE(radice.exists()) << radice.path().toStdString();
    QTranslator tabella;
    ASSERT_TRUE(tabella.load(":/lingua/zelbrani_en.qm"));
    // The first group is the table name of a testoDi call and stays empty for a plain testo call.
    // The second takes one or more adjacent literals, because C++ joins them into one key; its
    // number is what letterali() gets below.
    static const QRegularExpression chiamata(
        R"re(\bTesti::testo(?:Di\(Testi::(\w+),)?\(?\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    const auto trovate = letterali(radice, chiamata, 2);
    for (const auto& l : trovate) {
        // No table name means the common context, "azioni" its own, and any other name the
        // dialogs' table. A further table would need its own branch here, or its keys would be
        // looked up in the wrong context.
        const QByteArray contesto = l.gruppo.isEmpty() ? QByteArray(Bundle::contesto)
            : l.gruppo == "azioni"                     ? QByteArray(Testi::azioni)
                                                       : QByteArray(Testi::dialoghi);
        EXPECT_FALSE(tabella.translate(contesto.constData(), l.chiave.constData()).isEmpty())
            << contesto.toStdString() << ": manca l'inglese di \"" << l.chiave.toStdString() << "\" in "
            << l.file.toStdString();
    }
    // A lower bound on the matches: if the pattern stopped fitting the way calls are written, the
    // loop would check nothing and the test would pass.
    EXPECT_GT(trovate.size(), 30u);
}

// The application's own lookups go through the one table: a Qt context of their own has no
// translator behind it and would stay Italian in English.
TEST(Testi, OgniLocalizzaDellApplicazioneHaLInglese)
{
    const QDir radice = QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath("../../../Zelbrani");
    QTranslator tabella;
    ASSERT_TRUE(tabella.load(":/lingua/zelbrani_en.qm"));
    static const QRegularExpression chiamata(R"re(\blocalizza\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    const auto trovate = letterali(radice, chiamata, 1);
    for (const auto& l : trovate)
        EXPECT_FALSE(tabella.translate(Bundle::contesto, l.chiave.constData()).isEmpty())
            << "manca l'inglese di \"" << l.chiave.toStdString() << "\" in " << l.file.toStdString();
    EXPECT_GT(trovate.size(), 20u);
    // Here a match is itself the failure: a literal passed straight to Qt's own lookup is reported
    // with its file, whatever it says.
    static const QRegularExpression altraTabella(R"re(\b(?:QCoreApplication::translate|QObject::tr)\(\s*("[^"]*"))re");
    for (const auto& l : letterali(radice, altraTabella, 1))
        ADD_FAILURE() << "tabella «" << l.chiave.toStdString() << "» senza traduzioni in " << l.file.toStdString();
}

// "Annulla" alone is the undo of the last action ("Undo"); a button that closes without
// doing anything takes it from the dialogs' table, where it is "Cancel".
TEST(Testi, AnnullarePerChiudereNonDiventaUndo)
{
    const QDir radice = QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath("../../../Zelbrani");
    QTranslator tabella;
    ASSERT_TRUE(tabella.load(":/lingua/zelbrani_en.qm"));
    EXPECT_EQ(tabella.translate(Testi::dialoghi, "Annulla"), "Cancel");
    // Matches only the call with this one argument, so an undo that names its table through
    // testoDi stays allowed.
    static const QRegularExpression chiamata(R"re(\bTesti::testo\(\s*("Annulla")\s*\))re");
    for (const auto& l : letterali(radice, chiamata, 1))
        ADD_FAILURE() << "«Annulla» senza tabella in " << l.file.toStdString();
}

TEST(NomiKit, SeguonoGliStrumentiFotoVideo)
{
    EXPECT_EQ(NomiKit::pagina(true), "Kit attrezzatura");
    EXPECT_EQ(NomiKit::pagina(false), "Liste");
    EXPECT_EQ(NomiKit::uno(true), "kit");
    EXPECT_EQ(NomiKit::uno(false), "lista");
}

TEST(LinkMail, SoloMessageConQualcosaDopo)
{
    // The scheme is compared without regard to case, and something must follow the colon.
    for (const char* buono : {"message:%3Cid@x.it%3E", "MESSAGE:abc", "Message:%3CA%2Bb@x.it%3E"})
        EXPECT_TRUE(LinkMail::valido(buono)) << buono;
    // "messages:abc" and "x-message:abc" rule out a loose prefix or substring match; a space is
    // refused both inside the link and before it.
    for (const char* cattivo : {"", "message:", "messages:abc", "file:///etc/passwd", "https://x.it", "message:a b",
                                "x-message:abc", " message:abc"})
        EXPECT_FALSE(LinkMail::valido(cattivo)) << cattivo;

    QMimeData soloTesto;
    soloTesto.setText("message:abc");
    EXPECT_FALSE(LinkMail::daTrascinamento(soloTesto)) << "only a uri-list counts as a dropped link";
    QMimeData a_capo;
    // The entries end with a bare line feed, though uri-list normally uses CRLF, and the first is
    // a web link: the reader must split on either ending and go on to the first mail link.
    a_capo.setData("text/uri-list", "https://x.it\nmessage:abc\n");
    EXPECT_EQ(LinkMail::daTrascinamento(a_capo), "message:abc");
}
