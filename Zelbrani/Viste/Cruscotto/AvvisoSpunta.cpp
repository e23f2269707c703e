#include "Zelbrani/Viste/Cruscotto/AvvisoSpunta.h"

#include "Zelbrani/ModelliVista/ModelloFinestra.h"
#include "Zelbrani/Stile/EtichettaTroncata.h"
#include "Zelbrani/Stile/Tema.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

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

    auto* ombra = new QGraphicsDropShadowEffect(this);
    ombra->setColor(QColor(0, 0, 0, 31));
    ombra->setBlurRadius(12);
    ombra->setOffset(0, 2);
    setGraphicsEffect(ombra);

    genitore->installEventFilter(this);
    hide();
}

void AvvisoSpunta::mostra(const QString& titolo, bool progettoAperto)
{
    const QString frase = ModelloFinestra::testoAvviso(titolo);
    // One element for assistive technologies: the sentence and its button together.
    setAccessibleName(frase + u' ' + ModelloFinestra::annulla());
    testo->impostaTesto(frase);
    margine = ModelloFinestra::margineAvviso(progettoAperto);
    show();
    raise();
    colloca();
}

void AvvisoSpunta::nascondi()
{
    hide();
}

QString AvvisoSpunta::titoloMostrato() const
{
    return testo->testoIntero();
}

bool AvvisoSpunta::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == parent() && evento->type() == QEvent::Resize && isVisible())
        colloca();
    return QWidget::eventFilter(oggetto, evento);
}

void AvvisoSpunta::colloca()
{
    auto* sopra = parentWidget();
    const int disponibile = qMax(0, sopra->width() - 2 * 12);
    const int larghezza = std::min({sizeHint().width(), larghezzaMassima, disponibile});
    const int altezza = sizeHint().height();
    setGeometry((sopra->width() - larghezza) / 2, sopra->height() - margine - altezza, larghezza, altezza);
    layout()->activate();
}

void AvvisoSpunta::paintEvent(QPaintEvent*)
{
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    const QRectF capsula = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal raggio = capsula.height() / 2;
    pittore.setBrush(Tema::colore(Materiale::regolare));
    pittore.setPen(QPen(Tema::colore(RuoloColore::separatore), 1));
    pittore.drawRoundedRect(capsula, raggio, raggio);
}
