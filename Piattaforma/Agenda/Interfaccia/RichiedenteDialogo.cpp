#include "Piattaforma/Agenda/Interfaccia/RichiedenteDialogo.h"

#include "Piattaforma/Agenda/Errore.h"
#include "Piattaforma/Agenda/Interfaccia/NomiProgrammi.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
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

// Over the sheet already open on the window, if any, so that the question is the one on top.
QWidget* sopra(QWidget* finestra)
{
    QWidget* modale = QApplication::activeModalWidget();
    for (QWidget* w = modale; finestra && w && modale->isVisible(); w = w->parentWidget())
        if (w->parentWidget() == finestra)
            return modale;
    return finestra;
}

QString chiave(const QString& programma, TipoEntita tipo)
{
    return programma + (tipo == TipoEntita::evento ? QStringLiteral("|eventi") : QStringLiteral("|promemoria"));
}

} // namespace

void CodaDomande::avanza()
{
    if (mostrata || attesa.isEmpty() || !(propria || (finestra && finestra->isVisible())))
        return;
    mostrata = true;
    // Handed over from the event loop: a sheet being built as the question is asked opens
    // first, and the question then stands over it.
    Turno* turno = attesa.takeFirst();
    QMetaObject::invokeMethod(
        turno, [turno] { emit turno->tocca(); }, Qt::QueuedConnection);
}

bool CodaDomande::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::Show)
        avanza();
    return QObject::eventFilter(oggetto, evento);
}

// Carries the answer out of the box: it outlives the box, which may go with its window.
class Esito : public QObject {
    Q_OBJECT
public:
    int scelta = 0;
signals:
    // 1 allowed, 0 refused, -1 when the box went away unanswered.
    void deciso(int risposta);
};

RichiedenteDialogo::RichiedenteDialogo(QWidget* finestra)
{
    impostaFinestra(finestra);
    coda_.propria = finestra == nullptr;
}

void RichiedenteDialogo::impostaFinestra(QWidget* finestra)
{
    if (coda_.finestra)
        coda_.finestra->removeEventFilter(&coda_);
    coda_.finestra = finestra;
    coda_.propria = false;
    if (finestra)
        finestra->installEventFilter(&coda_);
    coda_.avanza();
}

QCoro::Task<bool> RichiedenteDialogo::chiedi(QString programma, TipoEntita tipo)
{
    CodaDomande& coda = coda_;
    ++coda.inCoda;
    Turno turno;
    coda.attesa.append(&turno);
    const auto esci = qScopeGuard([&coda, &turno] {
        // Handed the turn, or about to be: either way the question's place is freed.
        if (!coda.attesa.removeOne(&turno)) {
            coda.mostrata = false;
            coda.avanza();
        }
        --coda.inCoda;
        emit coda.cambiata();
        // Once the caller has recorded the answer: what waits for the queue must see it.
        QMetaObject::invokeMethod(
            &coda,
            [&coda] {
                if (!coda.vuota())
                    return;
                coda.risposte.clear();
                emit coda.svuotata();
            },
            Qt::QueuedConnection);
    });
    emit coda.cambiata();
    coda.avanza();
    co_await qCoro(&turno, &Turno::tocca);
    const QString k = chiave(programma, tipo);
    if (const auto data = coda.risposte.constFind(k); data != coda.risposte.cend())
        co_return *data;
    const bool si = co_await mostra(programma, tipo);
    coda.risposte.insert(k, si);
    co_return si;
}

QCoro::Task<bool> RichiedenteDialogo::mostra(QString programma, TipoEntita tipo)
{
    QMessageBox* box = nuovaDomanda(sopra(coda_.finestra.data()), domanda(NomiProgrammi::nome(programma), tipo));
    Esito esito;
    QObject::connect(box, &QMessageBox::buttonClicked, &esito, [&esito](QAbstractButton* b) {
        esito.scelta = b->objectName() == QStringLiteral("consenti") ? 1 : 0;
    });
    QObject::connect(box, &QDialog::finished, &esito, [&esito] { emit esito.deciso(esito.scelta); });
    QObject::connect(box, &QObject::destroyed, &esito, [&esito] { emit esito.deciso(-1); });
    QPointer<QMessageBox> vivo(box);
    box->open();
    box->raise();
    box->activateWindow();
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
