/*
 * Offers the guide's path in a small window, and finds out by asking xdg-mime whether the desktop
 * has a program for PDF files.
 */
#include "Zelbrani/Viste/GuidaSenzaLettore.h"

#include "ZelbraniKit/Lingua/Bundle.h"

#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace GuidaSenzaLettore {

// Returns at once with the window showing. It deletes itself when closed, so a caller that keeps
// the pointer must allow for that.
QDialog* mostra(const QString& percorso, QWidget* genitore)
{
    auto* finestra = new QDialog(genitore);
    finestra->setObjectName(QStringLiteral("guidaSenzaLettore"));
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->setWindowTitle(localizza("Guida"));
    auto* colonna = new QVBoxLayout(finestra);
    auto* testo = new QLabel(localizza("Su questo computer nessun programma apre i PDF. La guida è in questo file:"));
    testo->setTextFormat(Qt::PlainText);
    testo->setWordWrap(true);
    colonna->addWidget(testo);
    auto* campo = new QLineEdit(percorso);
    campo->setObjectName(QStringLiteral("percorso"));
    campo->setReadOnly(true);
    // Wide enough for the whole path in the field's font, plus 16 pixels to spare.
    campo->setMinimumWidth(campo->fontMetrics().horizontalAdvance(percorso) + 16);
    colonna->addWidget(campo);
    auto* pulsanti = new QDialogButtonBox;
    // The action role leaves the window open after copying; only the reject role below closes it.
    auto* copia = pulsanti->addButton(localizza("Copia il percorso"), QDialogButtonBox::ActionRole);
    copia->setObjectName(QStringLiteral("copia"));
    // The path is captured by value, because the click comes after this function has returned.
    QObject::connect(copia, &QPushButton::clicked, finestra,
                     [percorso] { QGuiApplication::clipboard()->setText(percorso); });
    auto* chiudi = pulsanti->addButton(localizza("Chiudi"), QDialogButtonBox::RejectRole);
    chiudi->setObjectName(QStringLiteral("chiudi"));
    chiudi->setDefault(true);
    QObject::connect(pulsanti, &QDialogButtonBox::rejected, finestra, &QDialog::reject);
    colonna->addWidget(pulsanti);
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
    return finestra;
}

// Blocks for up to three seconds. A tool that is absent, too slow, crashed or ends with an error
// counts as no reader.
bool cèUnLettore()
{
    QProcess domanda;
    domanda.start(QStringLiteral("xdg-mime"),
                  {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf")});
    if (!domanda.waitForFinished(3000) || domanda.exitStatus() != QProcess::NormalExit || domanda.exitCode() != 0)
        return false;
    // The query can succeed and still name nothing, so the output decides; trimming keeps a lone
    // line break from passing for a name.
    return !domanda.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace GuidaSenzaLettore
