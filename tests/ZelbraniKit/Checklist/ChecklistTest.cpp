/*
 * Fixes how checklist rows and kit items travel between typed lists and the JSON text held by
 * tasks and kits, and how free text is cleaned. Rows go out through scrivi and come back through
 * leggi, which returns no value for text it rejects; the accessors of Compito and Kit turn that
 * into an empty list. These tests need no store, so they build their values by hand.
 */
#include "ZelbraniKit/Checklist/Checklist.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Kit.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Fixed ids, so that the tests can compare exact text. A holds hex letters, which lets them tell
// upper from lower case.
const QUuid A = QUuid::fromString(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
const QUuid B = QUuid::fromString(QStringLiteral("0E984725-C51C-4BF4-9960-E1C80E27ABA0"));
const QUuid C = QUuid::fromString(QStringLiteral("A1B2C3D4-0000-4000-8000-123456789ABC"));

} // namespace

TEST(Checklist, LeRigheTornanoUgualiDalJson)
{
    const std::vector<RigaChecklist> righe = {
        {A, "Batterie «cariche» / \"due\"", true, {{B, C}, {C, B}}},
        {B, "", false, {}},
    };
    const QString json = Checklist::scrivi(righe);
    EXPECT_FALSE(json.contains(' ') && !json.contains("Batterie «cariche»"));
    EXPECT_FALSE(json.contains('\n'));
    EXPECT_TRUE(json.contains("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    EXPECT_FALSE(json.contains("6f9619ff"));
    EXPECT_EQ(Checklist::leggi<std::vector<RigaChecklist>>(json), righe);

    const std::vector<VoceKit> voci = {{A, "uno"}, {B, "due"}};
    EXPECT_EQ(Checklist::leggi<std::vector<VoceKit>>(Checklist::scrivi(voci)), voci);
    EXPECT_EQ(Checklist::scrivi(std::vector<VoceKit>{}), "[]");
}

TEST(Checklist, LetturaSevera)
{
    const QString a = "\"6F9619FF-8B86-D011-B42D-00C04FC964FF\"";
    const QString minuscolo = "\"6f9619ff-8b86-d011-b42d-00c04fc964ff\"";
    struct Caso {
        QString testo;
        std::optional<std::size_t> righe;
    };
    // One bad element rejects the whole array, not just its row. Key order, an unknown key and a
    // lower-case id are accepted; a missing key, a 0 for a bool, a null text or an id in braces
    // are not. "[]" is a valid list of size 0, unlike empty text.
    const std::vector<Caso> casi = {
        {"", std::nullopt},
        {"[]", 0},
        {"[{\"id\":" + a + ",\"testo\":\"x\",\"fatta\":false,\"origini\":[]}]", 1},
        {"[{\"origini\":[],\"fatta\":true,\"testo\":\"x\",\"id\":" + minuscolo + ",\"altro\":1}]", 1},
        {"[{\"id\":" + a + ",\"testo\":\"x\",\"fatta\":false}]", std::nullopt},
        {"[{\"id\":" + a + ",\"testo\":\"x\",\"fatta\":0,\"origini\":[]}]", std::nullopt},
        {"[{\"id\":" + a + ",\"testo\":null,\"fatta\":false,\"origini\":[]}]", std::nullopt},
        {"[{\"id\":\"{6F9619FF-8B86-D011-B42D-00C04FC964FF}\",\"testo\":\"x\",\"fatta\":false,\"origini\":[]}]",
         std::nullopt},
        {"[{\"id\":" + a + ",\"testo\":\"x\",\"fatta\":false,\"origini\":[{\"kit\":" + a + "}]}]", std::nullopt},
        {"{\"id\":" + a + "}", std::nullopt},
        {"[1]", std::nullopt},
        {"[", std::nullopt},
    };
    for (const auto& c : casi) {
        const auto letto = Checklist::leggi<std::vector<RigaChecklist>>(c.testo);
        EXPECT_EQ(letto.has_value(), c.righe.has_value()) << c.testo.toStdString();
        if (letto && c.righe) {
            EXPECT_EQ(letto->size(), *c.righe) << c.testo.toStdString();
        }
    }
}

TEST(Checklist, PulisciChiaveERighe)
{
    EXPECT_EQ(Checklist::pulisci("  Porta\tle  batterie   nuove\n"), "Porta le batterie nuove");
    EXPECT_EQ(Checklist::pulisci(" \t\n\u00A0\u2028 "), "");
    EXPECT_EQ(Checklist::chiave("  Caricare   BATTERIE"), Checklist::chiave("caricare batterie "));
    EXPECT_NE(Checklist::chiave("Caffè"), Checklist::chiave("Caffe"));
    // A composed è and an E followed by a combining grave accent give one key: case and Unicode
    // composition are ignored, while the accent itself still counts.
    EXPECT_EQ(Checklist::chiave("Caff\u00E8"), Checklist::chiave("CAFFE\u0300"));
    // Blank lines are dropped, so the four line ends leave two rows, each cleaned of extra spaces.
    EXPECT_EQ(Checklist::righe("uno\r\n  due   parole \n\n\n"), QStringList({"uno", "due parole"}));
    EXPECT_EQ(Checklist::righe("a\u2028b\u0085c\vd\fe\rf"), QStringList({"a", "b", "c", "d", "e", "f"}));
    EXPECT_TRUE(Checklist::righe("").isEmpty());
}

TEST(Checklist, RigheNelleNoteDeiPromemoria)
{
    EXPECT_EQ(Checklist::rigaPerPromemoria({A, "fatto", true, {}}), "☑ fatto");
    EXPECT_EQ(Checklist::rigaPerPromemoria({A, "da fare", false, {}}), "☐ da fare");
    using R = Checklist::RigaLetta;
    struct Caso {
        QString riga;
        std::optional<R> atteso;
    };
    // The box must come first after optional blanks, and the space behind it is optional. A lone
    // box is a row with empty text, not a missing one.
    for (const auto& c : std::vector<Caso>{
             {"☑ fatto", R{true, "fatto"}},
             {"  \t☐    da fare  ", R{false, "da fare"}},
             {"☐attaccato", R{false, "attaccato"}},
             {"☐", R{false, ""}},
             {"- ☐ no", std::nullopt},
             {"⏳ Aspetto Luca", std::nullopt},
             {"", std::nullopt},
         })
        EXPECT_EQ(Checklist::leggiRiga(c.riga), c.atteso) << c.riga.toStdString();
}

TEST(Checklist, AccessoriDiCompitoEKit)
{
    Compito t;
    EXPECT_TRUE(t.checklist().empty());
    EXPECT_EQ(t.avanzamentoChecklist(), (Compito::Avanzamento{0, 0}));
    t.impostaChecklist({{A, "a", true, {}}, {B, "b", false, {}}, {C, "c", false, {{A, B}}}});
    EXPECT_EQ(t.avanzamentoChecklist(), (Compito::Avanzamento{1, 3}));
    t.impostaChecklist({});
    EXPECT_EQ(t.checklistJSON, "");
    // The row lacks origini, so leggi rejects the text and the progress falls back to 0 of 0.
    t.checklistJSON = "[{\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",\"testo\":\"x\",\"fatta\":true}]";
    EXPECT_TRUE(t.checklist().empty());
    EXPECT_EQ(t.avanzamentoChecklist(), (Compito::Avanzamento{0, 0}));

    // Parts that are not a plain id are skipped: the empty ones, the one with a leading space and
    // nonuuid. That leaves A alone, and writing the list back puts it in upper case.
    t.kitCollegatiRaw = ",,6f9619ff-8b86-d011-b42d-00c04fc964ff, 0E984725-C51C-4BF4-9960-E1C80E27ABA0,nonuuid,";
    EXPECT_EQ(t.kitCollegati(), std::vector<QUuid>{A});
    t.impostaKitCollegati(t.kitCollegati());
    EXPECT_EQ(t.kitCollegatiRaw, "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    t.impostaKitCollegati({A, B});
    EXPECT_EQ(t.kitCollegatiRaw, "6F9619FF-8B86-D011-B42D-00C04FC964FF,0E984725-C51C-4BF4-9960-E1C80E27ABA0");
    t.impostaKitCollegati({});
    EXPECT_EQ(t.kitCollegatiRaw, "");

    Kit k;
    EXPECT_TRUE(k.voci().empty());
    // An empty kit stores "[]", whereas a task without rows stores empty text.
    k.impostaVoci({});
    EXPECT_EQ(k.vociJSON, "[]");
    k.impostaVoci({{A, "batterie"}});
    EXPECT_EQ(k.voci(), (std::vector<VoceKit>{{A, "batterie"}}));
    k.vociJSON = "non json";
    EXPECT_TRUE(k.voci().empty());
}
