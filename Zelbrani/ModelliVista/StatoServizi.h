#pragma once

#include "Piattaforma/Agenda/StatoSincronia.h"
#include "ZelbraniKit/Calendario/SincronizzatoreScadenze.h"
#include "ZelbraniKit/Promemoria/PonteIPhone.h"

#include <QDateTime>
#include <QString>

#include <optional>

class Dati;

// What the notice strip and the dashboard's footers read of the store and of the background
// services at one moment. A service that does not exist (the sample data) is absent.
struct StatoServizi {
    struct Scadenze {
        std::optional<QString> problema;
        std::optional<SincronizzatoreScadenze::Azione> azione;
        std::optional<QDateTime> ultimaSincronizzazione;
        bool operator==(const Scadenze&) const = default;
    };
    struct IPhone {
        std::optional<QString> problema;
        std::optional<PonteIPhone::Azione> azione;
        std::optional<QString> avviso;
        std::optional<QDateTime> ultimoControllo;
        bool elenchiFuori = false;
        bool operator==(const IPhone&) const = default;
    };
    struct Condivise {
        std::optional<QString> problema;
        bool operator==(const Condivise&) const = default;
    };
    // The CalDAV account, while one is set and on: how its last run ended.
    struct Account {
        agenda::FaseSincronia fase = agenda::FaseSincronia::aggiornata;
        QString problema;
        bool operator==(const Account&) const = default;
        // The server unreachable, the password refused or the server failing.
        bool inErrore() const;
    };
    struct Widget {
        std::optional<QString> problema;
        std::optional<QDateTime> ultimaScrittura;
        bool maiAvviato = false;
        bool operator==(const Widget&) const = default;
    };

    std::optional<QString> problemaArchivio;
    std::optional<QString> problemaAgenda;
    std::optional<QString> ultimoErrore;
    std::optional<Scadenze> scadenze;
    std::optional<IPhone> iPhone;
    std::optional<Condivise> condivisione;
    std::optional<Account> account;
    Widget scrittore;
    // The capture hot key the desktop refused; the application's, not the data's.
    std::optional<QString> problemaScorciatoia;

    bool operator==(const StatoServizi&) const = default;

    static StatoServizi di(const Dati& dati);
};
