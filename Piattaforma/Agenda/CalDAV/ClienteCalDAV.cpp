/*
 * Speaks CalDAV over the connection c_: it writes the XML request bodies, sends them and turns the
 * 207 answers into plain values. scopri finds the calendar home, collezioni lists the calendars in
 * it, cambiamenti or elenco tell which objects a calendar has and with which etags, and
 * prendiMolti brings their contents. Methods that return a Letto pair the HTTP outcome with an
 * optional value; no value means the answer cannot be used, which is not the same as an empty
 * result. The methods that write return the HTTP outcome, and metti and togli use the etag to
 * avoid overwriting someone else's change.
 */
#include "Piattaforma/Agenda/CalDAV/ClienteCalDAV.h"

#include "Piattaforma/Agenda/CalDAV/LettoreMultistatus.h"
#include "Piattaforma/Agenda/CalDAV/Registro.h"

#include <QXmlStreamWriter>

#include <functional>

namespace agenda {

namespace {

// Depth 0 asks about the resource alone, Depth 1 about its direct members too.
const Intestazioni xml0{{"Content-Type", "application/xml; charset=utf-8"}, {"Depth", "0"}};
const Intestazioni xml1{{"Content-Type", "application/xml; charset=utf-8"}, {"Depth", "1"}};

// Builds the qualified name under which properties and elements are looked up in a parsed answer.
QString n(const QString& spazio, const char* locale)
{
    return dav::nome(spazio, QString::fromLatin1(locale));
}

// A request body written through a proper XML writer: titles and tokens are data.
QByteArray corpo(const QString& spazio, const char* radice, const std::function<void(QXmlStreamWriter&)>& dentro)
{
    QByteArray fuori;
    QXmlStreamWriter w(&fuori);
    w.writeStartDocument();
    // Declared before the root is opened, so the prefixes land on the root element. dav::agenda is
    // not among them: the writer makes up a prefix where that namespace is used.
    w.writeNamespace(dav::ns, QStringLiteral("D"));
    w.writeNamespace(dav::caldav, QStringLiteral("C"));
    w.writeNamespace(dav::cs, QStringLiteral("CS"));
    w.writeNamespace(dav::apple, QStringLiteral("A"));
    w.writeStartElement(spazio, QString::fromLatin1(radice));
    // dentro must close each element it opens, or the end element below would close one of those
    // instead of the root.
    dentro(w);
    w.writeEndElement();
    w.writeEndDocument();
    return fuori;
}

QByteArray propfind(const QList<QPair<QString, const char*>>& proprieta)
{
    return corpo(dav::ns, "propfind", [&](QXmlStreamWriter& w) {
        w.writeStartElement(dav::ns, QStringLiteral("prop"));
        for (const auto& [spazio, nome] : proprieta)
            w.writeEmptyElement(spazio, QString::fromLatin1(nome));
        w.writeEndElement();
    });
}

std::optional<Multistatus> multistatus(const EsitoHttp& e)
{
    // Only a 207 is parsed. No reply, an error or a plain 200 gives no value, as does a body the
    // reader rejects.
    return e.risposto() && e.stato == 207 ? leggiMultistatus(e.corpo) : std::nullopt;
}

bool haPrivilegio(const ProprietaDav* p, std::initializer_list<const char*> nomi)
{
    // A server that does not report privileges is taken to grant them; a missing right then shows
    // up as a refused request. When they are reported, one of the names is enough.
    if (!p)
        return true;
    for (const char* x : nomi) {
        if (p->elementi.contains(n(dav::ns, x)))
            return true;
    }
    return false;
}

QString testoDi(const RispostaDav& r, const QString& nome)
{
    const ProprietaDav* p = r.trovata(nome);
    // A missing property and an empty one both give an empty string, so callers that must tell
    // them apart use trovata.
    return p ? p->testo.trimmed() : QString();
}

// GCC cannot build a braced list inside a coroutine: every list is made in these helpers.
bool puoCreare(const ProprietaDav* privilegi)
{
    // In WebDAV, bind is the right to add a member to a collection, which is what creating a
    // calendar in the home takes.
    return haPrivilegio(privilegi, {"bind", "write", "all"});
}

bool puoScrivere(const ProprietaDav* privilegi)
{
    return haPrivilegio(privilegi, {"write", "write-content", "all"});
}

QByteArray chiediPrivilegi()
{
    return propfind({{dav::ns, "current-user-privilege-set"}});
}

QByteArray chiediCollezioni()
{
    return propfind({{dav::ns, "resourcetype"},
                     {dav::ns, "displayname"},
                     {dav::apple, "calendar-color"},
                     {dav::agenda, "marca"},
                     {dav::caldav, "supported-calendar-component-set"},
                     {dav::ns, "current-user-privilege-set"},
                     {dav::cs, "getctag"},
                     {dav::ns, "sync-token"}});
}

QByteArray chiediTipo()
{
    return propfind({{dav::ns, "resourcetype"}});
}

QByteArray chiediEtag()
{
    // The type is asked along with the etag so that elenco can leave out nested collections, which
    // are not calendar objects.
    return propfind({{dav::ns, "getetag"}, {dav::ns, "resourcetype"}});
}

Intestazioni perScrivere(const QString& etag)
{
    Intestazioni h{{"Content-Type", "text/calendar; charset=utf-8"}};
    // No etag means a new object: If-None-Match with a star makes the server refuse, with 412, if
    // something already exists at that address. With an etag, the write goes through only if the
    // object is still the version last read.
    if (etag.isEmpty())
        h.append({QByteArray("If-None-Match"), QByteArray("*")});
    else
        h.append({QByteArray("If-Match"), etag.toUtf8()});
    return h;
}

Intestazioni perTogliere(const QString& etag)
{
    Intestazioni h;
    // Unlike a write, a removal without an etag carries no condition: it deletes whatever version
    // is there.
    if (!etag.isEmpty())
        h.append({QByteArray("If-Match"), etag.toUtf8()});
    return h;
}

const Intestazioni soloXml{{"Content-Type", "application/xml; charset=utf-8"}};

// Keeps the body of the answer but replaces its status, so a refusal hidden inside a 207 looks to
// the caller like an ordinary failed request.
EsitoHttp rifiutato(const EsitoHttp& e, int stato)
{
    return EsitoHttp{EsitoHttp::Tipo::risposta, stato, e.corpo, {}, {}};
}

void scriviProprietaCollezione(QXmlStreamWriter& w, const QString& titolo, const QString& colore)
{
    w.writeTextElement(dav::ns, QStringLiteral("displayname"), titolo);
    // An empty colour is left out rather than sent, so changing a title does not erase the colour
    // on the server.
    if (!colore.isEmpty())
        w.writeTextElement(dav::apple, QStringLiteral("calendar-color"), colore);
}

} // namespace

// Asks for one property whose value is an address and returns the first that c_ can turn into a
// path. The parameters are taken by value because the coroutine is suspended while the request
// runs, and a reference could outlive what it refers to.
QCoro::Task<Letto<QString>> ClienteCalDAV::hrefDi(QString percorso, QString spazio, QString proprieta, bool seguendo)
{
    const QByteArray richiesta = corpo(dav::ns, "propfind", [&](QXmlStreamWriter& w) {
        w.writeStartElement(dav::ns, QStringLiteral("prop"));
        w.writeEmptyElement(spazio, proprieta);
        w.writeEndElement();
    });
    // GCC miscompiles a co_await inside a conditional expression: plain statements only.
    EsitoHttp e;
    if (seguendo)
        e = co_await c_.inviaSeguendo("PROPFIND", percorso, richiesta, xml0);
    else
        e = co_await c_.invia("PROPFIND", percorso, richiesta, xml0);
    const auto m = multistatus(e);
    if (!m)
        co_return Letto<QString>{e, std::nullopt};
    for (const RispostaDav& r : m->risposte) {
        const ProprietaDav* p = r.trovata(dav::nome(spazio, proprieta));
        if (p && !p->href.isEmpty()) {
            // The address may be relative, so it is resolved against the path that was asked. One
            // that cannot be resolved is passed over and the next response is tried.
            if (const auto dove = c_.percorso(p->href.first(), percorso))
                co_return Letto<QString>{e, *dove};
        }
    }
    co_return Letto<QString>{e, std::nullopt};
}

QCoro::Task<Letto<CasaDav>> ClienteCalDAV::scopri()
{
    // GCC cannot take QStringLiteral inside a coroutine: the names are made outside.
    const QString radice = QString::fromLatin1("/");
    const QString conosciuto = QString::fromLatin1("/.well-known/caldav");
    const QString principaleUtente = QString::fromLatin1("current-user-principal");
    const QString inizio = c_.percorsoIniziale();
    // A start path of "/" says nothing about where CalDAV lives, so the well-known address is
    // asked first and "/" second. With a start path such as "/dav/", that one comes first and "/"
    // is still the fallback.
    const QString primo = inizio == radice ? conosciuto : inizio;
    Letto<QString> principale = co_await hrefDi(primo, dav::ns, principaleUtente, true);
    // The fallback is tried only when the server answered without naming a principal. A 401
    // concerns the credentials and no reply concerns the connection: both go back to the caller as
    // they are.
    if (!principale.valore && principale.http.risposto() && principale.http.stato != 401)
        principale = co_await hrefDi(radice, dav::ns, principaleUtente, true);
    if (!principale.valore)
        co_return Letto<CasaDav>{principale.http, std::nullopt};
    const Letto<QString> casa =
        co_await hrefDi(*principale.valore, dav::caldav, QString::fromLatin1("calendar-home-set"), false);
    if (!casa.valore)
        co_return Letto<CasaDav>{casa.http, std::nullopt};
    const EsitoHttp e = co_await c_.invia("PROPFIND", *casa.valore, chiediPrivilegi(), xml0);
    const auto m = multistatus(e);
    if (!m || m->risposte.isEmpty())
        co_return Letto<CasaDav>{e, std::nullopt};
    // The request had Depth 0, so the first response is the home itself.
    const ProprietaDav* privilegi = m->risposte.first().trovata(n(dav::ns, "current-user-privilege-set"));
    co_return Letto<CasaDav>{e, CasaDav{*casa.valore, puoCreare(privilegi)}};
}

QCoro::Task<Letto<QList<CollezioneDav>>> ClienteCalDAV::collezioni(QString casa)
{
    const EsitoHttp e = co_await c_.invia("PROPFIND", casa, chiediCollezioni(), xml1);
    const auto m = multistatus(e);
    if (!m)
        co_return Letto<QList<CollezioneDav>>{e, std::nullopt};
    QList<CollezioneDav> fuori;
    bool casaVista = false;
    for (const RispostaDav& r : m->risposte) {
        const auto url = c_.percorso(r.href, casa);
        // An entry whose address cannot be resolved is dropped without rejecting the listing,
        // unlike in elenco.
        if (!url)
            continue;
        // The comparison is exact, so casa must be written the way c_.percorso writes paths, as
        // the value from scopri is.
        if (*url == casa) {
            casaVista = true;
            continue;
        }
        const ProprietaDav* tipo = r.trovata(n(dav::ns, "resourcetype"));
        if (!tipo || !tipo->elementi.contains(n(dav::caldav, "calendar")))
            continue;
        CollezioneDav c;
        c.url = *url;
        c.titolo = testoDi(r, n(dav::ns, "displayname"));
        c.colore = testoDi(r, n(dav::apple, "calendar-color"));
        c.marca = testoDi(r, n(dav::agenda, "marca"));
        // When the server does not name the supported components, both flags keep the initial
        // values of CollezioneDav.
        if (const ProprietaDav* comp = r.trovata(n(dav::caldav, "supported-calendar-component-set"));
            comp && !comp->componenti.isEmpty()) {
            c.eventi = comp->componenti.contains(QString::fromLatin1("VEVENT"));
            c.promemoria = comp->componenti.contains(QString::fromLatin1("VTODO"));
        }
        c.scrivibile = puoScrivere(r.trovata(n(dav::ns, "current-user-privilege-set")));
        c.token = testoDi(r, n(dav::ns, "sync-token"));
        c.etichetta = testoDi(r, n(dav::cs, "getctag"));
        // A calendar that takes neither events nor reminders, such as one for journals only, is
        // left out.
        if (c.eventi || c.promemoria)
            fuori.append(c);
    }
    // A listing without the home itself is not one to act on.
    if (!casaVista)
        co_return Letto<QList<CollezioneDav>>{e, std::nullopt};
    co_return Letto<QList<CollezioneDav>>{e, fuori};
}

QCoro::Task<EsitoHttp> ClienteCalDAV::esiste(QString url)
{
    // The status is not interpreted here: the caller has to tell a 404 from a failure to reach the
    // server.
    co_return co_await c_.invia("PROPFIND", url, chiediTipo(), xml0);
}

QCoro::Task<Letto<CambiamentiDav>> ClienteCalDAV::cambiamenti(QString collezione, QString token)
{
    const QByteArray richiesta = corpo(dav::ns, "sync-collection", [&](QXmlStreamWriter& w) {
        w.writeTextElement(dav::ns, QStringLiteral("sync-token"), token);
        // Level 1 limits the report to the direct members of the collection. The scope is set here
        // and not by the header, which stays at Depth 0.
        w.writeTextElement(dav::ns, QStringLiteral("sync-level"), QStringLiteral("1"));
        w.writeStartElement(dav::ns, QStringLiteral("prop"));
        w.writeEmptyElement(dav::ns, QStringLiteral("getetag"));
        w.writeEndElement();
    });
    const EsitoHttp e = co_await c_.invia("REPORT", collezione, richiesta, xml0);
    const auto m = multistatus(e);
    // Without a new token the next call would have no point to start from, so the report is
    // refused even if it lists changes.
    if (!m || !m->token || m->token->isEmpty())
        co_return Letto<CambiamentiDav>{e, std::nullopt};
    CambiamentiDav c;
    c.token = *m->token;
    for (const RispostaDav& r : m->risposte) {
        const auto href = c_.percorso(r.href, collezione);
        if (!href || *href == collezione)
            continue;
        // In this report a 404 on a member means it was removed since the token was issued.
        if (r.stato == 404) {
            c.tolti.append(*href);
            continue;
        }
        const ProprietaDav* etag = r.trovata(n(dav::ns, "getetag"));
        // A change the report cannot describe makes the whole report unusable.
        if (!etag || etag->testo.trimmed().isEmpty())
            co_return Letto<CambiamentiDav>{e, std::nullopt};
        // Only the address and the etag are known at this stage; the contents are left empty, to
        // be fetched with prendiMolti or prendi.
        c.cambiati.append(VoceDav{*href, etag->testo.trimmed(), QByteArray()});
    }
    co_return Letto<CambiamentiDav>{e, c};
}

QCoro::Task<Letto<QList<VoceDav>>> ClienteCalDAV::elenco(QString collezione)
{
    const EsitoHttp e = co_await c_.invia("PROPFIND", collezione, chiediEtag(), xml1);
    const auto m = multistatus(e);
    if (!m)
        co_return Letto<QList<VoceDav>>{e, std::nullopt};
    QList<VoceDav> fuori;
    bool se = false;
    for (const RispostaDav& r : m->risposte) {
        const auto href = c_.percorso(r.href, collezione);
        // One entry that cannot be resolved rejects the whole listing: leaving it out would make
        // an existing object look like one that was deleted.
        if (!href)
            co_return Letto<QList<VoceDav>>{e, std::nullopt};
        if (*href == collezione) {
            se = true;
            continue;
        }
        const ProprietaDav* tipo = r.trovata(n(dav::ns, "resourcetype"));
        if (tipo && tipo->elementi.contains(n(dav::ns, "collection")))
            continue;
        const ProprietaDav* etag = r.trovata(n(dav::ns, "getetag"));
        if (!etag || etag->testo.trimmed().isEmpty())
            co_return Letto<QList<VoceDav>>{e, std::nullopt};
        fuori.append(VoceDav{*href, etag->testo.trimmed(), QByteArray()});
    }
    // The collection must appear in its own listing. This is what separates an empty calendar,
    // which gives an empty list, from an answer that does not describe the collection at all.
    if (!se)
        co_return Letto<QList<VoceDav>>{e, std::nullopt};
    co_return Letto<QList<VoceDav>>{e, fuori};
}

QCoro::Task<Letto<PresiDav>> ClienteCalDAV::prendiMolti(QString collezione, QStringList href)
{
    const QByteArray richiesta = corpo(dav::caldav, "calendar-multiget", [&](QXmlStreamWriter& w) {
        w.writeStartElement(dav::ns, QStringLiteral("prop"));
        w.writeEmptyElement(dav::ns, QStringLiteral("getetag"));
        w.writeEmptyElement(dav::caldav, QStringLiteral("calendar-data"));
        w.writeEndElement();
        for (const QString& h : href)
            w.writeTextElement(dav::ns, QStringLiteral("href"), h);
    });
    const EsitoHttp e = co_await c_.invia("REPORT", collezione, richiesta, xml1);
    const auto m = multistatus(e);
    if (!m)
        co_return Letto<PresiDav>{e, std::nullopt};
    PresiDav fuori;
    for (const RispostaDav& r : m->risposte) {
        const auto h = c_.percorso(r.href, collezione);
        // Only objects that were asked for are accepted. The match is exact, so the addresses in
        // href must have the form that c_.percorso returns, as those from cambiamenti and elenco
        // do.
        if (!h || !href.contains(*h))
            continue;
        if (r.stato == 404) {
            fuori.tolti.append(*h);
            continue;
        }
        const ProprietaDav* etag = r.trovata(n(dav::ns, "getetag"));
        const ProprietaDav* dati = r.trovata(n(dav::caldav, "calendar-data"));
        // A response lacking the etag or the data ends up neither in oggetti nor in tolti. The
        // caller cannot assume that each address it asked for is in one of the two.
        if (etag && dati)
            fuori.oggetti.append(VoceDav{*h, etag->testo.trimmed(), dati->testo.toUtf8()});
    }
    co_return Letto<PresiDav>{e, fuori};
}

QCoro::Task<EsitoHttp> ClienteCalDAV::prendi(QString href)
{
    co_return co_await c_.invia("GET", href);
}

QCoro::Task<EsitoHttp> ClienteCalDAV::metti(QString href, QByteArray dati, QString etag)
{
    // An empty etag creates the object and a known one replaces that version. After a 412 nothing
    // has been written.
    co_return co_await c_.invia("PUT", href, dati, perScrivere(etag));
}

QCoro::Task<EsitoHttp> ClienteCalDAV::togli(QString href, QString etag)
{
    co_return co_await c_.invia("DELETE", href, QByteArray(), perTogliere(etag));
}

QCoro::Task<EsitoHttp> ClienteCalDAV::creaCollezione(QString url, QString titolo, QString colore, bool eventi,
                                                     QString marca)
{
    const QByteArray richiesta = corpo(dav::caldav, "mkcalendar", [&](QXmlStreamWriter& w) {
        w.writeStartElement(dav::ns, QStringLiteral("set"));
        w.writeStartElement(dav::ns, QStringLiteral("prop"));
        scriviProprietaCollezione(w, titolo, colore);
        if (!marca.isEmpty())
            w.writeTextElement(dav::agenda, QStringLiteral("marca"), marca);
        w.writeStartElement(dav::caldav, QStringLiteral("supported-calendar-component-set"));
        w.writeEmptyElement(dav::caldav, QStringLiteral("comp"));
        // The attribute belongs to the comp element just written and must follow it directly. The
        // collection is made for one kind only: VEVENT when eventi is true, otherwise VTODO.
        w.writeAttribute(QStringLiteral("name"), eventi ? QStringLiteral("VEVENT") : QStringLiteral("VTODO"));
        // The three end elements close the component set, prop and set. comp was written as an
        // empty element and needs none.
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    });
    co_return co_await c_.invia("MKCALENDAR", url, richiesta, soloXml);
}

QCoro::Task<EsitoHttp> ClienteCalDAV::cambiaCollezione(QString url, QString titolo, QString colore)
{
    const QByteArray richiesta = corpo(dav::ns, "propertyupdate", [&](QXmlStreamWriter& w) {
        w.writeStartElement(dav::ns, QStringLiteral("set"));
        w.writeStartElement(dav::ns, QStringLiteral("prop"));
        scriviProprietaCollezione(w, titolo, colore);
        w.writeEndElement();
        w.writeEndElement();
    });
    const EsitoHttp e = co_await c_.invia("PROPPATCH", url, richiesta, soloXml);
    // A 207 whose properties were refused is a refusal.
    if (const auto m = multistatus(e)) {
        for (const RispostaDav& r : m->risposte) {
            for (const ProprietaDav& p : r.proprieta) {
                // The first property outside the 2xx range decides the outcome: a title accepted
                // with 200 and a colour refused with 403 give 403. A status of 0 carries no usable
                // code and is reported as 500.
                if (p.stato < 200 || p.stato >= 300)
                    co_return rifiutato(e, p.stato == 0 ? 500 : p.stato);
            }
        }
    } else if (e.riuscito() && e.stato == 207) {
        // A 207 that cannot be parsed does not show whether the properties were accepted, so it
        // counts as a failure.
        co_return rifiutato(e, 500);
    }
    co_return e;
}

QCoro::Task<EsitoHttp> ClienteCalDAV::togliCollezione(QString url)
{
    // Carries no etag, so no condition is set: the collection goes together with all the objects
    // in it, including those changed by others since the last sync.
    co_return co_await c_.invia("DELETE", url);
}

} // namespace agenda
