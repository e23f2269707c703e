#include "Zelbrani/Stile/Icone.h"

#include "Zelbrani/Stile/Tema.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QString percorso(const QString& id)
{
    return QStringLiteral(":/icone/") + id + QStringLiteral(".svg");
}

QString percorso(const QString& id, Icone::Peso peso)
{
    const QString pesante = percorso(id + QStringLiteral("@semibold"));
    return peso == Icone::Peso::semigrassetto && QFile::exists(pesante) ? pesante : percorso(id);
}

// The drawings are black with white marks inside filled shapes: black takes the role's
// colour, white stays white, and each pixel keeps its coverage times the role's opacity.
void tinteggia(QImage& tela, const QColor& tinta)
{
    for (int y = 0; y < tela.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(tela.scanLine(y));
        for (int x = 0; x < tela.width(); ++x) {
            const QColor punto = QColor::fromRgba(riga[x]);
            if (punto.alpha() == 0)
                continue;
            const double chiaro = punto.valueF();
            const auto misto = [chiaro](double da) { return da + (1.0 - da) * chiaro; };
            QColor fuori = QColor::fromRgbF(float(misto(tinta.redF())), float(misto(tinta.greenF())),
                                            float(misto(tinta.blueF())), float(punto.alphaF() * tinta.alphaF()));
            riga[x] = fuori.rgba();
        }
    }
}

QPixmap disegna(const QString& id, const QColor& tinta, int lato, Icone::Peso peso, qreal rapporto)
{
    if (!Icone::esiste(id))
        return {};
    QSvgRenderer disegno(percorso(id, peso));
    QImage tela(QSize(lato, lato) * rapporto, QImage::Format_ARGB32);
    tela.fill(Qt::transparent);
    {
        QPainter pittore(&tela);
        pittore.setRenderHint(QPainter::Antialiasing);
        disegno.render(&pittore, QRectF(QPointF(0, 0), QSizeF(tela.size())));
    }
    tinteggia(tela, tinta);
    QPixmap risultato = QPixmap::fromImage(tela);
    risultato.setDevicePixelRatio(rapporto);
    return risultato;
}

} // namespace

namespace Icone {

QStringList ids()
{
    QStringList trovati;
    for (const QString& nome : QDir(QStringLiteral(":/icone")).entryList({QStringLiteral("*.svg")}, QDir::Files)) {
        if (!nome.contains(u'@'))
            trovati.append(nome.chopped(4));
    }
    return trovati;
}

bool esiste(const QString& id)
{
    return !id.contains(u'/') && !id.contains(u'@') && QFile::exists(percorso(id));
}

QPixmap immagine(const QString& id, RuoloColore ruolo, int lato, Peso peso)
{
    if (lato <= 0)
        return {};
    const qreal rapporto = qApp ? qApp->devicePixelRatio() : 1.0;
    const QColor tinta = Tema::colore(ruolo);
    // A list draws the same few symbols on thousands of rows: each is rendered once per
    // look (the colour follows the theme, the size the screen).
    static QHash<QString, QPixmap> fatte;
    const QString chiave =
        QStringLiteral("%1|%2|%3|%4|%5").arg(id).arg(int(peso)).arg(lato).arg(rapporto).arg(tinta.rgba(), 0, 16);
    if (const auto trovata = fatte.constFind(chiave); trovata != fatte.constEnd())
        return *trovata;
    QPixmap risultato = disegna(id, tinta, lato, peso, rapporto);
    fatte.insert(chiave, risultato);
    return risultato;
}

QIcon icona(const QString& id, RuoloColore ruolo, int lato, Peso peso)
{
    QIcon risultato;
    risultato.addPixmap(immagine(id, ruolo, lato, peso));
    return risultato;
}

QIcon programma()
{
    return QIcon(QStringLiteral(":/programma/it.tembrix.Zelbrani.svg"));
}

} // namespace Icone
