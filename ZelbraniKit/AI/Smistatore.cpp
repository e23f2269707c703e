/*
 * Runs sentence splits one after another and keeps the state of each key. dividi() marks the key
 * as in progress, queues a job and starts the worker if none runs; lavora() takes jobs from the
 * front and awaits esegui(), which calls the splitter and turns its pieces into proposals or an
 * error. coda holds the waiting jobs, inCorso the cancellation handle of the running one, tabella
 * the states. States change through metti() and dimentica(), which emit statiCambiati().
 */
#include "ZelbraniKit/AI/Smistatore.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/AI/DivisoreApple.h"
#include "ZelbraniKit/AI/Proposte.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

#include <QCoroSignal>
#include <QCoroTimer>

#include <algorithm>
#include <chrono>

namespace {

QString descrizioneDi(std::exception_ptr errore)
{
    // Rethrown because an exception_ptr gives no direct way to the error's text.
    try {
        std::rethrow_exception(errore);
    } catch (const std::exception& e) {
        return testoErrore(e);
    } catch (...) {
    }
    return QStringLiteral("errore sconosciuto");
}

} // namespace

std::shared_ptr<Smistatore> Smistatore::crea(std::shared_ptr<DivisoreFrasi> divisore, Motivo motivoNonDisponibile,
                                             std::function<Calendario()> calendario)
{
    // make_shared needs a public constructor; the private Chiave type keeps others from calling
    // it.
    return std::make_shared<Smistatore>(Chiave(), std::move(divisore), std::move(motivoNonDisponibile),
                                        std::move(calendario));
}

Smistatore::Motivo Smistatore::motivoPredefinito()
{
    return [] { return DivisoreApple::motivoNonDisponibile(); };
}

Smistatore::Smistatore(Chiave, std::shared_ptr<DivisoreFrasi> divisore, Motivo motivo,
                       std::function<Calendario()> calendario)
    : divisore_(std::move(divisore))
    , motivo_(std::move(motivo))
    , calendario_(std::move(calendario))
{
}

std::optional<QString> Smistatore::motivoNonDisponibile() const
{
    return motivo_();
}

std::optional<StatoDivisione> Smistatore::stato(const QUuid& chiave) const
{
    const auto trovato = tabella.constFind(chiave);
    return trovato == tabella.constEnd() ? std::nullopt : std::optional(*trovato);
}

void Smistatore::dividi(const QString& frase, const QUuid& chiave, const std::vector<ProgettoNoto>& progetti,
                        const QDateTime& riferimento, const std::optional<QDateTime>& scadenzaDiRiserva,
                        bool haOraDiRiserva, bool inTesta)
{
    if (!disponibileOra())
        return;
    // A key already in progress is not queued twice; asking again can only move its job to the
    // front. A key that is ready or failed is split anew.
    const auto attuale = stato(chiave);
    if (attuale && attuale->caso == StatoDivisione::Caso::inCorso) {
        if (inTesta)
            inTestaSeAttende(chiave);
        return;
    }
    // Set before the job is queued: esegui() stores a result only while the state is still
    // inCorso.
    metti(chiave, StatoDivisione::inCorso());
    std::optional<Riserva> riserva;
    if (scadenzaDiRiserva)
        riserva = Riserva{*scadenzaDiRiserva, haOraDiRiserva};
    Lavoro lavoro{chiave, frase, progetti, riferimento, riserva};
    if (inTesta)
        coda.push_front(std::move(lavoro));
    else
        coda.push_back(std::move(lavoro));
    avvia();
}

void Smistatore::dividi(const VoceDaSmistare& voce, const std::vector<ProgettoNoto>& progetti, bool inTesta)
{
    if (!voce.ancoraVivo() || voce.smistata)
        return;
    dividi(voce.testo, voce.id, progetti, voce.arrivataIl, voce.scadenzaPromemoria, voce.scadenzaPromemoriaHaOra,
           inTesta);
}

void Smistatore::dividiInAttesa(const std::vector<std::shared_ptr<VoceDaSmistare>>& voci,
                                const std::vector<ProgettoNoto>& progetti)
{
    if (!disponibileOra())
        return;
    for (const auto& voce : voci) {
        if (voce && !tabella.contains(voce->id))
            dividi(*voce, progetti, false);
    }
}

void Smistatore::imposta(const std::vector<PropostaBozza>& proposte, const QUuid& chiave)
{
    metti(chiave, StatoDivisione::pronta(proposte));
}

void Smistatore::dimentica(const QUuid& chiave)
{
    // A waiting job is erased here; a running one is cancelled below, and esegui() then drops its
    // result.
    std::erase_if(coda, [&](const Lavoro& l) { return l.chiave == chiave; });
    if (const auto annullamento = inCorso.take(chiave))
        annullamento->annulla();
    if (tabella.remove(chiave) > 0)
        emit statiCambiati();
}

QCoro::Task<> Smistatore::finito()
{
    // A loop, since a new job may have started the worker again before this coroutine resumes.
    while (lavoratore)
        co_await qCoro(this, &Smistatore::lavoratoreFermo);
}

void Smistatore::metti(const QUuid& chiave, StatoDivisione stato)
{
    // An equal state emits nothing, so listeners hear of real changes only.
    if (const auto attuale = tabella.constFind(chiave); attuale != tabella.constEnd() && *attuale == stato)
        return;
    tabella.insert(chiave, std::move(stato));
    emit statiCambiati();
}

void Smistatore::inTestaSeAttende(const QUuid& chiave)
{
    const auto lavoro = std::find_if(coda.begin(), coda.end(), [&](const Lavoro& l) { return l.chiave == chiave; });
    if (lavoro == coda.end() || lavoro == coda.begin())
        return;
    // Moved out before erase(), which destroys the element and invalidates the iterator.
    Lavoro spostato = std::move(*lavoro);
    coda.erase(lavoro);
    coda.push_front(std::move(spostato));
}

void Smistatore::avvia()
{
    if (lavoratore)
        return;
    // Set at once, not when lavora() wakes, so a second dividi() in the meantime starts no second
    // worker.
    lavoratore = true;
    lavora(weak_from_this());
}

QCoro::Task<> Smistatore::lavora(std::weak_ptr<Smistatore> debole)
{
    // Starts from the event loop, as a task of its own, never inside the caller's request.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    for (;;) {
        std::shared_ptr<Smistatore> coda = debole.lock();
        if (!coda)
            co_return;
        if (coda->coda.empty()) {
            // Cleared before the signal, so finito() sees no worker and a dividi() made from a
            // slot can start a new one.
            coda->lavoratore = false;
            emit coda->lavoratoreFermo();
            co_return;
        }
        Lavoro lavoro = std::move(coda->coda.front());
        coda->coda.pop_front();
        const QUuid chiave = lavoro.chiave;
        const auto annullamento = linguaggio::Annullamento::nuovo();
        coda->inCorso.insert(chiave, annullamento);
        QCoro::Task<> compito = esegui(coda, std::move(lavoro), annullamento);
        // From here the copy in esegui()'s arguments keeps the queue alive during the split.
        coda.reset();
        co_await compito;

        coda = debole.lock();
        // dimentica() may have taken the entry already; value() then gives null and nothing is
        // removed.
        if (coda && coda->inCorso.value(chiave) == annullamento)
            coda->inCorso.remove(chiave);
    }
}

QCoro::Task<> Smistatore::esegui(std::shared_ptr<Smistatore> coda, Lavoro lavoro,
                                 std::shared_ptr<linguaggio::Annullamento> annullamento)
{
    std::optional<StatoDivisione> risultato;
    try {
        const std::vector<PezzoFrase> pezzi =
            co_await coda->divisore_->dividi(lavoro.frase, lavoro.progetti, lavoro.riferimento, annullamento);
        if (!annullamento->annullato())
            risultato = coda->esito(lavoro, pezzi);
    } catch (const linguaggio::Annullato&) {
    } catch (...) {
        const std::exception_ptr errore = std::current_exception();
        sistema::errore(sistema::categoria("AI"), QStringLiteral("Divisione non riuscita: ") + descrizioneDi(errore));
        // The log gets the error's own description, the state the message DivisoreApple makes of
        // it.
        risultato = StatoDivisione::errore(DivisoreApple::messaggio(errore));
    }
    // A cancelled split stores nothing, not even an error raised after the cancellation.
    if (!risultato || annullamento->annullato())
        co_return;
    // If imposta() has put edited proposals under the key meanwhile, the state is no longer
    // inCorso and they stay.
    const auto attuale = coda->stato(lavoro.chiave);
    if (attuale && attuale->caso == StatoDivisione::Caso::inCorso)
        coda->metti(lavoro.chiave, std::move(*risultato));
}

StatoDivisione Smistatore::esito(const Lavoro& lavoro, const std::vector<PezzoFrase>& pezzi) const
{
    // Dates count from the job's riferimento, not from the moment the split ends; the calendar is
    // asked for anew at each split.
    std::vector<PropostaBozza> proposte =
        Proposte::costruisci(pezzi, lavoro.progetti, lavoro.riferimento, calendario_());
    // Applied after the links between pieces are worked out, so only a piece that got no deadline
    // from its words or its link takes the reminder's.
    if (lavoro.riserva)
        proposte = Proposte::conScadenzaDiRiserva(std::move(proposte), lavoro.riserva->data, lavoro.riserva->haOra);
    if (proposte.empty())
        return StatoDivisione::errore(localizza("L'AI non ha trovato task in questa frase: dividila a mano."));
    return StatoDivisione::pronta(std::move(proposte));
}
