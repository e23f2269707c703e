#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace agenda {

// Where a source stands with its server. The numbers are stored in the database.
enum class FaseSincronia {
    aggiornata = 0,
    inCorso = 1,
    nonRaggiungibile = 2,
    credenzialiRifiutate = 3,
    erroreServer = 4, // the server answered with an error (5xx) or asked to wait
};

// A source's sync state as the page shows it; a source without a server is always up to date.
struct StatoSincronia {
    FaseSincronia fase = FaseSincronia::aggiornata;
    std::optional<QDateTime> ultima; // the end of the last complete sync
    int pendenti = 0; // local changes the server has not taken yet
    QString problema; // why the last sync did not end well, as a sentence; empty when it did
    QString rifiuto; // the last change the server refused, kept until the account is set again

    bool operator==(const StatoSincronia&) const = default;
};

// Anything unknown read from the database counts as up to date.
FaseSincronia faseDaNumero(qint64 numero);

} // namespace agenda
