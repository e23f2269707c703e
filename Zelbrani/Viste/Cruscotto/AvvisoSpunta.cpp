/*
 * Shows a capsule with a sentence and an undo button near the bottom of its parent. mostra() sets
 * the text, places the widget and, if it was hidden, lets it rise in through the Comparsa effect.
 * nascondi() hides the widget at once and leaves the way out to a separate picture, so a new
 * mostra() need not wait for it. While visible it is placed again whenever the parent changes
 * size.
 */
#include "Zelbrani/Viste/Cruscotto/AvvisoSpunta.h"

#include "Zelbrani/ModelliVista/ModelloFinestra.h"
#include "Zelbrani/Stile/EtichettaTroncata.h"
#include "Zelbrani/Stile/Tema.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

#include <algorithm>

namespace {

// Milliseconds, for the way in and the way out alike.
constexpr int durata = 200;

// Draws the toast with its soft shadow, risen from the bottom edge by `progresso` (0 at the
// edge, invisible; 1 in its place): the widget keeps its geometry while it comes in.
class Comparsa final : public QGraphicsEffect {
    Q_OBJECT
    Q_PROPERTY(qreal progresso READ progresso WRITE impostaProgresso)
public:
    explicit Comparsa(int distanza, QObject* genitore) : QGraphicsEffect(genitore), distanza_(distanza) { }

    qreal progresso() const { return progresso_; }
    // The animation writes this property at each step, and update() has the effect drawn again.
    void impostaProgresso(qreal valore)
    {
        progresso_ = valore;
        update();
    }
    // The distance is part of the bounding rectangle, so Qt must be told that the rectangle has
    // changed.
    void impostaDistanza(int distanza)
    {
        distanza_ = distanza;
        updateBoundingRect();
    }
    // Covers the shadow on each side and the whole path below, or the drawing would be cut off
    // while it is still low. A distance of 56 adds 62 below.
    QRectF boundingRectFor(const QRectF& rettangolo) const override
    {
        return rettangolo.adjusted(-ombra, -ombra, ombra, ombra + distanza_);
    }

protected:
    void draw(QPainter* pittore) override
    {
        QPoint dove;
        const QPixmap immagine = sourcePixmap(Qt::DeviceCoordinates, &dove, QGraphicsEffect::NoPad);
        if (immagine.isNull())
            return;
        // The picture comes in device coordinates, so the painter's transform is lifted while
        // drawing and put back at the end.
        const QTransform prima = pittore->worldTransform();
        pittore->setWorldTransform(QTransform());
        pittore->setOpacity(progresso_);
        // What is left of the way, in device pixels: at progress 0.25 with distance 80 and ratio 1
        // the picture sits 60 lower.
        dove.ry() += qRound((1.0 - progresso_) * distanza_ * immagine.devicePixelRatio());
        const QRectF capsula(QPointF(dove), QSizeF(immagine.size()) / immagine.devicePixelRatio());
        pittore->setRenderHint(QPainter::Antialiasing);
        pittore->setPen(Qt::NoPen);
        // Three capsules from the widest to the narrowest, with alpha 8, 16 and 24, build up a
        // shadow that darkens inwards. Each is shifted down by 2, so the widest reaches 5 below,
        // within the 6 kept in `ombra`.
        for (int giro = 3; giro > 0; --giro) {
            pittore->setBrush(QColor(0, 0, 0, 8 * (4 - giro)));
            const QRectF alone = capsula.adjusted(-giro, -giro + 2, giro, giro + 2);
            pittore->drawRoundedRect(alone, alone.height() / 2, alone.height() / 2);
        }
        pittore->drawPixmap(dove, immagine);
        pittore->setWorldTransform(prima);
    }

private:
    static constexpr int ombra = 6;
    int distanza_;
    qreal progresso_ = 1.0;
};

} // namespace

// The parent must not be null: its resizes are watched through the event filter. The widget starts
// hidden, which mostra() reads as the cue for the entrance.
AvvisoSpunta::AvvisoSpunta(QWidget* genitore) : QWidget(genitore)
{
    setObjectName("avvisoSpunta");
    setAttribute(Qt::WA_TranslucentBackground);
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(14, 8, 14, 8);
    fila->setSpacing(10);
    testo = new EtichettaTroncata(QString(), this);
    testo->setObjectName("testoAvviso");
    fila->addWidget(testo, 1);
    pulsante = new QPushButton(ModelloFinestra::annulla(), this);
    pulsante->setObjectName("annullaSpunta");
    pulsante->setFlat(true);
    pulsante->setCursor(Qt::PointingHandCursor);
    pulsante->setToolTip(ModelloFinestra::suggerimentoAnnulla());
    pulsante->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pulsante->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; color: palette(link); }"));
    fila->addWidget(pulsante);
    connect(pulsante, &QPushButton::clicked, this, &AvvisoSpunta::annulla);

    comparsa = new Comparsa(margine, this);
    setGraphicsEffect(comparsa);

    genitore->installEventFilter(this);
    hide();
}

// If the toast is already up, its text and place change with no second entrance.
void AvvisoSpunta::mostra(const QString& titolo, bool progettoAperto)
{
    const QString frase = ModelloFinestra::testoAvviso(titolo);
    // One element for assistive technologies: the sentence and its button together.
    setAccessibleName(frase + u' ' + ModelloFinestra::annulla());
    testo->impostaTesto(frase);
    margine = ModelloFinestra::margineAvviso(progettoAperto);
    // Read before show(), which would clear it.
    const bool entra = isHidden();
    show();
    raise();
    // Placed after the text and the margin are set, since the size depends on one and the height
    // above the edge on the other.
    colloca();
    if (entra)
        entrata();
}

// It comes in from the bottom edge with a fade; its place and its button are there at once.
void AvvisoSpunta::entrata()
{
    auto* effetto = static_cast<Comparsa*>(comparsa);
    // From its place down to just below the parent's edge: a margin of 20 and a height of 36 make
    // 56. It relies on colloca() having set the height.
    effetto->impostaDistanza(margine + height());
    auto* moto = new QPropertyAnimation(effetto, "progresso", this);
    moto->setObjectName(QStringLiteral("entrataAvviso"));
    moto->setDuration(durata);
    moto->setStartValue(0.0);
    moto->setEndValue(1.0);
    moto->setEasingCurve(QEasingCurve::OutCubic);
    moto->start(QAbstractAnimation::DeleteWhenStopped);
}

// It is gone at once for everything that asks; a picture of it goes out to the bottom edge.
void AvvisoSpunta::nascondi()
{
    // A second call while hidden does nothing, so only one picture leaves.
    if (isHidden())
        return;
    auto* sopra = parentWidget();
    // The picture is the parent's child, not the toast's, so hiding the toast does not hide it
    // too. Mouse events pass through it.
    auto* ombra = new QLabel(sopra);
    ombra->setObjectName(QStringLiteral("uscitaAvviso"));
    ombra->setAttribute(Qt::WA_TransparentForMouseEvents);
    ombra->setPixmap(grab());
    ombra->setGeometry(geometry());
    auto* dissolvenza = new QGraphicsOpacityEffect(ombra);
    ombra->setGraphicsEffect(dissolvenza);
    ombra->show();
    hide();
    auto* gruppo = new QParallelAnimationGroup(ombra);
    auto* discesa = new QPropertyAnimation(ombra, "pos", gruppo);
    discesa->setDuration(durata);
    // With no start value set, the movement begins from the label's present position.
    discesa->setEndValue(QPoint(ombra->x(), sopra->height()));
    discesa->setEasingCurve(QEasingCurve::InCubic);
    auto* svanisce = new QPropertyAnimation(dissolvenza, "opacity", gruppo);
    svanisce->setDuration(durata);
    svanisce->setStartValue(1.0);
    svanisce->setEndValue(0.0);
    // Deleting the label takes the effect and the animations with it, as they are its children.
    connect(gruppo, &QAbstractAnimation::finished, ombra, &QObject::deleteLater);
    gruppo->start();
}

QString AvvisoSpunta::titoloMostrato() const
{
    return testo->testoIntero();
}

bool AvvisoSpunta::eventFilter(QObject* oggetto, QEvent* evento)
{
    // A hidden toast can be skipped, because mostra() places it anyway.
    if (oggetto == parent() && evento->type() == QEvent::Resize && isVisible())
        colloca();
    return QWidget::eventFilter(oggetto, evento);
}

void AvvisoSpunta::colloca()
{
    auto* sopra = parentWidget();
    // Keeps 12 free on each side: a parent 300 wide leaves 276, and one narrower than 24 gives 0,
    // not a negative width.
    const int disponibile = qMax(0, sopra->width() - 2 * 12);
    const int larghezza = std::min({sizeHint().width(), larghezzaMassima, disponibile});
    const int altezza = sizeHint().height();
    setGeometry((sopra->width() - larghezza) / 2, sopra->height() - margine - altezza, larghezza, altezza);
    // Lays out the children now, without waiting for the event loop, so the button is in place at
    // once.
    layout()->activate();
}

void AvvisoSpunta::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    const QRectF capsula = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Half the height as radius makes the ends full semicircles.
    const qreal raggio = capsula.height() / 2;
    pittore.setBrush(Tema::colore(Materiale::regolare));
    pittore.setPen(QPen(Tema::colore(RuoloColore::separatore), 1));
    pittore.drawRoundedRect(capsula, raggio, raggio);
}

#include "AvvisoSpunta.moc"
