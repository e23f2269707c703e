// Renders one user guide from Markdown to PDF at build time:
// kolva-guida SORGENTE.md USCITA.pdf
#include "docs/guida/stampa/StampaGuida.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

#include <cstdio>

namespace {

int errore(const QString& frase)
{
    std::fprintf(stderr, "kolva-guida: %s\n", qPrintable(frase));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Text layout needs the font support of QGuiApplication, which QCoreApplication lacks.
    QGuiApplication app(argc, argv);
    const QStringList argomenti = QCoreApplication::arguments();
    if (argomenti.size() != 3)
        return errore(QStringLiteral("uso: kolva-guida SORGENTE.md USCITA.pdf"));
    QFile sorgente(argomenti[1]);
    if (!sorgente.open(QIODevice::ReadOnly | QIODevice::Text))
        return errore(QStringLiteral("non riesco a leggere «%1»: %2").arg(argomenti[1], sorgente.errorString()));
    const QFileInfo info(sorgente);
    // The closing slash makes the source's folder the base for relative names: img/a.png against
    // /guide/ gives /guide/img/a.png, while against /guide it would give /img/a.png.
    StampaGuida guida(QString::fromUtf8(sorgente.readAll()),
                      QUrl::fromLocalFile(info.absolutePath() + QLatin1Char('/')));
    // The constructor has already parsed the text and looked up its images, so this test and the
    // next stop a guide without a title or with missing images before stampa opens the output.
    if (guida.titolo().isEmpty())
        return errore(QStringLiteral("«%1» non ha un titolo («# …» in cima).").arg(argomenti[1]));
    if (!guida.immaginiMancanti().isEmpty())
        return errore(QStringLiteral("in «%1» mancano le immagini: %2")
                          .arg(argomenti[1], guida.immaginiMancanti().join(QStringLiteral(", "))));
    if (!guida.stampa(argomenti[2]))
        return errore(QStringLiteral("non riesco a scrivere «%1».").arg(argomenti[2]));
    return 0;
}
