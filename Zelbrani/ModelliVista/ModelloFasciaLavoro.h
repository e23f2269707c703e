#pragma once

#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Lavori/ModelloLavoro.h"
#include "ZelbraniKit/Lingua/LinguaModelli.h"
#include "ZelbraniKit/Modello/DataChiave.h"
#include "ZelbraniKit/Modello/TipoLavoro.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

class Archivio;
class PreferenzeVista;

// The key-date band of a job project: its two chips and, while the project has no task at
// all, the offer of the template phases. Everything is read afresh from the store; the band
// keeps no state of its own and does not look at the results of its store calls.
class ModelloFasciaLavoro {
public:
    ModelloFasciaLavoro(
        Archivio& archivio, PreferenzeVista& vista, const QUuid& progetto, TipoLavoro tipo,
        std::function<QDateTime()> orologio = [] { return QDateTime::currentDateTimeUtc(); },
        std::function<Calendario()> calendario = [] { return Calendario::corrente(); },
        std::function<LinguaModelli()> lingua = &LinguaModelli::corrente);

    const QUuid& progetto() const { return progetto_; }
    TipoLavoro tipo() const { return tipo_; }

    // Whether the project has a live task, done ones included.
    bool haTask() const;
    std::vector<ModelloLavoro> modelliDiPartenza() const;
    std::vector<ModelloLavoro> modelliMiei() const;
    void applica(const ModelloLavoro& modello);
    static QString domanda();
    static QString aMano();
    static QString titoloMiei();
    static QString suggerimentoModello(const ModelloLavoro& modello);

    // One chip.
    std::optional<QDateTime> data(DataChiave chiave) const;
    static QString nomeData(DataChiave chiave);
    QString testoData(DataChiave chiave) const;
    static QString etichettaVuota(DataChiave chiave);
    QString suggerimento(DataChiave chiave) const;
    QString testoConferma(DataChiave chiave) const;
    // The day the popover opens on: the stored one, or today.
    QDate sceltaIniziale(DataChiave chiave) const;
    void metti(DataChiave chiave, const QDate& giorno);
    void togli(DataChiave chiave);

private:
    Archivio& archivio_;
    PreferenzeVista& vista_;
    QUuid progetto_;
    TipoLavoro tipo_;
    std::function<QDateTime()> orologio_;
    std::function<Calendario()> calendario_;
    std::function<LinguaModelli()> lingua_;
};
