/*
 * Reads the state of the server's collections into the local copy. tira first brings the lists up
 * to date, then reads each collection into a Lettura without touching the stored items, and
 * applies all the readings in one transaction at the end. leggi picks the cheapest way to learn
 * what changed: nothing, the changes since a token, or the whole listing. Changes still waiting in
 * the journal are merged or kept rather than overwritten. A collection that could not be read is
 * left as it was, and tira then answers false.
 */
#include "Piattaforma/Agenda/CalDAV/CorsaSincronia.h"

#include "Piattaforma/Agenda/CalDAV/ConversioneIcal.h"
#include "Piattaforma/Agenda/CalDAV/Registro.h"
#include "Piattaforma/Agenda/CalDAV/Unione.h"

#include <QCoreApplication>
#include <QUuid>

namespace agenda {

namespace {

QHash<QString, ElencoServer> perUrl(const QList<ElencoServer>& elenchi)
{
    QHash<QString, ElencoServer> fuori;
    for (const ElencoServer& e : elenchi)
        fuori.insert(e.url, e);
    return fuori;
}

Elenco elencoDa(const CollezioneDav& c, const QString& id)
{
    Elenco e;
    e.id = id;
    e.titolo = c.titolo;
    e.colore = c.colore;
    e.marca = c.marca;
    e.eventi = c.eventi;
    e.promemoria = c.promemoria;
    e.modificabile = c.scrivibile;
    return e;
}

} // namespace

// True only if each collection was read and no known one is left in doubt. A single failed reading
// does not hold back the others, but a stop through fermo_ discards them all before anything is
// applied.
QCoro::Task<bool> CorsaSincronia::tira()
{
    const Letto<QList<CollezioneDav>> casa = co_await cliente_.collezioni(casa_);
    if (!casa.valore) {
        fallito(casa.http);
        parziale_ = true;
        co_return false;
    }
    const QList<CollezioneDav> collezioni = *casa.valore;
    // Must come before the map of known lists below: leggi refuses a collection whose row has no
    // identifier, so new ones have to be stored first.
    aggiornaElenchi(collezioni);
    const bool tutti = co_await togliElenchiSpariti(collezioni);
    if (fermo_)
        co_return false;
    const QHash<QString, ElencoServer> noti = perUrl(copia_.elenchiServer());
    QList<Lettura> letture;
    bool completa = tutti;
    for (qsizetype i = 0; i < collezioni.size() && !fermo_; ++i) {
        const CollezioneDav c = collezioni.at(i);
        const auto l = co_await leggi(c, noti.value(c.url));
        if (l)
            letture.append(*l);
        else
            completa = false;
    }
    if (fermo_)
        co_return false;
    applica(letture);
    co_return completa;
}

// Works in two passes: the first only looks for a difference, so that an ordinary run with nothing
// new opens no transaction; the second writes the lists.
void CorsaSincronia::aggiornaElenchi(const QList<CollezioneDav>& collezioni)
{
    const QHash<QString, ElencoServer> noti = perUrl(copia_.elenchiServer());
    bool cambiato = false;
    for (const CollezioneDav& c : collezioni) {
        const auto noto = noti.constFind(c.url);
        if (noto == noti.constEnd()) {
            cambiato = true;
            continue;
        }
        const auto qui = copia_.elenco(noto->id);
        // A rename or colour waiting to go up wins over what the server says now.
        if (copia_.giornale().inSospeso(VoceGiornale::Tipo::elenco, noto->id))
            continue;
        const Elenco atteso = elencoDa(c, noto->id);
        // An empty marca from the server is not counted as a difference.
        if (!qui || qui->titolo != atteso.titolo || qui->colore != atteso.colore
            || (!atteso.marca.isEmpty() && qui->marca != atteso.marca) || qui->modificabile != atteso.modificabile
            || qui->eventi != atteso.eventi || qui->promemoria != atteso.promemoria || noto->scrivibile != c.scrivibile)
            cambiato = true;
    }
    if (!cambiato)
        return;
    copia_.inTransazione([&] {
        for (const CollezioneDav& c : collezioni) {
            const auto noto = noti.constFind(c.url);
            // The same exception as in the first pass: one changed collection makes the second
            // pass visit them all, and a waiting rename must not be overwritten on the way.
            if (noto != noti.constEnd() && copia_.giornale().inSospeso(VoceGiornale::Tipo::elenco, noto->id))
                continue;
            // Starting from the known row keeps its identifier, token and etichetta, so leggi can
            // still see that the content is unchanged.
            ElencoServer s = noto == noti.constEnd() ? ElencoServer{} : *noto;
            s.url = c.url;
            s.scrivibile = c.scrivibile;
            s.titolo = c.titolo;
            s.colore = c.colore;
            copia_.scriviElencoServer(elencoDa(c, s.id), s);
        }
    });
}

// A collection is gone only when the home no longer lists it and it answers 404 itself.
QCoro::Task<bool> CorsaSincronia::togliElenchiSpariti(QList<CollezioneDav> collezioni)
{
    QSet<QString> presenti;
    for (const CollezioneDav& c : collezioni)
        presenti.insert(c.url);
    const QList<ElencoServer> noti = copia_.elenchiServer();
    bool tutti = true;
    for (qsizetype i = 0; i < noti.size() && !fermo_; ++i) {
        const ElencoServer s = noti.at(i);
        if (presenti.contains(s.url))
            continue;
        const EsitoHttp e = co_await cliente_.esiste(s.url);
        if (genereDi(e) == Genere::assente) {
            copia_.inTransazione([&] { copia_.togliElencoServer(s.id); });
            continue;
        }
        if (genereDi(e) != Genere::riuscito)
            fallito(e);
        // The collection was missing from the home listing but did not answer as absent. It is
        // kept, and the pull does not count as complete.
        tutti = false;
    }
    co_return tutti;
}

// Gives no value when nothing could be read. A Lettura with no objects and no removals means the
// collection is unchanged, and applica then finds nothing to do for it.
QCoro::Task<std::optional<CorsaSincronia::Lettura>> CorsaSincronia::leggi(CollezioneDav c, ElencoServer noto)
{
    if (noto.id.isEmpty())
        co_return std::nullopt;
    if (!c.token.isEmpty() && !noto.token.isEmpty()) {
        if (c.token == noto.token)
            co_return Lettura{noto, {}, {}};
        const Letto<CambiamentiDav> cambi = co_await cliente_.cambiamenti(c.url, noto.token);
        if (cambi.valore) {
            Lettura l{noto, {}, cambi.valore->tolti};
            // The new token travels inside the reading and is stored only by applica. If fetching
            // the objects fails, the old token remains and the same changes are asked for again.
            l.elenco.token = cambi.valore->token;
            l.elenco.etichetta = c.etichetta;
            QStringList daPrendere;
            for (const VoceDav& v : cambi.valore->cambiati) {
                const auto qui = copia_.perHref(v.href);
                // Our own writes also come back as changes; their etag already matches the stored
                // one, so they are not fetched.
                if (!qui || qui->etag != v.etag)
                    daPrendere.append(v.href);
            }
            const bool presi = co_await prendi(c.url, daPrendere, &l);
            if (!presi)
                co_return std::nullopt;
            co_return l;
        }
        // An expired token: the whole listing instead; any other failure reads nothing.
        if (!cambi.http.risposto() || (cambi.http.stato != 403 && cambi.http.stato != 409)) {
            fallito(cambi.http);
            co_return std::nullopt;
        }
        qCInfo(registroCalDAV) << "Token di sincronia scaduto: elenco completo";
    } else if (c.token.isEmpty() && !c.etichetta.isEmpty() && c.etichetta == noto.etichetta) {
        co_return Lettura{noto, {}, {}};
    }
    co_return co_await leggiTutto(c, noto);
}

QCoro::Task<std::optional<CorsaSincronia::Lettura>> CorsaSincronia::leggiTutto(CollezioneDav c, ElencoServer noto)
{
    const Letto<QList<VoceDav>> elenco = co_await cliente_.elenco(c.url);
    if (!elenco.valore) {
        fallito(elenco.http);
        co_return std::nullopt;
    }
    Lettura l{noto, {}, {}};
    // c.token was obtained before the listing, so a change made in between is reported again next
    // time instead of being missed.
    l.elenco.token = c.token;
    l.elenco.etichetta = c.etichetta;
    QHash<QString, QString> visti;
    for (const VoceDav& v : *elenco.valore)
        visti.insert(v.href, v.etag);
    QStringList daPrendere;
    for (const VoceDav& v : *elenco.valore) {
        const auto qui = copia_.perHref(v.href);
        if (!qui || qui->etag != v.etag)
            daPrendere.append(v.href);
    }
    // An item missing from a listing is gone only once it answers 404 itself.
    const QList<ElementoServer> noti = copia_.elementiServer(noto.id);
    for (qsizetype i = 0; i < noti.size(); ++i) {
        const ElementoServer s = noti.at(i);
        if (visti.contains(s.href))
            continue;
        // The answer carries the object itself, so one that turns out to be still there is added
        // to the reading without a second request.
        const EsitoHttp e = co_await cliente_.prendi(s.href);
        const Genere g = genereDi(e);
        if (g == Genere::assente) {
            l.tolti.append(s.href);
        } else if (g == Genere::riuscito) {
            l.oggetti.append(VoceDav{s.href, QString::fromUtf8(e.etag), e.corpo});
        } else {
            fallito(e);
            co_return std::nullopt;
        }
    }
    const bool presi = co_await prendi(c.url, daPrendere, &l);
    if (!presi)
        co_return std::nullopt;
    co_return l;
}

// Fetches in portions: 120 addresses with lotto at 50 make requests of 50, 50 and 20. lotto must
// be above zero or the loop would not advance. On false, dove may hold earlier portions, and the
// callers discard the whole reading.
QCoro::Task<bool> CorsaSincronia::prendi(QString url, QStringList href, Lettura* dove)
{
    for (qsizetype i = 0; i < href.size(); i += regole_.lotto) {
        const QStringList lotto = href.mid(i, regole_.lotto);
        const Letto<PresiDav> presi = co_await cliente_.prendiMolti(url, lotto);
        if (!presi.valore) {
            fallito(presi.http);
            co_return false;
        }
        // One the server answers is gone was removed by another client after the reading named
        // it: it goes here too. An answer silent about some of what was asked reads nothing: the
        // collection's tag must not move past an item never fetched.
        QSet<QString> arrivati(presi.valore->tolti.begin(), presi.valore->tolti.end());
        for (const VoceDav& v : presi.valore->oggetti)
            arrivati.insert(v.href);
        // Sets are compared so that an address asked for twice counts once. Asking for three and
        // getting two objects and one removal is complete; two objects alone are not.
        if (arrivati.size() < QSet<QString>(lotto.begin(), lotto.end()).size()) {
            qCWarning(registroCalDAV) << "Lettura multipla incompleta:" << arrivati.size() << "di" << lotto.size();
            parziale_ = true;
            co_return false;
        }
        dove->oggetti.append(presi.valore->oggetti);
        dove->tolti.append(presi.valore->tolti);
    }
    co_return true;
}

// Every addition of every collection first, then the removals: an item that moved between
// collections is found by its UID and keeps its identifier.
void CorsaSincronia::applica(const QList<Lettura>& letture)
{
    bool qualcosa = false;
    for (const Lettura& l : letture) {
        const auto prima = elencoServer(l.elenco.id);
        // A new token or etichetta is enough to write, even without items, or the next run would
        // read the same stretch again.
        qualcosa = qualcosa || !l.oggetti.isEmpty() || !l.tolti.isEmpty() || !prima || prima->token != l.elenco.token
            || prima->etichetta != l.elenco.etichetta;
    }
    if (!qualcosa)
        return;
    // Removals are gathered from all collections beforehand, because applicaOggetto must know
    // whether an item's old address is gone even when that collection comes later in the list.
    QSet<QString> tolti;
    for (const Lettura& l : letture) {
        for (const QString& href : l.tolti)
            tolti.insert(href);
    }
    copia_.inTransazione([&] {
        // Identifiers tied to an arriving object in this pass. applicaTolto spares them, so the
        // removal half of a move does not delete the item that has just moved.
        QSet<QString> legati;
        for (const Lettura& l : letture) {
            copia_.aggiornaLettura(l.elenco);
            for (const VoceDav& v : l.oggetti)
                applicaOggetto(l.elenco, v, tolti, legati);
        }
        for (const Lettura& l : letture) {
            for (const QString& href : l.tolti)
                applicaTolto(href, legati);
        }
    });
}

// Finds the identifier in order: by address, by the UID of an object removed in this same pull, by
// our own identifier used as UID, and last a new one. Then the object either replaces the local
// item or is merged with a waiting change.
void CorsaSincronia::applicaOggetto(const ElencoServer& elenco, const VoceDav& v, const QSet<QString>& tolti,
                                    QSet<QString>& legati)
{
    const auto oggetto = leggiIcal(v.dati, zona_);
    if (!oggetto) {
        qCWarning(registroCalDAV).noquote() << "Oggetto illeggibile saltato:" << v.href;
        return;
    }
    auto noto = copia_.perHref(v.href);
    // The same UID where the server removed one: it moved, and keeps its identifier. Two live
    // objects with one UID stay two items.
    if (const auto perUid = noto ? std::nullopt : copia_.perUid(oggetto->uid); perUid && tolti.contains(perUid->href))
        noto = perUid;
    QString id = noto ? noto->id : QString();
    // One we made ourselves whose answer was lost carries our identifier as its UID.
    if (id.isEmpty() && copia_.elemento(oggetto->uid) && !copia_.elementoServer(oggetto->uid))
        id = oggetto->uid;
    if (id.isEmpty())
        id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    Elemento loro = oggetto->elemento;
    impostaId(loro, id);
    std::visit([&](auto& x) { x.elenco = elenco.id; }, loro);
    // The row records the collection where the object really is, even if the local item is waiting
    // to move elsewhere. spingiElemento compares the two and carries out the move.
    const ElementoServer s{id, elenco.id, v.href, oggetto->uid, v.etag, v.dati};
    legati.insert(id);
    Giornale giornale = copia_.giornale();
    const auto qui = copia_.elemento(id);
    if (!giornale.inSospeso(VoceGiornale::Tipo::elemento, id) || !qui) {
        // No change waiting here, or a removal here that meets a change there: theirs stands.
        giornale.dimentica(VoceGiornale::Tipo::elemento, id);
        copia_.scriviRemoto(loro, s);
        return;
    }
    // Without a readable earlier version theirs serves as the base, so each difference counts as a
    // change made here.
    const auto base = noto && !noto->oggetto.isEmpty() ? leggiIcal(noto->oggetto, zona_) : std::nullopt;
    Elemento b = base ? base->elemento : loro;
    impostaId(b, id);
    // Base and theirs take the local item's list, so that a move still waiting here is not undone
    // by the merge.
    std::visit([&](auto& x) { x.elenco = elencoDi(*qui); }, b);
    std::visit([&](auto& x) { x.elenco = elencoDi(*qui); }, loro);
    // The journal entry stays open, so the merged item goes up with the next push.
    copia_.scriviRemoto(unisci(b, *qui, loro, regole_.righeProprie), s);
}

void CorsaSincronia::applicaTolto(const QString& href, const QSet<QString>& legati)
{
    const auto noto = copia_.perHref(href);
    // An address no longer known needs no work: the item was never here or has already been tied
    // to its new address.
    if (!noto || legati.contains(noto->id))
        return;
    // A change waiting here outlives a removal there: it goes up again as a new object.
    if (copia_.giornale().inSospeso(VoceGiornale::Tipo::elemento, noto->id) && copia_.elemento(noto->id)) {
        // Only the server row goes. The next push then finds a local item without one and creates
        // the object anew.
        copia_.dimenticaServer(noto->id);
        return;
    }
    copia_.togliRemoto(noto->id);
}

} // namespace agenda
