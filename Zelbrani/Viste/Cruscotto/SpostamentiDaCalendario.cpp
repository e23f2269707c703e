/*
 * Shows one row for each moved deadline held by the synchroniser, with a button to undo the move
 * and one to hide it. The constructor draws at once, while later changes of the moves or of the
 * clock ask for a redraw. A button calls the synchroniser and leaves the rows alone.
 */
#include "Zelbrani/Viste/Cruscotto/SpostamentiDaCalendario.h"

#include "Zelbrani/ModelliVista/ModelloRiquadri.h"
#include "Zelbrani/Servizi/Dati.h"

#include <QPushButton>

SpostamentiDaCalendario::SpostamentiDaCalendario(Dati& dati, const QDateTime& adesso, QWidget* genitore)
    : RiquadroAvvisi(dati, "SpostamentiDaCalendario", 6, RuoloColore::accento, genitore)
    , adesso_(adesso)
{
    if (auto* s = dati.scadenze.get())
        connect(s, &SincronizzatoreScadenze::spostamentiCambiati, this, &SpostamentiDaCalendario::richiediDisegno);
    disegna();
}

void SpostamentiDaCalendario::impostaAdesso(const QDateTime& adesso)
{
    if (adesso == adesso_)
        return;
    adesso_ = adesso;
    richiediDisegno();
}

void SpostamentiDaCalendario::disegna()
{
    svuota();
    const auto* scadenze = dati_.scadenze.get();
    // Hidden both without a synchroniser and with no move to show.
    setVisible(scadenze && !scadenze->spostamenti().isEmpty());
    if (!scadenze)
        return;
    for (const SpostamentoScadenza& s : scadenze->spostamenti()) {
        auto* annulla = pulsante("annulla", ModelloRiquadri::annulla());
        auto* capito = pulsante("hoCapito", ModelloRiquadri::hoCapito());
        // The closures outlive this pass of the loop, so they keep a copy of the id instead of the
        // reference.
        const QUuid id = s.id;
        connect(annulla, &QPushButton::clicked, this, [this, id] {
            if (dati_.scadenze)
                dati_.scadenze->annullaSpostamento(id);
        });
        connect(capito, &QPushButton::clicked, this, [this, id] {
            if (dati_.scadenze)
                dati_.scadenze->nascondiSpostamento(id);
        });
        riga(QStringLiteral("calendar.badge.clock"), ModelloRiquadri::testoSpostamento(s, adesso_),
             RuoloColore::primario, Qt::AlignTop, {annulla, capito});
    }
}
