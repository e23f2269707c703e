#pragma once

#include "Piattaforma/Linguaggio/Annullamento.h"
#include "ZelbraniKit/AI/DivisoreFrasi.h"
#include "ZelbraniKit/AI/StatoDivisione.h"
#include "ZelbraniKit/Date/Calendario.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QUuid>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class VoceDaSmistare;

// Splits sentences into proposed tasks in the background, one at a time, and keeps the
// state of each key (an inbox item's id, or any id a caller chooses). Nothing is stored.
// Main thread only. A running split keeps the queue alive; the worker between splits
// does not.
class Smistatore final : public QObject, public std::enable_shared_from_this<Smistatore> {
    Q_OBJECT
    struct Chiave {
        explicit Chiave() = default;
    };

public:
    using Motivo = std::function<std::optional<QString>()>;

    // `motivoNonDisponibile` says why the model cannot be used now (none when it can);
    // `calendario` gives the calendar the proposals' dates are worked out in.
    static std::shared_ptr<Smistatore> crea(
        std::shared_ptr<DivisoreFrasi> divisore, Motivo motivoNonDisponibile = motivoPredefinito(),
        std::function<Calendario()> calendario = [] { return Calendario::corrente(); });

    static Motivo motivoPredefinito();
    // Only through crea(): the queue must be shared for its splits to keep it alive.
    Smistatore(Chiave, std::shared_ptr<DivisoreFrasi> divisore, Motivo motivo, std::function<Calendario()> calendario);

    std::optional<QString> motivoNonDisponibile() const;
    const QHash<QUuid, StatoDivisione>& stati() const { return tabella; }
    std::optional<StatoDivisione> stato(const QUuid& chiave) const;

    // Asks for the split of one sentence under `chiave`; its time words are read against
    // `riferimento`, and proposals left without a deadline take the fallback one.
    void dividi(const QString& frase, const QUuid& chiave, const std::vector<ProgettoNoto>& progetti,
                const QDateTime& riferimento, const std::optional<QDateTime>& scadenzaDiRiserva, bool haOraDiRiserva,
                bool inTesta);
    // The same for an inbox item that is still in the store and not sorted.
    void dividi(const VoceDaSmistare& voce, const std::vector<ProgettoNoto>& progetti, bool inTesta);
    // Asks, in order, for every item that has no state yet; a failed item stays failed.
    void dividiInAttesa(const std::vector<std::shared_ptr<VoceDaSmistare>>& voci,
                        const std::vector<ProgettoNoto>& progetti);
    // Proposals as a caller edited them; a split of the key still running changes nothing.
    void imposta(const std::vector<PropostaBozza>& proposte, const QUuid& chiave);
    // Drops the key's waiting splits, cancels its running one and forgets its state.
    void dimentica(const QUuid& chiave);
    // Ends once no worker runs.
    QCoro::Task<> finito();

signals:
    // Every change of `stati`.
    void statiCambiati();
    // The worker ended with nothing left to run. No QPrivateSignal: qCoro() awaits it
    // over a queued connection, which hands a null pointer to a QPrivateSignal parameter.
    void lavoratoreFermo();

private:
    struct Riserva {
        QDateTime data;
        bool haOra = false;
    };
    struct Lavoro {
        QUuid chiave;
        QString frase;
        std::vector<ProgettoNoto> progetti;
        QDateTime riferimento;
        std::optional<Riserva> riserva;
    };

    bool disponibileOra() const { return !motivo_(); }
    void metti(const QUuid& chiave, StatoDivisione stato);
    void inTestaSeAttende(const QUuid& chiave);
    void avvia();
    static QCoro::Task<> lavora(std::weak_ptr<Smistatore> debole);
    static QCoro::Task<> esegui(std::shared_ptr<Smistatore> coda, Lavoro lavoro,
                                std::shared_ptr<linguaggio::Annullamento> annullamento);
    StatoDivisione esito(const Lavoro& lavoro, const std::vector<PezzoFrase>& pezzi) const;

    QHash<QUuid, StatoDivisione> tabella;
    std::shared_ptr<DivisoreFrasi> divisore_;
    Motivo motivo_;
    std::function<Calendario()> calendario_;
    std::deque<Lavoro> coda;
    QHash<QUuid, std::shared_ptr<linguaggio::Annullamento>> inCorso;
    bool lavoratore = false;
};
