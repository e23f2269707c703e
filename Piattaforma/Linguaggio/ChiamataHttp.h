#pragma once

#include "Piattaforma/Linguaggio/Annullamento.h"

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <chrono>
#include <memory>
#include <optional>

namespace linguaggio {

// One request to the model's server, bounded in time and in the size of what is read.
struct ChiamataHttp {
    enum class Esito { risposta, nonRaggiungibile, tempoScaduto, troppoGrande };

    Esito esito = Esito::nonRaggiungibile;
    int stato = 0; // the HTTP status, with a response
    QByteArray corpo;

    static constexpr qint64 limiteByte = 1 << 20;

    // A GET without a body, a POST of JSON with one. Throws Annullato.
    static QCoro::Task<ChiamataHttp> esegui(std::shared_ptr<QNetworkAccessManager> rete, QNetworkRequest richiesta,
                                            std::optional<QByteArray> corpo, std::chrono::milliseconds limite,
                                            std::shared_ptr<Annullamento> annullamento);
};

} // namespace linguaggio
