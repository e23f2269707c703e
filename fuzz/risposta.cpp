// Arbitrary bytes as the model's answer, read into pieces and turned into proposals. A
// refused answer must be refused whole; a read one must hold only what the reading
// promises. The first byte picks the projects offered and the sentence, and whether the
// rest is JSON text or a recipe for an answer-shaped value: JSON text alone almost never
// gets past the parser, which is not instrumented, so the reader would go untested.
#include "Piattaforma/Linguaggio/ContenutoGenerato.h"
#include "ZelbraniKit/AI/DivisoreApple.h"
#include "ZelbraniKit/AI/Proposte.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <cstdint>
#include <cstdlib>

namespace {

// One calendar serves the whole run: Proposte::costruisci gets it to build the deadlines and
// verificaProposte checks day starts with it, so both work in the same time zone.
const Calendario& roma()
{
    static const Calendario calendario(QTimeZone("Europe/Rome"));
    return calendario;
}

const std::vector<ProgettoNoto>& progetti(std::uint8_t scelta)
{
    // The second offer has an alias that ends in a space. The third has an empty alias and a
    // project called "nessuno", a word the recipe can also put in any text field.
    static const std::vector<ProgettoNoto> scelte[] = {
        {},
        {{QUuid(0x1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "Alfa", {"AL", "A L "}},
         {QUuid(0x2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "Beta", {}}},
        {{QUuid(0x3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "Casa Nuova", {"CN", ""}},
         {QUuid(0x4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), "nessuno", {"Città"}}},
    };
    return scelte[scelta % std::size(scelte)];
}

const QString& frase(std::uint8_t scelta)
{
    static const QString frasi[] = {
        QStringLiteral("per AL entro lunedì devo spedire il pacco, prima però stampare l'etichetta"),
        QStringLiteral("cn: comprare il divano e Beta domani alle 10 chiamare Luca in città"),
        QString(),
    };
    // Dividing by 3 first keeps this choice apart from the one in progetti(), so bytes 0 to 8 give
    // all nine pairs. Byte 5 takes the third offer (5 % 3 = 2) and the second sentence (5 / 3 =
    // 1).
    return frasi[(scelta / 3) % std::size(frasi)];
}

// Reads the recipe; past its end every byte is 0.
class Ricetta {
public:
    Ricetta(const std::uint8_t* dati, std::size_t quanti) : dati(dati), quanti(quanti) { }

    // A spent recipe turns every count still to be read into 0 and makes qualsiasi() return null,
    // so building a value ends whatever the input length.
    std::uint8_t byte() { return letti < quanti ? dati[letti++] : 0; }

    QString testo()
    {
        static const char* const parole[] = {
            "",
            " ",
            "\n\t",
            "nessuno",
            "Nessùno",
            "VUOTO",
            " - ",
            "prima",
            "Prima però",
            "però prima",
            "prima, però",
            "AL",
            "A L",
            "Alfa",
            "beta",
            "Casa Nuova",
            "CN",
            "Città",
            "citta",
            "lunedì",
            "domani alle 9",
            "entro QUESTO venerdì",
            "dopo  domani",
            "questa settimana",
            "oggi alle 2:30",
            "Spedire il pacco",
            "spedire  PACCO",
            "Stampare l'etichetta",
            "Pagare la bolletta della luce",
            "per lui",
            "Chiamare Luca",
        };
        const std::uint8_t scelta = byte();
        if (scelta < std::size(parole))
            return QString::fromUtf8(parole[scelta]);
        // Bytes 0 to 30 pick a word from the table; from 31 on the low four bits give a count of
        // raw bytes, so 40 takes the next 8. The minimum keeps the read inside the input, and
        // bytes that are not UTF-8 become replacement characters.
        const std::size_t lunghezza = std::min<std::size_t>(scelta % 16, quanti - letti);
        const QString grezzo =
            QString::fromUtf8(reinterpret_cast<const char*>(dati + letti), static_cast<qsizetype>(lunghezza));
        letti += lunghezza;
        return grezzo;
    }

    QJsonValue numero()
    {
        switch (byte() % 8) {
        case 0:
            // A double cannot hold this number exactly: it rounds up to 2^63, one past the largest
            // qint64.
            return 9223372036854775807.0;
        case 1:
            return static_cast<qint64>(-9223372036854775807LL - 1);
        case 2:
            return 1e300;
        case 3:
            return 2.5;
        default:
            // A signed byte, -128 to 127, gives small indices on both sides of the valid range.
            return static_cast<qint64>(static_cast<std::int8_t>(byte()));
        }
    }

    // Any value at all, nested a little.
    QJsonValue qualsiasi(int profondita = 0)
    {
        switch (byte() % 7) {
        case 0:
            return QJsonValue::Null;
        case 1:
            return byte() % 2 == 0;
        case 2:
            return numero();
        case 3:
            return testo();
        case 4:
            // The depth bound stops recursion at the fifth level, where arrays and objects come
            // out empty; without it a long run of bytes could nest as deep as the input is long.
            if (profondita < 4) {
                QJsonArray elenco;
                for (int n = byte() % 4; n > 0; --n)
                    elenco.append(qualsiasi(profondita + 1));
                return elenco;
            }
            return QJsonArray();
        case 5:
            if (profondita < 4)
                return QJsonObject{{testo(), qualsiasi(profondita + 1)}};
            return QJsonObject();
        default:
            // Inserting Undefined into a QJsonObject removes the key, so in proprieta() this is
            // one more way for a property to be missing.
            return QJsonValue::Undefined;
        }
    }

    // Usually what the schema asks, sometimes anything or nothing.
    void proprieta(QJsonObject& oggetto, const char* nome, QJsonValue atteso)
    {
        // The expected value was built before this byte is read, since it is an argument, so its
        // bytes are used up even when the property is left out or replaced. Six of the eight
        // outcomes keep it.
        switch (byte() % 8) {
        case 0:
            return;
        case 1:
            oggetto.insert(QString::fromLatin1(nome), qualsiasi());
            return;
        default:
            oggetto.insert(QString::fromLatin1(nome), atteso);
        }
    }

    QJsonValue compito()
    {
        if (byte() % 16 == 0)
            return qualsiasi();
        QJsonObject oggetto;
        proprieta(oggetto, "titolo", testo());
        proprieta(oggetto, "tempo", testo());
        proprieta(oggetto, "progetto", testo());
        proprieta(oggetto, "primaDi", numero());
        return oggetto;
    }

    QJsonValue risposta()
    {
        QJsonObject oggetto;
        proprieta(oggetto, "quanti", numero());
        QJsonArray compiti;
        // Up to 8 tasks, more than the 6 pieces verificaPezzi accepts, and "quanti" is read on its
        // own, so the stated number and the real one can disagree.
        for (int n = byte() % 9; n > 0; --n)
            compiti.append(compito());
        proprieta(oggetto, "compiti", compiti);
        return oggetto;
    }

private:
    const std::uint8_t* dati;
    std::size_t quanti;
    std::size_t letti = 0;
};

QJsonValue daTesto(const std::uint8_t* dati, std::size_t quanti)
{
    const QJsonDocument documento =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(quanti)));
    // Text that does not parse leaves a null document, which is not an array and whose object is
    // empty, so the reader then gets an empty object.
    return documento.isArray() ? QJsonValue(documento.array()) : QJsonValue(documento.object());
}

// Aborts instead of using assert, so that the checks also count in builds with NDEBUG; the fuzzer
// takes the abort as a crash and keeps the input.
void verifica(bool condizione)
{
    if (!condizione)
        std::abort();
}

void verificaPezzi(const std::vector<PezzoFrase>& pezzi, const std::vector<ProgettoNoto>& offerti)
{
    verifica(pezzi.size() <= 6);
    for (const PezzoFrase& p : pezzi) {
        // The size is cast to a signed type so that a negative index is compared as negative.
        if (p.primaDiIndice)
            verifica(*p.primaDiIndice >= 0 && *p.primaDiIndice < static_cast<qint64>(pezzi.size()));
        if (p.tempo)
            verifica(!p.tempo->isEmpty() && p.tempo->trimmed() == *p.tempo);
        if (p.progetto)
            verifica(Proposte::progetto(p.progetto, offerti).has_value());
    }
}

void verificaProposte(const std::vector<PropostaBozza>& proposte, std::size_t pezzi)
{
    verifica(proposte.size() <= pezzi);
    for (const PropostaBozza& p : proposte) {
        verifica(!p.titolo.isEmpty() && p.titolo.trimmed() == p.titolo);
        verifica(p.scadenza || !p.haOra);
        // A deadline without an hour stands for a whole day, so it must already be the start of
        // that day: taking the day's start again changes nothing.
        if (p.scadenza && !p.haOra)
            verifica(roma().inizioGiorno(*p.scadenza) == *p.scadenza);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    if (quanti == 0)
        return 0;
    const std::uint8_t scelta = dati[0];
    const auto& offerti = progetti(scelta);
    const QJsonValue valore = scelta & 0x80 ? daTesto(dati + 1, quanti - 1) : Ricetta(dati + 1, quanti - 1).risposta();
    std::vector<PezzoFrase> pezzi;
    try {
        // Only ErroreContenuto counts as a refusal. Any other exception leaves the function and
        // ends the run as a failure.
        pezzi = DivisoreApple::leggi(linguaggio::ContenutoGenerato(valore), frase(scelta), offerti);
    } catch (const linguaggio::ErroreContenuto&) {
        return 0;
    }
    verificaPezzi(pezzi, offerti);
    // A fixed moment makes each input repeatable. At 01:30 on this date Rome is half an hour from
    // the jump from 02:00 to 03:00, so "oggi alle 2:30" names an hour that this day does not have.
    const QDateTime oggi = QDateTime(QDate(2026, 3, 29), QTime(1, 30), QTimeZone("Europe/Rome")).toUTC();
    verificaProposte(Proposte::costruisci(pezzi, offerti, oggi, roma()), pezzi.size());
    return 0;
}
