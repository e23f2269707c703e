#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>
#include <utility>

class Calendario;

// One task as the widget shows it.
struct RigaCompito {
    enum class Urgenza { inRitardo, entroSetteGiorni, oltre };

    QUuid id;
    QString titolo;
    QString progetto;
    QString coloreHex;
    std::optional<QDateTime> scadenza;
    bool haOra = false;

    bool operator==(const RigaCompito&) const = default;

    // Overdue, due within the seven days from today, or later (no deadline included).
    Urgenza urgenza(const QDateTime& adesso, const Calendario& calendario) const;
};

// One active project and its next task.
struct RigaProgetto {
    QUuid id;
    QString nome;
    QString coloreHex;
    std::optional<RigaCompito> prossima;

    bool operator==(const RigaProgetto&) const = default;
};

// The project rows a widget of limited height shows, each with its next task, and how
// many more rows with a next task there were.
struct RigheWidget {
    QList<std::pair<RigaProgetto, RigaCompito>> mostrati;
    qint64 altri = 0;

    bool operator==(const RigheWidget&) const = default;
};

// The widget's whole view of the store, as the file "istantanea.json" holds it.
// Dates keep the millisecond precision of QDateTime through the file. A value of its own:
// CostruttoreIstantanea builds it from the store, which the widget never links.
struct Istantanea {
    QDateTime creataIl;
    std::optional<RigaCompito> adesso;
    QList<RigaProgetto> progetti;
    qint64 inRitardo = 0;
    qint64 questaSettimana = 0;
    qint64 inAttesa = 0;

    bool operator==(const Istantanea&) const = default;

    // The file's exact bytes: compact JSON, sorted keys, absent fields left out.
    QByteArray codifica() const;
    // Throws CodificaJson::Errore when the bytes are not a snapshot.
    static Istantanea decodifica(const QByteArray& testo);

    // Both under coordinated access to the shared folder; the write replaces the
    // file atomically, so a failure leaves the previous one in place.
    static Istantanea leggi(const QString& da);
    void scrivi(const QString& in) const;

    // When a shown timed task becomes overdue, from `dopo` to the end of tomorrow: one
    // second after each deadline, ascending, without repeats.
    QList<QDateTime> cambiDiUrgenza(const QDateTime& dopo, const Calendario& calendario) const;

    // This snapshot without the task, wherever it shows; the counter of its urgency at
    // creataIl goes down by one. No other task moves up into its place.
    Istantanea senza(const QUuid& compito, const Calendario& calendario) const;
    // senza() applied to the file under coordinated access; a missing file stays missing
    // and an unchanged snapshot is not written again.
    static void togli(const QUuid& compito, const QString& da, const Calendario& calendario);

    // The first `massimo` project rows that have a next task (a negative count is 0).
    RigheWidget righeWidget(qint64 massimo) const;

    // The footer and overflow lines; none below 1.
    static std::optional<QString> testoInAttesa(qint64 n);
    static std::optional<QString> testoAltri(qint64 n);
};
