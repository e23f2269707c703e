/*
 * Finds a project whose name clashes with a candidate by reducing both to the same comparison key,
 * and words the notice for a taken name.
 */
#include "ZelbraniKit/Modello/NomiProgetto.h"

#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Lingua/TestoIcu.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>

namespace {

QString chiave(const QString& nome)
{
    icu::UnicodeString testo = versoIcu(nome.trimmed());
    // The root locale keeps the key independent of the user's language: under Turkish rules "I"
    // would lower to a dotless letter.
    testo.toLower(icu::Locale::getRoot());
    UErrorCode stato = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(stato);
    // When composition fails the key is still trimmed and lower-cased, so only differently
    // composed accents go unmatched.
    if (U_FAILURE(stato))
        return daIcu(testo);
    const icu::UnicodeString composto = nfc->normalize(testo, stato);
    return U_SUCCESS(stato) ? daIcu(composto) : daIcu(testo);
}

} // namespace

namespace NomiProgetto {

std::optional<QString> esistente(const QString& chiamato, std::span<const Coppia> tra,
                                 const std::optional<QUuid>& escludendo)
{
    const QString cercata = chiave(chiamato);
    if (cercata.isEmpty())
        return std::nullopt;
    for (const Coppia& coppia : tra) {
        // Lets a project being renamed keep its own name or change just its case.
        if (escludendo && coppia.id == *escludendo)
            continue;
        if (chiave(coppia.nome) == cercata)
            return coppia.nome;
    }
    return std::nullopt;
}

QString nota(const QString& per)
{
    return localizza("C'è già un progetto «%@» (anche tra gli archiviati)", {per});
}

} // namespace NomiProgetto
