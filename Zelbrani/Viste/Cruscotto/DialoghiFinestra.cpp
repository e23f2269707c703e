/*
 * Builds two dialogs over a given window, one that confirms a deletion and one that asks for a
 * text, and hands the open dialog back at once. The answer comes later, through the dialog's
 * finished signal, where the caller's functions run. Those functions are copied into connections
 * that have the dialog as context, so they last as long as it does.
 */
#include "Zelbrani/Viste/Cruscotto/DialoghiFinestra.h"

#include "Zelbrani/ModelliVista/ModelloFinestra.h"
#include "Zelbrani/Servizi/CampoTesto.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Viste/Domande.h"
#include "Zelbrani/Viste/Foglio.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace DialoghiFinestra {

QMessageBox* apriCancella(QWidget* finestra, const QString& titolo, std::function<void()> conferma,
                          std::function<void()> chiuso)
{
    auto* domanda = Domande::nuova(finestra, "confermaCancella");
    domanda->setIcon(QMessageBox::Warning);
    domanda->setText(ModelloFinestra::titoloCancella(titolo));
    domanda->setInformativeText(ModelloFinestra::messaggioCancella());
    TestoSemplice::semplice(*domanda);
    auto* cancella = domanda->addButton(ModelloFinestra::pulsanteCancella(), QMessageBox::DestructiveRole);
    cancella->setObjectName("cancella");
    // The platform's own cancel button, in our language: Qt's table is not loaded.
    QPushButton* annulla = domanda->addButton(QMessageBox::Cancel);
    annulla->setText(ModelloFinestra::pulsanteAnnulla());
    Domande::conDistruttivo(*domanda, *cancella, *annulla);
    // The clicked button decides, not the number finished carries, which has no fixed meaning for
    // a custom button. After a reject() from code no button was clicked, so only `chiuso` runs.
    QObject::connect(domanda, &QMessageBox::finished, domanda, [domanda, cancella, conferma, chiuso] {
        if (domanda->clickedButton() == cancella)
            conferma();
        chiuso();
    });
    domanda->open();
    return domanda;
}

QDialog* apriAspetto(QWidget* finestra, const QString& titolo, const QString& testo, AzioniAspetto azioni)
{
    auto* domanda = new QDialog(finestra);
    domanda->setObjectName("promptAspetto");
    // The dialog deletes itself after closing, so the pointer returned below is good only until
    // then.
    domanda->setAttribute(Qt::WA_DeleteOnClose);
    domanda->setWindowModality(Qt::WindowModal);
    domanda->setWindowTitle(ModelloFinestra::titoloAspetto());
    Foglio::attacca(*domanda);
    auto* colonna = new QVBoxLayout(domanda);
    auto* intestazione = TestoSemplice::etichetta(ModelloFinestra::titoloAspetto(), domanda);
    // Starts from the label's own font, so that only the weight changes.
    QFont grassetto = intestazione->font();
    grassetto.setBold(true);
    intestazione->setFont(grassetto);
    colonna->addWidget(intestazione);
    auto* messaggio = TestoSemplice::etichetta(ModelloFinestra::messaggioAspetto(titolo), domanda);
    messaggio->setObjectName("messaggioAspetto");
    messaggio->setWordWrap(true);
    colonna->addWidget(messaggio);
    auto* campo = CampoTesto::nuovo(domanda, testo);
    campo->setObjectName("testoAspetto");
    campo->setPlaceholderText(ModelloFinestra::segnapostoAspetto());
    // The placeholder goes away once there is text; the accessible name stays for screen readers.
    campo->setAccessibleName(ModelloFinestra::segnapostoAspetto());
    colonna->addWidget(campo);
    auto* pulsanti = new QDialogButtonBox(domanda);
    auto* aspetto = pulsanti->addButton(ModelloFinestra::pulsanteAspetto(), QDialogButtonBox::AcceptRole);
    aspetto->setObjectName("aspetto");
    aspetto->setDefault(true);
    pulsanti->addButton(ModelloFinestra::pulsanteAnnulla(), QDialogButtonBox::RejectRole)->setObjectName("annulla");
    colonna->addWidget(pulsanti);

    // Connected once the field is built, so the text it starts with is not reported as a change.
    QObject::connect(campo, &QLineEdit::textChanged, domanda, azioni.testoCambiato);
    QObject::connect(pulsanti, &QDialogButtonBox::accepted, domanda, &QDialog::accept);
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, domanda, &QDialog::reject);
    // Typing has already reported the text, so accepting passes none. Any other ending reports an
    // empty one: after typing "ab" and cancelling, `testoCambiato` has received "a", "ab" and then
    // an empty text, before `chiuso`.
    QObject::connect(domanda, &QDialog::finished, domanda, [azioni](int esito) {
        if (esito == QDialog::Accepted)
            azioni.conferma();
        else
            azioni.testoCambiato(QString());
        azioni.chiuso();
    });
    domanda->open();
    return domanda;
}

} // namespace DialoghiFinestra
