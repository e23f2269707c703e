#pragma once

#include "Zelbrani/ModelliVista/ModelloRigaCompito.h"

#include <functional>

// What a waiting row draws, worked out from the task's snapshot and the preferences.
struct DatiRigaAttesa {
    CompitoVista compito;
    std::optional<ChipProgetto> progetto;
    QDateTime adesso;
    bool strumentiFotoVideo = false;
    // The payments' follow-up days from the preferences.
    int sollecitoPagamenti = 30;

    bool operator==(const DatiRigaAttesa&) const = default;
};

// What the waiting row's menu reaches besides the tick: the task's project page, with the
// task selected.
struct AzioniRigaAttesa {
    AzioniRiga riga;
    std::function<void(const CompitoVista&)> apri = [](const CompitoVista&) {};
};

// The view model of a task that waits for someone: who and since when, and from the day the
// threshold is reached the "sollecitare?" menu.
class ModelloRigaAttesa {
public:
    ModelloRigaAttesa(DatiRigaAttesa dati, AzioniRigaAttesa azioni, Calendario calendario = Calendario::corrente());

    const CompitoVista& compito() const { return dati_.compito; }
    // The tick, the badges and the chip are the task row's.
    const ModelloRigaCompito& riga() const { return riga_; }

    int soglia() const;
    int giorni() const;
    bool mostraSollecito() const { return giorni() >= soglia(); }
    QString testoAttesa() const;
    // The deadline's day (and time), or "scaduta" with it; empty without a deadline.
    QString etichettaScadenza() const;

    static QString etichettaSollecito();
    QString suggerimentoSollecito() const;
    static QString voceSollecitato();
    static QString voceNonAspetto();
    static QString voceApri();

    // The menu's three actions; the store ones do nothing without a store.
    void hoSollecitato() const;
    void nonAspettoPiu() const;
    void apri() const { azioni_.apri(dati_.compito); }

    // Whether both draw the same row, whatever the instant.
    bool stessoAspetto(const ModelloRigaAttesa& altro) const;

private:
    QDateTime dal() const { return dati_.compito.attesaDal.value_or(dati_.adesso); }

    DatiRigaAttesa dati_;
    AzioniRigaAttesa azioni_;
    Calendario calendario_;
    ModelloRigaCompito riga_;
};
