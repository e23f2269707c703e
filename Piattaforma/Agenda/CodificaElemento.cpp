/*
 * Writes items as JSON bytes and reads them back. codifica() picks the scrivi() overload for the
 * item's type, and metti() leaves out keys whose value is absent or invalid; the readers turn a
 * missing or wrongly typed key into an empty or default value, so bad data gives a poorer item
 * instead of an error. The item's identifier and list are not written, so the caller must keep
 * them elsewhere. eventoDaVersione1() builds on eventoDa() for data that holds all-day events as
 * instants.
 */
#include "Piattaforma/Agenda/CodificaElemento.h"

#include "Piattaforma/Agenda/ScritturaJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace agenda {

namespace {

std::optional<int> intero(const QJsonObject& o, const char* chiave)
{
    const QJsonValue v = o.value(QLatin1String(chiave));
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // JSON numbers arrive as doubles: 3.0 is read as 3, while 3.5 and values outside int give
    // nothing. The range is checked first because casting such a value would be undefined.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) || d != std::trunc(d))
        return std::nullopt;
    return static_cast<int>(d);
}

std::optional<QString> testo(const QJsonObject& o, const char* chiave)
{
    const QJsonValue v = o.value(QLatin1String(chiave));
    return v.isString() ? std::optional(v.toString()) : std::nullopt;
}

QDateTime istante(const QJsonObject& o, const char* chiave)
{
    const QJsonValue v = o.value(QLatin1String(chiave));
    // Beyond a few hundred thousand years no date exists; the cast below would be undefined.
    if (!v.isDouble() || !(std::abs(v.toDouble()) < 1e16))
        return {};
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(v.toDouble()), Qt::UTC);
}

QDate giorno(const QJsonObject& o, const char* chiave)
{
    return QDate::fromString(testo(o, chiave).value_or(QString()), Qt::ISODate);
}

// Midnight of the day after the last, or any time of the last day: either way the day after.
QDate giornoDopo(const QDateTime& fine)
{
    // In local time, 2 May at 00:00 and 1 May at 18:30 both give 2 May.
    const QDateTime locale = fine.toLocalTime();
    return locale.time() == QTime(0, 0) ? locale.date() : locale.date().addDays(1);
}

QJsonObject oggetto(const QByteArray& dati)
{
    // Bytes that do not parse, or hold an array, give an empty object, which the readers see as
    // missing keys.
    return QJsonDocument::fromJson(dati).object();
}

ComponentiData componentiDa(const QJsonObject& o)
{
    return {intero(o, "anno"), intero(o, "mese"), intero(o, "giorno"), intero(o, "ora"), intero(o, "minuto")};
}

// Each object's keys in ascending order, as QJsonObject writes them.
void metti(ScritturaJson& j, const char* chiave, const std::optional<int>& v)
{
    if (v) {
        j.chiave(chiave);
        j.numero(*v);
    }
}

void metti(ScritturaJson& j, const char* chiave, const std::optional<QString>& v)
{
    if (v) {
        j.chiave(chiave);
        j.testo(*v);
    }
}

void metti(ScritturaJson& j, const char* chiave, const QDateTime& v)
{
    if (v.isValid()) {
        j.chiave(chiave);
        // Whole milliseconds are exact in a double up to 2^53, far beyond ordinary dates.
        j.numero(static_cast<double>(v.toMSecsSinceEpoch()));
    }
}

void metti(ScritturaJson& j, const char* chiave, const QDate& v)
{
    if (v.isValid()) {
        j.chiave(chiave);
        j.testo(v.toString(Qt::ISODate));
    }
}

void scrivi(ScritturaJson& j, const ComponentiData& c)
{
    j.apriOggetto();
    metti(j, "anno", c.anno);
    metti(j, "giorno", c.giorno);
    metti(j, "mese", c.mese);
    metti(j, "minuto", c.minuto);
    metti(j, "ora", c.ora);
    j.chiudiOggetto();
}

void scrivi(ScritturaJson& j, const Promemoria& p)
{
    j.apriOggetto();
    j.chiave("completata");
    j.booleano(p.completata);
    if (p.creatoIl)
        metti(j, "creatoIl", *p.creatoIl);
    metti(j, "note", p.note);
    // A due date with no parts set is still written, as an empty object, and so stays distinct
    // from no due date when read back.
    if (p.scadenza) {
        j.chiave("scadenza");
        scrivi(j, *p.scadenza);
    }
    j.chiave("titolo");
    j.testo(p.titolo);
    metti(j, "url", p.url);
    j.chiudiOggetto();
}

void scrivi(ScritturaJson& j, const Ripetizione& r)
{
    j.apriOggetto();
    j.chiave("frequenza");
    // Stored as the enum's number, so changing the order of its values would change the meaning of
    // data already written.
    j.numero(static_cast<int>(r.frequenza));
    j.chiave("fuso");
    j.testo(QString::fromUtf8(r.fuso));
    j.chiave("intervallo");
    j.numero(r.intervallo);
    metti(j, "volte", r.volte);
    j.chiudiOggetto();
}

void scrivi(ScritturaJson& j, const Evento& e)
{
    // An event is written with either its days or its instants. The pair not in use is passed as
    // invalid, so metti() drops it and the keys keep their order without a branch.
    const bool giorni = e.tuttoIlGiorno;
    j.apriOggetto();
    j.chiave("avvisi");
    j.apriElenco();
    for (double a : e.avvisi) {
        j.elemento();
        j.numero(a);
    }
    j.chiudiElenco();
    metti(j, "fine", giorni ? QDateTime() : e.fine);
    metti(j, "giornoFine", giorni ? e.giornoFine : QDate());
    metti(j, "giornoInizio", giorni ? e.giornoInizio : QDate());
    metti(j, "inizio", giorni ? QDateTime() : e.inizio);
    metti(j, "note", e.note);
    if (e.ripetizione) {
        j.chiave("ripetizione");
        scrivi(j, *e.ripetizione);
    }
    j.chiave("titolo");
    j.testo(e.titolo);
    j.chiave("tuttoIlGiorno");
    j.booleano(e.tuttoIlGiorno);
    j.chiudiOggetto();
}

std::optional<Ripetizione> ripetizioneDa(const QJsonObject& o)
{
    const QJsonValue v = o.value(QStringLiteral("ripetizione"));
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject r = v.toObject();
    Ripetizione rip;
    // A missing frequency becomes -1 and fails the same check as an unknown one; the event then
    // reads as not repeating. A value added to the enum after annuale would need this limit moved.
    const int f = intero(r, "frequenza").value_or(-1);
    if (f < 0 || f > static_cast<int>(Ripetizione::Frequenza::annuale))
        return std::nullopt;
    rip.frequenza = static_cast<Ripetizione::Frequenza>(f);
    // An interval that is missing, zero or negative becomes 1, so a repetition read here moves
    // forward.
    rip.intervallo = std::max(1, intero(r, "intervallo").value_or(1));
    rip.volte = intero(r, "volte");
    rip.fuso = testo(r, "fuso").value_or(QString()).toUtf8();
    return rip;
}

} // namespace

QByteArray codifica(const Elemento& e)
{
    ScritturaJson j;
    // A new type in Elemento needs its own scrivi() overload, or this does not compile.
    std::visit([&](const auto& x) { scrivi(j, x); }, e);
    return std::move(j).risultato();
}

Promemoria promemoriaDa(const QByteArray& dati)
{
    const QJsonObject o = oggetto(dati);
    Promemoria p;
    p.titolo = testo(o, "titolo").value_or(QString());
    p.completata = o.value(QStringLiteral("completata")).toBool();
    p.note = testo(o, "note");
    p.url = testo(o, "url");
    const QDateTime creato = istante(o, "creatoIl");
    // An invalid instant leaves the field unset, so it is not taken for a creation time.
    if (creato.isValid())
        p.creatoIl = creato;
    const QJsonValue s = o.value(QStringLiteral("scadenza"));
    if (s.isObject())
        p.scadenza = componentiDa(s.toObject());
    return p;
}

Evento eventoDa(const QByteArray& dati)
{
    const QJsonObject o = oggetto(dati);
    Evento e;
    e.titolo = testo(o, "titolo").value_or(QString());
    e.note = testo(o, "note");
    e.tuttoIlGiorno = o.value(QStringLiteral("tuttoIlGiorno")).toBool();
    // Only the pair matching the flag is read; the other keeps its default, even if the data holds
    // both.
    if (e.tuttoIlGiorno) {
        e.giornoInizio = giorno(o, "giornoInizio");
        e.giornoFine = giorno(o, "giornoFine");
    } else {
        e.inizio = istante(o, "inizio");
        e.fine = istante(o, "fine");
    }
    for (const QJsonValue& a : o.value(QStringLiteral("avvisi")).toArray()) {
        // Entries that are not numbers are skipped one by one, and the other alerts are kept.
        if (a.isDouble())
            e.avvisi.append(a.toDouble());
    }
    e.ripetizione = ripetizioneDa(o);
    return e;
}

Evento eventoDaVersione1(const QByteArray& dati)
{
    Evento e = eventoDa(dati);
    // Timed events need no conversion, so what eventoDa() read is already right.
    if (!e.tuttoIlGiorno)
        return e;
    const QJsonObject o = oggetto(dati);
    const QDateTime inizio = istante(o, "inizio");
    const QDateTime fine = istante(o, "fine");
    // Without both instants there is nothing to convert, and any days eventoDa() found are kept.
    if (!inizio.isValid() || !fine.isValid())
        return e;
    e.giornoInizio = inizio.toLocalTime().date();
    // The end day is the one after the last, so it must come after the start. If both instants are
    // 1 May at 00:00, giornoDopo() gives 1 May and the maximum raises it to 2 May, a one-day
    // event.
    e.giornoFine = std::max(giornoDopo(fine), e.giornoInizio.addDays(1));
    return e;
}

} // namespace agenda
