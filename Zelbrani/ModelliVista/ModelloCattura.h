#pragma once

#include "Zelbrani/ModelliVista/RigaSmistamento.h"
#include "ZelbraniKit/AI/StatoDivisione.h"
#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Lavori/SceltaAggiunta.h"
#include "ZelbraniKit/Vista/ChiusuraFrase.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Archivio;
class PreferenzeVista;
class Progetto;
class Smistatore;
class StatoAggiunta;
class VoceDaSmistare;

// What the capture form reads and writes.
struct FontiCattura {
    Archivio& archivio;
    Smistatore& smistatore;
    PreferenzeVista& vista;
    StatoAggiunta& aggiunta;
    std::function<QDateTime()> orologio = [] { return QDateTime::currentDateTimeUtc(); };
    Calendario calendario = Calendario::corrente();
};

// What the capture form asks of the window around it.
struct AzioniCattura {
    // Closes the form without asking it again.
    std::function<void()> chiudi = [] {};
    // Puts a sentence on the clipboard, as plain text only.
    std::function<void(const QString&)> copia = [](const QString&) {};
    std::function<void()> fuoco = [] {};
    // Sends the start-dictation action; whether anything took it.
    std::function<bool()> avviaDettatura = [] { return false; };
};

// One button of the form's button row, as the current state draws it.
struct PulsanteCattura {
    enum class Tipo { annulla, butta, parcheggia, aggiungi, dividi, creaLavoro };
    Tipo tipo;
    QString testo;
    QString aiuto;
    bool attivo = true;
    // Return presses it, while it is enabled.
    bool predefinito = false;
    bool operator==(const PulsanteCattura&) const = default;
};

// The capture form: one sentence becomes an inbox item and its proposed tasks, or a job
// project. Nothing is kept but in the store and in the splitter; a sentence is never lost
// silently on closing. Main thread only.
class ModelloCattura final : public QObject {
    Q_OBJECT
public:
    ModelloCattura(FontiCattura fonti, AzioniCattura azioni, QObject* genitore = nullptr);
    ~ModelloCattura() override;

    const QString& testo() const { return testo_; }
    void impostaTesto(const QString& testo);
    const std::shared_ptr<VoceDaSmistare>& voce() const { return voce_; }
    const std::vector<RigaSmistamento>& righe() const { return righe_; }
    // Writes an edited row back by its id.
    void impostaRiga(const RigaSmistamento& riga);
    const std::optional<QString>& problema() const { return problema_; }
    bool gestita() const { return gestita_; }
    SceltaAggiunta scelta() const { return scelta_; }
    void impostaScelta(SceltaAggiunta scelta);
    bool aiutoDettatura() const { return aiutoDettatura_; }
    void chiudiAiutoDettatura();
    const QUuid& idAggiunta() const { return idAggiunta_; }
    const ChiusuraFrase& chiusuraFrase() const { return chiusuraFrase_; }

    // Derived on every read.
    std::optional<TipoLavoro> lavoro() const;
    std::optional<StatoDivisione> stato() const;
    std::vector<ProgettoSceglibile> sceglibili() const;
    int incluse() const;
    bool pronte() const;
    bool viva() const;
    QString testoPulito() const;
    bool strumenti() const;
    std::optional<QString> motivoNonDisponibile() const;
    QDateTime adesso() const { return fonti_.orologio(); }
    const Calendario& calendario() const { return fonti_.calendario; }

    // What the view draws.
    int larghezza() const { return voce_ ? 760 : 480; }
    bool mostraTipo() const { return strumenti() && !voce_; }
    QString segnaposto() const;
    // The writing area's note, and whether it warns.
    QString notaScrittura() const;
    bool notaAvverte() const;
    QString erroreDivisione() const;
    std::vector<PulsanteCattura> pulsanti() const;

    // The operations of the form and of its buttons.
    void invia();
    void parcheggia();
    void creaLavoro(TipoLavoro tipo);
    void aggiungi();
    void annulla();
    // The close guard: whether the panel may close.
    bool mettiDaParte();
    void esc();
    void detta();
    void premi(PulsanteCattura::Tipo tipo);

    // The form came on screen, or left it.
    void mostrata();
    void nascosta();

    // The live project query read again; run after every save and rollback.
    void ricarica();

    static QString dividendo();
    static QString attesa();
    static QString proposta();
    static QString aiutoDettaturaTesto();

signals:
    void cambiato();

private:
    std::shared_ptr<VoceDaSmistare> salva();
    QSet<QUuid> idSceglibili() const;
    std::vector<std::shared_ptr<Progetto>> letti() const;
    void seguiStato();
    void seguiRichiesta();
    void metti(std::optional<QString> problema);
    void chiudiForma();

    FontiCattura fonti_;
    // A closed panel goes at the next turn of the loop, possibly after the capture state.
    QPointer<StatoAggiunta> aggiunta_;
    AzioniCattura azioni_;
    std::vector<std::shared_ptr<Progetto>> progetti_;
    QString testo_;
    std::shared_ptr<VoceDaSmistare> voce_;
    std::vector<RigaSmistamento> righe_;
    std::optional<QString> problema_;
    bool gestita_ = false;
    ChiusuraFrase chiusuraFrase_;
    SceltaAggiunta scelta_ = SceltaAggiunta::task;
    QUuid idAggiunta_ = QUuid::createUuid();
    bool aiutoDettatura_ = false;
    // The last values the change handlers saw.
    std::optional<StatoDivisione> statoVisto_;
    std::vector<QUuid> sceglibiliVisti_;
};
