/*
 * Runs the passes that align projects with Reminders lists, one at a time, and publishes their
 * results through setters that emit a signal only when the value changes. Requests go from
 * richiedi through the event loop to allinea, which repeats giro while ancora is set; a caller
 * that arrives during a pass sets ancora and waits on fine_.
 */
#include "ZelbraniKit/Condivisione/Condivisione.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Lingua/Formato.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

#include <QCoroSignal>
#include <QTimer>

#include <algorithm>

Condivisione::Condivisione(std::shared_ptr<ElenchiPromemoria> elenchi, std::shared_ptr<MemoriaPreferenze> memoria,
                           std::function<QDateTime()> adesso)
    : elenchi_(std::move(elenchi))
    , memoria_(std::move(memoria))
    , adesso_(std::move(adesso))
{
    // With no stored choice specchi_ stays empty, which is neither yes nor no and lets the
    // proposal show; any text but "si" reads as no.
    if (const auto scelta = memoria_->testo(chiaveSpecchi))
        specchi_ = *scelta == QLatin1String("si");
}

Condivisione::~Condivisione()
{
    // Callers waiting in allinea hold fine_ through their own pointer, so this signal still wakes
    // them while the object goes.
    if (lavoro)
        emit fine_->finito();
}

const QLoggingCategory& Condivisione::registro()
{
    return sistema::categoria("Condivisione");
}

void Condivisione::avvia(Archivio& archivio)
{
    archivio_ = &archivio;
    // shared_from_this needs a shared_ptr that already owns this object, so avvia cannot be called
    // from the constructor.
    archivio.aggiungiOsservatore(shared_from_this());
    richiedi();
}

void Condivisione::richiedi()
{
    if (lavoro) {
        ancora = true;
        return;
    }
    // A task of its own, started from the event loop: two requests of one turn start two.
    chiesto = true;
    QTimer::singleShot(0, this, [this] {
        chiesto = false;
        allinea();
    });
}

void Condivisione::archivioCambiato(Archivio&)
{
    // A save made by a writing stage asks for nothing; otherwise each pass that saves would bring
    // on another.
    if (!dentroIlGiro_)
        richiedi();
}

QCoro::Task<> Condivisione::allinea()
{
    if (lavoro) {
        ancora = true;
        // A local copy keeps the sender alive if this object is destroyed during the wait; no
        // member may be touched after it.
        const std::shared_ptr<FineLavoro> fine = fine_;
        co_await qCoro(fine.get(), &FineLavoro::finito);
        co_return;
    }
    const QPointer<Condivisione> vivo(this);
    lavoro = true;
    do {
        ancora = false;
        ++giri_;
        co_await giro();
    } while (vivo && ancora);
    if (!vivo)
        co_return;
    // Cleared before the signals, so that a listener that asks for a pass starts one instead of
    // only setting ancora.
    lavoro = false;
    emit fine_->finito();
    emit lavoroFinito();
}

void Condivisione::avvisa(const QString& id, const QString& testo)
{
    if (avvisiNascosti.contains(id))
        return;
    // The first text of an identifier stays; a later one is dropped while the notice is shown.
    if (std::any_of(avvisi_.cbegin(), avvisi_.cend(), [&](const Avviso& a) { return a.id == id; }))
        return;
    avvisi_.append({id, testo});
    emit avvisiCambiati();
}

void Condivisione::nascondiAvviso(const QString& id)
{
    avvisiNascosti.insert(id);
    if (avvisi_.removeIf([&](const Avviso& a) { return a.id == id; }) > 0)
        emit avvisiCambiati();
}

QSet<QString> Condivisione::ignorati() const
{
    const QStringList pezzi = memoria_->testo(chiaveIgnorati).value_or(QString()).split(u'\n', Qt::SkipEmptyParts);
    return QSet<QString>(pezzi.cbegin(), pezzi.cend());
}

void Condivisione::segnala(const std::exception& errore)
{
    sistema::errore(registro(), formatta(QStringLiteral("Allineamento non riuscito: %@"), {descrizioneErrore(errore)}));
    impostaProblema(spiega(errore, AmbitoErrore::promemoria));
}

void Condivisione::impostaProblema(std::optional<QString> valore)
{
    if (valore == problema_)
        return;
    problema_ = std::move(valore);
    emit problemaCambiato();
}

void Condivisione::impostaInvitiNuovi(QList<Invito> valore)
{
    if (valore == invitiNuovi_)
        return;
    invitiNuovi_ = std::move(valore);
    emit invitiNuoviCambiati();
}

void Condivisione::impostaUltimoAllineamento(std::optional<QDateTime> valore)
{
    if (valore == ultimoAllineamento_)
        return;
    ultimoAllineamento_ = std::move(valore);
    emit ultimoAllineamentoCambiato();
}

void Condivisione::impostaSpecchi(std::optional<bool> valore)
{
    if (valore == specchi_)
        return;
    specchi_ = valore;
    emit specchiCambiato();
}

void Condivisione::impostaPiuTardi(bool valore)
{
    if (valore == piuTardi_)
        return;
    piuTardi_ = valore;
    emit piuTardiCambiato();
}

void Condivisione::impostaProposta(QStringList valore)
{
    if (valore == proposta_)
        return;
    proposta_ = std::move(valore);
    emit propostaCambiata();
}
