#pragma once

#include "ZelbraniKit/Date/Calendario.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QUuid>

#include <functional>
#include <optional>

class Archivio;

// The row under a project's task list that adds a task. The day and time settings are taken
// when the row is made and never reset, so the next task starts as the last one did.
class ModelloNuovoCompito {
public:
    ModelloNuovoCompito(
        Archivio& archivio, const QUuid& progetto,
        std::function<QDateTime()> orologio = [] { return QDateTime::currentDateTimeUtc(); },
        std::function<Calendario()> calendario = [] { return Calendario::corrente(); });

    const QString& titolo() const { return titolo_; }
    void impostaTitolo(const QString& testo) { titolo_ = testo; }
    bool conData() const { return conData_; }
    void impostaConData(bool attiva) { conData_ = attiva; }
    bool conOra() const { return conOra_; }
    void impostaConOra(bool attiva) { conOra_ = attiva; }
    const QDateTime& giorno() const { return giorno_; }
    const QDateTime& ora() const { return ora_; }
    // The pickers' values in the current calendar.
    QDate giornoScelto() const;
    QTime oraScelta() const;
    void scegliGiorno(const QDate& giorno);
    void scegliOra(const QTime& ora);

    // The title without the spaces (any width) and tabs around it; line breaks stay.
    static QString pulito(const QString& testo);
    bool puoAggiungere() const { return !pulito(titolo_).isEmpty(); }
    // False when there was nothing to add or the save failed; the title empties only on success.
    bool aggiungi();

private:
    Archivio& archivio_;
    QUuid progetto_;
    std::function<QDateTime()> orologio_;
    std::function<Calendario()> calendario_;
    QString titolo_;
    bool conData_ = false;
    bool conOra_ = false;
    QDateTime giorno_;
    QDateTime ora_;
};
