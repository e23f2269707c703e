/*
 * Reduces text to a comparison key, and counts or cuts text by grapheme cluster. The key is built
 * in a fixed order: marks go first, then case, then white space. Spellings that differ only in
 * these give equal strings, so callers can compare keys directly or put them in a set.
 */
#include "ZelbraniKit/AI/ChiavePiegata.h"

#include "ZelbraniKit/Lingua/TestoIcu.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

namespace {

icu::UnicodeString senzaSegni(const icu::UnicodeString& testo)
{
    UErrorCode stato = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(stato);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(stato);
    if (U_FAILURE(stato))
        return testo;
    const icu::UnicodeString scomposto = nfd->normalize(testo, stato);
    icu::UnicodeString spoglio;
    // Steps by code point, so a surrogate pair is never split.
    for (int32_t i = 0; i < scomposto.length(); i = scomposto.moveIndex32(i, 1)) {
        const UChar32 c = scomposto.char32At(i);
        // In NFD "però" ends in o plus a combining grave, and dropping the mark leaves "pero". NFC
        // then recomposes what is not a mark, such as Hangul syllables.
        if (u_charType(c) != U_NON_SPACING_MARK)
            spoglio.append(c);
    }
    const icu::UnicodeString ricomposto = nfc->normalize(spoglio, stato);
    return U_SUCCESS(stato) ? ricomposto : spoglio;
}

} // namespace

QString chiavePiegata(const QString& testo)
{
    static const icu::Locale italiano("it", "IT");
    icu::UnicodeString piegato = senzaSegni(versoIcu(testo));
    piegato.foldCase().toLower(italiano);

    QStringList parti;
    const int32_t fine = piegato.length();
    int32_t inizio = 0;
    for (int32_t i = 0; i < fine;) {
        const bool bianco = u_isUWhiteSpace(piegato.char32At(i));
        const int32_t dopo = piegato.moveIndex32(i, 1);
        if (bianco) {
            if (i > inizio)
                parti.append(daIcu(piegato.tempSubStringBetween(inizio, i)));
            inizio = dopo;
        }
        i = dopo;
    }
    // The last word has no blank after it to close it.
    if (fine > inizio)
        parti.append(daIcu(piegato.tempSubStringBetween(inizio, fine)));
    return parti.join(QLatin1Char(' '));
}

qsizetype caratteri(const QString& testo)
{
    QTextBoundaryFinder confini(QTextBoundaryFinder::Grapheme, testo);
    qsizetype quanti = 0;
    // The finder gives -1 past the end, so empty text counts 0.
    while (confini.toNextBoundary() > 0)
        ++quanti;
    return quanti;
}

QString primiCaratteri(const QString& testo, qsizetype quanti)
{
    QTextBoundaryFinder confini(QTextBoundaryFinder::Grapheme, testo);
    qsizetype fine = 0;
    for (qsizetype n = 0; n < quanti; ++n) {
        const qsizetype prossimo = confini.toNextBoundary();
        if (prossimo < 0)
            break;
        fine = prossimo;
    }
    return testo.left(fine);
}
