#pragma once

#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Promemoria/AnteprimaImportazione.h"
#include "ZelbraniKit/Promemoria/ElenchiPromemoria.h"

#include <QList>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <vector>

class Progetto;

// Turns a list of the user's Reminders into tasks of a project, never the same reminder
// twice, nor one that matches by title and day a task already taken from Reminders. Reads
// Reminders only; writes only through the store. Keeps nothing between calls. Main thread only.
class ImportatorePromemoria final {
public:
    ImportatorePromemoria(std::shared_ptr<ElenchiPromemoria> elenchi, Archivio& archivio);

    QCoro::Task<bool> chiediAccesso();
    // Every list but the bridge's two and the shared ones, by name as people sort them,
    // then by identifier.
    QList<ElencoPromemoria> elenchiImportabili();
    QCoro::Task<AnteprimaImportazione> anteprima(QString elenco);
    // How many tasks were made; importazioneNonSalvata when the store did not take them.
    QCoro::Task<int> importa(QString elenco, std::shared_ptr<Progetto> in);
    QCoro::Task<EsitoImportaNuovo> importa(QString elenco, QString inNuovoProgetto, QString coloreHex);

    // One reminder as a task to import; none for a reminder with neither title nor notes.
    static std::optional<CompitoDaImportare> compito(const VocePromemoria& voce, const QString& id);

private:
    struct Lettura {
        std::vector<CompitoDaImportare> nuovi;
        int gia = 0;
        int completati = 0;
    };

    QCoro::Task<Lettura> leggi(QString elenco);

    std::shared_ptr<ElenchiPromemoria> elenchi_;
    Archivio& archivio_;
};
