/*
 * Holds the navigation state that views follow through signals. The setters share one path: each
 * hands its field, the new value and the matching signal to `imposta`. Links come in through
 * `apri`, which turns a known host into a capture or an emptied path, and store changes come in
 * through `archivioCambiato`.
 */
#include "Zelbrani/Servizi/Navigazione.h"

#include "Zelbrani/Servizi/IndirizzoZelbrani.h"
#include "ZelbraniKit/Modello/Archivio.h"

#include <QHashFunctions>

Navigazione::Navigazione(sistema::OrologioContinuo& orologio, QObject* genitore)
    : QObject(genitore)
    , orologio_(orologio)
{
}

void Navigazione::impostaSchedaAperta(const std::optional<QUuid>& valore)
{
    imposta(schedaAperta_, valore, &Navigazione::schedaApertaCambiata);
}

void Navigazione::impostaPercorso(const QList<Pagina>& valore)
{
    imposta(percorso_, valore, &Navigazione::percorsoCambiato);
}

void Navigazione::impostaMostraNuovoProgetto(bool valore)
{
    imposta(mostraNuovoProgetto_, valore, &Navigazione::mostraNuovoProgettoCambiato);
}

void Navigazione::impostaMostraImporta(bool valore)
{
    imposta(mostraImporta_, valore, &Navigazione::mostraImportaCambiato);
}

void Navigazione::impostaRichiestaNuovoTask(qint64 valore)
{
    imposta(richiestaNuovoTask_, valore, &Navigazione::richiestaNuovoTaskCambiata);
}

void Navigazione::impostaCompitoScelto(const std::optional<QUuid>& valore)
{
    imposta(compitoScelto_, valore, &Navigazione::compitoSceltoCambiato);
}

void Navigazione::impostaCompitoDaAprire(const std::optional<QUuid>& valore)
{
    imposta(compitoDaAprire_, valore, &Navigazione::compitoDaAprireCambiato);
}

void Navigazione::impostaRichiestaChiudiPannello(qint64 valore)
{
    imposta(richiestaChiudiPannello_, valore, &Navigazione::richiestaChiudiPannelloCambiata);
}

void Navigazione::impostaSpuntaRecente(const std::optional<SpuntaRecente>& valore)
{
    imposta(spuntaRecente_, valore, &Navigazione::spuntaRecenteCambiata);
}

void Navigazione::impostaCancellaRichiesta(const std::optional<SpuntaRecente>& valore)
{
    imposta(cancellaRichiesta_, valore, &Navigazione::cancellaRichiestaCambiata);
}

void Navigazione::impostaAspettoRichiesto(const std::optional<SpuntaRecente>& valore)
{
    imposta(aspettoRichiesto_, valore, &Navigazione::aspettoRichiestoCambiato);
}

void Navigazione::impostaTestoAspetto(const QString& valore)
{
    imposta(testoAspetto_, valore, &Navigazione::testoAspettoCambiato);
}

// Only the last page counts: a project page with a page of another kind after it gives none. The
// empty check must stay first, since `last()` needs an element.
std::optional<QUuid> Navigazione::progettoAperto() const
{
    if (percorso_.isEmpty() || percorso_.last().tipo != Pagina::Tipo::progetto)
        return std::nullopt;
    return percorso_.last().id;
}

// The store is not read here; the counter tells listeners that something changed, not what.
void Navigazione::archivioCambiato(Archivio&)
{
    ++cambi_;
    emit cambiCambiati();
}

void Navigazione::apri(const QString& indirizzo)
{
    const std::optional<QString> host = ospiteZelbrani(indirizzo);
    if (host == QStringLiteral("cattura"))
        apriCattura();
    else if (host == QStringLiteral("cruscotto"))
        impostaPercorso({});
}

// Equal pages must hash equal, so a field belongs here only if it also takes part in the
// comparison.
size_t qHash(const Navigazione::Pagina& pagina, size_t seme)
{
    return qHashMulti(seme, static_cast<int>(pagina.tipo), pagina.id);
}
