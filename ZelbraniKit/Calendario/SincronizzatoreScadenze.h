#pragma once

#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "ZelbraniKit/Calendario/AgendaEventi.h"
#include "ZelbraniKit/Calendario/SpostamentoScadenza.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/OsservatoreArchivio.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Keeps the calendar "Scadenze" in step with the store: one event per open deadline outside
// archived projects, and one per key date of a job while the photo and video tools are on.
// Moves made in Calendar come back as new deadlines. One pass at a time: requests during a
// pass make exactly one more. It writes only what differs from what it last wrote; those
// caches start empty at every launch. Owned through a shared pointer, as the store holds its
// observers. Main thread only.
class SincronizzatoreScadenze final : public QObject,
                                      public OsservatoreArchivio,
                                      public std::enable_shared_from_this<SincronizzatoreScadenze> {
    Q_OBJECT
public:
    enum class Azione { apriImpostazioni, ricreaCalendario };
    Q_ENUM(Azione)

private:
    Q_PROPERTY(std::optional<QString> problema READ problema NOTIFY problemaCambiato)
    Q_PROPERTY(std::optional<Azione> azione READ azione NOTIFY azioneCambiata)
    Q_PROPERTY(std::optional<QDateTime> ultimaSincronizzazione READ ultimaSincronizzazione NOTIFY
                   ultimaSincronizzazioneCambiata)
    Q_PROPERTY(QList<SpostamentoScadenza> spostamenti READ spostamenti NOTIFY spostamentiCambiati)

public:
    // Where the pending removals are kept (see rimozioniDaTesto).
    static inline const QString chiaveRimozioni = QStringLiteral("scadenzeRimozioniInSospeso");

    // Nothing happens before avvia(). `avvisi` is the hub whose activation starts a pass when
    // `sorvegliaApp` is set (the process's own when none is given).
    SincronizzatoreScadenze(std::shared_ptr<AgendaEventi> agenda, std::function<Calendario()> calendario,
                            QStringList rimozioniSalvate, std::function<void(const QStringList&)> salvaRimozioni,
                            bool sorvegliaApp, sistema::AvvisiSistema* avvisi = nullptr);

    // The pending removals as stored: a JSON array of texts. Anything else reads as none.
    static QStringList rimozioniDaTesto(const std::optional<QString>& testo);
    static QString testoDiRimozioni(const QStringList& rimozioni);

    // Registers with the store, asks for access and runs the first pass when it is given.
    QCoro::Task<> avvia(Archivio& archivio);
    void aggiorna();
    // Forgets the calendar, so that the next pass creates a new "Scadenze" and writes it all.
    void ricreaCalendario();
    void archivioCambiato(Archivio& archivio) override;
    // Puts back the date before the first adopted move of the entry.
    void annullaSpostamento(const QUuid& id);
    // Drops the entry; the adopted date stays.
    void nascondiSpostamento(const QUuid& id);

    const std::optional<QString>& problema() const { return problema_; }
    const std::optional<Azione>& azione() const { return azione_; }
    const std::optional<QDateTime>& ultimaSincronizzazione() const { return ultimaSincronizzazione_; }
    const QList<SpostamentoScadenza>& spostamenti() const { return spostamenti_; }
    const QStringList& rimozioni() const { return rimozioniInSospeso; }
    // How many passes ran since the mirror was made.
    int passi() const { return passi_; }

    // Whether key dates are mirrored too.
    std::function<bool()> dateChiaveAttive = [] { return false; };
    std::function<QDateTime()> orologio = [] { return QDateTime::currentDateTimeUtc(); };

signals:
    void problemaCambiato();
    void azioneCambiata();
    void ultimaSincronizzazioneCambiata();
    void spostamentiCambiati();
    // A pass and whatever it set off at once (adoptions, a repeat) have ended.
    void passoFinito();

private:
    // A task's deadline found moved by a pass.
    struct Spostato {
        QUuid compito;
        QString titolo;
        QDateTime nuova;
        bool haOra = false;
        EventoScadenza evento;
    };
    // A key date found moved by a pass, waiting for adoption.
    struct ChiaveSpostata {
        QUuid progetto;
        DataChiave chiave = DataChiave::riprese;
        QDateTime data;
        EventoScadenza evento;
    };
    struct Passo;
    // A task's wanted event with what it was built from, kept so that a task that did not
    // change costs no calendar arithmetic on the next pass.
    struct Voluto {
        QString titolo;
        std::optional<QString> progetto;
        std::optional<QDateTime> scadenza;
        bool haOra = false;
        std::optional<EventoScadenza> evento;
    };

    void sincronizza(Archivio& archivio);
    std::vector<Spostato> eseguiSincronizzazione(Archivio& archivio);
    bool leggiArchivio(Archivio& archivio, Passo& passo);
    void dimenticaCompitiCancellati(const Passo& passo);
    bool calendarioTrovato();
    void voluti(Passo& passo);
    void rileggi(Passo& passo);
    void liberi(Passo& passo);
    void adottaNonCollegati(Passo& passo);
    void unisciDoppioni(Passo& passo);
    std::optional<QString> primoAltrui(const QString& proprio, const std::vector<QString>& altrui);
    void togliEstranei(Passo& passo);
    void rimozioniInAttesa(Passo& passo);
    void compiti(Passo& passo);
    void compito(Passo& passo, const Compito& compito);
    void dateChiave(Passo& passo);
    void dataChiave(Passo& passo, const Progetto& progetto, DataChiave chiave, bool attive);
    std::vector<Spostato> chiudi(Archivio& archivio, Passo& passo);

    void segnala(const std::exception& errore);
    void mostra(const QStringList& problemi);
    bool stessoPosto(const EventoScadenza& a, const EventoScadenza& b) const;
    bool uguali(const EventoScadenza& a, const EventoScadenza& b) const;

    void adotta(const Spostato& spostato, Archivio& archivio);
    void adottaChiave(const ChiaveSpostata& spostata, Archivio& archivio);
    void sostituisci(const SpostamentoScadenza& voce);

    void impostaProblema(const std::optional<QString>& valore);
    void impostaAzione(const std::optional<Azione>& valore);
    void impostaUltimaSincronizzazione(const std::optional<QDateTime>& valore);
    void impostaSpostamenti(const QList<SpostamentoScadenza>& valore);

    std::optional<QString> problema_;
    std::optional<Azione> azione_;
    std::optional<QDateTime> ultimaSincronizzazione_;
    QList<SpostamentoScadenza> spostamenti_;
    bool inCorso = false;
    bool daRipetere = false;
    std::shared_ptr<AgendaEventi> agenda_;
    std::function<Calendario()> calendario_;
    QPointer<Archivio> archivio_;
    QHash<QUuid, QString> eventiNoti;
    // Every event this mirror has known as its own since it started.
    QSet<QString> eventiPropri;
    QHash<QUuid, EventoScadenza> ultimiScritti;
    std::optional<QString> calendarioNoto;
    QHash<QUuid, Voluto> volutiNoti;
    std::optional<Calendario> calendarioDeiVoluti;
    std::vector<ChiaveSpostata> chiaveSpostate;
    std::map<QString, EventoScadenza> ultimiChiave;
    QStringList rimozioniInSospeso;
    std::function<void(const QStringList&)> salvaRimozioni_;
    bool sorvegliaApp_;
    sistema::AvvisiSistema* avvisi_;
    bool accessoChiesto = false;
    int passi_ = 0;
};
