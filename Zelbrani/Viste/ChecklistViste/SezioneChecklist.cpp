#include "Zelbrani/Viste/ChecklistViste/SezioneChecklist.h"

SezioneChecklist::SezioneChecklist(Dati&, Navigazione&, const QUuid& compito, QWidget* genitore)
    : QWidget(genitore)
    , compito_(compito)
{
    setObjectName(QStringLiteral("sezioneChecklist"));
}
