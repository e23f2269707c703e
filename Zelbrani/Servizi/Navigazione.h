#pragma once

#include "Piattaforma/Sistema/GestoreAnnulla.h"
#include "Piattaforma/Sistema/OrologioContinuo.h"
#include "Zelbrani/Servizi/SpuntaRecente.h"
#include "ZelbraniKit/Modello/EsitoRiga.h"
#include "ZelbraniKit/Modello/OsservatoreArchivio.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QWidget>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Archivio;
class Kit;

// The main window's navigation and request state, shared by every view, menu and the URL
// handler: whoever wants a page, a sheet or a confirmation writes a field here and the view
// that owns it follows the field's signal. An equal write tells nobody. Nothing is kept
// between runs. The ticks that can be undone go through here too, so the toast, the undo
// manager and the store stay in line. Main thread only.
class Navigazione final : public QObject, public OsservatoreArchivio {
    Q_OBJECT
public:
    // One page of the navigation path; the empty path is the dashboard.
    struct Pagina {
        enum class Tipo { progetto, daSmistare, liste };

        static Pagina progetto(const QUuid& id) { return {Tipo::progetto, id}; }
        static Pagina daSmistare() { return {Tipo::daSmistare, {}}; }
        static Pagina liste() { return {Tipo::liste, {}}; }

        bool operator==(const Pagina&) const = default;

        Tipo tipo;
        // Only for a project's page.
        QUuid id;
    };

    using SpuntaRecente = ::SpuntaRecente;

    static constexpr std::chrono::seconds durataAvviso{6};

    explicit Navigazione(sistema::OrologioContinuo& orologio = sistema::OrologioContinuo::diSistema(),
                         QObject* genitore = nullptr);

    std::optional<QUuid> schedaAperta() const { return schedaAperta_; }
    const QList<Pagina>& percorso() const { return percorso_; }
    bool mostraNuovoProgetto() const { return mostraNuovoProgetto_; }
    bool mostraImporta() const { return mostraImporta_; }
    qint64 richiestaNuovoTask() const { return richiestaNuovoTask_; }
    std::optional<QUuid> compitoScelto() const { return compitoScelto_; }
    std::optional<QUuid> compitoDaAprire() const { return compitoDaAprire_; }
    qint64 richiestaChiudiPannello() const { return richiestaChiudiPannello_; }
    const std::optional<SpuntaRecente>& spuntaRecente() const { return spuntaRecente_; }
    const std::optional<SpuntaRecente>& cancellaRichiesta() const { return cancellaRichiesta_; }
    const std::optional<SpuntaRecente>& aspettoRichiesto() const { return aspettoRichiesto_; }
    const QString& testoAspetto() const { return testoAspetto_; }
    qint64 cambi() const { return cambi_; }

    void impostaSchedaAperta(const std::optional<QUuid>& valore);
    void impostaPercorso(const QList<Pagina>& valore);
    void impostaMostraNuovoProgetto(bool valore);
    void impostaMostraImporta(bool valore);
    void impostaRichiestaNuovoTask(qint64 valore);
    void impostaCompitoScelto(const std::optional<QUuid>& valore);
    void impostaCompitoDaAprire(const std::optional<QUuid>& valore);
    void impostaRichiestaChiudiPannello(qint64 valore);
    void impostaSpuntaRecente(const std::optional<SpuntaRecente>& valore);
    void impostaCancellaRichiesta(const std::optional<SpuntaRecente>& valore);
    void impostaAspettoRichiesto(const std::optional<SpuntaRecente>& valore);
    void impostaTestoAspetto(const QString& valore);

    // The project of the page on top of the path; none for the dashboard and other pages.
    std::optional<QUuid> progettoAperto() const;

    // Counts every successful save, also one that changed nothing a view shows.
    void archivioCambiato(Archivio& archivio) override;

    // The ticks registered for undo, oldest first; one task may be there more than once.
    const std::vector<QUuid>& pilaSpunte() const { return pilaSpunte_; }

    // The undo action's name, looked up afresh at each use.
    static QString nomeAzione();

    // The one way to tick a task off: when the store saved it, the toast shows it.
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

    // A link of the program's own scheme, read from its raw text: "zelbrani://cattura"
    // opens the capture panel, "zelbrani://cruscotto" shows the dashboard; anything else,
    // the task links "zelbrani://compito/…" among them, is ignored without a word.
    void apri(const QString& indirizzo);

    QPointer<Archivio> archivio;
    QPointer<sistema::GestoreAnnulla> gestoreAnnulla;
    std::function<void()> apriCattura = [] {};
    QPointer<QWidget> finestra;

signals:
    void schedaApertaCambiata();
    void percorsoCambiato();
    void mostraNuovoProgettoCambiato();
    void mostraImportaCambiato();
    void richiestaNuovoTaskCambiata();
    void compitoSceltoCambiato();
    void compitoDaAprireCambiato();
    void richiestaChiudiPannelloCambiata();
    void spuntaRecenteCambiata();
    void cancellaRichiestaCambiata();
    void aspettoRichiestoCambiato();
    void testoAspettoCambiato();
    void cambiCambiati();

private:
    // A task's undo target: all its actions, undo and redo, go when it goes.
    struct BersaglioAnnulla {
        QPointer<Navigazione> navigazione;
    };

    std::shared_ptr<BersaglioAnnulla> bersaglio(const QUuid& id);
    void registra(const QUuid& id, void (Navigazione::*azione)(const QUuid&));
    void togliAvvisoDi(const QUuid& id);
    void passaChecklist(const QUuid& id, const std::function<std::optional<EsitoRiga>(Archivio&)>& cambio);

    template <typename T>
    void imposta(T& campo, const T& valore, void (Navigazione::*segnale)())
    {
        if (campo == valore)
            return;
        campo = valore;
        emit(this->*segnale)();
    }

    std::optional<QUuid> schedaAperta_;
    QList<Pagina> percorso_;
    bool mostraNuovoProgetto_ = false;
    bool mostraImporta_ = false;
    qint64 richiestaNuovoTask_ = 0;
    std::optional<QUuid> compitoScelto_;
    std::optional<QUuid> compitoDaAprire_;
    qint64 richiestaChiudiPannello_ = 0;
    std::optional<SpuntaRecente> spuntaRecente_;
    std::optional<SpuntaRecente> cancellaRichiesta_;
    std::optional<SpuntaRecente> aspettoRichiesto_;
    QString testoAspetto_;
    qint64 cambi_ = 0;
    sistema::OrologioContinuo& orologio_;
    std::map<QUuid, std::shared_ptr<BersaglioAnnulla>> bersagli;
    std::vector<QUuid> pilaSpunte_;
};

size_t qHash(const Navigazione::Pagina& pagina, size_t seme = 0);
