/*
 * Keeps a Space pressed with modifiers away from the button's own key handling by ignoring the
 * event, which lets it travel on to the parent.
 */
#include "Zelbrani/Viste/RigaCompito/PulsanteSpunta.h"

#include "Zelbrani/Viste/Apribile.h"

#include <QKeyEvent>

namespace {

bool spazioConModificatori(const QKeyEvent& evento)
{
    // The keypad flag is masked out: Shift+Space gives true, Space with only the keypad flag gives
    // false.
    return evento.key() == Qt::Key_Space && (evento.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier;
}

} // namespace

PulsanteSpunta::PulsanteSpunta(QWidget* genitore) : QToolButton(genitore)
{
    setObjectName(QStringLiteral("spunta"));
    setAutoRaise(true);
    // A flat button shows no focus of its own.
    Apribile::conAnello(*this, 6);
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
    // If a plain Space pressed the button and a modifier joined before the release, the button is
    // still down and must receive the release, or it would stay pressed.
    if (spazioConModificatori(*evento) && !isDown()) {
        evento->ignore();
        return;
    }
    QToolButton::keyReleaseEvent(evento);
}
