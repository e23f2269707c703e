/*
 * Holds the sample data as constant tables and writes them into an archive. riempi() creates the
 * projects first, then their tasks, with deadlines counted from the archive's current day, then
 * the inbox items. The tables are linked by position: Lavoro indexes the projects, and a few named
 * constants index the tasks. The name and title functions read the same tables, so their texts
 * match what riempi() creates in the same language.
 */
#include "ZelbraniKit/Lavori/EsempiDiProva.h"

#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

#include <array>
#include <optional>

namespace {

// Both texts are UTF-8 literals, which keeps the tables constexpr; a QString is made only when
// in() is called.
struct Testo {
    const char* italiano;
    const char* inglese;
    QString in(LinguaModelli lingua) const
    {
        return QString::fromUtf8(lingua == LinguaModelli::inglese ? inglese : italiano);
    }
};

// The values are indexes into `progetti` and into the array of created projects, so the order here
// must match the table's rows.
enum Lavoro { matrimonio, catalogo, sito };

struct EsempioProgetto {
    Testo nome;
    Testo sigla;
    const char* colore;
};

constexpr EsempioProgetto progetti[] = {
    {{"Matrimonio Valdessi", "Valdessi wedding"}, {"VLD", "VLD"}, "#2F7DE1"},
    {{"Catalogo primavera", "Spring catalogue"}, {"CAT", "CAT"}, "#5D6B7A"},
    {{"Sito personale", "Personal website"}, {"sito", "site"}, "#D65A8F"},
};

struct EsempioCompito {
    Lavoro progetto;
    Testo titolo;
    // Days from today; none for no deadline.
    std::optional<int> giorni;
    Testo nota;
    Provenienza provenienza;
    // Sets the deadline at 15:00 instead of the start of the day; it has no effect on the date
    // when `giorni` is none.
    bool alleQuindici;
};

constexpr Testo senzaNota{"", ""};

// The order matters: the index constants below point at rows of this table, so inserting or moving
// a row means adjusting them.
constexpr EsempioCompito compiti[] = {
    {matrimonio,
     {"Confermare la scaletta con gli sposi", "Confirm the timeline with the couple"},
     -1,
     senzaNota,
     Provenienza::mac,
     false},
    {matrimonio,
     {"Mandare la proposta dell'album ai Valdessi", "Send the album proposal to the Valdessis"},
     5,
     {"Prima confermare il formato.", "Confirm the size first."},
     Provenienza::iphone,
     false},
    {matrimonio,
     {"Preparare lista attrezzatura", "Prepare the equipment list"},
     std::nullopt,
     senzaNota,
     Provenienza::mac,
     false},
    {matrimonio,
     {"Chiedere l'acconto agli sposi", "Ask the couple for the deposit"},
     15,
     {"30% del totale, con il numero del preventivo nella causale.",
      "30% of the total, with the quote number in the payment reference."},
     Provenienza::mac,
     false},
    {matrimonio,
     {"Prenotare il secondo fotografo", "Book the second photographer"},
     25,
     {"Dalle 14 alle 22, ritrovo in chiesa.", "From 2 pm to 10 pm, meet at the church."},
     Provenienza::mac,
     false},
    {matrimonio, {"Fattura del videomaker", "Videographer's invoice"}, 51, senzaNota, Provenienza::mac, false},
    {catalogo,
     {"Consegnare le foto del catalogo", "Deliver the catalogue photos"},
     2,
     senzaNota,
     Provenienza::mac,
     false},
    {catalogo, {"Chiamata con il cliente", "Call with the client"}, 8, senzaNota, Provenienza::mac, true},
    {sito, {"Aggiornare il portfolio", "Update the portfolio"}, std::nullopt, senzaNota, Provenienza::mac, false},
    {sito, {"Scrivere la pagina contatti", "Write the contact page"}, std::nullopt, senzaNota, Provenienza::mac, false},
};

// Task 1 is labelled at once; tasks 4 and 5 once task 6 is saved, in that order.
constexpr std::size_t primo = 0, acconto = 3, fotografo = 4, videomaker = 5, consegna = 6;

struct EsempioVoce {
    Testo testo;
    Provenienza provenienza;
};

// Added in this order, after all the tasks.
constexpr EsempioVoce voci[] = {
    {{"Chiedere al cliente le specifiche del catalogo entro venerdì",
      "Ask the client for the catalogue specs by Friday"},
     Provenienza::iphone},
    {{"Foto di backstage per il sito e per i Valdessi", "Backstage photos for the website and for the Valdessis"},
     Provenienza::mac},
};

// `oggi` is the start of the current day. An offset of -1 gives yesterday at its start, and 8 with
// alleQuindici gives 15:00 eight days ahead. If the calendar can't reach the day, today is used;
// if it can't set the hour, the start of the day stays.
std::optional<QDateTime> scadenza(const EsempioCompito& esempio, const QDateTime& oggi, const Calendario& calendario)
{
    if (!esempio.giorni)
        return std::nullopt;
    const QDateTime giorno = calendario.aggiungiGiorni(oggi, *esempio.giorni).value_or(oggi);
    return esempio.alleQuindici ? calendario.impostaOra(giorno, 15, 0, 0).value_or(giorno) : giorno;
}

// Fills in the sharing fields directly, with a fixed identifier, instead of creating a list in
// Promemoria. It makes no save of its own.
void condividiSenzaPromemoria(Progetto& progetto)
{
    progetto.elencoCondiviso = QStringLiteral("Kolva · ") + progetto.nome.trimmed();
    progetto.elencoCondivisoID = QStringLiteral("esempio");
}

void aggiungiVoce(Archivio& archivio, const EsempioVoce& esempio, LinguaModelli lingua)
{
    auto voce = std::make_shared<VoceDaSmistare>();
    voce->testo = esempio.testo.in(lingua);
    voce->provenienzaRaw = raw(esempio.provenienza);
    voce->arrivataIl = archivio.orologio();
    archivio.contesto().inserisci(voce);
    // The result is ignored on purpose of continuing: a failed save of one item does not stop the
    // next.
    archivio.scritto();
}

} // namespace

namespace EsempiDiProva {

void riempi(Archivio& archivio, LinguaModelli lingua)
{
    // An entry stays null when its project could not be created, and the later steps test for
    // that.
    std::array<std::shared_ptr<Progetto>, std::size(progetti)> creati;
    for (std::size_t i = 0; i < creati.size(); ++i)
        creati[i] = archivio.nuovoProgetto(progetti[i].nome.in(lingua), {progetti[i].sigla.in(lingua)},
                                           QString::fromUtf8(progetti[i].colore), std::nullopt);
    if (creati[matrimonio])
        condividiSenzaPromemoria(*creati[matrimonio]);

    const Calendario calendario = archivio.calendario();
    // Read once before the loop, so all deadlines count from the same day even if midnight passes
    // meanwhile.
    const QDateTime oggi = calendario.inizioGiorno(archivio.orologio());
    // The id of each task whose save succeeded. `colora` does nothing for an empty entry, so a
    // task that failed to save is never labelled.
    std::array<std::optional<QUuid>, std::size(compiti)> salvati;
    const auto colora = [&](std::size_t i, ColoreEtichetta colore) {
        if (salvati[i])
            archivio.colora(*salvati[i], colore);
    };
    for (std::size_t i = 0; i < std::size(compiti); ++i) {
        const EsempioCompito& esempio = compiti[i];
        const auto& progetto = creati[esempio.progetto];
        if (!progetto)
            continue;
        const auto compito =
            archivio.inserisciCompito(esempio.titolo.in(lingua), progetto, scadenza(esempio, oggi, calendario),
                                      esempio.alleQuindici, esempio.nota.in(lingua), esempio.provenienza);
        if (archivio.scritto())
            salvati[i] = compito->id;
        if (i == primo)
            colora(primo, ColoreEtichetta::rosso);
        // By now rows 3 and 4 have been through their own save, so their ids are available if it
        // succeeded. If the wedding project is missing, the `continue` above skips the labels too.
        if (i == videomaker) {
            colora(acconto, ColoreEtichetta::verde);
            colora(fotografo, ColoreEtichetta::blu);
        }
    }
    for (const EsempioVoce& voce : voci)
        aggiungiVoce(archivio, voce, lingua);
}

// The values follow the field order of Nomi, catalogue first, which differs from the order of
// Lavoro. All fields are QString, so a swap would compile without complaint.
Nomi nomi(LinguaModelli lingua)
{
    return {progetti[catalogo].nome.in(lingua),    progetti[matrimonio].nome.in(lingua),
            progetti[sito].nome.in(lingua),        progetti[catalogo].sigla.in(lingua),
            progetti[matrimonio].sigla.in(lingua), progetti[sito].sigla.in(lingua)};
}

// Row 0 is the one task with a negative offset, hence overdue from the start.
QString titoloScaduto(LinguaModelli lingua)
{
    return compiti[primo].titolo.in(lingua);
}

QString titoloConsegna(LinguaModelli lingua)
{
    return compiti[consegna].titolo.in(lingua);
}

QString titoloAcconto(LinguaModelli lingua)
{
    return compiti[acconto].titolo.in(lingua);
}

} // namespace EsempiDiProva
