#pragma once

#include "Zelbrani/ModelliVista/RigaSmistamento.h"
#include "ZelbraniKit/AI/ProgettoNoto.h"
#include "ZelbraniKit/AI/StatoDivisione.h"
#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Modello/StatoProgetto.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Archivio;
class ModelloDaSmistare;
class Smistatore;
class VoceDaSmistare;

// The status line of a card, by the item's split state.
struct StatoModulo {
    enum class Tipo { niente, inCorso, errore, proposta, offerta };
    Tipo tipo = Tipo::niente;
    QString testo;
    bool operator==(const StatoModulo&) const = default;
};

// The card of one inbox item: its rows and its notice live as long as the card keeps the
// item's id on the page.
class ModelloModuloSmista final {
public:
    ModelloModuloSmista(std::shared_ptr<VoceDaSmistare> voce, ModelloDaSmistare& pagina);

    const std::shared_ptr<VoceDaSmistare>& voce() const { return voce_; }
    bool viva() const;
    const std::vector<RigaSmistamento>& righe() const { return righe_; }
    const std::optional<QString>& problema() const { return problema_; }
    bool confermaTogli() const { return confermaTogli_; }

    // What the card draws.
    QString testo() const;
    QString arrivo() const;
    std::optional<QString> scadenzaPromemoria() const;
    StatoModulo statoLinea() const;
    bool pronte() const;
    bool intatto() const;
    QString testoAggiungi() const;
    QString aiutoAggiungi() const;
    bool togliRigaAttivo() const { return righe_.size() != 1; }

    // The card's actions.
    void impostaRiga(const RigaSmistamento& riga);
    void aggiungiRiga();
    void togliRiga(const QUuid& id);
    void usaProposta();
    void riprova();
    void aggiungi();
    void chiediTogli() { confermaTogli_ = true; }
    void lasciaTogli() { confermaTogli_ = false; }
    void togli();

    // Handlers the page runs: the item's proposal may have changed; the projects changed.
    void seguiProposte();
    void rivalidaRighe(const QSet<QUuid>& sceglibili);

private:
    std::optional<std::vector<PropostaBozza>> proposteIn() const;
    std::vector<RigaSmistamento> righeDa(const std::vector<PropostaBozza>& proposte) const;
    void usaPropostaSeIntatto();

    std::shared_ptr<VoceDaSmistare> voce_;
    ModelloDaSmistare& pagina_;
    std::vector<RigaSmistamento> righe_;
    bool confermaTogli_ = false;
    std::optional<QString> problema_;
    std::optional<std::optional<std::vector<PropostaBozza>>> proposteViste_;
};

// The triage page: one card per unsorted item, oldest first, kept by the item's id across
// every refresh; it asks the splitter for every item without a state. Main thread only.
class ModelloDaSmistare final : public QObject {
    Q_OBJECT
public:
    struct Fonti {
        Archivio& archivio;
        Smistatore& smistatore;
        // How the user opens the capture panel, in the words of the help texts.
        std::function<QString()> comeDalMac;
        std::function<QDateTime()> orologio = [] { return QDateTime::currentDateTimeUtc(); };
        Calendario calendario = Calendario::corrente();
    };

    explicit ModelloDaSmistare(Fonti fonti, QObject* genitore = nullptr);
    ~ModelloDaSmistare() override;

    Archivio& archivio() { return fonti_.archivio; }
    Smistatore& smistatore() { return fonti_.smistatore; }
    const Smistatore& smistatore() const { return fonti_.smistatore; }
    const Calendario& calendario() const { return fonti_.calendario; }
    const QDateTime& adesso() const { return adesso_; }
    const std::vector<ProgettoSceglibile>& sceglibili() const { return sceglibili_; }
    QSet<QUuid> idSceglibili() const;
    // The same read from the store now, unsaved changes included.
    QSet<QUuid> idSceglibiliAttuali() const;
    // The active projects, for the splitter.
    const std::vector<ProgettoNoto>& attivi() const { return attivi_; }

    // The items in the query's order, and their cards.
    const std::vector<std::shared_ptr<VoceDaSmistare>>& voci() const { return voci_; }
    ModelloModuloSmista* modulo(const QUuid& voce) const;

    QString titolo() const;
    QString sottotitolo() const;
    QString vuotoTitolo() const;
    QString vuotoDescrizione() const;
    std::optional<QString> avvisoModello() const;

    // Reads both queries again; cards of items still listed stay as they were.
    void aggiorna();
    // The minute moved on.
    void impostaAdesso(const QDateTime& adesso);
    void chiediProposte();

signals:
    void cambiato();

private:
    struct ProgettoLetto {
        int posto = 0;
        ProgettoSceglibile sceglibile;
        StatoProgetto stato = StatoProgetto::attivo;
        QStringList abbreviazioni;
    };

    std::vector<ProgettoLetto> leggiProgetti() const;
    void seguiSmistatore();

    Fonti fonti_;
    QDateTime adesso_;
    std::vector<std::shared_ptr<VoceDaSmistare>> voci_;
    std::vector<ProgettoSceglibile> sceglibili_;
    std::vector<ProgettoNoto> attivi_;
    QHash<QUuid, std::shared_ptr<ModelloModuloSmista>> moduli;
    std::optional<std::vector<QUuid>> idChiesti;
};
