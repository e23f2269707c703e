/*
 * Reads typed properties out of a JSON value and throws ErroreContenuto, naming the property, when
 * one is missing or of the wrong type. The required readers go through `campo` for presence and
 * then check the type themselves. Both integer readers share `interoDi`, and list elements are
 * wrapped again so that nested objects are read the same way.
 */
#include "Piattaforma/Linguaggio/ContenutoGenerato.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

namespace linguaggio {
namespace {

[[noreturn]] void manca(const QString& proprieta, const char* come)
{
    // Both texts go into one `arg` call, which replaces them in a single pass: a property name
    // containing "%2" is not itself filled in.
    throw ErroreContenuto(
        QStringLiteral("la proprietà «%1» non è %2").arg(proprieta, QString::fromUtf8(come)).toStdString());
}

} // namespace

ContenutoGenerato::ContenutoGenerato(QJsonValue valore) : contenuto(std::move(valore))
{
}

const QJsonValue& ContenutoGenerato::valore() const
{
    return contenuto;
}

std::optional<qint64> ContenutoGenerato::comeIntero(const QJsonValue& valore)
{
    // The CBOR form tells integers from doubles, so a large integer held as such is returned
    // without being rounded through a double.
    const QCborValue numero = QCborValue::fromJsonValue(valore);
    if (numero.isInteger())
        return numero.toInteger();
    if (!numero.isDouble())
        return std::nullopt;
    // 2^63 is exact as a double; every whole double below it in magnitude fits.
    constexpr double limite = 9223372036854775808.0;
    const double d = numero.toDouble();
    // The cast below is defined only for values in range, hence these tests: 3.0 gives 3, while
    // 3.5, infinity and 2^63 give nothing. -2^63 itself fits, so the lower bound is strict.
    if (!std::isfinite(d) || d != std::trunc(d) || d >= limite || d < -limite)
        return std::nullopt;
    return static_cast<qint64>(d);
}

QJsonValue ContenutoGenerato::campo(const QString& proprieta) const
{
    // `toObject` gives an empty object for any other kind of value, so reading a property of a
    // list or a text reports it as missing. A null property is present and passes here; the
    // caller's type check then refuses it.
    const QJsonValue v = contenuto.toObject().value(proprieta);
    if (v.isUndefined())
        manca(proprieta, "presente");
    return v;
}

qint64 ContenutoGenerato::interoDi(const QJsonValue& valore, const QString& proprieta)
{
    const auto numero = comeIntero(valore);
    if (!numero)
        manca(proprieta, "un intero");
    return *numero;
}

qint64 ContenutoGenerato::intero(const QString& proprieta) const
{
    return interoDi(campo(proprieta), proprieta);
}

QString ContenutoGenerato::testo(const QString& proprieta) const
{
    const QJsonValue v = campo(proprieta);
    if (!v.isString())
        manca(proprieta, "un testo");
    return v.toString();
}

QList<ContenutoGenerato> ContenutoGenerato::elenco(const QString& proprieta) const
{
    const QJsonValue v = campo(proprieta);
    if (!v.isArray())
        manca(proprieta, "un elenco");
    QList<ContenutoGenerato> elementi;
    for (const QJsonValue& e : v.toArray())
        elementi.append(ContenutoGenerato(e));
    return elementi;
}

std::optional<qint64> ContenutoGenerato::interoFacoltativo(const QString& proprieta) const
{
    // Does not use `campo`, which would throw on the missing property that is allowed here. A text
    // or 3.5 still throws.
    const QJsonValue v = contenuto.toObject().value(proprieta);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    return interoDi(v, proprieta);
}

} // namespace linguaggio
