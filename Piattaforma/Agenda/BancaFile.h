#pragma once

#include "Piattaforma/Agenda/Banca.h"
#include "Piattaforma/Agenda/ConnessioneSqlite.h"
#include "Piattaforma/Agenda/Lucchetto.h"

#include <QFileSystemWatcher>
#include <QTimer>

namespace agenda {

// The database of this computer: one SQLite file (WAL) that several processes open at once,
// holding the local source "Sul mio Mac", its lists and items, and each program's access.
// Every write also rewrites a small side file that the other processes watch, since a WAL
// commit may touch nothing a file watcher sees; a slow poll of the data version backs it up.
// A second side file is locked by whoever creates or prepares the file (see Lucchetto).
class BancaFile : public Banca {
    Q_OBJECT
public:
    // Throws Errore(interno) when the file cannot be opened; it is never recreated then.
    explicit BancaFile(const QString& percorso, QObject* parent = nullptr);

    static QString percorsoPredefinito();
    static constexpr const char* idLocale = "locale";
    // The CalDAV account's source, whose copy lives here beside the local one.
    static constexpr const char* idAccount = "caldav";

    QList<Sorgente> sorgenti() override;
    QList<Elenco> elenchi() override;
    std::optional<QString> predefinito(TipoEntita tipo) override;
    void aggiornaSorgenti() override;
    QString salvaElenco(const Elenco& e) override;
    void rimuoviElenco(const QString& id) override;
    std::optional<Elemento> elemento(const QString& id) override;
    QList<Promemoria> promemoria(const QStringList& elenchi) override;
    QList<Evento> eventi(const QDateTime& da, const QDateTime& a) override;
    QHash<Gettone, QString> applica(const QList<Modifica>& modifiche) override;
    StatoAccesso accesso(const QString& programma, TipoEntita tipo) override;
    void impostaAccesso(const QString& programma, TipoEntita tipo, StatoAccesso stato) override;
    QList<Accesso> accessi() override;
    StatoSincronia statoSincronia(const QString& sorgente) override;
    QString uid(const QString& id) override;
    // A series of the account is expanded from its object as last synced, whose rule may say
    // more than the event does; one changed here since, from the event.
    QList<Evento> occorrenzeDi(const Evento& serie, const QDateTime& da, const QDateTime& a) override;
    void rileva() override;

signals:
    // A handle asked to refresh the sources: a server-backed one syncs now.
    void aggiornamentoChiesto();

private:
    friend class CopiaAccount;

    void preparaSchema();
    void controllaPagine();
    // Version 2: an all-day event's days are dates, no longer instants.
    void passaAiGiorni();
    void scriviElenco(const Elenco& e);
    void scriviElemento(const Elemento& e);
    void aggiornaPredefiniti(const Elenco& nuovo);
    // Notes in the journal a change that a server must take.
    void annotaElemento(const QString& id, const std::optional<Elemento>& prima, const std::optional<Elemento>& dopo);
    void annotaRimozioneElenco(const QString& id);
    // Whatever the source, hidden or not: for the sync engine.
    std::optional<Elemento> elementoOvunque(const QString& id);
    std::optional<Elenco> elencoOvunque(const QString& id);
    // Without a change: anything may have changed, as a sync of the account says.
    void segnala(const Cambio& cambio = Cambio());
    void scriviSegnale();
    void controllaVersione();

    QString percorso_;
    Lucchetto apertura_; // held only while the constructor prepares the file
    ConnessioneSqlite db_;
    QString segnale_;
    QFileSystemWatcher osservatore_;
    QTimer sonda_;
    qint64 versione_ = 0;
};

} // namespace agenda
