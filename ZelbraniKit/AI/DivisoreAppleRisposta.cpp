/*
 * Turns the model's structured answer into sentence pieces. leggi() reads the declared count and
 * the task list, refuses a list that is too long, and fills one piece per task, leaving out a
 * project the sentence does not name and time words that mean none. ripulisci() gets the pieces
 * last, together with the declared count.
 */
#include "Piattaforma/Linguaggio/ContenutoGenerato.h"
#include "ZelbraniKit/AI/ChiavePiegata.h"
#include "ZelbraniKit/AI/DivisoreApple.h"

#include <limits>

namespace {

using linguaggio::ContenutoGenerato;

// The schema admits no more; an answer with more was not constrained by it.
constexpr qsizetype massimoCompiti = 6;

bool tempoVuoto(const QString& tempo)
{
    // The lookup uses folded keys, so an entry added here must be written in its folded form.
    static const QSet<QString> vuoti{QString(), QStringLiteral("nessuno"), QStringLiteral("vuoto"),
                                     QStringLiteral("-")};
    return vuoti.contains(chiavePiegata(tempo));
}

// The model numbers tasks from 1; the smallest integer has no position before it.
std::optional<qint64> indiceDa(std::optional<qint64> numero)
{
    if (!numero || *numero == std::numeric_limits<qint64>::min())
        return std::nullopt;
    // Task 1 becomes position 0 and task 3 position 2; a 0 gives -1, so a position from here may
    // still lie outside the list.
    return *numero - 1;
}

qint64 quantiDa(const ContenutoGenerato& risposta)
{
    try {
        return risposta.intero(QStringLiteral("quanti"));
    } catch (const linguaggio::ErroreContenuto&) {
        // A count that cannot be read does not cost the whole answer: the largest allowed one, 6,
        // stands in for it.
        return massimoCompiti;
    }
}

} // namespace

std::vector<PezzoFrase> DivisoreApple::leggi(const ContenutoGenerato& risposta, const QString& frase,
                                             const std::vector<ProgettoNoto>& progetti)
{
    const qint64 quanti = quantiDa(risposta);
    const QList<ContenutoGenerato> compiti = risposta.elenco(QStringLiteral("compiti"));
    if (compiti.size() > massimoCompiti)
        throw linguaggio::ErroreContenuto("la proprietà «compiti» ha più elementi di quanti ne ammette");

    std::vector<PezzoFrase> pezzi;
    pezzi.reserve(compiti.size());
    for (const ContenutoGenerato& compito : compiti) {
        PezzoFrase pezzo;
        const QString progetto = compito.testo(QStringLiteral("progetto"));
        if (nominato(progetto, frase, progetti))
            pezzo.progetto = progetto;
        const QString tempo = compito.testo(QStringLiteral("tempo")).trimmed();
        if (!tempoVuoto(tempo))
            pezzo.tempo = tempo;
        pezzo.primaDiIndice = indiceDa(compito.interoFacoltativo(QStringLiteral("primaDi")));
        pezzo.titolo = compito.testo(QStringLiteral("titolo"));
        pezzi.push_back(std::move(pezzo));
    }
    return ripulisci(pezzi, quanti);
}
