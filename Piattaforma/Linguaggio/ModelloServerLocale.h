#pragma once

#include "Piattaforma/Linguaggio/ImpostazioniServer.h"
#include "Piattaforma/Linguaggio/ModelloLinguaggio.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QTimer>

#include <memory>

namespace linguaggio {

// A model served over loopback. Its state is probed in the background, so reading it never waits
// for the server; every answer also updates it.
class ModelloServerLocale : public ModelloLinguaggio {
    Q_OBJECT

public:
    // An address off this computer is refused: the model is then never available.
    explicit ModelloServerLocale(ImpostazioniServer impostazioni, QObject* genitore = nullptr);

    Disponibilita disponibilita() const override;
    // The server's model is not asked: it is taken to read any language.
    bool supportaLocale(const QLocale& locale) const override;
    std::unique_ptr<SessioneLinguaggio> nuovaSessione(const QString& istruzioni) override;

    // Probes the server now and returns the state found.
    QCoro::Task<Disponibilita> verifica();

private:
    friend class SessioneServerLocale;
    void registra(Disponibilita trovata);

    ImpostazioniServer impostazioni_;
    bool accettato_;
    std::shared_ptr<QNetworkAccessManager> rete_;
    Disponibilita stato_;
    QTimer periodica_;
};

} // namespace linguaggio
