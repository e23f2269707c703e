/*
 * Turns one project's tasks into the finished sections of its list, for a fixed instant.
 * LetturaElenco::di copies the live tasks out of the store objects and splits them into open,
 * waiting and done. The ModelloElencoCompiti constructor then sorts the open ones, groups them
 * through perUrgenza or perMese, and appends the waiting and done sections after them. The instant
 * and the calendar are kept, so sorting, grouping and day captions agree with each other.
 */
#include "Zelbrani/ModelliVista/ModelloElencoCompiti.h"

#include "Zelbrani/ModelliVista/FormatoData.h"
#include "Zelbrani/ModelliVista/ModelloCruscotto.h"
#include "Zelbrani/ModelliVista/OrdiniProgetto.h"
#include "Zelbrani/ModelliVista/SpostamentoLista.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Ordine/Resoconto.h"
#include "ZelbraniKit/Vista/Mesi.h"

#include <map>
#include <memory>
#include <unordered_map>

LetturaElenco LetturaElenco::di(const Progetto& progetto)
{
    LetturaElenco lettura;
    std::vector<std::shared_ptr<const Compito>> fatti;
    for (const auto& c : progetto.compitiLetti()) {
        // Liveness is asked before any other field is read, and a null entry is skipped too.
        if (!c || !c->ancoraVivo())
            continue;
        // Done is tested before waiting, so a task that is both done and waiting lands among the
        // done ones only.
        if (c->fatto)
            fatti.push_back(c);
        else if (c->inAttesa())
            lettura.attesa.push_back(ModelloCruscotto::vistaDi(*c, progetto));
        else
            lettura.aperti.push_back(ModelloCruscotto::vistaDi(*c, progetto));
    }
    for (const auto& c : OrdiniProgetto::fatti(std::move(fatti)))
        lettura.fatti.push_back({c->id, c->titolo, c->fattoIl});
    return lettura;
}

ModelloElencoCompiti::ModelloElencoCompiti(LetturaElenco lettura, QDateTime adesso, Raggruppamento raggruppamento,
                                           Calendario calendario)
    : attesa_(OrdiniProgetto::inAttesa(std::move(lettura.attesa)))
    , fatti_(std::move(lettura.fatti))
    , adesso_(std::move(adesso))
    , calendario_(std::move(calendario))
{
    // The parameters adesso and calendario have been moved from by now; from here on only the
    // members hold their values.
    aperti_.reserve(lettura.aperti.size());
    // The positions index lettura.aperti, which stays in place while its elements are moved out
    // one by one. This relies on each position coming up once: a repeated one would yield an
    // emptied task.
    for (std::size_t i : Resoconto::posizioni(lettura.aperti, adesso_, calendario_))
        aperti_.push_back(std::move(lettura.aperti[i]));
    if (raggruppamento == Raggruppamento::urgenza)
        perUrgenza();
    else
        perMese();
    // The section gets a copy, because attesa_ must stay filled for attesa() and vuoto().
    if (!attesa_.empty())
        sezioni_.push_back({SezioneElenco::Tipo::attesa,
                            {Testi::testo("In attesa · %lld", {qint64(attesa_.size())}), RuoloColore::secondario},
                            false,
                            attesa_,
                            {}});
    if (!fatti_.empty())
        sezioni_.push_back({SezioneElenco::Tipo::fatti, {etichettaFatti(qint64(fatti_.size()))}, false, {}, fatti_});
}

void ModelloElencoCompiti::perUrgenza()
{
    std::map<Gruppo, std::vector<CompitoVista>> gruppi;
    // The group follows the deadline alone, and many tasks share one (date-only ones their
    // day's noon): the calendar is asked once per deadline.
    std::unordered_map<qint64, Gruppo> perScadenza;
    for (const auto& vista : aperti_) {
        // Undated tasks go straight to their group, which keeps the dereference below valid.
        if (!vista.scadenza) {
            gruppi[Gruppo::senzaScadenza].push_back(vista);
            continue;
        }
        // Doubling the milliseconds frees the lowest bit for the time flag, so a date-only task
        // and a timed one at the same instant keep separate entries: 1000 ms gives 2000 without a
        // time and 2001 with one.
        const qint64 chiave = 2 * vista.scadenza->toMSecsSinceEpoch() + (vista.haOra ? 1 : 0);
        // A new entry starts with a placeholder group, which the next lines replace before
        // anything reads it.
        auto [posto, nuovo] = perScadenza.try_emplace(chiave);
        if (nuovo)
            posto->second = Resoconto::gruppo(vista, adesso_, calendario_);
        gruppi[posto->second].push_back(vista);
    }
    // The order of casi decides the order of the sections; the map serves only for lookup. Groups
    // without tasks get no section.
    for (Gruppo gruppo : casi<Gruppo>()) {
        const auto trovato = gruppi.find(gruppo);
        if (trovato == gruppi.end() || trovato->second.empty())
            continue;
        const RuoloColore colore = gruppo == Gruppo::inRitardo ? RuoloColore::rosso : RuoloColore::secondario;
        sezioni_.push_back({SezioneElenco::Tipo::aperti,
                            {titolo(gruppo), colore},
                            gruppo == Gruppo::senzaScadenza,
                            std::move(trovato->second),
                            {}});
    }
}

void ModelloElencoCompiti::perMese()
{
    for (auto& sezione : Mesi::raggruppa(aperti_, adesso_, calendario_)) {
        const bool senzaData = sezione.gruppo.tipo == GruppoMese::Tipo::senzaData;
        // The dragging hint is a tail here, since the count comes before it; in the urgency
        // grouping it is part of titolo.
        const QString coda = senzaData ? Testi::testo(" · trascina per ordinare") : QString();
        // Braced values are evaluated left to right, so the header counts the tasks before they
        // are moved into the section.
        sezioni_.push_back(
            {SezioneElenco::Tipo::aperti,
             intestazione(Mesi::titolo(sezione.gruppo, adesso_, calendario_), qint64(sezione.compiti.size()),
                          sezione.gruppo.tipo == GruppoMese::Tipo::inRitardo, coda),
             senzaData,
             std::move(sezione.compiti),
             {}});
    }
}

// Done tasks play no part in the choice: with no open task, two waiting and five done, the second
// text is returned.
std::optional<QString> ModelloElencoCompiti::vuoto() const
{
    if (!aperti_.empty())
        return std::nullopt;
    return attesa_.empty() ? Testi::testo("Nessun task aperto. Aggiungine uno qui sotto.")
                           : Testi::testo("Niente da fare: i task aperti aspettano qualcun altro.");
}

QString ModelloElencoCompiti::titolo(Gruppo gruppo)
{
    switch (gruppo) {
    case Gruppo::inRitardo:
        return Testi::testo("In ritardo");
    case Gruppo::questaSettimana:
        return Testi::testo("Questa settimana");
    case Gruppo::piuAvanti:
        return Testi::testo("Più avanti");
    case Gruppo::senzaScadenza:
        return Testi::testo("Senza scadenza · trascina per ordinare");
    }
    return {};
}

Intestazione ModelloElencoCompiti::intestazione(const QString& titolo, qint64 quanti, bool rosso, const QString& coda)
{
    // The tail follows the count directly and brings its own separator: a title X with 3 tasks
    // reads "X · 3", and with the month view's tail "X · 3 · trascina per ordinare".
    return {Testi::testo("%@ · %lld%@", {titolo, quanti, coda}), rosso ? RuoloColore::rosso : RuoloColore::secondario};
}

QString ModelloElencoCompiti::etichettaFatti(qint64 quanti)
{
    return Testi::testo("Fatti (%lld)", {quanti});
}

QString ModelloElencoCompiti::segnaDaFare()
{
    return Testi::testo("Segna da fare");
}

QString ModelloElencoCompiti::accessibileSegnaDaFare(const QString& titolo)
{
    return Testi::testo("Segna da fare «%@»", {titolo});
}

std::optional<QString> ModelloElencoCompiti::giornoFatto(const CompitoFatto& fatto) const
{
    if (!fatto.fattoIl)
        return std::nullopt;
    return FormatoData::giorno(*fatto.fattoIl, adesso_, calendario_);
}

// Works on ids alone and changes neither the section nor the store; the caller gets the new order
// of this one section. With rows A, B, C, D, moving row 0 to destination 3 gives B, C, A, D,
// because the destination still counts A in its old place.
std::vector<QUuid> ModelloElencoCompiti::ordineDopo(const SezioneElenco& sezione, const QList<int>& origini,
                                                    qsizetype destinazione)
{
    QList<QUuid> ids;
    ids.reserve(qsizetype(sezione.compiti.size()));
    for (const auto& vista : sezione.compiti)
        ids.append(vista.id);
    const QList<QUuid> dopo = spostaInLista(ids, origini, destinazione);
    return {dopo.begin(), dopo.end()};
}
