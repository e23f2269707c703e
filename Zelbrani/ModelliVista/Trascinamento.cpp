/*
 * Writes a project's id as drag text and reads it back from a drop.
 */
#include "Zelbrani/ModelliVista/Trascinamento.h"

#include <QRegularExpression>

std::optional<QUuid> Trascinamento::idDa(const QString& testo)
{
    // \A and \z hold the pattern to the whole text; "$" would also let a final line break through.
    static const QRegularExpression forma(
        QStringLiteral("\\A[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\z"));
    if (!forma.match(testo).hasMatch())
        return std::nullopt;
    const QUuid id = QUuid::fromString(testo);
    // The all-zero UUID fits the pattern but is null, so it names no project.
    return id.isNull() ? std::nullopt : std::optional<QUuid>(id);
}

QString Trascinamento::testoDi(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}
