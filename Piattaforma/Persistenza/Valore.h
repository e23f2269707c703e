#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <cstring>
#include <optional>

namespace persistenza {

// Identifiers are written as uppercase 8-4-4-4-12 text without braces.
QString testoUUID(const QUuid& uuid);
// Strict: exactly 36 characters, hyphens in place, hexadecimal digits of either case.
std::optional<QUuid> uuidDaTesto(const QString& testo);

// Dates are stored as seconds since 2001-01-01T00:00:00Z, as a double.
double secondiDal2001(const QDateTime& istante);
QDateTime dataDaSecondiDal2001(double secondi);

// How a field's value travels to and from its SQLite column.
// Columns hold NULL (an invalid QVariant), an integer, a double or a text.
template <class V>
struct Valore;

template <>
struct Valore<QString> {
    static QVariant scrivi(const QString& v) { return v; }
    static QString leggi(const QVariant& v) { return v.toString(); }
};

template <>
struct Valore<std::optional<QString>> {
    static QVariant scrivi(const std::optional<QString>& v) { return v ? Valore<QString>::scrivi(*v) : QVariant(); }
    static std::optional<QString> leggi(const QVariant& v)
    {
        if (!v.isValid())
            return std::nullopt;
        return v.toString();
    }
};

template <>
struct Valore<bool> {
    static QVariant scrivi(bool v) { return qlonglong(v ? 1 : 0); }
    static bool leggi(const QVariant& v) { return v.toLongLong() != 0; }
};

template <>
struct Valore<int> {
    static QVariant scrivi(int v) { return qlonglong(v); }
    static int leggi(const QVariant& v) { return int(v.toLongLong()); }
};

template <>
struct Valore<QDateTime> {
    static QVariant scrivi(const QDateTime& v) { return v.isValid() ? QVariant(secondiDal2001(v)) : QVariant(); }
    static QDateTime leggi(const QVariant& v)
    {
        return !v.isValid() ? QDateTime() : dataDaSecondiDal2001(v.toDouble());
    }
};

template <>
struct Valore<std::optional<QDateTime>> {
    static QVariant scrivi(const std::optional<QDateTime>& v) { return v ? Valore<QDateTime>::scrivi(*v) : QVariant(); }
    static std::optional<QDateTime> leggi(const QVariant& v)
    {
        if (!v.isValid())
            return std::nullopt;
        return dataDaSecondiDal2001(v.toDouble());
    }
};

template <>
struct Valore<QUuid> {
    static QVariant scrivi(const QUuid& v) { return testoUUID(v); }
    static QUuid leggi(const QVariant& v) { return uuidDaTesto(v.toString()).value_or(QUuid()); }
};

// Lists of texts are kept as a JSON array.
template <>
struct Valore<QStringList> {
    static QVariant scrivi(const QStringList& v)
    {
        return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(v)).toJson(QJsonDocument::Compact));
    }
    static QStringList leggi(const QVariant& v)
    {
        QStringList lista;
        const auto voci = QJsonDocument::fromJson(v.toString().toUtf8()).array();
        for (const auto& voce : voci)
            lista.append(voce.toString());
        return lista;
    }
};

// Whether a field still holds its saved value. Values that share storage with the
// saved copy (Qt's implicit sharing) are equal without looking at their content:
// a save scans every object, so this has to be cheap.
template <class V>
bool uguali(const V& a, const V& b)
{
    return a == b;
}

inline bool uguali(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

inline bool uguali(const QStringList& a, const QStringList& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

inline bool uguali(const QDateTime& a, const QDateTime& b)
{
    static_assert(sizeof(QDateTime) == sizeof(quintptr));
    return std::memcmp(&a, &b, sizeof(QDateTime)) == 0 || a == b;
}

template <class V>
bool uguali(const std::optional<V>& a, const std::optional<V>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || uguali(*a, *b);
}

} // namespace persistenza
