#pragma once

#include "ZelbraniKit/Errori/AmbitoErrore.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Promemoria/AnteprimaImportazione.h"
#include "ZelbraniKit/Promemoria/VocePromemoria.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ImportatorePromemoria;
class Progetto;

// The importer's calls as the sheet makes them; tests finish each one when they choose.
struct ChiamateImportatore {
    std::function<QCoro::Task<bool>()> chiediAccesso;
    std::function<QList<ElencoPromemoria>()> elenchiImportabili;
    std::function<QCoro::Task<AnteprimaImportazione>(QString elenco)> anteprima;
    std::function<QCoro::Task<int>(QString elenco, std::shared_ptr<Progetto> in)> importaIn;
    std::function<QCoro::Task<EsitoImportaNuovo>(QString elenco, QString nome, QString coloreHex)> importaNuovo;

    static ChiamateImportatore di(ImportatorePromemoria& importatore);
};

// The import sheet: Reminders lists ticked, previewed and brought in as projects, one
// after another. Every await is followed by finding the row again by its id; a preview
// read only writes while it is its row's latest. Main thread only.
class ModelloImporta final : public QObject {
    Q_OBJECT
public:
    enum class Fase { errore, caricamento, senzaPermesso, scelta, importazione, fatto };

    // Where a list goes: an existing project, or a new one (no id).
    struct Destinazione {
        std::optional<QUuid> esistente;
        static Destinazione nuovo() { return {}; }
        bool operator==(const Destinazione&) const = default;
    };

    struct Scelta {
        QString id;
        QString nome;
        bool importa = false;
        Destinazione destinazione;
        QString nomeNuovo;
        std::optional<AnteprimaImportazione> anteprima;
        std::optional<QString> errore;
        bool operator==(const Scelta&) const = default;
    };

    struct Risultato {
        QString id;
        QString riga;
        bool errore = false;
        bool operator==(const Risultato&) const = default;
    };

    // A project a list may go into.
    struct Destinabile {
        QUuid id;
        QString nome;
        bool operator==(const Destinabile&) const = default;
    };

    // Without an importer the sheet only says that importing is off.
    ModelloImporta(std::optional<ChiamateImportatore> importatore, Archivio& archivio, QObject* genitore = nullptr);

    bool conImportatore() const { return importatore_.has_value(); }
    Fase fase() const { return fase_; }
    const QString& erroreFase() const { return erroreFase_; }
    const std::vector<Scelta>& scelte() const { return scelte_; }
    const std::vector<Risultato>& risultati() const { return risultati_; }
    std::vector<Destinabile> destinabili() const;

    std::vector<Scelta> spuntate() const;
    int totale() const;
    bool pronto() const;
    QString riepilogo() const;

    // Ticking starts a fresh read of the row's preview; unticking keeps what it has.
    void spunta(const QString& id, bool valore);
    void impostaDestinazione(const QString& id, Destinazione destinazione);
    void impostaNomeNuovo(const QString& id, const QString& nome);

    QCoro::Task<> carica();
    QCoro::Task<> importa();

    static QString descrizione(const AnteprimaImportazione& anteprima);
    static QString titoli(const AnteprimaImportazione& anteprima);
    static QString esito(const Scelta& riga, const QString& progetto, int importati, bool nuovo);
    static QString testoPermesso();
    static QString nota();

    // The live project query read again.
    void ricarica();

signals:
    void cambiato();

private:
    QCoro::Task<> leggi(QString id, int generazione);
    Scelta* riga(const QString& id);
    void passa(Fase nuova, QString errore = {});
    bool classifica(const std::exception& errore, AmbitoErrore ambito);
    QCoro::Task<Risultato> importaUna(Scelta riga, QSet<QString>& usati);

    std::optional<ChiamateImportatore> importatore_;
    Archivio& archivio_;
    std::vector<std::shared_ptr<Progetto>> progetti_;
    Fase fase_ = Fase::caricamento;
    QString erroreFase_;
    std::vector<Scelta> scelte_;
    std::vector<Risultato> risultati_;
    // Each tick's read, numbered per row: only the latest may write.
    QHash<QString, int> generazioni;
};
