#pragma once

#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Modello/RuoloFattura.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// Rules of a task that waits for someone, and the marker lines that carry the waiting
// state, a linked mail message and checklist rows inside a shared reminder's notes.
// Pure: every day count uses the calendar passed in.
struct Attesa {
    // Waiting days from which a task is due for a follow-up.
    static constexpr int giorniPerSollecito = 5;
    static inline const QString inizioRiga = QStringLiteral("⏳ Aspetto");
    // Compared with the line lower-cased.
    static inline const QString inizioRigaMail = QStringLiteral("✉ message:");

    // What separa reads back from a reminder's notes. The lines are whole and trimmed,
    // markers included; the rows top to bottom.
    struct NotaLetta {
        QString nota;
        std::optional<QString> riga;
        std::optional<QString> mail;
        QStringList checklist;
        bool operator==(const NotaLetta&) const = default;
    };

    // Calendar days, not 24-hour periods: set waiting yesterday evening counts 1 this
    // morning. Never negative.
    static int giorni(const QDateTime& dal, const QDateTime& adesso, const Calendario& calendario);
    static bool daSollecitare(const QDateTime& dal, const QDateTime& adesso, const Calendario& calendario);
    // Due once the wait has lasted `dopo` days.
    static bool daSollecitare(const QDateTime& dal, const QDateTime& adesso, const Calendario& calendario, int dopo);

    // Payment follow-ups wait longer: the default, and the choices offered.
    static constexpr int giorniPerSollecitoPagamenti = 30;
    static constexpr std::array<int, 6> scelteSollecitoPagamenti{14, 21, 30, 45, 60, 90};
    // The follow-up threshold of a task: a payment's own days or the setting while the
    // photo and video tools are on, else the usual 5.
    static int soglia(std::optional<RuoloFattura> ruolo, int personalizzati, int impostazioni, bool strumentiAttivi);
    // "da oggi", "da ieri", "da N giorni".
    static QString testoDa(const QDateTime& dal, const QDateTime& adesso, const Calendario& calendario);
    // "Anna · da ieri", or the time alone when nobody is named.
    static QString descrizione(const QString& da, const QDateTime& dal, const QDateTime& adesso,
                               const Calendario& calendario);
    // The longest wait among the dates; none for none.
    static std::optional<int> piuVecchio(const std::vector<QDateTime>& date, const QDateTime& adesso,
                                         const Calendario& calendario);

    // The party on one line: its line breaks become single blanks.
    static QString suUnaRiga(const QString& da);
    // "⏳ Aspetto Anna dal 3 mar": always on one line, the month always in Italian.
    static QString riga(const QString& da, const QDateTime& dal, const Calendario& calendario);
    static QString rigaMail(const QString& collegamento);

    // The user's note, an empty line, then the rows, the mail line and the waiting line.
    static QString notaPerPromemoria(const QString& nota, const std::optional<QString>& riga,
                                     const std::optional<QString>& mail, const QStringList& checklist);
    // Takes the marker lines (and the rows, when asked) off the bottom of the notes; a
    // text with none comes back exactly as it was.
    static NotaLetta separa(const QString& notaDiPromemoria, bool conChecklist);
};
