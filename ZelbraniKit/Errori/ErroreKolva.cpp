/*
 * Builds the log text of a typed error once, in the constructor, so that testo() and what() only
 * hand out stored data. comeTesto() joins name and payload and is also used for errors that don't
 * derive from ErroreKolva.
 */
#include "ZelbraniKit/Errori/ErroreKolva.h"

namespace {

// A text as the platform writes a string literal: in double quotes, with quotes,
// backslashes and control characters escaped.
QString citato(const QString& testo)
{
    QString fuori = QStringLiteral("\"");
    for (const QChar c : testo) {
        switch (c.unicode()) {
        case '"':
            fuori += QStringLiteral("\\\"");
            break;
        case '\\':
            fuori += QStringLiteral("\\\\");
            break;
        case '\n':
            fuori += QStringLiteral("\\n");
            break;
        case '\r':
            fuori += QStringLiteral("\\r");
            break;
        case '\t':
            fuori += QStringLiteral("\\t");
            break;
        case 0:
            fuori += QStringLiteral("\\0");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                fuori += QStringLiteral("\\u{%1}").arg(uint(c.unicode()), 0, 16);
            else
                fuori += c;
        }
    }
    return fuori + u'"';
}

} // namespace

QString ErroreKolva::comeTesto(const QString& nome, const QList<Campo>& campi)
{
    // No fields means no brackets, while one unlabelled empty field still shows as `("")`.
    if (campi.isEmpty())
        return nome;
    QStringList valori;
    for (const auto& [etichetta, valore] : campi)
        valori << (etichetta.isEmpty() ? citato(valore) : etichetta + QStringLiteral(": ") + citato(valore));
    return nome + u'(' + valori.join(QStringLiteral(", ")) + u')';
}

// testoUtf8 is made from testoErrore, so testoErrore must stay declared first in the class.
ErroreKolva::ErroreKolva(const QString& tipo, const QString& caso, const QList<Campo>& campi)
    : testoErrore(comeTesto(tipo + u'.' + caso, campi))
    , testoUtf8(testoErrore.toUtf8())
{
}

std::optional<QString> ErroreKolva::frase(AmbitoErrore) const
{
    return std::nullopt;
}
