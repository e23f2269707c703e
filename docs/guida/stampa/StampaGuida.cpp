#include "docs/guida/stampa/StampaGuida.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>

#include <algorithm>

namespace {

constexpr qreal corpoTesto = 10.5;
constexpr qreal corpoPiede = 8;
// The foot line's share of the page below the text, in millimetres.
constexpr qreal altezzaPiedeMm = 10;
// Images are measured in pixels of a 96 dpi screen, as Qt's text layout counts them.
constexpr qreal dpiImmagini = 96;

QString primoTitolo(const QTextDocument& documento)
{
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 1)
            return b.text();
    return {};
}

void coloraTitoli(QTextDocument& documento)
{
    QTextCursor cursore(&documento);
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        const int livello = b.blockFormat().headingLevel();
        if (livello == 0)
            continue;
        QTextBlockFormat blocco = b.blockFormat();
        blocco.setTopMargin(livello == 1 ? 0 : 14);
        blocco.setBottomMargin(livello == 1 ? 18 : 6);
        cursore.setPosition(b.position());
        cursore.setBlockFormat(blocco);
        cursore.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
        QTextCharFormat lettere;
        lettere.setForeground(QColor(livello == 1 ? 0x2F7DE1 : 0x1F2A36));
        cursore.mergeCharFormat(lettere);
    }
}

// Tables span the text's width, without rules, with some room in each cell and the
// heading row on a light ground.
void distendiTabelle(QTextFrame& cornice)
{
    for (QTextFrame* figlia : cornice.childFrames()) {
        if (auto* tabella = qobject_cast<QTextTable*>(figlia)) {
            QTextTableFormat formato = tabella->format();
            formato.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            formato.setCellPadding(4);
            formato.setCellSpacing(0);
            formato.setBorder(0);
            tabella->setFormat(formato);
            for (int c = 0; c < tabella->columns(); ++c) {
                QTextCharFormat testata = tabella->cellAt(0, c).format();
                testata.setBackground(QColor(0xE8EDF2));
                tabella->cellAt(0, c).setFormat(testata);
            }
        }
        distendiTabelle(*figlia);
    }
}

// A line in small grey italics under the image the cursor is in.
void didascalia(QTextCursor cursore, const QString& testo)
{
    cursore.movePosition(QTextCursor::EndOfBlock);
    QTextBlockFormat blocco;
    blocco.setBottomMargin(12);
    QTextCharFormat lettere;
    lettere.setFontItalic(true);
    lettere.setFontPointSize(corpoPiede + 1);
    lettere.setForeground(QColor(0x5D6B7A));
    cursore.insertBlock(blocco, lettere);
    cursore.insertText(testo);
}

} // namespace

StampaGuida::StampaGuida(const QString& markdown, const QUrl& cartella)
{
    QFont carattere(QStringLiteral("DejaVu Sans"));
    carattere.setPointSizeF(corpoTesto);
    documento_.setDefaultFont(carattere);
    documento_.setBaseUrl(cartella);
    documento_.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    titolo_ = primoTitolo(documento_);
    for (const Immagine& i : immagini())
        if (i.contenuto.isNull())
            mancanti_ << i.formato.name();
    coloraTitoli(documento_);
    distendiTabelle(*documento_.rootFrame());
}

bool StampaGuida::stampa(const QString& percorso)
{
    QPdfWriter pdf(percorso);
    pdf.setTitle(titolo_);
    pdf.setCreator(QStringLiteral("Tembrix Kolva"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 12),
                                  QPageLayout::Millimeter));
    impagina(pdf);
    QPainter pittore;
    if (!pittore.begin(&pdf))
        return false;
    const int pagine = documento_.pageCount();
    for (int p = 0; p < pagine; ++p) {
        if (p > 0)
            pdf.newPage();
        stampaPagina(pittore, p, pagine);
    }
    return pittore.end();
}

// Lays the text out in the writer's own units, leaving the foot line free on every page.
void StampaGuida::impagina(QPdfWriter& pdf)
{
    documento_.documentLayout()->setPaintDevice(&pdf);
    const QRect area = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const qreal piede = altezzaPiedeMm / 25.4 * pdf.resolution();
    larghezza_ = area.width();
    altezzaCorpo_ = area.height() - piede;
    const qreal margini = 2 * documento_.documentMargin();
    // A tall screenshot keeps a fifth of the page for its caption and the lines around it,
    // so that it never runs on over two pages.
    adattaImmagini(QSizeF(larghezza_ - margini, (altezzaCorpo_ - margini) * 0.8) * (dpiImmagini / pdf.resolution()));
    documento_.setPageSize(QSizeF(larghezza_, altezzaCorpo_));
}

// The images of the text, each with its place, its format and what its file holds.
std::vector<StampaGuida::Immagine> StampaGuida::immagini()
{
    std::vector<Immagine> trovate;
    for (QTextBlock b = documento_.begin(); b.isValid(); b = b.next())
        for (QTextBlock::iterator i = b.begin(); !i.atEnd(); ++i)
            if (i.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat formato = i.fragment().charFormat().toImageFormat();
                const QVariant file = documento_.resource(QTextDocument::ImageResource, QUrl(formato.name()));
                trovate.push_back({i.fragment(), formato, file.value<QImage>()});
            }
    return trovate;
}

// Screenshots wider or taller than the text are scaled down to fit it, keeping their shape, and
// their descriptions follow them as captions. From the last one, so that a caption added
// leaves the places of the images before it as they were.
void StampaGuida::adattaImmagini(QSizeF massima)
{
    std::vector<Immagine> trovate = immagini();
    for (auto i = trovate.rbegin(); i != trovate.rend(); ++i) {
        auto& [frammento, formato, immagine] = *i;
        if (immagine.isNull())
            continue;
        const qreal scala =
            std::min({qreal(1), massima.width() / immagine.width(), massima.height() / immagine.height()});
        formato.setWidth(immagine.width() * scala);
        formato.setHeight(immagine.height() * scala);
        QTextCursor cursore(&documento_);
        cursore.setPosition(frammento.position());
        cursore.setPosition(frammento.position() + frammento.length(), QTextCursor::KeepAnchor);
        cursore.setCharFormat(formato);
        QTextBlockFormat margini = cursore.blockFormat();
        margini.setTopMargin(4);
        margini.setBottomMargin(2);
        cursore.setBlockFormat(margini);
        didascalia(cursore, formato.property(QTextFormat::ImageAltText).toString());
    }
}

void StampaGuida::stampaPagina(QPainter& pittore, int pagina, int pagine)
{
    const QRectF corpo(0, pagina * altezzaCorpo_, larghezza_, altezzaCorpo_);
    pittore.save();
    pittore.translate(0, -corpo.top());
    documento_.drawContents(&pittore, corpo);
    pittore.restore();

    QFont piccolo = documento_.defaultFont();
    piccolo.setPointSizeF(corpoPiede);
    pittore.setFont(piccolo);
    pittore.setPen(QColor(0x5D6B7A));
    const QRectF piede(0, altezzaCorpo_, larghezza_, pittore.device()->height() - altezzaCorpo_);
    pittore.drawText(piede, Qt::AlignLeft | Qt::AlignBottom, titolo_);
    pittore.drawText(piede, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(pagina + 1).arg(pagine));
}
