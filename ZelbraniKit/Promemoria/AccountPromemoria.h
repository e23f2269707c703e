#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One account of the reminders database.
struct AccountPromemoria {
    enum class Tipo { iCloud, suQuestoMac, altro };

    QString id;
    Tipo tipo = Tipo::suQuestoMac;
    QString titolo;
    bool haElenchi = false;
    // The account of the default list for new reminders.
    bool èPredefinito = false;

    bool operator==(const AccountPromemoria&) const = default;

    // The accounts a new list may be created in, in the order they are tried: iCloud with
    // lists, iCloud without, the default among the others, this computer. An account of
    // another kind that is not the default is never used.
    static QStringList ordineCreazione(const QList<AccountPromemoria>& account);
};
