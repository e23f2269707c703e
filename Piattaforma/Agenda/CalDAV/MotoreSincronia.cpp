/*
 * Decides when the account syncs and keeps runs from overlapping. Local changes, a returning
 * network, refreshes and new settings all go through richiedi(), which arms one single-shot timer;
 * its timeout starts corri(), while sincronizzaOra() calls corri() directly. A run needs the
 * account's lock, leaves the work to a CorsaSincronia and then plans the next run from how it
 * ended. inCorso_ marks a run under way and ancora_ a request that came during it. Coroutines may
 * outlive the engine, so a QPointer is checked after a wait before members are used again.
 */
#include "Piattaforma/Agenda/CalDAV/MotoreSincronia.h"

#include "Piattaforma/Agenda/CalDAV/Registro.h"
#include "Piattaforma/Agenda/Errore.h"

#include <QNetworkInformation>
#include <QPointer>
#include <qcoro/qcorosignal.h>

namespace agenda {

MotoreSincronia::MotoreSincronia(std::shared_ptr<BancaFile> banca, QString percorsoImpostazioni,
                                 std::shared_ptr<QNetworkAccessManager> rete, QObject* parent)
    : QObject(parent)
    , banca_(std::move(banca))
    , percorsoImpostazioni_(std::move(percorsoImpostazioni))
    , rete_(rete ? std::move(rete) : std::make_shared<QNetworkAccessManager>())
    , impostazioni_(ImpostazioniAccount::leggi(percorsoImpostazioni_))
    , lucchetto_(CopiaAccount(*banca_).percorsoFile() + QStringLiteral("-account"))
{
    // Single-shot because the next wait is worked out afresh after each run by programma().
    prossima_.setSingleShot(true);
    connect(&prossima_, &QTimer::timeout, this, [this] {
        if (!inCorso_)
            QCoro::connect(corri(), this, [] {});
    });
    connect(banca_.get(), &Banca::cambiato, this, &MotoreSincronia::dopoUnaModifica);
    connect(banca_.get(), &BancaFile::aggiornamentoChiesto, this, [this] { richiedi(); });
    // The network back: whatever waits goes up at once.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
                [this](QNetworkInformation::Reachability r) {
                    if (r == QNetworkInformation::Reachability::Online)
                        richiedi();
                });
    }
    if (!impostazioni_.attivo)
        CopiaAccount(*banca_).mostra(false);
    // The store is shared and may outlive the engine; the QPointer then makes this answer false
    // instead of reaching a destroyed object.
    banca_->attesaAccount = [vivo = QPointer(this)] { return vivo && vivo->primaSincroniaAttesa(); };
    richiedi();
}

bool MotoreSincronia::primaSincroniaAttesa() const
{
    if (!impostazioni_.attivo)
        return false;
    CopiaAccount copia(*banca_);
    // A complete copy made under another key counts as no copy yet.
    return !copia.completa() || copia.chiave() != impostazioni_.chiave();
}

StatoSincronia MotoreSincronia::stato() const
{
    return banca_->statoSincronia(CopiaAccount(*banca_).sorgente());
}

std::optional<std::chrono::milliseconds> MotoreSincronia::prossimaTra() const
{
    if (!prossima_.isActive())
        return std::nullopt;
    return std::chrono::milliseconds(prossima_.remainingTime());
}

std::optional<QString> MotoreSincronia::impostaAccount(const ImpostazioniAccount& nuove)
{
    // The address is checked only for an account being turned on, so one can be turned off
    // whatever its address.
    if (nuove.attivo) {
        if (const auto perche = ConnessioneDav::rifiuto(nuove.url()))
            return perche;
    }
    // Saving comes before the members change, so a failed write leaves the engine running on the
    // old settings.
    if (const auto errore = nuove.salva(percorsoImpostazioni_))
        return errore;
    impostazioni_ = nuove;
    CopiaAccount copia(*banca_);
    copia.impostaRifiuto({});
    copia.impostaProblema({});
    if (!nuove.attivo) {
        copia.mostra(false);
        prossima_.stop();
        return std::nullopt;
    }
    richiedi();
    return std::nullopt;
}

void MotoreSincronia::richiedi(std::chrono::milliseconds entro)
{
    if (!impostazioni_.attivo)
        return;
    if (inCorso_) {
        ancora_ = true;
        return;
    }
    // The earlier deadline wins: with 300 ms left, a request for 500 ms changes nothing, while one
    // for 0 restarts the timer at once.
    if (!prossima_.isActive() || prossima_.remainingTimeAsDuration() > entro)
        prossima_.start(entro);
}

void MotoreSincronia::dopoUnaModifica()
{
    CopiaAccount copia(*banca_);
    // The signal alone does not say that there is work, so the journal is asked whether entries of
    // this account are ready now.
    if (impostazioni_.attivo && copia.giornale().pronte(copia.sorgente(), QDateTime::currentMSecsSinceEpoch()) > 0)
        richiedi(ritardo_);
}

QCoro::Task<EsitoCorsa> MotoreSincronia::sincronizzaOra()
{
    QPointer<MotoreSincronia> vivo(this);
    // A loop, not a single wait: another caller woken by the same signal may already have started
    // the next run.
    while (vivo && inCorso_)
        co_await qCoro(this, &MotoreSincronia::corsaFinita);
    if (!vivo)
        co_return EsitoCorsa::interrotta;
    const EsitoCorsa esito = co_await corri();
    co_return esito;
}

QCoro::Task<std::optional<QString>> MotoreSincronia::spostaElenco(QString id)
{
    const QString account = QString::fromLatin1(BancaFile::idAccount);
    std::optional<Elenco> locale;
    for (const Elenco& e : banca_->elenchi()) {
        if (e.id == id && e.sorgente != account)
            locale = e;
    }
    // Also thrown when the list is already the account's, since the search above skips those.
    if (!locale)
        throw Errore(CodiceErrore::nonTrovato);
    // A move cut short goes on into the list it had made.
    CopiaAccount copia(*banca_);
    QString lassu = copia.spostamento(id);
    if (lassu.isEmpty() || !copia.elenco(lassu)) {
        Elenco nuovo = *locale;
        nuovo.id.clear();
        nuovo.sorgente = account;
        nuovo.modificabile = true;
        lassu = banca_->salvaElenco(nuovo);
        // Noted before any item moves, so a repeated call finds this list instead of making a
        // second one.
        copia.annotaSpostamento(id, lassu);
    }
    QList<Modifica> spostamenti;
    for (Promemoria p : banca_->promemoria({id})) {
        p.elenco = lassu;
        spostamenti.append({Modifica::Tipo::salva, p});
    }
    // The query takes a span of time and no list, so it covers years 1 to 9999 and the loop keeps
    // only this list's events.
    for (Evento e : banca_->eventi(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC),
                                   QDateTime(QDate(9999, 12, 31), QTime(0, 0), Qt::UTC))) {
        if (e.elenco != id)
            continue;
        e.elenco = lassu;
        spostamenti.append({Modifica::Tipo::salva, e});
    }
    if (!spostamenti.isEmpty())
        banca_->applica(spostamenti);
    emit elencoSpostato(id, lassu);
    QPointer<MotoreSincronia> vivo(this);
    co_await sincronizzaOra();
    if (!vivo)
        co_return std::nullopt;
    CopiaAccount dopo(*banca_);
    Giornale giornale = dopo.giornale();
    const QList<ElencoServer> sulServer = dopo.elenchiServer();
    // The move counts as done when the server's lists include the new one and no checked item is
    // still pending in the journal. The first loop covers the reminders now in the new list, even
    // those moved by an earlier, interrupted call; the second covers what this call moved, events
    // included.
    bool salito = std::any_of(sulServer.begin(), sulServer.end(), [&](const ElencoServer& s) { return s.id == lassu; });
    for (const Promemoria& p : banca_->promemoria({lassu}))
        salito = salito && !giornale.inSospeso(VoceGiornale::Tipo::elemento, p.id);
    for (const Modifica& m : spostamenti)
        salito = salito && !giornale.inSospeso(VoceGiornale::Tipo::elemento, idDi(m.elemento));
    // What was written into the old list while the move ran would go with it.
    if (!salito || rimastoQualcosa(id))
        co_return std::nullopt;
    banca_->rimuoviElenco(id);
    // Cleared last, so the link to the new list survives until the old list is gone.
    dopo.annotaSpostamento(id, {});
    co_return lassu;
}

bool MotoreSincronia::rimastoQualcosa(const QString& elenco)
{
    if (!banca_->promemoria({elenco}).isEmpty())
        return true;
    const QList<Evento> eventi = banca_->eventi(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC),
                                                QDateTime(QDate(9999, 12, 31), QTime(0, 0), Qt::UTC));
    return std::any_of(eventi.begin(), eventi.end(), [&](const Evento& e) { return e.elenco == elenco; });
}

QCoro::Task<EsitoCorsa> MotoreSincronia::corri()
{
    if (!impostazioni_.attivo || !lucchetto_.prendi()) {
        // Without the lock the timer is still armed, so this engine keeps trying and takes over
        // once the holder lets go.
        programma();
        co_return EsitoCorsa::interrotta;
    }
    QPointer<MotoreSincronia> vivo(this);
    // Set before the first wait, so requests from here on land in ancora_; earlier ones are served
    // by this run, and its flag and timer are cleared.
    inCorso_ = true;
    ancora_ = false;
    prossima_.stop();
    // The run holds what it needs: an engine destroyed meanwhile leaves it to finish alone.
    auto corsa = std::make_shared<CorsaSincronia>(banca_, impostazioni_, rete_, regole_);
    const EsitoCorsa esito = co_await corsa->esegui();
    if (!vivo)
        co_return esito;
    // Must be cleared before richiedi() below, which would otherwise only set ancora_ again.
    // programma() arms the normal wait first, and richiedi() then shortens it to zero.
    inCorso_ = false;
    const FaseSincronia fase = stato().fase;
    fallite_ = fase == FaseSincronia::nonRaggiungibile || fase == FaseSincronia::erroreServer ? fallite_ + 1 : 0;
    programma();
    if (ancora_)
        richiedi();
    emit corsaFinita(esito);
    co_return esito;
}

void MotoreSincronia::programma()
{
    if (!impostazioni_.attivo)
        return;
    std::chrono::milliseconds attesa = std::chrono::seconds(impostazioni_.intervalloSecondi);
    // The wait doubles with each failed run, up to 64 times and never beyond ten minutes. With an
    // interval of 60 s, three failures give 480 s; four give 960 s, cut to 600 s.
    if (fallite_ > 0)
        attesa = std::min<std::chrono::milliseconds>(std::chrono::minutes(10), attesa * (1 << std::min(fallite_, 6)));
    CopiaAccount copia(*banca_);
    // A journal entry with its own time can bring the run forward, even during the longer waits
    // after failures, but never delay it; a time already past gives 0.
    if (const auto quando = copia.giornale().prossima(copia.sorgente()))
        attesa = std::min(
            attesa, std::chrono::milliseconds(std::max<qint64>(0, *quando - QDateTime::currentMSecsSinceEpoch())));
    prossima_.start(attesa);
}

} // namespace agenda
