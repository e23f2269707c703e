/*
 * Checks how a widget snapshot is turned into JSON and back, and how it is written to and read
 * from disk. One builder makes a full snapshot object; another splices text fragments into a JSON
 * document, so that a case can alter one part and leave the rest valid. The tests go from text to
 * files: exact output bytes, date precision, tolerated and refused input, error wording, then
 * atomic writing in a temporary folder. Refused text shows up as CodificaJson::Errore, trouble
 * with the file itself as std::system_error.
 */
#include "CartellaDiProva.h"

#include "ZelbraniKit/Widget/CodificaJson.h"
#include "ZelbraniKit/Widget/Istantanea.h"

#include <QRandomGenerator>

#include <system_error>

namespace {

// 2001-01-01T00:00:00Z plus the given seconds.
QDateTime dal2001(double secondi)
{
    // 978307200000 is that instant in milliseconds since 1970. The cast drops anything finer than
    // a millisecond, so cases use fractions that fit: -86400.125 gives -86400125 ms.
    return QDateTime::fromMSecsSinceEpoch(978307200000 + qint64(secondi * 1000), Qt::UTC);
}

const QUuid idA = QUuid::fromString(QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"));
const QUuid idB = QUuid::fromString(QStringLiteral("11111111-2222-4333-8444-555555555555"));
const QUuid idC = QUuid::fromString(QStringLiteral("ABCDEF01-2345-4678-9ABC-DEF012345678"));

Istantanea completa()
{
    // Serves both as adesso and as the first project's prossima, so the same task must be encoded
    // in two places. Its title holds quotes, a slash, a line break and a non-ASCII letter, where
    // JSON writers tend to differ.
    const RigaCompito urgente{idA,
                              QStringLiteral("Fattura \"Rossi\" / saldo\né"),
                              QStringLiteral("Studio"),
                              QStringLiteral("#2F7DE1"),
                              dal2001(788918400.5),
                              true};
    const RigaCompito senzaData{
        idC, QStringLiteral("Chiamare"), QStringLiteral("Casa"), QStringLiteral("#00FF00"), std::nullopt, false};
    // The rows cover a next task with a due date, one without, and no next task at all. The
    // counters differ so that swapped fields cannot go unnoticed: 3 is inRitardo, 4
    // questaSettimana and 5 inAttesa.
    return Istantanea{
        dal2001(788918000.25),
        urgente,
        {RigaProgetto{idB, QStringLiteral("Studio"), QStringLiteral("#2F7DE1"), urgente},
         RigaProgetto{idC, QStringLiteral("Casa ✓"), QStringLiteral("#00FF00"), senzaData},
         RigaProgetto{idA, QStringLiteral("Vuoto"), QStringLiteral("#000000"), std::nullopt}},
        3,
        4,
        5,
    };
}

TEST(Istantanea, codificaByPerByte)
{
    struct Caso {
        const char* nome;
        Istantanea istantanea;
        QByteArray attesi;
    };
    // The text pins the format: keys in alphabetical order, no spaces, an unescaped slash, é as
    // plain UTF-8. The raw string keeps its backslashes, so \" and \n here are JSON escapes.
    const QByteArray urgente =
        R"({"coloreHex":"#2F7DE1","haOra":true,"id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","progetto":"Studio",)"
        R"("scadenza":788918400.5,"titolo":"Fattura \"Rossi\" / saldo\né"})";
    // An empty optional leaves its key out, while an empty list is still written as []. A whole
    // number of seconds has no decimals (0, not 0.0). 9007199254740993 is 2^53 + 1, which a double
    // cannot hold, so the counter must stay an integer in both directions.
    const Caso casi[] = {
        {"completa", completa(),
         R"({"adesso":)" + urgente
             + R"(,"creataIl":788918000.25,"inAttesa":5,"inRitardo":3,"progetti":[)"
               R"({"coloreHex":"#2F7DE1","id":"11111111-2222-4333-8444-555555555555","nome":"Studio","prossima":)"
             + urgente
             + R"(},{"coloreHex":"#00FF00","id":"ABCDEF01-2345-4678-9ABC-DEF012345678","nome":"Casa ✓","prossima":)"
               R"({"coloreHex":"#00FF00","haOra":false,"id":"ABCDEF01-2345-4678-9ABC-DEF012345678","progetto":"Casa",)"
               R"("titolo":"Chiamare"}},)"
               R"({"coloreHex":"#000000","id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","nome":"Vuoto"}],)"
               R"("questaSettimana":4})"},
        {"vuota", Istantanea{dal2001(0), std::nullopt, {}, 0, 0, 0},
         R"({"creataIl":0,"inAttesa":0,"inRitardo":0,"progetti":[],"questaSettimana":0})"},
        {"prima del 2001", Istantanea{dal2001(-86400.125), std::nullopt, {}, -1, 0, 9007199254740993},
         R"({"creataIl":-86400.125,"inAttesa":9007199254740993,"inRitardo":-1,"progetti":[],"questaSettimana":0})"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(caso.istantanea.codifica().toStdString(), caso.attesi.toStdString());
        EXPECT_EQ(Istantanea::decodifica(caso.attesi), caso.istantanea);
    }
}

TEST(Istantanea, leDateTornanoUguali)
{
    // Values around 1970, before it, and up to 253402300799999, the last millisecond of the year
    // 9999. Seconds held in a double seldom hit a millisecond exactly, so a conversion that
    // truncated instead of rounding could come back one unit off.
    QList<qint64> millisecondi{0, 1, -1, 999, 788918400123, -978307200000, 4102444800000, 253402300799999};
    auto* caso = QRandomGenerator::global();
    for (int i = 0; i < 2000; ++i)
        millisecondi << caso->bounded(qint64(-10000000000000), qint64(10000000000000));
    for (const qint64 ms : millisecondi) {
        const Istantanea prima{QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC), std::nullopt, {}, 0, 0, 0};
        const Istantanea dopo = Istantanea::decodifica(prima.codifica());
        // ASSERT stops at the first bad date, and its message shows ms, which is enough to repeat
        // a random case.
        ASSERT_EQ(dopo.creataIl.toMSecsSinceEpoch(), ms);
        ASSERT_EQ(dopo.codifica(), prima.codifica());
    }
}

// A snapshot with one project row and its next task; each case changes one field of it.
QByteArray conRiga(const QByteArray& esterni, const QByteArray& riga = R"("id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D")",
                   const QByteArray& compito = R"("haOra":false)")
{
    // Each argument is a run of key-value pairs without outer commas, because those are added
    // here. With the defaults the task has haOra but no scadenza. Passing riga replaces the
    // project's whole id pair; the task's id stays fixed.
    return "{" + esterni + R"(,"progetti":[{"coloreHex":"#123456",)" + riga
        + R"(,"nome":"P","prossima":{"coloreHex":"#123456",)" + compito
        + R"(,"id":"ABCDEF01-2345-4678-9ABC-DEF012345678","progetto":"P","titolo":"T"}}]})";
}

const QByteArray contatori = R"("creataIl":10,"inAttesa":2,"inRitardo":1,"questaSettimana":0)";

TEST(Istantanea, decodifica)
{
    const Istantanea base = Istantanea::decodifica(conRiga(contatori));
    // Both must hold before going on: the changes below index progetti[0] and dereference its
    // prossima.
    ASSERT_EQ(base.progetti.size(), 1);
    ASSERT_TRUE(base.progetti[0].prossima);
    EXPECT_EQ(base.creataIl, dal2001(10));
    EXPECT_EQ(base.inAttesa, 2);

    struct Caso {
        const char* nome;
        QByteArray testo;
        std::function<void(Istantanea&)> cambia; // applied to base; none: decoding fails
    };
    const auto uguale = [](Istantanea&) {};
    // inAttesa may be missing or null and then counts as 0, whereas inRitardo must be present. 2.0
    // passes as the integer 2, but 1.5 and 1e30 are refused. For a null prossima the old object is
    // handed to an unknown key x, which keeps the braces balanced. An identifier may be lowercase
    // but needs its hyphens in place: the shifted one has 7 and 5 digits where 8 and 4 belong, at
    // the same total length.
    const Caso casi[] = {
        {"inAttesa mancante", conRiga(R"("creataIl":10,"inRitardo":1,"questaSettimana":0)"),
         [](Istantanea& i) { i.inAttesa = 0; }},
        {"inAttesa nullo", conRiga(R"("creataIl":10,"inAttesa":null,"inRitardo":1,"questaSettimana":0)"),
         [](Istantanea& i) { i.inAttesa = 0; }},
        {"adesso nullo", conRiga(contatori + R"(,"adesso":null)"), uguale},
        {"chiavi sconosciute", conRiga(contatori + R"(,"altro":[1,{"x":null}])"), uguale},
        {"contatore scritto 1.0", conRiga(R"("creataIl":10,"inAttesa":2.0,"inRitardo":1,"questaSettimana":0)"), uguale},
        {"prossima nulla", conRiga(contatori).replace(R"("prossima":{)", R"("prossima":null,"x":{)"),
         [](Istantanea& i) { i.progetti[0].prossima.reset(); }},
        {"scadenza nulla",
         conRiga(contatori, R"("id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D")", R"("haOra":false,"scadenza":null)"),
         uguale},
        {"scadenza",
         conRiga(contatori, R"("id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D")", R"("haOra":true,"scadenza":-7.5)"),
         [](Istantanea& i) {
             i.progetti[0].prossima->scadenza = dal2001(-7.5);
             i.progetti[0].prossima->haOra = true;
         }},
        {"uuid minuscolo", conRiga(contatori, R"("id":"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d")"), uguale},
        {"progetti vuoto", "{" + contatori + R"(,"progetti":[]})", [](Istantanea& i) { i.progetti.clear(); }},
        {"inRitardo mancante", conRiga(R"("creataIl":10,"inAttesa":2,"questaSettimana":0)"), nullptr},
        {"inRitardo nullo", conRiga(R"("creataIl":10,"inAttesa":2,"inRitardo":null,"questaSettimana":0)"), nullptr},
        {"progetti mancante", "{" + contatori + "}", nullptr},
        {"progetti nullo", "{" + contatori + R"(,"progetti":null})", nullptr},
        {"contatore con decimali", conRiga(R"("creataIl":10,"inAttesa":2,"inRitardo":1.5,"questaSettimana":0)"),
         nullptr},
        {"contatore testo", conRiga(R"("creataIl":10,"inAttesa":"2","inRitardo":1,"questaSettimana":0)"), nullptr},
        {"contatore oltre 64 bit", conRiga(R"("creataIl":10,"inAttesa":2,"inRitardo":1e30,"questaSettimana":0)"),
         nullptr},
        {"data testo", conRiga(R"("creataIl":"10","inAttesa":2,"inRitardo":1,"questaSettimana":0)"), nullptr},
        {"data nulla", conRiga(R"("creataIl":null,"inAttesa":2,"inRitardo":1,"questaSettimana":0)"), nullptr},
        {"data fuori misura", conRiga(R"("creataIl":1e300,"inAttesa":2,"inRitardo":1,"questaSettimana":0)"), nullptr},
        {"uuid con graffe", conRiga(contatori, R"("id":"{0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}")"), nullptr},
        {"uuid senza trattini", conRiga(contatori, R"("id":"0A1B2C3D4E5F4A6B8C7D9E0F1A2B3C4D")"), nullptr},
        {"uuid trattini spostati", conRiga(contatori, R"("id":"0A1B2C3-D4E5F-4A6B-8C7D-9E0F1A2B3C4D")"), nullptr},
        {"uuid non esadecimale", conRiga(contatori, R"("id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4G")"), nullptr},
        {"uuid numero", conRiga(contatori, R"("id":7)"), nullptr},
        {"haOra mancante", conRiga(contatori, R"("id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D")", R"("x":1)"), nullptr},
        {"haOra numero", conRiga(contatori, R"("id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D")", R"("haOra":1)"), nullptr},
        {"scadenza testo",
         conRiga(contatori, R"("id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D")", R"("haOra":true,"scadenza":"oggi")"),
         nullptr},
        {"riga non oggetto", "{" + contatori + R"(,"progetti":[1]})", nullptr},
        {"adesso non oggetto", conRiga(contatori + R"(,"adesso":[])"), nullptr},
        {"elenco al posto dell'oggetto", "[]", nullptr},
        {"JSON rotto", "{\"creataIl\":", nullptr},
        {"testo dopo il JSON", conRiga(contatori) + "x", nullptr},
        {"vuoto", "", nullptr},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        if (caso.cambia) {
            // Changed on a copy, so that base stays as decoded for the next case.
            Istantanea attesa = base;
            caso.cambia(attesa);
            EXPECT_EQ(Istantanea::decodifica(caso.testo), attesa);
        } else {
            EXPECT_THROW(Istantanea::decodifica(caso.testo), CodificaJson::Errore);
        }
    }
}

TEST(Istantanea, erroriDiDecodificaInItaliano)
{
    struct Caso {
        QByteArray testo;
        QString descrizione;
    };
    // The last text is five characters long, so "carattere 5" is where the input ends. A bad key
    // is reported by its own name, even when it sits inside a project row, as id does.
    const Caso casi[] = {
        {conRiga(R"("creataIl":10,"inAttesa":2,"questaSettimana":0)"), "manca la chiave «inRitardo»"},
        {conRiga(contatori, R"("id":"x")"), "il valore di «id» non è valido"},
        {"[]", "il testo non è un oggetto JSON"},
        {"{\"a\":", "il testo non è JSON valido (carattere 5)"},
    };
    for (const Caso& caso : casi) {
        try {
            Istantanea::decodifica(caso.testo);
            ADD_FAILURE() << caso.testo.toStdString();
        } catch (const CodificaJson::Errore& errore) {
            EXPECT_EQ(errore.descrizione(), caso.descrizione);
        }
    }
}

// A suite name of its own, because GoogleTest does not let TEST and TEST_F share one and these
// tests need the temporary folder.
class IstantaneaSuFile : public CartellaDiProva { };

TEST_F(IstantaneaSuFile, scriveAtomicamenteFilePrivatoELoRilegge)
{
    const QString file = percorso("istantanea.json");
    // Old content comes first, so the write has to replace an existing file and still end up at
    // 0600.
    scriviGrezzo("istantanea.json", "vecchio");
    completa().scrivi(file);
    EXPECT_EQ(contenuto("istantanea.json"), completa().codifica());
    EXPECT_EQ(permessi(file), mode_t(0600));
    EXPECT_EQ(nomi(), QStringList{"istantanea.json"}) << "no temporary file is left";
    EXPECT_EQ(Istantanea::leggi(file), completa());
}

TEST_F(IstantaneaSuFile, errori)
{
    try {
        Istantanea::leggi(percorso("istantanea.json"));
        ADD_FAILURE() << "nessun errore";
    } catch (const std::system_error& errore) {
        EXPECT_EQ(errore.code(), std::errc::no_such_file_or_directory);
    }
    EXPECT_THROW(completa().scrivi(percorso("manca/istantanea.json")), std::system_error);

    // A folder in the way cannot be replaced: the write fails and leaves no temporary file.
    ASSERT_TRUE(QDir().mkpath(percorso("istantanea.json/dentro")));
    EXPECT_THROW(completa().scrivi(percorso("istantanea.json")), std::system_error);
    EXPECT_EQ(nomi(), QStringList{"istantanea.json"});

    // Readable and valid JSON, but without the required keys: a decoding error, not a system
    // error.
    scriviGrezzo("rotta.json", "{}");
    EXPECT_THROW(Istantanea::leggi(percorso("rotta.json")), CodificaJson::Errore);
}

} // namespace
