#pragma once

#include "Piattaforma/Linguaggio/ImpostazioniServer.h"
#include "Piattaforma/Linguaggio/SessioneLinguaggio.h"

#include <QNetworkAccessManager>
#include <QPointer>

#include <memory>
#include <optional>

namespace linguaggio {

class ModelloServerLocale;
struct ChiamataHttp;

// What the server's reply to chat/completions holds: the answer (checked against `controllo`
// when one is given), or else the ErroreGenerazione that its status, error object or message tells.
ContenutoGenerato contenutoDi(const ChiamataHttp& chiamata, const std::optional<SchemaGenerazione>& controllo,
                              std::chrono::milliseconds limite);

// Asks /v1/chat/completions: instructions as the system message, the prompt as the user's, the
// schema as the response format, temperature 0.
class SessioneServerLocale : public SessioneLinguaggio {
public:
    SessioneServerLocale(QString istruzioni, ImpostazioniServer impostazioni,
                         std::shared_ptr<QNetworkAccessManager> rete, QPointer<ModelloServerLocale> modello);

    QCoro::Task<ContenutoGenerato> rispondi(Domanda domanda, std::shared_ptr<Annullamento> annullamento) override;

private:
    // Takes everything by value: the session may be gone before the server answers. The
    // answer is checked against `controllo` when there is one.
    static QCoro::Task<ContenutoGenerato> chiedi(ImpostazioniServer impostazioni,
                                                 std::shared_ptr<QNetworkAccessManager> rete,
                                                 QPointer<ModelloServerLocale> modello, QByteArray corpo,
                                                 std::optional<SchemaGenerazione> controllo,
                                                 std::shared_ptr<Annullamento> annullamento);

    ImpostazioniServer impostazioni_;
    std::shared_ptr<QNetworkAccessManager> rete_;
    QPointer<ModelloServerLocale> modello_;
};

} // namespace linguaggio
