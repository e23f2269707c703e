/*
 * Answers questions from a queue of outcomes prepared in advance, with no real model, and records
 * the sessions, locales and calls it receives. A session only forwards to its model, so all
 * sessions draw on the same queue. Answers can be held back with `trattieni`; they then wait on
 * the `risveglio` signal until `rilascia` or their own cancellation lets them go on.
 */
#include "Piattaforma/Linguaggio/ModelloScriptato.h"

#include <QCoroSignal>
#include <QPointer>

namespace linguaggio {

class SessioneScriptata : public SessioneLinguaggio {
public:
    SessioneScriptata(QString istruzioni, ModelloScriptato* modello)
        : SessioneLinguaggio(std::move(istruzioni))
        , modello_(modello)
    {
    }

    QCoro::Task<ContenutoGenerato> rispondi(Domanda domanda, std::shared_ptr<Annullamento> annullamento) override
    {
        // The QPointer turns null when the model is destroyed, so a session that outlives it fails
        // with an error. This function is no coroutine: the error is thrown at the call itself,
        // not when the task is awaited.
        if (!modello_)
            throw ErroreGenerazione(CasoErrore::altro, QStringLiteral("il modello non c'è più"));
        return modello_->rispondi(istruzioni(), std::move(domanda), std::move(annullamento));
    }

private:
    QPointer<ModelloScriptato> modello_;
};

Disponibilita ModelloScriptato::disponibilita() const
{
    return stato;
}

bool ModelloScriptato::supportaLocale(const QLocale& locale) const
{
    locali.append(locale);
    return localeSupportato;
}

std::unique_ptr<SessioneLinguaggio> ModelloScriptato::nuovaSessione(const QString& istruzioni)
{
    ++sessioni;
    return std::make_unique<SessioneScriptata>(istruzioni, this);
}

void ModelloScriptato::impostaDisponibilita(Disponibilita nuova)
{
    // An unchanged state emits nothing; otherwise the state is stored first, so that listeners
    // read the new one.
    if (nuova == stato)
        return;
    stato = nuova;
    emit disponibilitaCambiata();
}

void ModelloScriptato::impostaLocaleSupportato(bool supportato)
{
    localeSupportato = supportato;
}

void ModelloScriptato::aggiungiRisposta(const QJsonValue& contenuto)
{
    esiti.emplace_back(contenuto);
}

void ModelloScriptato::aggiungiErrore(const ErroreGenerazione& errore)
{
    esiti.emplace_back(errore);
}

void ModelloScriptato::aggiungiAnnullamento()
{
    // Makes an answer end as cancelled even though nobody has called `annulla`.
    esiti.emplace_back(Annullato());
}

void ModelloScriptato::trattieni()
{
    trattenute = true;
}

void ModelloScriptato::rilascia()
{
    // Only clears the flag and schedules the wake-up: with two answers held, `inAttesa` still
    // gives 2 until the event loop runs.
    trattenute = false;
    sveglia();
}

int ModelloScriptato::inAttesa() const
{
    return attese;
}

int ModelloScriptato::sessioniCreate() const
{
    return sessioni;
}

const QList<QLocale>& ModelloScriptato::localiChiesti() const
{
    return locali;
}

const QList<ModelloScriptato::Chiamata>& ModelloScriptato::chiamate() const
{
    return registro;
}

// Waiting answers resume from the event loop, never inside the caller of `rilascia` or `annulla`.
void ModelloScriptato::sveglia()
{
    QMetaObject::invokeMethod(
        this, [this] { emit risveglio(); }, Qt::QueuedConnection);
}

QCoro::Task<ContenutoGenerato> ModelloScriptato::rispondi(QString istruzioni, Domanda domanda,
                                                          std::shared_ptr<Annullamento> annullamento)
{
    // A call cancelled beforehand stops here, is not recorded and uses up no outcome.
    annullamento->controlla();
    registro.append({std::move(istruzioni), std::move(domanda)});
    if (trattenute) {
        // Cancellation has to wake the loop below, which otherwise listens only for `risveglio`.
        const auto legame = connect(annullamento.get(), &Annullamento::richiesto, this, [this] { sveglia(); });
        ++attese;
        // The signal wakes every held answer, so each checks again whether it is the one to go on.
        // If `trattieni` is called again before the wake-up arrives, they keep waiting.
        while (trattenute && !annullamento->annullato())
            co_await qCoro(this, &ModelloScriptato::risveglio);
        // Counted down before the check that may throw, so cancelled answers do not stay in the
        // count.
        --attese;
        disconnect(legame);
        annullamento->controlla();
    }
    // The outcome is taken only now, after any wait: held answers get theirs in the order they
    // resume, and one cancelled while waiting leaves its outcome to the next.
    co_return prossimo();
}

ContenutoGenerato ModelloScriptato::prossimo()
{
    if (esiti.empty())
        throw ErroreGenerazione(CasoErrore::altro, QStringLiteral("nessuna risposta preparata"));
    // A copy, because `pop_front` destroys the element in the queue. It is removed before any
    // throw, so a prepared error is also used only once.
    const Esito esito = esiti.front();
    esiti.pop_front();
    if (const auto* errore = std::get_if<ErroreGenerazione>(&esito))
        throw *errore;
    if (std::holds_alternative<Annullato>(esito))
        throw Annullato();
    return ContenutoGenerato(std::get<QJsonValue>(esito));
}

} // namespace linguaggio
