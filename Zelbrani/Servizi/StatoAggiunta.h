#pragma once

#include "ZelbraniKit/Lavori/SceltaAggiunta.h"

#include <QObject>
#include <QSet>
#include <QUuid>

#include <optional>

// How the menus and the capture panel talk to the forms that add things: which forms offering
// a choice of kind are open, the last kind asked for from the menu, and the dictation requests.
// Memory only. Main thread only.
class StatoAggiunta final : public QObject {
    Q_OBJECT
public:
    // A kind asked for from the menu; a fresh token makes asking twice for one kind a change.
    struct Richiesta {
        SceltaAggiunta scelta = SceltaAggiunta::task;
        QUuid gettone;

        static Richiesta nuova(SceltaAggiunta scelta) { return {scelta, QUuid::createUuid()}; }
        bool operator==(const Richiesta&) const = default;
    };

    using QObject::QObject;

    // Every call tells the observers, changed or not.
    void apre(const QUuid& gettone);
    void chiude(const QUuid& gettone);
    const QSet<QUuid>& aperte() const { return aperte_; }
    bool qualcunaAperta() const { return !aperte_.isEmpty(); }

    // An equal write tells nobody.
    const std::optional<Richiesta>& richiesta() const { return richiesta_; }
    void impostaRichiesta(const std::optional<Richiesta>& valore);
    qint64 richiestaDettatura() const { return richiestaDettatura_; }
    void impostaRichiestaDettatura(qint64 valore);

signals:
    void aperteCambiate();
    void richiestaCambiata();
    void richiestaDettaturaCambiata();

private:
    QSet<QUuid> aperte_;
    std::optional<Richiesta> richiesta_;
    qint64 richiestaDettatura_ = 0;
};
