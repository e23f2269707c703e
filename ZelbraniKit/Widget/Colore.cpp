/*
 * Turns a colour text into four components from 0 to 1. The text is trimmed, stripped of "#" and
 * parsed in base 16 only when exactly six characters remain; a failure at any step ends in the
 * same grey, so the caller gets no error.
 */
#include "ZelbraniKit/Widget/Colore.h"

#include <QString>

#include <optional>

namespace {

bool spazio(QChar c)
{
    // A line break is in neither group, so it stays in the text and makes it unreadable.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QStringView senzaSpazi(QStringView testo)
{
    while (!testo.isEmpty() && spazio(testo.front()))
        testo = testo.sliced(1);
    while (!testo.isEmpty() && spazio(testo.back()))
        testo.chop(1);
    return testo;
}

std::optional<int> cifra(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return std::nullopt;
}

// An unsigned number in base 16 with an optional sign, ASCII digits only; the six
// characters it is given always fit in 32 bits.
std::optional<quint32> esadecimaleSenzaSegno(QStringView testo)
{
    const bool negativo = testo.startsWith(u'-');
    if (negativo || testo.startsWith(u'+'))
        testo = testo.sliced(1);
    if (testo.isEmpty())
        return std::nullopt;
    quint32 numero = 0;
    for (const QChar c : testo) {
        const auto valore = cifra(c);
        if (!valore)
            return std::nullopt;
        numero = numero * 16 + quint32(*valore);
    }
    // A minus sign passes only before zeros: "-00000" gives 0, "-00001" gives nothing.
    if (negativo && numero != 0)
        return std::nullopt;
    return quint32(numero);
}

} // namespace

Colore Colore::esadecimale(const QString& testo)
{
    QString cifre = senzaSpazi(testo).toString();
    cifre.remove(u'#');
    // The six characters include a sign, so "+12345" reads as 0x012345; a three-digit short form
    // gives grey.
    const auto numero = cifre.size() == 6 ? esadecimaleSenzaSegno(cifre) : std::nullopt;
    if (!numero)
        return grigio();
    // "FF8000" gives 1.0, 128/255 (about 0.502) and 0.
    return Colore{((*numero >> 16) & 0xFF) / 255.0, ((*numero >> 8) & 0xFF) / 255.0, (*numero & 0xFF) / 255.0, 1};
}

Colore Colore::grigio()
{
    return Colore{142 / 255.0, 142 / 255.0, 147 / 255.0, 1};
}
