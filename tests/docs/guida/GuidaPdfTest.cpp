// The two user guides as the build renders them, read back with poppler's tools from the
// place beside the program where its Help item looks for them.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Ties a Markdown file name to a title that serves three checks: base name of the PDF, first
// heading of the source, and Title in the PDF's metadata.
struct Guida {
    const char* sorgente;
    const char* titolo;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Guida;
// otherwise a failing parameter prints as raw bytes.
void PrintTo(const Guida& guida, std::ostream* uscita)
{
    *uscita << guida.sorgente;
}

// Blocks for up to 60 seconds and returns standard output. A failure is recorded without stopping
// the test, so callers may go on with empty or partial text.
QString esegui(const QString& programma, const QStringList& argomenti)
{
    QProcess processo;
    processo.start(programma, argomenti);
    const bool finito = processo.waitForFinished(60000);
    EXPECT_TRUE(finito && processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0)
        << programma.toStdString() << ": " << processo.readAllStandardError().toStdString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// Text as it reads on the page: ligatures unfolded, one space between words.
QString piano(const QString& testo)
{
    // KC folding turns a single "ﬁ" glyph into "fi", and simplified() makes line breaks spaces, so
    // a heading wrapped over two lines still matches.
    return testo.normalized(QString::NormalizationForm_KC).simplified();
}

// The headings of a Markdown source, outside its code blocks.
QStringList titoli(const QString& markdown)
{
    QStringList trovati;
    bool codice = false;
    for (const QString& riga : markdown.split(u'\n')) {
        // A fence line flips the state and is never a heading itself, so a "# comment" inside a
        // block is skipped. Outside, section() drops the marker: "## Avvio rapido" gives "Avvio
        // rapido".
        if (riga.startsWith(QStringLiteral("```")))
            codice = !codice;
        else if (!codice && riga.startsWith(u'#'))
            trovati << riga.section(u' ', 1).trimmed();
    }
    return trovati;
}

class GuidaPdf : public ::testing::TestWithParam<Guida> {
protected:
    QString pdf() const { return QStringLiteral(KOLVA_GUIDE_PDF "/%1.pdf").arg(QString::fromUtf8(GetParam().titolo)); }
    QString sorgente() const
    {
        QFile file(QStringLiteral(KOLVA_GUIDE_SORGENTI "/") + QString::fromUtf8(GetParam().sorgente));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        return QString::fromUtf8(file.readAll());
    }
    // Page options go before the file name, and the final "-" sends the text to standard output,
    // where esegui collects it. An empty list reads the whole document.
    QString testo(const QStringList& pagine = {}) const
    {
        return esegui(QStringLiteral("pdftotext"),
                      pagine
                          + QStringList{QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf(), QStringLiteral("-")});
    }
    QString informazione(const QString& chiave) const
    {
        // Multiline mode lets ^ and $ match at each line of the report: "Pages: 12" yields "12"
        // for the key Pages, and an absent key yields an empty string.
        const QRegularExpression riga(QStringLiteral("^%1:\\s*(.*)$").arg(chiave), QRegularExpression::MultilineOption);
        return riga.match(esegui(QStringLiteral("pdfinfo"), {pdf()})).captured(1).trimmed();
    }
};

TEST_P(GuidaPdf, ilTitoloEOgniSezione)
{
    ASSERT_TRUE(QFile::exists(pdf())) << pdf().toStdString();
    const QStringList attesi = titoli(sorgente());
    // Guards first() against an empty list, and keeps the loop below from passing with nothing to
    // check.
    ASSERT_GT(attesi.size(), 10);
    EXPECT_EQ(attesi.first(), QString::fromUtf8(GetParam().titolo));
    const QString letto = piano(testo());
    for (const QString& titolo : attesi)
        EXPECT_TRUE(letto.contains(piano(titolo))) << titolo.toStdString();
}

// The title heads the first page and names the document; the pages are A4.
TEST_P(GuidaPdf, ilTitoloInCimaAllaPrimaPagina)
{
    const QString titolo = QString::fromUtf8(GetParam().titolo);
    EXPECT_EQ(informazione(QStringLiteral("Title")), titolo);
    EXPECT_TRUE(informazione(QStringLiteral("Page size")).contains(QStringLiteral("A4")));
    EXPECT_TRUE(piano(testo({QStringLiteral("-l"), QStringLiteral("1")})).startsWith(titolo));
}

// Every font travels inside the file, and each page ends with its number out of all of them.
TEST_P(GuidaPdf, caratteriIncorporatiEPagineNumerate)
{
    const QStringList righe = esegui(QStringLiteral("pdffonts"), {pdf()}).split(u'\n', Qt::SkipEmptyParts);
    // The first two lines are the table's header, so more than two means at least one font is
    // listed.
    ASSERT_GT(righe.size(), 2);
    // Anchored at the line's end because font names and types may contain spaces. The first yes/no
    // is the embedded column; a row that doesn't match captures nothing and fails.
    const QRegularExpression colonne(QStringLiteral("\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    for (const QString& carattere : righe.mid(2))
        EXPECT_EQ(colonne.match(carattere).captured(1), QStringLiteral("yes")) << carattere.toStdString();

    const int pagine = informazione(QStringLiteral("Pages")).toInt();
    // A missing or unreadable count becomes 0 and stops here, before the loop could pass without
    // reading a page.
    ASSERT_GT(pagine, 3);
    for (int p = 1; p <= pagine; ++p) {
        const QString numero = QString::number(p);
        // Equal first and last pages isolate one page, so page 3 of 12 must end in "3/12" or "3 /
        // 12".
        const QString pagina = piano(testo({QStringLiteral("-f"), numero, QStringLiteral("-l"), numero}));
        EXPECT_TRUE(pagina.endsWith(QStringLiteral("%1/%2").arg(p).arg(pagine))
                    || pagina.endsWith(QStringLiteral("%1 / %2").arg(p).arg(pagine)))
            << "pagina " << p << ": " << pagina.right(80).toStdString();
    }
}

// Every screenshot the source names is drawn in the file, with its description under it.
TEST_P(GuidaPdf, leSchermateConLaDidascalia)
{
    QStringList didascalie;
    const QRegularExpression schermata(QStringLiteral("!\\[([^\\]]*)\\]\\("));
    for (const QRegularExpressionMatch& m : schermata.globalMatch(sorgente()))
        didascalie << m.captured(1);
    ASSERT_FALSE(didascalie.isEmpty());
    const QStringList righe = esegui(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf()}).split(u'\n');
    // Keeps rows of type "image" only; a transparent picture's mask has its own "smask" row and
    // would be counted twice.
    const QRegularExpression immagine(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\s"));
    EXPECT_EQ(righe.filter(immagine).size(), didascalie.size());
    const QString letto = piano(testo());
    for (const QString& d : didascalie)
        EXPECT_TRUE(letto.contains(piano(d))) << d.toStdString();
}

// Test suffixes are the first two letters, "it" and "en", and must be unique, so another guide
// needs a different prefix.
INSTANTIATE_TEST_SUITE_P(
    Guide, GuidaPdf, ::testing::Values(Guida{"it.md", "Guida di Tembrix Kolva"}, Guida{"en.md", "Tembrix Kolva Guide"}),
    [](const ::testing::TestParamInfo<Guida>& i) { return std::string(i.param.sorgente).substr(0, 2); });

} // namespace
