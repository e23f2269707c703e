#include "ZelbraniKit/Calendario/ErroreAgenda.h"

#include "ZelbraniKit/Lingua/Bundle.h"

namespace {

QString nomeCaso(ErroreAgenda::Caso caso)
{
    switch (caso) {
    case ErroreAgenda::Caso::nonSalvato: return QStringLiteral("nonSalvato");
    case ErroreAgenda::Caso::permessoNegato: return QStringLiteral("permessoNegato");
    case ErroreAgenda::Caso::calendarioCancellato: return QStringLiteral("calendarioCancellato");
    case ErroreAgenda::Caso::nessunaSorgente: return QStringLiteral("nessunaSorgente");
    }
    return {};
}

} // namespace

ErroreAgenda::ErroreAgenda(Caso caso, const QString& dettaglio)
    : ErroreKolva(QStringLiteral("ErroreAgenda"), nomeCaso(caso),
                  caso == Caso::nonSalvato ? QList<Campo>{{{}, dettaglio}} : QList<Campo>{})
    , casoErrore(caso)
    , dettaglioErrore(dettaglio)
{
}

ErroreAgenda ErroreAgenda::nonSalvato(const QString& dettaglio) { return {Caso::nonSalvato, dettaglio}; }
ErroreAgenda ErroreAgenda::permessoNegato() { return {Caso::permessoNegato}; }
ErroreAgenda ErroreAgenda::calendarioCancellato() { return {Caso::calendarioCancellato}; }
ErroreAgenda ErroreAgenda::nessunaSorgente() { return {Caso::nessunaSorgente}; }

QString ErroreAgenda::descrizione() const
{
    switch (casoErrore) {
    case Caso::nonSalvato:
        return localizza("Calendario non ha accettato la modifica: %@", {dettaglioErrore});
    case Caso::permessoNegato:
        return localizza("Kolva non ha il permesso di usare Calendario, quindi le scadenze non arrivano nel calendario "
            "«Scadenze». Dai il permesso in Impostazioni di Sistema › Privacy e sicurezza › Calendari.");
    case Caso::calendarioCancellato:
        return localizza("Il calendario «Scadenze» non c'è più: forse è stato cancellato in Calendario. Le scadenze "
            "non vengono scritte finché non premi «Ricrea «Scadenze»».");
    case Caso::nessunaSorgente:
        return localizza("Non trovo dove creare il calendario «Scadenze»: né l'account iCloud né «Sul mio Mac» sono "
            "disponibili in Calendario. Controlla che iCloud sia acceso per Calendario (Impostazioni di "
            "Sistema ▸ il tuo nome ▸ iCloud), poi premi Riprova.");
    }
    return {};
}
