/*
 * Recognizes which task or inbox item a reminder belongs to, from the text it carries. Links are
 * split by hand and compared exactly, while markers convert both ways between the bracketed text
 * in the notes and the key used by the store. compitoDi combines the link, the notes and the
 * remembered rows.
 */
#include "ZelbraniKit/Promemoria/PonteIPhone.h"

#include "Piattaforma/Persistenza/Valore.h"

#include <QUrl>

namespace {

// A link's parts as written: QUrl would lower-case the scheme and host and decode the host.
struct Link {
    // Views into the caller's text, valid only while that text lives.
    QStringView schema;
    QStringView host;
    QStringView percorso;
};

bool schemaValido(QStringView schema)
{
    if (schema.isEmpty() || !schema.front().isLetter() || schema.front().unicode() > 0x7F)
        return false;
    return std::all_of(schema.begin(), schema.end(), [](QChar c) {
        return c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.');
    });
}

std::optional<Link> leggiLink(QStringView testo)
{
    // Refuses a text without a colon and one that starts with it.
    const qsizetype duepunti = testo.indexOf(u':');
    if (duepunti <= 0 || !schemaValido(testo.left(duepunti)))
        return std::nullopt;
    Link link{testo.left(duepunti), {}, {}};
    QStringView resto = testo.mid(duepunti + 1);
    // Cut before the host is split off, so a slash inside a query is not taken for the path.
    for (const QChar fine : {u'?', u'#'}) {
        if (const qsizetype i = resto.indexOf(fine); i >= 0)
            resto = resto.left(i);
    }
    if (!resto.startsWith(u"//")) {
        link.percorso = resto;
        return link;
    }
    resto = resto.mid(2);
    const qsizetype barra = resto.indexOf(u'/');
    QStringView autorita = barra < 0 ? resto : resto.left(barra);
    link.percorso = barra < 0 ? QStringView() : resto.mid(barra);
    // Without an @ the index is -1, and adding 1 keeps the whole text.
    autorita = autorita.mid(autorita.lastIndexOf(u'@') + 1);
    const qsizetype porta = autorita.lastIndexOf(u':');
    // A colon starts a port only after a closing bracket: "compito:80" gives "compito", while
    // "[::1]" stays whole.
    link.host = porta >= 0 && porta > autorita.lastIndexOf(u']') ? autorita.left(porta) : autorita;
    return link;
}

// The path's last part, decoded, as the platform gives it: a trailing slash does not count.
QString ultimaParte(QStringView percorso)
{
    // "/a/ID//" gives "ID"; earlier parts of the path are ignored.
    while (percorso.endsWith(u'/'))
        percorso.chop(1);
    const QStringView parte = percorso.mid(percorso.lastIndexOf(u'/') + 1);
    return QUrl::fromPercentEncoding(parte.toUtf8());
}

} // namespace

std::optional<QUuid> PonteIPhone::compitoDelLink(const QString& url)
{
    const auto link = leggiLink(url);
    if (!link || link->schema != u"zelbrani" || link->host != u"compito")
        return std::nullopt;
    return persistenza::uuidDaTesto(ultimaParte(link->percorso));
}

std::optional<QString> PonteIPhone::segno(const QString& note)
{
    const QRegularExpressionMatch trovato = reSegno().match(note);
    if (!trovato.hasMatch())
        return std::nullopt;
    return QStringLiteral("kolva:") + trovato.captured(1);
}

QString PonteIPhone::note(const QString& note, const QString& segno)
{
    // Drops the six characters of "kolva:", undoing segno. An older marker in the notes is not
    // removed, so callers check for one first, as entrata does.
    const QString marcatore = QStringLiteral("[Kolva ") + segno.mid(6) + u']';
    const QString resto = note.trimmed();
    return resto.isEmpty() ? marcatore : resto + u'\n' + marcatore;
}

std::optional<QUuid> PonteIPhone::compitoDi(const VocePromemoria& voce) const
{
    if (voce.url) {
        if (const auto compito = compitoDelLink(*voce.url))
            return compito;
    }
    // Helps when the link field is missing or unreadable; 36 is the length of a UUID with its
    // hyphens.
    if (const qsizetype inizio = voce.note.indexOf(prefissoLink); inizio >= 0) {
        if (const auto compito = persistenza::uuidDaTesto(voce.note.mid(inizio + prefissoLink.size(), 36)))
            return compito;
    }
    // Last resort, for a row whose link and notes were both edited away.
    if (voce.id) {
        if (const auto trovata = righe_.constFind(*voce.id); trovata != righe_.cend())
            return *trovata;
    }
    return std::nullopt;
}
