/*
 * Checks how project names are compared, how the duplicate-name notice is worded and how project
 * states are read from text. The name cases run from one table: a candidate, a project list and an
 * optional id to leave out go into esistente, and the result must be the stored name or nothing.
 * Matching ignores case, outer white space and Unicode composition, but keeps accents and inner
 * spaces. The notice is checked in whichever language the bundle has chosen, and the state test
 * runs text to enum and back.
 */
#include "ZelbraniKit/Modello/NomiProgetto.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/StatoProgetto.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using NomiProgetto::Coppia;

const QUuid primo = QUuid::createUuid();
const QUuid secondo = QUuid::createUuid();
const QUuid terzo = QUuid::createUuid();

// atteso holds the name as the list stores it, not the candidate and not a cleaned form: excluding
// primo for "Casa" must give " CASA " with its spaces. An empty optional means that the name is
// free.
struct CasoNome {
    const char* descrizione;
    QString candidato;
    std::vector<Coppia> progetti;
    std::optional<QUuid> escludendo;
    std::optional<QString> atteso;
};

TEST(NomiProgetto, Esistente)
{
    // A plain e followed by the combining grave accent U+0300. QString equality compares code
    // units, so this differs from the one-character form unless both are normalised first.
    const QString decomposto = QString::fromUtf8("Caffe\u0300");
    const CasoNome casi[] = {
        {"spazi, a capo e maiuscole",
         "  Matrimonio IN VILLA\n",
         {{primo, "matrimonio in villa"}},
         std::nullopt,
         "matrimonio in villa"},
        {"il progetto stesso è escluso",
         "  Matrimonio IN VILLA\n",
         {{primo, "matrimonio in villa"}},
         primo,
         std::nullopt},
        {"l'esclusione salta solo quello", "Casa", {{primo, "casa"}, {secondo, " CASA "}}, primo, " CASA "},
        {"candidato di soli spazi", "   ", {{primo, ""}, {secondo, "  "}}, std::nullopt, std::nullopt},
        {"candidato vuoto", "", {{primo, ""}}, std::nullopt, std::nullopt},
        {"gli accenti contano", "Caffè", {{primo, "Caffe"}}, std::nullopt, std::nullopt},
        {"composto e decomposto sono uguali", "caffè", {{primo, decomposto}}, std::nullopt, decomposto},
        {"decomposto contro composto", decomposto.toUpper(), {{primo, "CAFFÈ"}}, std::nullopt, "CAFFÈ"},
        {"spazi interni contano", "Festa  estate", {{primo, "Festa estate"}}, std::nullopt, std::nullopt},
        {"vince il primo nell'elenco", "lavori", {{primo, "Lavori"}, {secondo, "LAVORI"}}, std::nullopt, "Lavori"},
        {"nessuno uguale", "Orto", {{primo, "Orti"}, {secondo, "Orto 2"}}, std::nullopt, std::nullopt},
        {"elenco vuoto", "Orto", {}, std::nullopt, std::nullopt},
        {"maiuscole non latine", "ΣΟΦΙΑ", {{primo, "σοφια"}}, std::nullopt, "σοφια"},
        {"maiuscole fuori dal piano base", "\U00010400", {{primo, "\U00010428"}}, std::nullopt, "\U00010428"},
        {"la esse lunga tedesca non si ripiega", "STRASSE", {{primo, "straße"}}, std::nullopt, std::nullopt},
        {"tabulazioni e a capo ai bordi", "\t\r\nOrto\u2028", {{primo, "orto"}}, std::nullopt, "orto"},
        {"larghezza piena resta diversa", "Ｏrto", {{primo, "Orto"}}, std::nullopt, std::nullopt},
        {"l'escluso assente non salta nulla", "Orto", {{QUuid(), "orto"}}, std::nullopt, "orto"},
        {"escludere un id nullo", "Orto", {{QUuid(), "orto"}, {terzo, "ORTO"}}, QUuid(), "ORTO"},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(NomiProgetto::esistente(caso.candidato, caso.progetti, caso.escludendo), caso.atteso)
            << caso.descrizione;
}

TEST(NomiProgetto, NotaConIlNomeComeScritto)
{
    const bool inglese = Bundle::lingua().scelta() == LinguaModelli::inglese;
    // The second name carries %@, %1 and a bare percent sign, which must reach the sentence
    // unchanged, so the name can't be treated as a format string or have its markers filled in.
    const std::pair<QString, QString> casiIt[] = {
        {"Casa", "C'è già un progetto «Casa» (anche tra gli archiviati)"},
        {"%@ e %1 al 50%", "C'è già un progetto «%@ e %1 al 50%» (anche tra gli archiviati)"},
    };
    const std::pair<QString, QString> casiEn[] = {
        {"Casa", "There is already a project “Casa” (archived ones included)"},
        {"%@ e %1 al 50%", "There is already a project “%@ e %1 al 50%” (archived ones included)"},
    };
    for (const auto& [nome, atteso] : inglese ? casiEn : casiIt)
        EXPECT_EQ(NomiProgetto::nota(nome), atteso);
}

TEST(StatoProgetto, SoloITreTestiEsatti)
{
    const std::pair<const char*, std::optional<StatoProgetto>> casiRaw[] = {
        {"attivo", StatoProgetto::attivo},
        {"inPausa", StatoProgetto::inPausa},
        {"archiviato", StatoProgetto::archiviato},
        {"Attivo", std::nullopt},
        {"archiviata", std::nullopt},
        {"", std::nullopt},
        {"inpausa", std::nullopt},
    };
    // Matching is exact: a different capital, as in "Attivo" or "inpausa", gives nullopt rather
    // than a near match.
    for (const auto& [testo, atteso] : casiRaw)
        EXPECT_EQ(daRaw<StatoProgetto>(testo), atteso) << testo;
    // The round trip goes through the enum's own list of cases, so a state added there is covered
    // without a new row.
    for (StatoProgetto stato : casi<StatoProgetto>())
        EXPECT_EQ(daRaw<StatoProgetto>(raw(stato)), stato);
}

} // namespace
