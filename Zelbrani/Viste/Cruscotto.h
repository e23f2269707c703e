#pragma once

#include <QString>

// The dashboard page; for now only the window title it sets.
class Cruscotto {
public:
    // The title names the sample-data mode, which the start-up self-check looks for.
    static QString titoloFinestra(bool datiDiProva);
};
