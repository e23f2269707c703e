/*
 * Checks the job templates: the built-in ones phase by phase in both languages, their selection by
 * job type, and the JSON in which templates are saved. Whole templates are flattened to lists of
 * short strings and compared with one table, so a change of wording, anchor, days or order shows
 * up as a differing entry. The reading tests hold to a strict rule: a phase or list that doesn't
 * fit is refused whole and gives std::nullopt, while an empty list is a valid result. Smaller
 * tests cover the choices for adding and the text for a task's distance from a key date.
 */
#include "ZelbraniKit/Lavori/ModelliDiPartenza.h"
#include "ZelbraniKit/Lavori/SceltaAggiunta.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Compito.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace Qt::StringLiterals;

// A phase as "title|anchor|days", with "*" after the invoice phase, so a whole
// template compares as one list.
QStringList righe(const ModelloLavoro& modello)
{
    QStringList r;
    // Scouting three days before the shoot becomes "Scouting|riprese|-3"; a phase without an
    // anchor gets a dash, as in "Archive|-|0".
    for (const PassoModello& p : modello.passi)
        r << p.titolo + u'|' + (p.ancora ? raw(*p.ancora) : u"-"_s) + u'|' + QString::number(p.giorni)
                + (p.fattura ? u"*"_s : QString());
    return r;
}

// Splits at semicolons, so no title in the table may contain one. Commas are fine, as in
// "Controllo online (shop, sito)".
QStringList dividi(const char* testo)
{
    return QString::fromUtf8(testo).split(u';');
}

struct Atteso {
    // A function and not a finished template, so the test can build it in both languages and more
    // than once.
    ModelloLavoro (*costruisci)(LinguaModelli);
    const char* id;
    const char* nomeIt;
    const char* nomeEn;
    const char* italiano;
    const char* inglese;
};

// Phases stand in template order. Days count from the anchor and are negative before it: the
// video's first cut is 7 days after riprese, its first review 5 days before consegna. Phases
// without an anchor have 0 days.
const Atteso modelli[] = {
    {ModelliDiPartenza::catalogoProdotti, "base.catalogo-prodotti", "Catalogo prodotti", "Product catalog",
     "Elenco prodotti e brief ricevuti|-|0;Prodotti arrivati in studio|riprese|-3;Attrezzatura|riprese|-2;"
     "Scatti|riprese|0;Scarico e backup|riprese|0;Selezione|riprese|2;Scontorno, ombre e ritocco|riprese|5;"
     "Consegna|consegna|0;Controllo online (shop, sito)|consegna|3;Fattura inviata|consegna|0*;Archivio|-|0",
     "Product list and brief received|-|0;Products arrived at the studio|riprese|-3;Gear|riprese|-2;"
     "Shoot|riprese|0;Download and backup|riprese|0;Selection|riprese|2;Cutouts, shadows and retouching|riprese|5;"
     "Delivery|consegna|0;Online check (shop, website)|consegna|3;Invoice sent|consegna|0*;Archive|-|0"},
    {ModelliDiPartenza::lavoroFoto, "base.lavoro-foto", "Lavoro foto", "Photo job",
     "Brief e preventivo confermati|-|0;Sopralluogo|riprese|-3;Attrezzatura|riprese|-2;Riprese|riprese|0;"
     "Scarico e backup|riprese|0;Selezione|riprese|2;Ritocco|riprese|5;Consegna al cliente|consegna|0;"
     "Fattura inviata|consegna|0*;Archivio|-|0",
     "Brief and quote confirmed|-|0;Scouting|riprese|-3;Gear|riprese|-2;Shoot|riprese|0;"
     "Download and backup|riprese|0;Selection|riprese|2;Retouching|riprese|5;Delivery to the client|consegna|0;"
     "Invoice sent|consegna|0*;Archive|-|0"},
    {ModelliDiPartenza::video, "base.video", "Video", "Video",
     "Brief e preventivo confermati|-|0;Sopralluogo e piano delle riprese|riprese|-5;Attrezzatura|riprese|-2;"
     "Riprese|riprese|0;Scarico e backup|riprese|0;Primo montaggio|riprese|7;Musica e licenze|riprese|7;"
     "Prima revisione con il cliente|consegna|-5;Correzioni e seconda revisione|consegna|-3;"
     "Colore e audio|consegna|-2;Export e controllo finale|consegna|-1;Consegna|consegna|0;"
     "Fattura inviata|consegna|0*;Archivio|-|0",
     "Brief and quote confirmed|-|0;Scouting and shooting plan|riprese|-5;Gear|riprese|-2;Shoot|riprese|0;"
     "Download and backup|riprese|0;First cut|riprese|7;Music and licences|riprese|7;"
     "First review with the client|consegna|-5;Changes and second review|consegna|-3;Colour and audio|consegna|-2;"
     "Export and final check|consegna|-1;Delivery|consegna|0;Invoice sent|consegna|0*;Archive|-|0"},
    {ModelliDiPartenza::eventoConRiprese, "base.evento-con-riprese", "Evento con riprese", "Event coverage",
     "Programma e permessi confermati|-|0;Sopralluogo e logistica|riprese|-7;Attrezzatura|riprese|-2;"
     "Riprese dell'evento|riprese|0;Scarico e backup|riprese|0;Selezione|riprese|3;Ritocco e montaggio|riprese|7;"
     "Consegna|consegna|0;Fattura inviata|consegna|0*;Archivio|-|0",
     "Programme and permits confirmed|-|0;Scouting and logistics|riprese|-7;Gear|riprese|-2;Event shoot|riprese|0;"
     "Download and backup|riprese|0;Selection|riprese|3;Retouching and editing|riprese|7;Delivery|consegna|0;"
     "Invoice sent|consegna|0*;Archive|-|0"},
};

// Keeps the order, so comparing the result with a list also checks the order of the templates.
QStringList ids(const std::vector<ModelloLavoro>& elenco)
{
    QStringList r;
    for (const auto& m : elenco)
        r << m.id;
    return r;
}

TEST(ModelliDiPartenza, OgniFaseInEntrambeLeLingue)
{
    for (const Atteso& atteso : modelli) {
        const ModelloLavoro it = atteso.costruisci(LinguaModelli::italiano);
        const ModelloLavoro en = atteso.costruisci(LinguaModelli::inglese);
        EXPECT_EQ(it.id, atteso.id);
        EXPECT_EQ(en.id, atteso.id);
        EXPECT_TRUE(it.diPartenza());
        EXPECT_EQ(it.nome, QString::fromUtf8(atteso.nomeIt));
        EXPECT_EQ(en.nome, QString::fromUtf8(atteso.nomeEn));
        EXPECT_EQ(righe(it), dividi(atteso.italiano)) << atteso.id;
        EXPECT_EQ(righe(en), dividi(atteso.inglese)) << atteso.id;
        // Built anew each time: no shared state between calls.
        EXPECT_EQ(atteso.costruisci(LinguaModelli::italiano), it);
    }
}

TEST(ModelliDiPartenza, TuttiEPerTipo)
{
    for (const auto lingua : {LinguaModelli::italiano, LinguaModelli::inglese}) {
        EXPECT_EQ(ids(ModelliDiPartenza::tutti(lingua)),
                  QStringList({"base.catalogo-prodotti", "base.lavoro-foto", "base.video", "base.evento-con-riprese"}));
        // The event template belongs to both job types and so has to appear in both lists.
        EXPECT_EQ(ids(ModelliDiPartenza::per(TipoLavoro::foto, lingua)),
                  QStringList({"base.catalogo-prodotti", "base.lavoro-foto", "base.evento-con-riprese"}));
        EXPECT_EQ(ids(ModelliDiPartenza::per(TipoLavoro::video, lingua)),
                  QStringList({"base.video", "base.evento-con-riprese"}));
    }
}

TEST(ModelloLavoro, DiPartenzaSoloConIlPrefisso)
{
    // The prefix is "base." with its dot, in lower case and at the start of the id; the bare
    // prefix is enough. An id such as a UUID belongs to a template that isn't built in.
    const struct {
        const char* id;
        bool atteso;
    } casi[] = {{"base.video", true},  {"base.", true},       {"0F8C8D3A-3E55-4E0C-9C29-2E5B7E6B4C11", false},
                {"Base.video", false}, {"video.base", false}, {"", false}};
    // The extra parentheses keep the commas inside the braces from being read as macro arguments.
    for (const auto& c : casi)
        EXPECT_EQ((ModelloLavoro{c.id, "x", {}}.diPartenza()), c.atteso) << c.id;
}

TEST(SceltaAggiunta, TipiEScelteDisponibili)
{
    const struct {
        SceltaAggiunta scelta;
        const char* raw;
        int numero;
        std::optional<TipoLavoro> tipo;
    } casi[] = {
        {SceltaAggiunta::task, "task", 1, std::nullopt},
        {SceltaAggiunta::foto, "foto", 2, TipoLavoro::foto},
        {SceltaAggiunta::video, "video", 3, TipoLavoro::video},
    };
    // The second argument of tipo switches the job types on. When it is false, photo and video
    // give no type either, in line with disponibili(false), which offers the plain task alone.
    for (const auto& c : casi) {
        EXPECT_EQ(raw(c.scelta), c.raw);
        EXPECT_EQ(numero(c.scelta), c.numero);
        EXPECT_EQ(tipo(c.scelta, true), c.tipo);
        EXPECT_EQ(tipo(c.scelta, false), std::nullopt);
    }
    EXPECT_EQ(disponibili(true), (std::vector{SceltaAggiunta::task, SceltaAggiunta::foto, SceltaAggiunta::video}));
    EXPECT_EQ(disponibili(false), std::vector{SceltaAggiunta::task});
    const Bundle inglese(LinguaModelli::inglese);
    EXPECT_EQ(inglese.testo("Task"), "Task");
}

TEST(Ancora, DescrizioneDelCompito)
{
    // An offset of 0 leaves the number out. An empty, unknown or differently cased anchor gives an
    // empty text even when days are set. The minus is the character U+2212, not a hyphen, and has
    // to be typed that way here.
    const struct {
        const char* relativoA;
        int giorni;
        const char* italiano;
        const char* inglese;
    } casi[] = {
        {"riprese", 0, "riprese", "shoot"},
        {"riprese", 2, "riprese + 2 gg", "shoot + 2 d"},
        {"consegna", -1, "consegna − 1 gg", "delivery − 1 d"},
        {"consegna", -30, "consegna − 30 gg", "delivery − 30 d"},
        {"", 4, "", ""},
        {"fine", 4, "", ""},
        {"Riprese", 0, "", ""},
    };
    // relativoTesto takes no language, so the expected column follows the one in use when the test
    // runs.
    const bool inglese = Bundle::lingua().scelta() == LinguaModelli::inglese;
    for (const auto& c : casi) {
        Compito compito;
        compito.relativoA = QString::fromUtf8(c.relativoA);
        compito.relativoGiorni = c.giorni;
        EXPECT_EQ(compito.relativoTesto(), QString::fromUtf8(inglese ? c.inglese : c.italiano))
            << c.relativoA << c.giorni;
    }
    // Checks the English wording whichever language the run uses. The Italian format is the key,
    // and its "gg" comes out as "d".
    const Bundle en(LinguaModelli::inglese);
    EXPECT_EQ(formatta(en.testo("%@ + %lld gg"), {u"shoot"_s, qint64(5)}), "shoot + 5 d");
    EXPECT_EQ(formatta(en.testo("%@ − %lld gg"), {u"delivery"_s, qint64(3)}), "delivery − 3 d");
}

// object() is empty when the text can't be parsed, so a mistyped row would be refused for its
// missing title and not for the reason it is meant to test. Keep the rows valid JSON.
std::optional<PassoModello> passo(const char* json)
{
    return PassoModello::daJson(QJsonDocument::fromJson(json).object());
}

TEST(ModelloLavoro, LetturaDiUnaFase)
{
    // titolo and giorni are required; a missing or null ancora or fattura takes its default, and
    // unknown keys are passed over. A wrong type refuses the phase without any conversion, and 1.5
    // isn't rounded. 9999999999 is valid JSON but more than a 32-bit int can hold (2147483647).
    const struct {
        const char* json;
        std::optional<PassoModello> atteso;
    } casi[] = {
        {R"({"titolo":"Selezione","giorni":2})", PassoModello("Selezione", std::nullopt, 2)},
        {R"({"titolo":"F","giorni":0,"ancora":"consegna","fattura":true})",
         PassoModello("F", DataChiave::consegna, 0, true)},
        {R"({"giorni":-3,"fattura":null,"ancora":null,"titolo":"S","altro":[1]})", PassoModello("S", std::nullopt, -3)},
        {R"({"titolo":"S","giorni":1,"ancora":"fine"})", std::nullopt},
        {R"({"titolo":"S","giorni":1,"ancora":"Riprese"})", std::nullopt},
        {R"({"titolo":"S","giorni":1,"ancora":1})", std::nullopt},
        {R"({"titolo":"S","giorni":1,"fattura":"sì"})", std::nullopt},
        {R"({"titolo":"S"})", std::nullopt},
        {R"({"giorni":1})", std::nullopt},
        {R"({"titolo":null,"giorni":1})", std::nullopt},
        {R"({"titolo":3,"giorni":1})", std::nullopt},
        {R"({"titolo":"S","giorni":1.5})", std::nullopt},
        {R"({"titolo":"S","giorni":"1"})", std::nullopt},
        {R"({"titolo":"S","giorni":1e300})", std::nullopt},
        {R"({"titolo":"S","giorni":9999999999})", std::nullopt},
    };
    for (const auto& c : casi)
        EXPECT_EQ(passo(c.json), c.atteso) << c.json;
}

TEST(ModelloLavoro, IlTestoSalvatoSiRilegge)
{
    // Uses values that are easily lost in writing or reading: quotes, a line break, characters
    // outside ASCII, an empty title and negative days.
    const std::vector<ModelloLavoro> elenco = {
        ModelliDiPartenza::video(LinguaModelli::italiano),
        {"A1",
         "Il mio \"modello\"\nè qui ☐",
         {PassoModello("x", std::nullopt, 0), PassoModello("", DataChiave::riprese, -400)}},
    };
    const QByteArray testo = ModelloLavoro::codifica(elenco);
    EXPECT_EQ(ModelloLavoro::decodifica(testo), elenco);
    // Without an anchor the key is left out, not written as null, while fattura is written even
    // when false. keys() returns the names sorted, so the list below is alphabetical.
    const QJsonObject senzaAncora = PassoModello("x", std::nullopt, 0).json();
    EXPECT_FALSE(senzaAncora.contains("ancora"));
    EXPECT_EQ(senzaAncora.keys(), QStringList({"fattura", "giorni", "titolo"}));
    EXPECT_EQ(ModelloLavoro::decodifica("[]"), std::vector<ModelloLavoro>{});
}

TEST(ModelloLavoro, TestiIllegibiliNonSonoElenchi)
{
    // One bad element refuses the whole list: in the row with two models the first is complete,
    // but the second has a phase without giorni.
    const char* casi[] = {
        "",
        "non json",
        "{}",
        "null",
        "[1]",
        "[{\"id\":\"a\",\"nome\":\"b\"}]",
        "[{\"id\":\"a\",\"passi\":[]}]",
        "[{\"nome\":\"b\",\"passi\":[]}]",
        "[{\"id\":1,\"nome\":\"b\",\"passi\":[]}]",
        "[{\"id\":\"a\",\"nome\":\"b\",\"passi\":{}}]",
        "[{\"id\":\"a\",\"nome\":\"b\",\"passi\":[]},{\"id\":\"c\",\"nome\":\"d\",\"passi\":[{\"titolo\":\"x\"}]}]",
        "[{\"id\":\"a\",\"nome\":\"b\",\"passi\":[]}",
        "\xff\xfe[]",
    };
    for (const char* c : casi)
        EXPECT_EQ(ModelloLavoro::decodifica(c), std::nullopt) << c;
    // The brackets match, but 100000 levels are far more than Qt's JSON parser accepts, so the
    // answer must be a refusal and not an exhausted stack.
    const QByteArray profondo = QByteArray(100000, '[') + QByteArray(100000, ']');
    EXPECT_EQ(ModelloLavoro::decodifica(profondo), std::nullopt);
}

TEST(ModelloLavoro, UguaglianzaEHashSuTuttiICampi)
{
    const ModelloLavoro base{"a", "b", {PassoModello("t", DataChiave::riprese, 1, false)}};
    auto diverso = [&](auto cambia) {
        ModelloLavoro m = base;
        cambia(m);
        return m;
    };
    // Covers the fields of the model and of its phase one at a time, plus a dropped anchor and an
    // empty phase list. A new field needs a row of its own, or a comparison that skips it would go
    // unnoticed.
    const ModelloLavoro varianti[] = {
        diverso([](auto& m) { m.id = "z"; }),
        diverso([](auto& m) { m.nome = "z"; }),
        diverso([](auto& m) { m.passi[0].titolo = "z"; }),
        diverso([](auto& m) { m.passi[0].ancora = DataChiave::consegna; }),
        diverso([](auto& m) { m.passi[0].ancora.reset(); }),
        diverso([](auto& m) { m.passi[0].giorni = 2; }),
        diverso([](auto& m) { m.passi[0].fattura = true; }),
        diverso([](auto& m) { m.passi.clear(); }),
    };
    // Equal values must have equal hashes. The variants are checked for inequality alone, since
    // different values may share a hash.
    EXPECT_EQ(std::hash<ModelloLavoro>{}(base), std::hash<ModelloLavoro>{}(ModelloLavoro(base)));
    for (const auto& v : varianti)
        EXPECT_NE(v, base);
}

} // namespace
