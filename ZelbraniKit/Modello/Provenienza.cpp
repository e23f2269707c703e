/*
 * Turns an origin into its stored text and back, reading by comparison with what writing gives, so
 * both directions agree.
 */
#include "ZelbraniKit/Modello/Provenienza.h"

QString raw(Provenienza p)
{
    switch (p) {
    case Provenienza::iphone:
        return QStringLiteral("iphone");
    case Provenienza::promemoria:
        return QStringLiteral("promemoria");
    case Provenienza::mac:
        break;
    }
    return QStringLiteral("mac");
}

std::optional<Provenienza> provenienzaDaRaw(const QString& testo)
{
    // The match is exact: "Mac" finds none.
    for (auto p : {Provenienza::mac, Provenienza::iphone, Provenienza::promemoria})
        if (raw(p) == testo)
            return p;
    return std::nullopt;
}
