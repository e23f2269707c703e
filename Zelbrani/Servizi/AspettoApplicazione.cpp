#include "Zelbrani/Servizi/AspettoApplicazione.h"

#include "Zelbrani/Stile/Tema.h"

#include <QApplication>
#include <QStyle>

namespace {

struct Iniziale {
    QString stile;
    QPalette palette;
};

// What Qt chose before we changed anything, read at the first call.
const Iniziale& iniziale()
{
    static const Iniziale valore{QApplication::style()->name(), QApplication::palette()};
    return valore;
}

} // namespace

QPalette AspettoApplicazione::palette(Aspetto aspetto)
{
    switch (aspetto) {
    case Aspetto::chiaro:
        return Tema::tavolozzaChiara();
    case Aspetto::scuro:
        return Tema::tavolozzaScura();
    case Aspetto::comeIlMac:
        break;
    }
    return iniziale().palette;
}

void AspettoApplicazione::applica(Aspetto aspetto)
{
    const Iniziale& prima = iniziale();
    QApplication::setStyle(aspetto == Aspetto::comeIlMac ? prima.stile : QStringLiteral("Fusion"));
    QApplication::setPalette(palette(aspetto));
}
