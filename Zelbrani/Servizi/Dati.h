#pragma once

#include "Piattaforma/Agenda/Banca.h"
#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/CalDAV/MotoreSincronia.h"
#include "Piattaforma/Agenda/Interfaccia/RichiedenteDialogo.h"
#include "Piattaforma/Linguaggio/ModelloLinguaggio.h"
#include "Piattaforma/Persistenza/Contenitore.h"
#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "Zelbrani/Servizi/PagineAgenda.h"
#include "Zelbrani/Servizi/StatoAggiunta.h"
#include "ZelbraniKit/AI/Smistatore.h"
#include "ZelbraniKit/Calendario/AgendaEventKit.h"
#include "ZelbraniKit/Calendario/SincronizzatoreScadenze.h"
#include "ZelbraniKit/Condivisione/Condivisione.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Modello/PuliziaPeriodica.h"
#include "ZelbraniKit/Promemoria/ImportatorePromemoria.h"
#include "ZelbraniKit/Promemoria/PonteIPhone.h"
#include "ZelbraniKit/Promemoria/PromemoriaEventKit.h"
#include "ZelbraniKit/Promemoria/SpostamentoNellAccount.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"
#include "ZelbraniKit/Widget/ScrittoreIstantanea.h"

#include <QObject>
#include <QStringList>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The data side of the application: the store, the preferences and the services around them.
// Which store it runs on is decided here once: the real one on disk, a store in memory
// after the disk store failed, or the sample data ("--dati-prova"). Only the real store
// opens the agenda database, with the deadlines mirror, the iPhone bridge and sharing; the
// other two touch neither Calendar, Reminders nor the widget's folder.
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
        // The real home of the widget's shared folder, and how the widget is asked to reload.
        std::function<QString()> casaVera = &PercorsiCondivisi::casaVera;
        ScrittoreIstantanea::Ricarica ricarica = ScrittoreIstantanea::ricaricaWidget;
        // The language model the settings name; none leaves the process's model as it is.
        std::function<std::shared_ptr<linguaggio::ModelloLinguaggio>()> modello = {};
        // This program's recorded access to one kind of item, read where no adapter exists;
        // none given reads as never asked.
        std::function<agenda::StatoAccesso(agenda::TipoEntita)> accessoRegistrato = {};
        // The same questions when they are asked in dialogs: they wait for the main window.
        agenda::RichiedenteDialogo* domande = nullptr;
        // The store's clock; none keeps the real one. Two sample stores made a moment apart
        // then show the same times.
        std::function<QDateTime()> orologio = {};

        // The user's data folder, settings file and agenda database, the access question in a
        // dialog, the process's notifications, the widget's real folder.
        static Ambiente diSistema();
    };

    static constexpr const char* chiaveMigrazione = "migrazione.scadenzeSenzaOraAMezzogiorno";

    // Throws ArchivioImpossibile when no store opens, not even in memory.
    explicit Dati(const QStringList& argomenti, Ambiente ambiente = Ambiente::diSistema());

    // The notice at the top of the main window; none when there is nothing to say.
    const std::optional<QString>& problemaArchivio() const { return problemaArchivio_; }
    void impostaProblemaArchivio(const std::optional<QString>& problema);
    // Why the agenda database did not open at start, and what still works; none when it opened.
    const std::optional<QString>& problemaAgenda() const { return problemaAgenda_; }

    std::shared_ptr<persistenza::Contenitore> contenitore;
    std::shared_ptr<Archivio> archivio;
    std::shared_ptr<ScrittoreIstantanea> scrittore;
    std::shared_ptr<SincronizzatoreScadenze> scadenze;
    std::shared_ptr<AgendaEventKit> agenda;
    std::shared_ptr<PonteIPhone> iPhone;
    std::shared_ptr<PromemoriaEventKit> promemoria;
    std::unique_ptr<ImportatorePromemoria> importatore;
    std::shared_ptr<Condivisione> condivisione;
    bool archivioVero = false;
    bool datiDiProva = false;
    std::unique_ptr<PreferenzeVista> vista;
    std::unique_ptr<PuliziaPeriodica> pulizia;
    std::shared_ptr<Smistatore> smistatore;
    // The access questions in dialogs, when they are asked so; none in tests that answer alone.
    agenda::RichiedenteDialogo* domande = nullptr;
    // The CalDAV account's sync engine, over the agenda file of the real store only.
    std::unique_ptr<agenda::MotoreSincronia> motore;
    // Kolva's lists and calendar of this computer into the account in one step; with the engine.
    std::unique_ptr<SpostamentoNellAccount> spostamento;
    // The capture forms' shared state, made first of all.
    const std::unique_ptr<StatoAggiunta> aggiunta = std::make_unique<StatoAggiunta>();
    // The agenda layer's own pages; they open only while the agenda database is.
    const std::unique_ptr<PagineAgenda> pagine = std::make_unique<PagineAgenda>();

    // Once ever, on the real store: date-only deadlines move to noon. A failed save leaves
    // the flag unset, so the next start tries again.
    static void migraScadenzeSenzaOra(Archivio& archivio, MemoriaPreferenze& preferenze);
    // The account's settings, beside the agenda file it syncs.
    static QString percorsoAccount(const QString& percorsoAgenda);

    // The system's record of this program's access, for where the adapters are absent.
    agenda::StatoAccesso accessoRegistrato(agenda::TipoEntita tipo) const;

    // The start-up tasks of the Calendar and Reminders services run once control is back in
    // the loop; asked before that, they wait until the main window has been painted, so the
    // user sees the dashboard first. Given no paint, they run after a few seconds anyway.
    void attendiPrimoDisegno();
    void primoDisegnoFatto();

signals:
    void problemaArchivioCambiato();

private:
    void apriContenitore(const QString& cartella);
    void avviaCoda();
    // The services that talk to Calendar and Reminders share one agenda database.
    void avviaAgenda(Ambiente& ambiente, const std::shared_ptr<MemoriaPreferenze>& preferenze);
    void avviaCalendario(Ambiente& ambiente, const std::shared_ptr<agenda::Banca>& banca,
                         const std::shared_ptr<MemoriaPreferenze>& preferenze);
    void avviaPromemoria(Ambiente& ambiente, const std::shared_ptr<agenda::Banca>& banca,
                         const std::shared_ptr<MemoriaPreferenze>& preferenze);
    QCoro::Task<> avviaPonte();
    void avviaAccount(const std::shared_ptr<agenda::BancaFile>& banca);
    // Queues a start-up task, in the order given.
    void avviaPoi(std::function<void()> compito);
    void eseguiRimandati();

    std::optional<QString> problemaArchivio_;
    std::optional<QString> problemaAgenda_;
    std::function<agenda::StatoAccesso(agenda::TipoEntita)> accessoRegistrato_;
    std::vector<std::function<void()>> rimandati;
    bool attesaDisegno = false;
};
