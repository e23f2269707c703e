#include "Zelbrani/Viste/RigaCompito/PulsanteSpunta.h"

#include <QKeyEvent>

namespace {

bool spazioConModificatori(const QKeyEvent& evento)
{
    return evento.key() == Qt::Key_Space && (evento.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier;
}

} // namespace

PulsanteSpunta::PulsanteSpunta(QWidget* genitore) : QToolButton(genitore)
{
    setObjectName(QStringLiteral("spunta"));
    setAutoRaise(true);
}

void PulsanteSpunta::keyPressEvent(QKeyEvent* evento)
{
    if (spazioConModificatori(*evento)) {
        evento->ignore();
        return;
    }
    QToolButton::keyPressEvent(evento);
}

void PulsanteSpunta::keyReleaseEvent(QKeyEvent* evento)
{
    if (spazioConModificatori(*evento) && !isDown()) {
        evento->ignore();
        return;
    }
    QToolButton::keyReleaseEvent(evento);
}
