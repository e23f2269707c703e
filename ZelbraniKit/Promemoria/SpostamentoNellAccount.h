#pragma once

#include "Piattaforma/Agenda/Banca.h"
#include "Piattaforma/Agenda/CalDAV/MotoreSincronia.h"

#include <QObject>

// Kolva's own lists and its «Scadenze» calendar, moved from this computer into the account in
// one step, items included, so that they reach the phone; one list at a time, with the
// layer's move, which leaves a list in both places until the server holds all of it.
class SpostamentoNellAccount final : public QObject {
    Q_OBJECT
public:
    SpostamentoNellAccount(std::shared_ptr<agenda::Banca> banca, agenda::MotoreSincronia& motore, QString programma,
                           QObject* genitore = nullptr);

    // What lies outside the account; nothing while no account is on.
    QList<agenda::Elenco> daSpostare() const;
    bool inCorso() const { return inCorso_; }
    // How the last move went; empty before the first.
    const QString& esito() const { return esito_; }
    // Does nothing while a move runs.
    QCoro::Task<> spostaTutti();

signals:
    // A move began or ended.
    void cambiato();
    // The lists to move may have changed.
    void daSpostareCambiato();

private:
    // The sentence for one list; none once it is in the account.
    QCoro::Task<std::optional<QString>> sposta(agenda::Elenco elenco);

    std::shared_ptr<agenda::Banca> banca_;
    agenda::MotoreSincronia& motore_;
    QString programma_;
    bool inCorso_ = false;
    QString esito_;
};
