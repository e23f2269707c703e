/*
 * Imports reminders as tasks, into an existing project or a new one. Both forms of importa first
 * let nuoviDaImportare drop what is already known, then insert the rest and save once. A reminder
 * is known by its identifier or by its impronta, built from title and day, so one that returns
 * under another identifier is still recognised.
 */
#include "ZelbraniKit/Modello/Archivio.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Lingua/Formato.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/TestoComposto.h"

#include <algorithm>

QString Archivio::impronta(const QString& titolo, const std::optional<QDateTime>& scadenza,
                           const Calendario& calendario)
{
    // Composed, as titles that read the same are the same title.
    const QString testo = composto(titolo.trimmed().toLower());
    // The two endings cannot coincide, so the same title with and without a deadline counts as two
    // reminders.
    if (!scadenza)
        return testo + QStringLiteral("|-");
    const Componenti c = calendario.componenti(*scadenza);
    // The hour plays no part and numbers are not padded: " Latte " with year 2025, month 3 and day
    // 5 gives "latte|2025-3-5".
    return testo + QStringLiteral("|%1-%2-%3").arg(c.anno).arg(c.mese).arg(c.giorno);
}

std::set<QString> Archivio::promemoriaImportati()
{
    // Starting from the cleaned-up reminders keeps a task deleted by the cleanup from being
    // imported again.
    auto noti = promemoriaPuliti();
    contesto().leggi<Compito>([&](const Compito& c) {
        if (c.promemoriaID)
            noti.insert(*c.promemoriaID);
    });
    return noti;
}

std::set<QString> Archivio::improntePromemoriaImportati()
{
    // Taken once, so that all the days in the set are worked out with the same calendar.
    const Calendario cal = calendario();
    std::set<QString> impronte;
    contesto().leggi<Compito>([&](const Compito& c) {
        if (c.promemoriaID)
            impronte.insert(impronta(c.titolo, c.scadenza, cal));
    });
    return impronte;
}

std::optional<std::vector<CompitoDaImportare>>
Archivio::nuoviDaImportare(const std::vector<CompitoDaImportare>& promemoria)
{
    std::set<QString> noti;
    std::set<QString> impronte;
    // Without the known reminders everything would look new, so a failed read ends the import
    // instead of risking duplicates.
    try {
        noti = promemoriaImportati();
        impronte = improntePromemoriaImportati();
    } catch (const std::exception& errore) {
        impostaUltimoErrore(spiega(errore, AmbitoErrore::letturaImportati));
        sistema::errore(sistema::categoria("Archivio"),
                        formatta(QStringLiteral("Importati non letti: %@"), {descrizioneErrore(errore)}));
        return std::nullopt;
    }
    const Calendario cal = calendario();
    std::vector<CompitoDaImportare> scelti;
    for (const auto& p : promemoria) {
        // Each test keeps what it saw, so a repeat within the batch is skipped as well.
        if (noti.insert(p.promemoriaID).second && impronte.insert(impronta(p.titolo, p.scadenza, cal)).second)
            scelti.push_back(p);
    }
    return scelti;
}

// The identifier is set before the caller saves, so it is stored with its task and the next import
// finds it.
void Archivio::inserisciImportati(const std::vector<CompitoDaImportare>& scelti,
                                  const std::shared_ptr<Progetto>& progetto)
{
    // inserisciCompito places each task one past the project's last, so they keep the list's order.
    for (const auto& p : scelti)
        inserisciCompito(p.titolo, progetto, p.scadenza, p.haOra, p.nota, Provenienza::promemoria)->promemoriaID =
            p.promemoriaID;
}

std::optional<int> Archivio::importa(const std::vector<CompitoDaImportare>& promemoria,
                                     const std::shared_ptr<Progetto>& in)
{
    if (!in || !in->ancoraVivo())
        return std::nullopt;
    const auto scelti = nuoviDaImportare(promemoria);
    if (!scelti)
        return std::nullopt;
    // Zero says that all of them were known already; none is kept for a failure or a project that
    // is gone.
    if (scelti->empty())
        return 0;
    inserisciImportati(*scelti, in);
    return scritto() ? std::optional(int(scelti->size())) : std::nullopt;
}

std::optional<EsitoImportaNuovo> Archivio::importa(const std::vector<CompitoDaImportare>& promemoria,
                                                   const QString& inNuovoProgetto, const QString& coloreHex)
{
    const auto scelti = nuoviDaImportare(promemoria);
    if (!scelti)
        return std::nullopt;
    // Decided before the project is made, so an import with nothing new leaves no empty project
    // behind.
    if (scelti->empty())
        return EsitoImportaNuovo{};
    auto progetto = std::make_shared<Progetto>();
    progetto->nome = inNuovoProgetto;
    progetto->coloreHex = coloreHex;
    const auto esistenti = progettiInOrdine();
    // One past the last project in order: after a last place of 4 the new one gets 5, and the
    // first project gets 0.
    progetto->posto = esistenti.empty() ? 0 : esistenti.back()->posto + 1;
    contesto().inserisci(progetto);
    inserisciImportati(*scelti, progetto);
    // Project and tasks share this save, so a failure keeps neither.
    if (!scritto())
        return std::nullopt;
    return EsitoImportaNuovo{progetto, int(scelti->size())};
}
