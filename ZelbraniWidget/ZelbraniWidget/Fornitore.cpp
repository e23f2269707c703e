/*
 * Answers the widget host's requests with dated entries that hold either a snapshot or a sentence
 * for the user. Snapshot and timeline requests go through leggi, which turns a missing or
 * unreadable file into such a sentence, while the placeholder uses the sample without touching the
 * file. Both completions are called before their method returns.
 */
#include "ZelbraniWidget/ZelbraniWidget/Fornitore.h"

#include "Piattaforma/Sistema/Registro.h"
#include "Piattaforma/Sistema/ScritturaAtomica.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"
#include "ZelbraniWidget/Dintorni/DescrizioneErrore.h"
#include "ZelbraniWidget/Lingua/LinguaWidget.h"
#include "ZelbraniWidget/ZelbraniWidget/Esempio.h"

#include <algorithm>
#include <set>

namespace {

const QLoggingCategory& registro()
{
    return sistema::categoria("Istantanea", sistema::sottosistemaWidget);
}

widgethost::Voce voce(const QDateTime& data, Voce::Contenuto contenuto)
{
    return std::make_shared<const Voce>(data, std::move(contenuto));
}

} // namespace

Fornitore::Fornitore(Dintorni dintorni) : dintorni_(std::move(dintorni))
{
}

widgethost::Voce Fornitore::placeholder(const widgethost::Contesto&) const
{
    const QDateTime adesso = dintorni_.adesso();
    return voce(adesso, esempio(adesso));
}

void Fornitore::getSnapshot(const widgethost::Contesto& contesto,
                            const std::function<void(widgethost::Voce)>& completion) const
{
    const QDateTime adesso = dintorni_.adesso();
    Voce::Contenuto contenuto = leggi();
    // In a preview the sample replaces a sentence, but real data is kept when it could be read.
    // Outside a preview the sentence stays.
    if (contesto.anteprima && std::holds_alternative<QString>(contenuto))
        contenuto = esempio(adesso);
    completion(voce(adesso, std::move(contenuto)));
}

void Fornitore::getTimeline(const widgethost::Contesto&,
                            const std::function<void(widgethost::Timeline)>& completion) const
{
    const QDateTime adesso = dintorni_.adesso();
    // Read once and copied into every entry, so the entries of one timeline differ only in their
    // date; the view works out day words and urgency from that date.
    const Voce::Contenuto contenuto = leggi();
    const Calendario calendario = dintorni_.calendario();
    // The set sorts the moments and merges equal ones, so two tasks due at the same instant give
    // one entry.
    std::set<QDateTime> momenti;
    // Added for a sentence too, not just for a snapshot: \"oggi\" and \"domani\" change at
    // midnight even when no deadline passes.
    if (const auto mezzanotte = calendario.aggiungiGiorni(calendario.inizioGiorno(adesso), 1))
        momenti.insert(*mezzanotte);
    if (const auto* ist = std::get_if<Istantanea>(&contenuto))
        for (const QDateTime& momento : ist->cambiDiUrgenza(adesso, calendario))
            momenti.insert(momento);
    widgethost::Timeline timeline;
    timeline.voci.append(voce(adesso, contenuto));
    for (const QDateTime& momento : momenti)
        if (momento > adesso)
            timeline.voci.append(voce(momento, contenuto));
    completion(std::move(timeline));
}

Voce::Contenuto Fornitore::leggi() const
{
    const QString percorso = PercorsiCondivisi::istantanea(dintorni_.cartella());
    // Asked separately because a file not yet written is an expected state, logged as information,
    // while a failed read is logged as an error.
    if (!sistema::esiste(percorso)) {
        qCInfo(registro()).noquote() << QStringLiteral("Istantanea non ancora scritta: ") + percorso;
        return testoWidget("Apri Kolva per riempire il widget.");
    }
    try {
        return Istantanea::leggi(percorso);
    } catch (const std::exception& errore) {
        sistema::errore(
            registro(),
            formatta(QStringLiteral("Istantanea non letta (%@): %@"), {percorso, descrizioneErrore(errore)}));
        return testoWidget("Il widget non riesce a leggere i dati. Apri Kolva: lo riempie lei.");
    }
}

Istantanea Fornitore::esempio(const QDateTime& adesso) const
{
    return ::esempio(adesso, dintorni_.calendario(), dintorni_.preferenze());
}
