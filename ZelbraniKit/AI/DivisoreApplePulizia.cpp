/*
 * Cleans the list of pieces and decides whether a sentence names a project, both by comparing
 * folded words. ripulisci() drops repeated titles, then near repeats while the model's count
 * allows it, and last renumbers the links. Until that last step links refer to positions in the
 * list received, which Tenuti carries beside the pieces. nominato() uses the same word form to
 * look for whole names in the sentence.
 */
#include "ZelbraniKit/AI/ChiavePiegata.h"
#include "ZelbraniKit/AI/DivisoreApple.h"
#include "ZelbraniKit/AI/Proposte.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <map>

namespace {

bool alfanumerico(char32_t c)
{
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

// Compares whole keys: "Prima però" folds to "prima pero" and matches, while "prima di Natale"
// does not and stays a time.
bool tempoDiPrima(const std::optional<QString>& tempo)
{
    static const QSet<QString> chiavi{QStringLiteral("prima"), QStringLiteral("prima pero"),
                                      QStringLiteral("pero prima")};
    return tempo && chiavi.contains(chiavePiegata(*tempo));
}

bool viciniDiParole(const QSet<QString>& a, const QSet<QString>& b)
{
    // An empty set is contained in every set, so without this a title with no counted words would
    // pass as a repeat of any other.
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a.contains(b) || b.contains(a))
        return true;
    const auto comuni = static_cast<double>(QSet<QString>(a).intersect(b).size());
    const auto tutte = static_cast<double>(QSet<QString>(a).unite(b).size());
    // Shared words over all words, at least two thirds. Two sets of five with four in common give
    // 4/6 and match; two sets of four with three in common give 3/5 and do not.
    return comuni / tutte >= 0.6666666666666666;
}

// The two vectors run in parallel: whatever is erased from one must be erased from the other at
// the same index.
struct Tenuti {
    std::vector<PezzoFrase> pezzi;
    std::vector<qint64> posizioni; // where each piece stood in the list received
};

// Drops pieces whose title repeats an earlier one; "prima" as time words is a link.
Tenuti senzaDoppi(const std::vector<PezzoFrase>& pezzi)
{
    Tenuti tenuti;
    QSet<QString> viste;
    for (qsizetype i = 0; i < static_cast<qsizetype>(pezzi.size()); ++i) {
        const QString chiave = chiavePiegata(pezzi[i].titolo);
        if (viste.contains(chiave))
            continue;
        viste.insert(chiave);
        PezzoFrase pezzo = pezzi[i];
        if (tempoDiPrima(pezzo.tempo)) {
            pezzo.tempo.reset();
            // A link the model gave wins; otherwise the piece is linked to the last one kept, by
            // its received position. If pieces 0 and 1 have the same title and piece 2 has the
            // time "prima però", piece 2 gets link 0. A first piece has nothing to point to and
            // just loses the time.
            if (!pezzo.primaDiIndice && !tenuti.posizioni.empty())
                pezzo.primaDiIndice = tenuti.posizioni.back();
        }
        tenuti.pezzi.push_back(std::move(pezzo));
        tenuti.posizioni.push_back(i);
    }
    return tenuti;
}

// From the back, removes a piece that says again what an earlier one says, while the
// model's count says there are too many.
void senzaQuasiDoppi(Tenuti& tenuti, qint64 quanti)
{
    std::vector<QSet<QString>> parole;
    for (const PezzoFrase& p : tenuti.pezzi)
        parole.push_back(DivisoreApple::paroleTitolo(p.titolo));
    // Going backwards keeps the indexes valid: erasing at f shifts only pieces already examined.
    // The first piece is never removed.
    for (auto c = static_cast<qint64>(tenuti.pezzi.size()); c >= 2; --c) {
        const auto rimasti = static_cast<qint64>(tenuti.pezzi.size());
        // With a count of 3 and five pieces, removal stops once three are left. A count of 1 or
        // less sets no such limit, and each piece is compared until one remains or the loop ends.
        if (quanti > 1 ? rimasti <= quanti : rimasti < 2)
            break;
        const auto f = static_cast<std::size_t>(c - 1);
        for (std::size_t j = 0; j < f; ++j) {
            if (!viciniDiParole(parole[f], parole[j]))
                continue;
            tenuti.pezzi.erase(tenuti.pezzi.begin() + static_cast<std::ptrdiff_t>(f));
            tenuti.posizioni.erase(tenuti.posizioni.begin() + static_cast<std::ptrdiff_t>(f));
            parole.erase(parole.begin() + static_cast<std::ptrdiff_t>(f));
            break;
        }
    }
}

// Links follow their targets to the new positions; a link to a piece that is gone goes.
void rinumeraLegami(Tenuti& tenuti)
{
    // Maps received positions to new ones. If positions 0, 2 and 3 were kept, a link to 2 becomes
    // 1 and a link to 1 is cleared.
    std::map<qint64, qint64> nuove;
    for (std::size_t i = 0; i < tenuti.posizioni.size(); ++i)
        nuove.emplace(tenuti.posizioni[i], static_cast<qint64>(i));
    for (PezzoFrase& p : tenuti.pezzi) {
        if (!p.primaDiIndice)
            continue;
        const auto trovata = nuove.find(*p.primaDiIndice);
        p.primaDiIndice = trovata == nuove.end() ? std::nullopt : std::optional(trovata->second);
    }
}

} // namespace

QString DivisoreApple::parole(const QString& testo)
{
    QList<uint> punti = testo.toUcs4();
    // Works on whole code points, so letters outside the basic plane are judged correctly.
    // Punctuation becomes a blank: "l'iva" gives "l iva".
    for (uint& c : punti) {
        if (!alfanumerico(c))
            c = ' ';
    }
    const QString forma = QString::fromUcs4(reinterpret_cast<const char32_t*>(punti.constData()), punti.size());
    return forma.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

QSet<QString> DivisoreApple::paroleTitolo(const QString& titolo)
{
    static const QSet<QString> vuote{QStringLiteral("del"),   QStringLiteral("della"), QStringLiteral("dei"),
                                     QStringLiteral("delle"), QStringLiteral("per"),   QStringLiteral("con"),
                                     QStringLiteral("gli")};
    QSet<QString> insieme;
    for (const QString& parola : parole(chiavePiegata(titolo)).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Five characters let forms of a word meet: "chiamare" and "chiama" both give "chiam".
        // "Chiamare il commercialista per l'IVA" becomes chiam, comme, iva.
        if (caratteri(parola) >= 3 && !vuote.contains(parola))
            insieme.insert(primiCaratteri(parola, 5));
    }
    return insieme;
}

std::vector<PezzoFrase> DivisoreApple::ripulisci(const std::vector<PezzoFrase>& pezzi, qint64 quanti)
{
    Tenuti tenuti = senzaDoppi(pezzi);
    senzaQuasiDoppi(tenuti, quanti);
    // Has to be last, since both steps before it remove pieces and the first may add links by
    // received position.
    rinumeraLegami(tenuti);
    return std::move(tenuti.pezzi);
}

bool DivisoreApple::nominato(const QString& scelta, const QString& frase, const std::vector<ProgettoNoto>& progetti)
{
    const std::optional<QUuid> id = Proposte::progetto(scelta, progetti);
    if (!id)
        return false;
    const auto progetto = std::find_if(progetti.begin(), progetti.end(), [&](const auto& p) { return p.id == *id; });
    if (progetto == progetti.end())
        return false;

    QStringList nomi = QStringList{progetto->nome} + progetto->abbreviazioni;
    const QStringList parti = progetto->nome.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The first word of a name is enough if it has four characters or more: "Casa Nuova" is named
    // by "casa", but "Via Roma" is not named by "via".
    if (!parti.isEmpty() && caratteri(parti.first()) >= 4)
        nomi.append(parti.first());

    // The blanks at both ends make matches fall on whole words: " al " is found in " per al entro
    // " but not inside "alfa".
    const QString forma = QLatin1Char(' ') + parole(chiavePiegata(frase)) + QLatin1Char(' ');
    return std::any_of(nomi.begin(), nomi.end(), [&](const QString& nome) {
        const QString suaForma = parole(chiavePiegata(nome));
        // An empty form would search for two blanks, which a sentence without any words does
        // contain.
        return !suaForma.isEmpty() && forma.contains(QLatin1Char(' ') + suaForma + QLatin1Char(' '));
    });
}
