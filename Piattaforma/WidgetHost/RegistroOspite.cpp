/*
 * Defines the host's logging category and hands it out through a function.
 */
#include "Piattaforma/WidgetHost/RegistroOspite.h"

namespace widgethost {

Q_LOGGING_CATEGORY(categoriaOspite, "it.tembrix.Zelbrani.WidgetHost")

const QLoggingCategory& registroOspite()
{
    return categoriaOspite();
}

} // namespace widgethost
