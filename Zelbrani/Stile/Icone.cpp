/*
 * Renders the SVG symbols of the resources in the colour of a theme role. Pixmaps go through one
 * cache, which draws a symbol, tints it and keeps the result under its look. Icons hold an engine
 * that asks the theme for the colour at each painting, while labels are given a new pixmap through
 * the palette-following colouring.
 */
#include "Zelbrani/Stile/Icone.h"

#include "Zelbrani/Stile/Tema.h"

#include "Zelbrani/Stile/ColoriSeguiti.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>

namespace {

QString percorso(const QString& id)
{
    return QStringLiteral(":/icone/") + id + QStringLiteral(".svg");
}

// Falls back to the regular drawing when no "@semibold" file exists for the symbol.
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
            // The HSV value serves as the share of white: 0 gives the tint, 1 gives white. For a
            // tint channel of 0.2 and a grey of 0.5 the result is 0.2 + 0.8 * 0.5 = 0.6, which
            // keeps antialiased edges between black and white smooth.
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
    // The canvas is in device pixels: side 16 at ratio 1.5 gives 24 by 24. The format is not
    // premultiplied, so the tinting can read and write the colour channels without dividing by
    // alpha.
    QImage tela(QSize(lato, lato) * rapporto, QImage::Format_ARGB32);
    tela.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the canvas before the
        // pixels are changed.
        QPainter pittore(&tela);
        pittore.setRenderHint(QPainter::Antialiasing);
        disegno.render(&pittore, QRectF(QPointF(0, 0), QSizeF(tela.size())));
    }
    tinteggia(tela, tinta);
    QPixmap risultato = QPixmap::fromImage(tela);
    risultato.setDevicePixelRatio(rapporto);
    return risultato;
}

QString chiave(const QString& id, Icone::Peso peso, int lato, qreal rapporto, const QColor& tinta)
{
    // The colour goes in with its alpha, so roles that differ only in opacity get separate
    // entries. "circle" in regular weight, side 16, ratio 2 and opaque (0, 122, 255) gives
    // "circle|0|16|2|ff007aff".
    return QStringLiteral("%1|%2|%3|%4|%5").arg(id).arg(int(peso)).arg(lato).arg(rapporto).arg(tinta.rgba(), 0, 16);
}

// A list draws the same few symbols on thousands of rows: each is rendered once per look
// (the colour follows the theme, the size the screen).
QPixmap dallaScorta(const QString& id, const QColor& tinta, int lato, Icone::Peso peso, qreal rapporto)
{
    // Entries stay until the process ends; an unknown id is stored too, as an empty pixmap.
    static QHash<QString, QPixmap> fatte;
    const QString k = chiave(id, peso, lato, rapporto, tinta);
    if (const auto trovata = fatte.constFind(k); trovata != fatte.constEnd())
        return *trovata;
    QPixmap risultato = disegna(id, tinta, lato, peso, rapporto);
    fatte.insert(k, risultato);
    return risultato;
}

// Draws the symbol when it is painted, in the role's colour of that moment: an icon made in
// the light appearance shows in the dark one's colours as soon as the switch repaints it.
class IconaDelTema final : public QIconEngine {
public:
    IconaDelTema(QString id, RuoloColore ruolo, Icone::Peso peso) : id_(std::move(id)), ruolo_(ruolo), peso_(peso) { }

    QIconEngine* clone() const override { return new IconaDelTema(*this); }
    QString key() const override { return QStringLiteral("IconaDelTema"); }

    QPixmap pixmap(const QSize& misura, QIcon::Mode modo, QIcon::State) override
    {
        // The symbols are square, so the shorter side decides.
        const int lato = std::min(misura.width(), misura.height());
        if (lato <= 0)
            return {};
        // The size is taken as device pixels here, hence the ratio 1.0; paint() multiplies before
        // calling and sets the real ratio afterwards.
        QPixmap fatta = dallaScorta(id_, Tema::colore(ruolo_), lato, peso_, 1.0);
        // The greyed look comes from the widget style, which needs a QApplication; without one the
        // plain symbol is returned.
        if (modo != QIcon::Disabled || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return fatta;
        QStyleOption opzione;
        opzione.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(QIcon::Disabled, fatta, &opzione);
    }

    void paint(QPainter* pittore, const QRect& dove, QIcon::Mode modo, QIcon::State stato) override
    {
        const qreal rapporto = pittore->device() ? pittore->device()->devicePixelRatioF() : 1.0;
        QPixmap fatta = pixmap(dove.size() * rapporto, modo, stato);
        // A 16-pixel target at ratio 2 got a 32-pixel image, which this makes cover 16 logical
        // pixels again. The pixmap detaches on this write, so the cached one keeps its own ratio.
        fatta.setDevicePixelRatio(rapporto);
        pittore->drawPixmap(dove.topLeft(), fatta);
    }

private:
    QString id_;
    RuoloColore ruolo_;
    Icone::Peso peso_;
};

} // namespace

namespace Icone {

QStringList ids()
{
    QStringList trovati;
    for (const QString& nome : QDir(QStringLiteral(":/icone")).entryList({QStringLiteral("*.svg")}, QDir::Files)) {
        // Names with "@" are weights of a symbol, not symbols of their own; the four characters
        // cut below are ".svg".
        if (!nome.contains(u'@'))
            trovati.append(nome.chopped(4));
    }
    return trovati;
}

bool esiste(const QString& id)
{
    // A slash could lead out of the icon folder and "@" would name a weight directly, so neither
    // is accepted in an id.
    return !id.contains(u'/') && !id.contains(u'@') && QFile::exists(percorso(id));
}

QPixmap immagine(const QString& id, RuoloColore ruolo, int lato, Peso peso)
{
    if (lato <= 0)
        return {};
    const qreal rapporto = qApp ? qApp->devicePixelRatio() : 1.0;
    return dallaScorta(id, Tema::colore(ruolo), lato, peso, rapporto);
}

QIcon icona(const QString& id, RuoloColore ruolo, int lato, Peso peso)
{
    // The size is only checked here and not handed to the engine, which draws at whatever size the
    // painting asks for.
    if (!esiste(id) || lato <= 0)
        return {};
    return QIcon(new IconaDelTema(id, ruolo, peso));
}

void mostra(QLabel& etichetta, const QString& id, RuoloColore ruolo, int lato)
{
    // Capturing the label by reference holds because the colouring that stores this function is
    // the label's child. The palette is left as it is, so the call serves only to redraw.
    auto disegnaIn = [&etichetta, id, ruolo, lato](QPalette&) { etichetta.setPixmap(immagine(id, ruolo, lato)); };
    coloraSeguendoTema(etichetta, disegnaIn);
}

QIcon programma()
{
    return QIcon(QStringLiteral(":/programma/it.tembrix.Zelbrani.svg"));
}

} // namespace Icone
