#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"
#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Modello/CompitoVista.h"
#include "ZelbraniKit/Ordine/Gruppo.h"
#include "ZelbraniKit/Vista/ModiVista.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

class Progetto;

// A done task as its row shows it.
struct CompitoFatto {
    QUuid id;
    QString titolo;
    std::optional<QDateTime> fattoIl;
    bool operator==(const CompitoFatto&) const = default;
};

// One project's live tasks, split as the list shows them: open ones and waiting ones as
// snapshots in store order, done ones as rows, the latest done first.
struct LetturaElenco {
    std::vector<CompitoVista> aperti;
    std::vector<CompitoVista> attesa;
    std::vector<CompitoFatto> fatti;

    // Deleted and detached tasks are left out, so a task being deleted never shows.
    static LetturaElenco di(const Progetto& progetto);
};

// A section header: its text and colour.
struct Intestazione {
    QString testo;
    RuoloColore colore = RuoloColore::secondario;
    bool operator==(const Intestazione&) const = default;
};

// One section of the list, in display order.
struct SezioneElenco {
    enum class Tipo { aperti, attesa, fatti };
    Tipo tipo = Tipo::aperti;
    Intestazione intestazione;
    // Only the undated tasks can be dragged into a new order.
    bool riordinabile = false;
    std::vector<CompitoVista> compiti;
    std::vector<CompitoFatto> fatti;
};

// The task list of a project page for one instant: the empty line, the open tasks grouped
// by urgency or by month, the waiting tasks, the done ones. Worked out from scratch at each
// redraw.
class ModelloElencoCompiti {
public:
    ModelloElencoCompiti(LetturaElenco lettura, QDateTime adesso, Raggruppamento raggruppamento,
                         Calendario calendario = Calendario::corrente());

    // The line shown while no task is open; none otherwise.
    std::optional<QString> vuoto() const;
    const std::vector<SezioneElenco>& sezioni() const { return sezioni_; }
    const std::vector<CompitoVista>& aperti() const { return aperti_; }
    const std::vector<CompitoVista>& attesa() const { return attesa_; }
    const std::vector<CompitoFatto>& fatti() const { return fatti_; }
    const QDateTime& adesso() const { return adesso_; }
    const Calendario& calendario() const { return calendario_; }

    static QString titolo(Gruppo gruppo);
    static Intestazione intestazione(const QString& titolo, qint64 quanti, bool rosso, const QString& coda);
    static QString etichettaFatti(qint64 quanti);
    static QString segnaDaFare();
    static QString accessibileSegnaDaFare(const QString& titolo);
    // The done day, in the row's caption; none without a done date.
    std::optional<QString> giornoFatto(const CompitoFatto& fatto) const;

    // The order of a section's tasks after a drag moved the rows at `origini` to
    // `destinazione` (counted before the move).
    static std::vector<QUuid> ordineDopo(const SezioneElenco& sezione, const QList<int>& origini,
                                         qsizetype destinazione);

private:
    void perUrgenza();
    void perMese();

    std::vector<CompitoVista> aperti_;
    std::vector<CompitoVista> attesa_;
    std::vector<CompitoFatto> fatti_;
    QDateTime adesso_;
    Calendario calendario_;
    std::vector<SezioneElenco> sezioni_;
};
