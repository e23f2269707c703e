#pragma once

#include "Piattaforma/Agenda/Errore.h"

#include <QList>
#include <QString>

namespace agenda {

// The operations a test can make fail.
enum class Operazione {
    salva,
    rimuovi,
    leggi,
    conferma,
    creaElenco,
    salvaElenco,
    cambiaColore,
    rimuoviElenco,
    richiestaAccesso,
};

enum class Volte { una, sempre };

// Planned failures: each one is raised by the next matching operation, once or every time.
class Guasti {
public:
    // An empty source matches every source.
    void aggiungi(Operazione op, Errore errore, Volte volte = Volte::una, QString sorgente = {});
    void togli(Operazione op);
    void controlla(Operazione op, const QString& sorgente);

private:
    struct Guasto {
        Operazione op;
        Errore errore;
        Volte volte;
        QString sorgente;
    };
    QList<Guasto> guasti_;
};

} // namespace agenda
