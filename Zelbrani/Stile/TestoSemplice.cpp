#include "Zelbrani/Stile/TestoSemplice.h"

#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

namespace TestoSemplice {

QString perPulsante(const QString& testo)
{
    QString doppio = testo;
    return doppio.replace(u'&', QStringLiteral("&&"));
}

QString perSuggerimento(const QString& testo)
{
    if (testo.isEmpty())
        return testo;
    return Qt::convertFromPlainText(testo, Qt::WhiteSpaceNormal);
}

QLabel* etichetta(const QString& testo, QWidget* genitore)
{
    auto* risultato = new QLabel(genitore);
    risultato->setTextFormat(Qt::PlainText);
    risultato->setText(testo);
    return risultato;
}

void semplice(QMessageBox& finestra)
{
    finestra.setTextFormat(Qt::PlainText);
    // The informative text has no setting of its own: its label is the one named so.
    if (auto* informativo = finestra.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informativo->setTextFormat(Qt::PlainText);
}

} // namespace TestoSemplice
