#include "Piattaforma/Agenda/Interfaccia/RichiedenteDialogo.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <qcoro/qcorosignal.h>

namespace agenda {

namespace {

QString domanda(const QString& programma, TipoEntita tipo)
{
    const QString cosa = tipo == TipoEntita::evento
                             ? QCoreApplication::translate("agenda", "vuole usare i tuoi calendari.")
                             : QCoreApplication::translate("agenda", "vuole usare i tuoi promemoria.");
    return QStringLiteral("«") + programma + QStringLiteral("» ") + cosa;
}

}

QCoro::Task<bool> RichiedenteDialogo::chiedi(QString programma, TipoEntita tipo)
{
    auto* box = new QMessageBox(finestra_.data());
    box->setObjectName(QStringLiteral("richiestaAccesso"));
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(QCoreApplication::translate("agenda", "Accesso ai dati"));
    box->setTextFormat(Qt::PlainText);
    box->setText(domanda(programma, tipo));
    QPushButton* si = box->addButton(QCoreApplication::translate("agenda", "Consenti"), QMessageBox::AcceptRole);
    si->setObjectName(QStringLiteral("consenti"));
    box->addButton(QCoreApplication::translate("agenda", "Non consentire"), QMessageBox::RejectRole)
        ->setObjectName(QStringLiteral("nonConsentire"));
    QPointer<QPushButton> scelto;
    QObject::connect(box, &QMessageBox::buttonClicked, box, [&scelto](QAbstractButton* b) {
        scelto = qobject_cast<QPushButton*>(b);
    });
    QPointer<QPushButton> consenti(si);
    box->open();
    // The answer arrives queued: the box must outlive it, so it goes only afterwards.
    QPointer<QMessageBox> vivo(box);
    co_await qCoro(box, &QMessageBox::finished);
    if (vivo)
        vivo->deleteLater();
    co_return scelto && scelto == consenti;
}

}
