/*
 * Holds the entry row for a new task and turns its fields into a store call. The constructor sets
 * starting day and time from the clock, the pickers change them, and aggiungi joins them into a
 * deadline when the date is switched on. Day and time are kept as two separate instants, read
 * through the calendar current at each call.
 */
#include "Zelbrani/ModelliVista/ModelloNuovoCompito.h"

#include "Zelbrani/ModelliVista/Unisci.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"

ModelloNuovoCompito::ModelloNuovoCompito(Archivio& archivio, const QUuid& progetto, std::function<QDateTime()> orologio,
                                         std::function<Calendario()> calendario)
    : archivio_(archivio)
    , progetto_(progetto)
    , orologio_(std::move(orologio))
    , calendario_(std::move(calendario))
{
    // The clock is read once, so day and time start from the same moment. The time starts at 9:00
    // today, or at the present moment if the calendar cannot give that.
    const QDateTime adesso = orologio_();
    const Calendario c = calendario_();
    giorno_ = c.inizioGiorno(adesso);
    ora_ = c.impostaOra(adesso, 9, 0).value_or(adesso);
}

QDate ModelloNuovoCompito::giornoScelto() const
{
    const Componenti d = calendario_().componenti(giorno_);
    return {d.anno, d.mese, d.giorno};
}

QTime ModelloNuovoCompito::oraScelta() const
{
    const Componenti d = calendario_().componenti(ora_);
    return {d.ora, d.minuto};
}

void ModelloNuovoCompito::scegliGiorno(const QDate& giorno)
{
    // If the calendar has no instant for the date, the day chosen before stays; scegliOra does the
    // same for the time.
    if (const auto inizio = calendario_().data(giorno.year(), giorno.month(), giorno.day()))
        giorno_ = *inizio;
}

void ModelloNuovoCompito::scegliOra(const QTime& ora)
{
    if (const auto scelta = calendario_().impostaOra(ora_, ora.hour(), ora.minute()))
        ora_ = *scelta;
}

QString ModelloNuovoCompito::pulito(const QString& testo)
{
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    // The category covers no-break and ideographic spaces as well; a tab is a control character
    // and needs its own test. A no-break space, a space, "Pane" and a tab give inizio 2, fine 6
    // and "Pane".
    const auto bianco = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    while (inizio < fine && bianco(testo[inizio]))
        ++inizio;
    while (fine > inizio && bianco(testo[fine - 1]))
        --fine;
    return testo.mid(inizio, fine - inizio);
}

bool ModelloNuovoCompito::aggiungi()
{
    const QString t = pulito(titolo_);
    if (t.isEmpty())
        return false;
    // Looked up at each add, so a project that has gone meanwhile gives false and the typed title
    // stays.
    const auto progetto = archivio_.progetto(progetto_);
    if (!progetto)
        return false;
    const Calendario calendario = calendario_();
    // conOra_ can stay on while conData_ is off; then there is neither a deadline nor a time,
    // which is why the store call tests both.
    const std::optional<QDateTime> scadenza = conData_
        ? std::optional(unisci(giorno_, conOra_ ? std::optional(ora_) : std::nullopt, calendario))
        : std::nullopt;
    if (!archivio_.aggiungi(t, progetto, scadenza, conData_ && conOra_, QString(), Provenienza::mac))
        return false;
    titolo_.clear();
    return true;
}
