#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFragment>
#include <QUrl>

#include <vector>

class QPainter;
class QPdfWriter;

// One user guide laid out for print: its Markdown source on A4 pages, the title (the
// source's first level-one heading) at the top of the first page, the fonts embedded and
// the title and page number at the foot of every page.
class StampaGuida {
public:
    // The images the source names are read from `cartella`.
    StampaGuida(const QString& markdown, const QUrl& cartella);

    QString titolo() const { return titolo_; }
    // The images the source names that could not be read.
    QStringList immaginiMancanti() const { return mancanti_; }

    // False when the file cannot be written.
    bool stampa(const QString& percorso);

private:
    struct Immagine {
        QTextFragment frammento;
        QTextImageFormat formato;
        QImage contenuto;
    };

    std::vector<Immagine> immagini();
    void impagina(QPdfWriter& pdf);
    void adattaImmagini(QSizeF massima);
    void stampaPagina(QPainter& pittore, int pagina, int pagine);

    QTextDocument documento_;
    QString titolo_;
    QStringList mancanti_;
    qreal altezzaCorpo_ = 0;
    qreal larghezza_ = 0;
};
