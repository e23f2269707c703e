/*
 * Compares two names with an ICU collator for the default QLocale, kept per thread and rebuilt
 * when that language changes.
 */
#include "ZelbraniKit/Promemoria/ConfrontoNomi.h"

#include "ZelbraniKit/Lingua/TestoIcu.h"

#include <QLocale>

#include <unicode/coll.h>

#include <memory>

namespace {

std::unique_ptr<icu::Collator> nuovoCollatore(const QString& lingua)
{
    UErrorCode stato = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale(lingua.toUtf8().constData()), stato));
    // A language that gives no collator falls back to the root rules; stato is reset first because
    // ICU calls do nothing when handed a failure code.
    if (U_FAILURE(stato) || !c) {
        stato = U_ZERO_ERROR;
        c.reset(icu::Collator::createInstance(icu::Locale::getRoot(), stato));
    }
    // Secondary strength stops before the case level: "casa" equals "Casa", but "e" differs from
    // "è".
    c->setStrength(icu::Collator::SECONDARY);
    c->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, stato);
    return c;
}

} // namespace

int confrontaNomi(const QString& a, const QString& b)
{
    // One collator per thread and language: building one reads ICU's tables.
    thread_local QString lingua;
    thread_local std::unique_ptr<icu::Collator> collatore;
    const QString attuale = QLocale().bcp47Name();
    if (!collatore || attuale != lingua) {
        lingua = attuale;
        collatore = nuovoCollatore(attuale);
    }
    UErrorCode stato = U_ZERO_ERROR;
    const UCollationResult r = collatore->compare(versoIcu(a), versoIcu(b), stato);
    // A failed ICU comparison still gives an order, though without the numeric rule.
    if (U_FAILURE(stato))
        return QString::compare(a, b, Qt::CaseInsensitive);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}
