#pragma once

#include "Piattaforma/Agenda/Banca.h"
#include "Piattaforma/Agenda/Richiedente.h"
#include "Piattaforma/Persistenza/Contenitore.h"
#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Promemoria/ImportatorePromemoria.h"
#include "ZelbraniKit/Promemoria/PonteIPhone.h"
#include "ZelbraniKit/Promemoria/PromemoriaEventKit.h"
#include "ZelbraniKit/Vista/MemoriaPreferenze.h"

#include <QObject>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

// The data side of the application: the store and the services around it. The services
// that talk to Reminders exist only with the real store on disk: never with the sample
// data ("--dati-prova") nor on the in-memory store after a failed opening. Main thread only.
class Dati final : public QObject {
    Q_OBJECT
public:
    // What the data side takes from its surroundings; tests bring their own.
    struct Ambiente {
        QStringList argomenti;
        // The data folder that holds "Zelbrani.store".
        QString cartella;
        // Opens the reminders and events database; may throw agenda::Errore.
        std::function<std::shared_ptr<agenda::Banca>()> agenda;
        agenda::Richiedente* richiedente = nullptr;
        // The user's settings (the bridge's rows among them).
        std::shared_ptr<MemoriaPreferenze> preferenze;
        sistema::AvvisiSistema* avvisi = nullptr;
    };

    // The program's own: its arguments, data folder, local agenda file, settings and hub.
    static Ambiente ambienteVero();

    explicit Dati(Ambiente ambiente);

    std::shared_ptr<persistenza::Contenitore> contenitore;
    std::unique_ptr<Archivio> archivio;
    bool archivioVero = false;
    bool datiDiProva = false;
    std::optional<QString> problemaArchivio;
    std::shared_ptr<PromemoriaEventKit> promemoria;
    std::shared_ptr<PonteIPhone> iPhone;
    std::unique_ptr<ImportatorePromemoria> importatore;

private:
    void apriArchivio(const Ambiente& ambiente);
    void creaPromemoria(const Ambiente& ambiente);
    QCoro::Task<> avviaPromemoria();
};
