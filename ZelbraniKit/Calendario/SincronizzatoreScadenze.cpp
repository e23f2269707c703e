/*
 * Drives the calendar mirror around the pass itself: start-up and access, the triggers that ask
 * for a pass, and the state offered for display. avvia comes first, since it sets archivio_ and
 * accessoChiesto; store changes, app activation and explicit requests then lead to sincronizza.
 * That method lets one pass run at a time, adopts the moves it found and repeats when asked
 * meanwhile. Errors become the pair problema and azione, through segnala for a single failure or
 * mostra for the sum of a pass.
 */
#include "ZelbraniKit/Calendario/SincronizzatoreScadenze.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Calendario/ErroreAgenda.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Lingua/Formato.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace {

// A list this long is no list of pending removals the program wrote.
constexpr qsizetype massimoTestoRimozioni = 1 << 20;

const QLoggingCategory& registro()
{
    return sistema::categoria("Calendario");
}

void logga(const char* formato, const std::exception& errore)
{
    sistema::errore(registro(), formatta(QString::fromUtf8(formato), {descrizioneErrore(errore)}));
}

// Alarms in ascending order; an alarm that is no number sorts last and equals nothing.
QList<double> ordinati(QList<double> avvisi)
{
    std::sort(avvisi.begin(), avvisi.end(),
              [](double a, double b) { return std::isnan(b) ? !std::isnan(a) : (!std::isnan(a) && a < b); });
    return avvisi;
}

} // namespace

SincronizzatoreScadenze::SincronizzatoreScadenze(std::shared_ptr<AgendaEventi> agenda,
                                                 std::function<Calendario()> calendario, QStringList rimozioniSalvate,
                                                 std::function<void(const QStringList&)> salvaRimozioni,
                                                 bool sorvegliaApp, sistema::AvvisiSistema* avvisi)
    : agenda_(std::move(agenda))
    , calendario_(std::move(calendario))
    , rimozioniInSospeso(std::move(rimozioniSalvate))
    , salvaRimozioni_(std::move(salvaRimozioni))
    , sorvegliaApp_(sorvegliaApp)
    , avvisi_(avvisi)
{
}

QStringList SincronizzatoreScadenze::rimozioniDaTesto(const std::optional<QString>& testo)
{
    if (!testo || testo->size() > massimoTestoRimozioni)
        return {};
    const QJsonDocument documento = QJsonDocument::fromJson(testo->toUtf8());
    if (!documento.isArray())
        return {};
    QStringList fuori;
    for (const QJsonValue& valore : documento.array()) {
        // One entry that is not a text voids the whole list: ["a", 3] reads as empty, not as "a".
        if (!valore.isString())
            return {};
        fuori.append(valore.toString());
    }
    return fuori;
}

QString SincronizzatoreScadenze::testoDiRimozioni(const QStringList& rimozioni)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(rimozioni)).toJson(QJsonDocument::Compact));
}

QCoro::Task<> SincronizzatoreScadenze::avvia(Archivio& archivio)
{
    // The coroutine holds its own reference, so the object outlives the wait below even if its
    // other owners let go. shared_from_this throws when no shared pointer owns the object.
    const auto io = shared_from_this();
    archivio_ = &archivio;
    archivio.aggiungiOsservatore(io);
    if (sorvegliaApp_) {
        sistema::AvvisiSistema* hub = avvisi_ ? avvisi_ : &sistema::AvvisiSistema::delProcesso();
        connect(hub, &sistema::AvvisiSistema::attivazione, this, [this] {
            if (archivio_)
                sincronizza(*archivio_);
        });
    }
    bool concesso = false;
    try {
        concesso = co_await agenda_->chiediAccesso();
    } catch (const std::exception& errore) {
        logga("Richiesta di accesso non riuscita: %@", errore);
        // Set after a failure or a refusal as well: later passes no longer stop at the access
        // check but go on to ask for the calendar.
        accessoChiesto = true;
        impostaProblema(spiega(errore, AmbitoErrore::richiestaCalendario));
        impostaAzione(Azione::apriImpostazioni);
        co_return;
    }
    accessoChiesto = true;
    if (!concesso) {
        segnala(ErroreAgenda::permessoNegato());
        co_return;
    }
    // The store may have been destroyed during the wait, so the QPointer is tested and the
    // reference parameter left alone.
    if (archivio_)
        sincronizza(*archivio_);
}

void SincronizzatoreScadenze::archivioCambiato(Archivio& archivio)
{
    sincronizza(archivio);
}

void SincronizzatoreScadenze::aggiorna()
{
    if (archivio_)
        sincronizza(*archivio_);
}

void SincronizzatoreScadenze::ricreaCalendario()
{
    agenda_->dimenticaCalendario();
    ultimiScritti.clear();
    // With no known calendar id, calendarioTrovato takes the next one for new and empties
    // ultimiChiave too.
    calendarioNoto.reset();
    if (archivio_)
        sincronizza(*archivio_);
}

// The adoptions save, and each save runs a pass of its own at once: the flag is clear by
// then, and the caches already say where the adopted event stands.
void SincronizzatoreScadenze::sincronizza(Archivio& archivio)
{
    if (inCorso) {
        daRipetere = true;
        return;
    }
    inCorso = true;
    ++passi_;
    const std::vector<Spostato> spostati = eseguiSincronizzazione(archivio);
    inCorso = false;
    // Adopting may run other code, nested passes included, so the store's life is checked before
    // each step.
    QPointer<Archivio> vivo(&archivio);
    for (const Spostato& s : spostati)
        if (vivo)
            adotta(s, archivio);
    // Moved out before the loop, so a nested pass neither sees these entries nor adds to the list
    // being walked.
    const std::vector<ChiaveSpostata> chiavi = std::exchange(chiaveSpostate, {});
    for (const ChiaveSpostata& c : chiavi)
        if (vivo)
            adottaChiave(c, archivio);
    // A nested pass may have served the request already; the flag is then clear and no further
    // pass runs.
    if (daRipetere && vivo) {
        daRipetere = false;
        sincronizza(archivio);
    }
    emit passoFinito();
}

void SincronizzatoreScadenze::segnala(const std::exception& errore)
{
    logga("Calendario: %@", errore);
    impostaProblema(spiega(errore, AmbitoErrore::calendario));
    const auto* diAgenda = dynamic_cast<const ErroreAgenda*>(&errore);
    if (diAgenda && diAgenda->caso() == ErroreAgenda::Caso::permessoNegato)
        impostaAzione(Azione::apriImpostazioni);
    else if (diAgenda && diAgenda->caso() == ErroreAgenda::Caso::calendarioCancellato)
        impostaAzione(Azione::ricreaCalendario);
    else
        impostaAzione(std::nullopt);
}

void SincronizzatoreScadenze::mostra(const QStringList& problemi)
{
    if (problemi.isEmpty()) {
        impostaProblema(std::nullopt);
        impostaAzione(std::nullopt);
        // Only a pass without problems moves the time of the last synchronization.
        impostaUltimaSincronizzazione(orologio());
        return;
    }
    // One failure can strike many events: A, B, A is shown as A and B, in the order met.
    QStringList unici;
    for (const QString& p : problemi)
        if (!unici.contains(p))
            unici.append(p);
    impostaProblema(unici.join(u'\n'));
    impostaAzione(std::nullopt);
}

bool SincronizzatoreScadenze::stessoPosto(const EventoScadenza& a, const EventoScadenza& b) const
{
    return a.giorno == b.giorno && a.ora == b.ora;
}

// Leaves out nota and the order of the alarms: {0, -60} equals {-60, 0}.
bool SincronizzatoreScadenze::uguali(const EventoScadenza& a, const EventoScadenza& b) const
{
    return a.titolo == b.titolo && stessoPosto(a, b) && ordinati(a.avvisi) == ordinati(b.avvisi);
}

// The value is in place before the signal, so a slot that reads it back sees the new one; an equal
// value stays silent. The setters below work alike.
void SincronizzatoreScadenze::impostaProblema(const std::optional<QString>& valore)
{
    if (problema_ == valore)
        return;
    problema_ = valore;
    emit problemaCambiato();
}

void SincronizzatoreScadenze::impostaAzione(const std::optional<Azione>& valore)
{
    if (azione_ == valore)
        return;
    azione_ = valore;
    emit azioneCambiata();
}

void SincronizzatoreScadenze::impostaUltimaSincronizzazione(const std::optional<QDateTime>& valore)
{
    if (ultimaSincronizzazione_ == valore)
        return;
    ultimaSincronizzazione_ = valore;
    emit ultimaSincronizzazioneCambiata();
}

void SincronizzatoreScadenze::impostaSpostamenti(const QList<SpostamentoScadenza>& valore)
{
    if (spostamenti_ == valore)
        return;
    spostamenti_ = valore;
    emit spostamentiCambiati();
}
