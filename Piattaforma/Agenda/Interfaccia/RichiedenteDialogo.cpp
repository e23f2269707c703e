#include "Piattaforma/Agenda/Interfaccia/RichiedenteDialogo.h"

#include "Piattaforma/Agenda/Errore.h"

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

QMessageBox* nuovaDomanda(QWidget* finestra, const QString& testo)
{
    auto* box = new QMessageBox(finestra);
    box->setObjectName(QStringLiteral("richiestaAccesso"));
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(QCoreApplication::translate("agenda", "Accesso ai dati"));
    box->setTextFormat(Qt::PlainText);
    box->setText(testo);
    box->addButton(QCoreApplication::translate("agenda", "Consenti"), QMessageBox::AcceptRole)
        ->setObjectName(QStringLiteral("consenti"));
    box->addButton(QCoreApplication::translate("agenda", "Non consentire"), QMessageBox::RejectRole)
        ->setObjectName(QStringLiteral("nonConsentire"));
    return box;
}

} // namespace

// Carries the answer out of the box: it outlives the box, which may go with its window.
class Esito : public QObject {
    Q_OBJECT
public:
    int scelta = 0;
signals:
    // 1 allowed, 0 refused, -1 when the box went away unanswered.
    void deciso(int risposta);
};

QCoro::Task<bool> RichiedenteDialogo::chiedi(QString programma, TipoEntita tipo)
{
    QMessageBox* box = nuovaDomanda(finestra_.data(), domanda(programma, tipo));
    Esito esito;
    QObject::connect(box, &QMessageBox::buttonClicked, &esito, [&esito](QAbstractButton* b) {
        esito.scelta = b->objectName() == QStringLiteral("consenti") ? 1 : 0;
    });
    QObject::connect(box, &QDialog::finished, &esito, [&esito] { emit esito.deciso(esito.scelta); });
    QObject::connect(box, &QObject::destroyed, &esito, [&esito] { emit esito.deciso(-1); });
    QPointer<QMessageBox> vivo(box);
    box->open();
    const auto risposta = co_await qCoro(&esito, &Esito::deciso);
    if (vivo)
        vivo->deleteLater();
    if (risposta < 0)
        throw Errore(CodiceErrore::interno,
                     QCoreApplication::translate("agenda", "La domanda è stata chiusa senza risposta."));
    co_return risposta == 1;
}

} // namespace agenda

#include "RichiedenteDialogo.moc"
