/*
 * Builds the store, the preferences and the services around them in a fixed order, then starts
 * them. The agenda, the calendar mirror, the reminders bridge and sharing are set up only when the
 * real store opened, and the mirror and the bridge start later, from the event loop. The change
 * callbacks of the agenda and of the reminders hold weak pointers, so a late one finds nothing
 * instead of a dead service. A store or agenda that does not open becomes a text for the user, and
 * the rest goes on.
 */
#include "Zelbrani/Servizi/Dati.h"

#include "Piattaforma/Agenda/CopiaAccount.h"
#include "Piattaforma/Agenda/Interfaccia/NomiProgrammi.h"
#include "Piattaforma/Agenda/Interfaccia/PaginaAccount.h"
#include "Piattaforma/Agenda/Interfaccia/PaginaElenchi.h"
#include "Piattaforma/Agenda/Interfaccia/RichiedenteDialogo.h"
#include "Piattaforma/Sistema/Registro.h"
#include "Zelbrani/Servizi/AperturaArchivio.h"
#include "ZelbraniKit/AI/CodaDaSmistare.h"
#include "ZelbraniKit/AI/DivisoreApple.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Lavori/EsempiDiProva.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Lingua/Formato.h"

#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QTimer>

namespace {

const QLoggingCategory& registro()
{
    return sistema::categoria("Dati");
}

Calendario calendarioCorrente()
{
    return Calendario::corrente();
}

// Read as the system reads a permission: the file is opened only when it exists already.
agenda::StatoAccesso accessoNelFile(agenda::TipoEntita tipo)
{
    const QString percorso = agenda::BancaFile::percorsoPredefinito();
    if (!QFileInfo::exists(percorso))
        return agenda::StatoAccesso::nonDeterminato;
    try {
        return agenda::BancaFile(percorso).accesso(QString::fromLatin1(sistema::sottosistemaApp), tipo);
    } catch (const std::exception& errore) {
        // A file that cannot be read gives the same answer as a missing one; only the log tells
        // them apart.
        sistema::errore(registro(), formatta(QStringLiteral("Accessi non letti: %@"), {descrizioneErrore(errore)}));
        return agenda::StatoAccesso::nonDeterminato;
    }
}

} // namespace

Dati::Ambiente Dati::Ambiente::diSistema()
{
    // Static because the environment carries only its address: `richiedente` and `domande` both
    // point at this one object, which must outlive the Dati built with it.
    static agenda::RichiedenteDialogo domanda;
    Ambiente ambiente;
    ambiente.cartella = cartellaDati();
    ambiente.preferenze = [] { return std::make_shared<MemoriaImpostazioni>(); };
    ambiente.apriAgenda = [] { return std::make_shared<agenda::BancaFile>(agenda::BancaFile::percorsoPredefinito()); };
    agenda::NomiProgrammi::nomina(QString::fromLatin1(sistema::sottosistemaApp), QStringLiteral("Kolva"));
    ambiente.richiedente = &domanda;
    ambiente.domande = &domanda;
    ambiente.accessoRegistrato = accessoNelFile;
    ambiente.avvisi = &sistema::AvvisiSistema::delProcesso();
    ambiente.modello = [] { return std::shared_ptr(linguaggio::ModelloLinguaggio::crea(QSettings())); };
    return ambiente;
}

Dati::Dati(const QStringList& argomenti, Ambiente ambiente)
    : datiDiProva(argomenti.contains(QStringLiteral("--dati-prova")))
    , domande(ambiente.domande)
    , accessoRegistrato_(ambiente.accessoRegistrato)
{
    if (ambiente.modello)
        DivisoreApple::usaModello(ambiente.modello());
    smistatore = Smistatore::crea(std::make_shared<DivisoreApple>(calendarioCorrente), Smistatore::motivoPredefinito(),
                                  calendarioCorrente);
    // Has to come before everything that uses `contenitore` or `archivioVero`: the archive, the
    // widget's writer and the branches below.
    apriContenitore(ambiente.cartella);
    // Sample data keeps its preferences in memory. A run that fell back to a store in memory still
    // gets the environment's own preferences.
    const std::shared_ptr<MemoriaPreferenze> preferenze =
        datiDiProva ? std::make_shared<MemoriaInRAM>() : ambiente.preferenze();
    vista = std::make_unique<PreferenzeVista>(preferenze);
    archivio = std::make_shared<Archivio>(contenitore);
    if (ambiente.orologio)
        archivio->orologio = ambiente.orologio;
    archivio->memoriaPulizia = preferenze;
    // The choice is read at each call, so a change in the preferences counts at once. The lambda
    // holds a bare pointer, so `vista` must be alive whenever the archive calls it.
    archivio->fatturaAttiva = [vista = vista.get()] { return vista->strumentiFotoVideo(); };
    pulizia = std::make_unique<PuliziaPeriodica>(
        *archivio, [vista = vista.get()] { return vista->cancellaFattiDopo(); },
        [] { return QDateTime::currentDateTimeUtc(); }, calendarioCorrente);
    // Only for the store on disk: after a fallback the mark would still land in the lasting
    // preferences, and the deadlines in the user's file would then never be moved.
    if (archivioVero)
        migraScadenzeSenzaOra(*archivio, *preferenze);
    // Filled in before the dereference just below and before avviaAgenda, which receives this same
    // `ambiente` and connects to its notices.
    if (!ambiente.avvisi)
        ambiente.avvisi = &sistema::AvvisiSistema::delProcesso();
    // `casaVera` is called only for the real store; sample data and the fallback pass an empty
    // path.
    scrittore = ScrittoreIstantanea::perArchivio(archivioVero, archivioVero ? ambiente.casaVera() : QString(),
                                                 ambiente.ricarica, *ambiente.avvisi);
    // The samples go in before the queue, the writer and the cleaning start, so that these begin
    // with a filled archive.
    if (datiDiProva)
        EsempiDiProva::riempi(*archivio, LinguaModelli::corrente());
    avviaCoda();
    scrittore->avvia(*archivio);
    pulizia->avvia();
    // Sample data and the fallback store get no agenda: the pointers of its services stay null.
    if (archivioVero)
        avviaAgenda(ambiente, preferenze);
}

void Dati::impostaProblemaArchivio(const std::optional<QString>& problema)
{
    if (problema == problemaArchivio_)
        return;
    problemaArchivio_ = problema;
    emit problemaArchivioCambiato();
}

void Dati::apriContenitore(const QString& cartella)
{
    ArchivioAperto aperto = apriArchivio(cartella, datiDiProva);
    contenitore = std::move(aperto.contenitore);
    // Both conditions are needed: sample data opens without an `avviso` and yet is not the real
    // store, while an `avviso` means the file did not open.
    archivioVero = !datiDiProva && !aperto.avviso;
    // Written straight to the field, because this runs inside the constructor, before anyone can
    // be connected to problemaArchivioCambiato.
    if (datiDiProva)
        problemaArchivio_ = localizza("Dati di prova: niente viene salvato; il widget sulla scrivania, il calendario "
                                      "«Scadenze» e Promemoria non cambiano.");
    else
        problemaArchivio_ = aperto.avviso;
}

// Takes effect once per set of preferences. The mark is written only after the archive has
// returned a count, so a failed save is tried again at the next start. A count of 0 sets the mark
// too, since an optional holding 0 still has a value.
void Dati::migraScadenzeSenzaOra(Archivio& archivio, MemoriaPreferenze& preferenze)
{
    const QString chiave = QString::fromLatin1(chiaveMigrazione);
    if (preferenze.testo(chiave) == QStringLiteral("true"))
        return;
    const std::optional<int> spostate = archivio.scadenzeSenzaOraAMezzogiorno(Calendario::corrente());
    if (!spostate) {
        sistema::errore(registro(),
                        QStringLiteral("Migrazione delle scadenze senza ora non salvata: riprovo al prossimo avvio"));
        return;
    }
    preferenze.scrivi(QStringLiteral("true"), chiave);
    qCInfo(registro(), "%s",
           qUtf8Printable(
               formatta(QStringLiteral("Scadenze senza ora portate a mezzogiorno: %lld"), {qint64(*spostate)})));
}

QString Dati::percorsoAccount(const QString& percorsoAgenda)
{
    // The account file sits beside the agenda's: "/a/b/x" gives "/a/b/Agenda-account.json".
    return QFileInfo(percorsoAgenda).absolutePath() + QStringLiteral("/Agenda-account.json");
}

agenda::StatoAccesso Dati::accessoRegistrato(agenda::TipoEntita tipo) const
{
    // Calling an empty std::function throws, so an environment without this function gets the
    // undetermined answer.
    return accessoRegistrato_ ? accessoRegistrato_(tipo) : agenda::StatoAccesso::nonDeterminato;
}

void Dati::avviaCoda()
{
    // The queue registers for later changes first and is then handed the archive as it stands, so
    // nothing falls between the two.
    auto coda = std::make_shared<CodaDaSmistare>(smistatore);
    archivio->aggiungiOsservatore(coda);
    coda->accoda(*archivio);
}

void Dati::avviaAgenda(Ambiente& ambiente, const std::shared_ptr<MemoriaPreferenze>& preferenze)
{
    std::shared_ptr<agenda::Banca> banca;
    try {
        banca = ambiente.apriAgenda();
    } catch (const std::exception& errore) {
        sistema::errore(registro(), formatta(QStringLiteral("Agenda non aperta: %@"), {descrizioneErrore(errore)}));
        problemaAgenda_ =
            localizza("Non riesco ad aprire l'agenda: il calendario «Scadenze», gli elenchi sul telefono, "
                      "la condivisione e l'importazione dei promemoria sono fermi. Progetti, task e "
                      "widget funzionano e si salvano come sempre. Motivo: %@",
                      {descrizioneErrore(errore)});
        // Nothing below has been made yet, so the calendar, reminders and sharing pointers stay
        // null and StatoServizi shows those services as absent.
        return;
    }
    pagine->impostaBanca(banca);
    // Account syncing needs a bank kept in a file. Any other bank leaves `motore` null, which is
    // why it is tested again further down.
    if (const auto file = std::dynamic_pointer_cast<agenda::BancaFile>(banca)) {
        avviaAccount(file);
        // The window activated: what the phone wrote meanwhile comes in at once.
        if (ambiente.avvisi)
            connect(ambiente.avvisi, &sistema::AvvisiSistema::attivazione, motore.get(),
                    [this] { motore->richiedi(); });
    }
    // The order matters twice: each call queues a start, and the mirror's must be queued before
    // the bridge's; the second call also creates `condivisione`, which the connection below needs.
    avviaCalendario(ambiente, banca, preferenze);
    avviaPromemoria(ambiente, banca, preferenze);
    // The projects of a list moved into the account follow it there.
    if (motore)
        connect(motore.get(), &agenda::MotoreSincronia::elencoSpostato, condivisione.get(),
                &Condivisione::elencoSpostato);
}

void Dati::avviaCalendario(Ambiente& ambiente, const std::shared_ptr<agenda::Banca>& banca,
                           const std::shared_ptr<MemoriaPreferenze>& preferenze)
{
    agenda = std::make_shared<AgendaEventKit>(preferenze, banca, ambiente.richiedente);
    // The removals outlast the run: they are read from the preferences here, and the lambda below
    // writes each new list back under the same key.
    const QStringList rimozioni =
        SincronizzatoreScadenze::rimozioniDaTesto(preferenze->testo(SincronizzatoreScadenze::chiaveRimozioni));
    scadenze = std::make_shared<SincronizzatoreScadenze>(
        agenda, calendarioCorrente, rimozioni,
        [preferenze](const QStringList& r) {
            preferenze->scrivi(SincronizzatoreScadenze::testoDiRimozioni(r), SincronizzatoreScadenze::chiaveRimozioni);
        },
        true, ambiente.avvisi);
    scadenze->dateChiaveAttive = [vista = vista.get()] { return vista->strumentiFotoVideo(); };
    // The mirror starts once the caller's start-up is done, after the observers it registers.
    avviaPoi([this] { scadenze->avvia(*archivio); });
    // `scadenze` was given `agenda`, so a strong pointer inside the agenda's own callback could
    // close a ring that keeps both alive for good.
    const std::weak_ptr<SincronizzatoreScadenze> debole = scadenze;
    agenda->quandoCambia = [debole] {
        if (const auto s = debole.lock())
            s->aggiorna();
    };
    // A new time zone can change the day on which a moment falls, so the mirror is refreshed as
    // after a change in the agenda.
    connect(ambiente.avvisi, &sistema::AvvisiSistema::fusoCambiato, this, [debole] {
        if (const auto s = debole.lock())
            s->aggiorna();
    });
}

void Dati::avviaPromemoria(Ambiente& ambiente, const std::shared_ptr<agenda::Banca>& banca,
                           const std::shared_ptr<MemoriaPreferenze>& preferenze)
{
    promemoria = std::make_shared<PromemoriaEventKit>(banca, QString::fromLatin1(sistema::sottosistemaApp),
                                                      ambiente.richiedente);
    // Calendar and clock are passed as functions, so that each use can read the zone and time of
    // that moment and not those of start-up.
    iPhone = std::make_shared<PonteIPhone>(
        promemoria, [] { return Calendario::corrente(); }, [] { return QDateTime::currentDateTimeUtc(); }, true,
        PonteIPhone::righeIn(*preferenze), PonteIPhone::salvaIn(preferenze), PonteIPhone::Sveglie{ambiente.avvisi});
    condivisione =
        std::make_shared<Condivisione>(promemoria, preferenze, [] { return QDateTime::currentDateTimeUtc(); });
    // Weak for the same reason as in avviaCalendario: these end up in a callback of `promemoria`,
    // which both services were given.
    const std::weak_ptr<PonteIPhone> ponte = iPhone;
    const std::weak_ptr<Condivisione> condivise = condivisione;
    const auto chiediPasso = [condivise] {
        if (const auto c = condivise.lock())
            c->richiedi();
    };
    const auto chiediEntrambi = [ponte, chiediPasso] {
        if (const auto p = ponte.lock())
            p->richiediControllo();
        chiediPasso();
    };
    promemoria->quandoCambia = chiediEntrambi;
    importatore = std::make_unique<ImportatorePromemoria>(promemoria, *archivio);
    if (ambiente.avvisi) {
        // A time zone change asks both the bridge and sharing, an activation only sharing; the
        // bridge received the notices itself through Sveglie.
        connect(ambiente.avvisi, &sistema::AvvisiSistema::fusoCambiato, this, chiediEntrambi);
        connect(ambiente.avvisi, &sistema::AvvisiSistema::attivazione, this, chiediPasso);
    }
    // The bridge starts after the mirror, once the caller's start-up is done.
    avviaPoi([this] { avviaPonte(); });
}

void Dati::avviaPoi(std::function<void()> compito)
{
    rimandati.push_back(std::move(compito));
    // Only the first task posts a run, and those added before it happens share it: the mirror's
    // start posts, the bridge's just joins the list. While the first drawing is awaited the list
    // stays filled, so nothing more is posted until primoDisegnoFatto does it.
    if (rimandati.size() == 1)
        QMetaObject::invokeMethod(this, &Dati::eseguiRimandati, Qt::QueuedConnection);
}

void Dati::eseguiRimandati()
{
    // The list is left as it is, for the run that primoDisegnoFatto posts.
    if (attesaDisegno)
        return;
    // The list is emptied before the first task runs. A task that calls avviaPoi therefore fills a
    // new list and posts a new run, without disturbing this loop.
    for (const auto& compito : std::exchange(rimandati, {}))
        compito();
}

// Holds the queued starts back until the window has drawn. It has to be called before the event
// loop reaches eseguiRimandati; after that the list is empty and there is nothing to hold. The
// timer releases the tasks after three seconds if no drawing is reported.
void Dati::attendiPrimoDisegno()
{
    if (rimandati.empty())
        return;
    attesaDisegno = true;
    QTimer::singleShot(std::chrono::seconds(3), this, &Dati::primoDisegnoFatto);
}

void Dati::primoDisegnoFatto()
{
    // The drawing and the timer may both arrive here: the first clears the flag and goes on, the
    // second finds it false and stops.
    if (!std::exchange(attesaDisegno, false))
        return;
    // Queued, so the tasks run after the caller has returned and not in the middle of its drawing.
    QMetaObject::invokeMethod(this, &Dati::eseguiRimandati, Qt::QueuedConnection);
}

void Dati::avviaAccount(const std::shared_ptr<agenda::BancaFile>& banca)
{
    motore =
        std::make_unique<agenda::MotoreSincronia>(banca, percorsoAccount(agenda::CopiaAccount(*banca).percorsoFile()));
    agenda::RegoleCorsa regole;
    // The pattern comes from the bridge itself, so that the engine and the bridge recognise the
    // same rows.
    regole.righeProprie = PonteIPhone::reSegno();
    motore->impostaRegole(regole);
    spostamento =
        std::make_unique<SpostamentoNellAccount>(banca, *motore, QString::fromLatin1(sistema::sottosistemaApp));
    // These are factories: each call makes a new page. They keep the bank alive through their own
    // copy but reach the engine through `this`, so they must not be called once Dati is gone.
    pagine->impostaElenchi([this, banca] { return new agenda::PaginaElenchi(banca, *motore); });
    pagine->impostaAccount([this, banca] { return new agenda::PaginaAccount(banca, *motore); });
}

QCoro::Task<> Dati::avviaPonte()
{
    // These copies live in the coroutine's frame and keep both services alive across the wait,
    // even if Dati is destroyed meanwhile.
    const std::shared_ptr<PonteIPhone> ponte = iPhone;
    const std::shared_ptr<Condivisione> condivise = condivisione;
    // The bridge's first check may outlast the container: sharing then has no store to join.
    const QPointer<Dati> vivo(this);
    // Sharing starts only when this wait is over. `vivo` is tested before `archivio` is read
    // again, because reading a member of a destroyed Dati would be undefined.
    co_await ponte->avvia(*archivio);
    if (vivo)
        condivise->avvia(*archivio);
}
