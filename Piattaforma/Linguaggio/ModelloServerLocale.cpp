/*
 * Keeps a cached state for a language model server on this computer and hands out sessions that
 * talk to it. A timer runs verifica, which asks the models endpoint, maps the HTTP outcome to a
 * state and passes it to registra; sessions report through registra as well. A refused address
 * stops all of this: no timer starts and sessions are SessioneAssente.
 */
#include "Piattaforma/Linguaggio/ModelloServerLocale.h"

#include "Piattaforma/Linguaggio/ChiamataHttp.h"
#include "Piattaforma/Linguaggio/SessioneAssente.h"
#include "Piattaforma/Linguaggio/SessioneServerLocale.h"

#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QPointer>

namespace linguaggio {
namespace {

Q_LOGGING_CATEGORY(registro, "it.tembrix.Zelbrani.Linguaggio")

constexpr std::chrono::milliseconds limiteVerifica = std::chrono::seconds(5);

// A timeout counts as unreachable here, and a status is read only once a reply has come. For
// example, 204 gives available, 503 gives modelloNonPronto and 404 gives altro.
Disponibilita statoDa(const ChiamataHttp& chiamata)
{
    using Motivo = MotivoIndisponibilita;
    switch (chiamata.esito) {
    case ChiamataHttp::Esito::nonRaggiungibile:
    case ChiamataHttp::Esito::tempoScaduto:
        return Disponibilita::no(Motivo::nonRaggiungibile);
    case ChiamataHttp::Esito::troppoGrande:
        return Disponibilita::no(Motivo::altro);
    case ChiamataHttp::Esito::risposta:
        break;
    }
    if (chiamata.stato >= 200 && chiamata.stato <= 299)
        return Disponibilita::si();
    return Disponibilita::no(chiamata.stato == 503 ? Motivo::modelloNonPronto : Motivo::altro);
}

} // namespace

// The initializers read impostazioni_, not the moved-from parameter, and rely on the declaration
// order impostazioni_, accettato_, stato_.
ModelloServerLocale::ModelloServerLocale(ImpostazioniServer impostazioni, QObject* genitore)
    : ModelloLinguaggio(genitore)
    , impostazioni_(std::move(impostazioni))
    , accettato_(ImpostazioniServer::indirizzoLocale(impostazioni_.indirizzo))
    , rete_(std::make_shared<QNetworkAccessManager>())
    , stato_(
          Disponibilita::no(accettato_ ? MotivoIndisponibilita::modelloNonPronto : MotivoIndisponibilita::nonAttivato))
{
    // A proxy would carry the user's words off this computer.
    rete_->setProxy(QNetworkProxy::NoProxy);
    if (!accettato_) {
        qCWarning(registro) << "Indirizzo del modello rifiutato: non è su questo computer";
        return;
    }
    connect(&periodica_, &QTimer::timeout, this, [this] { verifica(); });
    periodica_.start(impostazioni_.intervalloVerifica);
    // The first probe waits for the event loop, so the creator can connect to
    // disponibilitaCambiata first. Without it the state would stay modelloNonPronto for a whole
    // intervalloVerifica.
    QTimer::singleShot(0, this, [this] { verifica(); });
}

Disponibilita ModelloServerLocale::disponibilita() const
{
    return stato_;
}

bool ModelloServerLocale::supportaLocale(const QLocale&) const
{
    return true;
}

std::unique_ptr<SessioneLinguaggio> ModelloServerLocale::nuovaSessione(const QString& istruzioni)
{
    if (!accettato_)
        return std::make_unique<SessioneAssente>(istruzioni);
    return std::make_unique<SessioneServerLocale>(istruzioni, impostazioni_, rete_,
                                                  QPointer<ModelloServerLocale>(this));
}

QCoro::Task<Disponibilita> ModelloServerLocale::verifica()
{
    if (!accettato_)
        co_return stato_;
    // The model may be destroyed while the call is awaited; after that, only locals may be used
    // unless vivo is still set.
    QPointer<ModelloServerLocale> vivo(this);
    const ChiamataHttp chiamata =
        co_await ChiamataHttp::esegui(rete_, QNetworkRequest(impostazioni_.endpoint("models")), std::nullopt,
                                      std::min(limiteVerifica, impostazioni_.limiteRisposta), Annullamento::nuovo());
    const Disponibilita trovata = statoDa(chiamata);
    if (vivo)
        registra(trovata);
    co_return trovata;
}

// The state is stored before the signal, so a slot that reads disponibilita sees the new one.
// Repeated equal results emit nothing.
void ModelloServerLocale::registra(Disponibilita trovata)
{
    if (trovata == stato_)
        return;
    stato_ = trovata;
    qCInfo(registro) << "Modello" << (stato_.disponibile() ? "disponibile" : "non disponibile");
    emit disponibilitaCambiata();
}

} // namespace linguaggio
