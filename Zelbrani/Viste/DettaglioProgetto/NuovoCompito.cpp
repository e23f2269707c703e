#include "Zelbrani/Viste/DettaglioProgetto/NuovoCompito.h"

NuovoCompito::NuovoCompito(Dati&, Navigazione&, const QUuid& progetto, QWidget* genitore)
    : QWidget(genitore)
    , progetto_(progetto)
{
    setObjectName(QStringLiteral("nuovoCompito"));
}
