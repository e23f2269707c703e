#pragma once

#include "Piattaforma/Persistenza/Contenitore.h"
#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Modello/OsservatoreArchivio.h"

#include <QDateTime>
#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Compito;
class MemoriaPreferenze;
class Progetto;
class VoceDaSmistare;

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

    // Saves without testing for changes; true when the save succeeded.
    bool scritto();
    void nascondiErrore();
    void segnalaErroreDiLettura(const std::exception& errore);

    const std::optional<QString>& ultimoErrore() const { return ultimoErrore_; }
    bool erroreDelCollegamento() const { return erroreDelCollegamento_; }

    std::vector<std::shared_ptr<Progetto>> progettiAttivi();
    std::vector<std::shared_ptr<Progetto>> progettiNonArchiviati();
    // Both throw the read error.
    std::vector<std::shared_ptr<Progetto>> tuttiIProgetti();
    std::vector<std::shared_ptr<Compito>> tuttiICompiti();
    std::shared_ptr<Compito> compito(const QUuid& id);
    std::vector<std::shared_ptr<VoceDaSmistare>> daSmistare();
    std::optional<QString> progettoConNome(const QString& nome, const std::optional<QUuid>& escludendo = std::nullopt);

    // Where the cleanup remembers the reminders of the tasks it deleted.
    std::shared_ptr<MemoriaPreferenze> memoriaPulizia;
    // Whether the photo and video tools (and with them the invoice rules) are on.
    std::function<bool()> fatturaAttiva = [] { return false; };
    // The one place that writes the store; tests replace it with one that fails.
    std::function<void(persistenza::Contesto&)> salvataggio = [](persistenza::Contesto& c) { c.salva(); };
    // "Now" and the current calendar, replaceable in tests.
    std::function<QDateTime()> orologio = [] { return QDateTime::currentDateTimeUtc(); };
    std::function<Calendario()> calendario = [] { return Calendario::corrente(); };

signals:
    void ultimoErroreCambiato();
    // After every successful save, once the observers have run.
    void salvato();
    // After the rollback of a failed save.
    void ripristinato();

private:
    std::vector<std::shared_ptr<Progetto>> progettiInOrdine();
    void impostaUltimoErrore(std::optional<QString> testo);

    std::shared_ptr<persistenza::Contenitore> contenitore_;
    std::vector<std::shared_ptr<OsservatoreArchivio>> osservatori_;
    std::optional<QString> ultimoErrore_;
    bool erroreDelCollegamento_ = false;
};
