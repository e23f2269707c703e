/*
 * Turns one snapshot of a project into the strings and colour roles of its card. The constructor
 * stores the snapshot and the calendar, and the getters derive their answers from those two
 * without changing them, so they may be called in any order. Deadline text and colour both depend
 * on scadenzaMarcata(), while piede() builds on piedeTask(). stessoAspetto() compares two such
 * models by what they would show.
 */
#include "Zelbrani/ModelliVista/ModelloSchedaProgetto.h"

#include "Zelbrani/ModelliVista/FormatoData.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "ZelbraniKit/Vista/Parlato.h"

ModelloSchedaProgetto::ModelloSchedaProgetto(DatiScheda dati, Calendario calendario)
    : dati_(std::move(dati))
    , calendario_(std::move(calendario))
{
}

std::optional<TipoLavoro> ModelloSchedaProgetto::segnoLavoro() const
{
    return dati_.strumentiFotoVideo ? dati_.progetto.tipo : std::nullopt;
}

QString ModelloSchedaProgetto::suggerimentoCondiviso()
{
    return Testi::testo("Condiviso tramite Promemoria");
}

QString ModelloSchedaProgetto::accessibileCondiviso()
{
    return Testi::testo("Condiviso");
}

QString ModelloSchedaProgetto::testoPosto() const
{
    return dati_.posto ? Testi::testo("%lld°", {qint64(*dati_.posto)}) : Testi::testo("in pausa");
}

QString ModelloSchedaProgetto::accessibilePosto() const
{
    return dati_.posto ? Parlato::posto(*dati_.posto) : Testi::testo("in pausa");
}

QString ModelloSchedaProgetto::etichetta(const QString& testo)
{
    return testo.toUpper();
}

QString ModelloSchedaProgetto::etichettaProssima()
{
    return etichetta(Testi::testo("Prossima cosa"));
}

QString ModelloSchedaProgetto::prossimaCosa() const
{
    return dati_.prossima ? dati_.prossima->titolo : Testi::testo("Niente da fare");
}

QString ModelloSchedaProgetto::etichettaScadenza()
{
    return etichetta(Testi::testo("Scadenza più vicina"));
}

bool ModelloSchedaProgetto::scadenzaMarcata() const
{
    return dati_.prossima && dati_.prossima->scadenza.has_value();
}

QString ModelloSchedaProgetto::testoScadenza() const
{
    if (!scadenzaMarcata())
        return Testi::testo("nessuna");
    // Both optionals are known to be filled from here on, because scadenzaMarcata() checks the
    // task and then its deadline.
    const CompitoVista& primo = *dati_.prossima;
    QString testo = FormatoData::giorno(*primo.scadenza, dati_.adesso, calendario_);
    if (primo.haOra)
        testo += u' ' + FormatoData::ora(*primo.scadenza, calendario_);
    return testo;
}

RuoloColore ModelloSchedaProgetto::coloreScadenza() const
{
    if (!scadenzaMarcata())
        return RuoloColore::secondario;
    const CompitoVista& primo = *dati_.prossima;
    // The leading :: selects the free function; without it the name would find this member, which
    // takes no arguments.
    return ::coloreScadenza(primo.scadenza, primo.haOra, dati_.adesso, calendario_);
}

QString ModelloSchedaProgetto::piedeTask() const
{
    const auto n = qint64(dati_.aperti);
    if (inPausa())
        return n == 1 ? Testi::testo("1 task fermo") : Testi::testo("%lld task fermi", {n});
    if (n == 0)
        return Testi::testo("nessun task");
    // Outside a pause the count leaves out the next task: 1 open gives "nessun altro task", 3 open
    // give "altri 2 task". A paused project counts them all, so 3 give "3 task fermi".
    if (n == 1)
        return Testi::testo("nessun altro task");
    if (n == 2)
        return Testi::testo("altro 1 task");
    return Testi::testo("altri %lld task", {n - 1});
}

QString ModelloSchedaProgetto::piede() const
{
    if (dati_.inAttesa < 1)
        return piedeTask();
    return piedeTask() + Testi::testo(" · %lld in attesa", {qint64(dati_.inAttesa)});
}

QString ModelloSchedaProgetto::suggerimentoAccessibile()
{
    return Testi::testo("Apre il progetto. Trascina per cambiare la classifica.");
}

bool ModelloSchedaProgetto::stessoAspetto(const ModelloSchedaProgetto& altro) const
{
    if (altro.dati_ == dati_)
        return true;
    // Only the time is levelled out here. The deadline text and colour are then compared as each
    // model computes them from its own time, so a later minute matters only once it alters one of
    // them.
    DatiScheda stessoIstante = altro.dati_;
    stessoIstante.adesso = dati_.adesso;
    return stessoIstante == dati_ && altro.testoScadenza() == testoScadenza()
        && altro.coloreScadenza() == coloreScadenza();
}
