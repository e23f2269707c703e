/*
 * Backs the band of a project that offers starting templates and shows or edits its two key dates.
 * It holds only the project's id and looks the project up again on each call, so a project that
 * has gone gives empty answers and turns edits into no-ops. Reads go through Archivio::seLetto,
 * while edits fetch the project from the archive and hand the change back to it.
 */
#include "Zelbrani/ModelliVista/ModelloFasciaLavoro.h"

#include "Zelbrani/ModelliVista/FormatoDataChiave.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "ZelbraniKit/Lavori/ModelliDiPartenza.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <algorithm>

// The archive and the preferences are held by reference and must outlive this object. Clock,
// calendar and language are functions asked at each use, so a changed setting counts from the next
// call; none may be empty, as calling an empty std::function throws.
ModelloFasciaLavoro::ModelloFasciaLavoro(Archivio& archivio, PreferenzeVista& vista, const QUuid& progetto,
                                         TipoLavoro tipo, std::function<QDateTime()> orologio,
                                         std::function<Calendario()> calendario, std::function<LinguaModelli()> lingua)
    : archivio_(archivio)
    , vista_(vista)
    , progetto_(progetto)
    , tipo_(tipo)
    , orologio_(std::move(orologio))
    , calendario_(std::move(calendario))
    , lingua_(std::move(lingua))
{
}

bool ModelloFasciaLavoro::haTask() const
{
    // A read without a result and a project that isn't found both end up as null here.
    const auto p =
        Archivio::seLetto([&] { return archivio_.contesto().guarda<Progetto>(progetto_); }).value_or(nullptr);
    if (!p)
        return false;
    const auto compiti = p->compitiLetti();
    // Done and waiting tasks count as well, since being alive is the only condition.
    return std::any_of(compiti.begin(), compiti.end(), [](const auto& c) { return c->ancoraVivo(); });
}

std::vector<ModelloLavoro> ModelloFasciaLavoro::modelliDiPartenza() const
{
    return ModelliDiPartenza::per(tipo_, lingua_());
}

std::vector<ModelloLavoro> ModelloFasciaLavoro::modelliMiei() const
{
    return vista_.modelliMiei();
}

void ModelloFasciaLavoro::applica(const ModelloLavoro& modello)
{
    if (const auto p = archivio_.progetto(progetto_))
        archivio_.applica(modello, p, calendario_());
}

QString ModelloFasciaLavoro::domanda()
{
    return Testi::testo("Vuoi le fasi del lavoro?");
}

QString ModelloFasciaLavoro::aMano()
{
    return Testi::testo("Oppure aggiungi i task a mano.");
}

QString ModelloFasciaLavoro::titoloMiei()
{
    return Testi::testo("I miei…");
}

QString ModelloFasciaLavoro::suggerimentoModello(const ModelloLavoro& modello)
{
    return Testi::testo("Crea i task di «%@», con le scadenze che seguono le date di riprese e consegna",
                        {modello.nome});
}

std::optional<QDateTime> ModelloFasciaLavoro::data(DataChiave chiave) const
{
    const auto p =
        Archivio::seLetto([&] { return archivio_.contesto().guarda<Progetto>(progetto_); }).value_or(nullptr);
    // A missing project, a deleted one and an unset date all look the same to the callers: no
    // date.
    if (!p || !p->ancoraVivo())
        return std::nullopt;
    return chiave == DataChiave::riprese ? p->riprese : p->consegna;
}

QString ModelloFasciaLavoro::nomeData(DataChiave chiave)
{
    return nome(chiave);
}

QString ModelloFasciaLavoro::testoData(DataChiave chiave) const
{
    const auto quando = data(chiave);
    return quando ? FormatoDataChiave::testo(*quando, orologio_(), calendario_()) : QString();
}

QString ModelloFasciaLavoro::etichettaVuota(DataChiave chiave)
{
    return Testi::testo("+ %@", {nome(chiave)});
}

QString ModelloFasciaLavoro::suggerimento(DataChiave chiave) const
{
    // The name sits in the middle of a sentence here, hence the lower case.
    const QString nomePiccolo = nome(chiave).toLower();
    return data(chiave) ? Testi::testo("Cambia o togli la data di %@", {nomePiccolo})
                        : Testi::testo("Aggiungi la data di %@ (facoltativa)", {nomePiccolo});
}

QString ModelloFasciaLavoro::testoConferma(DataChiave chiave) const
{
    return data(chiave) ? Testi::testo("Cambia") : Testi::testo("Metti la data");
}

QDate ModelloFasciaLavoro::sceltaIniziale(DataChiave chiave) const
{
    // Without a stored date the choice starts from the current day. The day is split by the same
    // calendar source that metti uses to build the date back.
    const Componenti d = calendario_().componenti(data(chiave).value_or(orologio_()));
    return {d.anno, d.mese, d.giorno};
}

void ModelloFasciaLavoro::metti(DataChiave chiave, const QDate& giorno)
{
    // Taken once, so the date is built and stored with the same calendar.
    const Calendario calendario = calendario_();
    const auto p = archivio_.progetto(progetto_);
    const auto inizio = calendario.data(giorno.year(), giorno.month(), giorno.day());
    // Nothing is written when the project is gone or the calendar can't form a date from the
    // chosen day.
    if (p && inizio)
        archivio_.impostaDataChiave(chiave, p, *inizio, calendario);
}

void ModelloFasciaLavoro::togli(DataChiave chiave)
{
    // Passing no date through the call that metti uses is what clears it.
    if (const auto p = archivio_.progetto(progetto_))
        archivio_.impostaDataChiave(chiave, p, std::nullopt, calendario_());
}
