#pragma once

#include "Piattaforma/Linguaggio/ErroreGenerazione.h"
#include "Piattaforma/Linguaggio/ModelloLinguaggio.h"

#include <QJsonValue>
#include <QList>

#include <deque>
#include <variant>

namespace linguaggio {

// A model for tests: its state and answers are scripted, and it records what it was asked.
// Answers are given in the order they were added and are not checked against the schema.
class ModelloScriptato : public ModelloLinguaggio {
    Q_OBJECT

public:
    struct Chiamata {
        QString istruzioni;
        Domanda domanda;
    };

    using ModelloLinguaggio::ModelloLinguaggio;

    Disponibilita disponibilita() const override;
    bool supportaLocale(const QLocale& locale) const override;
    std::unique_ptr<SessioneLinguaggio> nuovaSessione(const QString& istruzioni) override;

    void impostaDisponibilita(Disponibilita nuova);
    void impostaLocaleSupportato(bool supportato);

    void aggiungiRisposta(const QJsonValue& contenuto);
    void aggiungiErrore(const ErroreGenerazione& errore);
    // The next answer ends as though it had been cancelled.
    void aggiungiAnnullamento();

    // Answers wait, once asked, until `rilascia`; cancelling one ends its wait.
    void trattieni();
    void rilascia();
    int inAttesa() const;

    int sessioniCreate() const;
    const QList<QLocale>& localiChiesti() const;
    const QList<Chiamata>& chiamate() const;

signals:
    // No QPrivateSignal: qCoro() awaits it over a queued connection, which hands a
    // null pointer to a QPrivateSignal parameter.
    void risveglio();

private:
    friend class SessioneScriptata;
    using Esito = std::variant<QJsonValue, ErroreGenerazione, Annullato>;

    QCoro::Task<ContenutoGenerato> rispondi(QString istruzioni, Domanda domanda,
                                            std::shared_ptr<Annullamento> annullamento);
    ContenutoGenerato prossimo();
    void sveglia();

    Disponibilita stato;
    bool localeSupportato = true;
    mutable QList<QLocale> locali;
    std::deque<Esito> esiti;
    bool trattenute = false;
    int attese = 0;
    int sessioni = 0;
    QList<Chiamata> registro;
};

} // namespace linguaggio
