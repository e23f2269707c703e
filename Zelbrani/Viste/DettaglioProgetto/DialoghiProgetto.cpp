/*
 * Builds the two dialogs of a project page, a sheet with one text field and a question box, from a
 * struct of texts and callbacks. Both start with open(), which returns at once, so the answer
 * arrives later through the callbacks when the dialog finishes. The handlers hold their own copy
 * of the struct, so the caller's may go out of scope meanwhile. The confirming callback runs
 * before `chiuso`, and a flag kept by the handler stops a second finish from running either again.
 */
#include "Zelbrani/Viste/DettaglioProgetto/DialoghiProgetto.h"

#include "Zelbrani/ModelliVista/ModelloDettaglioProgetto.h"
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

#include <memory>
#include <utility>

namespace DialoghiProgetto {

QDialog* apriTesto(QWidget* finestra, const FoglioTesto& foglio)
{
    auto* dialogo = new QDialog(finestra);
    dialogo->setObjectName("foglioTesto");
    // The dialog deletes itself once closed, so a caller that keeps the returned pointer must
    // watch it, as a QPointer does.
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setWindowModality(Qt::WindowModal);
    dialogo->setWindowTitle(foglio.titolo);
    dialogo->setMinimumWidth(360);
    Foglio::attacca(*dialogo);
    auto* colonna = new QVBoxLayout(dialogo);
    auto* intestazione = TestoSemplice::etichetta(foglio.titolo, dialogo);
    intestazione->setObjectName("titoloFoglio");
    QFont grassetto = intestazione->font();
    grassetto.setBold(true);
    intestazione->setFont(grassetto);
    colonna->addWidget(intestazione);
    auto* campo = CampoTesto::nuovo(dialogo, foglio.testo);
    campo->setObjectName("campoFoglio");
    campo->setPlaceholderText(foglio.campo);
    campo->setAccessibleName(foglio.campo);
    // A name to change is there to be typed over.
    campo->selectAll();
    colonna->addWidget(campo);
    auto* messaggio = TestoSemplice::etichetta(QString(), dialogo);
    messaggio->setObjectName("messaggioFoglio");
    messaggio->setWordWrap(true);
    colonna->addWidget(messaggio);
    auto* pulsanti = new QDialogButtonBox(dialogo);
    auto* conferma = pulsanti->addButton(foglio.conferma, QDialogButtonBox::AcceptRole);
    conferma->setObjectName("conferma");
    conferma->setDefault(true);
    pulsanti->addButton(ModelloDettaglioProgetto::annulla(), QDialogButtonBox::RejectRole)->setObjectName("annulla");
    colonna->addWidget(pulsanti);

    // A message that comes or goes resizes the dialog, so it is never cut off.
    const auto verifica = [foglio, conferma, messaggio, dialogo] {
        const auto [abilitato, testo] = foglio.verifica();
        conferma->setEnabled(abilitato);
        // isVisibleTo ignores that the dialog itself is still hidden, so the first check, made
        // before open(), already sees the label's own state.
        const bool cambia = messaggio->isVisibleTo(dialogo) != testo.has_value() || messaggio->text() != testo;
        messaggio->setText(testo.value_or(QString()));
        messaggio->setVisible(testo.has_value());
        if (cambia)
            dialogo->adjustSize();
    };
    verifica();
    QObject::connect(campo, &QLineEdit::textChanged, dialogo, [foglio, verifica](const QString& testo) {
        // `verifica` takes no text, so the owner must be given the new one before it is asked.
        foglio.testoCambiato(testo);
        verifica();
    });
    QObject::connect(pulsanti, &QDialogButtonBox::accepted, dialogo, [dialogo, conferma] {
        if (conferma->isEnabled())
            dialogo->accept();
    });
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
    // Closed twice (a reject while it finishes), it answers once.
    QObject::connect(dialogo, &QDialog::finished, dialogo, [foglio, fatto = std::make_shared<bool>(false)](int esito) {
        // exchange gives back the old value: false on the first finish, which goes on, true on a
        // second, which stops here. The flag sits behind a pointer because the lambda is not
        // mutable.
        if (std::exchange(*fatto, true))
            return;
        // Escape or the cancel button finishes with Rejected, and then `chiuso` runs alone.
        if (esito == QDialog::Accepted)
            foglio.confermato();
        foglio.chiuso();
    });
    dialogo->open();
    return dialogo;
}

QMessageBox* apriDomanda(QWidget* finestra, const Domanda& domanda)
{
    auto* avviso = Domande::nuova(finestra, domanda.nome);
    avviso->setIcon(domanda.distruttiva ? QMessageBox::Warning : QMessageBox::Information);
    avviso->setText(domanda.titolo);
    avviso->setInformativeText(domanda.messaggio);
    TestoSemplice::semplice(*avviso);
    auto* conferma = avviso->addButton(domanda.conferma,
                                       domanda.distruttiva ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole);
    conferma->setObjectName("conferma");
    // Without a cancel text this stays null, and the choice of default button below depends on
    // that.
    QPushButton* annulla = domanda.annulla ? avviso->addButton(*domanda.annulla, QMessageBox::RejectRole) : nullptr;
    if (annulla)
        annulla->setObjectName("annulla");
    // A destructive question with no cancel button takes the second branch, where the confirming
    // button becomes the default.
    if (domanda.distruttiva && annulla)
        Domande::conDistruttivo(*avviso, *conferma, *annulla);
    else
        avviso->setDefaultButton(static_cast<QPushButton*>(conferma));
    QObject::connect(avviso, &QMessageBox::finished, avviso,
                     [avviso, conferma, domanda, fatto = std::make_shared<bool>(false)] {
                         if (std::exchange(*fatto, true))
                             return;
                         // The clicked button is compared, since the result code of a message box
                         // with custom buttons does not tell which one was pressed.
                         if (avviso->clickedButton() == conferma)
                             domanda.confermata();
                         domanda.chiuso();
                     });
    avviso->open();
    return avviso;
}

} // namespace DialoghiProgetto
