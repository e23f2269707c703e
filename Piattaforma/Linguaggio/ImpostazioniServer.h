#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

class QSettings;
class QVariant;

namespace linguaggio {

// A model served on this computer through the OpenAI-compatible HTTP API (llama.cpp's
// llama-server, Ollama).
struct ImpostazioniServer {
    QUrl indirizzo; // the server's root, such as http://127.0.0.1:8080
    QString modello;
    std::chrono::milliseconds limiteRisposta = std::chrono::seconds(120);
    std::chrono::milliseconds intervalloVerifica = std::chrono::seconds(30);

    // Keys "linguaggio/indirizzo", "linguaggio/modello", "linguaggio/limiteSecondi";
    // absent when no address is set.
    static std::optional<ImpostazioniServer> leggi(const QSettings& impostazioni);
    // The same from the three values as the settings hold them.
    static std::optional<ImpostazioniServer> leggi(const QVariant& indirizzo, const QVariant& modello,
                                                   const QVariant& limiteSecondi);
    // Only a server on this computer may read what the user writes.
    static bool indirizzoLocale(const QUrl& indirizzo);

    // An endpoint of the API, whether or not the address already ends in "/v1".
    QUrl endpoint(const QString& nome) const;
};

} // namespace linguaggio
