/*
 * Sends the changes waiting in the local journal up to the CalDAV server. spingi takes the entries
 * whose waiting time is over, sends the lists one after another, then lets a few workers share one
 * queue of items. For each entry the local state is compared with the last known server state, and
 * that decides between creating, changing, removing or just closing it. Results go into the local
 * copy and the journal together, while passing failures go through passeggero and leave the entry
 * for later. The loops that start new entries watch fermo_ and stop once it is set.
 */
#include "Piattaforma/Agenda/CalDAV/CorsaSincronia.h"

#include "Piattaforma/Agenda/CalDAV/ConversioneIcal.h"
#include "Piattaforma/Agenda/CalDAV/Registro.h"
#include "Piattaforma/Agenda/CalDAV/Unione.h"

#include <QCoreApplication>
#include <QUuid>

namespace agenda {

namespace {

QString nuovoId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// The same item once identifier and list are set aside: what the server can tell apart.
bool stessiValori(Elemento a, Elemento b)
{
    impostaId(a, {});
    impostaId(b, {});
    std::visit([](auto& x) { x.elenco.clear(); }, a);
    std::visit([](auto& x) { x.elenco.clear(); }, b);
    if (auto* p = std::get_if<Promemoria>(&a))
        p->creatoIl.reset();
    if (auto* p = std::get_if<Promemoria>(&b))
        p->creatoIl.reset();
    return a == b;
}

// The merges pass their versions through here first, so that a different identifier or list does
// not look like a change made by one side.
Elemento nellElenco(Elemento e, const QString& id, const QString& elenco)
{
    impostaId(e, id);
    std::visit([&](auto& x) { x.elenco = elenco; }, e);
    return e;
}

} // namespace

void CorsaSincronia::rimanda(const VoceGiornale& v)
{
    // The wait doubles with each attempt up to massimaAttesa: a primaAttesa count of 1000 after
    // three attempts gives 1000 << 3 = 8000. The shift stops at 20, so a long row of failures
    // cannot push the value out of range before the cap applies.
    const qint64 attesa =
        std::min<qint64>(regole_.massimaAttesa.count(), regole_.primaAttesa.count() << std::min(v.tentativi, 20));
    copia_.giornale().rimanda(v, QDateTime::currentMSecsSinceEpoch() + attesa);
}

// True tells the caller to leave this entry alone: it stays in the journal and the failure has
// been reported. False means a success or an answer about the request itself, such as a conflict,
// which the caller must handle.
bool CorsaSincronia::passeggero(const VoceGiornale& v, const EsitoHttp& e)
{
    const Genere g = genereDi(e);
    if (g != Genere::rete && g != Genere::passeggero && g != Genere::credenziali && g != Genere::fermo)
        return false;
    // With credenziali or fermo the entry's own waiting time is left as it is, so it is still due
    // at the next run.
    if (g == Genere::rete || g == Genere::passeggero)
        rimanda(v);
    fallito(e);
    return true;
}

void CorsaSincronia::registraScritto(const VoceGiornale& v, const ElementoServer& s)
{
    // One transaction for both: a stop in between would otherwise leave a written object with its
    // entry still open, or a closed entry beside an outdated etag.
    copia_.inTransazione([&] {
        copia_.registraServer(s);
        copia_.giornale().chiudi(v);
    });
}

QCoro::Task<> CorsaSincronia::spingi()
{
    const qint64 ora = QDateTime::currentMSecsSinceEpoch();
    QList<VoceGiornale> elenchi;
    // Shared ownership, because each worker coroutine keeps using the queue across its
    // suspensions.
    auto elementi = std::make_shared<QList<VoceGiornale>>();
    const QList<VoceGiornale> tutte = copia_.giornale().voci(copia_.sorgente());
    for (const VoceGiornale& v : tutte) {
        if (v.prossimo <= ora)
            (v.tipo == VoceGiornale::Tipo::elenco ? elenchi : *elementi).append(v);
    }
    // Lists go before items because spingiElemento puts off an item whose list has no server row
    // yet.
    for (qsizetype i = 0; i < elenchi.size() && !fermo_; ++i)
        co_await spingiElenco(elenchi.at(i));
    std::vector<QCoro::Task<>> lavoratori;
    // No more workers than entries: with inVolo at 4, ten entries get four workers and two entries
    // get two.
    const qsizetype quanti = std::min<qsizetype>(regole_.inVolo, elementi->size());
    for (qsizetype i = 0; i < quanti; ++i)
        lavoratori.push_back(lavora(elementi));
    // A QCoro task starts running when it is called, so the workers are already under way here and
    // this loop only waits for each of them to end.
    for (QCoro::Task<>& t : lavoratori)
        co_await std::move(t);
}

QCoro::Task<> CorsaSincronia::lavora(std::shared_ptr<QList<VoceGiornale>> coda)
{
    // Nothing suspends between the check and takeFirst, so workers on one thread cannot take the
    // same entry. fermo_ is read again after each item, since another worker's answer may have
    // come in meanwhile.
    while (!coda->isEmpty() && !fermo_) {
        const VoceGiornale v = coda->takeFirst();
        co_await spingiElemento(v);
    }
}

// The two lookups give four cases: only local means create, both means compare and change, only on
// the server means remove, and neither means there is nothing left to do. The entry is taken by
// value because it must outlive the suspensions.
QCoro::Task<> CorsaSincronia::spingiElenco(VoceGiornale v)
{
    const auto locale = copia_.elenco(v.id);
    const auto server = elencoServer(v.id);
    if (locale && !server) {
        const QString url = casa_ + QUuid::createUuid().toString(QUuid::WithoutBraces).toLower() + u'/';
        const EsitoHttp e =
            co_await cliente_.creaCollezione(url, locale->titolo, locale->colore, locale->eventi, locale->marca);
        if (passeggero(v, e))
            co_return;
        if (genereDi(e) != Genere::riuscito) {
            rifiuto_ = QCoreApplication::translate("agenda", "Il server non ha accettato l'elenco «%1»: non c'è più.")
                           .arg(locale->titolo);
            copia_.inTransazione([&] { copia_.togliElencoServer(v.id); });
            co_return;
        }
        // token and etichetta stay empty in the new row, so the next leggi of this collection
        // cannot take it for unchanged.
        ElencoServer s;
        s.id = v.id;
        s.url = url;
        s.titolo = locale->titolo;
        s.colore = locale->colore;
        copia_.inTransazione([&] {
            copia_.scriviElencoServer(*locale, s);
            copia_.giornale().chiudi(v);
        });
        co_return;
    }
    if (locale && server) {
        // A rename that was undone before it went up ends here without a request.
        if (locale->titolo == server->titolo && locale->colore == server->colore) {
            copia_.giornale().chiudi(v);
            co_return;
        }
        const EsitoHttp e = co_await cliente_.cambiaCollezione(server->url, locale->titolo, locale->colore);
        if (passeggero(v, e))
            co_return;
        // After a success the server row takes the local title and colour; after a refusal the
        // local list goes back to the row's values. Either way both sides agree before the entry
        // is closed.
        ElencoServer s = *server;
        Elenco scritto = *locale;
        if (genereDi(e) == Genere::riuscito) {
            s.titolo = locale->titolo;
            s.colore = locale->colore;
        } else {
            rifiuto_ =
                QCoreApplication::translate("agenda", "Il server non ha accettato il nuovo nome o colore di «%1».")
                    .arg(server->titolo);
            scritto.titolo = server->titolo;
            scritto.colore = server->colore;
        }
        copia_.inTransazione([&] {
            copia_.scriviElencoServer(scritto, s);
            copia_.giornale().chiudi(v);
        });
        co_return;
    }
    if (server) {
        const EsitoHttp e = co_await cliente_.togliCollezione(server->url);
        if (passeggero(v, e))
            co_return;
        const Genere g = genereDi(e);
        copia_.inTransazione([&] {
            // A collection already absent counts as removed, since that is the state the entry
            // asked for.
            if (g == Genere::riuscito || g == Genere::assente) {
                copia_.togliElencoServer(v.id);
                return;
            }
            // Refused: the next reading brings the whole list back.
            ElencoServer s = *server;
            // With both fields empty neither shortcut in leggi can match, which forces the full
            // listing.
            s.token.clear();
            s.etichetta.clear();
            copia_.aggiornaLettura(s);
            copia_.giornale().chiudi(v);
        });
        co_return;
    }
    copia_.giornale().chiudi(v);
}

// dove is the server list the item should live in. It stays empty when the item was removed here
// or now sits in a list of another source, and then an existing server object has to go.
QCoro::Task<> CorsaSincronia::spingiElemento(VoceGiornale v)
{
    const auto locale = copia_.elemento(v.id);
    const auto server = copia_.elementoServer(v.id);
    std::optional<ElencoServer> dove;
    if (locale && copia_.giornale().sorgenteServer(elencoDi(*locale)) == copia_.sorgente()) {
        dove = elencoServer(elencoDi(*locale));
        // Its collection is not on the server yet: the list goes up first.
        if (!dove)
            co_return;
    }
    // An item that changed list is first removed from the old collection and then written to the
    // new one, under the same journal entry.
    if (server && (!dove || dove->id != server->elenco)) {
        co_await togliDalServer(v, *server, dove.has_value());
        // A server row still present means the removal was put off, so writing now would leave the
        // object in two collections.
        if (fermo_ || !dove || copia_.elementoServer(v.id))
            co_return;
    }
    if (dove)
        co_await scriviSulServer(v, *locale, dove->id, dove->url);
    else if (!server)
        copia_.giornale().chiudi(v);
}

QCoro::Task<> CorsaSincronia::scriviSulServer(VoceGiornale v, Elemento locale, QString elenco, QString url)
{
    std::optional<ElementoServer> server = copia_.elementoServer(v.id);
    ElementoServer s;
    s.id = v.id;
    s.elenco = elenco;
    // A new object takes our identifier as its UID. applicaOggetto relies on this to recognise an
    // object whose creation was never confirmed to us.
    s.uid = server ? server->uid : v.id;
    s.href = server ? server->href : url + QString::fromLatin1(QUrl::toPercentEncoding(s.uid)) + QStringLiteral(".ics");
    if (server) {
        s.etag = server->etag;
        s.oggetto = server->oggetto;
    }
    Elemento attuale = locale;
    // The first try plus tentativiConflitto repeats: a value of 3 allows four writes. Each further
    // round starts from a changed etag, and when the rounds run out the entry is put off.
    for (int giro = 0; giro <= regole_.tentativiConflitto; ++giro) {
        const QByteArray corpo = scriviIcal(s.oggetto, attuale, s.uid, QDateTime::currentDateTimeUtc(), zona_);
        const EsitoHttp e = co_await cliente_.metti(s.href, corpo, s.etag);
        const Genere g = genereDi(e);
        if (g == Genere::riuscito) {
            s.etag = QString::fromUtf8(e.etag);
            s.oggetto = corpo;
            registraScritto(v, s);
            co_return;
        }
        if (g == Genere::conflitto) {
            const bool avanti = co_await risolviConflitto(v, &attuale, &s);
            if (!avanti)
                co_return;
            continue;
        }
        if (g == Genere::assente && !s.etag.isEmpty()) {
            // Gone from the server while it changed here: the change makes it again.
            s.etag.clear();
            continue;
        }
        if (g == Genere::assente) {
            rimanda(v);
            co_return;
        }
        if (passeggero(v, e))
            co_return;
        // What remains is a refusal of the content itself. Sending it again would meet the same
        // answer, so the local change is undone.
        ripristina(v, attuale, server);
        co_return;
    }
    rimanda(v);
}

// The server's version merged with ours against the last one both saw. True when something of
// ours is still to be written; false when nothing is left, or the run cannot go on.
QCoro::Task<bool> CorsaSincronia::risolviConflitto(VoceGiornale v, Elemento* attuale, ElementoServer* s)
{
    const EsitoHttp g = co_await cliente_.prendi(s->href);
    const Genere genere = genereDi(g);
    if (genere == Genere::assente) {
        s->etag.clear();
        co_return true;
    }
    if (genere != Genere::riuscito) {
        if (!passeggero(v, g))
            rimanda(v);
        co_return false;
    }
    const auto loro = letto(g.corpo);
    if (!loro) {
        qCWarning(registroCalDAV) << "Oggetto del server illeggibile durante un conflitto";
        rimanda(v);
        co_return false;
    }
    // What the user may have changed meanwhile counts as ours too.
    const Elemento nostro = copia_.elemento(v.id).value_or(*attuale);
    // With no base (our own answer was lost), the server holds what we sent: ours wins where it differs.
    const Elemento base = s->oggetto.isEmpty() ? *loro : letto(s->oggetto).value_or(*loro);
    *attuale =
        unisci(nellElenco(base, v.id, s->elenco), nostro, nellElenco(*loro, v.id, s->elenco), regole_.righeProprie);
    s->etag = QString::fromUtf8(g.etag);
    s->oggetto = g.corpo;
    const bool resta = !stessiValori(*attuale, *loro);
    // The merge is stored before it is sent, so it survives a failed next write. The entry closes
    // only if the merged item equals the server's.
    copia_.inTransazione([&] {
        copia_.scriviRemoto(*attuale, *s);
        if (!resta)
            copia_.giornale().chiudi(v);
    });
    // Without an etag the next write could not be tied to the version just merged, so the loop
    // ends and an unfinished entry waits in the journal.
    co_return resta && !s->etag.isEmpty();
}

void CorsaSincronia::ripristina(const VoceGiornale& v, const Elemento& locale,
                                const std::optional<ElementoServer>& server)
{
    rifiuto_ = QCoreApplication::translate(
                   "agenda", "Il server ha rifiutato la modifica a «%1»: ora c'è di nuovo la sua versione.")
                   .arg(titoloDi(locale));
    qCWarning(registroCalDAV) << "Modifica rifiutata dal server, torna la sua versione";
    // An object that was never on the server, or whose stored text cannot be read, has no version
    // to return to, and the local item is dropped.
    const auto suo = server ? letto(server->oggetto) : std::nullopt;
    copia_.inTransazione([&] {
        if (suo)
            copia_.scriviRemoto(nellElenco(*suo, v.id, server->elenco), *server);
        else
            copia_.togliRemoto(v.id);
        copia_.giornale().chiudi(v);
    });
}

QCoro::Task<> CorsaSincronia::togliDalServer(VoceGiornale v, ElementoServer server, bool spostato)
{
    for (int giro = 0; giro <= regole_.tentativiConflitto; ++giro) {
        const EsitoHttp e = co_await cliente_.togli(server.href, server.etag);
        const Genere g = genereDi(e);
        if (g == Genere::riuscito || g == Genere::assente) {
            copia_.inTransazione([&] {
                copia_.dimenticaServer(v.id);
                // A moved item keeps its entry open, because scriviSulServer still has to write it
                // to the new list and closes it then.
                if (!spostato)
                    copia_.giornale().chiudi(v);
            });
            co_return;
        }
        if (passeggero(v, e))
            co_return;
        // The removal was not accepted for the etag we hold, so the current version is fetched to
        // see what changed there.
        const EsitoHttp suo = co_await cliente_.prendi(server.href);
        const auto loro = genereDi(suo) == Genere::riuscito ? letto(suo.corpo) : std::nullopt;
        if (!loro) {
            if (!passeggero(v, suo))
                rimanda(v);
            co_return;
        }
        server.etag = QString::fromUtf8(suo.etag);
        server.oggetto = suo.corpo;
        const auto qui = copia_.elemento(v.id);
        if (spostato && qui) {
            // Moved to another list of the account: the change there joins ours, then it moves.
            const auto base = letto(copia_.elementoServer(v.id)->oggetto).value_or(*loro);
            const Elemento unito = unisci(nellElenco(base, v.id, elencoDi(*qui)), *qui,
                                          nellElenco(*loro, v.id, elencoDi(*qui)), regole_.righeProprie);
            copia_.inTransazione([&] { copia_.scriviRemoto(unito, server); });
            continue;
        }
        // A removal that meets a change made there keeps the change.
        copia_.inTransazione([&] {
            copia_.dimenticaServer(v.id);
            // If a local item still uses the identifier, the server's version gets a new one and
            // the two live on apart; otherwise it comes back under its old identifier.
            const QString id = qui ? nuovoId() : v.id;
            server.id = id;
            copia_.scriviRemoto(nellElenco(*loro, id, server.elenco), server);
            copia_.giornale().chiudi(v);
        });
        co_return;
    }
    rimanda(v);
}

} // namespace agenda
