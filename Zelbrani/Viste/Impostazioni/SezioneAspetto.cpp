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
    scelta_ = Righe::scelta(righe, Bundle::lingua().testoDi(Bundle::contesto, "Aspetto", commentoEtichetta),
                            QStringLiteral("aspetto"));
    for (const Aspetto caso : casi<Aspetto>())
        scelta_->addItem(nome(caso), raw(caso));
    connect(scelta_, &QComboBox::activated, this, [this](int indice) {
        const Aspetto scelto = casi<Aspetto>()[std::size_t(indice)];
        vista_.impostaAspetto(scelto);
        AspettoApplicazione::applica(scelto);
    });
    connect(&vista_, &PreferenzeVista::versioneCambiata, this, &SezioneAspetto::aggiorna);
    aggiorna();
}

void SezioneAspetto::aggiorna()
{
    scelta_->setCurrentIndex(scelta_->findData(raw(vista_.aspetto())));
}
