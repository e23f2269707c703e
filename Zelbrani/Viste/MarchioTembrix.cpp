#include "Zelbrani/Viste/MarchioTembrix.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QString parola = QStringLiteral("tembrix");
const QString distintivo = QStringLiteral("kolva");
constexpr qreal spazio = 6;
constexpr qreal marginiLati = 5;
constexpr qreal marginiSopraSotto = 1.5;
constexpr qreal raggio = 4;

} // namespace

MarchioTembrix::MarchioTembrix(QWidget* genitore) : QWidget(genitore)
{
    setObjectName(QStringLiteral("marchioTembrix"));
    setAccessibleName(QStringLiteral("Tembrix Kolva"));
    setFixedSize(sizeHint());
}

QFont MarchioTembrix::fontParola()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(16);
    font.setWeight(QFont::Black);
    font.setStretch(QFont::Expanded);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.6);
    return font;
}

QFont MarchioTembrix::fontDistintivo()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // 9.5 pixels, which a pixel size cannot say: points at the usual 96 dots per inch.
    font.setPointSizeF(9.5 * 72 / 96);
    font.setWeight(QFont::DemiBold);
    return font;
}

MarchioTembrix::Misure MarchioTembrix::misure() const
{
    const QFontMetricsF metricheParola(fontParola());
    const QFontMetricsF metricheDistintivo(fontDistintivo());
    const QSizeF misuraParola(metricheParola.horizontalAdvance(parola), metricheParola.height());
    const QSizeF misuraDistintivo(metricheDistintivo.horizontalAdvance(distintivo) + 2 * marginiLati,
                                  metricheDistintivo.height() + 2 * marginiSopraSotto);
    const qreal altezza = std::max(misuraParola.height(), misuraDistintivo.height());
    return {
        QRectF(QPointF(0, (altezza - misuraParola.height()) / 2), misuraParola),
        QRectF(QPointF(misuraParola.width() + spazio, (altezza - misuraDistintivo.height()) / 2), misuraDistintivo)};
}

QSize MarchioTembrix::sizeHint() const
{
    const QRectF tutto = misure().parola.united(misure().distintivo);
    return QSize(int(std::ceil(tutto.right())), int(std::ceil(tutto.bottom())));
}

void MarchioTembrix::paintEvent(QPaintEvent*)
{
    const Misure m = misure();
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    const QColor primario = palette().color(QPalette::WindowText);

    pittore.setFont(fontParola());
    pittore.setPen(primario);
    pittore.drawText(m.parola, Qt::AlignCenter, parola);

    QColor sfondo = primario;
    sfondo.setAlphaF(0.07f);
    QPainterPath forma;
    forma.addRoundedRect(m.distintivo, raggio, raggio);
    pittore.fillPath(forma, sfondo);
    QColor secondario = primario;
    secondario.setAlphaF(0.6f);
    pittore.setFont(fontDistintivo());
    pittore.setPen(secondario);
    pittore.drawText(m.distintivo, Qt::AlignCenter, distintivo);
}

void MarchioTembrix::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange)
        setFixedSize(sizeHint());
    QWidget::changeEvent(evento);
}
