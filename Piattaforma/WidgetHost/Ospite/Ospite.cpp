#include "Piattaforma/WidgetHost/Ospite/Ospite.h"

#include <QPointer>
#include <QThreadPool>

namespace widgethost {

Ospite::Ospite(ConfigurazioneStatica configurazione, const QList<Famiglia>& famiglie, AmbienteOspite& ambiente,
               Pianificatore::Orologi orologi, QObject* genitore)
    : QObject(genitore)
    , configurazione(std::move(configurazione))
    , famiglie(famiglie)
    , ambiente(ambiente)
    , orologi(std::move(orologi))
{
    connect(&ambiente, &AmbienteOspite::intentoFinito, this, &Ospite::ricarica);
}

Ospite::~Ospite()
{
    qDeleteAll(tutte);
}

void Ospite::avvia(bool anteprima)
{
    for (Famiglia famiglia : famiglie) {
        auto* finestra = new FinestraWidget(configurazione, famiglia, ambiente);
        tutte.append(finestra);
        connect(finestra, &FinestraWidget::disegnata, this, [this, finestra] { emit disegnata(finestra); });
        const Contesto contesto{famiglia, anteprima};
        finestra->mostra(configurazione.fornitore->placeholder(contesto));
        // Side by side from the top-left corner of the desktop.
        finestra->move(24 + int(tutte.size() - 1) * (FinestraWidget::dimensione(famiglia).width() + 24), 24);
        finestra->show();
        if (anteprima) {
            mostraAnteprima(finestra, contesto);
            continue;
        }
        auto* pianificatore = new Pianificatore(orologi, this);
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
    QThreadPool::globalInstance()->start([fornitore = configurazione.fornitore, contesto, destinatario] {
        Timeline timeline;
        fornitore->getTimeline(contesto, [&timeline](Timeline data) { timeline = std::move(data); });
        QMetaObject::invokeMethod(
            destinatario, [destinatario, timeline] {
                if (destinatario)
                    destinatario->nuovaTimeline(timeline);
            },
            Qt::QueuedConnection);
    });
}

void Ospite::mostraAnteprima(FinestraWidget* finestra, Contesto contesto)
{
    Voce voce;
    configurazione.fornitore->getSnapshot(contesto, [&voce](Voce data) { voce = std::move(data); });
    finestra->mostra(voce);
}

} // namespace widgethost
