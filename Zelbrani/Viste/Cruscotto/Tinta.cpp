/*
 * Gives the theme follower a function that puts the role's colour on both plain and button text.
 */
#include "Zelbrani/Viste/Cruscotto/Tinta.h"

#include "Zelbrani/Stile/ColoriSeguiti.h"
#include "Zelbrani/Stile/Tema.h"

#include <QWidget>

void tingi(QWidget& widget, RuoloColore ruolo)
{
    coloraSeguendoTema(widget, [ruolo](QPalette& tavolozza) {
        tavolozza.setColor(QPalette::WindowText, Tema::colore(ruolo));
        tavolozza.setColor(QPalette::ButtonText, Tema::colore(ruolo));
    });
}
