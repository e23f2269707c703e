#include "Zelbrani/Viste/Cruscotto.h"

#include <QCoreApplication>

QString Cruscotto::titoloFinestra(bool datiDiProva)
{
    return datiDiProva ? QCoreApplication::translate("Cruscotto", "Tembrix Kolva — PROVA · dati di esempio")
                       : QCoreApplication::translate("Cruscotto", "Tembrix Kolva");
}
