/*
 * Shows the proposal as a text row followed by a row of two buttons, as long as the service says
 * to show it. The buttons only call the service; its signals then queue the redraw that hides or
 * refills the box.
 */
#include "Zelbrani/Viste/Cruscotto/ProponiElenchi.h"

#include "Zelbrani/ModelliVista/ModelloRiquadri.h"
#include "Zelbrani/Servizi/Dati.h"

#include <QPushButton>

ProponiElenchi::ProponiElenchi(Dati& dati, QWidget* genitore)
    : RiquadroAvvisi(dati, "ProponiElenchi", 8, RuoloColore::accento, genitore)
{
    if (auto* c = dati.condivisione.get()) {
        // The braced list compiles because the three signals share one member pointer type; one
        // with other parameters needs its own connect().
        for (auto segnale :
             {&Condivisione::propostaCambiata, &Condivisione::specchiCambiato, &Condivisione::piuTardiCambiato})
            connect(c, segnale, this, &ProponiElenchi::richiediDisegno);
    }
    disegna();
}

void ProponiElenchi::disegna()
{
    svuota();
    const auto* condivisione = dati_.condivisione.get();
    const bool mostra = condivisione && condivisione->mostraProposta();
    setVisible(mostra);
    if (!mostra)
        return;
    riga(QStringLiteral("iphone"), ModelloRiquadri::testoProposta(condivisione->proposta()), RuoloColore::primario,
         Qt::AlignVCenter, {});
    auto* dopo = pulsante("piuTardi", ModelloRiquadri::piuTardi());
    auto* crea = pulsante("creaElenchi", ModelloRiquadri::creaElenchi(), true);
    connect(dopo, &QPushButton::clicked, this, [this] {
        if (dati_.condivisione)
            dati_.condivisione->rimandaSpecchi();
    });
    // Not awaited: the service keeps the proposal until the choice is stored.
    connect(crea, &QPushButton::clicked, this, [this] {
        if (dati_.condivisione)
            dati_.condivisione->attivaSpecchi();
    });
    // An empty text makes riga() put a stretch in its place, which pushes the buttons to the
    // right.
    riga(QString(), QString(), RuoloColore::primario, Qt::AlignVCenter, {dopo, crea});
}
