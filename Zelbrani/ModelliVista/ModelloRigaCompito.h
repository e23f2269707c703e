#pragma once

#include "Zelbrani/ModelliVista/RuoloColore.h"
#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Modello/CompitoVista.h"
#include "ZelbraniKit/Vista/ModiVista.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class Archivio;
class Progetto;
class QMimeData;

// The project chip of a row: the project's colour text and short name, copied.
struct ChipProgetto {
    QString coloreHex;
    QString nome;
    static ChipProgetto di(const Progetto& progetto);
    bool operator==(const ChipProgetto&) const = default;
};

// What a row's actions reach: the store facade while it exists, and the check-off toast.
struct AzioniRiga {
    std::function<Archivio*()> archivio = [] { return nullptr; };
    std::function<void(const QUuid& id, const QString& titolo)> mostraAvvisoSpunta = [](const QUuid&, const QString&) {
    };
};

// Everything a task row draws, worked out from the task's snapshot and the caller's choices.
struct DatiRiga {
    CompitoVista compito;
    std::optional<ChipProgetto> progetto;
    QDateTime adesso;
    std::optional<ModoColore> modoColore;
    ModoNote note = ModoNote::niente;
    bool mostraRelativo = false;
    bool strumentiFotoVideo = false;
};

// The done/total badge of a checklist.
struct ContoChecklist {
    int fatte = 0;
    int totali = 0;
    bool completa() const { return fatte == totali; }
    QString testo() const;
    QString accessibile() const;
};

// The view model of one task row: texts, colour roles, badges and the tick.
class ModelloRigaCompito {
public:
    ModelloRigaCompito(DatiRiga dati, AzioniRiga azioni, Calendario calendario = Calendario::corrente());

    const QUuid& id() const { return dati_.compito.id; }
    const QString& titolo() const { return dati_.compito.titolo; }

    // The tick circle.
    QString iconaSpunta() const { return QStringLiteral("circle"); }
    RuoloColore coloreSpunta() const;
    bool spuntaMarcata() const;
    QString suggerimentoSpunta() const;
    QString accessibileSpunta() const;

    // The label colour, when the row draws it at all, and the one element that draws it.
    std::optional<RuoloColore> tinta() const;
    std::optional<RuoloColore> pallino() const;
    std::optional<RuoloColore> barra() const;
    std::optional<RuoloColore> sfondo() const;
    QString valoreAccessibile() const;

    std::optional<ContoChecklist> checklist() const;
    bool mostraFattura() const;
    // The linked mail message, when it is one the button may open.
    std::optional<QString> linkMail() const;

    std::optional<QString> relativo() const;
    std::optional<QString> testoNota() const;
    bool notaSuUnaRiga() const { return dati_.note == ModoNote::unaRiga; }
    const std::optional<ChipProgetto>& progetto() const { return dati_.progetto; }

    QString testoScadenza() const;
    bool scadenzaMarcata() const { return dati_.compito.scadenza.has_value(); }
    RuoloColore coloreScadenza() const;
    QString accessibileScadenza() const;

    // Ticks the task off and raises the toast once it is saved; nothing for a task gone,
    // already done, or without a store.
    void spunta() const;
    // Links the first "message" link of a drop; whether the task took it.
    bool lasciaMail(const QMimeData& trascinato) const;

    // The note text for a mode: trimmed, and in unaRiga its lines joined by " · ".
    static std::optional<QString> nota(const QString& testo, ModoNote modo);

private:
    DatiRiga dati_;
    AzioniRiga azioni_;
    Calendario calendario_;
};
