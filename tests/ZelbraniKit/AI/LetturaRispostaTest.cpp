/*
 * Feeds hand-written JSON answers to DivisoreApple::leggi and compares the pieces it returns with
 * a table. An answer is taken whole or refused whole: one malformed task makes the call throw,
 * even next to good ones, while a bad count, an unknown project or a link to nowhere is tolerated
 * and falls back to a default or to absence. Reading also tidies, so the expected pieces show the
 * list after time words are trimmed, links shifted to count from zero and near duplicates removed.
 */
#include "ModelloDiProva.h"

#include <optional>

using linguaggio::ContenutoGenerato;
using linguaggio::ErroreContenuto;

namespace {

const QUuid idAlfa = QUuid::createUuid();
// The pieces carry a project as text, not as an id, so the random ids do not affect the
// comparisons.
const std::vector<ProgettoNoto> progetti{{idAlfa, "Alfa", {"AL"}}, {QUuid::createUuid(), "Beta", {}}};

using Pezzi = std::vector<PezzoFrase>;
// Marks an absent field in the expected pieces, whose order is title, project, time words, link;
// standing alone at the end of a table row it means refusal.
const std::nullopt_t _ = std::nullopt;

struct Caso {
    const char* caso;
    const char* risposta;
    // None: the whole answer is refused.
    std::optional<Pezzi> pezzi;
    // Names Alfa through its abbreviation. The reader checks the model's project against this
    // text: "AL" passes, while "Beta" is a known project and is still dropped because the sentence
    // does not mention it.
    const char* frase = "per AL sabato lavare la macchina";
};

// Links count from one in the answer and from zero in the result: 1 becomes 0 and 2 becomes 1. The
// value 0 and the two 64-bit extremes point at no task and are dropped; the smallest one also
// guards the step down by one, which would overflow there. A link of 1.5, the text "1" or 1e19,
// which exceeds the 64-bit limit of about 9.22e18, refuses the whole answer instead.
const Caso casi[] = {
    {"an empty list", R"({"quanti": 1, "compiti": []})", Pezzi{}},
    {"time words trimmed, project named",
     R"({"quanti": 1, "compiti": [{"titolo": " Lavare la macchina ", "tempo": " sabato\n", "progetto": "AL"}]})",
     Pezzi{{" Lavare la macchina ", "AL", "sabato", _}}},
    {"no time words in any spelling",
     R"({"quanti": 4, "compiti": [{"titolo": "a", "tempo": "Nessuno", "progetto": "nessuno"},
        {"titolo": "b", "tempo": " - ", "progetto": "nessuno"}, {"titolo": "c", "tempo": "VUOTO", "progetto": "x"},
        {"titolo": "d", "tempo": "  ", "progetto": ""}]})",
     Pezzi{{"a", _, _, _}, {"b", _, _, _}, {"c", _, _, _}, {"d", _, _, _}}},
    {"a project the sentence does not name",
     R"({"quanti": 1, "compiti": [{"titolo": "Lavare la macchina", "tempo": "sabato", "progetto": "Beta"}]})",
     Pezzi{{"Lavare la macchina", _, "sabato", _}}},
    {"links counted from one",
     R"({"quanti": 2, "compiti": [{"titolo": "Spedire", "tempo": "lunedì", "progetto": "nessuno"},
        {"titolo": "Stampare", "tempo": "nessuno", "progetto": "nessuno", "primaDi": 1}]})",
     Pezzi{{"Spedire", _, "lunedì", _}, {"Stampare", _, _, 0}}},
    {"links to nothing dropped",
     R"({"quanti": 3, "compiti": [{"titolo": "a", "tempo": "", "progetto": "", "primaDi": 0},
        {"titolo": "b", "tempo": "", "progetto": "", "primaDi": 9223372036854775807},
        {"titolo": "c", "tempo": "", "progetto": "", "primaDi": -9223372036854775808}]})",
     Pezzi{{"a", _, _, _}, {"b", _, _, _}, {"c", _, _, _}}},
    {"a null link is no link", R"({"compiti": [{"titolo": "a", "tempo": "", "progetto": "", "primaDi": null}]})",
     Pezzi{{"a", _, _, _}}},
    {"a link to itself kept",
     R"({"quanti": 1, "compiti": [{"titolo": "a", "tempo": "", "progetto": "", "primaDi": 1}]})",
     Pezzi{{"a", _, _, 0}}},
    {"a cycle of links kept as given",
     R"({"quanti": 2, "compiti": [{"titolo": "Spedire", "tempo": "", "progetto": "", "primaDi": 2},
        {"titolo": "Stampare", "tempo": "", "progetto": "", "primaDi": 1}]})",
     Pezzi{{"Spedire", _, _, 1}, {"Stampare", _, _, 0}}},
    {"a whole number written as a double",
     R"({"quanti": 2.0, "compiti": [{"titolo": "Spedire", "tempo": "", "progetto": ""},
        {"titolo": "Stampare", "tempo": "", "progetto": "", "primaDi": 1.0}]})",
     Pezzi{{"Spedire", _, _, _}, {"Stampare", _, _, 0}}},
    {"a missing count is six",
     R"({"compiti": [{"titolo": "Pagare la bolletta", "tempo": "", "progetto": ""},
        {"titolo": "Pagare la bolletta della luce", "tempo": "", "progetto": ""}]})",
     Pezzi{{"Pagare la bolletta", _, _, _}, {"Pagare la bolletta della luce", _, _, _}}},
    {"a count that is not an integer is six",
     R"({"quanti": "uno", "compiti": [{"titolo": "Pagare la bolletta", "tempo": "", "progetto": ""},
        {"titolo": "Pagare la bolletta della luce", "tempo": "", "progetto": ""}]})",
     Pezzi{{"Pagare la bolletta", _, _, _}, {"Pagare la bolletta della luce", _, _, _}}},
    {"a count too large for an integer is six",
     R"({"quanti": 1e300, "compiti": [{"titolo": "Pagare la bolletta", "tempo": "", "progetto": ""},
        {"titolo": "Pagare la bolletta della luce", "tempo": "", "progetto": ""}]})",
     Pezzi{{"Pagare la bolletta", _, _, _}, {"Pagare la bolletta della luce", _, _, _}}},
    {"a count of one removes near duplicates",
     R"({"quanti": 1, "compiti": [{"titolo": "Pagare la bolletta", "tempo": "", "progetto": ""},
        {"titolo": "Pagare la bolletta della luce", "tempo": "", "progetto": ""}]})",
     Pezzi{{"Pagare la bolletta", _, _, _}}},
    {"extra properties ignored",
     R"({"quanti": 1, "altro": [[[]]], "compiti": [{"titolo": "a", "tempo": "", "progetto": "", "x": {}}]})",
     Pezzi{{"a", _, _, _}}},
    {"six tasks", R"({"quanti": 6, "compiti": [
        {"titolo": "a", "tempo": "", "progetto": ""}, {"titolo": "b", "tempo": "", "progetto": ""},
        {"titolo": "c", "tempo": "", "progetto": ""}, {"titolo": "d", "tempo": "", "progetto": ""},
        {"titolo": "e", "tempo": "", "progetto": ""}, {"titolo": "f", "tempo": "", "progetto": ""}]})",
     Pezzi{{"a", _, _, _}, {"b", _, _, _}, {"c", _, _, _}, {"d", _, _, _}, {"e", _, _, _}, {"f", _, _, _}}},
    {"seven tasks", R"({"quanti": 6, "compiti": [
        {"titolo": "a", "tempo": "", "progetto": ""}, {"titolo": "b", "tempo": "", "progetto": ""},
        {"titolo": "c", "tempo": "", "progetto": ""}, {"titolo": "d", "tempo": "", "progetto": ""},
        {"titolo": "e", "tempo": "", "progetto": ""}, {"titolo": "f", "tempo": "", "progetto": ""},
        {"titolo": "g", "tempo": "", "progetto": ""}]})",
     _},
    {"not an object", R"([1, 2])", _},
    {"no list of tasks", R"({"quanti": 1})", _},
    {"a list of tasks that is not a list", R"({"quanti": 1, "compiti": {"titolo": "a"}})", _},
    {"a task that is not an object", R"({"quanti": 1, "compiti": ["a"]})", _},
    {"a task without a title", R"({"quanti": 1, "compiti": [{"tempo": "", "progetto": ""}]})", _},
    {"a task without time words", R"({"quanti": 1, "compiti": [{"titolo": "a", "progetto": ""}]})", _},
    {"a task without a project", R"({"quanti": 1, "compiti": [{"titolo": "a", "tempo": ""}]})", _},
    {"a title that is not text", R"({"quanti": 1, "compiti": [{"titolo": 3, "tempo": "", "progetto": ""}]})", _},
    {"a null project", R"({"quanti": 1, "compiti": [{"titolo": "a", "tempo": "", "progetto": null}]})", _},
    {"a link that is text",
     R"({"quanti": 1, "compiti": [{"titolo": "a", "tempo": "", "progetto": "", "primaDi": "1"}]})", _},
    {"a link that is not whole",
     R"({"quanti": 1, "compiti": [{"titolo": "a", "tempo": "", "progetto": "", "primaDi": 1.5}]})", _},
    {"a link beyond any integer",
     R"({"quanti": 1, "compiti": [{"titolo": "a", "tempo": "", "progetto": "", "primaDi": 1e19}]})", _},
    {"one bad task among good ones", R"({"quanti": 2, "compiti": [
        {"titolo": "a", "tempo": "", "progetto": ""}, {"titolo": "b", "tempo": [], "progetto": ""}]})",
     _},
};

// The count decides whether near duplicates survive. Two pieces are within the default of six, so
// "Pagare la bolletta" and "Pagare la bolletta della luce" both stay; with a count of one the list
// is too long, and the second goes because the two titles share two of three significant words.
TEST(LetturaRisposta, readsEveryAnswerWholeOrNotAtAll)
{
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        // json() reports text that does not parse, so the refusals in the table come from the
        // shape of the answer and not from broken JSON syntax.
        const ContenutoGenerato risposta(json(c.risposta));
        // An expected empty list still holds a value and is compared as a result; an empty
        // optional asks for the exception.
        if (c.pezzi)
            EXPECT_EQ(DivisoreApple::leggi(risposta, c.frase, progetti), *c.pezzi);
        else
            EXPECT_THROW(DivisoreApple::leggi(risposta, c.frase, progetti), ErroreContenuto);
    }
}

} // namespace
