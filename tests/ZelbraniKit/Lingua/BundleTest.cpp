/*
 * Checks the lookup of interface texts, where the Italian text is itself the key and comes back
 * unchanged when no translation is found. The first tests build their own Bundle for a given
 * language or folder and read texts from it. Two others scan source files and tables on disk,
 * located from the path of this source file, so the source tree must be present when they run. The
 * last one starts the test program again as a child process, because the table behind localizza is
 * chosen once per process.
 */
#include "ZelbraniKit/Lingua/Bundle.h"

#include "Supporto/Letterali.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

TEST(Bundle, InglesePerLaTabellaIngleseItalianoAltrimenti)
{
    const Bundle inglese(LinguaModelli::inglese);
    const Bundle italiano(LinguaModelli::italiano);
    EXPECT_EQ(inglese.testo("Rosso"), "Red");
    EXPECT_EQ(italiano.testo("Rosso"), "Rosso");
    // The argument replaces %@ after the translation is picked. The quotation marks belong to the
    // text and not to the argument, so the English table can turn «%@» into “%@” around the same
    // name.
    EXPECT_EQ(inglese.testo("C'è già un progetto «%@» (anche tra gli archiviati)", {QStringLiteral("Casa")}),
              "There is already a project “Casa” (archived ones included)");
    EXPECT_EQ(italiano.testo("C'è già un progetto «%@» (anche tra gli archiviati)", {QStringLiteral("Casa")}),
              "C'è già un progetto «Casa» (anche tra gli archiviati)");
    EXPECT_EQ(inglese.testo("posto numero %lld", {qint64(11)}), "place number 11");
}

TEST(Bundle, SenzaTabellaMostraITestiItaliani)
{
    // The folder exists but holds no table. The Bundle still reports English as its choice while
    // its texts fall back to Italian: the chosen language and the loaded table are separate facts.
    QTemporaryDir vuota;
    const Bundle senzaTabella(LinguaModelli::inglese, vuota.path());
    EXPECT_EQ(senzaTabella.scelta(), LinguaModelli::inglese);
    EXPECT_EQ(senzaTabella.testo("Rosso"), "Rosso");

    // A file with the expected name but the wrong content must behave like a missing one. It is
    // closed before the new Bundle is built, so that the bytes are on disk when the load reads
    // them.
    QFile rotta(vuota.filePath("zelbrani_en.qm"));
    ASSERT_TRUE(rotta.open(QIODevice::WriteOnly));
    rotta.write("non è una tabella");
    rotta.close();
    EXPECT_EQ(Bundle(LinguaModelli::inglese, vuota.path()).testo("senza scadenza"), "senza scadenza");
}

TEST(Bundle, UnTestoSenzaTraduzioneResta)
{
    EXPECT_EQ(Bundle(LinguaModelli::inglese).testo("Nessuna traduzione qui"), "Nessuna traduzione qui");
}

// Every literal looked up anywhere in the library must have its English translation.
TEST(Bundle, OgniTestoDellaLibreriaHaLaTraduzioneInglese)
{
    // Three levels up from this file's folder, then down into the library. The assertion comes
    // first because a wrong path would give an empty scan.
    const QDir radice = QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath("../../../ZelbraniKit");
    ASSERT_TRUE(radice.exists()) << radice.path().toStdString();
    QTranslator tabella;
    ASSERT_TRUE(tabella.load(":/lingua/zelbrani_en.qm"));

    // Group 1 takes one or more adjacent string literals, so a text split over several source
    // lines counts as one key, and an escaped quote does not end a literal. A call whose argument
    // is a variable has no literal to capture and is not matched.
    static const QRegularExpression chiamata(R"re(\blocalizza\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    const auto trovate = letterali(radice, chiamata, 1);
    for (const auto& l : trovate)
        EXPECT_FALSE(tabella.translate(Bundle::contesto, l.chiave.constData()).isEmpty())
            << "manca l'inglese di \"" << l.chiave.toStdString() << "\" in " << l.file.toStdString();
    // Without a lower bound, a pattern that stopped matching would leave the loop with nothing to
    // check and the test would still pass.
    EXPECT_GT(trovate.size(), 20u);
}

// A shown sentence names the keys, places and services of this platform, in both languages:
// never the other platform's modifier glyphs, computer, system, settings panes, account,
// phone, assistant or menu bar. The texts are those of the tables and every literal handed
// to a translation call; values kept as data (a stored source title) are not sentences.
TEST(Bundle, NessunTestoNominaLAltraPiattaforma)
{
    // One pattern joined from three raw strings; the first two end with a bar so that the
    // alternation continues in the next. A bar left at the very end would add an empty alternative
    // that matches every text. Modifier names count only before a plus or minus: "Cmd+Q" matches,
    // the plain word "Comando" does not.
    static const QRegularExpression tastiMac(
        R"re([⌘⌥⇧⌃]|\b(?:Cmd|Command|Comando|Option|Opzione)\s*[-+]|\bMac\b|\bmacOS\b|iCloud|iPhone|\bSiri\b|)re"
        R"re(\bApple\b|Impostazioni di Sistema|System Settings|barra dei menu|[Mm]enu [Bb]ar\b|\bDock\b|)re"
        R"re(Elementi login|Login Items)re");
    // Commas are allowed between the literals, so a call that passes a context and then a text is
    // captured whole. The capture ends at the first argument that is not a literal.
    static const QRegularExpression chiamata(
        R"re(\b(?:localizza|tr|translate|QT_TR_NOOP|QT_TRANSLATE_NOOP|Testi::testo)\(\s*((?:"(?:[^"\\]|\\.)*"[\s,]*)+))re");
    static const QRegularExpression pezzo(R"re("((?:[^"\\]|\\.)*)")re");
    const QDir radice(QDir::cleanPath(QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath("../../..")));
    int visti = 0;
    // Counts each text it looks at, which lets the two size checks below prove that both scans
    // really found something.
    const auto controlla = [&](const QString& testo, const QString& dove) {
        ++visti;
        EXPECT_FALSE(tastiMac.match(testo).hasMatch()) << dove.toStdString() << ": " << testo.toStdString();
    };

    for (const char* cartella : {"ZelbraniKit", "Zelbrani", "Piattaforma"}) {
        QDirIterator tabelle(radice.filePath(cartella), {"*.ts"}, QDir::Files, QDirIterator::Subdirectories);
        while (tabelle.hasNext()) {
            QFile tabella(tabelle.next());
            ASSERT_TRUE(tabella.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&tabella);
            while (!xml.atEnd()) {
                if (xml.readNext() == QXmlStreamReader::StartElement
                    && (xml.name() == u"source" || xml.name() == u"translation"))
                    controlla(xml.readElementText(), tabella.fileName());
            }
            // The loop also ends on malformed XML, so without this check a broken table would pass
            // after being read only in part.
            ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        }
    }
    // Remembers how many texts came from the tables, so that the literals found in the sources can
    // be counted apart from them.
    const int nelleTabelle = visti;
    EXPECT_GT(nelleTabelle, 100);

    for (const char* cartella : {"ZelbraniKit", "Zelbrani", "Piattaforma"}) {
        QDirIterator file(radice.filePath(cartella), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (file.hasNext()) {
            QFile sorgente(file.next());
            ASSERT_TRUE(sorgente.open(QIODevice::ReadOnly));
            const QString testo = QString::fromUtf8(sorgente.readAll());
            for (const auto& trovata : chiamata.globalMatch(testo)) {
                // The pieces are joined with nothing between them, as the compiler does with
                // adjacent literals, so a forbidden term split over two of them is still found.
                // Escapes stay as written in the source.
                QString frase;
                for (const auto& p : pezzo.globalMatch(trovata.captured(1)))
                    frase += p.captured(1);
                controlla(frase, sorgente.fileName());
            }
        }
    }
    EXPECT_GT(visti - nelleTabelle, 100);
}

// The process's table is chosen once from the environment: run a fresh copy of this
// program per language, since this one has chosen already.
TEST(BundleDelProcesso, SceltoUnaVoltaDalleLingueDelSistema)
{
    // This variable tells the two roles apart: the parent finds it empty and goes on to start the
    // children, while a child finds the word it must see and returns early, so it starts no
    // process of its own.
    const QByteArray attesa = qgetenv("KOLVA_PROVA_ROSSO");
    if (!attesa.isEmpty()) {
        EXPECT_EQ(localizza("Rosso"), QString::fromUtf8(attesa));
        // The first lookup has fixed the table by now. Switching LANGUAGE to the other language
        // must change neither the next lookup nor the reported choice.
        qputenv("LANGUAGE", attesa == "Red" ? "it" : "en");
        EXPECT_EQ(localizza("Rosso"), QString::fromUtf8(attesa));
        EXPECT_EQ(Bundle::lingua().scelta(), attesa == "Red" ? LinguaModelli::inglese : LinguaModelli::italiano);
        return;
    }
    // In "en_US:it" English comes first and wins; in "fr:it_IT" French is skipped and Italian
    // decides; an empty list falls back to Italian.
    const std::pair<const char*, const char*> casi[] = {{"en_US:it", "Red"}, {"fr:it_IT", "Rosso"}, {"", "Rosso"}};
    for (const auto& [lingue, rosso] : casi) {
        QProcess figlio;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // The child inherits the rest of the environment, so these are removed to leave LANGUAGE
        // as the only source of preferences, whatever the locale of the machine.
        for (const char* variabile : {"LC_ALL", "LC_MESSAGES", "LANG"})
            ambiente.remove(variabile);
        ambiente.insert("LANGUAGE", lingue);
        ambiente.insert("KOLVA_PROVA_ROSSO", rosso);
        figlio.setProcessEnvironment(ambiente);
        figlio.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=BundleDelProcesso.*"});
        ASSERT_TRUE(figlio.waitForFinished(60000));
        const QString uscita = QString::fromUtf8(figlio.readAllStandardOutput());
        EXPECT_EQ(figlio.exitCode(), 0) << lingue << "\n" << uscita.toStdString();
        // The exit code alone is weak evidence, since a filter that matches no test can also end
        // with 0. This line proves that the child ran its one test.
        EXPECT_TRUE(uscita.contains("[  PASSED  ] 1 test.")) << lingue << "\n" << uscita.toStdString();
    }
}

} // namespace
