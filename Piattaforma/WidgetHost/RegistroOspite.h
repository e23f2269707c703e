#pragma once

#include <QLoggingCategory>

namespace widgethost {

// The widget host's own log lines.
const QLoggingCategory& registroOspite();

} // namespace widgethost
