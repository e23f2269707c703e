/*
 * Checks how the language of the templates is chosen: the first preference that is Italian or
 * English decides, and Italian is the fallback. One test passes preference lists directly, the
 * other sets the locale variables and checks both the list read from them and the resulting
 * choice.
 */
#include "ZelbraniKit/Lingua/LinguaModelli.h"
#include "AmbienteLocale.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

struct CasoPreferenze {
    QStringList preferenze;
    LinguaModelli attesa;
};

TEST(LinguaModelli, IlPrimoItalianoOIngleseDecide)
{
    // Case and the separator do not matter, so "EN_gb" is English, and so is "eng" by its first
    // two letters. Entries such as "e" and the empty one are skipped without ending the search.
    const CasoPreferenze casi[] = {
        {{}, LinguaModelli::italiano},
        {{"en-US", "it-IT"}, LinguaModelli::inglese},
        {{"it-IT", "en-US"}, LinguaModelli::italiano},
        {{"fr-FR", "de"}, LinguaModelli::italiano},
        {{"fr-FR", "EN_gb"}, LinguaModelli::inglese},
        {{"en"}, LinguaModelli::inglese},
        {{"e", "", "it"}, LinguaModelli::italiano},
        {{"eng"}, LinguaModelli::inglese},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(LinguaModelli::da(caso.preferenze), caso.attesa) << caso.preferenze.join(u',').toStdString();
}

// Same order as the values in CasoAmbiente, since the loop below pairs the two arrays by index.
constexpr std::array variabili{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

struct CasoAmbiente {
    std::array<std::optional<QByteArray>, 4> valori; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    QStringList preferenze;
    LinguaModelli attesa;
};

TEST(LinguaModelli, LePreferenzeVengonoDalleVariabiliInOrdine)
{
    AmbienteLocale ambiente;
    const std::nullopt_t no = std::nullopt;
    // LANGUAGE is split at the colons and its empty pieces dropped; the other variables follow in
    // order. C and POSIX values are left out, with or without an encoding, so LC_ALL set to
    // "C.UTF-8" does not hide the variables after it.
    const CasoAmbiente casi[] = {
        {{no, no, no, no}, {}, LinguaModelli::italiano},
        {{"en_GB:it", no, no, "it_IT.UTF-8"}, {"en_GB", "it", "it_IT.UTF-8"}, LinguaModelli::inglese},
        {{"fr::it", "en_US.UTF-8", no, no}, {"fr", "it", "en_US.UTF-8"}, LinguaModelli::italiano},
        {{no, "C.UTF-8", "en_US.UTF-8", "it_IT"}, {"en_US.UTF-8", "it_IT"}, LinguaModelli::inglese},
        {{"", "POSIX", "C", "en_IE.UTF-8@euro"}, {"en_IE.UTF-8@euro"}, LinguaModelli::inglese},
        {{no, "de_DE.UTF-8", no, "en_US"}, {"de_DE.UTF-8", "en_US"}, LinguaModelli::inglese},
        {{no, "C.UTF-8", no, "C.UTF-8"}, {}, LinguaModelli::italiano},
    };
    for (const auto& caso : casi) {
        // All four are set for each case, and none unsets the variable, so no value survives from
        // the case before.
        for (std::size_t i = 0; i < caso.valori.size(); ++i)
            ambiente.imposta(variabili[i], caso.valori[i]);
        const QStringList lette = LinguaModelli::preferenzeDiSistema();
        EXPECT_EQ(lette, caso.preferenze) << lette.join(u',').toStdString();
        EXPECT_EQ(LinguaModelli::corrente(), caso.attesa) << lette.join(u',').toStdString();
    }
}

} // namespace
