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

ModelloServerLocale::ModelloServerLocale(ImpostazioniServer impostazioni, QObject* genitore)
    : ModelloLinguaggio(genitore),
      impostazioni(std::move(impostazioni)),
      accettato(ImpostazioniServer::indirizzoLocale(this->impostazioni.indirizzo)),
      rete(std::make_shared<QNetworkAccessManager>()),
      stato(Disponibilita::no(accettato ? MotivoIndisponibilita::modelloNonPronto
                                        : MotivoIndisponibilita::nonAttivato))
{
    // A proxy would carry the user's words off this computer.
    rete->setProxy(QNetworkProxy::NoProxy);
    if (!accettato) {
        qCWarning(registro) << "Indirizzo del modello rifiutato: non è su questo computer";
        return;
    }
    connect(&periodica, &QTimer::timeout, this, [this] { verifica(); });
    periodica.start(this->impostazioni.intervalloVerifica);
    QTimer::singleShot(0, this, [this] { verifica(); });
}

Disponibilita ModelloServerLocale::disponibilita() const
{
    return stato;
}

bool ModelloServerLocale::supportaLocale(const QLocale&) const
{
    return true;
}

std::unique_ptr<SessioneLinguaggio> ModelloServerLocale::nuovaSessione(const QString& istruzioni)
{
    if (!accettato)
        return std::make_unique<SessioneAssente>(istruzioni);
    return std::make_unique<SessioneServerLocale>(istruzioni, impostazioni, rete,
                                                  QPointer<ModelloServerLocale>(this));
}

QCoro::Task<Disponibilita> ModelloServerLocale::verifica()
{
    if (!accettato)
        co_return stato;
    QPointer<ModelloServerLocale> vivo(this);
    const ChiamataHttp chiamata = co_await ChiamataHttp::esegui(
        rete, QNetworkRequest(impostazioni.endpoint("models")), std::nullopt,
        std::min(limiteVerifica, impostazioni.limiteRisposta), Annullamento::nuovo());
    const Disponibilita trovata = statoDa(chiamata);
    if (vivo)
        registra(trovata);
    co_return trovata;
}

void ModelloServerLocale::registra(Disponibilita trovata)
{
    if (trovata == stato)
        return;
    stato = trovata;
    qCInfo(registro) << "Modello" << (stato.disponibile() ? "disponibile" : "non disponibile");
    emit disponibilitaCambiata();
}

} // namespace linguaggio
