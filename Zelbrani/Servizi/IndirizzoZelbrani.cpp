/*
 * Reads the host by narrowing a view over the raw link: character check, scheme, authority up to
 * the first `/`, `?` or `#`, then user and port cut away.
 */
#include "Zelbrani/Servizi/IndirizzoZelbrani.h"

namespace {

// Longer links come from nowhere we know; a link with blanks or control characters is
// not a URL at all.
constexpr qsizetype lunghezzaMassima = 4096;

bool leggibile(const QString& indirizzo)
{
    if (indirizzo.size() > lunghezzaMassima)
        return false;
    for (const QChar c : indirizzo)
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F || c.isSpace())
            return false;
    return true;
}

// A port is digits only, or nothing at all.
bool soloCifre(QStringView testo)
{
    for (const QChar c : testo)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

std::optional<QString> ospiteZelbrani(const QString& indirizzo)
{
    static const QString inizio = QStringLiteral("zelbrani://");
    if (!leggibile(indirizzo) || !indirizzo.startsWith(inizio))
        return std::nullopt;
    QStringView autorita = QStringView(indirizzo).mid(inizio.size());
    for (qsizetype i = 0; i < autorita.size(); ++i)
        if (autorita[i] == u'/' || autorita[i] == u'?' || autorita[i] == u'#') {
            autorita = autorita.left(i);
            break;
        }
    // The last `@` ends the user part, so `a@b@casa` gives `casa`.
    const qsizetype utente = autorita.lastIndexOf(u'@');
    if (utente >= 0)
        autorita = autorita.mid(utente + 1);
    // In brackets the port is sought just after `]`: in `[::1]:80` that is index 5, leaving
    // `[::1]`. A missing `]` gives 0, where `[` is not a colon, so the link is refused. Without
    // brackets, no colon gives -1 and skips the port check.
    const qsizetype porta = autorita.startsWith(u'[') ? autorita.indexOf(u']') + 1 : autorita.indexOf(u':');
    if (porta >= 0) {
        if (!soloCifre(autorita.mid(porta + 1)) || (porta < autorita.size() && autorita[porta] != u':'))
            return std::nullopt;
        autorita = autorita.left(porta);
    }
    if (autorita.isEmpty())
        return std::nullopt;
    return autorita.toString();
}
