#include "Zelbrani/Viste/EsitoAggiornamenti.h"

#include "ZelbraniKit/Lingua/Bundle.h"

#include <QPointer>

namespace EsitoAggiornamenti {

namespace {

QPointer<QMessageBox> finestra;

QString testo(const sistema::aggiornamenti::Esito& esito)
{
    using Tipo = sistema::aggiornamenti::Esito::Tipo;
    switch (esito.tipo) {
    case Tipo::trovata:
        return localizza("È uscita Kolva %@. La installi con il gestore dei pacchetti.", {esito.versione});
    case Tipo::nessunaNovita:
        return localizza("Hai già l'ultima versione di Kolva.");
    case Tipo::nonRiuscito:
        break;
    }
    return localizza("Il controllo degli aggiornamenti non è riuscito.");
}

} // namespace

void mostra(const sistema::aggiornamenti::Esito& esito)
{
    if (finestra)
        finestra->close();
    finestra = new QMessageBox;
    finestra->setObjectName(QStringLiteral("aggiornamenti"));
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->setWindowTitle(localizza("Aggiornamenti"));
    finestra->setIcon(esito.tipo == sistema::aggiornamenti::Esito::Tipo::nonRiuscito ? QMessageBox::Warning
                                                                                     : QMessageBox::Information);
    finestra->setTextFormat(Qt::PlainText);
    finestra->setText(testo(esito));
    finestra->setStandardButtons(QMessageBox::Ok);
    finestra->open();
}

void segui(Aggiornamenti& aggiornamenti)
{
    QObject::connect(&aggiornamenti, &Aggiornamenti::esitoPerUtente, &aggiornamenti, &mostra);
}

QMessageBox* aperta()
{
    return finestra;
}

} // namespace EsitoAggiornamenti
