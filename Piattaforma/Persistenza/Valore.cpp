/*
 * Converts identifiers and dates to and from the forms kept in the database.
 */
#include "Piattaforma/Persistenza/Valore.h"

#include <QRegularExpression>

#include <cmath>

namespace persistenza {

namespace {
constexpr qint64 msDal1970Al2001 = 978307200000LL;
}

QString testoUUID(const QUuid& uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> uuidDaTesto(const QString& testo)
{
    // The shape is checked first because QUuid::fromString also accepts other spellings, such as
    // one with braces.
    static const QRegularExpression forma(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}")));
    if (testo.size() != 36 || !forma.match(testo).hasMatch())
        return std::nullopt;
    return QUuid::fromString(testo);
}

double secondiDal2001(const QDateTime& istante)
{
    // For 2001-01-01T00:00:01.500Z this is (978307201500 - 978307200000) / 1000, or 1.5.
    return double(istante.toMSecsSinceEpoch() - msDal1970Al2001) / 1000.0;
}

QDateTime dataDaSecondiDal2001(double secondi)
{
    // Far beyond any real date, and small enough that milliseconds fit in 64 bits.
    if (!std::isfinite(secondi) || std::fabs(secondi) > 1e15)
        return QDateTime();
    // Rounding, not truncating, absorbs the small error a fraction picks up as a double, which
    // could otherwise lose a millisecond.
    return QDateTime::fromMSecsSinceEpoch(std::llround(secondi * 1000.0) + msDal1970Al2001, Qt::UTC);
}

} // namespace persistenza
