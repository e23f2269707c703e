/*
 * The same expectations are run against two preference stores, one in memory and one backed by a
 * settings file, so that either can replace the other. Values must come back exactly as written,
 * keys must match exactly, and writing no value must remove just the named key. Further tests
 * cover what is particular to each: separate instances in memory, and for the file, reopening and
 * reading content written by hand.
 */
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// Texts that an INI file could easily turn into something else.
const QString valoriDifficili[] = {
    "",
    "sì",
    "no",
    "true",
    "0",
    "42",
    "-3.5",
    "uno, due",
    ",",
    "a,b,c",
    "  spazi ai bordi  ",
    " ",
    "riga uno\nriga due",
    "\n",
    "con\ttab e \r ritorno",
    "\"virgolette\" e 'apici'",
    "barra \\ inversa \\n non a capo",
    "; non è un commento",
    "# nemmeno questo",
    "[sezione]",
    "chiave=valore",
    "@Invalid()",
    "@ByteArray(ciao)",
    "@Variant(\\0\\0\\0\\x7f)",
    "@@doppia",
    "caffè, perché — «citazione» 日本語 🎉",
    "C:\\Users\\x",
    "%41%20",
    "a/b/c",
};

// Tests that loop over both stores put the store's number in their failure messages, since the
// checks are otherwise identical.
class Memorie : public ::testing::Test {
protected:
    // Zero gives the in-memory store and any other number the file one. Each file store opens the
    // same path, so content lasts from one to the next within a test.
    std::unique_ptr<MemoriaPreferenze> crea(int quale)
    {
        if (quale == 0)
            return std::make_unique<MemoriaInRAM>();
        return std::make_unique<MemoriaImpostazioni>(file());
    }

    QString file() const { return cartella.filePath("prova.conf"); }

    // The folder and the settings file in it are deleted with the fixture, so no test sees
    // another's values.
    QTemporaryDir cartella;
};

// All values are written before the first is read, so a value that disturbed a neighbour's key
// would show up too.
TEST_F(Memorie, IValoriTornanoUgualiSuEntrambe)
{
    for (int quale : {0, 1}) {
        auto memoria = crea(quale);
        EXPECT_EQ(memoria->testo("assente"), std::nullopt) << quale;
        int i = 0;
        for (const QString& valore : valoriDifficili)
            memoria->scrivi(valore, QStringLiteral("chiave.%1").arg(i++));
        i = 0;
        for (const QString& valore : valoriDifficili) {
            const auto letto = memoria->testo(QStringLiteral("chiave.%1").arg(i++));
            // This has to stop the test, because the next line dereferences the optional.
            ASSERT_TRUE(letto.has_value()) << quale << " " << valore.toStdString();
            EXPECT_EQ(*letto, valore) << quale;
        }
    }
}

TEST_F(Memorie, NessunValoreToglieLaChiave)
{
    for (int quale : {0, 1}) {
        auto memoria = crea(quale);
        memoria->scrivi(QString("x"), "aspetto");
        // This key and the next begin with the text of the one removed below. They must survive,
        // so removal may not reach keys nested under a slash or sharing a prefix.
        memoria->scrivi(QString("y"), "aspetto/dentro");
        memoria->scrivi(QString("z"), "aspetto.altro");
        memoria->scrivi(std::nullopt, "aspetto");
        EXPECT_EQ(memoria->testo("aspetto"), std::nullopt) << quale;
        EXPECT_EQ(memoria->testo("aspetto/dentro"), "y") << quale;
        EXPECT_EQ(memoria->testo("aspetto.altro"), "z") << quale;
        memoria->scrivi(std::nullopt, "mai scritta");
        EXPECT_EQ(memoria->testo("mai scritta"), std::nullopt) << quale;
        // A null QString is still a value, unlike nullopt: the key must exist afterwards and read
        // as empty text.
        memoria->scrivi(QString(), "vuota");
        EXPECT_EQ(memoria->testo("vuota"), QString("")) << quale;
        memoria->scrivi(QString("nuovo"), "vuota");
        EXPECT_EQ(memoria->testo("vuota"), "nuovo") << quale;
    }
}

// Slash, backslash and percent signs in a key must stay literal. If either store normalised them,
// "a\b" and "a/b" could fall together, and "%2F" could be taken for an encoded slash.
TEST_F(Memorie, LeChiaviSonoEsatte)
{
    for (int quale : {0, 1}) {
        auto memoria = crea(quale);
        memoria->scrivi(QString("1"), "Chiave");
        memoria->scrivi(QString("2"), "a\\b");
        memoria->scrivi(QString("3"), "a/b");
        memoria->scrivi(QString("4"), "%2F");
        memoria->scrivi(QString("5"), "perché 🎉");
        EXPECT_EQ(memoria->testo("chiave"), std::nullopt) << quale;
        EXPECT_EQ(memoria->testo("Chiave"), "1") << quale;
        EXPECT_EQ(memoria->testo("a\\b"), "2") << quale;
        EXPECT_EQ(memoria->testo("a/b"), "3") << quale;
        EXPECT_EQ(memoria->testo("%2F"), "4") << quale;
        EXPECT_EQ(memoria->testo("perché 🎉"), "5") << quale;
    }
}

TEST(MemoriaInRAM, OgniIstanzaHaIValoriSuoi)
{
    MemoriaInRAM prima;
    MemoriaInRAM seconda;
    EXPECT_TRUE(prima.valori.isEmpty());
    prima.scrivi(QString("sì"), "strumenti.fotoVideo");
    EXPECT_EQ(seconda.testo("strumenti.fotoVideo"), std::nullopt);
    EXPECT_EQ(prima.valori.value("strumenti.fotoVideo"), "sì");
}

TEST_F(Memorie, IlFileConservaIValoriTraUnAvvioELAltro)
{
    {
        // The inner block destroys this store before the second one opens, so the values read
        // later have to come from the file.
        MemoriaImpostazioni memoria(file());
        int i = 0;
        for (const QString& valore : valoriDifficili)
            memoria.scrivi(valore, QStringLiteral("k%1").arg(i++));
        memoria.scrivi(QString("via"), "tolta");
        memoria.scrivi(std::nullopt, "tolta");
    }
    MemoriaImpostazioni riaperta(file());
    int i = 0;
    for (const QString& valore : valoriDifficili)
        EXPECT_EQ(riaperta.testo(QStringLiteral("k%1").arg(i++)), valore);
    EXPECT_EQ(riaperta.testo("tolta"), std::nullopt);
}

TEST_F(Memorie, UnValoreCheNonEUnTestoSiLeggeComeNessuno)
{
    QFile scritto(file());
    ASSERT_TRUE(scritto.open(QIODevice::WriteOnly));
    // In this format an unquoted comma makes a list and @ByteArray makes binary data, so neither
    // counts as text. The quoted comma and the plain number do read as text, and an empty entry is
    // empty text, not a missing key.
    scritto.write("[General]\n"
                  "elenco=uno, due\n"
                  "vuota=\n"
                  "testo=\"uno, due\"\n"
                  "numero=42\n"
                  "dati=@ByteArray(abc)\n");
    scritto.close();
    MemoriaImpostazioni memoria(file());
    EXPECT_EQ(memoria.testo("elenco"), std::nullopt);
    EXPECT_EQ(memoria.testo("dati"), std::nullopt);
    EXPECT_EQ(memoria.testo("vuota"), QString(""));
    EXPECT_EQ(memoria.testo("testo"), "uno, due");
    EXPECT_EQ(memoria.testo("numero"), "42");
}

} // namespace
