#pragma once

#include "Piattaforma/Persistenza/Contenitore.h"
#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Modello/CancellaFattiDopo.h"
#include "ZelbraniKit/Modello/ColoreEtichetta.h"
#include "ZelbraniKit/Modello/CompitoVista.h"
#include "ZelbraniKit/Modello/DataChiave.h"
#include "ZelbraniKit/Modello/EsitoRiga.h"
#include "ZelbraniKit/Modello/OsservatoreArchivio.h"
#include "ZelbraniKit/Modello/Provenienza.h"
#include "ZelbraniKit/Modello/Rimando.h"
#include "ZelbraniKit/Modello/StatoProgetto.h"
#include "ZelbraniKit/Modello/TipoLavoro.h"

#include <QDateTime>
#include <QObject>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

class Compito;
class Kit;
class MemoriaPreferenze;
struct ModelloLavoro;
class Progetto;
class VoceDaSmistare;

// The outcome of ticking off or reopening a task.
enum class EsitoSpunta { niente, salvata, nonSalvata };

// How an edit treats the deadline: leave it, remove it, or set a date.
struct SceltaScadenza {
    enum class Tipo { lascia, togli, imposta };
    Tipo tipo = Tipo::lascia;
    QDateTime data;
    static SceltaScadenza lascia() { return {}; }
    static SceltaScadenza togli() { return {Tipo::togli, {}}; }
    static SceltaScadenza imposta(const QDateTime& d) { return {Tipo::imposta, d}; }
};

// One task the user confirmed while sorting an inbox item.
struct PropostaConfermata {
    QString titolo;
    QUuid progettoID;
    std::optional<QDateTime> scadenza;
    bool haOra = false;
    QString nota;
    bool operator==(const PropostaConfermata&) const = default;
};

// The outcome of sorting an inbox item; `frase` is set for nonSmistata.
struct EsitoSmista {
    enum class Tipo { nonSmistata, smistata, niente };
    Tipo tipo = Tipo::niente;
    QString frase;
    static EsitoSmista nonSmistata(QString f) { return {Tipo::nonSmistata, std::move(f)}; }
    static EsitoSmista smistata() { return {Tipo::smistata, {}}; }
    static EsitoSmista niente() { return {}; }
    bool operator==(const EsitoSmista&) const = default;
};

// The calendar event of one job key date; no event: the key date has none any more.
struct CollegamentoChiave {
    QUuid progetto;
    DataChiave chiave = DataChiave::riprese;
    std::optional<QString> evento;
};

// One reminder handed to an import.
struct CompitoDaImportare {
    QString titolo;
    std::optional<QDateTime> scadenza;
    bool haOra = false;
    QString nota;
    QString promemoriaID;
    bool operator==(const CompitoDaImportare&) const = default;
};

// The project an import created (none when nothing was new) and how many tasks it holds.
struct EsitoImportaNuovo {
    std::shared_ptr<Progetto> progetto;
    int importati = 0;
};

// The only writer of the store. Every change ends with scritto(), which saves, rolls
// everything back on failure and leaves the user's sentence in ultimoErrore, or tells
// every observer on success. Main thread only.
class Archivio final : public QObject {
    Q_OBJECT
public:
    explicit Archivio(std::shared_ptr<persistenza::Contenitore> contenitore,
                      std::vector<std::shared_ptr<OsservatoreArchivio>> osservatori = {});

    persistenza::Contenitore& contenitore() { return *contenitore_; }
    persistenza::Contesto& contesto() { return contenitore_->contesto(); }

    void aggiungiOsservatore(std::shared_ptr<OsservatoreArchivio> osservatore);
    // In the order they are told of a save.
    const std::vector<std::shared_ptr<OsservatoreArchivio>>& osservatori() const { return osservatori_; }

    // Saves without testing for changes; true when the save succeeded.
    bool scritto();
    // How many saves succeeded: what was read at one count is the saved state until the next.
    quint64 salvataggi() const { return salvataggi_; }
    void nascondiErrore();
    void segnalaErroreDiLettura(const std::exception& errore);

    // The calendar-link saves report here: a failure shows its own sentence and marks it
    // as theirs; a later success clears only a sentence they left.
    void segnalaErroreDelCollegamento(const std::exception& errore);
    void collegamentoRiuscito();

    const std::optional<QString>& ultimoErrore() const { return ultimoErrore_; }
    bool erroreDelCollegamento() const { return erroreDelCollegamento_; }

    std::vector<std::shared_ptr<Progetto>> progettiAttivi();
    std::vector<std::shared_ptr<Progetto>> progettiNonArchiviati();
    // Both throw the read error.
    std::vector<std::shared_ptr<Progetto>> tuttiIProgetti();
    std::vector<std::shared_ptr<Compito>> tuttiICompiti();
    // Every task for reading only: the next save does not compare them.
    std::vector<std::shared_ptr<const Compito>> tuttiICompitiDaLeggere();
    // Through the store's index; none when missing or unreadable.
    std::shared_ptr<Compito> compito(const QUuid& id);
    std::shared_ptr<Progetto> progetto(const QUuid& id);
    std::vector<std::shared_ptr<VoceDaSmistare>> daSmistare();
    std::optional<QString> progettoConNome(const QString& nome, const std::optional<QUuid>& escludendo = std::nullopt);

    // Projects. nuovoProgetto returns none when its save failed (the rollback took it out).
    std::shared_ptr<Progetto> nuovoProgetto(const QString& nome, const QStringList& abbreviazioni,
                                            const QString& coloreHex, std::optional<TipoLavoro> tipo);
    void modificaProgetto(const std::shared_ptr<Progetto>& progetto, const std::optional<QString>& nome,
                          const std::optional<QStringList>& abbreviazioni, const std::optional<QString>& coloreHex);
    void cambiaStato(const std::shared_ptr<Progetto>& progetto, StatoProgetto stato);
    void riordinaProgetti(const std::vector<QUuid>& ordine);

    // Creating, ticking off and reopening. The three building blocks never save.
    std::shared_ptr<Compito> inserisciCompito(const QString& titolo, const std::shared_ptr<Progetto>& progetto,
                                              const std::optional<QDateTime>& scadenza, bool haOra, const QString& nota,
                                              Provenienza provenienza);
    std::shared_ptr<Compito> aggiungi(const QString& titolo, const std::shared_ptr<Progetto>& progetto,
                                      const std::optional<QDateTime>& scadenza, bool haOra, const QString& nota,
                                      Provenienza provenienza);
    void applicaSpunta(const std::shared_ptr<Compito>& compito, const std::optional<QDateTime>& quando = std::nullopt);
    std::optional<QDateTime> applicaRiapri(const std::shared_ptr<Compito>& compito);
    EsitoSpunta spunta(const QUuid& id, const std::optional<QDateTime>& quando = std::nullopt);
    EsitoSpunta riapri(const QUuid& id);
    std::optional<QString> titolo(const QUuid& id);
    std::optional<ColoreEtichetta> colore(const QUuid& id);
    std::optional<bool> fatto(const QUuid& id);

    // Invoices and their payment follow-ups.
    std::shared_ptr<Compito> pagamentoCollegato(const Compito& compito);
    void creaPagamentoSeFattura(const std::shared_ptr<Compito>& fattura);
    void togliPagamentoSeIntatto(const std::shared_ptr<Compito>& fattura, const std::optional<QDateTime>& spuntataIl);
    static bool pagamentoIntatto(const Compito& pagamento, const std::optional<QDateTime>& dal);
    void eliminaSenzaSalvare(const std::shared_ptr<Compito>& compito);
    bool impostaSollecito(const QUuid& id, const std::optional<int>& giorni);
    // The link is raw text; only "message:" links are taken, and none with a blank or a
    // control character: it becomes one line of a reminder's notes.
    bool collegaMail(const QUuid& id, const std::optional<QString>& url);

    // The inbox.
    std::shared_ptr<VoceDaSmistare> aggiungiDaSmistare(const QString& testo, Provenienza provenienza,
                                                       const std::optional<QString>& promemoriaID,
                                                       const QDateTime& arrivataIl,
                                                       const std::optional<QDateTime>& scadenzaPromemoria,
                                                       bool scadenzaPromemoriaHaOra);
    EsitoSmista smista(const std::shared_ptr<VoceDaSmistare>& voce, const std::vector<PropostaConfermata>& proposte);
    // Reminder identifier -> whether one of its items is sorted. Both throw the read error.
    std::map<QString, bool> vociDaPromemoria(const std::set<QString>& chiavi);
    std::map<QString, bool> vociDaPromemoria();
    bool cambiaPromemoriaID(const QString& da, const QString& a);
    // The unsorted items of a reminder that another computer took: they leave this inbox.
    bool togliDaSmistareDi(const QString& promemoriaID);

    // Editing, moving, deferring and deleting.
    void modifica(const std::shared_ptr<Compito>& compito, const std::optional<QString>& titolo,
                  const std::shared_ptr<Progetto>& progetto, const SceltaScadenza& scadenza,
                  const std::optional<bool>& haOra, const std::optional<QString>& nota);
    // modifica that says whether it saved; the calendar bridge adopts moved deadlines with it.
    bool modificaEScrivi(const std::shared_ptr<Compito>& compito, const std::optional<QString>& titolo,
                         const std::shared_ptr<Progetto>& progetto, const SceltaScadenza& scadenza,
                         const std::optional<bool>& haOra, const std::optional<QString>& nota);
    void colora(const QUuid& id, const std::optional<ColoreEtichetta>& colore);
    bool rimanda(const QUuid& id, Rimando scelta, const QDateTime& adesso, const Calendario& calendario);
    bool sposta(const QUuid& id, const QUuid& progettoID);
    void riordinaCompiti(const std::vector<QUuid>& ordine, const std::shared_ptr<Progetto>& progetto);
    void cancella(const QUuid& id);
    void cancella(const std::shared_ptr<Compito>& compito);
    // None when the save failed or the tasks could not be read: the move is then tried again.
    std::optional<int> scadenzeSenzaOraAMezzogiorno(const Calendario& calendario);

    // Open tasks of active projects as the widget lists them, and the waiting-for state.
    // `vista` leaves the waiting tasks out and fills only the ordering fields; its order
    // is the caller's. `vistaInAttesa` has the waiting ones, full, the oldest wait first.
    std::vector<CompitoVista> vista(const QDateTime& adesso);
    std::vector<CompitoVista> vistaInAttesa();
    // How many tasks vistaInAttesa lists, without building them.
    std::size_t quantiInAttesa();
    // A second call keeps the first start and takes the new party, put on one line.
    bool aspetta(const QUuid& id, const QString& da, const QDateTime& adesso);
    bool nonAspettoPiu(const QUuid& id);
    // The wait starts again from now.
    bool hoSollecitato(const QUuid& id, const QDateTime& adesso);
    bool inAttesa(const QUuid& id);

    // Kits and checklists. Rows from kits follow their kits; a task whose rows are all
    // done closes, and opens again when its checklist had closed it. Results are none
    // when the task is missing or the save failed. sincronizzaChecklist and
    // valutaChecklist never save.
    std::vector<std::shared_ptr<Kit>> tuttiIKit();
    std::vector<std::shared_ptr<Kit>> kitOrdinati();
    std::shared_ptr<Kit> nuovoKit(const QString& nome, const QStringList& voci);
    bool rinominaKit(const std::shared_ptr<Kit>& kit, const QString& nome);
    std::shared_ptr<Kit> duplicaKit(const std::shared_ptr<Kit>& kit, const QString& nome);
    // The kit's rows stay in its tasks, as hand-made rows where no other kit backs them.
    bool eliminaKit(const std::shared_ptr<Kit>& kit);
    std::vector<std::shared_ptr<Compito>> compitiCollegati(const QUuid& kit);
    bool aggiungiVoci(const std::shared_ptr<Kit>& kit, const QStringList& testi);
    bool rinominaVoce(const std::shared_ptr<Kit>& kit, const QUuid& voce, const QString& testo);
    bool eliminaVoce(const std::shared_ptr<Kit>& kit, const QUuid& voce);
    bool riordinaVoci(const std::shared_ptr<Kit>& kit, const std::vector<QUuid>& ordine);
    std::shared_ptr<Kit> kitDaChecklist(const QUuid& id, const QString& nome);
    std::optional<EsitoRiga> collegaKit(const QUuid& id, const std::shared_ptr<Kit>& kit);
    std::optional<EsitoRiga> scollegaKit(const QUuid& id, const QUuid& kit);
    void sincronizzaChecklist(const std::shared_ptr<Compito>& compito);
    EsitoRiga valutaChecklist(const std::shared_ptr<Compito>& compito);
    std::optional<EsitoRiga> aggiungiRighe(const QUuid& id, const QStringList& testi);
    // No state: the row flips.
    std::optional<EsitoRiga> spuntaRiga(const QUuid& id, const QUuid& riga, const std::optional<bool>& fatta);
    // Only hand-made rows can be renamed or deleted one by one.
    bool rinominaRiga(const QUuid& id, const QUuid& riga, const QString& testo);
    std::optional<EsitoRiga> eliminaRiga(const QUuid& id, const QUuid& riga);
    bool riordinaRighe(const QUuid& id, const std::vector<QUuid>& ordine);

    // Calendar event links. They save only on change and tell no observer.
    void collegaEventi(const std::map<QUuid, std::optional<QString>>& eventi);
    void collegaEventiChiave(const std::vector<CollegamentoChiave>& collegamenti);

    // Cleanup of old done tasks. fattiDaCancellare throws the read error; cancellaFattiVecchi
    // returns none when reading or saving failed.
    std::vector<std::shared_ptr<Compito>> fattiDaCancellare(CancellaFattiDopo dopo, const QDateTime& adesso,
                                                            const Calendario& calendario);
    std::optional<int> cancellaFattiVecchi(CancellaFattiDopo dopo, const QDateTime& adesso,
                                           const Calendario& calendario);

    // Import of reminders: each is taken once, by identifier and by title and day. None on failure.
    std::optional<int> importa(const std::vector<CompitoDaImportare>& promemoria, const std::shared_ptr<Progetto>& in);
    std::optional<EsitoImportaNuovo> importa(const std::vector<CompitoDaImportare>& promemoria,
                                             const QString& inNuovoProgetto, const QString& coloreHex);
    // Both throw the read error.
    std::set<QString> promemoriaImportati();
    std::set<QString> improntePromemoriaImportati();
    // The reminders of the tasks the cleanup deleted.
    std::set<QString> promemoriaPuliti() const;
    // Trimmed lower-case title, "|", and the deadline's day in the current calendar ("|-" without one).
    static QString impronta(const QString& titolo, const std::optional<QDateTime>& scadenza,
                            const Calendario& calendario = Calendario::corrente());

    // Photo and video jobs: kind, key dates (which move the deadlines anchored to them), templates.
    bool impostaTipo(const std::shared_ptr<Progetto>& progetto, std::optional<TipoLavoro> tipo);
    bool impostaDataChiave(DataChiave chiave, const std::shared_ptr<Progetto>& progetto,
                           const std::optional<QDateTime>& data, const Calendario& calendario);
    // Saves nothing: impostaDataChiave saves the key date and the moved deadlines together.
    void ricalcolaRelative(const std::shared_ptr<Progetto>& progetto, DataChiave chiave, const Calendario& calendario);
    // How many phases became tasks; none for a project that is gone or a failed save.
    std::optional<int> applica(const ModelloLavoro& modello, const std::shared_ptr<Progetto>& progetto,
                               const Calendario& calendario);
    // The project's live tasks as phases, in manual order; saves nothing.
    ModelloLavoro modello(const std::shared_ptr<Progetto>& progetto, const QString& nome, const QString& id);

    // Where the cleanup remembers the reminders of the tasks it deleted.
    std::shared_ptr<MemoriaPreferenze> memoriaPulizia;
    // Whether the photo and video tools (and with them the invoice rules) are on.
    std::function<bool()> fatturaAttiva = [] { return false; };
    // The one place that writes the store; tests replace it with one that fails.
    std::function<void(persistenza::Contesto&)> salvataggio = [](persistenza::Contesto& c) { c.salva(); };
    // "Now" and the current calendar, replaceable in tests.
    std::function<QDateTime()> orologio = [] { return QDateTime::currentDateTimeUtc(); };
    std::function<Calendario()> calendario = [] { return Calendario::corrente(); };

    // What `leggi` reads, or none when the store cannot be read (persistenza::Errore);
    // for a reading that gives nothing, whether it could read. Other failures go on.
    template <class Lettura>
    static auto seLetto(Lettura&& leggi);

signals:
    void ultimoErroreCambiato();
    // After every successful save, once the observers have run.
    void salvato();
    // After the rollback of a failed save.
    void ripristinato();

private:
    std::vector<std::shared_ptr<Progetto>> progettiInOrdine();
    // compito for reading only: the next save does not compare it.
    std::shared_ptr<const Compito> compitoLetto(const QUuid& id);
    void impostaUltimoErrore(std::optional<QString> testo);
    QDateTime aMezzogiorno(const QDateTime& scadenza);
    void accodaPerTogliere(const Compito& compito);
    // Saves without telling the observers; the task links also log a failure.
    void salvaCollegamento(bool registraErrore);
    std::optional<std::vector<CompitoDaImportare>> nuoviDaImportare(const std::vector<CompitoDaImportare>& promemoria);
    void inserisciImportati(const std::vector<CompitoDaImportare>& scelti, const std::shared_ptr<Progetto>& progetto);

    // Kit and checklist helpers: none when the kits could not be read.
    std::optional<std::vector<std::shared_ptr<Kit>>> kitLetti();
    bool propagaKit(const std::shared_ptr<Kit>& kit);
    void scollega(const QUuid& kit, const std::shared_ptr<Compito>& compito);
    std::optional<EsitoRiga> esitoScritto(EsitoRiga esito);

    std::shared_ptr<persistenza::Contenitore> contenitore_;
    std::vector<std::shared_ptr<OsservatoreArchivio>> osservatori_;
    std::optional<QString> ultimoErrore_;
    bool erroreDelCollegamento_ = false;
    quint64 salvataggi_ = 0;
};

template <class Lettura>
auto Archivio::seLetto(Lettura&& leggi)
{
    using Letto = std::invoke_result_t<Lettura&>;
    if constexpr (std::is_void_v<Letto>) {
        try {
            leggi();
            return true;
        } catch (const persistenza::Errore&) {
            return false;
        }
    } else {
        try {
            return std::optional<Letto>(leggi());
        } catch (const persistenza::Errore&) {
            return std::optional<Letto>();
        }
    }
}
