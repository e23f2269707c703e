/*
 * Does date arithmetic in the wall-clock time of one zone, on top of ICU. The usual path is
 * leggi(), which splits an instant into local fields, then a change to those fields, then
 * componi(), which turns them back into a UTC instant while ICU carries overflowing days and
 * months and resolves clock changes. Unreadable or out-of-range input ends as nullopt, an invalid
 * QDateTime, zeros or false, depending on the return type. Calendario objects with the same zone
 * id share one Dati, but the ICU calendars change while computing and are therefore kept per
 * thread.
 */
#include "ZelbraniKit/Date/Calendario.h"

#include "ZelbraniKit/Date/FusoIcu.h"

#include <QHash>

#include <unicode/gregocal.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// The instants we compute with: years 1 to 9999 in UTC, with a day to spare on each
// side for the local times at the edges. Wider values never reach ICU.
constexpr qint64 unGiornoMs = 86'400'000;
constexpr qint64 primoMs = -62'135'596'800'000 - unGiornoMs;
// The literal is the first instant of the year 10000 in UTC. Both bounds are themselves accepted.
constexpr qint64 ultimoMs = 253'402'300'800'000 + unGiornoMs;
constexpr int primoAnno = 1;
constexpr int ultimoAnno = 9999;
// 9999 years hold about 3,652,060 days, so this limit admits any span within the range and keeps
// the later int addition to the day far from overflow.
constexpr int massimoGiorni = 3'660'000;
constexpr int massimoMesi = 120'000;

// Wall-clock fields of an instant as ICU reads them, with what day arithmetic needs.
struct Campi : Componenti {
    int millisecondo = 0;
    // Numbers the local days consecutively, so a difference counts calendar days even when a clock
    // change makes one last 23 or 25 hours.
    int giornoGiuliano = 0;
};

std::unique_ptr<icu::Calendar> nuovoCalendario(const icu::TimeZone& zona)
{
    UErrorCode stato = U_ZERO_ERROR;
    auto calendario = std::make_unique<icu::GregorianCalendar>(zona, icu::Locale::getRoot(), stato);
    if (U_FAILURE(stato))
        return nullptr;
    // With a gap from 02:00 to 03:00, 02:30 becomes 03:00. dataDaParti() depends on this being the
    // resting value of the option.
    calendario->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    calendario->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    return calendario;
}

std::optional<Campi> leggi(icu::Calendar* calendario, const QDateTime& istante)
{
    if (!calendario || !istante.isValid())
        return std::nullopt;
    const qint64 ms = istante.toMSecsSinceEpoch();
    if (ms < primoMs || ms > ultimoMs)
        return std::nullopt;
    UErrorCode stato = U_ZERO_ERROR;
    calendario->setTime(double(ms), stato);
    // An ICU status that has failed stays failed through later calls, so one check after all the
    // reads is enough. ICU counts months from 0, hence the +1 here and the -1 in componi().
    const auto campo = [&](UCalendarDateFields f) { return calendario->get(f, stato); };
    const Campi c{{campo(UCAL_EXTENDED_YEAR), campo(UCAL_MONTH) + 1, campo(UCAL_DATE), campo(UCAL_HOUR_OF_DAY),
                   campo(UCAL_MINUTE), campo(UCAL_SECOND), campo(UCAL_DAY_OF_WEEK)},
                  campo(UCAL_MILLISECOND),
                  campo(UCAL_JULIAN_DAY)};
    if (U_FAILURE(stato))
        return std::nullopt;
    return c;
}

// The instant of wall-clock fields; a day or month past its end carries over.
std::optional<QDateTime> componi(icu::Calendar* calendario, const Campi& c)
{
    if (!calendario)
        return std::nullopt;
    // The calendar is reused between calls; fields left from the previous one must not mix with
    // those set here.
    calendario->clear();
    calendario->set(UCAL_EXTENDED_YEAR, c.anno);
    calendario->set(UCAL_MONTH, c.mese - 1);
    calendario->set(UCAL_DATE, c.giorno);
    calendario->set(UCAL_HOUR_OF_DAY, c.ora);
    calendario->set(UCAL_MINUTE, c.minuto);
    calendario->set(UCAL_SECOND, c.secondo);
    calendario->set(UCAL_MILLISECOND, c.millisecondo);
    UErrorCode stato = U_ZERO_ERROR;
    const qint64 ms = std::llround(calendario->getTime(stato));
    if (U_FAILURE(stato) || ms < primoMs || ms > ultimoMs)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

Campi inizio(Campi c)
{
    c.ora = c.minuto = c.secondo = c.millisecondo = 0;
    return c;
}

// Fields put together by hand carry no valid day number, so it is obtained by composing the
// instant and reading it back.
std::optional<int> giornoGiuliano(icu::Calendar* calendario, const Campi& c)
{
    const auto istante = componi(calendario, c);
    const auto letti = istante ? leggi(calendario, *istante) : std::nullopt;
    if (!letti)
        return std::nullopt;
    return letti->giornoGiuliano;
}

std::optional<int> giorniDelMese(icu::Calendar* calendario, int anno, int mese)
{
    const auto primo = giornoGiuliano(calendario, {{anno, mese, 1}});
    // In December this asks for month 13, which ICU carries into January of the next year, giving
    // 31. February 2024 gives 29.
    const auto dopo = giornoGiuliano(calendario, {{anno, mese + 1, 1}});
    if (!primo || !dopo)
        return std::nullopt;
    return *dopo - *primo;
}

int divisioneInferiore(qint64 a, int b)
{
    // C++ division truncates toward zero; this rounds down for a positive divisor. -1 by 12 gives
    // -1, which leaves month index 11 instead of a negative one.
    return int(a / b - (a % b < 0 ? 1 : 0));
}

} // namespace

// One zone per id for the whole program, built once; each thread keeps its own ICU
// calendar per zone, since ICU calendars cannot be shared while they compute.
struct Calendario::Dati {
    QTimeZone fuso;
    std::unique_ptr<const icu::BasicTimeZone> zona;

    icu::Calendar* calendario() const
    {
        // Keyed by the address of Dati. That works because `fusi` in per() never drops an entry,
        // so no address is reused for another zone while the program runs.
        thread_local std::vector<std::pair<const Dati*, std::unique_ptr<icu::Calendar>>> calendari;
        for (const auto& [dati, c] : calendari)
            if (dati == this)
                return c.get();
        // Without an ICU zone the result is null, which leggi() and componi() turn into empty
        // results.
        if (!zona)
            return nullptr;
        // The returned pointer survives growth of the vector, since the calendar itself lives on
        // the heap. A calendar that could not be built is stored as null and not tried again in
        // this thread.
        return calendari.emplace_back(this, nuovoCalendario(*zona)).second.get();
    }

    static std::shared_ptr<const Dati> per(const QTimeZone& fuso)
    {
        static std::mutex guardia;
        static QHash<QByteArray, std::shared_ptr<const Dati>> fusi;
        // Held across lookup and construction, so threads asking for a new zone at once end up
        // with the same Dati.
        const std::lock_guard blocco(guardia);
        auto& dati = fusi[fuso.id()];
        if (!dati)
            dati = std::make_shared<const Dati>(Dati{fuso, fusoIcu(fuso)});
        return dati;
    }
};

// An invalid zone is replaced by UTC before the lookup, so it never becomes a key of its own.
Calendario::Calendario(const QTimeZone& fuso) : d(Dati::per(fuso.isValid() ? fuso : QTimeZone::utc()))
{
}

Calendario Calendario::corrente()
{
    return Calendario(QTimeZone::systemTimeZone());
}

Calendario Calendario::utc()
{
    return Calendario(QTimeZone::utc());
}

QTimeZone Calendario::fuso() const
{
    return d->fuso;
}

Componenti Calendario::componenti(const QDateTime& istante) const
{
    const auto c = leggi(d->calendario(), istante);
    // All zeros mark an unreadable instant: a real date has month and day of at least 1.
    if (!c)
        return {};
    return *c;
}

int Calendario::giornoSettimana(const QDateTime& istante) const
{
    return componenti(istante).giornoSettimana;
}

QDateTime Calendario::inizioGiorno(const QDateTime& istante) const
{
    const auto c = leggi(d->calendario(), istante);
    if (!c)
        return {};
    return componi(d->calendario(), inizio(*c)).value_or(QDateTime());
}

bool Calendario::stessoGiorno(const QDateTime& a, const QDateTime& b) const
{
    const auto ca = leggi(d->calendario(), a);
    const auto cb = leggi(d->calendario(), b);
    // An unreadable instant shares its day with nothing, not even with another unreadable one.
    return ca && cb && ca->giornoGiuliano == cb->giornoGiuliano;
}

std::optional<QDateTime> Calendario::aggiungiGiorni(const QDateTime& istante, int giorni) const
{
    auto c = leggi(d->calendario(), istante);
    // Widened before std::abs, because the absolute value of the smallest int does not fit in an
    // int.
    if (!c || std::abs(qint64(giorni)) > massimoGiorni)
        return std::nullopt;
    c->giorno += giorni;
    return componi(d->calendario(), *c);
}

std::optional<QDateTime> Calendario::aggiungiMesi(const QDateTime& istante, int mesi) const
{
    auto c = leggi(d->calendario(), istante);
    if (!c || std::abs(qint64(mesi)) > massimoMesi)
        return std::nullopt;
    // Counts months from year 0. For 31 January 2024 plus 1: 2024 * 12 + 0 + 1 = 24289, which
    // gives year 2024 and index 1, so February. The day is then cut from 31 to 29; left at 31 it
    // would run on into March.
    const qint64 totale = qint64(c->anno) * 12 + (c->mese - 1) + mesi;
    c->anno = divisioneInferiore(totale, 12);
    c->mese = int(totale - qint64(c->anno) * 12) + 1;
    const auto lunghezza = giorniDelMese(d->calendario(), c->anno, c->mese);
    if (!lunghezza)
        return std::nullopt;
    c->giorno = std::min(c->giorno, *lunghezza);
    return componi(d->calendario(), *c);
}

std::optional<QDateTime> Calendario::impostaOra(const QDateTime& giorno, int ora, int minuto, int secondo) const
{
    auto c = leggi(d->calendario(), giorno);
    // Checked here because ICU would otherwise accept hour 24 and carry it into the next day.
    if (!c || ora < 0 || ora > 23 || minuto < 0 || minuto > 59 || secondo < 0 || secondo > 59)
        return std::nullopt;
    *c = inizio(*c);
    c->ora = ora;
    c->minuto = minuto;
    c->secondo = secondo;
    return componi(d->calendario(), *c);
}

std::optional<QDateTime> Calendario::data(int anno, int mese, int giorno) const
{
    if (anno < primoAnno || anno > ultimoAnno || mese < 1 || mese > 12 || giorno < 1 || giorno > 31)
        return std::nullopt;
    const auto istante = componi(d->calendario(), {{anno, mese, giorno}});
    if (!istante)
        return std::nullopt;
    // 31 April was carried to 1 May, so the month reads back as 5 instead of 4 and the date is
    // refused. The hour is not compared, since a day may start after 00:00 where midnight is
    // skipped.
    const auto letti = leggi(d->calendario(), *istante);
    if (!letti || letti->anno != anno || letti->mese != mese || letti->giorno != giorno)
        return std::nullopt;
    return istante;
}

std::optional<QDateTime> Calendario::data(int anno, int mese, int giorno, int ora, int minuto, int secondo) const
{
    const auto giornoIntero = data(anno, mese, giorno);
    if (!giornoIntero)
        return std::nullopt;
    return impostaOra(*giornoIntero, ora, minuto, secondo);
}

std::optional<QDateTime> Calendario::dataDaParti(int anno, int mese, int giorno, int ora, int minuto) const
{
    const auto giornoIntero = data(anno, mese, giorno);
    if (!giornoIntero || ora < 0 || ora > 23 || minuto < 0 || minuto > 59)
        return std::nullopt;
    auto c = leggi(d->calendario(), *giornoIntero);
    if (!c)
        return std::nullopt;
    c->ora = ora;
    c->minuto = minuto;
    // The offset before the gap, as RFC 5545 reads a nonexistent local time.
    d->calendario()->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
    const auto istante = componi(d->calendario(), *c);
    // The option stays on this thread's calendar, which other calls reuse, so it must be put back
    // on every path. Left at the other value, 02:30 in a gap from 02:00 to 03:00 would become
    // 03:30 everywhere instead of 03:00.
    d->calendario()->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    return istante;
}

std::optional<std::pair<QDateTime, QDateTime>> Calendario::intervalloMese(const QDateTime& istante) const
{
    const auto c = leggi(d->calendario(), istante);
    if (!c)
        return std::nullopt;
    const auto primo = componi(d->calendario(), {{c->anno, c->mese, 1}});
    const auto dopo = componi(d->calendario(), {{c->anno, c->mese + 1, 1}});
    if (!primo || !dopo)
        return std::nullopt;
    return std::pair{*primo, *dopo};
}

int Calendario::giorniTra(const QDateTime& a, const QDateTime& b) const
{
    const auto ca = leggi(d->calendario(), a);
    const auto cb = leggi(d->calendario(), b);
    if (!ca || !cb)
        return 0;
    // From 23:00 to 01:00 the next day counts as 1, though two hours passed. The 0 returned for
    // unreadable input looks the same as two instants on one day.
    return cb->giornoGiuliano - ca->giornoGiuliano;
}

std::optional<QDateTime> Calendario::prossimoGiornoSettimana(const QDateTime& dopo, int giornoSettimana) const
{
    auto c = leggi(d->calendario(), dopo);
    if (!c || giornoSettimana < 1 || giornoSettimana > 7)
        return std::nullopt;
    // From Wednesday (4) to Monday (2): (2 - 4 + 7) % 7 = 5 days ahead. The same weekday gives 0
    // and is turned into 7, which keeps the result after `dopo`.
    const int avanti = (giornoSettimana - c->giornoSettimana + 7) % 7;
    c->giorno += avanti == 0 ? 7 : avanti;
    return componi(d->calendario(), inizio(*c));
}

bool Calendario::operator==(const Calendario& altro) const
{
    return d->fuso == altro.d->fuso;
}
