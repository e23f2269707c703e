/*
 * Passes the widget host ZelbraniWidget's configuration, built on the default Dintorni::sistema().
 */
#include "ZelbraniWidget/ZelbraniWidgetBundle/ZelbraniWidgetBundle.h"

#include "ZelbraniWidget/ZelbraniWidget/ZelbraniWidget.h"

widgethost::ConfigurazioneStatica ZelbraniWidgetBundle::configurazione() const
{
    return ZelbraniWidget::configurazione();
}
