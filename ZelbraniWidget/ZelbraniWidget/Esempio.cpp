/*
 * Builds a complete snapshot from fixed texts, without reading a file. The language picks one of
 * two texts in each table row, and every deadline is an offset in days from the start of the day
 * of `adesso`, so the sample looks current whenever it is asked for.
 */
#include "ZelbraniWidget/ZelbraniWidget/Esempio.h"

#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Lingua/LinguaModelli.h"

namespace {

struct Riga {
    const char* progetto[2];
    const char* colore;
    const char* compito[2];
    // Days from today: -1 is yesterday, 2 the day after tomorrow.
    int giorni;
};

// Italian first, English second.
constexpr Riga adessoEsempio{{"Matrimonio Rossi", "Rossi wedding"},
                             "#2F7DE1",
                             {"Confermare la scaletta con gli sposi", "Confirm the timeline with the couple"},
                             -1};
constexpr Riga progettiEsempio[] = {
    {{"Sito personale", "Personal website"}, "#D65A8F", {"Aggiornare il portfolio", "Update the portfolio"}, 2},
    {{"Matrimonio Rossi", "Rossi wedding"},
     "#2F7DE1",
     {"Mandare la proposta dell'album ai Rossi", "Send the album proposal to the Rossis"},
     5},
    {{"Catalogo primavera", "Spring catalogue"},
     "#5D6B7A",
     {"Consegnare le foto del catalogo", "Deliver the catalogue photos"},
     8},
};

RigaCompito compito(const Riga& riga, int lingua, const QDateTime& oggi, const Calendario& calendario)
{
    return RigaCompito{QUuid::createUuid(),
                       QString::fromUtf8(riga.compito[lingua]),
                       QString::fromUtf8(riga.progetto[lingua]),
                       QString::fromUtf8(riga.colore),
                       calendario.aggiungiGiorni(oggi, riga.giorni),
                       false};
}

} // namespace

Istantanea esempio(const QDateTime& adesso, const Calendario& calendario, const QStringList& preferenze)
{
    // Index into the text pairs of Riga; whatever is not English falls back to Italian.
    const int lingua = LinguaModelli::da(preferenze) == LinguaModelli::inglese ? 1 : 0;
    // Counting from the start of the day keeps the hour out of the deadlines: at 23:50 on the
    // 10th, an offset of 2 still gives the 12th.
    const QDateTime oggi = calendario.inizioGiorno(adesso);
    Istantanea ist;
    ist.creataIl = adesso;
    ist.adesso = compito(adessoEsempio, lingua, oggi, calendario);
    for (const Riga& riga : progettiEsempio)
        ist.progetti.append(RigaProgetto{QUuid::createUuid(), QString::fromUtf8(riga.progetto[lingua]),
                                         QString::fromUtf8(riga.colore), compito(riga, lingua, oggi, calendario)});
    // Written by hand to agree with the tables, not computed: one task lies at -1, two at 2 and 5
    // days, and the one at 8 days falls outside the week. Changing an offset means checking these
    // counts too.
    ist.inRitardo = 1;
    ist.questaSettimana = 2;
    ist.inAttesa = 2;
    return ist;
}
