#pragma once

#include "ZelbraniKit/Calendario/ErroreAgenda.h"
#include "ZelbraniKit/Errori/ErroreKolva.h"
#include "ZelbraniKit/Promemoria/ErrorePromemoria.h"

#include <ostream>

// Readable failures: texts as texts, errors as the log names them.
inline void PrintTo(const QString& testo, std::ostream* os) { *os << '"' << testo.toStdString() << '"'; }
inline void PrintTo(const ErroreAgenda& errore, std::ostream* os) { *os << errore.what(); }
inline void PrintTo(const ErrorePromemoria& errore, std::ostream* os) { *os << errore.what(); }

// Errors that log themselves under the widget's two type names, as the widget's own
// types do, so that spiega can be checked against them here.
class CartellaAssenteProva : public ErroreKolva {
public:
    explicit CartellaAssenteProva(const QString& percorso)
        : ErroreKolva(QString::fromUtf8(tipoErroreCartella), QStringLiteral("contenitoreDelWidgetAssente"), {{QStringLiteral("percorso"), percorso}})
        , percorso(percorso)
    {
    }

    QString descrizione() const override { return QStringLiteral("Il widget non ha ancora la sua cartella (%1).").arg(percorso); }

private:
    QString percorso;
};

class SpunteIlleggibiliProva : public ErroreKolva {
public:
    SpunteIlleggibiliProva(const QString& messoDaParteIn, const QString& causa)
        : ErroreKolva(QString::fromUtf8(tipoErroreSpunte), QStringLiteral("illeggibile"), {{QStringLiteral("messoDaParteIn"), messoDaParteIn}, {QStringLiteral("causa"), causa}})
    {
    }

    QString descrizione() const override { return QStringLiteral("Il file delle spunte del widget era illeggibile."); }
};
