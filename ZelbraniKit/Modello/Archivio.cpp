/*
 * Fronts the persistence context: it saves changes, keeps the last error as text for display, and
 * answers lookups of projects, tasks and entries to sort. Changes made to the objects it returns
 * are committed through scritto(), which either saves and tells the observers or restores the
 * context. Many lookups run through seLetto and turn a missing result into an empty list or null,
 * so callers cannot tell a lookup that gave no value from one that found nothing.
 */
#include "ZelbraniKit/Modello/Archivio.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Lingua/Formato.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/NomiProgetto.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

namespace {

const QLoggingCategory& registro()
{
    return sistema::categoria("Archivio");
}

} // namespace

Archivio::Archivio(std::shared_ptr<persistenza::Contenitore> contenitore,
                   std::vector<std::shared_ptr<OsservatoreArchivio>> osservatori)
    : contenitore_(std::move(contenitore))
    , osservatori_(std::move(osservatori))
{
}

void Archivio::aggiungiOsservatore(std::shared_ptr<OsservatoreArchivio> osservatore)
{
    osservatori_.push_back(std::move(osservatore));
}

// True when the save went through. On failure the unsaved changes are given up, so a caller must
// not go on as if its edits still stood.
bool Archivio::scritto()
{
    try {
        salvataggio(contesto());
    } catch (const std::exception& errore) {
        // Restored before the error is set and ripristinato is emitted, so directly connected
        // slots run after the context has been put back.
        contesto().ripristina();
        impostaUltimoErrore(spiega(errore, AmbitoErrore::salvataggio));
        // The log gets the error's description, while the text kept for display comes from spiega.
        sistema::errore(registro(),
                        formatta(QStringLiteral("Salvataggio non riuscito: %@"), {descrizioneErrore(errore)}));
        emit ripristinato();
        return false;
    }
    // Counts successful saves only; the failure branch has already returned.
    ++salvataggi_;
    // Clears whatever message was showing, including one from a read or from the calendar link.
    impostaUltimoErrore(std::nullopt);
    erroreDelCollegamento_ = false;
    // A copy: an observer added meanwhile is first told at the next save.
    const auto daAvvisare = osservatori_;
    // Observers run before salvato is emitted, and their pointers are used without a check, so
    // none may be null.
    for (const auto& osservatore : daAvvisare)
        osservatore->archivioCambiato(*this);
    emit salvato();
    return true;
}

void Archivio::nascondiErrore()
{
    impostaUltimoErrore(std::nullopt);
    erroreDelCollegamento_ = false;
}

void Archivio::segnalaErroreDiLettura(const std::exception& errore)
{
    impostaUltimoErrore(spiega(errore, AmbitoErrore::salvataggio));
    sistema::errore(registro(), formatta(QStringLiteral("Lettura non riuscita: %@"), {descrizioneErrore(errore)}));
}

void Archivio::segnalaErroreDelCollegamento(const std::exception& errore)
{
    impostaUltimoErrore(spiega(errore, AmbitoErrore::collegamentoCalendario));
    erroreDelCollegamento_ = true;
}

void Archivio::collegamentoRiuscito()
{
    if (erroreDelCollegamento_)
        impostaUltimoErrore(std::nullopt);
    erroreDelCollegamento_ = false;
}

void Archivio::impostaUltimoErrore(std::optional<QString> testo)
{
    // Setting the same text again emits nothing, so a failure repeated with the same wording gives
    // one signal and clearing twice is silent.
    if (testo == ultimoErrore_)
        return;
    ultimoErrore_ = std::move(testo);
    emit ultimoErroreCambiato();
}

std::vector<std::shared_ptr<Progetto>> Archivio::progettiInOrdine()
{
    // The other project lists filter this one and so keep its order by `posto`.
    const auto perPosto = [](const Progetto& a, const Progetto& b) { return a.posto < b.posto; };
    return seLetto([&] { return contesto().cerca<Progetto>([](const Progetto&) { return true; }, perPosto); })
        .value_or(std::vector<std::shared_ptr<Progetto>>{});
}

std::vector<std::shared_ptr<Progetto>> Archivio::progettiAttivi()
{
    auto progetti = progettiInOrdine();
    // Works by exclusion on the raw text, so a project whose state is some unknown word stays in
    // the list.
    std::erase_if(progetti, [](const auto& p) { return p->statoRaw == "inPausa" || p->statoRaw == "archiviato"; });
    return progetti;
}

std::vector<std::shared_ptr<Progetto>> Archivio::progettiNonArchiviati()
{
    auto progetti = progettiInOrdine();
    // Paused projects remain, unlike in progettiAttivi.
    std::erase_if(progetti, [](const auto& p) { return p->statoRaw == "archiviato"; });
    return progetti;
}

std::vector<std::shared_ptr<Progetto>> Archivio::tuttiIProgetti()
{
    // Does not pass through seLetto: an exception from the read reaches the caller. No order is
    // requested either.
    return contesto().tutti<Progetto>();
}

std::vector<std::shared_ptr<Compito>> Archivio::tuttiICompiti()
{
    return contesto().tutti<Compito>();
}

std::vector<std::shared_ptr<const Compito>> Archivio::tuttiICompitiDaLeggere()
{
    std::vector<std::shared_ptr<const Compito>> fuori;
    // shared_from_this gives a pointer that shares ownership, so the tasks outlive the visit. It
    // needs each task to be held by a shared_ptr already, and the cast brings the pointer to the
    // const type.
    contesto().leggi<Compito>(
        [&](const Compito& c) { fuori.push_back(std::static_pointer_cast<const Compito>(c.shared_from_this())); });
    return fuori;
}

std::shared_ptr<Compito> Archivio::compito(const QUuid& id)
{
    // Null when seLetto yields no value, so the result has to be tested before use.
    return seLetto([&] { return contesto().trova<Compito>(id); }).value_or(nullptr);
}

std::shared_ptr<const Compito> Archivio::compitoLetto(const QUuid& id)
{
    return seLetto([&] { return contesto().guarda<Compito>(id); }).value_or(nullptr);
}

std::shared_ptr<Progetto> Archivio::progetto(const QUuid& id)
{
    return seLetto([&] { return contesto().trova<Progetto>(id); }).value_or(nullptr);
}

std::vector<std::shared_ptr<VoceDaSmistare>> Archivio::daSmistare()
{
    // Entries not yet sorted, the earliest arrival first.
    return seLetto([this] {
               return contesto().cerca<VoceDaSmistare>(
                   [](const VoceDaSmistare& v) { return !v.smistata; },
                   [](const VoceDaSmistare& a, const VoceDaSmistare& b) { return a.arrivataIl < b.arrivataIl; });
           })
        .value_or(std::vector<std::shared_ptr<VoceDaSmistare>>{});
}

std::optional<QString> Archivio::progettoConNome(const QString& nome, const std::optional<QUuid>& escludendo)
{
    std::vector<NomiProgetto::Coppia> coppie;
    // Takes the unfiltered list, so the names of paused and archived projects are compared too. If
    // that list could not be read it is empty, and there is nothing to compare with.
    for (const auto& p : progettiInOrdine())
        coppie.push_back({p->id, p->nome});
    return NomiProgetto::esistente(nome, coppie, escludendo);
}
