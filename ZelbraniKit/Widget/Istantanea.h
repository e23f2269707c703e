#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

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
};

// One active project and its next task.
struct RigaProgetto {
    QUuid id;
    QString nome;
    QString coloreHex;
    std::optional<RigaCompito> prossima;

    bool operator==(const RigaProgetto&) const = default;
};

// The widget's whole view of the store, as the file "istantanea.json" holds it.
// Dates keep the millisecond precision of QDateTime through the file.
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
};
