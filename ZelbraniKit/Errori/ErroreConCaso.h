#pragma once

#include "ZelbraniKit/Errori/ErroreKolva.h"
#include "ZelbraniKit/Lingua/Enumerazione.h"

#include <QStringList>

// The base of a typed error: one case of `C`, whose Enumerazione table gives the case
// names logs show, and a payload of fields. Two errors are equal when case and payload
// values are. A new error type needs its cases, its factories and its sentences.
template <class C>
class ErroreConCaso : public ErroreKolva {
public:
    using Caso = C;

    Caso caso() const { return casoErrore; }

    bool operator==(const ErroreConCaso& altro) const
    {
        return casoErrore == altro.casoErrore && valori == altro.valori;
    }

protected:
    ErroreConCaso(const QString& tipo, Caso caso, const QList<Campo>& campi = {})
        : ErroreKolva(tipo, raw(caso), campi)
        , casoErrore(caso)
    {
        for (const Campo& campo : campi)
            valori << campo.valore;
    }

    // The payload value at `posto`; empty for a case that carries fewer.
    const QString& valore(qsizetype posto) const
    {
        static const QString nessuno;
        return posto < valori.size() ? valori[posto] : nessuno;
    }

private:
    Caso casoErrore;
    QStringList valori;
};
