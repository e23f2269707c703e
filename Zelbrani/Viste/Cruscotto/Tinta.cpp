#include "Zelbrani/Viste/Cruscotto/Tinta.h"

#include "Zelbrani/Stile/Tema.h"

#include <QWidget>

void tingi(QWidget& widget, RuoloColore ruolo)
{
    QPalette tavolozza = widget.palette();
    tavolozza.setColor(QPalette::WindowText, Tema::colore(ruolo));
    tavolozza.setColor(QPalette::ButtonText, Tema::colore(ruolo));
    widget.setPalette(tavolozza);
}
