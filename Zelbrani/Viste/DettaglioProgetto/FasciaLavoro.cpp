#include "Zelbrani/Viste/DettaglioProgetto/FasciaLavoro.h"

FasciaLavoro::FasciaLavoro(Dati&, const QUuid& progetto, TipoLavoro tipo, QWidget* genitore)
    : QWidget(genitore)
    , progetto_(progetto)
    , tipo_(tipo)
{
    setObjectName(QStringLiteral("fasciaLavoro"));
}
