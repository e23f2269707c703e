/*
 * Lists sharing's warnings, one row each with a button that dismisses it. A change in the warnings
 * asks for a redraw, and disegna() then empties the box and builds the rows anew, or hides it when
 * there is no sharing service or no warning.
 */
#include "Zelbrani/Viste/Cruscotto/AvvisiElenchi.h"

#include "Zelbrani/ModelliVista/ModelloRiquadri.h"
#include "Zelbrani/Servizi/Dati.h"

#include <QPushButton>

AvvisiElenchi::AvvisiElenchi(Dati& dati, QWidget* genitore)
    : RiquadroAvvisi(dati, "AvvisiElenchi", 6, RuoloColore::arancione, genitore)
{
    if (auto* c = dati.condivisione.get())
        connect(c, &Condivisione::avvisiCambiati, this, &AvvisiElenchi::richiediDisegno);
    disegna();
}

void AvvisiElenchi::disegna()
{
    svuota();
    const auto* condivisione = dati_.condivisione.get();
    const bool mostra = condivisione && !condivisione->avvisi().isEmpty();
    setVisible(mostra);
    if (!mostra)
        return;
    for (const Condivisione::Avviso& avviso : condivisione->avvisi()) {
        auto* capito = pulsante("hoCapito", ModelloRiquadri::hoCapito());
        // The id is copied because the button outlives this loop's reference.
        const QString id = avviso.id;
        connect(capito, &QPushButton::clicked, this, [this, id] {
            // The service is looked up again at the press, as it may be gone by then.
            if (dati_.condivisione)
                dati_.condivisione->nascondiAvviso(id);
        });
        riga(QStringLiteral("checklist"), avviso.testo, RuoloColore::arancione, Qt::AlignTop, {capito});
    }
}
