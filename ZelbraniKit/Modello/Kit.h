#pragma once

#include "Piattaforma/Persistenza/Modello.h"
#include "ZelbraniKit/Modello/VoceKit.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <vector>

struct DatiKit {
    QUuid id = QUuid::createUuid();
    QString nome;
    QString vociJSON;
    int posto = 0;
    QDateTime creatoIl = QDateTime::currentDateTimeUtc();

    bool operator==(const DatiKit&) const = default;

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
public:
    // An unreadable vociJSON reads as no items; setting always writes JSON ("[]" for none).
    std::vector<VoceKit> voci() const;
    void impostaVoci(const std::vector<VoceKit>& voci);
};
