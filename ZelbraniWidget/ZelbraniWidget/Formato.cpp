/*
 * Puts a deadline into short words. The distance in calendar days picks either a fixed word or an
 * ICU date format, and scadenza extends the result of giorno with the time. ICU failures end in an
 * empty string, not in an exception.
 */
#include "ZelbraniWidget/ZelbraniWidget/Formato.h"

#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Date/FusoIcu.h"
#include "ZelbraniKit/Lingua/TestoIcu.h"
#include "ZelbraniWidget/Lingua/LinguaWidget.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace {

// `modello` is an ICU skeleton, or with `esatto` a fixed pattern.
QString formatta(const QDateTime& data, const char* modello, bool esatto, const Calendario& calendario,
                 const QString& locale)
{
    UErrorCode stato = U_ZERO_ERROR;
    const icu::Locale luogo(locale.toUtf8().constData());
    icu::UnicodeString schema = icu::UnicodeString::fromUTF8(modello);
    if (!esatto) {
        const std::unique_ptr<icu::DateTimePatternGenerator> generatore(
            icu::DateTimePatternGenerator::createInstance(luogo, stato));
        // Checked before the generator is used, because a failed creation may leave no object to
        // call.
        if (U_FAILURE(stato))
            return {};
        schema = generatore->getBestPattern(schema, stato);
    }
    icu::SimpleDateFormat formato(schema, luogo, stato);
    // Catches a failure of getBestPattern as well: ICU calls pass a failed status on without
    // working.
    if (U_FAILURE(stato))
        return {};
    // The formatter takes ownership of the zone, hence the release. Without a zone it stays on
    // ICU's default.
    if (auto fuso = fusoIcu(calendario.fuso()))
        formato.adoptTimeZone(fuso.release());
    icu::UnicodeString testo;
    formato.format(UDate(data.toMSecsSinceEpoch()), testo);
    return daIcu(testo);
}

} // namespace

namespace Formato {

QString giorno(const QDateTime& data, const QDateTime& adesso, const Calendario& calendario, const QString& locale)
{
    const int n = calendario.giorniTra(adesso, data);
    if (n == 0)
        return testoWidget("oggi");
    if (n == 1)
        return testoWidget("domani");
    if (n == -1)
        return testoWidget("ieri");
    // Stops at 6 because day 7 has today's weekday name again. From Monday the 10th, Sunday the
    // 16th shows its weekday, Monday the 17th day and month; two days ago also gets day and month.
    if (n >= 2 && n <= 6)
        return formatta(data, "EEEd", false, calendario, locale);
    return formatta(data, "dMMM", false, calendario, locale);
}

QString scadenza(const QDateTime& data, bool haOra, const QDateTime& adesso, const Calendario& calendario,
                 const QString& locale)
{
    const QString testo = giorno(data, adesso, calendario, locale);
    if (!haOra)
        return testo;
    // Always 24-hour: a 12-hour locale would otherwise show an afternoon time without AM/PM.
    return testo + u' ' + formatta(data, "HH:mm", true, calendario, locale);
}

} // namespace Formato
