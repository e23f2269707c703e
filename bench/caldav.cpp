// The CalDAV account against a Radicale on loopback: 1,000 reminders made through the layer
// until its journal is empty (out), pulled into a fresh database and checked field by field
// (back), against the same bodies sent with plain requests, as many at once as the engine,
// and read back with one plain calendar-query whose answer is parsed only as far as its
// calendar data. Each way has its own ratio; `rapporto` is that of their sums.
#include "Supporto/RadicaleProva.h"

#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/CalDAV/ConversioneIcal.h"
#include "Piattaforma/Agenda/CalDAV/MotoreSincronia.h"
#include "Piattaforma/Agenda/CopiaAccount.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QUuid>
#include <QXmlStreamReader>
#include <qcoro/qcoronetworkreply.h>

#include <cstdio>

namespace {

constexpr int quanti = 1000;

// Runs a task to its end from ordinary code and hands back its value. The task must yield a value,
// since the result waits in an optional until the loop has ended.
template <class T>
T aspetta(QCoro::Task<T> t)
{
    QEventLoop ciclo;
    std::optional<T> fuori;
    auto lavoro = [&]() -> QCoro::Task<> {
        fuori = co_await std::move(t);
        ciclo.quit();
    }();
    // A task that never suspends has filled the optional by now, and its quit came before the loop
    // was running, where it has no effect. Entering exec in that case would wait forever.
    if (!fuori)
        ciclo.exec();
    return *fuori;
}

// Builds reminder i from its number alone, so that ritorno can make the expected value again
// without keeping what andata sent. Titles differ for each i, which lets them serve as keys later.
agenda::Promemoria promemoria(int i, const QString& elenco)
{
    agenda::Promemoria p;
    p.elenco = elenco;
    p.titolo = QStringLiteral("Promemoria %1").arg(i);
    p.note = QStringLiteral("una nota\ndi due righe, numero %1").arg(i);
    p.url = QStringLiteral("zelbrani://compito/%1").arg(i);
    p.completata = i % 7 == 0;
    // Days stay within 1 to 28, so the date exists in every month. Odd numbers get a time, even
    // ones a date alone. For i = 13 this gives 14 February 2026 at 12:13; for i = 14 it gives 15
    // March with no time, and the reminder is also completed because 14 is a multiple of 7.
    p.scadenza = agenda::ComponentiData{2026, 1 + i % 12, 1 + i % 28, i % 2 ? std::optional(9 + i % 10) : std::nullopt,
                                        i % 2 ? std::optional(i % 60) : std::nullopt};
    return p;
}

// One device: a database, an engine and an account file in a temporary folder of its own. Two of
// these share nothing but the server, so what the second one holds after a sync has come through
// it.
struct Lato {
    // Declared first because the two members below take their paths from it, and because members
    // are destroyed in reverse order: the folder goes after the engine and the database.
    QTemporaryDir cartella;
    std::shared_ptr<agenda::BancaFile> banca =
        std::make_shared<agenda::BancaFile>(cartella.filePath(QStringLiteral("Agenda.sqlite")));
    std::unique_ptr<agenda::MotoreSincronia> motore =
        std::make_unique<agenda::MotoreSincronia>(banca, cartella.filePath(QStringLiteral("account.json")));

    explicit Lato(const RadicaleProva& radicale)
    {
        agenda::ImpostazioniAccount i;
        i.indirizzo = radicale.indirizzo().toString();
        i.utente = RadicaleProva::utente();
        i.password = RadicaleProva::password();
        i.attivo = true;
        motore->impostaAccount(i);
    }
    // Changes to the account that the database still counts as unsent; andata repeats its syncs
    // until this is zero.
    int pendenti() { return banca->statoSincronia(QString::fromLatin1(agenda::BancaFile::idAccount)).pendenti; }
};

// Sends the reminders through the engine and returns the milliseconds taken, or -1 if changes are
// still pending after the last round.
qint64 andata(Lato& qui)
{
    aspetta(qui.motore->sincronizzaOra());
    agenda::Elenco e;
    e.titolo = QStringLiteral("Banco");
    e.sorgente = QString::fromLatin1(agenda::BancaFile::idAccount);
    const QString elenco = qui.banca->salvaElenco(e);
    // The new list is synced before the clock starts, so the time covers the reminders and not the
    // making of their list.
    aspetta(qui.motore->sincronizzaOra());
    QList<agenda::Modifica> nuove;
    // The tokens run from 1 to 1,000, a different one for each change.
    for (int i = 0; i < quanti; ++i)
        nuove.append({agenda::Modifica::Tipo::salva, promemoria(i, elenco), true, agenda::Gettone(i + 1)});
    QElapsedTimer orologio;
    orologio.start();
    qui.banca->applica(nuove);
    // One sync may leave changes behind, so it is repeated while any are pending. The limit of 20
    // rounds ends the run when the server keeps refusing something, and the count after the loop
    // then turns the result into -1.
    for (int giro = 0; giro < 20 && qui.pendenti() > 0; ++giro)
        aspetta(qui.motore->sincronizzaOra());
    return qui.pendenti() == 0 ? orologio.elapsed() : -1;
}

// Times a single sync of a fresh database and then checks what arrived. The clock is read before
// the check, so the comparison costs nothing in the result; a missing or different reminder gives
// -1.
qint64 ritorno(Lato& la)
{
    QElapsedTimer orologio;
    orologio.start();
    aspetta(la.motore->sincronizzaOra());
    const qint64 ms = orologio.elapsed();
    QHash<QString, agenda::Promemoria> visti;
    for (const agenda::Promemoria& p : la.banca->promemoria({}))
        visti.insert(p.titolo, p);
    for (int i = 0; i < quanti; ++i) {
        agenda::Promemoria atteso = promemoria(i, {});
        const auto trovato = visti.constFind(atteso.titolo);
        if (trovato == visti.constEnd())
            return -1;
        // The identifier, the list and the creation time are not set by promemoria, so they are
        // taken over from the reminder found. What the equality then tests is the remaining
        // content, such as title, notes, address, completion and deadline.
        atteso.id = trovato->id;
        atteso.elenco = trovato->elenco;
        atteso.creatoIl = trovato->creatoIl;
        if (!(atteso == *trovato)) {
            std::fprintf(stderr, "diverso: %s\n", qPrintable(atteso.titolo));
            return -1;
        }
    }
    return ms;
}

// Puts the credentials in the request from the start, so no round trip is spent on an
// authentication challenge. The content type suits an .ics body; grezzoRitorno replaces it for its
// XML.
QNetworkRequest richiesta(const QUrl& url)
{
    QNetworkRequest r(url);
    const QByteArray chiave = (RadicaleProva::utente() + u':' + RadicaleProva::password()).toUtf8().toBase64();
    r.setRawHeader("Authorization", "Basic " + chiave);
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/calendar; charset=utf-8"));
    return r;
}

// Empties the queue with inVolo workers, so at most that many requests are open at once. The
// caller's list is used up: the bodies sent are no longer in it afterwards.
QCoro::Task<bool> mettiTutti(QNetworkAccessManager* rete, QUrl collezione, std::shared_ptr<QList<QByteArray>> corpi,
                             int inVolo)
{
    // The worker captures nothing and takes all it needs as parameters, because a coroutine keeps
    // its parameters in its own frame while captures would belong to the lambda object.
    auto lavora = [](QNetworkAccessManager* r, QUrl c, std::shared_ptr<QList<QByteArray>> coda,
                     std::shared_ptr<int> n) -> QCoro::Task<bool> {
        while (!coda->isEmpty()) {
            // The body is taken and the number raised before the request suspends the worker. As
            // the workers take turns on one thread, no two of them get the same body or the same
            // file name, and no lock is needed.
            const QByteArray corpo = coda->takeFirst();
            const QUrl dove = c.resolved(QUrl(QStringLiteral("grezzo-%1.ics").arg((*n)++)));
            std::unique_ptr<QNetworkReply> risposta(co_await r->put(richiesta(dove), corpo));
            if (risposta->error() != QNetworkReply::NoError)
                co_return false;
        }
        co_return true;
    };
    auto numero = std::make_shared<int>(0);
    std::vector<QCoro::Task<bool>> lavoratori;
    for (int i = 0; i < inVolo; ++i)
        lavoratori.push_back(lavora(rete, collezione, corpi, numero));
    bool tutti = true;
    // The await stands to the left of && so that it happens even when an earlier worker has
    // failed. The other way round, the first failure would skip waiting for the rest while their
    // requests are still open.
    for (auto& t : lavoratori)
        tutti = (co_await std::move(t)) && tutti;
    co_return tutti;
}

const QUrl collezioneGrezza(const RadicaleProva& radicale)
{
    // The final slash matters: file names are resolved against this address, and without it
    // grezzo-0.ics would replace the last segment instead of going below it.
    return radicale.indirizzo().resolved(QUrl(QStringLiteral("/prova/grezzo/")));
}

qint64 grezzoAndata(const RadicaleProva& radicale)
{
    QNetworkAccessManager rete;
    const QUrl collezione = collezioneGrezza(radicale);
    std::unique_ptr<QNetworkReply> fatta(aspetta([&]() -> QCoro::Task<QNetworkReply*> {
        co_return co_await rete.sendCustomRequest(richiesta(collezione), "MKCALENDAR");
    }()));
    auto corpi = std::make_shared<QList<QByteArray>>();
    const QDateTime adesso = QDateTime::currentDateTimeUtc();
    // The bodies are written out before the clock starts, so the plain time holds the requests
    // alone and none of the conversion to iCalendar.
    for (int i = 0; i < quanti; ++i)
        corpi->append(agenda::scriviIcal({}, promemoria(i, {}), QUuid::createUuid().toString(QUuid::WithoutBraces),
                                         adesso, QTimeZone::systemTimeZone()));
    QElapsedTimer orologio;
    orologio.start();
    // The number of workers is read from the engine's own default rules, so both sides keep
    // following the same limit if it changes.
    const bool ok = aspetta(mettiTutti(&rete, collezione, corpi, agenda::RegoleCorsa{}.inVolo));
    return ok ? orologio.elapsed() : -1;
}

// Every reminder of the collection in one answer; only the calendar data is taken out of it.
qint64 grezzoRitorno(const RadicaleProva& radicale)
{
    QNetworkAccessManager rete;
    QNetworkRequest r = richiesta(collezioneGrezza(radicale));
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/xml; charset=utf-8"));
    // Depth 1 extends the query from the collection itself to the resources directly inside it.
    r.setRawHeader("Depth", "1");
    const QByteArray domanda = R"(<?xml version="1.0" encoding="utf-8"?>
<C:calendar-query xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">
 <D:prop><D:getetag/><C:calendar-data/></D:prop>
 <C:filter><C:comp-filter name="VCALENDAR"><C:comp-filter name="VTODO"/></C:comp-filter></C:filter>
</C:calendar-query>)";
    QElapsedTimer orologio;
    orologio.start();
    std::unique_ptr<QNetworkReply> risposta(aspetta(
        [&]() -> QCoro::Task<QNetworkReply*> { co_return co_await rete.sendCustomRequest(r, "REPORT", domanda); }()));
    if (risposta->error() != QNetworkReply::NoError)
        return -1;
    QXmlStreamReader xml(risposta->readAll());
    int letti = 0;
    // Parsing is inside the timed part. Each calendar-data element adds one if it holds a VTODO
    // and zero otherwise, so 1,000 resources with one reminder each give 1,000.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("calendar-data"))
            letti += xml.readElementText().contains(QLatin1String("BEGIN:VTODO"));
    const qint64 ms = orologio.elapsed();
    // A truncated or malformed answer shows up as a reader error, and a wrong count rejects an
    // answer that is well formed but incomplete.
    if (xml.hasError() || letti != quanti) {
        std::fprintf(stderr, "calendar-query: %d promemoria letti\n", letti);
        return -1;
    }
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    RadicaleProva radicale;
    if (!radicale.pronto()) {
        std::fprintf(stderr, "Radicale non parte\n");
        return 1;
    }
    qint64 x = -1;
    qint64 y = -1;
    {
        // Gone before the plain requests, so that no engine syncs while they run.
        Lato qui(radicale);
        x = andata(qui);
        Lato la(radicale);
        // The pull makes sense only once everything has reached the server, so a failed send
        // passes its -1 on without trying.
        y = x < 0 ? -1 : ritorno(la);
    }
    // The plain collection is created here, after both engine passes, so it does not yet exist
    // while ritorno is being timed.
    const qint64 z = grezzoAndata(radicale);
    const qint64 w = z <= 0 ? -1 : grezzoRitorno(radicale);
    // The plain times must be above zero, not just valid, because they are the divisors below.
    if (x < 0 || y < 0 || z <= 0 || w <= 0) {
        std::fprintf(stderr, "caldav: andata %lld ritorno %lld grezzo %lld e %lld\n", qint64(x), qint64(y), qint64(z),
                     qint64(w));
        return 1;
    }
    // The last ratio divides the sums and is not the mean of the other two. With 3000 and 1000 ms
    // against 2000 and 500, the ratios are 1.50 and 2.00, and the joint one is 4000 / 2500 = 1.60.
    std::printf("caldav promemoria=%d andata_ms=%lld ritorno_ms=%lld grezzo_andata_ms=%lld grezzo_ritorno_ms=%lld "
                "rapporto_andata=%.2f rapporto_ritorno=%.2f rapporto=%.2f\n",
                quanti, qint64(x), qint64(y), qint64(z), qint64(w), double(x) / double(z), double(y) / double(w),
                double(x + y) / double(z + w));
    return 0;
}
