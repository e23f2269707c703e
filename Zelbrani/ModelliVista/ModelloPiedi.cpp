/*
 * Turns a snapshot of the services' state into the footer's lines for the widget, the calendar and
 * Reminders. The three builders are ladders of early returns: the first condition that holds
 * settles text and colour together, so the order of the tests is the order of priority. Faults and
 * absence are tested first, then a service that has not yet run, and the time of the last run is
 * what remains.
 */
#include "Zelbrani/ModelliVista/ModelloPiedi.h"

#include "Zelbrani/ModelliVista/FormatoData.h"
#include "Zelbrani/ModelliVista/Testi.h"

namespace ModelloPiedi {

namespace {

// Leaves simbolo empty; the widget's red line fills in the struct itself because it carries a
// symbol.
PiedeStato semplice(const QString& testo, RuoloColore colore)
{
    return {testo, colore, std::nullopt};
}

} // namespace

PiedeStato widget(const StatoServizi& stato, const Calendario& cal)
{
    const auto& w = stato.scrittore;
    // A widget never started is a choice of the user's, not a fault: said in the footer's grey.
    if (w.problema && w.maiAvviato)
        return semplice(*w.problema, RuoloColore::secondario);
    // maiAvviato is false by now, so the problem is told as a fault, in its own words.
    if (w.problema)
        return {*w.problema, RuoloColore::rosso, QStringLiteral("exclamationmark.triangle")};
    // Must stay ahead of the last return, which dereferences ultimaScrittura.
    if (!w.ultimaScrittura)
        return semplice(Testi::testo("Widget non ancora aggiornato."), RuoloColore::secondario);
    return semplice(Testi::testo("Widget aggiornato alle %@.", {FormatoData::ora(*w.ultimaScrittura, cal)}),
                    RuoloColore::secondario);
}

PiedeStato calendario(const StatoServizi& stato, const Calendario& cal)
{
    // Has to precede the plain test for a missing service: with scadenze absent and problemaAgenda
    // set, the next test would match too and call the calendar switched off when it is the agenda
    // that does not open.
    if (!stato.scadenze && stato.problemaAgenda)
        return semplice(Testi::testo("Calendario «Scadenze» fermo: l'agenda non si apre, vedi l'avviso in cima."),
                        RuoloColore::arancione);
    // Past this return scadenze is set, which the dereferences below count on.
    if (!stato.scadenze)
        return semplice(
            Testi::testo("Calendario «Scadenze» spento: con questi dati l'app non scrive nel tuo Calendario."),
            RuoloColore::arancione);
    if (stato.scadenze->problema)
        return semplice(Testi::testo("Calendario «Scadenze» non aggiornato: vedi l'avviso in cima."),
                        RuoloColore::rosso);
    // The service's own problem was tested above and wins over the account's. Without an account
    // the ladder simply goes on.
    if (stato.account && stato.account->inErrore())
        return semplice(Testi::testo("Calendario «Scadenze» non sincronizzato con l'account CalDAV: vedi l'avviso in "
                                     "cima."),
                        RuoloColore::rosso);
    // No fault and no synchronisation yet is told as waiting for permission, so it is not coloured
    // as an error.
    if (!stato.scadenze->ultimaSincronizzazione)
        return semplice(Testi::testo("Calendario «Scadenze» in attesa del permesso di Calendario."),
                        RuoloColore::secondario);
    return semplice(Testi::testo("Calendario «Scadenze» aggiornato alle %@.",
                                 {FormatoData::ora(*stato.scadenze->ultimaSincronizzazione, cal)}),
                    RuoloColore::secondario);
}

// Same order as calendario(), with iPhone in place of scadenze and ultimoControllo as the time
// shown; a change of priority in one ladder makes the two lines disagree about the same state.
PiedeStato promemoria(const StatoServizi& stato, const Calendario& cal)
{
    if (!stato.iPhone && stato.problemaAgenda)
        return semplice(Testi::testo("Promemoria fermi: l'agenda non si apre, vedi l'avviso in cima."),
                        RuoloColore::arancione);
    if (!stato.iPhone)
        return semplice(Testi::testo("Promemoria spento: con questi dati l'app non legge né scrive i tuoi Promemoria."),
                        RuoloColore::arancione);
    if (stato.iPhone->problema)
        return semplice(Testi::testo("Promemoria non aggiornato: vedi l'avviso in cima."), RuoloColore::rosso);
    if (stato.account && stato.account->inErrore())
        return semplice(Testi::testo("Promemoria non sincronizzati con l'account CalDAV: vedi l'avviso in cima."),
                        RuoloColore::rosso);
    if (!stato.iPhone->ultimoControllo)
        return semplice(Testi::testo("Promemoria in attesa del permesso."), RuoloColore::secondario);
    return semplice(Testi::testo("«Da smistare» e «Prossime cose» controllati alle %@.",
                                 {FormatoData::ora(*stato.iPhone->ultimoControllo, cal)}),
                    RuoloColore::secondario);
}

QString suggerimentoPromemoria()
{
    return Testi::testo("Dal telefono: quello che metti in «Da smistare» arriva qui. «Prossime cose» lo scrive l'app: "
                        "spunta una riga e il task risulta fatto.");
}

} // namespace ModelloPiedi
