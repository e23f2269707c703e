#include "Zelbrani/Servizi/StatoBarra.h"

#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"
#include "ZelbraniKit/Widget/CostruttoreIstantanea.h"

#include <QTimer>

void StatoBarra::Osservatore::archivioCambiato(Archivio&)
{
    if (stato)
        stato->aggiorna();
}

StatoBarra::StatoBarra(QObject* genitore) : QObject(genitore)
{
}

void StatoBarra::avvia(const std::shared_ptr<Archivio>& da, sistema::AvvisiSistema& avvisi)
{
    archivio = da;
    da->aggiungiOsservatore(std::make_shared<Osservatore>(this));
    orologio = new QTimer(this);
    orologio->setInterval(60'000);
    connect(orologio, &QTimer::timeout, this, &StatoBarra::aggiorna);
    orologio->start();
    connect(&avvisi, &sistema::AvvisiSistema::giornoCambiato, this, &StatoBarra::aggiorna);
    connect(&avvisi, &sistema::AvvisiSistema::risveglio, this, &StatoBarra::aggiorna);
    aggiorna();
}

void StatoBarra::aggiorna()
{
    const std::shared_ptr<Archivio> a = archivio.lock();
    if (!a)
        return;
    bool cambio = false;
    const qint64 nuovoRitardo = CostruttoreIstantanea::costruisci(*a, a->orologio(), a->calendario()).inRitardo;
    if (nuovoRitardo != ritardo) {
        ritardo = nuovoRitardo;
        cambio = true;
    }
    try {
        qint64 conteggio = 0;
        a->contesto().leggi<VoceDaSmistare>([&](const VoceDaSmistare& v) { conteggio += !v.smistata; });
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
