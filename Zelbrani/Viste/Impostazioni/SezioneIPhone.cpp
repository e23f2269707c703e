/*
 * Turns the phone's mirror lists on and off, opens the account page and starts the move of local
 * lists into the account. The services in dati_ hold the state: clicks call them, their signals
 * lead back to aggiorna, and that redraws the toggle, the move button and the outcome from what
 * they report. A missing service leaves its control disabled.
 */
#include "Zelbrani/Viste/Impostazioni/SezioneIPhone.h"

#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Viste/Impostazioni/Nota.h"
#include "Zelbrani/Viste/Impostazioni/Righe.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Holds the service for as long as the alignment takes, whatever becomes of the window.
QCoro::Task<> accendi(std::shared_ptr<Condivisione> condivisione)
{
    // The shared pointer is a by-value parameter, so the coroutine's frame owns a copy across the
    // suspension; a reference could dangle once cambia has returned.
    co_await condivisione->attivaSpecchi();
}

} // namespace

SezioneIPhone::SezioneIPhone(Dati& dati, QWidget* genitore) : QWidget(genitore), dati_(dati)
{
    setObjectName(QStringLiteral("sezioneIPhone"));
    QVBoxLayout* righe = Righe::colonna(this);
    interruttore_ = new QCheckBox(localizza("Un elenco in Promemoria per ogni progetto"));
    interruttore_->setObjectName(QStringLiteral("specchi"));
    interruttore_->setEnabled(dati_.condivisione != nullptr);
    righe->addWidget(interruttore_);
    auto* nota =
        new Nota(localizza("Dal telefono, nella sua app dei promemoria, aggiungi task, cambi titolo, scadenza e nota, "
                           "li spunti, li cancelli e li sposti in un altro progetto trascinandoli in un altro elenco "
                           "«Kolva · …». Il riordino, i sottopromemoria e le etichette restano solo in Kolva. Se lo "
                           "spegni i task restano, gli elenchi restano tra i promemoria e non si aggiornano più."));
    nota->setObjectName(QStringLiteral("notaIPhone"));
    righe->addWidget(nota);
    if (!dati_.condivisione) {
        auto* prova = new Nota(localizza("Con i dati di prova Kolva non tocca Promemoria."));
        prova->setObjectName(QStringLiteral("notaIPhoneProva"));
        righe->addWidget(prova);
    }
    // The one place where the account that reaches the phone is set.
    account_ = new QPushButton(localizza("Account CalDAV…"));
    account_->setObjectName(QStringLiteral("apriAccount"));
    // Depends on the agenda engine, not on sharing, so the account can be reachable even where the
    // toggle is disabled.
    account_->setEnabled(dati_.motore != nullptr);
    sposta_ = new QPushButton(localizza("Sposta tutto nell'account"));
    sposta_->setObjectName(QStringLiteral("spostaNellAccount"));
    sposta_->setToolTip(localizza("Sposta nell'account CalDAV «Da smistare», «Prossime cose», gli elenchi «Kolva · …» "
                                  "e il calendario «Scadenze» che sono su questo computer, con il loro contenuto."));
    auto* fila = new QHBoxLayout;
    fila->addWidget(account_);
    fila->addWidget(sposta_);
    fila->addStretch();
    righe->addLayout(fila);
    esito_ = new Nota;
    esito_->setObjectName(QStringLiteral("esitoSpostamento"));
    righe->addWidget(esito_);
    // The clicked signal is not emitted by setChecked, so aggiorna can correct the box without
    // starting or stopping the mirrors.
    connect(interruttore_, &QCheckBox::clicked, this, &SezioneIPhone::cambia);
    connect(account_, &QPushButton::clicked, this, [this] { dati_.pagine->apri(PagineAgenda::account); });
    // The click handler uses dati_.spostamento without a check, so it is connected only where the
    // service exists; otherwise aggiorna keeps the button disabled.
    if (const auto* spostamento = dati_.spostamento.get()) {
        connect(sposta_, &QPushButton::clicked, this, [this] { dati_.spostamento->spostaTutti(); });
        connect(spostamento, &SpostamentoNellAccount::cambiato, this, &SezioneIPhone::aggiorna);
        connect(spostamento, &SpostamentoNellAccount::daSpostareCambiato, this, &SezioneIPhone::aggiorna);
    }
    // The section is the connection's receiver, so Qt drops the link when the window goes, even if
    // the service lives on.
    if (dati_.condivisione)
        connect(dati_.condivisione.get(), &Condivisione::specchiCambiato, this, &SezioneIPhone::aggiorna);
    aggiorna();
}

void SezioneIPhone::cambia(bool acceso)
{
    // The disabled toggle cannot lead here without the service, but cambia is public and may be
    // called directly.
    if (!dati_.condivisione)
        return;
    if (acceso)
        accendi(dati_.condivisione);
    else
        dati_.condivisione->spegniSpecchi();
    aggiorna();
}

void SezioneIPhone::aggiorna()
{
    // Shows the service's value, not the click. A missing service and a choice not yet made (an
    // empty optional) both count as off.
    interruttore_->setChecked(dati_.condivisione && dati_.condivisione->specchi().value_or(false));
    const auto* spostamento = dati_.spostamento.get();
    // Needs the service, no move under way and something left to move: with two lists waiting the
    // button is enabled, during the move it is disabled, and with an empty list it stays so.
    sposta_->setEnabled(spostamento && !spostamento->inCorso() && !spostamento->daSpostare().isEmpty());
    const QString esito = spostamento ? spostamento->esito() : QString();
    esito_->setText(esito);
    // Hidden while there is no outcome, so an empty note takes no room under the buttons.
    esito_->setVisible(!esito.isEmpty());
}
