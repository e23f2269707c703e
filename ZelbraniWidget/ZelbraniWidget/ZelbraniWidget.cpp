/*
 * Fills in the static configuration for the widget host: its texts, its two sizes, the provider of
 * entries and the function that turns an entry into a view. The provider and that function are
 * built from the same Dintorni.
 */
#include "ZelbraniWidget/ZelbraniWidget/ZelbraniWidget.h"

#include "ZelbraniWidget/Lingua/LinguaWidget.h"
#include "ZelbraniWidget/ZelbraniWidget/Fornitore.h"
#include "ZelbraniWidget/ZelbraniWidget/VistaWidget.h"

widgethost::ConfigurazioneStatica ZelbraniWidget::configurazione(Dintorni dintorni)
{
    widgethost::ConfigurazioneStatica configurazione;
    configurazione.kind = kind;
    configurazione.nomeVisualizzato = testoWidget("Kolva");
    configurazione.descrizione =
        testoWidget("La cosa più urgente e la prossima cosa di ogni progetto. Si spunta da qui.");
    configurazione.famiglie = {widgethost::Famiglia::medio, widgethost::Famiglia::grande};
    configurazione.fornitore = std::make_shared<const Fornitore>(dintorni);
    // Captures dintorni by value, since the function is called after this method has returned.
    configurazione.contenuto = [dintorni](const widgethost::VoceTimeline& voce, widgethost::Famiglia famiglia,
                                          widgethost::Ambiente& ambiente) -> QWidget* {
        const auto* nostra = dynamic_cast<const Voce*>(&voce);
        // An entry of another type gives no view.
        if (!nostra)
            return nullptr;
        return new VistaWidget(*nostra, famiglia, ambiente, dintorni.calendario(), dintorni.locale());
    };
    return configurazione;
}
