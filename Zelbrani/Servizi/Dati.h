#pragma once

#include "Piattaforma/Agenda/Banca.h"
#include "Piattaforma/Agenda/Richiedente.h"
#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "ZelbraniKit/Calendario/AgendaEventKit.h"
#include "ZelbraniKit/Calendario/SincronizzatoreScadenze.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Promemoria/ImportatorePromemoria.h"
#include "ZelbraniKit/Promemoria/PonteIPhone.h"
#include "ZelbraniKit/Promemoria/PromemoriaEventKit.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QObject>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

// The data side of the application: the store, the preferences and the services around them.
// Only on the real store on disk does it open the agenda database, run the deadlines mirror
// and the iPhone bridge; with "--dati-prova" or on the in-memory fallback nothing touches
// Calendar or Reminders.
// Main thread only.
class Dati final : public QObject {
    Q_OBJECT
public:
    // What the container takes from the system; tests hand in their own.
    struct Ambiente {
        QString cartella;
        std::function<std::shared_ptr<MemoriaPreferenze>()> preferenze;
        // Opens the events and reminders database; called only with the real store. Throws
        // when it cannot.
        std::function<std::shared_ptr<agenda::Banca>()> apriAgenda;
        agenda::Richiedente* richiedente = nullptr;
        sistema::AvvisiSistema* avvisi = nullptr;

        // The user's data folder, settings file and agenda database, the access question in a
        // dialog, the process's notifications.
        static Ambiente diSistema();
    };

    explicit Dati(const QStringList& argomenti, Ambiente ambiente = Ambiente::diSistema());

    std::shared_ptr<Archivio> archivio;
    std::unique_ptr<PreferenzeVista> vista;
    std::shared_ptr<SincronizzatoreScadenze> scadenze;
    std::shared_ptr<AgendaEventKit> agenda;
    std::shared_ptr<PonteIPhone> iPhone;
    std::shared_ptr<PromemoriaEventKit> promemoria;
    std::unique_ptr<ImportatorePromemoria> importatore;
    bool archivioVero = false;
    bool datiDiProva = false;
    // The notice of a store that did not open.
    std::optional<QString> problemaArchivio;

private:
    void avviaCalendario(Ambiente& ambiente, const std::shared_ptr<agenda::Banca>& banca,
                         const std::shared_ptr<MemoriaPreferenze>& preferenze);
    void avviaPromemoria(Ambiente& ambiente, const std::shared_ptr<agenda::Banca>& banca,
                         const std::shared_ptr<MemoriaPreferenze>& preferenze);
    QCoro::Task<> avviaPonte();
};
