/*
 * Writes JSON straight into a byte buffer, in the order the caller makes its calls. `chiave` goes
 * before each value of an object and `elemento` before each value of a list; these two place the
 * commas, and the value calls add none. The single flag `primo_` says whether the next entry is
 * the first of its container. Nothing checks that openings and closings match, so the caller must
 * pair them.
 */
#include "Piattaforma/Agenda/ScritturaJson.h"

#include <QCborValue>
#include <QJsonValue>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace agenda {

namespace {

// Expects 0 to 15: 11 gives 'b'.
char cifra(uint valore)
{
    return char(valore < 10 ? '0' + valore : 'a' + valore - 10);
}

// For code points from 0x80 up, as ASCII is written elsewhere. The first byte carries the top bits
// and each later one six more: U+20AC becomes E2 82 AC.
void utf8(QByteArray& byte, char32_t punto)
{
    if (punto < 0x800) {
        byte += char(0xC0 | (punto >> 6));
    } else if (punto < 0x10000) {
        byte += char(0xE0 | (punto >> 12));
        byte += char(0x80 | ((punto >> 6) & 0x3F));
    } else {
        byte += char(0xF0 | (punto >> 18));
        byte += char(0x80 | ((punto >> 12) & 0x3F));
        byte += char(0x80 | ((punto >> 6) & 0x3F));
    }
    byte += char(0x80 | (punto & 0x3F));
}

void escape(QByteArray& byte, char16_t unita)
{
    byte += "\\u";
    for (int spostamento = 12; spostamento >= 0; spostamento -= 4)
        byte += cifra((unita >> spostamento) & 0xF);
}

void ascii(QByteArray& byte, char16_t u)
{
    switch (u) {
    case u'"':
        byte += "\\\"";
        return;
    case u'\\':
        byte += "\\\\";
        return;
    case u'\b':
        byte += "\\b";
        return;
    case u'\f':
        byte += "\\f";
        return;
    case u'\n':
        byte += "\\n";
        return;
    case u'\r':
        byte += "\\r";
        return;
    case u'\t':
        byte += "\\t";
        return;
    default:
        break;
    }
    if (u < 0x20)
        escape(byte, u);
    else
        byte += char(u);
}

} // namespace

void ScritturaJson::separa()
{
    if (!primo_)
        byte_ += ',';
    primo_ = false;
}

void ScritturaJson::apriOggetto()
{
    byte_ += '{';
    primo_ = true;
}

void ScritturaJson::chiudiOggetto()
{
    byte_ += '}';
    // The closed container was itself an entry of the outer one, so what follows there needs a
    // comma. This is why one flag is enough at any depth: in {"a":[],"b":1} the closing bracket
    // leaves it false and "b" gets its comma.
    primo_ = false;
}

void ScritturaJson::apriElenco()
{
    byte_ += '[';
    primo_ = true;
}

void ScritturaJson::chiudiElenco()
{
    byte_ += ']';
    primo_ = false;
}

void ScritturaJson::chiave(const char* nome)
{
    separa();
    byte_ += '"';
    // Written without escaping, so the name must hold no quote, backslash or control character.
    byte_ += nome;
    byte_ += "\":";
}

void ScritturaJson::elemento()
{
    separa();
}

// As Qt escapes: quote, backslash and control characters; the rest as UTF-8, and a lone
// surrogate as its \u escape.
void ScritturaJson::testo(const QString& valore)
{
    byte_ += '"';
    const char16_t* c = reinterpret_cast<const char16_t*>(valore.constData());
    const char16_t* const fine = c + valore.size();
    // Text that needs no escaping, the empty string included, is copied whole; one other character
    // sends it all through the loop below.
    if (std::all_of(c, fine, [](char16_t u) { return u >= 0x20 && u < 0x80 && u != u'"' && u != u'\\'; })) {
        byte_ += valore.toLatin1();
        byte_ += '"';
        return;
    }
    while (c != fine) {
        // A high surrogate takes the next unit with it only if that is a low one: D83D DE00
        // becomes the four bytes F0 9F 98 80. The end is tested before looking ahead, so a high
        // surrogate in last place is escaped.
        const char16_t u = *c++;
        if (u < 0x80)
            ascii(byte_, u);
        else if (!QChar::isSurrogate(u))
            utf8(byte_, u);
        else if (QChar::isHighSurrogate(u) && c != fine && QChar::isLowSurrogate(*c))
            utf8(byte_, QChar::surrogateToUcs4(u, *c++));
        else
            escape(byte_, u);
    }
    byte_ += '"';
}

void ScritturaJson::booleano(bool valore)
{
    byte_ += valore ? "true" : "false";
}

// QJsonValue keeps a whole double of moderate size as an integer, and its writer prints the two
// kinds differently (1000000 against 1e+06).
void ScritturaJson::numero(double valore)
{
    const QCborValue comeQt = QCborValue::fromJsonValue(QJsonValue(valore));
    // Whole numbers that Qt holds as integers print all their digits, others the shortest form
    // that reads back the same, such as 0.5. JSON has no infinity or NaN, so those become null.
    if (comeQt.isInteger())
        byte_ += QByteArray::number(comeQt.toInteger());
    else if (std::isfinite(valore))
        byte_ += QByteArray::number(valore, 'g', QLocale::FloatingPointShortest);
    else
        byte_ += "null";
}

} // namespace agenda
