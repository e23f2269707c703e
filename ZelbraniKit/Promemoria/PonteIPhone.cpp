/*
 * Drives the checks between the store and the phone's two lists. Saves, activation and the timer
 * end in richiediControllo, which starts controllaNovita from the event loop; that one repeats
 * giro while new requests keep arriving. A round takes in reminders through entrata, then updates
 * the mirror through specchio, and ends by publishing one problem text, one notice and the time of
 * the check. The flags lavoro and ancora keep rounds from overlapping, and avvia must run first,
 * since a round does nothing without a store and an answered access request.
 */
#include "ZelbraniKit/Promemoria/PonteIPhone.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Lingua/Formato.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Promemoria/ErrorePromemoria.h"

#include <QCryptographicHash>
#include <QSysInfo>

#include <QCoroSignal>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QLoggingCategory& registro()
{
    return sistema::categoria("Promemoria");
}

} // namespace

// Not localized, unlike the two notices below: riga puts this text into the notes of each row and
// uguali compares notes, so a changed text would make mirrored rows count as different and be
// rewritten.
const QString& PonteIPhone::notaSpecchio()
{
    static const QString nota = QStringLiteral("Elenco scritto dall'app Kolva: le cose nuove vanno in «Da smistare».");
    return nota;
}

const QString& PonteIPhone::avvisoDoppioDaSmistare()
{
    static const QString avviso =
        localizza("Ci sono due o più elenchi «Da smistare»: l'app li legge tutti, ma il telefono ne usa uno solo. "
                  "Cancellane uno nell'app dei promemoria del telefono, dopo averlo svuotato.");
    return avviso;
}

const QString& PonteIPhone::avvisoRigheEstranee()
{
    static const QString avviso = localizza("In «Prossime cose» ci sono righe non scritte dall'app: restano come sono. "
                                            "Le cose nuove vanno in «Da smistare».");
    return avviso;
}

// Matches upper-case hex only, the form the bridge writes. Group 1 is the bare identifier, which
// segno turns into a key.
const QRegularExpression& PonteIPhone::reSegno()
{
    static const QRegularExpression re(
        QStringLiteral(R"(\[Kolva ([0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12})\])"));
    return re;
}

QByteArray PonteIPhone::computerDiQuestaMacchina()
{
    // Hashed, so the markers never show the machine's own identifier.
    const QByteArray macchina = QSysInfo::machineUniqueId();
    if (macchina.isEmpty())
        return QByteArray(6, '\0');
    // Six bytes fill the last six places of the UUID that nuovoSegno builds, where segnoAltrui
    // later compares them.
    return QCryptographicHash::hash("Zelbrani " + macchina, QCryptographicHash::Sha256).left(6);
}

PonteIPhone::PonteIPhone(std::shared_ptr<ElenchiPromemoria> elenchi, std::function<Calendario()> calendario,
                         std::function<QDateTime()> adesso, bool sorvegliaApp, RigheSalvate righeSalvate,
                         SalvaRighe salvaRighe, Sveglie sveglie)
    : elenchi_(std::move(elenchi))
    , calendario_(std::move(calendario))
    , adesso_(std::move(adesso))
    , sorvegliaApp_(sorvegliaApp)
    , sveglie_(sveglie)
    , righeSalvate_(std::move(righeSalvate))
    , salvaRighe_(std::move(salvaRighe))
{
    // Entries whose text is no UUID are left out of righe_ but stay in righeSalvate_, so the first
    // ricorda sees a difference and saves the map without them.
    for (auto it = righeSalvate_.cbegin(); it != righeSalvate_.cend(); ++it) {
        if (const auto compito = persistenza::uuidDaTesto(it.value()))
            righe_.insert(it.key(), *compito);
    }
}

PonteIPhone::~PonteIPhone()
{
    // Wakes the calls that joined the running loop, which would otherwise wait for a signal that
    // no longer comes.
    if (lavoro)
        emit fine_->finito();
}

PonteIPhone::RigheSalvate PonteIPhone::righeIn(const MemoriaPreferenze& memoria)
{
    const auto testo = memoria.testo(chiaveRighe);
    if (!testo)
        return {};
    const QJsonDocument documento = QJsonDocument::fromJson(testo->toUtf8());
    if (!documento.isObject())
        return {};
    RigheSalvate righe;
    const QJsonObject oggetto = documento.object();
    for (auto it = oggetto.begin(); it != oggetto.end(); ++it) {
        // One value that is not text discards the whole map, not just its entry.
        if (!it.value().isString())
            return {};
        righe.insert(it.key(), it.value().toString());
    }
    return righe;
}

PonteIPhone::SalvaRighe PonteIPhone::salvaIn(std::shared_ptr<MemoriaPreferenze> memoria)
{
    // The function shares ownership of the preferences, so they live as long as the bridge can
    // still save.
    return [memoria](const RigheSalvate& righe) {
        QJsonObject oggetto;
        for (auto it = righe.cbegin(); it != righe.cend(); ++it)
            oggetto.insert(it.key(), it.value());
        memoria->scrivi(QString::fromUtf8(QJsonDocument(oggetto).toJson(QJsonDocument::Compact)), chiaveRighe);
    };
}

QCoro::Task<> PonteIPhone::avvia(Archivio& archivio)
{
    archivio_ = &archivio;
    // Saves may arrive while the access request is still open; giro returns at once until
    // accessoChiesto is set.
    archivio.aggiungiOsservatore(shared_from_this());
    if (sorvegliaApp_) {
        sistema::AvvisiSistema* avvisi = sveglie_.avvisi ? sveglie_.avvisi : &sistema::AvvisiSistema::delProcesso();
        connect(avvisi, &sistema::AvvisiSistema::attivazione, this, &PonteIPhone::richiediControllo);
        orologio_ = new QTimer(this);
        orologio_->setInterval(sveglie_.periodo);
        connect(orologio_, &QTimer::timeout, this, &PonteIPhone::richiediControllo);
        orologio_->start();
    }
    QPointer<PonteIPhone> vivo(this);
    std::optional<bool> concesso;
    try {
        concesso = co_await elenchi_->chiediAccesso();
    } catch (const std::exception& errore) {
        if (!vivo)
            co_return;
        sistema::errore(registro(),
                        formatta(QStringLiteral("Richiesta di accesso non riuscita: %@"), {descrizioneErrore(errore)}));
        // Set after a failure too, so later checks still try the lists, and one that succeeds
        // clears this problem.
        accessoChiesto = true;
        impostaProblema(spiega(errore, AmbitoErrore::richiestaPromemoria));
        impostaAzione(Azione::apriImpostazioni);
        co_return;
    }
    if (!vivo)
        co_return;
    accessoChiesto = true;
    if (*concesso)
        co_await controllaNovita();
    else
        segnala(ErrorePromemoria::permessoNegato());
}

void PonteIPhone::richiediControllo()
{
    if (lavoro) {
        ancora = true;
        return;
    }
    // A task of its own, started from the event loop: two requests of one turn start two.
    chiesto = true;
    // The bridge is the timer's context, so a request still queued when it is destroyed is
    // dropped.
    QTimer::singleShot(0, this, [this] {
        chiesto = false;
        controllaNovita();
    });
}

void PonteIPhone::archivioCambiato(Archivio&)
{
    richiediControllo();
}

QCoro::Task<> PonteIPhone::controllaNovita()
{
    if (lavoro) {
        ancora = true;
        // A local share of the signal's owner: the destructor may be what resumes this call, and
        // nothing of the bridge is touched afterwards.
        const std::shared_ptr<FineLavoro> fine = fine_;
        co_await qCoro(fine.get(), &FineLavoro::finito);
        co_return;
    }
    QPointer<PonteIPhone> vivo(this);
    lavoro = true;
    // Cleared before the round, so a request made during it is kept. Three requests in one round
    // set the same flag and cost one more round, not three.
    ancora = false;
    co_await giro();
    while (vivo && ancora) {
        ancora = false;
        co_await giro();
    }
    if (!vivo)
        co_return;
    // Cleared before the signals: a listener that asks for a check then starts a new loop instead
    // of setting ancora, which nobody would read any more.
    lavoro = false;
    emit fine_->finito();
    emit lavoroFinito();
}

QCoro::Task<> PonteIPhone::giro()
{
    const QPointer<Archivio> archivio = archivio_;
    if (!archivio || !accessoChiesto)
        co_return;
    ++controlli_;
    QStringList daSmistare;
    QString prossime;
    try {
        daSmistare = elenchi_->elenchi(elencoDaSmistare);
        prossime = elenchi_->elenco(elencoProssimeCose);
    } catch (const std::exception& errore) {
        // Expected errors leave the published state as it was; others are shown. Either way the
        // round ends before touching a list.
        if (!ErrorePromemoria::èAttesa(errore))
            segnala(errore);
        co_return;
    }
    daSmistareDoppio = daSmistare.size() > 1;
    try {
        fuoriDaICloud = elenchi_->elenchiFuoriDaICloud();
    } catch (const std::exception&) {
        // A failure here only empties that part of the notice; the check goes on.
        fuoriDaICloud.clear();
    }
    const QPointer<PonteIPhone> vivo(this);
    QStringList messaggi;
    try {
        // Has its own try, so a failed intake does not stop the mirror from being updated.
        messaggi = co_await entrata(archivio, daSmistare);
    } catch (const std::exception& errore) {
        messaggi = QStringList(spiega(errore, AmbitoErrore::promemoria));
    }
    // The bridge or the store may have gone during the wait, and both are needed below.
    if (!vivo || !archivio)
        co_return;
    try {
        messaggi += co_await specchio(archivio, prossime);
    } catch (const std::exception& errore) {
        messaggi.append(spiega(errore, AmbitoErrore::promemoria));
    }
    if (!vivo)
        co_return;
    // Comes after specchio, which decides whether there are rows the app did not write.
    aggiornaAvviso();
    mostra(messaggi);
}

void PonteIPhone::segnala(const std::exception& errore)
{
    sistema::errore(registro(), formatta(QStringLiteral("Promemoria: %@"), {descrizioneErrore(errore)}));
    impostaProblema(spiega(errore, AmbitoErrore::promemoria));
    const auto* promemoria = dynamic_cast<const ErrorePromemoria*>(&errore);
    // Only a denied permission offers the settings; any other error clears an action left from
    // before.
    const bool negato = promemoria && promemoria->caso() == ErrorePromemoria::Caso::permessoNegato;
    impostaAzione(negato ? std::optional(Azione::apriImpostazioni) : std::nullopt);
}

void PonteIPhone::mostra(QStringList messaggi)
{
    // Five reminders failing with the same text give one line, not five.
    messaggi.removeDuplicates();
    impostaAzione(std::nullopt);
    if (!messaggi.isEmpty()) {
        impostaProblema(messaggi.join(u'\n'));
        return;
    }
    impostaProblema(std::nullopt);
    // Reached only without messages, so the time shown is that of the last check that went through
    // entirely.
    impostaUltimoControllo(adesso_());
}

void PonteIPhone::aggiornaAvviso()
{
    QStringList righe;
    if (const auto fuori = ElencoFuoriDaICloud::avviso(fuoriDaICloud))
        righe.append(*fuori);
    if (daSmistareDoppio)
        righe.append(avvisoDoppioDaSmistare());
    if (ciSonoEstranee && !estraneeViste)
        righe.append(avvisoRigheEstranee());
    impostaAvviso(righe.isEmpty() ? std::nullopt : std::optional(righe.join(u'\n')));
}

void PonteIPhone::nascondiAvviso()
{
    // Silences only the line about rows not written by the app; the other two stay while their
    // cause lasts.
    estraneeViste = true;
    aggiornaAvviso();
}

void PonteIPhone::impostaProblema(std::optional<QString> valore)
{
    // Equal values emit nothing, so a check each minute does not disturb listeners. The value is
    // stored before the signal, so a listener reads the new one; the setters below do the same.
    if (valore == problema_)
        return;
    problema_ = std::move(valore);
    emit problemaCambiato();
}

void PonteIPhone::impostaAzione(std::optional<Azione> valore)
{
    if (valore == azione_)
        return;
    azione_ = valore;
    emit azioneCambiata();
}

void PonteIPhone::impostaAvviso(std::optional<QString> valore)
{
    if (valore == avviso_)
        return;
    avviso_ = std::move(valore);
    emit avvisoCambiato();
}

void PonteIPhone::impostaUltimoControllo(std::optional<QDateTime> valore)
{
    if (valore == ultimoControllo_)
        return;
    ultimoControllo_ = std::move(valore);
    emit ultimoControlloCambiato();
}
