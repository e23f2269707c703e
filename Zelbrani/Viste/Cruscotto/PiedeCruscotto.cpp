/*
 * Shows the state of one service as a symbol, a text and a colour. The constructor picks the
 * signals to follow from quale, and each of them leads to aggiorna(), which reads the state of the
 * services afresh and asks the model for the line. The signals carry no data into the label, so
 * their order does not matter.
 */
#include "Zelbrani/Viste/Cruscotto/PiedeCruscotto.h"

#include "Zelbrani/ModelliVista/ModelloPiedi.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Cruscotto/EtichettaAvviso.h"

#include <QVBoxLayout>

namespace {

// The object name differs by kind, so the three footers can be told apart by findChild() or a
// style sheet.
const char* nome(PiedeCruscotto::Quale quale)
{
    switch (quale) {
    case PiedeCruscotto::Quale::widget:
        return "StatoDelWidget";
    case PiedeCruscotto::Quale::calendario:
        return "StatoDelCalendario";
    case PiedeCruscotto::Quale::promemoria:
        return "StatoDiPromemoria";
    }
    return "";
}

PiedeStato piedeDi(PiedeCruscotto::Quale quale, const StatoServizi& stato)
{
    switch (quale) {
    case PiedeCruscotto::Quale::calendario:
        return ModelloPiedi::calendario(stato);
    case PiedeCruscotto::Quale::promemoria:
        return ModelloPiedi::promemoria(stato);
    // The widget case leaves the switch for the final return, which also gives the function a
    // value on every path.
    case PiedeCruscotto::Quale::widget:
        break;
    }
    return ModelloPiedi::widget(stato);
}

} // namespace

PiedeCruscotto::PiedeCruscotto(Dati& dati, Quale quale, QWidget* genitore)
    : QWidget(genitore)
    , dati_(dati)
    , quale_(quale)
{
    setObjectName(nome(quale));
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(4);
    etichetta = new EtichettaAvviso("testo", Tipografia::font(StileTesto::didascalia), this);
    colonna->addWidget(etichetta);
    // A service pointer may be null; the footer then has no signals of that service to follow, but
    // still shows the line computed at the end of the constructor.
    switch (quale) {
    case Quale::widget:
        if (auto* s = dati.scrittore.get()) {
            connect(s, &ScrittoreIstantanea::problemaCambiato, this, &PiedeCruscotto::aggiorna);
            connect(s, &ScrittoreIstantanea::ultimaScritturaCambiata, this, &PiedeCruscotto::aggiorna);
        }
        break;
    case Quale::calendario:
        if (auto* s = dati.scadenze.get()) {
            connect(s, &SincronizzatoreScadenze::problemaCambiato, this, &PiedeCruscotto::aggiorna);
            connect(s, &SincronizzatoreScadenze::ultimaSincronizzazioneCambiata, this, &PiedeCruscotto::aggiorna);
        }
        break;
    case Quale::promemoria:
        setToolTip(TestoSemplice::perSuggerimento(ModelloPiedi::suggerimentoPromemoria()));
        if (auto* s = dati.iPhone.get()) {
            connect(s, &PonteIPhone::problemaCambiato, this, &PiedeCruscotto::aggiorna);
            connect(s, &PonteIPhone::ultimoControlloCambiato, this, &PiedeCruscotto::aggiorna);
        }
        break;
    }
    // The calendar and reminders lines are also recomputed after each finished run of the sync
    // engine, even when their own services signalled nothing. The widget line does not depend on
    // it.
    if (quale != Quale::widget && dati.motore)
        connect(dati.motore.get(), &agenda::MotoreSincronia::corsaFinita, this, &PiedeCruscotto::aggiorna);
    // The first fill, since the signals above report only later changes.
    aggiorna();
}

void PiedeCruscotto::aggiorna()
{
    const PiedeStato piede = piedeDi(quale_, StatoServizi::di(dati_));
    etichetta->imposta(piede.simbolo, piede.testo, piede.colore);
}
