// Renders the program's SVG icon to a square PNG of the size asked, at build time.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argomenti = QCoreApplication::arguments();
    bool numero = false;
    // With a wrong argument count toInt never runs and numero stays false, so the test below
    // rejects that, a non-number and a size out of range alike.
    const int lato = argomenti.size() == 4 ? argomenti[2].toInt(&numero) : 0;
    if (!numero || lato < 16 || lato > 1024) {
        std::fprintf(stderr, "uso: kolva-icona ICONA.svg LATO USCITA.png\n");
        return 2;
    }
    QSvgRenderer svg(argomenti[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "SVG non valido: %s\n", qPrintable(argomenti[1]));
        return 1;
    }
    QImage immagine(lato, lato, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels; without this fill they would show wherever the
    // drawing leaves gaps.
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    // Without a target rectangle the drawing fills the whole image.
    svg.render(&pittore);
    pittore.end();
    if (!immagine.save(argomenti[3], "PNG")) {
        std::fprintf(stderr, "Non riesco a scrivere %s\n", qPrintable(argomenti[3]));
        return 1;
    }
    return 0;
}
