/*
 * Derives a repeatable entry id from a project's id and one key date.
 */
#include "ZelbraniKit/Calendario/SpostamentoScadenza.h"

QUuid SpostamentoScadenza::idChiave(const QUuid& progetto, DataChiave chiave)
{
    QByteArray byte = progetto.toRfc4122();
    // A last byte of 0x01 becomes 0x5B for riprese and 0xA4 otherwise.
    byte[15] = char(quint8(byte.at(15)) ^ (chiave == DataChiave::riprese ? 0x5A : 0xA5));
    return QUuid::fromRfc4122(byte);
}
