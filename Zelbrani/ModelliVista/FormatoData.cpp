/*
 * Turns instants into the interface's date texts, and picks the colour of a deadline and the short
 * names of a source or project. Each localized text goes through formatta, which takes a formatter
 * and its calendar from formatoPer, moves that calendar to the instant and formats it. On a miss,
 * nuovoFormato builds the pair from the pattern found by schema and the zone found by fusoDi. Both
 * caches are thread_local, so threads share no formatter and need no lock. An ICU failure yields
 * an empty text, not an error.
 */
#include "Zelbrani/ModelliVista/FormatoData.h"

#include "Zelbrani/ModelliVista/Testi.h"
#include "ZelbraniKit/Date/FusoIcu.h"
#include "ZelbraniKit/Lingua/TestoIcu.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Ordine/Resoconto.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include <map>
#include <memory>
#include <tuple>

namespace {

// The locale's pattern for a skeleton.
icu::UnicodeString schema(const icu::Locale& luogo, const char16_t* scheletro)
{
    // Either failure falls back to the skeleton itself used as a pattern: the date still shows,
    // but without separators or the locale's order, so "dMMM" prints day and month run together.
    UErrorCode stato = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generatore(
        icu::DateTimePatternGenerator::createInstance(luogo, stato));
    if (U_FAILURE(stato))
        return icu::UnicodeString(scheletro);
    const icu::UnicodeString trovato = generatore->getBestPattern(icu::UnicodeString(scheletro), stato);
    return U_SUCCESS(stato) ? trovato : icu::UnicodeString(scheletro);
}

// ICU's copy of a zone, built once per zone id: it walks two centuries of transitions.
const icu::TimeZone* fusoDi(const QTimeZone& fuso)
{
    // The map owns the zones and nothing erases them, so the pointer returned stays valid for the
    // thread's life. A null from fusoIcu is kept too and not asked for again.
    thread_local std::map<QByteArray, std::unique_ptr<icu::BasicTimeZone>> fusi;
    auto [posto, nuovo] = fusi.try_emplace(fuso.id());
    if (nuovo)
        posto->second = fusoIcu(fuso);
    return posto->second.get();
}

// A formatter and the calendar it formats with: ICU's own formatting of an instant copies
// the calendar, and with it the zone's two centuries of rules, at every call.
struct Formato {
    std::unique_ptr<icu::SimpleDateFormat> formato;
    std::unique_ptr<icu::Calendar> calendario;
};

Formato nuovoFormato(const QString& locale, const char16_t* scheletro, const QTimeZone& fuso)
{
    UErrorCode stato = U_ZERO_ERROR;
    const icu::Locale luogo(locale.toUtf8().constData());
    auto formato = std::make_unique<icu::SimpleDateFormat>(schema(luogo, scheletro), luogo, stato);
    if (U_FAILURE(stato))
        return {};
    // setTimeZone copies the zone, so the cache keeps its own. With no zone the formatter stays on
    // ICU's default one.
    if (const icu::TimeZone* zona = fusoDi(fuso))
        formato->setTimeZone(*zona);
    // Cloned after the zone is set, since the clone is what formatta formats with and must carry
    // that zone.
    std::unique_ptr<icu::Calendar> calendario(formato->getCalendar()->clone());
    if (!calendario)
        return {};
    return {std::move(formato), std::move(calendario)};
}

// One per locale, skeleton and zone on each thread, since formatting moves the calendar.
Formato& formatoPer(const QString& locale, const char16_t* scheletro, const Calendario& calendario)
{
    // The zone id is part of the key, so a change of the user's zone gets a new entry instead of
    // texts in the old one. A pair that failed to build stays as an empty entry, and its key then
    // gives empty texts on this thread.
    thread_local std::map<std::tuple<QString, QString, QByteArray>, Formato> formati;
    const QTimeZone fuso = calendario.fuso();
    auto [posto, nuovo] = formati.try_emplace({locale, QString::fromUtf16(scheletro), fuso.id()});
    if (nuovo)
        posto->second = nuovoFormato(locale, scheletro, fuso);
    return posto->second;
}

QString formatta(const QDateTime& data, const char16_t* scheletro, const Calendario& calendario, const QString& locale)
{
    Formato& f = formatoPer(locale, scheletro, calendario);
    if (!f.formato)
        return {};
    UErrorCode stato = U_ZERO_ERROR;
    // The calendar is shared by all calls with the same key; setting the time at each call leaves
    // nothing of the previous date.
    f.calendario->setTime(UDate(data.toMSecsSinceEpoch()), stato);
    if (U_FAILURE(stato))
        return {};
    icu::UnicodeString testo;
    icu::FieldPosition posizione;
    f.formato->format(*f.calendario, testo, posizione);
    return daIcu(testo);
}

QString primaMaiuscola(const QString& testo)
{
    if (testo.isEmpty())
        return testo;
    // A character outside the basic plane takes two UTF-16 units, which must be raised together;
    // for "venerdì 13 marzo" one unit is enough.
    const qsizetype primo = testo.front().isHighSurrogate() && testo.size() > 1 ? 2 : 1;
    return testo.left(primo).toUpper() + testo.mid(primo);
}

QString dueCifre(int numero)
{
    // Pads to two digits and never cuts: 7 gives "07", 12 stays "12".
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

} // namespace

namespace FormatoData {

QString titolo(const QDateTime& data, const Calendario& calendario, const QString& locale)
{
    return primaMaiuscola(formatta(data, u"EEEEdMMMM", calendario, locale));
}

QString giorno(const QDateTime& data, const QDateTime& adesso, const Calendario& calendario, const QString& locale)
{
    const int giorni = calendario.giorniTra(adesso, data);
    if (giorni == 0)
        return Testi::testo("oggi");
    if (giorni == 1)
        return Testi::testo("domani");
    if (giorni == -1)
        return Testi::testo("ieri");
    // Stops at 6 because a date 7 days ahead has today's weekday again. Days before yesterday skip
    // this branch and show as dates.
    if (giorni >= 2 && giorni <= 6)
        return formatta(data, u"EEEd", calendario, locale);
    // Compares calendar years, not distance: on 2 January, 28 December of the year before shows
    // its year though it is five days back.
    const bool altroAnno = calendario.componenti(data).anno != calendario.componenti(adesso).anno;
    return formatta(data, altroAnno ? u"dMMMy" : u"dMMM", calendario, locale);
}

QString ora(const QDateTime& data, const Calendario& calendario)
{
    const Componenti c = calendario.componenti(data);
    return dueCifre(c.ora) + u':' + dueCifre(c.minuto);
}

QString promemoria(const QDateTime& data, bool haOra, const Calendario& calendario, const QString& locale)
{
    const Componenti c = calendario.componenti(data);
    // Just the weekday follows the locale; day/month order and the slash are fixed in every
    // language.
    QString testo = formatta(data, u"EEE", calendario, locale) + u' ' + dueCifre(c.giorno) + u'/' + dueCifre(c.mese);
    if (haOra)
        testo += u' ' + ora(data, calendario);
    return testo;
}

QString conScheletro(const QDateTime& data, const char16_t* scheletro, const Calendario& calendario,
                     const QString& locale)
{
    return formatta(data, scheletro, calendario, locale);
}

} // namespace FormatoData

RuoloColore coloreScadenza(const std::optional<QDateTime>& scadenza, bool haOra, const QDateTime& adesso,
                           const Calendario& calendario)
{
    // A throwaway task that lets Resoconto::gruppo decide, so the colour follows the same grouping
    // as the report. The deadline and haOra are the caller's; the rest is filler.
    const CompitoVista neutro(QUuid::createUuid(), {}, QUuid::createUuid(), 0, scadenza, haOra,
                              QDateTime::fromMSecsSinceEpoch(0, Qt::UTC), 0, {}, std::nullopt, std::nullopt, {}, {},
                              std::nullopt, 0, {}, 0, 0);
    switch (Resoconto::gruppo(neutro, adesso, calendario)) {
    case Gruppo::inRitardo:
        return RuoloColore::rosso;
    case Gruppo::questaSettimana:
        return RuoloColore::arancione;
    case Gruppo::piuAvanti:
    case Gruppo::senzaScadenza:
        return RuoloColore::secondario;
    }
    // Reached just by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new group is not handled.
    return RuoloColore::secondario;
}

QString descrizione(Provenienza provenienza)
{
    switch (provenienza) {
    case Provenienza::mac:
        return Testi::testo("dal computer");
    case Provenienza::iphone:
        return Testi::testo("dal telefono");
    case Provenienza::promemoria:
        return Testi::testo("da Promemoria");
    }
    return Testi::testo("dal computer");
}

QString nomeCorto(const Progetto& progetto)
{
    for (const QString& abbreviazione : progetto.abbreviazioni) {
        // Trimming serves the test alone: "  " is skipped, while " AB " is returned with its
        // spaces.
        if (!abbreviazione.trimmed().isEmpty())
            return abbreviazione;
    }
    return progetto.nome;
}
