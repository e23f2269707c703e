/*
 * Picks the first line of a drop's link list that valido accepts.
 */
#include "Zelbrani/ModelliVista/LinkMail.h"

#include <QMimeData>
#include <QUrl>

namespace LinkMail {

bool valido(const QString& testo)
{
    static const QString schema = QStringLiteral("message:");
    // The size test refuses a bare "message:", and the scheme matches in any case, so "Message:x"
    // goes on to the strict parse.
    return testo.size() > schema.size() && testo.left(schema.size()).toLower() == schema
        && QUrl(testo, QUrl::StrictMode).isValid();
}

std::optional<QString> daTrascinamento(const QMimeData& dati)
{
    // The list's own bytes: QUrl would rewrite the links it parses.
    const QString elenco = QString::fromUtf8(dati.data(QStringLiteral("text/uri-list")));
    for (const QString& riga : elenco.split(u'\n')) {
        // Lines of a uri-list end in CRLF, and those starting with # are comments.
        const QString link = riga.endsWith(u'\r') ? riga.chopped(1) : riga;
        if (!link.startsWith(u'#') && valido(link))
            return link;
    }
    return std::nullopt;
}

} // namespace LinkMail
