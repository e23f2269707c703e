/*
 * Paints a rounded, fading highlight on a widget from an event filter, without subclassing it.
 * Pointer events and the two setters change the state, verso starts the fade it calls for, and
 * each animation step asks for a repaint.
 */
#include "Zelbrani/Viste/HoverHighlight.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QWidget>

HoverHighlight* HoverHighlight::applica(QWidget* vista, qreal raggio, bool abilitato, bool forzato)
{
    return new HoverHighlight(vista, raggio, abilitato, forzato);
}

HoverHighlight::HoverHighlight(QWidget* widget, qreal raggio, bool abilitatoAllInizio, bool forzatoAllInizio)
    : QObject(widget)
    , cornerRadius(raggio)
    , vista(widget)
    , dissolvenza(new QVariantAnimation(this))
    , abilitato(abilitatoAllInizio)
    , forzatoOra(forzatoAllInizio)
{
    // Without this attribute Qt sends the widget no hover events.
    widget->setAttribute(Qt::WA_Hover);
    widget->setCursor(Qt::PointingHandCursor);
    widget->installEventFilter(this);
    dissolvenza->setDuration(durataMs);
    dissolvenza->setEasingCurve(QEasingCurve::OutCubic);
    connect(dissolvenza, &QVariantAnimation::valueChanged, this, [this](const QVariant& valore) {
        opacitaAttuale = valore.toReal();
        if (vista)
            vista->update();
    });
    // A highlight forced from the start appears at full strength, with no fade.
    opacitaAttuale = abilitato && forzatoOra ? opacitaPiena : 0;
}

void HoverHighlight::impostaAbilitato(bool nuovo)
{
    abilitato = nuovo;
    verso();
}

void HoverHighlight::impostaForzato(bool nuovo)
{
    forzatoOra = nuovo;
    verso();
}

bool HoverHighlight::eventFilter(QObject*, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::Enter:
    case QEvent::HoverEnter:
        // Recorded even while disabled, so enabling it under a resting pointer lights it up.
        sopra = true;
        verso();
        break;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        sopra = false;
        verso();
        break;
    case QEvent::Paint:
        // The filter runs before the widget's own painting, so the highlight lies beneath what the
        // widget draws.
        dipingi();
        break;
    default:
        break;
    }
    return false;
}

// Fades towards the opacity the current state asks for.
void HoverHighlight::verso()
{
    const qreal meta = (sopra || forzatoOra) && abilitato ? opacitaPiena : 0;
    // Enter and HoverEnter can both arrive for one movement; the second must not restart the fade.
    if (dissolvenza->state() == QAbstractAnimation::Running && dissolvenza->endValue().toReal() == meta)
        return;
    dissolvenza->stop();
    if (opacitaAttuale == meta)
        return;
    // Starts from the opacity reached so far, so a pointer leaving halfway through reverses the
    // fade without a jump.
    dissolvenza->setStartValue(opacitaAttuale);
    dissolvenza->setEndValue(meta);
    dissolvenza->start();
}

void HoverHighlight::dipingi()
{
    if (!vista || opacitaAttuale <= 0)
        return;
    QColor colore = vista->palette().color(QPalette::WindowText);
    colore.setAlphaF(float(opacitaAttuale));
    QPainter pittore(vista);
    pittore.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    forma.addRoundedRect(QRectF(vista->rect()), cornerRadius, cornerRadius);
    pittore.fillPath(forma, colore);
}
