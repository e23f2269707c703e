/*
 * Makes a line field and raises its length limit before setting the text, because setText cuts at
 * the limit then in force.
 */
#include "Zelbrani/Servizi/CampoTesto.h"

#include <limits>

namespace CampoTesto {

QLineEdit* nuovo(QWidget* genitore, const QString& testo)
{
    auto* campo = new QLineEdit(genitore);
    campo->setMaxLength(std::numeric_limits<int>::max());
    campo->setText(testo);
    return campo;
}

} // namespace CampoTesto
