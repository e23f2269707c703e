/*
 * Derives one locale name from the interface language and the environment, then asks ICU for the
 * month names in it.
 */
#include "ZelbraniKit/Vista/LinguaApp.h"

#include "ZelbraniKit/Lingua/TestoIcu.h"

#include <QtGlobal>

#include <unicode/dtfmtsym.h>

namespace {

// The locale that formats dates, as POSIX settles it: LC_ALL, else LC_TIME, else LANG.
QString localeDelleDate()
{
    for (const char* variabile : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QString valore = qEnvironmentVariable(variabile);
        // A variable set to an empty text counts as unset, so the search goes on to the next.
        if (!valore.isEmpty())
            return valore;
    }
    return {};
}

QString maiuscolaIniziale(const QString& testo)
{
    if (testo.isEmpty())
        return testo;
    // A character outside the basic plane fills two units; cutting between them would hand toUpper
    // half a pair.
    const qsizetype primo = testo.front().isHighSurrogate() && testo.size() > 1 ? 2 : 1;
    return testo.left(primo).toUpper() + testo.mid(primo);
}

} // namespace

namespace LinguaApp {

bool inglese()
{
    return LinguaModelli::corrente() == LinguaModelli::inglese;
}

QString locale()
{
    return locale(LinguaModelli::corrente(), localeDelleDate());
}

QString locale(LinguaModelli lingua, const QString& localeUtente)
{
    if (lingua == LinguaModelli::italiano)
        return QStringLiteral("it_IT");
    // Encoding and modifier go first: "en_US.UTF-8" leaves "en_US", whose language part is "en",
    // while "C.UTF-8" leaves "C" and falls through to "en_GB".
    const QString nome = localeUtente.section(u'.', 0, 0).section(u'@', 0, 0);
    if (nome.section(u'_', 0, 0).section(u'-', 0, 0) == u"en")
        return nome;
    return QStringLiteral("en_GB");
}

QStringList nomiDeiMesi()
{
    return nomiDeiMesi(locale());
}

QStringList nomiDeiMesi(const QString& locale)
{
    UErrorCode stato = U_ZERO_ERROR;
    const icu::DateFormatSymbols simboli(icu::Locale(locale.toUtf8().constData()), stato);
    // An ICU failure yields no names, so callers must cope with an empty list.
    if (U_FAILURE(stato))
        return {};
    int32_t quanti = 0;
    const icu::UnicodeString* mesi =
        simboli.getMonths(quanti, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::WIDE);
    QStringList nomi;
    for (int32_t i = 0; i < quanti && i < 12; ++i)
        nomi.append(maiuscolaIniziale(daIcu(mesi[i])));
    return nomi;
}

} // namespace LinguaApp
