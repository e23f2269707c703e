/*
 * Parses iCalendar text into a tree of components and writes the tree back folded, with content
 * lines held as raw bytes in between. leggi unfolds the text and then nests the components with an
 * explicit stack; testo walks the tree recursively and folds on the way out. The free functions
 * cut one unfolded line into name, parameters and value, and the member lookups are built on them.
 * Names are upper-cased before they are compared, so callers must pass property, parameter and
 * component names in upper case.
 */
#include "Piattaforma/Agenda/CalDAV/ComponenteIcal.h"

namespace agenda {

namespace {

// Far beyond any real object; a server that sends more is not followed.
constexpr qsizetype massimoTesto = 4 * 1024 * 1024;
constexpr qsizetype massimoRighe = 50000;
constexpr int massimaProfondita = 8;

// A line that begins with a space or tab is joined to the one before, less that one character:
// "SUMMARY:ab" then " cd" gives "SUMMARY:abcd". Lines may end in CRLF or a bare LF, and empty ones
// are dropped.
QList<QByteArray> spiegate(const QByteArray& testo)
{
    QList<QByteArray> righe;
    for (QByteArray r : testo.split('\n')) {
        if (r.endsWith('\r'))
            r.chop(1);
        if (!righe.isEmpty() && !r.isEmpty() && (r.at(0) == ' ' || r.at(0) == '\t'))
            righe.last().append(r.mid(1));
        else if (!r.isEmpty())
            righe.append(r);
    }
    return righe;
}

// Where the value starts: the first colon outside a quoted parameter value.
qsizetype duePunti(const QByteArray& riga)
{
    bool virgolette = false;
    for (qsizetype i = 0; i < riga.size(); ++i) {
        if (riga.at(i) == '"')
            virgolette = !virgolette;
        else if (riga.at(i) == ':' && !virgolette)
            return i;
    }
    return -1;
}

// A line with neither ';' nor ':' is all name.
qsizetype fineNome(const QByteArray& riga)
{
    for (qsizetype i = 0; i < riga.size(); ++i) {
        if (riga.at(i) == ';' || riga.at(i) == ':')
            return i;
    }
    return riga.size();
}

// Each ";NAME=value" of a line, quotes left as written.
QList<QByteArray> parametriSeparati(const QByteArray& riga)
{
    QList<QByteArray> fuori;
    const QByteArray p = parametriDi(riga);
    bool virgolette = false;
    qsizetype inizio = -1;
    for (qsizetype i = 0; i <= p.size(); ++i) {
        // A made-up ';' past the end closes the last parameter inside the loop.
        const char c = i < p.size() ? p.at(i) : ';';
        if (c == '"')
            virgolette = !virgolette;
        if (c == ';' && !virgolette) {
            // The text starts with ';', so the first one only opens a parameter. ";A=1;B="x;y""
            // gives A=1 and B="x;y", the quoted ';' being no separator.
            if (inizio >= 0)
                fuori.append(p.mid(inizio, i - inizio));
            inizio = i + 1;
        }
    }
    return fuori;
}

QByteArray nomeParametro(const QByteArray& p)
{
    const qsizetype uguale = p.indexOf('=');
    return (uguale < 0 ? p : p.left(uguale)).toUpper();
}

// Cuts a line into pieces of 75 octets and then 74, because the space that opens a continuation
// counts too. An ASCII line of 160 octets goes out as 75, 74 and 11.
void piega(QByteArray& fuori, const QByteArray& riga)
{
    qsizetype i = 0;
    qsizetype limite = 75;
    while (riga.size() - i > limite) {
        // The cut moves back over UTF-8 continuation bytes but leaves at least one byte in the
        // piece, so the loop advances even on bytes that are not UTF-8.
        qsizetype taglio = i + limite;
        // Never inside a UTF-8 sequence.
        while (taglio > i + 1 && (static_cast<unsigned char>(riga.at(taglio)) & 0xC0) == 0x80)
            --taglio;
        fuori.append(riga.mid(i, taglio - i)).append("\r\n ");
        i = taglio;
        limite = 74;
    }
    fuori.append(riga.mid(i)).append("\r\n");
}

} // namespace

std::optional<ComponenteIcal> ComponenteIcal::leggi(const QByteArray& testo)
{
    if (testo.size() > massimoTesto)
        return std::nullopt;
    const QList<QByteArray> righe = spiegate(testo);
    if (righe.size() > massimoRighe)
        return std::nullopt;
    std::vector<ComponenteIcal> pila;
    std::optional<ComponenteIcal> radice;
    for (const QByteArray& r : righe) {
        // The outermost component has closed already, so any further line refuses the text, a
        // second component beside the first included.
        if (radice)
            return std::nullopt;
        const QByteArray nome = nomeDi(r);
        if (nome == "BEGIN") {
            if (pila.size() >= massimaProfondita)
                return std::nullopt;
            // The type is kept in upper case, so that END and figliDi match whatever case the text
            // used.
            pila.push_back({valoreDi(r).trimmed().toUpper(), {}, {}});
        } else if (nome == "END") {
            if (pila.empty() || valoreDi(r).trimmed().toUpper() != pila.back().tipo)
                return std::nullopt;
            // Moved out before pop_back destroys it, then handed to the parent, which is now on
            // top of the stack.
            ComponenteIcal fatto = std::move(pila.back());
            pila.pop_back();
            if (pila.empty())
                radice = std::move(fatto);
            else
                pila.back().figli.push_back(std::move(fatto));
        } else if (pila.empty() || duePunti(r) < 0) {
            // One content line outside a component, or without a colon outside quotes, refuses the
            // whole text rather than being skipped.
            return std::nullopt;
        } else {
            pila.back().righe.append(r);
        }
    }
    // Still empty when the text had no lines or the outermost END never came.
    return radice;
}

QByteArray ComponenteIcal::testo() const
{
    QByteArray fuori;
    piega(fuori, "BEGIN:" + tipo);
    for (const QByteArray& r : righe)
        piega(fuori, r);
    for (const ComponenteIcal& f : figli)
        fuori.append(f.testo());
    piega(fuori, "END:" + tipo);
    return fuori;
}

QList<QByteArray> ComponenteIcal::proprieta(const QByteArray& nome) const
{
    QList<QByteArray> fuori;
    for (const QByteArray& r : righe) {
        if (nomeDi(r) == nome)
            fuori.append(r);
    }
    return fuori;
}

// Gives the whole line, parameters included; valoreDi takes the value out of it.
std::optional<QByteArray> ComponenteIcal::prima(const QByteArray& nome) const
{
    for (const QByteArray& r : righe) {
        if (nomeDi(r) == nome)
            return r;
    }
    return std::nullopt;
}

// Going backwards keeps the indexes still to visit valid, and the last match met is the first in
// the text, so `posto` ends there. With lines A, X, B, X, setting X to Y gives A, Y, B. An empty
// `nuove` just removes.
void ComponenteIcal::imposta(const QByteArray& nome, const QList<QByteArray>& nuove)
{
    qsizetype posto = -1;
    for (qsizetype i = righe.size() - 1; i >= 0; --i) {
        if (nomeDi(righe.at(i)) == nome) {
            righe.removeAt(i);
            posto = i;
        }
    }
    if (posto < 0)
        posto = righe.size();
    for (qsizetype i = 0; i < nuove.size(); ++i)
        righe.insert(posto + i, nuove.at(i));
}

// The pointers lead into `figli`: adding or erasing children makes them dangle.
std::vector<ComponenteIcal*> ComponenteIcal::figliDi(const QByteArray& t)
{
    std::vector<ComponenteIcal*> fuori;
    for (ComponenteIcal& f : figli) {
        if (f.tipo == t)
            fuori.push_back(&f);
    }
    return fuori;
}

std::vector<const ComponenteIcal*> ComponenteIcal::figliDi(const QByteArray& t) const
{
    std::vector<const ComponenteIcal*> fuori;
    for (const ComponenteIcal& f : figli) {
        if (f.tipo == t)
            fuori.push_back(&f);
    }
    return fuori;
}

QByteArray nomeDi(const QByteArray& riga)
{
    return riga.left(fineNome(riga)).trimmed().toUpper();
}

QByteArray parametriDi(const QByteArray& riga)
{
    const qsizetype n = fineNome(riga);
    const qsizetype v = duePunti(riga);
    // Empty too when the name is followed directly by the colon.
    return v < 0 || v <= n ? QByteArray() : riga.mid(n, v - n);
}

QByteArray valoreDi(const QByteArray& riga)
{
    const qsizetype v = duePunti(riga);
    return v < 0 ? QByteArray() : riga.mid(v + 1);
}

std::optional<QByteArray> parametro(const QByteArray& riga, const QByteArray& nome)
{
    for (const QByteArray& p : parametriSeparati(riga)) {
        if (nomeParametro(p) != nome)
            continue;
        // Without '=' indexOf gives -1, so the whole parameter text serves as its value.
        QByteArray v = p.mid(p.indexOf('=') + 1);
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return std::nullopt;
}

// The kept parameters go just before the value's colon: "SUMMARY:new" with
// "SUMMARY;LANGUAGE=it:old" gives "SUMMARY;LANGUAGE=it:new". `nuova` must have that colon, since
// it is split there.
QByteArray conParametriDi(const QByteArray& nuova, const QByteArray& vecchia, const QList<QByteArray>& via)
{
    QList<QByteArray> propri;
    for (const QByteArray& p : parametriSeparati(nuova))
        propri.append(nomeParametro(p));
    QByteArray aggiunti;
    for (const QByteArray& p : parametriSeparati(vecchia)) {
        const QByteArray n = nomeParametro(p);
        if (!propri.contains(n) && !via.contains(n))
            aggiunti.append(';').append(p);
    }
    const qsizetype v = duePunti(nuova);
    return nuova.left(v) + aggiunti + nuova.mid(v);
}

} // namespace agenda
