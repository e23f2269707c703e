/*
 * Defines the stored data of a kit and the class that wraps it as a persistent model.
 */
#pragma once

#include "Piattaforma/Persistenza/Modello.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

struct DatiKit {
    QUuid id = QUuid::createUuid();
    QString nome;
    QString vociJSON;
    int posto = 0;
    QDateTime creatoIl = QDateTime::currentDateTimeUtc();

    bool operator==(const DatiKit&) const = default;

    // Pairs each stored name with its member, so a new field has to be added here as well as
    // above.
    static constexpr auto campi()
    {
        using D = DatiKit;
        using persistenza::campo;
        return std::make_tuple(campo("id", &D::id), campo("nome", &D::nome), campo("vociJSON", &D::vociJSON),
                               campo("posto", &D::posto), campo("creatoIl", &D::creatoIl));
    }
};

// A reusable checklist that tasks can link.
class Kit : public persistenza::Modello<DatiKit> {
};
