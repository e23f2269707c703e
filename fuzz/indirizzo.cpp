// Arbitrary bytes as the three settings of the model's server, one a line: address,
// model, time limit. An address taken as this computer's gives endpoints on the same
// server, which are this computer's too.
#include "Verifica.h"

#include "Piattaforma/Linguaggio/ImpostazioniServer.h"

#include <QVariant>

using namespace linguaggio;

namespace {

void verificaEndpoint(const ImpostazioniServer& letto, const QString& nome)
{
    const QUrl url = letto.endpoint(nome);
    verifica(ImpostazioniServer::indirizzoLocale(url));
    verifica(url.scheme() == letto.indirizzo.scheme() && url.host() == letto.indirizzo.host()
             && url.port() == letto.indirizzo.port());
    verifica(url.path().endsWith(QStringLiteral("/v1/") + nome) && !url.hasQuery() && !url.hasFragment());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    const QStringList righe = QString::fromUtf8(byteDi(dati, quanti)).split(u'\n');
    const auto riga = [&righe](qsizetype n) { return QVariant(righe.value(n)); };
    const auto letto = ImpostazioniServer::leggi(riga(0), riga(1), riga(2));
    if (!letto)
        return 0;
    verifica(!letto->indirizzo.isEmpty() && letto->modello == letto->modello.trimmed());
    verifica(letto->limiteRisposta > std::chrono::milliseconds::zero());
    if (!ImpostazioniServer::indirizzoLocale(letto->indirizzo))
        return 0;
    verificaEndpoint(*letto, QStringLiteral("models"));
    verificaEndpoint(*letto, QStringLiteral("chat/completions"));
    return 0;
}
