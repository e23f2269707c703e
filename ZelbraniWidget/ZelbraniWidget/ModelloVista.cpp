/*
 * Turns an entry into the finished texts, colours and links that the widgets draw. The entry point
 * da separates a sentence from a snapshot; istantanea then builds the now box and the project
 * rows, and fills the links for the large family. The date passed down as `adesso` is the entry's
 * own, so the same data gives different words in different entries. Inside this namespace
 * Istantanea is the view's structure, ::Istantanea the data it comes from.
 */
#include "ZelbraniWidget/ZelbraniWidget/ModelloVista.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "ZelbraniKit/Vista/Parlato.h"
#include "ZelbraniWidget/Lingua/LinguaWidget.h"
#include "ZelbraniWidget/ZelbraniWidget/Formato.h"

namespace ModelloVista {

namespace {

// Bundles what the row builders share. It holds references, so it may live no longer than the call
// that made it.
struct Ambito {
    const QDateTime& adesso;
    const Calendario& calendario;
    const QString& locale;
};

Tinta tinta(RigaCompito::Urgenza urgenza)
{
    switch (urgenza) {
    case RigaCompito::Urgenza::inRitardo:
        return Tinta::rosso;
    case RigaCompito::Urgenza::entroSetteGiorni:
        return Tinta::arancione;
    case RigaCompito::Urgenza::oltre:
        break;
    }
    return Tinta::secondario;
}

Spunta spunta(const RigaCompito& riga, bool grande)
{
    return {persistenza::testoUUID(riga.id), testoWidget("Segna fatto: %@", {riga.titolo}), grande};
}

Adesso riquadroAdesso(const std::optional<RigaCompito>& riga, const Ambito& a)
{
    Adesso box;
    // With no task only `vuoto` is set. The tick keeps an empty compitoID, so a reader must look
    // at `vuoto` before using the other fields.
    if (!riga) {
        box.vuoto = testoWidget("Niente da fare adesso");
        return box;
    }
    const auto urgenza = riga->urgenza(a.adesso, a.calendario);
    box.intestazione = intestazione(*riga, urgenza, a.adesso, a.calendario, a.locale);
    box.tintaIntestazione = tinta(urgenza);
    box.titolo = riga->titolo;
    box.pallino = Colore::esadecimale(riga->coloreHex);
    box.sottotitolo = sottotitolo(*riga, a.adesso, a.calendario, a.locale);
    box.spunta = spunta(*riga, true);
    return box;
}

// Name and dot colour come from the project, title and deadline from the task paired with it.
Riga rigaProgetto(const RigaProgetto& progetto, const RigaCompito& compito, const Ambito& a)
{
    const auto urgenza = compito.urgenza(a.adesso, a.calendario);
    Riga riga;
    riga.id = progetto.id;
    riga.spunta = spunta(compito, false);
    riga.pallino = Colore::esadecimale(progetto.coloreHex);
    riga.nome = progetto.nome;
    riga.titolo = compito.titolo;
    if (compito.scadenza) {
        riga.scadenza = Formato::scadenza(*compito.scadenza, compito.haOra, a.adesso, a.calendario, a.locale);
        riga.scadenzaParlata = riga.scadenza;
    } else {
        // The dash is for the eye; the spoken text says in words that there is no deadline.
        riga.scadenza = QStringLiteral("—");
        riga.scadenzaParlata = Parlato::senzaScadenza();
    }
    riga.tinta = tinta(urgenza);
    // Follows the colour: red and orange rows are semi-bold, those in the secondary colour are
    // not.
    riga.semigrassetto = urgenza != RigaCompito::Urgenza::oltre;
    return riga;
}

} // namespace

QString intestazione(const RigaCompito& riga, RigaCompito::Urgenza urgenza, const QDateTime& adesso,
                     const Calendario& calendario, const QString& locale)
{
    if (!riga.scadenza)
        return testoWidget("Adesso");
    // Must come before the same-day test, so that a task of today that is already overdue reads
    // \"In ritardo\" and not \"Oggi\".
    if (urgenza == RigaCompito::Urgenza::inRitardo)
        return testoWidget("Adesso · In ritardo");
    if (calendario.stessoGiorno(*riga.scadenza, adesso))
        return testoWidget("Adesso · Oggi");
    return testoWidget("Adesso · %@", {Formato::giorno(*riga.scadenza, adesso, calendario, locale)});
}

QString sottotitolo(const RigaCompito& riga, const QDateTime& adesso, const Calendario& calendario,
                    const QString& locale)
{
    if (!riga.scadenza)
        return riga.progetto;
    // A deadline today at 15:00 gives \"oggi 15:00\" after the project name; without a time it is
    // just \"oggi\".
    const QString giorno = calendario.stessoGiorno(*riga.scadenza, adesso) && !riga.haOra
        ? testoWidget("oggi")
        : Formato::scadenza(*riga.scadenza, riga.haOra, adesso, calendario, locale);
    return riga.progetto + QStringLiteral(" · ") + giorno;
}

Istantanea istantanea(const ::Istantanea& ist, const QDateTime& adesso, bool grande, const Calendario& calendario,
                      const QString& locale)
{
    const Ambito a{adesso, calendario, locale};
    Istantanea vista;
    vista.grande = grande;
    vista.spaziatura = grande ? 10 : 6;
    vista.adesso = riquadroAdesso(ist.adesso, a);
    // The large widget asks for up to four rows, the other for two; `altri` of the result feeds
    // the line about the remaining ones.
    const RigheWidget righe = ist.righeWidget(grande ? 4 : 2);
    for (const auto& [progetto, compito] : righe.mostrati)
        vista.righe.append(rigaProgetto(progetto, compito, a));
    // Leaves the three links empty, and the view builds a line only for a link that is set.
    if (!grande)
        return vista;
    if (const auto altri = ::Istantanea::testoAltri(righe.altri))
        vista.altri = Collegamento{*altri, linkCruscotto};
    if (const auto attesa = ::Istantanea::testoInAttesa(ist.inAttesa))
        vista.inAttesa = Collegamento{*attesa, linkCruscotto};
    vista.cattura = Collegamento{testoWidget("＋ Scrivi o detta…"), linkCattura};
    return vista;
}

Widget da(const Voce& voce, widgethost::Famiglia famiglia, const Calendario& calendario, const QString& locale)
{
    if (const auto* messaggio = std::get_if<QString>(&voce.contenuto))
        return {*messaggio, std::nullopt};
    // Takes the entry's date instead of the clock, because entries are prepared ahead. A task due
    // on the 11th reads \"domani\" in an entry of the 10th and \"oggi\" in the one dated midnight
    // of the 11th.
    return {std::nullopt,
            istantanea(std::get<::Istantanea>(voce.contenuto), voce.date, famiglia == widgethost::Famiglia::grande,
                       calendario, locale)};
}

} // namespace ModelloVista
