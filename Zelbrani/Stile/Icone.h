#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The symbols the views name: each id ("circle", "envelope", "hourglass") is a small SVG of
// our own in the resources, drawn in the colour of a role. No desktop icon theme is asked.
namespace Icone {

QStringList ids();
bool esiste(const QString& id);
// How heavy the strokes are; a symbol without a heavier drawing keeps its own.
enum class Peso { regolare, semigrassetto };

// `lato` pixels square, at the screen's pixel ratio; an unknown id gives an empty pixmap.
QPixmap immagine(const QString& id, RuoloColore ruolo, int lato, Peso peso = Peso::regolare);
QIcon icona(const QString& id, RuoloColore ruolo, int lato = 16, Peso peso = Peso::regolare);

// The program's own icon (the one the desktop entry names), for its windows.
QIcon programma();

} // namespace Icone
