/*
 * Sends undo and redo first to the text field that has the focus and, when that has no step to
 * take, to the window's undo manager. Both actions look up the manager when triggered, so it may
 * change or be null between uses.
 */
#include "Zelbrani/Viste/AnnullaRipeti.h"

#include "ZelbraniKit/Lingua/Bundle.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace AnnullaRipeti {

namespace {

enum class Verso { indietro, avanti };

// True when the focused text field took the step itself.
bool nelCampo(Verso verso)
{
    // Without a focused widget each cast below gives null and the step goes to the manager.
    QWidget* fuoco = QApplication::focusWidget();
    const bool indietro = verso == Verso::indietro;
    if (auto* riga = qobject_cast<QLineEdit*>(fuoco); riga && !riga->isReadOnly()) {
        // An editable field with an empty history declines, so the same keys go on to undo the
        // last change outside it.
        if (indietro ? !riga->isUndoAvailable() : !riga->isRedoAvailable())
            return false;
        indietro ? riga->undo() : riga->redo();
        return true;
    }
    // Both kinds of multi-line editor keep their history in the document, so one path serves them;
    // a read-only one leaves this null.
    QTextDocument* documento = nullptr;
    if (auto* testo = qobject_cast<QTextEdit*>(fuoco); testo && !testo->isReadOnly())
        documento = testo->document();
    else if (auto* semplice = qobject_cast<QPlainTextEdit*>(fuoco); semplice && !semplice->isReadOnly())
        documento = semplice->document();
    if (!documento || !(indietro ? documento->isUndoAvailable() : documento->isRedoAvailable()))
        return false;
    indietro ? documento->undo() : documento->redo();
    return true;
}

} // namespace

void annulla(sistema::GestoreAnnulla* gestore)
{
    // The field must be tried first: the call itself performs the step, and a true result keeps
    // the manager from undoing a second one.
    if (!nelCampo(Verso::indietro) && gestore)
        gestore->annulla();
}

void ripeti(sistema::GestoreAnnulla* gestore)
{
    if (!nelCampo(Verso::avanti) && gestore)
        gestore->ripeti();
}

Azioni aggiungi(QWidget* finestra, std::function<sistema::GestoreAnnulla*()> gestore)
{
    auto* indietro = new QAction(localizza("Annulla"), finestra);
    indietro->setObjectName(QStringLiteral("annulla"));
    indietro->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The window is the context object, so the connection ends with it.
    QObject::connect(indietro, &QAction::triggered, finestra, [gestore] { annulla(gestore()); });
    auto* avanti = new QAction(localizza("Ripeti"), finestra);
    avanti->setObjectName(QStringLiteral("ripeti"));
    avanti->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QObject::connect(avanti, &QAction::triggered, finestra, [gestore] { ripeti(gestore()); });
    // Adding the actions to the window makes their shortcuts work there even if no menu or button
    // shows them.
    finestra->addAction(indietro);
    finestra->addAction(avanti);
    return {indietro, avanti};
}

} // namespace AnnullaRipeti
