/*
 * Puts one process-wide language model behind the sentence splitter. dividi() refuses at once when
 * the model is unusable; otherwise chiediAlModello() builds the question, opens a session, awaits
 * the answer and passes it to leggi(). Errors that do not already carry a text for the user are
 * logged with their technical description and rethrown as ErroreDivisore, while a cancellation
 * passes through unchanged. usaModello() swaps the shared model and makes AvvisoModello tell its
 * listeners.
 */
#include "ZelbraniKit/AI/DivisoreApple.h"

#include "Piattaforma/Linguaggio/ContenutoGenerato.h"
#include "Piattaforma/Linguaggio/ErroreGenerazione.h"
#include "Piattaforma/Linguaggio/ModelloAssente.h"
#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/AI/AvvisoModello.h"
#include "ZelbraniKit/AI/ErroreDivisore.h"
#include "ZelbraniKit/Lingua/Bundle.h"

namespace {

using linguaggio::CasoErrore;
using linguaggio::MotivoIndisponibilita;

// Returned by reference so that usaModello() can replace the pointer in place. It starts with a
// ModelloAssente and is never set to null, so modello() can dereference it unchecked.
std::shared_ptr<linguaggio::ModelloLinguaggio>& modelloDelProcesso()
{
    static std::shared_ptr<linguaggio::ModelloLinguaggio> modello = std::make_shared<linguaggio::ModelloAssente>();
    return modello;
}

void registraFallimento(const QString& descrizione)
{
    sistema::errore(sistema::categoria("AI"), QStringLiteral("Divisione non riuscita: ") + descrizione);
}

QString motivoPer(MotivoIndisponibilita motivo)
{
    switch (motivo) {
    case MotivoIndisponibilita::dispositivoNonIdoneo:
        return localizza("Questo computer non può usare il modello di linguaggio.");
    case MotivoIndisponibilita::nonAttivato:
        return localizza("Il modello di linguaggio è spento: indica un server locale nella sezione [linguaggio] del "
                         "file di configurazione (lo spiega il README).");
    case MotivoIndisponibilita::modelloNonPronto:
        return localizza(
            "Il modello di linguaggio non è ancora pronto (il server lo sta caricando). Riprova più tardi.");
    // These two share the general text after the switch. With no default label, the compiler can
    // warn when a new reason is added and not handled.
    case MotivoIndisponibilita::nonRaggiungibile:
    case MotivoIndisponibilita::altro:
        break;
    }
    return localizza("Il modello di linguaggio non è disponibile in questo momento.");
}

} // namespace

DivisoreApple::DivisoreApple(std::function<Calendario()> calendario) : calendario_(std::move(calendario))
{
}

linguaggio::ModelloLinguaggio& DivisoreApple::modello()
{
    return *modelloDelProcesso();
}

void DivisoreApple::usaModello(std::shared_ptr<linguaggio::ModelloLinguaggio> modello)
{
    if (!modello)
        modello = std::make_shared<linguaggio::ModelloAssente>();
    modelloDelProcesso() = std::move(modello);
    // Must come after the assignment: segui() emits at once, and a directly connected listener
    // that asks motivoNonDisponibile() has to see the new model.
    AvvisoModello::delProcesso().segui(*modelloDelProcesso());
}

bool DivisoreApple::disponibile()
{
    return !motivoNonDisponibile();
}

std::optional<QString> DivisoreApple::motivoNonDisponibile()
{
    const linguaggio::Disponibilita stato = modello().disponibilita();
    if (stato.motivo)
        return motivoPer(*stato.motivo);
    // Asked only once the model reports no reason of its own, so "not ready" is never shown as
    // "does not understand Italian".
    if (!modello().supportaLocale(QLocale(QLocale::Italian, QLocale::Italy)))
        return localizza("Il modello di linguaggio non capisce l'italiano.");
    return std::nullopt;
}

const QString& DivisoreApple::erroreGenerico()
{
    static const QString testo =
        localizza("Il modello di linguaggio non è riuscito a dividere la frase: dividila a mano.");
    return testo;
}

QString DivisoreApple::messaggio(std::exception_ptr errore)
{
    // An exception_ptr can be inspected only by rethrowing it. A null pointer throws nothing and
    // falls through to the generic text, as does any type other than ErroreDivisore.
    try {
        if (errore)
            std::rethrow_exception(errore);
    } catch (const ErroreDivisore& e) {
        return e.descrizione();
    } catch (...) {
    }
    return erroreGenerico();
}

QString DivisoreApple::messaggio(const linguaggio::ErroreGenerazione& errore)
{
    switch (errore.caso()) {
    case CasoErrore::contestoTroppoLungo:
        return localizza("La frase è troppo lunga per il modello di linguaggio: dividila in frasi più corte.");
    case CasoErrore::modelloNonPronto:
        return localizza("Il modello di linguaggio non è pronto. Riprova più tardi.");
    case CasoErrore::rifiuto:
        return localizza("Il modello di linguaggio non ha voluto dividere questa frase.");
    case CasoErrore::linguaNonSupportata:
        return localizza("Il modello di linguaggio non capisce la lingua di questa frase.");
    case CasoErrore::occupato:
        return localizza("Il modello di linguaggio è occupato. Riprova tra poco.");
    // These cases give the user nothing specific to act on, so they get the generic advice to
    // split by hand; dividi() has already logged the details.
    case CasoErrore::nonDisponibile:
    case CasoErrore::rispostaMalformata:
    case CasoErrore::nonRaggiungibile:
    case CasoErrore::tempoScaduto:
    case CasoErrore::altro:
        break;
    }
    return erroreGenerico();
}

QCoro::Task<std::vector<PezzoFrase>> DivisoreApple::dividi(QString frase, std::vector<ProgettoNoto> progetti,
                                                           QDateTime oggi,
                                                           std::shared_ptr<linguaggio::Annullamento> annullamento)
{
    // Inside a coroutine this throw is stored in the task and reaches the caller when the task is
    // awaited, not at the call itself.
    if (const auto motivo = motivoNonDisponibile())
        throw ErroreDivisore::nonDisponibile(*motivo);
    try {
        // The inner task is awaited inside the try, so failures that happen after a suspension are
        // caught below as well.
        co_return co_await chiediAlModello(std::move(frase), std::move(progetti), std::move(oggi), annullamento);
    } catch (const ErroreDivisore&) {
        // Already carries a text for the user; the std::exception or catch-all handler would
        // replace it with the generic one.
        throw;
    } catch (const linguaggio::Annullato&) {
        // A cancellation is not a failure: it is neither logged nor turned into an error text.
        throw;
    } catch (const linguaggio::ErroreGenerazione& e) {
        registraFallimento(e.descrizione());
        throw ErroreDivisore::modello(messaggio(e));
    } catch (const std::exception& e) {
        registraFallimento(QString::fromUtf8(e.what()));
        throw ErroreDivisore::modello(erroreGenerico());
    } catch (...) {
        registraFallimento(QStringLiteral("errore di tipo sconosciuto"));
        throw ErroreDivisore::modello(erroreGenerico());
    }
}

QCoro::Task<std::vector<PezzoFrase>>
DivisoreApple::chiediAlModello(QString frase, std::vector<ProgettoNoto> progetti, QDateTime oggi,
                               std::shared_ptr<linguaggio::Annullamento> annullamento)
{
    // This copy keeps the model alive across the co_await, even if usaModello() puts another in
    // its place meanwhile. The parameters are taken by value for the same reason: they live in the
    // coroutine frame until the answer is read.
    const std::shared_ptr<linguaggio::ModelloLinguaggio> usato = modelloDelProcesso();
    // leggi() takes an empty list or a missing count as the splitter's rules say, which the
    // schema alone would refuse; it refuses on its own what it cannot read.
    linguaggio::Domanda domanda{QStringLiteral("Frase: ") + frase, schema(scelteProgetto(progetti)), true, false};
    // calendario_ is called here for each question. An empty function would throw
    // std::bad_function_call, which dividi() reports as the generic error.
    const std::unique_ptr<linguaggio::SessioneLinguaggio> sessione =
        usato->nuovaSessione(istruzioni(oggi, calendario_(), progetti));
    const linguaggio::ContenutoGenerato risposta = co_await sessione->rispondi(std::move(domanda), annullamento);
    // Checked once more after the wait and before the answer is read into pieces. The pointer is
    // dereferenced, so callers must pass a non-null one.
    annullamento->controlla();
    co_return leggi(risposta, frase, progetti);
}
