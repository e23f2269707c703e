#pragma once

#include "Piattaforma/Agenda/CalDAV/CorsaSincronia.h"
#include "Piattaforma/Agenda/CalDAV/LucchettoAccount.h"

#include <QObject>
#include <QTimer>

namespace agenda {

// The account's sync engine, on the main loop. It runs at start, soon after each local commit
// that leaves changes for the server, when a handle refreshes the sources, and every interval
// the settings give; runs never overlap, and asks during a run merge into one more. Only the
// process that holds the account's lock syncs; the others see its work through the file.
class MotoreSincronia : public QObject {
    Q_OBJECT
public:
    MotoreSincronia(std::shared_ptr<BancaFile> banca, QString percorsoImpostazioni,
                    std::shared_ptr<QNetworkAccessManager> rete = {}, QObject* parent = nullptr);

    const ImpostazioniAccount& impostazioni() const { return impostazioni_; }
    // Saves the account and acts on it at once; on failure the sentence, and nothing changed.
    std::optional<QString> impostaAccount(const ImpostazioniAccount& nuove);
    // A run soon; `entro` merges the asks that come in a burst.
    void richiedi(std::chrono::milliseconds entro = std::chrono::milliseconds(0));
    // A run now, after the one under way if any.
    QCoro::Task<EsitoCorsa> sincronizzaOra();
    bool inCorso() const { return inCorso_; }
    // How the account stands after its last run.
    StatoSincronia stato() const;
    // The account is on and its copy has not yet been complete once for this server and user.
    bool primaSincroniaAttesa() const;
    // How long until the next run on its own; none when none is planned.
    std::optional<std::chrono::milliseconds> prossimaTra() const;
    // Moves a list of this computer into the account: its items go up first, and only once the
    // server holds them all is the local list removed, so an interruption leaves both. Returns
    // the account's list, or nothing while some of it is still waiting here. Throws Errore.
    QCoro::Task<std::optional<QString>> spostaElenco(QString id);

    void impostaRegole(const RegoleCorsa& r) { regole_ = r; }
    // How soon after a local commit the changes go up.
    void impostaRitardo(std::chrono::milliseconds r) { ritardo_ = r; }

signals:
    void corsaFinita(EsitoCorsa esito);
    // A move began: the items of the list `da` of this computer now live in `a`, the account's.
    void elencoSpostato(const QString& da, const QString& a);

private:
    QCoro::Task<EsitoCorsa> corri();
    void programma();
    void dopoUnaModifica();
    bool rimastoQualcosa(const QString& elenco);

    std::shared_ptr<BancaFile> banca_;
    QString percorsoImpostazioni_;
    std::shared_ptr<QNetworkAccessManager> rete_;
    ImpostazioniAccount impostazioni_;
    LucchettoAccount lucchetto_;
    RegoleCorsa regole_;
    std::chrono::milliseconds ritardo_{500};
    QTimer prossima_;
    bool inCorso_ = false;
    // Runs in a row that ended with the server unreachable or failing: each doubles the wait.
    int fallite_ = 0;
    bool ancora_ = false;
};

} // namespace agenda
