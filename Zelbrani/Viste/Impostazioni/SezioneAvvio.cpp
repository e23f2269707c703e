/*
 * Drives the login toggle through the four functions of ElementoLogin, so the widget itself does
 * not touch the autostart entry. A click runs cambia, which registers or removes, then rileggi
 * takes the state afresh and aggiorna draws toggle, note and button from stato_, problema_ and
 * datiDiProva_.
 */
#include "Zelbrani/Viste/Impostazioni/SezioneAvvio.h"

#include "Zelbrani/Viste/Impostazioni/Nota.h"
#include "Zelbrani/Viste/Impostazioni/Righe.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

SezioneAvvio::ElementoLogin SezioneAvvio::ElementoLogin::di(sistema::AvvioAllAccesso avvio)
{
    // The lambdas share one entry through this pointer: std::function needs copyable captures, and
    // the entry lives until the last of them is gone.
    const auto voce = std::make_shared<const sistema::AvvioAllAccesso>(std::move(avvio));
    return {[voce] { return voce->stato(); }, [voce] { voce->registra(); }, [voce] { voce->annullaRegistrazione(); },
            // A fixed folder of ours, never a text from outside.
            [voce] { QDesktopServices::openUrl(QUrl::fromLocalFile(voce->cartella())); }};
}

// The state is read through the member elemento_, since the parameter has already been moved from;
// this relies on elemento_ being declared before stato_.
SezioneAvvio::SezioneAvvio(bool datiDiProva, ElementoLogin elemento, QWidget* genitore)
    : QWidget(genitore)
    , datiDiProva_(datiDiProva)
    , elemento_(std::move(elemento))
    , stato_(elemento_.stato())
{
    setObjectName(QStringLiteral("sezioneAvvio"));
    QVBoxLayout* righe = Righe::colonna(this);
    interruttore_ = new QCheckBox(localizza("Apri Kolva all'accesso"));
    interruttore_->setObjectName(QStringLiteral("apriAllAccesso"));
    interruttore_->setEnabled(!datiDiProva_);
    righe->addWidget(interruttore_);
    auto* sotto = new QHBoxLayout;
    nota_ = new Nota;
    nota_->setObjectName(QStringLiteral("notaAvvio"));
    elementi_ = new QPushButton(localizza("Apri avvio automatico"));
    elementi_->setObjectName(QStringLiteral("apriElementiLogin"));
    sotto->addWidget(nota_, 1);
    sotto->addWidget(elementi_, 0, Qt::AlignTop);
    righe->addLayout(sotto);
    // Wired to clicked, not toggled: setChecked in aggiorna does not emit it, so drawing the state
    // never registers or removes the entry.
    connect(interruttore_, &QCheckBox::clicked, this, &SezioneAvvio::cambia);
    connect(elementi_, &QPushButton::clicked, this, [this] { elemento_.apriElementi(); });
    aggiorna();
}

void SezioneAvvio::cambia(bool acceso)
{
    problema_.reset();
    try {
        if (acceso)
            elemento_.registra();
        else
            elemento_.annullaRegistrazione();
    } catch (const std::exception& errore) {
        problema_ = spiega(errore, acceso ? AmbitoErrore::accensioneAvvio : AmbitoErrore::spegnimentoAvvio);
    }
    // Runs after a failure too, because the click has already flipped the box: if turning on
    // throws and the system still reports off, the box goes back to unchecked beside the warning.
    rileggi();
}

// Leaves problema_ alone, so a failure's explanation outlasts a change of activation and goes only
// at the next use of the toggle.
void SezioneAvvio::rileggi()
{
    stato_ = elemento_.stato();
    aggiorna();
}

void SezioneAvvio::aggiorna()
{
    interruttore_->setChecked(stato_ == Stato::attivo || stato_ == Stato::richiedeApprovazione);
    bool bottone = false;
    // The order is a priority: test data hides everything else, and a failure's reason comes
    // before the note for the current state.
    if (datiDiProva_) {
        nota_->imposta(localizza("Con i dati di prova l'avvio all'accesso non si cambia: vale per la copia vera."));
    } else if (problema_) {
        nota_->imposta(*problema_, true);
        bottone = true;
    } else if (stato_ == Stato::richiedeApprovazione) {
        nota_->imposta(
            localizza(
                "Il sistema aspetta la tua conferma: premi «Apri avvio automatico» e controlla la voce di Kolva."),
            true);
        bottone = true;
    } else if (stato_ == Stato::attivo) {
        nota_->imposta(localizza("All'accesso Kolva si apre da sola; chiudendo la finestra (Ctrl+W) esce del tutto."));
    } else {
        nota_->imposta(localizza("Spento: dopo un riavvio Kolva va aperta a mano."));
    }
    elementi_->setVisible(bottone);
}
