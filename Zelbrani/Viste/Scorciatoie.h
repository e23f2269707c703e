#pragma once

#include <QKeySequence>
#include <QString>

#include <span>

// Every keyboard shortcut of the program, in one place. Command becomes Ctrl, Option Alt,
// Control Meta; where a Linux desktop owns the result, the key here is the documented
// alternative, and its note says which.
enum class Comando {
    nuovoProgetto,
    nuovoTask,
    aggiungiTask,
    aggiungiFoto,
    aggiungiVideo,
    impostazioni,
    esci,
    guida,
    annulla,
    ripeti,
    taglia,
    copia,
    incolla,
    selezionaTutto,
    cruscotto,
    daSmistare,
    liste,
    nascondiDettagli,
    apriTask,
    segnaFatto,
    rimandaDomani,
    rimandaLunedi,
    rimandaSettimana,
    aspetto,
    cancella,
    raggruppaUrgenza,
    raggruppaMesi,
    coloriTask,
    cambiaNote,
    rosso,
    arancione,
    giallo,
    verde,
    blu,
    viola,
    grigio,
    nessunColore,
};

struct Scorciatoia {
    Comando comando;
    QKeySequence tasti;
    // Why the key differs from the plain mapping; empty when it does not.
    const char* nota;
};

std::span<const Scorciatoia> scorciatoie();
QKeySequence tasti(Comando comando);
// The key when `attaccata`, none otherwise: the item sets attach keys only in the menu bar.
QKeySequence tasti(Comando comando, bool attaccata);
// An item's text with keys shown beside it but not bound (Qt shows what follows a tab).
QString conTastiMostrati(const QString& testo, const QKeySequence& tasti);
QString conTastiMostrati(const QString& testo, const QString& tasti);
