#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QLabel;

// The symbols the views name: each id ("circle", "envelope", "hourglass") is a small SVG of
// our own in the resources, drawn in the colour of a role. No desktop icon theme is asked.
namespace Icone {

QStringList ids();
bool esiste(const QString& id);
// How heavy the strokes are; a symbol without a heavier drawing keeps its own.
enum class Peso { regolare, semigrassetto };

// `lato` pixels square, at the screen's pixel ratio; an unknown id gives an empty pixmap.
QPixmap immagine(const QString& id, RuoloColore ruolo, int lato, Peso peso = Peso::regolare);
// An icon drawn whenever it is painted, so it always has the colour of the appearance on
// screen; `lato` is the size it is meant for. An unknown id gives an empty icon.
QIcon icona(const QString& id, RuoloColore ruolo, int lato = 16, Peso peso = Peso::regolare);
// Shows the symbol in a label and draws it again at every change of appearance.
void mostra(QLabel& etichetta, const QString& id, RuoloColore ruolo, int lato);

// The program's own icon (the one the desktop entry names), for its windows.
QIcon programma();

} // namespace Icone
