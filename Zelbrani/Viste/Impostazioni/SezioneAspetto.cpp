/*
 * Shows the stored appearance in a picker; a choice goes first to the preferences, then to the
 * running application. Changes come back through versioneCambiata, which makes aggiorna read the
 * preference again.
 */
#include "Zelbrani/Viste/Impostazioni/SezioneAspetto.h"

#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Viste/Impostazioni/Righe.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QComboBox>
#include <QVBoxLayout>

SezioneAspetto::SezioneAspetto(PreferenzeVista& vista, QWidget* genitore) : QWidget(genitore), vista_(vista)
{
    setObjectName(QStringLiteral("sezioneAspetto"));
    QVBoxLayout* righe = Righe::colonna(this);
    scelta_ = Righe::sceltaDi<Aspetto>(righe, Bundle::lingua().testoDi(Bundle::contesto, "Aspetto", commentoEtichetta),
                                       QStringLiteral("aspetto"), [this](Aspetto scelto) {
                                           vista_.impostaAspetto(scelto);
                                           AspettoApplicazione::applica(scelto);
                                       });
    connect(&vista_, &PreferenzeVista::versioneCambiata, this, &SezioneAspetto::aggiorna);
    aggiorna();
}

void SezioneAspetto::aggiorna()
{
    // Setting the index from code does not emit activated, so a refresh cannot store or apply the
    // appearance a second time.
    Righe::mostra(scelta_, vista_.aspetto());
}
