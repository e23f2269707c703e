#pragma once

#include "Piattaforma/Sistema/GestoreAnnulla.h"
#include "Piattaforma/Sistema/OrologioContinuo.h"
#include "Zelbrani/Servizi/SpuntaRecente.h"
#include "ZelbraniKit/Modello/Archivio.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Kit;

// The ticks of the main window that can be undone, and its two confirmations: the toast of the
// task just done, its undo and redo through the window's undo manager, the delete confirmation
// and the waiting-for prompt. Navigation holds one. Every store change is an Archivio call;
// this keeps the undo bookkeeping in line with the store. Main thread only.
class SpunteEConferme final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds durataAvviso {6};

    explicit SpunteEConferme(sistema::OrologioContinuo& orologio = sistema::OrologioContinuo::diSistema(),
                             QObject* genitore = nullptr);

    QPointer<Archivio> archivio;
    QPointer<sistema::GestoreAnnulla> gestoreAnnulla;
    // Asked by a delete to drop the page's selection when it names that task.
    std::function<void(const QUuid&)> lasciaScelta = [](const QUuid&) {};

    // Observed: an equal write tells nobody.
    const std::optional<SpuntaRecente>& spuntaRecente() const { return spuntaRecente_; }
    void impostaSpuntaRecente(const std::optional<SpuntaRecente>& valore);
    const std::optional<SpuntaRecente>& cancellaRichiesta() const { return cancellaRichiesta_; }
    void impostaCancellaRichiesta(const std::optional<SpuntaRecente>& valore);
    const std::optional<SpuntaRecente>& aspettoRichiesto() const { return aspettoRichiesto_; }
    void impostaAspettoRichiesto(const std::optional<SpuntaRecente>& valore);
    const QString& testoAspetto() const { return testoAspetto_; }
    void impostaTestoAspetto(const QString& valore);

    // The ticks registered for undo, oldest first; one task may be there more than once.
    const std::vector<QUuid>& pilaSpunte() const { return pilaSpunte_; }

    // The undo action's name, looked up afresh at each use.
    static QString nomeAzione();

    void segnaFatto(const QUuid& id);
    void mostraAvvisoSpunta(const QUuid& id, const QString& titolo);
    void annullaUltimaSpunta();
    void riapri(const QUuid& id);
    void dimenticaAnnulla(const QUuid& id);
    void cancella(const QUuid& id);
    void confermaCancella();
    void chiediAspetto(const QUuid& id);
    void alternaAspetto(const QUuid& id);
    void confermaAspetto();
    void dopoChecklist(std::optional<EsitoRiga> esito, const QUuid& task);

    // A task's checklist changes, each passed to dopoChecklist.
    void aggiungiRighe(const QUuid& id, const QStringList& testi);
    void spuntaRiga(const QUuid& id, const QUuid& riga);
    void eliminaRiga(const QUuid& id, const QUuid& riga);
    void collegaKit(const QUuid& id, const std::shared_ptr<Kit>& kit);
    void scollegaKit(const QUuid& id, const QUuid& kit);

signals:
    void spuntaRecenteCambiata();
    void cancellaRichiestaCambiata();
    void aspettoRichiestoCambiato();
    void testoAspettoCambiato();

private:
    // A task's undo target: all its actions, undo and redo, go when it goes.
    struct BersaglioAnnulla {
        QPointer<SpunteEConferme> navigazione;
    };

    std::shared_ptr<BersaglioAnnulla> bersaglio(const QUuid& id);
    void registra(const QUuid& id, void (SpunteEConferme::*azione)(const QUuid&));
    void togliAvvisoDi(const QUuid& id);
    void cancellaSubito(const QUuid& id);
    void passaChecklist(const QUuid& id, const std::function<std::optional<EsitoRiga>(Archivio&)>& cambio);

    sistema::OrologioContinuo& orologio_;
    std::optional<SpuntaRecente> spuntaRecente_;
    std::optional<SpuntaRecente> cancellaRichiesta_;
    std::optional<SpuntaRecente> aspettoRichiesto_;
    QString testoAspetto_;
    std::map<QUuid, std::shared_ptr<BersaglioAnnulla>> bersagli;
    std::vector<QUuid> pilaSpunte_;
};
