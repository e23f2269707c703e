/*
 * Keeps the overdue count and the count of unsorted inbox entries current, with one signal per
 * recount when either moves. A save may bring an overdue count already worked out; the timer and
 * the system notices have it worked out afresh. The store is held weakly, so timed recounts do
 * nothing once it is gone.
 */
#include "Zelbrani/Servizi/StatoBarra.h"

#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"
#include "ZelbraniKit/Widget/CostruttoreIstantanea.h"
#include "ZelbraniKit/Widget/ScrittoreIstantanea.h"

#include <QTimer>

void StatoBarra::Osservatore::archivioCambiato(Archivio& archivio)
{
    // The observer can outlive the state it reports to; the QPointer is then null.
    if (!stato)
        return;
    const Istantanea* fatta = stato->scrittore_ ? stato->scrittore_->istantaneaDi(archivio) : nullptr;
    stato->aggiornaDa(archivio, fatta ? std::optional(fatta->inRitardo) : std::nullopt);
}

StatoBarra::StatoBarra(QObject* genitore) : QObject(genitore)
{
}

void StatoBarra::avvia(const std::shared_ptr<Archivio>& da, sistema::AvvisiSistema& avvisi,
                       std::shared_ptr<const ScrittoreIstantanea> scrittore)
{
    archivio = da;
    scrittore_ = std::move(scrittore);
    da->aggiungiOsservatore(std::make_shared<Osservatore>(this));
    orologio = new QTimer(this);
    orologio->setInterval(60'000);
    // Tasks can become overdue as time passes, with no save to trigger a recount.
    connect(orologio, &QTimer::timeout, this, &StatoBarra::aggiorna);
    orologio->start();
    connect(&avvisi, &sistema::AvvisiSistema::giornoCambiato, this, &StatoBarra::aggiorna);
    connect(&avvisi, &sistema::AvvisiSistema::risveglio, this, &StatoBarra::aggiorna);
    aggiorna();
}

void StatoBarra::aggiorna()
{
    if (const std::shared_ptr<Archivio> a = archivio.lock())
        aggiornaDa(*a, std::nullopt);
}

void StatoBarra::aggiornaDa(Archivio& a, std::optional<qint64> ritardoGiaContato)
{
    bool cambio = false;
    // An optional holding 0 is a known count and is not worked out again; only an empty one builds
    // a snapshot.
    const qint64 nuovoRitardo = ritardoGiaContato
        ? *ritardoGiaContato
        : CostruttoreIstantanea::costruisci(a, a.orologio(), a.calendario()).inRitardo;
    if (nuovoRitardo != ritardo) {
        ritardo = nuovoRitardo;
        cambio = true;
    }
    try {
        // Counted in a local, so a read that throws halfway leaves the member alone: with 12 shown
        // and 5 counted so far, 12 stays.
        qint64 conteggio = 0;
        a.contesto().leggi<VoceDaSmistare>([&](const VoceDaSmistare& v) { conteggio += !v.smistata; });
        if (conteggio != smistare) {
            smistare = conteggio;
            cambio = true;
        }
    } catch (const std::exception&) {
        // The inbox count keeps its last value; the overdue count is still fresh.
    }
    if (cambio)
        emit cambiato();
}
