/*
 * Fills translated formats with values. formatta walks the format once and asks segnaposto what
 * stands at each percent sign; whatever is not a placeholder with a value is copied through.
 */
#include "ZelbraniKit/Lingua/Formato.h"

#include <optional>

namespace {

QString comeTesto(const Argomento& argomento)
{
    // The value's own type decides, not the placeholder's: an integer given to "%@" is written in
    // decimal.
    if (const auto* testo = std::get_if<QString>(&argomento))
        return *testo;
    return QString::number(std::get<qint64>(argomento));
}

struct Segnaposto {
    qsizetype lunghezza;
    // Counted from 1 when the format names it ("%2$@"), else none: the next value in turn.
    std::optional<qsizetype> posizione;
};

// The placeholder at the start of `resto`, which begins with "%".
std::optional<Segnaposto> segnaposto(QStringView resto)
{
    // For "%2$@", `cifre` stops at 2, on the "$"; the position is 2, `inizio` becomes 3 and the
    // length 4. In "%1" no "$" follows, so `inizio` stays 1, the digit matches no type and the
    // result is none.
    qsizetype cifre = 1;
    while (cifre < resto.size() && resto[cifre].isDigit() && resto[cifre].unicode() < 128)
        ++cifre;
    std::optional<qsizetype> posizione;
    qsizetype inizio = 1;
    if (cifre > 1 && cifre < resto.size() && resto[cifre] == u'$') {
        posizione = resto.mid(1, cifre - 1).toLongLong();
        inizio = cifre + 1;
    }
    const QStringView tipo = resto.mid(inizio);
    if (tipo.startsWith(u"@"))
        return Segnaposto{inizio + 1, posizione};
    if (tipo.startsWith(u"lld"))
        return Segnaposto{inizio + 3, posizione};
    return std::nullopt;
}

} // namespace

QString formatta(const QString& formato, std::initializer_list<Argomento> argomenti)
{
    QString risultato;
    risultato.reserve(formato.size());
    qsizetype prossimo = 0;
    for (qsizetype i = 0; i < formato.size(); ++i) {
        const QStringView resto = QStringView(formato).mid(i);
        if (resto.startsWith(u"%%")) {
            risultato += u'%';
            ++i;
            continue;
        }
        const auto trovato = resto.startsWith(u'%') ? segnaposto(resto) : std::nullopt;
        // Only unnumbered placeholders advance `prossimo`: "%2$@ %@" takes the second value, then
        // the first. Position 0, also the result of a number too large to read, gives -1 and stays
        // as written.
        const qsizetype indice = trovato ? (trovato->posizione ? *trovato->posizione - 1 : prossimo++) : -1;
        if (indice >= 0 && indice < qsizetype(argomenti.size())) {
            risultato += comeTesto(argomenti.begin()[indice]);
            // One less than the length, since the loop adds one itself.
            i += trovato->lunghezza - 1;
        } else {
            risultato += formato[i];
        }
    }
    return risultato;
}
