#include "Zelbrani/ModelliVista/StatoFinestra.h"

#include "ZelbraniKit/Modello/Archivio.h"

#include <QTimer>

QString StatoFinestra::Pagina::chiave() const
{
    switch (tipo) {
    case Tipo::progetto: return QStringLiteral("progetto:") + id.toString(QUuid::WithoutBraces);
    case Tipo::daSmistare: return QStringLiteral("daSmistare");
    case Tipo::liste: return QStringLiteral("liste");
    }
    return {};
}

StatoFinestra::StatoFinestra(QObject* genitore)
    : QObject(genitore)
{
}

void StatoFinestra::impostaPercorso(const QList<Pagina>& valore)
{
    imposta(percorso_, valore, &StatoFinestra::percorsoCambiato);
}

void StatoFinestra::impostaSpuntaRecente(const std::optional<SpuntaRecente>& valore)
{
    imposta(spuntaRecente_, valore, &StatoFinestra::spuntaRecenteCambiata);
}

void StatoFinestra::impostaCancellaRichiesta(const std::optional<SpuntaRecente>& valore)
{
    imposta(cancellaRichiesta_, valore, &StatoFinestra::cancellaRichiestaCambiata);
}

void StatoFinestra::impostaAspettoRichiesto(const std::optional<SpuntaRecente>& valore)
{
    imposta(aspettoRichiesto_, valore, &StatoFinestra::aspettoRichiestoCambiato);
}

void StatoFinestra::impostaTestoAspetto(const QString& valore)
{
    imposta(testoAspetto_, valore, &StatoFinestra::testoAspettoCambiato);
}

void StatoFinestra::impostaSchedaAperta(const std::optional<QUuid>& valore)
{
    imposta(schedaAperta_, valore, &StatoFinestra::schedaApertaCambiata);
}

void StatoFinestra::impostaMostraNuovoProgetto(bool valore)
{
    imposta(mostraNuovoProgetto_, valore, &StatoFinestra::mostraNuovoProgettoCambiato);
}

void StatoFinestra::impostaMostraImporta(bool valore)
{
    imposta(mostraImporta_, valore, &StatoFinestra::mostraImportaCambiato);
}

std::optional<QUuid> StatoFinestra::progettoAperto() const
{
    if (percorso_.isEmpty() || percorso_.last().tipo != Pagina::Tipo::progetto)
        return std::nullopt;
    return percorso_.last().id;
}

void StatoFinestra::mostraAvvisoSpunta(const QUuid& id, const QString& titolo)
{
    const SpuntaRecente nuova = SpuntaRecente::nuova(id, titolo);
    impostaSpuntaRecente(nuova);
    QTimer::singleShot(durataAvvisoMs, this, [this, gettone = nuova.gettone] {
        if (spuntaRecente_ && spuntaRecente_->gettone == gettone)
            impostaSpuntaRecente(std::nullopt);
    });
}

void StatoFinestra::annullaUltimaSpunta()
{
    if (!spuntaRecente_)
        return;
    const QUuid id = spuntaRecente_->id;
    if (archivio)
        archivio->riapri(id);
    if (spuntaRecente_ && spuntaRecente_->id == id)
        impostaSpuntaRecente(std::nullopt);
}

void StatoFinestra::confermaCancella()
{
    if (!cancellaRichiesta_)
        return;
    const QUuid id = cancellaRichiesta_->id;
    impostaCancellaRichiesta(std::nullopt);
    if (spuntaRecente_ && spuntaRecente_->id == id)
        impostaSpuntaRecente(std::nullopt);
    if (archivio)
        archivio->cancella(id);
}

void StatoFinestra::confermaAspetto()
{
    if (!aspettoRichiesto_)
        return;
    const QUuid id = aspettoRichiesto_->id;
    impostaAspettoRichiesto(std::nullopt);
    if (archivio)
        archivio->aspetta(id, testoAspetto_, QDateTime::currentDateTimeUtc());
    impostaTestoAspetto(QString());
}
