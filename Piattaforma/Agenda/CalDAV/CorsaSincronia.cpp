/*
 * Carries one CalDAV sync from start to end and turns the server's HTTP answers into one outcome.
 * esegui finds the account's home through scopri when the copy has none, pushes the waiting
 * changes, reads the collections and pushes again. Failures passed to fallito are sorted by
 * genereDi and left in fermo_, parziale_, erroreServer_ and problema_. A set fermo_ keeps the
 * later steps from starting, and esegui derives the final outcome and phase from these members.
 * Nothing here clears them, so an object carries the state of a single run.
 */
#include "Piattaforma/Agenda/CalDAV/CorsaSincronia.h"

#include "Piattaforma/Agenda/CalDAV/ConversioneIcal.h"
#include "Piattaforma/Agenda/CalDAV/Registro.h"

#include <QCoreApplication>

namespace agenda {

namespace {

QString frase(const char* testo)
{
    return QCoreApplication::translate("agenda", testo);
}

} // namespace

// Members are built in the order the class declares them: copia_ needs banca_, and connessione_
// reads impostazioni_ because the parameter has been moved from by then.
CorsaSincronia::CorsaSincronia(std::shared_ptr<BancaFile> banca, ImpostazioniAccount impostazioni,
                               std::shared_ptr<QNetworkAccessManager> rete, RegoleCorsa regole)
    : banca_(std::move(banca))
    , impostazioni_(std::move(impostazioni))
    , regole_(regole)
    , copia_(*banca_)
    , connessione_(std::move(rete), impostazioni_.url(), impostazioni_.utente, impostazioni_.password)
    , cliente_(connessione_)
{
}

CorsaSincronia::Genere CorsaSincronia::genereDi(const EsitoHttp& e)
{
    if (!e.risposto()) {
        if (e.tipo == EsitoHttp::Tipo::certificato || e.tipo == EsitoHttp::Tipo::fuoriOrigine)
            return Genere::fermo;
        // An oversized answer still came from a reachable server, so it leaves the run partial,
        // where Genere::rete would stop it.
        return e.tipo == EsitoHttp::Tipo::troppoGrande ? Genere::passeggero : Genere::rete;
    }
    if (e.stato >= 200 && e.stato < 300)
        return Genere::riuscito;
    switch (e.stato) {
    case 401:
        return Genere::credenziali;
    case 404:
    case 410:
        return Genere::assente;
    case 412:
        return Genere::conflitto;
    case 408:
    case 429:
        return Genere::passeggero;
    default:
        break;
    }
    // Thus 503 is worth another try, while 403, or a redirect status that gets this far, counts as
    // a refusal.
    return e.stato >= 500 ? Genere::passeggero : Genere::rifiuto;
}

// A failure that stops the whole run, told in a sentence; anything else only leaves it partial.
void CorsaSincronia::fallito(const EsitoHttp& e)
{
    switch (genereDi(e)) {
    case Genere::rete:
        fermo_ = EsitoCorsa::nonRaggiungibile;
        problema_ = frase("Il server non risponde: le modifiche aspettano qui e partono appena torna raggiungibile.");
        break;
    case Genere::credenziali:
        fermo_ = EsitoCorsa::credenzialiRifiutate;
        problema_ = frase("Il server ha rifiutato nome utente o password.");
        break;
    case Genere::fermo:
        fermo_ = EsitoCorsa::interrotta;
        problema_ = e.tipo == EsitoHttp::Tipo::certificato
            ? frase("Il certificato del server non è valido: Kolva non si collega.")
            : frase("Il server rimanda a un altro indirizzo: per sicurezza Kolva non lo segue.");
        break;
    case Genere::passeggero:
        parziale_ = true;
        // A server that fails is no server that is up to date: said, and tried again later.
        if (!erroreServer_ && problema_.isEmpty())
            problema_ = frase("Il server ha risposto con un errore: le modifiche aspettano qui e Kolva riprova tra "
                              "poco.");
        // Set after the test above, so only the first server error writes the sentence, and never
        // over one already there.
        erroreServer_ = true;
        break;
    default:
        parziale_ = true;
        break;
    }
}

QCoro::Task<bool> CorsaSincronia::scopri()
{
    const Letto<CasaDav> casa = co_await cliente_.scopri();
    if (casa.valore) {
        casa_ = casa.valore->url;
        crea_ = casa.valore->crea;
        co_return true;
    }
    fallito(casa.http);
    // A 404 lands here and ends the run as a wrong address. A 503 has set erroreServer_, so the
    // run stays partial and the address is not blamed.
    if (!fermo_ && !erroreServer_) {
        fermo_ = EsitoCorsa::interrotta;
        problema_ = frase("A questo indirizzo non risponde un server CalDAV.");
    }
    co_return false;
}

QCoro::Task<EsitoCorsa> CorsaSincronia::esegui()
{
    if (const auto perche = ConnessioneDav::rifiuto(impostazioni_.url())) {
        copia_.impostaProblema(*perche);
        co_return EsitoCorsa::interrotta;
    }
    copia_.impostaFase(FaseSincronia::inCorso);
    // Another account's copy stays untouched until the new one has answered.
    const bool nuovo = copia_.chiave() != impostazioni_.chiave();
    casa_ = nuovo ? QString() : copia_.casa();
    const bool scoperta = casa_.isEmpty();
    bool pronto = !scoperta;
    if (scoperta)
        pronto = co_await scopri();
    if (pronto) {
        if (nuovo) {
            copia_.prepara(impostazioni_.chiave());
            copia_.impostaFase(FaseSincronia::inCorso);
        }
        // Stored only after prepara, so that the home found goes into the new account's copy and
        // not the old one's.
        if (scoperta) {
            copia_.impostaCasa(casa_);
            copia_.impostaCreazione(crea_);
        }
        // A copy made complete before, kept while the account was off, is there again at once.
        if (copia_.completa())
            copia_.mostra(true);
        co_await spingi();
    }
    bool letto = false;
    if (pronto && !fermo_)
        letto = co_await tira();
    // The journal may have gained entries while the run was suspended in its awaits.
    if (letto && !fermo_)
        co_await spingi();
    // A stop outranks everything: with fermo_ empty, one 503 gives parziale even if every
    // collection was read.
    EsitoCorsa esito = fermo_.value_or(parziale_ || !letto ? EsitoCorsa::parziale : EsitoCorsa::completa);
    if (esito == EsitoCorsa::completa)
        copia_.segnaCompleta(QDateTime::currentDateTimeUtc());
    copia_.impostaFase(esito == EsitoCorsa::nonRaggiungibile           ? FaseSincronia::nonRaggiungibile
                           : esito == EsitoCorsa::credenzialiRifiutate ? FaseSincronia::credenzialiRifiutate
                           : erroreServer_                             ? FaseSincronia::erroreServer
                                                                       : FaseSincronia::aggiornata);
    // Written even when empty, which clears an earlier run's sentence; a stored refusal is
    // replaced only by a new one.
    copia_.impostaProblema(problema_);
    if (!rifiuto_.isEmpty())
        copia_.impostaRifiuto(rifiuto_);
    qCInfo(registroCalDAV) << "Sincronia finita:" << static_cast<int>(esito);
    co_return esito;
}

std::optional<ElencoServer> CorsaSincronia::elencoServer(const QString& id)
{
    for (const ElencoServer& s : copia_.elenchiServer()) {
        if (s.id == id)
            return s;
    }
    return std::nullopt;
}

std::optional<Elemento> CorsaSincronia::letto(const QByteArray& oggetto)
{
    // Floating and zoned times are read in zona_, the system's zone taken when the run was built.
    const auto l = leggiIcal(oggetto, zona_);
    return l ? std::optional(l->elemento) : std::nullopt;
}

QString CorsaSincronia::titoloDi(const Elemento& e) const
{
    return std::visit([](const auto& x) { return x.titolo; }, e);
}

} // namespace agenda
