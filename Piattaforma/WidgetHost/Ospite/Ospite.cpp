/*
 * Opens one desktop window per family and keeps it drawn from the provider. In normal running each
 * window has its own scheduler: it asks for a timeline, a pool thread runs the provider, and the
 * answer is queued back to the scheduler, which picks the entry to show. In preview the snapshot
 * is asked for directly and no scheduler is made, so a reload then does nothing.
 */
#include "Piattaforma/WidgetHost/Ospite/Ospite.h"

#include <QPointer>
#include <QThreadPool>

namespace widgethost {

Ospite::Ospite(ConfigurazioneStatica configurazione, const QList<Famiglia>& famiglie, AmbienteOspite& ambiente,
               Pianificatore::Orologi orologi, QObject* genitore)
    : QObject(genitore)
    , configurazione_(std::move(configurazione))
    , famiglie_(famiglie)
    , ambiente_(ambiente)
    , orologi_(std::move(orologi))
{
    connect(&ambiente_, &AmbienteOspite::intentoFinito, this, &Ospite::ricarica);
}

Ospite::~Ospite()
{
    // The windows have no parent, so they are deleted here; the schedulers are children of this
    // object and go with it.
    qDeleteAll(tutte);
}

void Ospite::avvia(bool anteprima)
{
    for (Famiglia famiglia : famiglie_) {
        auto* finestra = new FinestraWidget(configurazione_, famiglia, ambiente_);
        tutte.append(finestra);
        // Connected before the first drawing, so the placeholder is reported too.
        connect(finestra, &FinestraWidget::disegnata, this, [this, finestra] { emit disegnata(finestra); });
        const Contesto contesto{famiglia, anteprima};
        finestra->mostra(configurazione_.fornitore->placeholder(contesto));
        // Side by side from the top-left corner of the desktop.
        finestra->move(24 + int(tutte.size() - 1) * (FinestraWidget::dimensione(famiglia).width() + 24), 24);
        finestra->show();
        if (anteprima) {
            mostraAnteprima(finestra, contesto);
            continue;
        }
        auto* pianificatore = new Pianificatore(orologi_, this);
        pianificatori.append(pianificatore);
        connect(pianificatore, &Pianificatore::mostra, finestra, &FinestraWidget::mostra);
        connect(pianificatore, &Pianificatore::chiediTimeline, this,
                [this, pianificatore, contesto] { chiediTimeline(pianificatore, contesto); });
        pianificatore->avvia();
    }
}

void Ospite::ricarica()
{
    for (Pianificatore* pianificatore : pianificatori)
        pianificatore->ricarica();
}

void Ospite::chiediTimeline(Pianificatore* pianificatore, Contesto contesto)
{
    QPointer<Pianificatore> destinatario(pianificatore);
    QThreadPool::globalInstance()->start([fornitore = configurazione_.fornitore, contesto, destinatario] {
        Timeline timeline;
        // The callback writes to a local variable, so the provider must answer before getTimeline
        // returns.
        fornitore->getTimeline(contesto, [&timeline](Timeline data) { timeline = std::move(data); });
        QMetaObject::invokeMethod(
            destinatario,
            [destinatario, timeline] {
                if (destinatario)
                    destinatario->nuovaTimeline(timeline);
            },
            Qt::QueuedConnection);
    });
}

void Ospite::mostraAnteprima(FinestraWidget* finestra, Contesto contesto)
{
    Voce voce;
    configurazione_.fornitore->getSnapshot(contesto, [&voce](Voce data) { voce = std::move(data); });
    finestra->mostra(voce);
}

} // namespace widgethost
