/*
 * Holds the data of an inbox item as plain fields with defaults, and lists them by name for the
 * persistence layer that the item's class is built on.
 */
#pragma once

#include "Piattaforma/Persistenza/Modello.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

struct DatiVoceDaSmistare {
    // Drawn anew for each default-made item, so two of them differ even when the rest matches.
    QUuid id = QUuid::createUuid();
    QString testo;
    QString provenienzaRaw = QStringLiteral("mac");
    // Taken when the object is made, so an item that arrived earlier needs it set.
    QDateTime arrivataIl = QDateTime::currentDateTimeUtc();
    std::optional<QString> promemoriaID;
    bool smistata = false;
    std::optional<QDateTime> smistataIl;
    std::optional<QDateTime> scadenzaPromemoria;
    bool scadenzaPromemoriaHaOra = false;

    bool operator==(const DatiVoceDaSmistare&) const = default;

    // The list is kept by hand: a new member is not part of it until it is added here too.
    static constexpr auto campi()
    {
        using D = DatiVoceDaSmistare;
        using persistenza::campo;
        return std::make_tuple(campo("id", &D::id), campo("testo", &D::testo),
                               campo("provenienzaRaw", &D::provenienzaRaw), campo("arrivataIl", &D::arrivataIl),
                               campo("promemoriaID", &D::promemoriaID), campo("smistata", &D::smistata),
                               campo("smistataIl", &D::smistataIl), campo("scadenzaPromemoria", &D::scadenzaPromemoria),
                               campo("scadenzaPromemoriaHaOra", &D::scadenzaPromemoriaHaOra));
    }
};

// An inbox item: a sentence that arrived and is not filed as tasks yet.
class VoceDaSmistare : public persistenza::Modello<DatiVoceDaSmistare> { };
