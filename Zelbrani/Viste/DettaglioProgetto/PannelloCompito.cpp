#include "Zelbrani/Viste/DettaglioProgetto/PannelloCompito.h"

PannelloCompito::PannelloCompito(Dati&, Navigazione&, const QUuid& compito, std::function<void()> chiudi, bool,
                                 QWidget* genitore)
    : QWidget(genitore)
    , compito_(compito)
    , chiudi_(std::move(chiudi))
{
    setObjectName(QStringLiteral("pannelloCompito"));
}
