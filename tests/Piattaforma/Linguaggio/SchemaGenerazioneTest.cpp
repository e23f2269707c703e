/*
 * Checks how a schema is written out as JSON Schema text, which malformed schemas are refused with
 * an exception, which JSON answers a schema admits, and how typed values are read from an answer.
 * Most checks are table driven: a struct holds one row, an empty fixture class carries it, a
 * single TEST_P body states the expectation, and the closing lambda turns the row's name into the
 * test's name. Literals are parsed by one small helper, and the tests of admitted answers share
 * one list schema. No state passes between tests.
 */
#include "Piattaforma/Linguaggio/SchemaGenerazione.h"
#include "Piattaforma/Linguaggio/ContenutoGenerato.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace linguaggio;

namespace {

// Wraps the text in brackets because a QJsonDocument has an array or object at its top: "3" is
// parsed as [3] and taken back out as element 0. Text that does not parse leaves an empty array,
// and at(0) then gives an Undefined value, so a typo in a literal raises no error here.
QJsonValue json(const QByteArray& testo)
{
    return QJsonDocument::fromJson("[" + testo + "]").array().at(0);
}

// A list of one to three entries, each with a title, a colour among two and an optional number.
SchemaGenerazione schemaElenco()
{
    // The trailing true marks "numero" as optional, which is why it is left out of "required" in
    // the text expected further down.
    Schema voce = Schema::oggetto("Voce",
                                  {{"titolo", "Il titolo", Schema::testo()},
                                   {"colore", {}, Schema::scelta("Colore", {"rosso", "blu"})},
                                   {"numero", {}, Schema::intero(), true}});
    // Two separate limits of 1 to 3: the first bounds the value of "quante", the second the length
    // of "voci".
    Schema radice = Schema::oggetto(
        "Lista",
        {{"quante", {}, Schema::intero(1, 3)}, {"voci", {}, Schema::elenco(Schema::riferimento("Voce"), 1, 3)}});
    // The root names "Voce" only by reference, so its definition has to travel along as a
    // dependency; without it the construction would throw, as the unknown reference case shows.
    return SchemaGenerazione(radice, {voce});
}

TEST(JsonOrdinato, keepsMembersInOrderAndEscapesText)
{
    JsonOrdinato interno = JsonOrdinato::elenco();
    // A default QJsonValue is null and still takes its place in the list, giving the third element
    // of [1,true,null].
    interno.aggiungi(1).aggiungi(true).aggiungi(QJsonValue());
    JsonOrdinato o = JsonOrdinato::oggetto();
    // "zeta" goes in before "alfa" on purpose: QJsonObject sorts its keys, so the expected text
    // can only come from a writer that keeps insertion order. The real newline must come out as a
    // backslash and an n, while «c» stays plain UTF-8.
    o.con("zeta", "a \"b\"\n«c»").con("alfa", std::move(interno)).con("vuoto", JsonOrdinato::oggetto());
    EXPECT_EQ(o.testo(), QByteArray(R"({"zeta":"a \"b\"\n«c»","alfa":[1,true,null],"vuoto":{}})"));
}

// The schema is used as a root without dependencies, and the expected text is compared byte for
// byte, so member order and spacing count too.
struct CasoJson {
    const char* nome;
    Schema schema;
    QByteArray atteso;
};

class SchemaJson : public ::testing::TestWithParam<CasoJson> { };

TEST_P(SchemaJson, writesStandardJsonSchema)
{
    EXPECT_EQ(SchemaGenerazione(GetParam().schema).jsonSchema().testo(), GetParam().atteso);
}

// Limits left at their defaults are not written, but an explicit 0 is, as in "minItems":0. In the
// object case "z" keeps its place before "a", the empty description of "a" produces no member, and
// "a" is missing from "required" because it is optional.
INSTANTIATE_TEST_SUITE_P(
    Nodi, SchemaJson,
    ::testing::Values(
        CasoJson{"testo", Schema::testo(), R"({"type":"string"})"},
        CasoJson{"intero", Schema::intero(), R"({"type":"integer"})"},
        CasoJson{"interoLimitato", Schema::intero(-2, 6), R"({"type":"integer","minimum":-2,"maximum":6})"},
        CasoJson{"scelta", Schema::scelta("Colore", {"rosso", "blu"}),
                 R"({"title":"Colore","type":"string","enum":["rosso","blu"]})"},
        CasoJson{"elenco", Schema::elenco(Schema::testo(), 0, 4),
                 R"({"type":"array","items":{"type":"string"},"minItems":0,"maxItems":4})"},
        CasoJson{"oggetto",
                 Schema::oggetto("Cosa", {{"z", "ultima lettera", Schema::testo()}, {"a", {}, Schema::intero(), true}},
                                 "una cosa"),
                 R"({"title":"Cosa","description":"una cosa","type":"object","properties":)"
                 R"({"z":{"type":"string","description":"ultima lettera"},"a":{"type":"integer"}},)"
                 R"("required":["z"],"additionalProperties":false})"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// The start and the end of the text are matched separately, which fixes "$defs" as the last member
// of the root. The reference is checked as a path into that same block.
TEST(SchemaGenerazione, putsDependenciesUnderDefsAndNamesTheFormatAfterTheRoot)
{
    const SchemaGenerazione schema = schemaElenco();
    const QByteArray testo = schema.jsonSchema().testo();
    EXPECT_TRUE(testo.startsWith(R"({"title":"Lista","type":"object","properties":{"quante":)"));
    EXPECT_TRUE(testo.contains(R"("items":{"$ref":"#/$defs/Voce"})"));
    EXPECT_TRUE(testo.endsWith(R"(,"$defs":{"Voce":{"title":"Voce","type":"object","properties":)"
                               R"({"titolo":{"type":"string","description":"Il titolo"},)"
                               R"("colore":{"title":"Colore","type":"string","enum":["rosso","blu"]},)"
                               R"("numero":{"type":"integer"}},"required":["titolo","colore"],)"
                               R"("additionalProperties":false}}})"));
    EXPECT_EQ(schema.nome(), "Lista");
    // A root without a name of its own falls back to a fixed format name.
    EXPECT_EQ(SchemaGenerazione(Schema::testo()).nome(), "risposta");
}

// Holds a function, not a finished schema, because building it is what throws. A value stored in
// the table would throw while the suite is being set up, outside the assertion.
struct CasoRifiuto {
    const char* nome;
    std::function<SchemaGenerazione()> costruisci;
};

class SchemaRifiutato : public ::testing::TestWithParam<CasoRifiuto> { };

TEST_P(SchemaRifiutato, throwsErroreSchema)
{
    // Both the node factories and the final constructor run inside this call, so the test does not
    // tell which of them refuses.
    EXPECT_THROW(GetParam().costruisci(), ErroreSchema);
}

// The range cases use a minimum above the maximum (6 over 1, 3 over 2) or a negative minimum
// length.
INSTANTIATE_TEST_SUITE_P(
    Costruzione, SchemaRifiutato,
    ::testing::Values(
        CasoRifiuto{"riferimentoSconosciuto",
                    [] { return SchemaGenerazione(Schema::elenco(Schema::riferimento("Nulla"))); }},
        CasoRifiuto{"riferimentoNelleDipendenze",
                    [] {
                        // "A" is known but points to an undefined "B": references inside
                        // dependencies must resolve as well as those in the root.
                        return SchemaGenerazione(Schema::riferimento("A"),
                                                 {Schema::oggetto("A", {{"b", {}, Schema::riferimento("B")}})});
                    }},
        CasoRifiuto{"nomeRipetuto",
                    [] { return SchemaGenerazione(Schema::oggetto("A", {}), {Schema::scelta("A", {"x"})}); }},
        CasoRifiuto{"dipendenzaSenzaNome", [] { return SchemaGenerazione(Schema::testo(), {Schema::testo()}); }},
        CasoRifiuto{"sceltaVuota", [] { return SchemaGenerazione(Schema::scelta("Nessuna", {})); }},
        CasoRifiuto{"interoRovesciato", [] { return SchemaGenerazione(Schema::intero(6, 1)); }},
        CasoRifiuto{"elencoRovesciato", [] { return SchemaGenerazione(Schema::elenco(Schema::testo(), 3, 2)); }},
        CasoRifiuto{"elencoNegativo", [] { return SchemaGenerazione(Schema::elenco(Schema::testo(), -1)); }},
        CasoRifiuto{"proprietaRipetuta",
                    [] {
                        return SchemaGenerazione(
                            Schema::oggetto("A", {{"x", {}, Schema::testo()}, {"x", {}, Schema::intero()}}));
                    }},
        CasoRifiuto{
            "erroreAnnidato",
            [] {
                // The empty choice sits inside a list inside a property, so an error has to
                // surface from nested nodes too.
                return SchemaGenerazione(Schema::oggetto("A", {{"x", {}, Schema::elenco(Schema::scelta("C", {}))}}));
            }}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(SchemaGenerazione, aRootMayReferToItselfThroughAProperty)
{
    // "Nodo" is not among the dependencies, so the root's own name must count as a valid target.
    const SchemaGenerazione albero(
        Schema::oggetto("Nodo", {{"figli", {}, Schema::elenco(Schema::riferimento("Nodo"))}}));
    EXPECT_TRUE(albero.ammette(json(R"({"figli":[{"figli":[]},{"figli":[{"figli":[]}]}]})")));
    // The innermost {} lacks the required "figli" two levels down, so this fails only if the check
    // follows the reference again at each level.
    EXPECT_FALSE(albero.ammette(json(R"({"figli":[{"figli":[{}]}]})")));
}

struct CasoAmmesso {
    const char* nome;
    QByteArray valore;
    bool ammesso;
};

class RispostaAmmessa : public ::testing::TestWithParam<CasoAmmesso> { };

TEST_P(RispostaAmmessa, followsTheSchema)
{
    EXPECT_EQ(schemaElenco().ammette(json(GetParam().valore)), GetParam().ammesso);
}

INSTANTIATE_TEST_SUITE_P(
    Valori, RispostaAmmessa,
    ::testing::Values(
        CasoAmmesso{"completa",
                    R"({"quante":2,"voci":[{"titolo":"a","colore":"blu","numero":4},)"
                    R"({"titolo":"b","colore":"rosso"}]})",
                    true},
        CasoAmmesso{"facoltativaNulla", R"({"quante":1,"voci":[{"titolo":"a","colore":"blu","numero":null}]})", true},
        CasoAmmesso{"proprietaInPiu", R"({"quante":1,"voci":[{"titolo":"a","colore":"blu"}],"x":1})", true},
        CasoAmmesso{"interoComeDecimaleIntero", R"({"quante":1.0,"voci":[{"titolo":"a","colore":"blu"}]})", true},
        CasoAmmesso{"manca", R"({"voci":[{"titolo":"a","colore":"blu"}]})", false},
        CasoAmmesso{"obbligatoriaNulla", R"({"quante":null,"voci":[{"titolo":"a","colore":"blu"}]})", false},
        CasoAmmesso{"fuoriIntervallo", R"({"quante":4,"voci":[{"titolo":"a","colore":"blu"}]})", false},
        CasoAmmesso{"decimale", R"({"quante":1.5,"voci":[{"titolo":"a","colore":"blu"}]})", false},
        CasoAmmesso{"numeroEnorme", R"({"quante":1e300,"voci":[{"titolo":"a","colore":"blu"}]})", false},
        CasoAmmesso{"interoComeTesto", R"({"quante":"1","voci":[{"titolo":"a","colore":"blu"}]})", false},
        CasoAmmesso{"elencoVuoto", R"({"quante":1,"voci":[]})", false},
        CasoAmmesso{"elencoLungo",
                    R"({"quante":1,"voci":[{"titolo":"a","colore":"blu"},)"
                    R"({"titolo":"a","colore":"blu"},{"titolo":"a","colore":"blu"},)"
                    R"({"titolo":"a","colore":"blu"}]})",
                    false},
        CasoAmmesso{"sceltaSconosciuta", R"({"quante":1,"voci":[{"titolo":"a","colore":"verde"}]})", false},
        CasoAmmesso{"sceltaInMaiuscolo", R"({"quante":1,"voci":[{"titolo":"a","colore":"Blu"}]})", false},
        CasoAmmesso{"facoltativaSbagliata", R"({"quante":1,"voci":[{"titolo":"a","colore":"blu","numero":"4"}]})",
                    false},
        CasoAmmesso{"elementoNonOggetto", R"({"quante":1,"voci":["a"]})", false},
        CasoAmmesso{"radiceNonOggetto", R"([1])", false}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// An empty optional as the expected value means that the reader must refuse the number.
struct CasoIntero {
    const char* nome;
    QByteArray valore;
    std::optional<qint64> atteso;
};

class LetturaIntero : public ::testing::TestWithParam<CasoIntero> { };

TEST_P(LetturaIntero, readsOnlyWholeNumbersWithin64Bits)
{
    EXPECT_EQ(ContenutoGenerato::comeIntero(json(GetParam().valore)), GetParam().atteso);
}

// As doubles, 9223372036854775807 and 9223372036854775808 are the same number, so this pair passes
// only if large integers are not read through a double. Forms such as 3.0 and 2e3 still count as
// whole.
INSTANTIATE_TEST_SUITE_P(
    Numeri, LetturaIntero,
    ::testing::Values(CasoIntero{"intero", "3", 3}, CasoIntero{"negativo", "-7", -7},
                      CasoIntero{"decimaleIntero", "3.0", 3}, CasoIntero{"esponente", "2e3", 2000},
                      CasoIntero{"decimale", "3.5", std::nullopt},
                      CasoIntero{"massimo", "9223372036854775807", std::numeric_limits<qint64>::max()},
                      CasoIntero{"minimo", "-9223372036854775808", std::numeric_limits<qint64>::min()},
                      CasoIntero{"oltreIlMassimo", "9223372036854775808", std::nullopt},
                      CasoIntero{"enorme", "1e300", std::nullopt}, CasoIntero{"testo", "\"3\"", std::nullopt},
                      CasoIntero{"booleano", "true", std::nullopt}, CasoIntero{"nullo", "null", std::nullopt}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(ContenutoGenerato, readsPropertiesByNameAndRefusesMissingOrMistypedOnes)
{
    const ContenutoGenerato c(json(R"({"n":2,"t":"ciao","e":[{"n":1},{"n":5}],"f":null,"s":"x"})"));
    EXPECT_EQ(c.intero("n"), 2);
    EXPECT_EQ(c.testo("t"), "ciao");
    const QList<ContenutoGenerato> elementi = c.elenco("e");
    ASSERT_EQ(elementi.size(), 2);
    EXPECT_EQ(elementi[1].intero("n"), 5);
    // The optional reader has three outcomes: a value, nothing for both null and missing, and an
    // exception for a wrong type, as with "s" below.
    EXPECT_EQ(c.interoFacoltativo("n"), 2);
    EXPECT_EQ(c.interoFacoltativo("f"), std::nullopt);
    EXPECT_EQ(c.interoFacoltativo("assente"), std::nullopt);

    EXPECT_THROW(c.intero("assente"), ErroreContenuto);
    EXPECT_THROW(c.intero("t"), ErroreContenuto);
    EXPECT_THROW(c.testo("n"), ErroreContenuto);
    // For a required text null is an error, not an empty string.
    EXPECT_THROW(c.testo("f"), ErroreContenuto);
    EXPECT_THROW(c.elenco("t"), ErroreContenuto);
    EXPECT_THROW(c.interoFacoltativo("s"), ErroreContenuto);
    EXPECT_THROW(ContenutoGenerato(json("[1]")).intero("n"), ErroreContenuto);
}

} // namespace
