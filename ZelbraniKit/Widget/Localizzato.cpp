/*
 * Translates a key, then copies the result piece by piece, putting the values where the
 * placeholders stand.
 */
#include "ZelbraniKit/Widget/Localizzato.h"

#include <QCoreApplication>

QString localizzato(const char* chiave, std::initializer_list<QString> valori)
{
    const QString modello = QCoreApplication::translate("ZelbraniKit", chiave);
    QString risultato;
    auto valore = valori.begin();
    qsizetype da = 0;
    // Stops when placeholders or values run out: "%@ e %@" with the single value "A" gives "A e
    // %@", and surplus values are ignored.
    for (qsizetype segnaposto = modello.indexOf(u"%@"); segnaposto >= 0 && valore != valori.end();
         segnaposto = modello.indexOf(u"%@", da)) {
        risultato += QStringView(modello).mid(da, segnaposto - da);
        risultato += *valore++;
        da = segnaposto + 2;
    }
    risultato += QStringView(modello).mid(da);
    return risultato;
}
