/*
 * Checks that preferences are kept as text under string keys and fall back to a default when the
 * text is not recognised. Most tests use the fixture, where PreferenzeVista and the test share one
 * in-memory store: a test plants raw text and reads it through a getter, or calls a setter and
 * inspects the text left behind. The PreferenzeVistaFile tests go through a settings file instead,
 * where quoting and parsing matter too. Successful writes raise versione, while reads and refused
 * changes leave it alone.
 */
#include "ZelbraniKit/Vista/PreferenzeVista.h"
#include "ZelbraniKit/Lavori/ModelliDiPartenza.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;

// In the store keys these ids appear in upper case and without the braces.
const QUuid progettoA("{0F8C8D3A-3E55-4E0C-9C29-2E5B7E6B4C11}");
const QUuid progettoB("{9A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}");

class PreferenzeVistaTest : public ::testing::Test {
protected:
    // Must stay declared before preferenze: members are initialised in declaration order, and
    // preferenze receives this pointer in its initialiser.
    std::shared_ptr<MemoriaInRAM> memoria = std::make_shared<MemoriaInRAM>();
    PreferenzeVista preferenze{memoria};

    // Writes straight into the map, past the setters, so versione does not move. The getters still
    // see the new text because they read the store on each call.
    void metti(const QString& chiave, const QString& valore) { memoria->valori.insert(chiave, valore); }
};

TEST_F(PreferenzeVistaTest, UnaMemoriaVuotaDaIPredefinitiSenzaScriverli)
{
    EXPECT_EQ(preferenze.aspetto(), Aspetto::comeIlMac);
    EXPECT_EQ(preferenze.cancellaFattiDopo(), CancellaFattiDopo::unaSettimana);
    EXPECT_FALSE(preferenze.strumentiFotoVideo());
    EXPECT_EQ(preferenze.sollecitoPagamenti(), 30);
    EXPECT_TRUE(preferenze.modelliMiei().empty());
    EXPECT_TRUE(preferenze.perProgetto());
    EXPECT_EQ(preferenze.modoColore(), ModoColore::pallino);
    EXPECT_EQ(preferenze.raggruppamento(progettoA), Raggruppamento::urgenza);
    EXPECT_TRUE(preferenze.colori(progettoA));
    EXPECT_EQ(preferenze.note(progettoA), ModoNote::unaRiga);
    // Getters work out a default without storing it, so an untouched store stays empty and the
    // version stays at 0.
    EXPECT_TRUE(memoria->valori.isEmpty());
    EXPECT_EQ(preferenze.versione(), 0);
}

// What a text stored by hand under a key reads as.
TEST_F(PreferenzeVistaTest, TestiScrittiAMano)
{
    const QString a = u"vista.0F8C8D3A-3E55-4E0C-9C29-2E5B7E6B4C11."_s;
    // An overlong value is treated like any other unknown text. The failure message below cuts it
    // to 20 characters.
    const QString lungo(100000, u'9');
    // Each row brings its own getter, which turns the result into text: raw for the enums, "0" or
    // "1" for the booleans. Matching is exact, so "Scuro" and " barra" give the default, and so
    // does "comeIlMac", because the stored form is "sistema". Booleans lean towards their default:
    // only "sì" turns strumentiFotoVideo on, and only "no" turns perProgetto or colori off. The
    // "sì" spelled with a combining accent has different code points and is not accepted.
    const struct {
        QString chiave;
        QString valore;
        std::function<QString(const PreferenzeVista&)> leggi;
        const char* atteso;
    } casi[] = {
        {"aspetto", "sistema", [](auto& p) { return raw(p.aspetto()); }, "sistema"},
        {"aspetto", "scuro", [](auto& p) { return raw(p.aspetto()); }, "scuro"},
        {"aspetto", "Scuro", [](auto& p) { return raw(p.aspetto()); }, "sistema"},
        {"aspetto", "comeIlMac", [](auto& p) { return raw(p.aspetto()); }, "sistema"},
        {"pulizia.fattiDopo", "mai", [](auto& p) { return raw(p.cancellaFattiDopo()); }, "mai"},
        {"pulizia.fattiDopo", "Mai", [](auto& p) { return raw(p.cancellaFattiDopo()); }, "unaSettimana"},
        {"pulizia.fattiDopo", "", [](auto& p) { return raw(p.cancellaFattiDopo()); }, "unaSettimana"},
        {"strumenti.fotoVideo", "sì", [](auto& p) { return QString::number(p.strumentiFotoVideo()); }, "1"},
        {"strumenti.fotoVideo", "si", [](auto& p) { return QString::number(p.strumentiFotoVideo()); }, "0"},
        {"strumenti.fotoVideo", "SÌ", [](auto& p) { return QString::number(p.strumentiFotoVideo()); }, "0"},
        {"strumenti.fotoVideo", "true", [](auto& p) { return QString::number(p.strumentiFotoVideo()); }, "0"},
        {"strumenti.fotoVideo", u"s\u0069\u0300"_s, [](auto& p) { return QString::number(p.strumentiFotoVideo()); },
         "0"},
        {"vista.perProgetto", "No", [](auto& p) { return QString::number(p.perProgetto()); }, "1"},
        {"vista.perProgetto", "", [](auto& p) { return QString::number(p.perProgetto()); }, "1"},
        {"vista.perProgetto", "no", [](auto& p) { return QString::number(p.perProgetto()); }, "0"},
        {"vista.modoColore", "sfondo", [](auto& p) { return raw(p.modoColore()); }, "sfondo"},
        {"vista.modoColore", " barra", [](auto& p) { return raw(p.modoColore()); }, "pallino"},
        {a + "raggruppa", "mesi", [](auto& p) { return raw(p.raggruppamento(progettoA)); }, "mesi"},
        {a + "raggruppa", "MESI", [](auto& p) { return raw(p.raggruppamento(progettoA)); }, "urgenza"},
        {a + "colori", "no", [](auto& p) { return QString::number(p.colori(progettoA)); }, "0"},
        {a + "colori", "false", [](auto& p) { return QString::number(p.colori(progettoA)); }, "1"},
        {a + "note", "tutto", [](auto& p) { return raw(p.note(progettoA)); }, "tutto"},
        {a + "note", "una riga", [](auto& p) { return raw(p.note(progettoA)); }, "unaRiga"},
        {a + "note", lungo, [](auto& p) { return raw(p.note(progettoA)); }, "unaRiga"},
    };
    for (const auto& c : casi) {
        // Without this, a row would see the keys of earlier rows. The "no" left under
        // vista.perProgetto would send the later per-project rows to the shared keys, and "mesi"
        // would read as "urgenza".
        memoria->valori.clear();
        metti(c.chiave, c.valore);
        EXPECT_EQ(c.leggi(preferenze), QString::fromUtf8(c.atteso))
            << c.chiave.toStdString() << " = " << c.valore.left(20).toStdString();
    }
}

TEST_F(PreferenzeVistaTest, GiorniDelSollecito)
{
    // Reading takes a whole decimal number with an optional sign, and gives 30 for everything
    // else: blanks, fractions, hexadecimal, non-ASCII digits or a value beyond int such as
    // 2147483648. It does not clamp, so a stored -3 or 5000 comes back as it is.
    const struct {
        const char* testo;
        int atteso;
    } letture[] = {
        {"45", 45},
        {"+45", 45},
        {"-3", -3},
        {"0", 0},
        {"5000", 5000},
        {"007", 7},
        {" 45", 30},
        {"45 ", 30},
        {"", 30},
        {"+", 30},
        {"4 5", 30},
        {"45.0", 30},
        {"0x2D", 30},
        {"٤٥", 30},
        {"99999999999999999999", 30},
        {"2147483648", 30},
        {"2147483647", 2147483647},
    };
    for (const auto& c : letture) {
        metti("fattura.sollecito", QString::fromUtf8(c.testo));
        EXPECT_EQ(preferenze.sollecitoPagamenti(), c.atteso) << c.testo;
    }
    // Unlike reading, writing clamps to 1..365 before storing: 400 is stored as "365", while 0, -3
    // and INT_MIN are stored as "1".
    const struct {
        int valore;
        const char* scritto;
    } scritture[] = {{0, "1"}, {400, "365"}, {-3, "1"}, {45, "45"}, {365, "365"}, {1, "1"}, {INT_MIN, "1"}};
    for (const auto& c : scritture) {
        preferenze.impostaSollecitoPagamenti(c.valore);
        EXPECT_EQ(memoria->valori.value("fattura.sollecito"), c.scritto) << c.valore;
    }
}

TEST_F(PreferenzeVistaTest, ScrittureERiletture)
{
    preferenze.impostaAspetto(Aspetto::comeIlMac);
    preferenze.impostaCancellaFattiDopo(CancellaFattiDopo::mai);
    preferenze.impostaStrumentiFotoVideo(true);
    preferenze.impostaPerProgetto(false);
    preferenze.impostaModoColore(ModoColore::cerchio);
    // The whole map is compared, so a setter that wrote an extra key would fail here. A value
    // equal to the default is stored too: comeIlMac leaves "sistema" in the map.
    const QHash<QString, QString> attesi = {{"aspetto", "sistema"},
                                            {"pulizia.fattiDopo", "mai"},
                                            {"strumenti.fotoVideo", "sì"},
                                            {"vista.perProgetto", "no"},
                                            {"vista.modoColore", "cerchio"}};
    EXPECT_EQ(memoria->valori, attesi);
    EXPECT_EQ(preferenze.cancellaFattiDopo(), CancellaFattiDopo::mai);
    EXPECT_TRUE(preferenze.strumentiFotoVideo());
    EXPECT_FALSE(preferenze.perProgetto());
    EXPECT_EQ(preferenze.modoColore(), ModoColore::cerchio);
    // Going back to the default value writes its text and does not remove the key.
    preferenze.impostaStrumentiFotoVideo(false);
    preferenze.impostaCancellaFattiDopo(CancellaFattiDopo::unaSettimana);
    EXPECT_EQ(memoria->valori.value("strumenti.fotoVideo"), "no");
    EXPECT_EQ(memoria->valori.value("pulizia.fattiDopo"), "unaSettimana");
}

TEST_F(PreferenzeVistaTest, ChiaviPerProgettoOCondivise)
{
    // While perProgetto is on, each setting has its own key per project, so a change to one
    // project leaves the other at its default.
    preferenze.imposta(ModoNote::tutto, progettoA);
    preferenze.imposta(Raggruppamento::mesi, progettoA);
    preferenze.impostaColori(false, progettoB);
    EXPECT_EQ(memoria->valori.value(u"vista.0F8C8D3A-3E55-4E0C-9C29-2E5B7E6B4C11.note"_s), "tutto");
    EXPECT_EQ(memoria->valori.value(u"vista.0F8C8D3A-3E55-4E0C-9C29-2E5B7E6B4C11.raggruppa"_s), "mesi");
    EXPECT_EQ(memoria->valori.value(u"vista.9A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9.colori"_s), "no");
    EXPECT_EQ(preferenze.note(progettoB), ModoNote::unaRiga);
    EXPECT_TRUE(preferenze.colori(progettoA));

    // Switching to shared settings copies nothing. The key becomes vista.tutti.note for both
    // projects, and since it is still empty, progettoA reads unaRiga although its own key holds
    // "tutto".
    preferenze.impostaPerProgetto(false);
    EXPECT_EQ(preferenze.chiave("note", progettoA), "vista.tutti.note");
    EXPECT_EQ(preferenze.note(progettoA), ModoNote::unaRiga);
    // The project passed here does not matter while settings are shared: a value set through
    // progettoB is what progettoA reads next.
    preferenze.imposta(ModoNote::niente, progettoB);
    EXPECT_EQ(memoria->valori.value("vista.tutti.note"), "niente");
    EXPECT_EQ(preferenze.note(progettoA), ModoNote::niente);
    EXPECT_TRUE(preferenze.colori(progettoB));

    // The per-project keys were left untouched in the meantime, so the old values return and the
    // shared "niente" no longer counts.
    preferenze.impostaPerProgetto(true);
    EXPECT_EQ(preferenze.note(progettoA), ModoNote::tutto);
    EXPECT_EQ(preferenze.raggruppamento(progettoA), Raggruppamento::mesi);
    EXPECT_EQ(preferenze.note(progettoB), ModoNote::unaRiga);
    EXPECT_FALSE(preferenze.colori(progettoB));
}

TEST_F(PreferenzeVistaTest, OgniScritturaAlzaLaVersione)
{
    // A write counts even when it changes nothing: pallino is already the default and is written
    // twice, and the model list was already empty. Four calls therefore give version 4 and four
    // signals, and the two reads that follow add none.
    QSignalSpy annunci(&preferenze, &PreferenzeVista::versioneCambiata);
    preferenze.impostaModoColore(ModoColore::pallino);
    preferenze.impostaModoColore(ModoColore::pallino);
    preferenze.imposta(ModoNote::unaRiga, progettoA);
    preferenze.impostaModelliMiei({});
    EXPECT_EQ(preferenze.versione(), 4);
    EXPECT_EQ(annunci.count(), 4);
    (void)preferenze.modoColore();
    (void)preferenze.modelliMiei();
    EXPECT_EQ(preferenze.versione(), 4);
}

TEST_F(PreferenzeVistaTest, SalvareIModelliDellUtente)
{
    const std::vector<PassoModello> passi = {PassoModello("Scatti", DataChiave::riprese, 0),
                                             PassoModello("Fattura inviata", DataChiave::consegna, 0, true)};
    // The name is trimmed before it is stored, the id is kept because it is still free, and the
    // return value is the model as stored.
    const auto primo = preferenze.salvaModello({"MIO-1", "  Matrimoni\n", passi});
    ASSERT_TRUE(primo);
    EXPECT_EQ(*primo, (ModelloLavoro{"MIO-1", "Matrimoni", passi}));

    // An id already used or a built-in one gets a fresh UUID.
    for (const char* id : {"MIO-1", "base.video"}) {
        const auto altro = preferenze.salvaModello({id, "Altro", passi});
        ASSERT_TRUE(altro);
        EXPECT_NE(altro->id, id);
        EXPECT_FALSE(QUuid::fromString(altro->id).isNull()) << altro->id.toStdString();
        // Fresh ids use the same form as the project ids in the store keys: upper case, no braces.
        EXPECT_EQ(altro->id, altro->id.toUpper());
        EXPECT_FALSE(altro->id.startsWith(u'{'));
    }
    ASSERT_EQ(preferenze.modelliMiei().size(), 3u);
    // New models go to the end, so the first one saved keeps its place and its content even after
    // another was offered under the same id.
    EXPECT_EQ(preferenze.modelliMiei()[0], *primo);

    // A name that is empty after trimming, or a model without steps, is refused: the result is
    // nullopt, nothing is stored and the version does not move.
    const int versione = preferenze.versione();
    EXPECT_EQ(preferenze.salvaModello({"X", " \n\t", passi}), std::nullopt);
    EXPECT_EQ(preferenze.salvaModello({"X", "Nome", {}}), std::nullopt);
    EXPECT_EQ(preferenze.versione(), versione);
    EXPECT_EQ(preferenze.modelliMiei().size(), 3u);
}

TEST_F(PreferenzeVistaTest, RinominareEdEliminare)
{
    const std::vector<PassoModello> passi = {PassoModello("Scatti", std::nullopt, 0)};
    // The id "A" appears twice on purpose. impostaModelliMiei stores the list as given, and the
    // duplicate shows how far renaming and deleting reach.
    preferenze.impostaModelliMiei({{"A", "Uno", passi}, {"B", "Due", passi}, {"A", "Copia", passi}});
    const int versione = preferenze.versione();

    // None of these four calls changes anything: the same name once trimmed, a blank name, and an
    // id that does not exist for either operation. They must not raise the version.
    preferenze.rinominaModello("A", " Uno ");
    preferenze.rinominaModello("A", "   ");
    preferenze.rinominaModello("Z", "Nuovo");
    preferenze.eliminaModello("Z");
    EXPECT_EQ(preferenze.versione(), versione);

    // Renaming touches only the first model with that id, so "Copia" keeps its name.
    preferenze.rinominaModello("A", "\tPrimo\n");
    auto modelli = preferenze.modelliMiei();
    EXPECT_EQ(modelli[0].nome, "Primo");
    EXPECT_EQ(modelli[2].nome, "Copia");

    // Deleting removes every model with the id, both "Primo" and "Copia", and leaves only "B".
    preferenze.eliminaModello("A");
    modelli = preferenze.modelliMiei();
    ASSERT_EQ(modelli.size(), 1u);
    EXPECT_EQ(modelli[0].id, "B");
}

TEST_F(PreferenzeVistaTest, ModelliIllegibiliSonoNessuno)
{
    // A list known to be readable. Below it is cut by one character and must read as empty; at the
    // end it is stored whole and must decode to the same model.
    const QString valido =
        QString::fromUtf8(ModelloLavoro::codifica({ModelliDiPartenza::video(LinguaModelli::inglese)}));
    // Reading is all or nothing: an object in place of the list, an entry without "passi" or a
    // list cut short gives an empty result, not an error or a partial list.
    const QString casi[] = {
        "",
        "[",
        "{\"id\":\"a\",\"nome\":\"b\",\"passi\":[]}",
        "[{\"id\":\"a\",\"nome\":\"b\"}]",
        "[{\"id\":\"a\",\"nome\":\"b\",\"passi\":[{\"titolo\":\"x\",\"giorni\":1,\"ancora\":\"dopo\"}]}]",
        valido.left(valido.size() - 1),
        "@ByteArray([])",
        // Far beyond any list a user makes by hand.
        "[" + QString(2 << 20, u' ') + "]",
    };
    for (const auto& c : casi) {
        metti("strumenti.modelliMiei", c);
        EXPECT_TRUE(preferenze.modelliMiei().empty()) << c.left(40).toStdString();
    }
    // The next save replaces what could not be read.
    const auto salvato = preferenze.salvaModello({"N", "Nuovo", {PassoModello("x", std::nullopt, 0)}});
    ASSERT_TRUE(salvato);
    // Only the new model is present: the unreadable text counted as an empty list, and the save
    // wrote over it.
    EXPECT_EQ(preferenze.modelliMiei(), std::vector{*salvato});
    metti("strumenti.modelliMiei", valido);
    EXPECT_EQ(preferenze.modelliMiei(), std::vector{ModelliDiPartenza::video(LinguaModelli::inglese)});
}

TEST(PreferenzeVistaFile, SopravvivonoAlFileDelleImpostazioni)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath("prova.conf");
    // The comma, the quotation marks and the negative day count are there to test the round trip:
    // in an INI file an unquoted comma would split the value into a list.
    const std::vector<ModelloLavoro> modelli = {
        {"M", "Mio, il «primo»", {PassoModello("a,b", DataChiave::riprese, -2)}}};
    {
        // The inner scope destroys this object before the second one opens the same path, so the
        // second depends on what the settings kept and not on the first object's state.
        PreferenzeVista p(std::make_shared<MemoriaImpostazioni>(file));
        p.impostaModelliMiei(modelli);
        p.impostaSollecitoPagamenti(45);
        p.imposta(ModoNote::tutto, progettoA);
    }
    PreferenzeVista p(std::make_shared<MemoriaImpostazioni>(file));
    EXPECT_EQ(p.modelliMiei(), modelli);
    EXPECT_EQ(p.sollecitoPagamenti(), 45);
    EXPECT_EQ(p.note(progettoA), ModoNote::tutto);
}

TEST(PreferenzeVistaFile, FileModificatoAMano)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("mano.conf");
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Unquoted commas make the settings reader split a value into a list, so "45, 46" is not a
    // number and the models are no longer the JSON they look like. Both fall back to their
    // defaults, as do the broken @Variant and the empty perProgetto. The last line is quoted and
    // holds "sì" in UTF-8, so it is read normally.
    file.write("[General]\n"
               "strumenti.modelliMiei=[{\"id\":\"a\", \"nome\":\"b\", \"passi\":[]}]\n"
               "fattura.sollecito=45, 46\n"
               "aspetto=@Variant(\\0\\0\\0\\x7f)\n"
               "vista.perProgetto=\n"
               "strumenti.fotoVideo=\"s\xc3\xac\"\n");
    // Closing flushes the buffered text to disk; the settings reader opened next could otherwise
    // find the file empty.
    file.close();
    PreferenzeVista p(std::make_shared<MemoriaImpostazioni>(percorso));
    EXPECT_TRUE(p.modelliMiei().empty());
    EXPECT_EQ(p.sollecitoPagamenti(), 30);
    EXPECT_EQ(p.aspetto(), Aspetto::comeIlMac);
    EXPECT_TRUE(p.perProgetto());
    EXPECT_TRUE(p.strumentiFotoVideo());
}

TEST(ModiVista, CasiNomiEValori)
{
    // raw gives the text used in the store, which for comeIlMac differs from the enumerator's
    // name. daRaw accepts only that stored text.
    EXPECT_EQ(raw(Aspetto::comeIlMac), "sistema");
    EXPECT_EQ(daRaw<Aspetto>("comeIlMac"), std::nullopt);
    // Three answers are possible: nullopt leaves the choice to the system, while false and true
    // force light or dark.
    EXPECT_EQ(scuro(Aspetto::comeIlMac), std::nullopt);
    EXPECT_EQ(scuro(Aspetto::chiaro), false);
    EXPECT_EQ(scuro(Aspetto::scuro), true);
    // successivo goes round in a circle: after tutto it starts again from niente.
    EXPECT_EQ(successivo(ModoNote::niente), ModoNote::unaRiga);
    EXPECT_EQ(successivo(ModoNote::unaRiga), ModoNote::tutto);
    EXPECT_EQ(successivo(ModoNote::tutto), ModoNote::niente);
    // The order is part of the check, since std::array compares element by element.
    EXPECT_EQ(casi<ModoColore>(),
              (std::array{ModoColore::pallino, ModoColore::barra, ModoColore::sfondo, ModoColore::cerchio}));
    EXPECT_EQ(casi<Raggruppamento>(), (std::array{Raggruppamento::urgenza, Raggruppamento::mesi}));
    EXPECT_EQ(nome(ModoNote::tutto), "Note: tutto il testo");
    EXPECT_EQ(nome(Aspetto::comeIlMac), "Come il sistema");
    EXPECT_EQ(nome(Raggruppamento::mesi), "Per mese di consegna");
    EXPECT_EQ(nome(ModoColore::cerchio), "Cerchio della spunta colorato");
}

} // namespace
