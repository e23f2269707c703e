/*
 * Converts iCalendar objects to Evento and Promemoria values and back, and lists the occurrences
 * of a series in a window. Reading parses a ComponenteIcal tree and fills a value from its main
 * component. Writing reads the base object the same way, compares old value with new and, stamps
 * apart, rewrites the properties behind the fields that differ, so that what the values cannot
 * hold survives. libical parses and prints single properties and steps the rules, while the tree
 * keeps the raw lines. occorrenzeIcal answers only while the object still reads as the caller's
 * series.
 */
#include "Piattaforma/Agenda/CalDAV/ConversioneIcal.h"

#include "Piattaforma/Agenda/CalDAV/ComponenteIcal.h"
#include "Piattaforma/Agenda/Occorrenze.h"

#include <QSet>
#include <libical/ical.h>

#include <cmath>
#include <memory>

namespace agenda {

namespace {

using Proprieta = std::unique_ptr<icalproperty, decltype(&icalproperty_free)>;

// The result may hold null, so callers test it. Errors are made non-fatal first, since a malformed
// line from a server must not end the process.
Proprieta analizza(const QByteArray& riga)
{
    icalerror_set_errors_are_fatal(0);
    return Proprieta(icalproperty_new_from_string(riga.constData()), &icalproperty_free);
}

// libical's text of a property, unfolded and without its line end.
QByteArray rigaDi(icalproperty* p)
{
    // The _r variant returns a string the caller owns, hence the free.
    char* s = icalproperty_as_ical_string_r(p);
    QByteArray r(s);
    free(s);
    // Tree lines are kept unfolded, and testo folds them again. The fold marks go before the bare
    // CRLF: the other way round, the space of each fold would stay in the text.
    return r.replace("\r\n ", "").replace("\r\n\t", "").replace("\r\n", "");
}

// Takes ownership, so the property is freed once its line has been made.
QByteArray rigaDi(Proprieta p)
{
    return rigaDi(p.get());
}

// Text values come unescaped, "a\, b" as "a, b"; other kinds come as libical prints them. The
// result is copied while the property still lives, and a line that cannot be parsed gives an empty
// string.
QString testoDi(const QByteArray& riga)
{
    Proprieta p = analizza(riga);
    const icalvalue* v = p ? icalproperty_get_value(p.get()) : nullptr;
    if (!v)
        return {};
    const char* t =
        icalvalue_isa(v) == ICAL_TEXT_VALUE ? icalvalue_get_text(v) : icalproperty_get_value_as_string(p.get());
    return t ? QString::fromUtf8(t) : QString();
}

// libical does the escaping, and the property takes ownership of the value.
QByteArray rigaTesto(const QByteArray& nome, const QString& valore)
{
    Proprieta p(icalproperty_new(icalproperty_string_to_kind(nome.constData())), &icalproperty_free);
    icalproperty_set_value(p.get(), icalvalue_new_text(valore.toUtf8().constData()));
    return rigaDi(std::move(p));
}

// Overrides of single occurrences carry a RECURRENCE-ID, so the first component without one holds
// the series or the single item. Null when there is none.
const ComponenteIcal* principale(const ComponenteIcal& radice, const QByteArray& tipo)
{
    const auto tutti = radice.figliDi(tipo);
    for (const ComponenteIcal* c : tutti) {
        if (!c->prima("RECURRENCE-ID"))
            return c;
    }
    return nullptr;
}

ComponenteIcal* principale(ComponenteIcal& radice, const QByteArray& tipo)
{
    return const_cast<ComponenteIcal*>(principale(std::as_const(radice), tipo));
}

// --- Times -------------------------------------------------------------------------------

struct Tempo {
    icaltimetype t = icaltime_null_time();
    QByteArray riga;
    bool valido = false;
};

// Anything but a plain date or date-time within years 1 to 9999 leaves `valido` false, as does a
// missing property. The source line is kept beside the value because the zone is later read from
// its TZID.
Tempo tempo(const ComponenteIcal& c, const QByteArray& nome)
{
    const auto riga = c.prima(nome);
    if (!riga)
        return {};
    Proprieta p = analizza(*riga);
    if (!p)
        return {};
    const icalvalue* v = icalproperty_get_value(p.get());
    const icalvalue_kind k = v ? icalvalue_isa(v) : ICAL_NO_VALUE;
    if (k != ICAL_DATE_VALUE && k != ICAL_DATETIME_VALUE)
        return {};
    Tempo fuori{icalvalue_get_datetime(v), *riga, true};
    if (!icaltime_is_valid_time(fuori.t) || fuori.t.year < 1 || fuori.t.year > 9999)
        return {};
    return fuori;
}

QDate giornoDi(const icaltimetype& t)
{
    return QDate(t.year, t.month, t.day);
}

// iCalendar allows second 60, which QTime does not take, so it becomes 59.
QDateTime pareteDi(const icaltimetype& t)
{
    return QDateTime(giornoDi(t), QTime(t.hour, t.minute, std::min(t.second, 59)));
}

// A VTIMEZONE whose rules a real zone would have: yearly changes, a bounded number of them.
bool regoleSensate(const ComponenteIcal& vtz)
{
    if (vtz.figli.size() > 500)
        return false;
    for (const ComponenteIcal& f : vtz.figli) {
        // libical has to expand these rules to find an offset: one repeating every second would
        // make that expansion huge, so a single rule that is not yearly discards the zone.
        for (const QByteArray& r : f.proprieta("RRULE")) {
            if (!valoreDi(r).toUpper().contains("FREQ=YEARLY"))
                return false;
        }
        if (f.proprieta("RDATE").size() > 500)
            return false;
    }
    return true;
}

// Seconds to add to UTC to get this wall time, from the object's own VTIMEZONE with exactly that
// TZID. Nothing when no usable one is found.
std::optional<int> scartoDalFuso(const ComponenteIcal& radice, const QByteArray& tzid, icaltimetype t)
{
    for (const ComponenteIcal* vtz : radice.figliDi("VTIMEZONE")) {
        const auto id = vtz->prima("TZID");
        if (!id || valoreDi(*id) != tzid || !regoleSensate(*vtz))
            continue;
        icalcomponent* c = icalcomponent_new_from_string(vtz->testo().constData());
        if (!c)
            return std::nullopt;
        icaltimezone* z = icaltimezone_new();
        // On success the zone owns the component and frees it with itself; on failure the
        // component must be freed separately.
        if (!icaltimezone_set_component(z, c)) {
            icalcomponent_free(c);
            icaltimezone_free(z, 1);
            return std::nullopt;
        }
        int legale = 0;
        t.zone = nullptr;
        const int scarto = icaltimezone_get_utc_offset(z, &t, &legale);
        icaltimezone_free(z, 1);
        return scarto;
    }
    return std::nullopt;
}

// A wall time of a zone as RFC 5545 reads it: one the clock skips takes the offset from before
// the gap, so it moves on by the gap's length; a repeated one takes the first.
QDateTime pareteNelFuso(const QDateTime& parete, const QTimeZone& z)
{
    const QDateTime comeUtc(parete.date(), parete.time(), Qt::UTC);
    const QDateTime qui(parete.date(), parete.time(), z);
    // For a skipped time Qt does not give back the same wall clock. Rome, 30 March 2025, 02:30:
    // the offset a day earlier is +1 hour, so the result is 01:30 UTC, which clocks there show as
    // 03:30.
    if (qui.isValid() && qui.date() == parete.date() && qui.time() == parete.time())
        return qui.toUTC();
    return comeUtc.addSecs(-z.offsetFromUtc(comeUtc.addSecs(-86400)));
}

// A date-time as an instant: UTC as it is, zoned through the system's zones (or the object's
// VTIMEZONE for a zone the system lacks), floating as the user's wall clock.
QDateTime istante(const Tempo& t, const ComponenteIcal& radice, const QTimeZone& zona)
{
    QDateTime parete = pareteDi(t.t);
    if (icaltime_is_utc(t.t))
        return QDateTime(parete.date(), parete.time(), Qt::UTC);
    if (const auto tzid = parametro(t.riga, "TZID")) {
        const QTimeZone z(*tzid);
        if (z.isValid())
            return pareteNelFuso(parete, z);
        // An offset of 3600 turns a wall time of 10:00 into 09:00 UTC, hence the minus sign.
        if (const auto scarto = scartoDalFuso(radice, *tzid, t.t))
            return QDateTime(parete.date(), parete.time(), Qt::UTC).addSecs(-*scarto);
    }
    // Reached by floating times, and also by a TZID that neither the system nor the object can
    // explain.
    return pareteNelFuso(parete, zona);
}

bool floating(const Tempo& t)
{
    return !icaltime_is_utc(t.t) && !parametro(t.riga, "TZID");
}

// libical adds the type by itself, as in "DUE;VALUE=DATE:20250310".
QByteArray rigaTempo(const QByteArray& nome, const QDate& giorno)
{
    icaltimetype t = icaltime_null_date();
    t.year = giorno.year();
    t.month = giorno.month();
    t.day = giorno.day();
    Proprieta p(icalproperty_new(icalproperty_string_to_kind(nome.constData())), &icalproperty_free);
    icalproperty_set_value(p.get(), icalvalue_new_date(t));
    return rigaDi(std::move(p));
}

// A wall time as libical's floating time.
icaltimetype pareteIcal(const QDateTime& parete)
{
    icaltimetype t = icaltime_null_time();
    t.year = parete.date().year();
    t.month = parete.date().month();
    t.day = parete.date().day();
    t.hour = parete.time().hour();
    t.minute = parete.time().minute();
    t.second = parete.time().second();
    return t;
}

// A wall time, in the zone `tzid` names when there is one, else floating; or UTC.
QByteArray rigaTempo(const QByteArray& nome, const QDateTime& parete, bool utc, const QByteArray& tzid = {})
{
    // The digits are copied as given: with `utc` or a `tzid`, the caller must already have
    // converted `parete` to that clock.
    icaltimetype t = pareteIcal(parete);
    if (utc)
        t.zone = icaltimezone_get_utc_timezone();
    Proprieta p(icalproperty_new(icalproperty_string_to_kind(nome.constData())), &icalproperty_free);
    icalproperty_set_value(p.get(), icalvalue_new_datetime(t));
    if (!tzid.isEmpty())
        icalproperty_add_parameter(p.get(), icalparameter_new_tzid(tzid.constData()));
    return rigaDi(std::move(p));
}

// The zone a time was written in when the system knows it; empty otherwise.
QByteArray fusoNoto(const std::optional<QByteArray>& riga)
{
    if (!riga)
        return {};
    const auto tzid = parametro(*riga, "TZID");
    return tzid && QTimeZone(*tzid).isValid() ? *tzid : QByteArray();
}

// Sets a time property, keeping the parameters of the old one but its type and zone.
void impostaTempo(ComponenteIcal& c, const QByteArray& nome, const QByteArray& nuova)
{
    // An old VALUE=DATE carried onto a new date-time would contradict its value, and an old TZID
    // would move its instant.
    const auto vecchia = c.prima(nome);
    c.imposta(nome, {vecchia ? conParametriDi(nuova, *vecchia, {"VALUE", "TZID"}) : nuova});
}

// No value removes the property, while an empty string still writes the line. Parameters such as
// LANGUAGE are carried over from the old line.
void impostaTesto(ComponenteIcal& c, const QByteArray& nome, const std::optional<QString>& valore)
{
    if (!valore) {
        c.togli(nome);
        return;
    }
    const auto vecchia = c.prima(nome);
    const QByteArray nuova = rigaTesto(nome, *valore);
    c.imposta(nome, {vecchia ? conParametriDi(nuova, *vecchia, {}) : nuova});
}

QByteArray adessoUtc(const QByteArray& nome, const QDateTime& adesso)
{
    return rigaTempo(nome, adesso.toUTC(), true);
}

// --- Reminders ------------------------------------------------------------------------------

std::optional<ComponentiData> scadenzaDa(const ComponenteIcal& c, const ComponenteIcal& radice, const QTimeZone& zona)
{
    const Tempo t = tempo(c, "DUE");
    if (!t.valido)
        return std::nullopt;
    if (t.t.is_date)
        return ComponentiData{t.t.year, t.t.month, t.t.day, std::nullopt, std::nullopt};
    // A floating due keeps its digits as written; sent through an instant and back, one that falls
    // in a clock change would move. A due at 09:00 UTC in winter reads 10:00 in Rome. Seconds are
    // not kept.
    const QDateTime parete = floating(t) ? pareteDi(t.t) : istante(t, radice, zona).toTimeZone(zona);
    return ComponentiData{parete.date().year(), parete.date().month(), parete.date().day(), parete.time().hour(),
                          parete.time().minute()};
}

Promemoria promemoriaDa(const ComponenteIcal& c, const ComponenteIcal& radice, const QTimeZone& zona)
{
    Promemoria p;
    if (const auto s = c.prima("SUMMARY"))
        p.titolo = testoDi(*s);
    if (const auto d = c.prima("DESCRIPTION"))
        p.note = testoDi(*d);
    // A URL is not escaped as text is, so its raw value is taken.
    if (const auto u = c.prima("URL"))
        p.url = QString::fromUtf8(valoreDi(*u));
    const auto stato = c.prima("STATUS");
    // STATUS decides when present, even against a COMPLETED date; the date counts only without it.
    p.completata = stato ? valoreDi(*stato).trimmed().toUpper() == "COMPLETED" : c.prima("COMPLETED").has_value();
    p.scadenza = scadenzaDa(c, radice, zona);
    const Tempo creato = tempo(c, "CREATED");
    if (creato.valido && !creato.t.is_date)
        p.creatoIl = istante(creato, radice, zona);
    return p;
}

void scriviScadenza(ComponenteIcal& c, const std::optional<ComponentiData>& s, const QTimeZone& zona)
{
    // Components that make no valid date are treated like no due at all.
    const auto giorno = s ? s->data() : std::nullopt;
    if (!giorno) {
        const auto due = c.prima("DUE");
        const auto inizio = c.prima("DTSTART");
        // A start with the same value as the due, which is how the end of this function leaves it,
        // goes away with it. A different start stays.
        if (due && inizio && valoreDi(*due) == valoreDi(*inizio))
            c.togli("DTSTART");
        c.togli("DUE");
        return;
    }
    QByteArray due;
    if (!s->ora) {
        due = rigaTempo("DUE", *giorno);
    } else {
        const QDateTime parete(*giorno, QTime(*s->ora, s->minuto.value_or(0)));
        // A due written in a known zone stays in it: 10:00 for a user in Rome becomes 09:00 with
        // TZID=Europe/London. Without such a zone the new due is floating, which scadenzaDa reads
        // back digit for digit.
        const QByteArray tzid = fusoNoto(c.prima("DUE"));
        due = tzid.isEmpty()
            ? rigaTempo("DUE", parete, false)
            : rigaTempo("DUE", QDateTime(parete.date(), parete.time(), zona).toTimeZone(QTimeZone(tzid)), false, tzid);
    }
    impostaTempo(c, "DUE", due);
    // A start after the due, or of another kind, would make the object invalid.
    if (c.prima("DTSTART"))
        c.imposta("DTSTART", {"DTSTART" + due.mid(3)});
}

// STATUS and COMPLETED change together, as promemoriaDa may read either. A percentage is raised to
// 100 only where the object had one, and dropped on reopening, since its earlier value is unknown.
void scriviCompletamento(ComponenteIcal& c, bool fatto, const QDateTime& adesso)
{
    if (fatto) {
        c.imposta("STATUS", {"STATUS:COMPLETED"});
        c.imposta("COMPLETED", {adessoUtc("COMPLETED", adesso)});
        if (c.prima("PERCENT-COMPLETE"))
            c.imposta("PERCENT-COMPLETE", {"PERCENT-COMPLETE:100"});
        return;
    }
    c.imposta("STATUS", {"STATUS:NEEDS-ACTION"});
    c.togli("COMPLETED");
    c.togli("PERCENT-COMPLETE");
}

// Works field by field against the old value: a property whose field did not change keeps its line
// byte for byte. For a new object the old value is a blank Promemoria, so whatever differs from
// blank is written.
void scriviPromemoria(ComponenteIcal& c, const Promemoria& p, const Promemoria& vecchio, const QDateTime& adesso,
                      const QTimeZone& zona)
{
    // An empty title removes SUMMARY rather than leaving an empty line.
    if (p.titolo != vecchio.titolo)
        impostaTesto(c, "SUMMARY", p.titolo.isEmpty() ? std::nullopt : std::optional(p.titolo));
    if (p.note != vecchio.note)
        impostaTesto(c, "DESCRIPTION", p.note);
    if (p.url != vecchio.url) {
        const auto u = c.prima("URL");
        if (p.url)
            c.imposta("URL", {u ? conParametriDi("URL:" + p.url->toUtf8(), *u, {}) : "URL:" + p.url->toUtf8()});
        else
            c.togli("URL");
    }
    if (p.completata != vecchio.completata)
        scriviCompletamento(c, p.completata, adesso);
    if (p.scadenza != vecchio.scadenza)
        scriviScadenza(c, p.scadenza, zona);
}

// --- Events ---------------------------------------------------------------------------------

// A rule that ends on a date ends after the occurrences up to it, the start always one of them;
// nothing past a few years of them, counted at every reading: the account's own occurrences
// come from the whole rule, this count only stands in while a series changed here waits.
std::optional<int> volteFinoAllaFine(const icalrecurrencetype& regola, icaltimetype inizio, const QByteArray& fuso)
{
    // A rule that reaches this many occurrences gives no count, and so looks endless to the
    // caller.
    constexpr int limite = 1000;
    // A zoned start meets an end in UTC at its own instant, not at its wall time read as UTC.
    if (!fuso.isEmpty() && !icaltime_is_utc(inizio) && !inizio.is_date) {
        // A zone that libical does not know leaves the start as a plain wall time.
        if (icaltimezone* z = icaltimezone_get_builtin_timezone(fuso.constData()))
            inizio.zone = z;
    }
    icalrecur_iterator* i = icalrecur_iterator_new(regola, inizio);
    if (!i)
        return std::nullopt;
    // A daily rule starting on 1 March with UNTIL on 5 March counts 5.
    int volte = 0;
    while (volte < limite && !icaltime_is_null_time(icalrecur_iterator_next(i)))
        ++volte;
    icalrecur_iterator_free(i);
    if (volte == limite)
        return std::nullopt;
    // The start is itself an occurrence, even when the rule yields none.
    return std::max(volte, 1);
}

// Reads the rule into the simpler Ripetizione. Frequencies shorter than a day give nothing. Parts
// such as BYDAY are not copied, which is why occorrenzeIcal goes back to the RRULE line itself.
std::optional<Ripetizione> ripetizioneDa(const ComponenteIcal& c, const Tempo& inizio, const QTimeZone& zona)
{
    const auto r = c.prima("RRULE");
    Proprieta p = r ? analizza(*r) : Proprieta(nullptr, &icalproperty_free);
    if (!p)
        return std::nullopt;
    const icalrecurrencetype regola = icalproperty_get_rrule(p.get());
    Ripetizione rip;
    switch (regola.freq) {
    case ICAL_DAILY_RECURRENCE:
        rip.frequenza = Ripetizione::Frequenza::giornaliera;
        break;
    case ICAL_WEEKLY_RECURRENCE:
        rip.frequenza = Ripetizione::Frequenza::settimanale;
        break;
    case ICAL_MONTHLY_RECURRENCE:
        rip.frequenza = Ripetizione::Frequenza::mensile;
        break;
    case ICAL_YEARLY_RECURRENCE:
        rip.frequenza = Ripetizione::Frequenza::annuale;
        break;
    default:
        return std::nullopt;
    }
    // An interval of 0 or less would never advance, so it becomes 1.
    rip.intervallo = std::max<int>(1, regola.interval);
    if (regola.count > 0)
        rip.volte = regola.count;
    // The series repeats on this zone's wall clock, so that a 10:00 event stays at 10:00 across
    // clock changes. The user's zone stands in for a floating start or an unknown TZID.
    if (icaltime_is_utc(inizio.t))
        rip.fuso = "UTC";
    else if (const auto tzid = parametro(inizio.riga, "TZID"); tzid && QTimeZone(*tzid).isValid())
        rip.fuso = *tzid;
    else
        rip.fuso = zona.id();
    // COUNT is taken as it is; an UNTIL has to be counted out, as the value holds only a number of
    // times. `fuso` must be set by now, because the count depends on it.
    if (!rip.volte && !icaltime_is_null_time(regola.until))
        rip.volte = volteFinoAllaFine(regola, inizio.t, rip.fuso);
    return rip;
}

QByteArray rigaRipetizione(const Ripetizione& r)
{
    // Indexed by the enum's value, so the order must match Ripetizione::Frequenza. Weekly,
    // interval 2, ten times gives "RRULE:FREQ=WEEKLY;INTERVAL=2;COUNT=10". The zone is not written
    // here: it belongs to DTSTART.
    static const char* frequenze[] = {"DAILY", "WEEKLY", "MONTHLY", "YEARLY"};
    QByteArray riga = QByteArray("RRULE:FREQ=") + frequenze[static_cast<int>(r.frequenza)];
    if (r.intervallo > 1)
        riga += ";INTERVAL=" + QByteArray::number(r.intervallo);
    if (r.volte)
        riga += ";COUNT=" + QByteArray::number(std::max(1, *r.volte));
    return riga;
}

// Alarms as seconds from the start, negative before it. The dates of `e` must already be filled
// in. Alarms whose trigger is missing or cannot be parsed are left out.
QList<double> avvisiDa(const ComponenteIcal& c, const Evento& e, const QTimeZone& zona)
{
    QList<double> fuori;
    const QDateTime inizio = e.tuttoIlGiorno ? QDateTime(e.giornoInizio, QTime(0, 0), zona) : e.inizio;
    // Whole days count as 86400 seconds each, whatever the clocks do on them.
    const qint64 durata = e.tuttoIlGiorno ? e.giornoInizio.daysTo(e.giornoFine) * 86400 : e.inizio.secsTo(e.fine);
    for (const ComponenteIcal* a : c.figliDi("VALARM")) {
        const auto riga = a->prima("TRIGGER");
        Proprieta p = riga ? analizza(*riga) : Proprieta(nullptr, &icalproperty_free);
        if (!p)
            continue;
        const icaltriggertype t = icalproperty_get_trigger(p.get());
        // A trigger may name a moment instead of a distance. It is read as UTC and turned into its
        // distance from the start.
        if (!icaltime_is_null_time(t.time)) {
            if (icaltime_is_valid_time(t.time) && !t.time.is_date)
                fuori.append(
                    static_cast<double>(inizio.secsTo(QDateTime(giornoDi(t.time), pareteDi(t.time).time(), Qt::UTC))));
            continue;
        }
        const auto legato = parametro(*riga, "RELATED");
        const bool allaFine = legato && legato->toUpper() == "END";
        // -PT15M gives -900. With RELATED=END on an event of one hour it gives -900 + 3600 = 2700,
        // that is 45 minutes after the start.
        fuori.append(static_cast<double>(icaldurationtype_as_int(t.duration) + (allaFine ? durata : 0)));
    }
    return fuori;
}

// Fills the day pair for an all-day event and the instant pair for a timed one. Only a missing or
// unusable start fails; a bad end is repaired.
bool dateDa(const ComponenteIcal& c, const ComponenteIcal& radice, const QTimeZone& zona, Evento& e)
{
    const Tempo inizio = tempo(c, "DTSTART");
    if (!inizio.valido)
        return false;
    const Tempo fine = tempo(c, "DTEND");
    std::optional<int> durata;
    if (const auto d = c.prima("DURATION")) {
        if (Proprieta p = analizza(*d))
            durata = icaldurationtype_as_int(icalproperty_get_duration(p.get()));
    }
    e.tuttoIlGiorno = inizio.t.is_date;
    if (e.tuttoIlGiorno) {
        e.giornoInizio = giornoDi(inizio.t);
        // The end day is exclusive, so one day is the default length. A duration is rounded up to
        // whole days: 25 hours is 90000 seconds, and (90000 + 86399) / 86400 gives 2.
        e.giornoFine = fine.valido ? giornoDi(fine.t) : e.giornoInizio.addDays(durata ? (*durata + 86399) / 86400 : 1);
        if (e.giornoFine <= e.giornoInizio)
            e.giornoFine = e.giornoInizio.addDays(1);
        return e.giornoInizio.isValid();
    }
    e.inizio = istante(inizio, radice, zona);
    // DTEND wins over DURATION. A bare date as the end of a timed event means midnight at the
    // start of that day for the user, and with neither property the event has no length.
    e.fine = fine.valido
        ? (fine.t.is_date ? QDateTime(giornoDi(fine.t), QTime(0, 0), zona).toUTC() : istante(fine, radice, zona))
        : e.inizio.addSecs(durata.value_or(0));
    // An end before its start collapses onto it, so later code never meets a negative length.
    if (!e.fine.isValid() || e.fine < e.inizio)
        e.fine = e.inizio;
    return e.inizio.isValid();
}

std::optional<Evento> eventoDa(const ComponenteIcal& c, const ComponenteIcal& radice, const QTimeZone& zona)
{
    Evento e;
    if (!dateDa(c, radice, zona, e))
        return std::nullopt;
    if (const auto s = c.prima("SUMMARY"))
        e.titolo = testoDi(*s);
    if (const auto d = c.prima("DESCRIPTION"))
        e.note = testoDi(*d);
    // Comes after dateDa, because the alarms are measured from the start and length it filled in.
    e.avvisi = avvisiDa(c, e, zona);
    e.ripetizione = ripetizioneDa(c, tempo(c, "DTSTART"), zona);
    return e;
}

void scriviDate(ComponenteIcal& c, const Evento& e)
{
    // RFC 5545 does not allow DURATION together with DTEND, and a DTEND is written in every case
    // here.
    c.togli("DURATION");
    if (e.tuttoIlGiorno) {
        impostaTempo(c, "DTSTART", rigaTempo("DTSTART", e.giornoInizio));
        impostaTempo(c, "DTEND", rigaTempo("DTEND", e.giornoFine));
        return;
    }
    const QByteArray tzid = fusoNoto(c.prima("DTSTART"));
    // Start and end may lie in different zones, as for a flight, and each keeps its own. An object
    // without DTEND, or with one in no known zone, takes the start's zone for the end.
    const QByteArray tzidFine = c.prima("DTEND") ? fusoNoto(c.prima("DTEND")) : tzid;
    // With no known zone the time is written in UTC: a start at 10:00 in Rome in summer goes out
    // as T080000Z.
    const auto scrivi = [&](const QByteArray& nome, const QDateTime& quando, const QByteArray& z) {
        impostaTempo(c, nome,
                     z.isEmpty() ? rigaTempo(nome, quando.toUTC(), true)
                                 : rigaTempo(nome, quando.toTimeZone(QTimeZone(z)), false, z));
    };
    scrivi("DTSTART", e.inizio, tzid);
    scrivi("DTEND", e.fine, tzidFine.isEmpty() ? tzid : tzidFine);
}

ComponenteIcal allarme(double secondi, const QString& titolo)
{
    icaltriggertype t;
    t.time = icaltime_null_time();
    // The clamp keeps the rounded value inside the range of int. -900 becomes a trigger of -PT15M.
    t.duration = icaldurationtype_from_int(static_cast<int>(std::lround(std::clamp(secondi, -1e9, 1e9))));
    Proprieta p(icalproperty_new_trigger(t), &icalproperty_free);
    return {"VALARM",
            {"ACTION:DISPLAY", rigaTesto("DESCRIPTION", titolo.isEmpty() ? QStringLiteral("Promemoria") : titolo),
             rigaDi(std::move(p))},
            {}};
}

// Replaces every VALARM, those with another action or with properties of their own included, so it
// must run only when the list of alarms really changed. Other sub-components stay.
void scriviAvvisi(ComponenteIcal& c, const Evento& e)
{
    std::erase_if(c.figli, [](const ComponenteIcal& f) { return f.tipo == "VALARM"; });
    for (double a : e.avvisi)
        c.figli.push_back(allarme(a, e.titolo));
}

bool stesseDate(const Evento& a, const Evento& b)
{
    return a.tuttoIlGiorno == b.tuttoIlGiorno && a.inizio == b.inizio && a.fine == b.fine
        && a.giornoInizio == b.giornoInizio && a.giornoFine == b.giornoFine;
}

// Compares field by field, like scriviPromemoria, so untouched properties keep their lines.
void scriviEvento(ComponenteIcal& c, const Evento& e, const Evento& vecchio)
{
    if (e.titolo != vecchio.titolo)
        impostaTesto(c, "SUMMARY", e.titolo.isEmpty() ? std::nullopt : std::optional(e.titolo));
    if (e.note != vecchio.note)
        impostaTesto(c, "DESCRIPTION", e.note);
    if (!stesseDate(e, vecchio))
        scriviDate(c, e);
    if (e.avvisi != vecchio.avvisi)
        scriviAvvisi(c, e);
    // While the repetition is unchanged, the original RRULE stays with its BYDAY or UNTIL. A
    // changed one is written from Ripetizione alone and loses them.
    if (e.ripetizione != vecchio.ripetizione) {
        if (e.ripetizione)
            c.imposta("RRULE", {rigaRipetizione(*e.ripetizione)});
        else
            c.togli("RRULE");
    }
}

// --- Objects --------------------------------------------------------------------------------

ComponenteIcal nuovoOggetto(const QByteArray& tipo, const QString& uid, const QDateTime& adesso,
                            const std::optional<QDateTime>& creato)
{
    // Holds only the identity and the stamps; the caller then fills in the rest by the same
    // comparison it uses for an existing object.
    ComponenteIcal c{
        tipo, {rigaTesto("UID", uid), adessoUtc("DTSTAMP", adesso), adessoUtc("CREATED", creato.value_or(adesso))}, {}};
    return {"VCALENDAR", {"VERSION:2.0", "PRODID:-//Tembrix//Kolva//IT"}, {std::move(c)}};
}

// --- Occurrences ----------------------------------------------------------------------------

// Every value of a property that may list several (EXDATE), each as a time of its own.
QList<Tempo> tempiDi(const ComponenteIcal& c, const QByteArray& nome)
{
    QList<Tempo> fuori;
    for (const QByteArray& riga : c.proprieta(nome)) {
        for (const QByteArray& valore : valoreDi(riga).split(',')) {
            // Each value gets a line of its own with the parameters of the original, so a TZID
            // applies to all of them: "EXDATE;TZID=Europe/Rome:A,B" is read as two lines, each
            // with that zone.
            ComponenteIcal una{c.tipo, {nome + parametriDi(riga) + ':' + valore.trimmed()}, {}};
            if (const Tempo t = tempo(una, nome); t.valido)
                fuori.append(t);
        }
    }
    return fuori;
}

// Where an occurrence is named: its day for a series of days, else its instant.
struct Posto {
    // Just one of the two is set, depending on the series. The other stays invalid on both sides
    // and so does not disturb the comparison.
    QDate giorno;
    QDateTime istante;
    bool operator==(const Posto&) const = default;
};

// Hashes the instant rather than the wall clock, in line with QDateTime's equality, which compares
// instants across zones.
size_t qHash(const Posto& p, size_t seme = 0)
{
    return ::qHash(p.giorno, seme) ^ ::qHash(p.istante.toMSecsSinceEpoch(), seme);
}

Posto postoDi(const Tempo& t, const ComponenteIcal& radice, const QTimeZone& zona, bool giorni)
{
    if (giorni)
        return {giornoDi(t.t), {}};
    // A bare date in a timed series stands for midnight of that day in the user's zone.
    return {{}, t.t.is_date ? QDateTime(giornoDi(t.t), QTime(0, 0), zona).toUTC() : istante(t, radice, zona)};
}

// Each of the rule's dates up to `a`, on the series' wall clock, to `ecco`: libical steps a
// floating start, so an end given in UTC comes to that clock too.
template <class F>
void passiDellaRegola(icalrecurrencetype regola, const Evento& serie, const QTimeZone& orologio, const QDateTime& a,
                      F&& ecco)
{
    // Stepping begins at the start of the series, however far before the window that lies; this
    // bounds the work.
    constexpr int limite = 200000;
    // A date as libical steps it: at midnight, not at its null date's hour -1, which it repeats.
    icaltimetype inizio =
        pareteIcal(serie.tuttoIlGiorno ? serie.giornoInizio.startOfDay(Qt::UTC) : serie.inizio.toTimeZone(orologio));
    inizio.is_date = serie.tuttoIlGiorno;
    if (!icaltime_is_null_time(regola.until) && icaltime_is_utc(regola.until) && !serie.tuttoIlGiorno) {
        // For a Rome series at 10:00, UNTIL=20250331T080000Z becomes 10:00 on that clock, and the
        // occurrence of that day is kept. Compared as it stands, 08:00 would come before 10:00 and
        // cut it off.
        const QDateTime fine(giornoDi(regola.until),
                             QTime(regola.until.hour, regola.until.minute, std::min(regola.until.second, 59)), Qt::UTC);
        regola.until = pareteIcal(fine.toTimeZone(orologio));
    }
    icalrecur_iterator* i = icalrecur_iterator_new(regola, inizio);
    if (!i)
        return;
    // One day more than the window, since a day on this clock may not match the window's edge. The
    // caller does the exact check.
    const QDate ultimo = a.toTimeZone(orologio).date().addDays(1);
    int passi = 0;
    for (icaltimetype t = icalrecur_iterator_next(i);
         !icaltime_is_null_time(t) && passi < limite && giornoDi(t) <= ultimo; t = icalrecur_iterator_next(i), ++passi)
        ecco(t);
    icalrecur_iterator_free(i);
}

} // namespace

// Nothing means that the object cannot speak for this series: it cannot be read, has no usable
// rule or no longer matches. An empty list means a good answer with no occurrence in the window.
std::optional<QList<Evento>> occorrenzeIcal(const QByteArray& oggetto, const Evento& serie, const QDateTime& da,
                                            const QDateTime& a, const QTimeZone& zona)
{
    const auto radice = ComponenteIcal::leggi(oggetto);
    const ComponenteIcal* c = radice ? principale(*radice, "VEVENT") : nullptr;
    const auto letto = c && serie.ripetizione ? eventoDa(*c, *radice, zona) : std::nullopt;
    const auto riga = c ? c->prima("RRULE") : std::nullopt;
    Proprieta regola = riga ? analizza(*riga) : Proprieta(nullptr, &icalproperty_free);
    if (!letto || !regola)
        return std::nullopt;
    // The id and the list are not in the text, so they are copied over before comparing. Any
    // difference left means that the series and the object have parted, and the object's rule no
    // longer describes it.
    Evento confronto = *letto;
    confronto.id = serie.id;
    confronto.elenco = serie.elenco;
    if (!(confronto == serie))
        return std::nullopt;
    const bool giorni = serie.tuttoIlGiorno;
    // Holds the slots the rule must not fill, in the same form, day or instant, as the steps below
    // are looked up.
    QSet<Posto> saltati;
    for (const Tempo& t : tempiDi(*c, "EXDATE"))
        saltati.insert(postoDi(t, *radice, zona, giorni));
    QList<Evento> fuori;
    // An occurrence the object overrides comes with its own values in place of the rule's.
    for (const ComponenteIcal* altro : radice->figliDi("VEVENT")) {
        const Tempo quale = tempo(*altro, "RECURRENCE-ID");
        if (altro == c || !quale.valido)
            continue;
        // Struck out before the override is read: one that cannot be read leaves a gap and does
        // not bring the rule's occurrence back.
        saltati.insert(postoDi(quale, *radice, zona, giorni));
        auto diverso = eventoDa(*altro, *radice, zona);
        if (!diverso)
            continue;
        diverso->id = serie.id;
        diverso->elenco = serie.elenco;
        // An override usually has no rule of its own; with the series' repetition it still shows
        // as part of it.
        diverso->ripetizione = serie.ripetizione;
        // Judged on the override's own times, so an occurrence moved into the window appears and
        // one moved out does not.
        if (nellaFinestra(inizioDi(*diverso), fineDi(*diverso), da, a))
            fuori.append(*diverso);
    }
    // UTC stands in when the system does not know the zone of the series.
    const QTimeZone orologio =
        QTimeZone(serie.ripetizione->fuso).isValid() ? QTimeZone(serie.ripetizione->fuso) : QTimeZone::utc();
    // Steps whose day ends well before the window cost no conversion.
    const qint64 durata =
        giorni ? serie.giornoInizio.daysTo(serie.giornoFine) : serie.inizio.secsTo(serie.fine) / 86400;
    // The two extra days leave room for zone differences and for lengths rounded down. With a
    // window from 10 March and an event of one day, steps before 7 March are skipped.
    const QDate primo = da.toTimeZone(orologio).date().addDays(-2 - durata);
    passiDellaRegola(icalproperty_get_rrule(regola.get()), serie, orologio, a, [&](const icaltimetype& t) {
        if (giornoDi(t) < primo)
            return;
        Evento occ = serie;
        if (giorni) {
            occ.giornoInizio = giornoDi(t);
            occ.giornoFine = occ.giornoInizio.addDays(serie.giornoInizio.daysTo(serie.giornoFine));
        } else {
            // The wall time is placed in the zone afresh at each step, so 10:00 stays 10:00 across
            // a clock change while its UTC instant shifts. The end follows by elapsed time.
            occ.inizio = QDateTime(giornoDi(t), QTime(t.hour, t.minute, std::min(t.second, 59)), orologio).toUTC();
            occ.fine = occ.inizio.addMSecs(serie.inizio.msecsTo(serie.fine));
        }
        if (!saltati.contains(giorni ? Posto{occ.giornoInizio, {}} : Posto{{}, occ.inizio})
            && nellaFinestra(inizioDi(occ), fineDi(occ), da, a))
            fuori.append(occ);
    });
    // Overrides come first and the rule's dates follow, so the list as a whole is not sorted by
    // time.
    return fuori;
}

std::optional<ElementoIcal> leggiIcal(const QByteArray& testo, const QTimeZone& zona)
{
    const auto radice = ComponenteIcal::leggi(testo);
    if (!radice || radice->tipo != "VCALENDAR")
        return std::nullopt;
    const ComponenteIcal* c = principale(*radice, "VTODO");
    const bool compito = c != nullptr;
    // A VTODO takes precedence when the object holds both kinds.
    if (!c)
        c = principale(*radice, "VEVENT");
    // Without a UID the object could not be recognised again, so it is refused.
    const auto uid = c ? c->prima("UID") : std::nullopt;
    if (!uid || testoDi(*uid).trimmed().isEmpty())
        return std::nullopt;
    ElementoIcal fuori{Promemoria{}, testoDi(*uid).trimmed()};
    if (compito) {
        fuori.elemento = promemoriaDa(*c, *radice, zona);
        return fuori;
    }
    // An event needs a usable DTSTART, whereas a reminder without dates is complete.
    const auto e = eventoDa(*c, *radice, zona);
    if (!e)
        return std::nullopt;
    fuori.elemento = *e;
    return fuori;
}

// Builds the text to send for `e` on top of `base`, the object as last known. `uid` is used only
// for a new object; an existing one keeps the UID it has.
QByteArray scriviIcal(const QByteArray& base, const Elemento& e, const QString& uid, const QDateTime& adesso,
                      const QTimeZone& zona)
{
    const bool evento = std::holds_alternative<Evento>(e);
    const QByteArray tipo = evento ? "VEVENT" : "VTODO";
    const auto letto = base.isEmpty() ? std::nullopt : leggiIcal(base, zona);
    // A base that is empty, unreadable or of the other kind is not edited: a new object takes its
    // place.
    auto radice = letto && letto->elemento.index() == e.index() ? ComponenteIcal::leggi(base) : std::nullopt;
    // Stays blank for a new object, so the comparison writes every field that differs from a blank
    // value.
    Elemento vecchio = evento ? Elemento(Evento{}) : Elemento(Promemoria{});
    if (radice) {
        vecchio = letto->elemento;
    } else {
        const auto* p = std::get_if<Promemoria>(&e);
        radice = nuovoOggetto(tipo, uid, adesso, p ? p->creatoIl : std::nullopt);
    }
    // Not null here: either leggiIcal has found this component in the same text, or nuovoOggetto
    // has just made it without a RECURRENCE-ID.
    ComponenteIcal* c = principale(*radice, tipo);
    if (evento)
        scriviEvento(*c, std::get<Evento>(e), std::get<Evento>(vecchio));
    else
        scriviPromemoria(*c, std::get<Promemoria>(e), std::get<Promemoria>(vecchio), adesso, zona);
    // DTSTAMP is renewed at every write, even when no field differs, while LAST-MODIFIED is
    // renewed only where the object already had it.
    c->imposta("DTSTAMP", {adessoUtc("DTSTAMP", adesso)});
    if (c->prima("LAST-MODIFIED"))
        c->imposta("LAST-MODIFIED", {adessoUtc("LAST-MODIFIED", adesso)});
    return radice->testo();
}

} // namespace agenda
