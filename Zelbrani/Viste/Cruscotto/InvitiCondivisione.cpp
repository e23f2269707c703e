/*
 * Turns the service's new invitations into rows with an ignore and an add button, and accepts a
 * chosen one in a coroutine. Signals from the service lead to a queued redraw that builds the rows
 * anew, so a running acceptance is remembered by invitation id in inCorso, not on the button.
 */
#include "Zelbrani/Viste/Cruscotto/InvitiCondivisione.h"

#include "Zelbrani/ModelliVista/ModelloRiquadri.h"
#include "Zelbrani/Servizi/Dati.h"

#include <QPushButton>

InvitiCondivisione::InvitiCondivisione(Dati& dati, QWidget* genitore)
    : RiquadroAvvisi(dati, "InvitiCondivisione", 6, RuoloColore::accento, genitore)
{
    if (auto* c = dati.condivisione.get())
        connect(c, &Condivisione::invitiNuoviCambiati, this, &InvitiCondivisione::richiediDisegno);
    disegna();
}

void InvitiCondivisione::disegna()
{
    svuota();
    const auto* condivisione = dati_.condivisione.get();
    const bool mostra = condivisione && !condivisione->invitiNuovi().isEmpty();
    setVisible(mostra);
    if (!mostra)
        return;
    for (const Condivisione::Invito& invito : condivisione->invitiNuovi()) {
        auto* ignora = pulsante("ignora", ModelloRiquadri::ignora());
        auto* aggiunge = pulsante("aggiungi", ModelloRiquadri::aggiungi(), true);
        aggiunge->setEnabled(!inCorso.contains(invito.id));
        connect(ignora, &QPushButton::clicked, this, [this, id = invito.id] {
            if (dati_.condivisione)
                dati_.condivisione->ignora(id);
        });
        connect(aggiunge, &QPushButton::clicked, this, [this, invito] {
            if (dati_.condivisione)
                aggiungi(this, dati_.condivisione, invito);
        });
        riga(QStringLiteral("person.2.fill"), ModelloRiquadri::testoInvito(invito), RuoloColore::primario,
             Qt::AlignVCenter, {ignora, aggiunge});
    }
}

// Coroutine parameters are taken by value because they must outlive the click handler: the shared
// pointer keeps the service alive across the wait, while the QPointer turns null if the box goes.
QCoro::Task<> InvitiCondivisione::aggiungi(QPointer<InvitiCondivisione> vista,
                                           std::shared_ptr<Condivisione> condivisione, Condivisione::Invito invito)
{
    if (!vista || vista->inCorso.contains(invito.id)
        || !ModelloRiquadri::ancoraOfferto(condivisione->invitiNuovi(), invito.id))
        co_return;
    // Marked before the redraw, so the new button for this id comes out disabled.
    vista->inCorso.insert(invito.id);
    vista->disegna();
    co_await condivisione->accetta(invito);
    // The wait may have outlasted the box, so no member is touched before this check.
    if (!vista)
        co_return;
    vista->inCorso.remove(invito.id);
    vista->richiediDisegno();
}
