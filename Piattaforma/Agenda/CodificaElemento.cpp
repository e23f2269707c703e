#include "Piattaforma/Agenda/CodificaElemento.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace agenda {

namespace {

void metti(QJsonObject& o, const char* chiave, const std::optional<int>& v)
{
    if (v)
        o.insert(QLatin1String(chiave), *v);
}

void metti(QJsonObject& o, const char* chiave, const std::optional<QString>& v)
{
    if (v)
        o.insert(QLatin1String(chiave), *v);
}

void metti(QJsonObject& o, const char* chiave, const QDateTime& v)
{
    if (v.isValid())
        o.insert(QLatin1String(chiave), static_cast<double>(v.toMSecsSinceEpoch()));
}

void metti(QJsonObject& o, const char* chiave, const QDate& v)
{
    if (v.isValid())
        o.insert(QLatin1String(chiave), v.toString(Qt::ISODate));
}

std::optional<int> intero(const QJsonObject& o, const char* chiave)
{
    const QJsonValue v = o.value(QLatin1String(chiave));
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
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
    const QDateTime locale = fine.toLocalTime();
    return locale.time() == QTime(0, 0) ? locale.date() : locale.date().addDays(1);
}

QJsonObject oggetto(const QByteArray& dati)
{
    return QJsonDocument::fromJson(dati).object();
}

QJsonObject componenti(const ComponentiData& c)
{
    QJsonObject o;
    metti(o, "anno", c.anno);
    metti(o, "mese", c.mese);
    metti(o, "giorno", c.giorno);
    metti(o, "ora", c.ora);
    metti(o, "minuto", c.minuto);
    return o;
}

ComponentiData componentiDa(const QJsonObject& o)
{
    return {intero(o, "anno"), intero(o, "mese"), intero(o, "giorno"), intero(o, "ora"), intero(o, "minuto")};
}

QJsonObject inJson(const Promemoria& p)
{
    QJsonObject o{{QStringLiteral("titolo"), p.titolo}, {QStringLiteral("completata"), p.completata}};
    metti(o, "note", p.note);
    metti(o, "url", p.url);
    if (p.creatoIl)
        metti(o, "creatoIl", *p.creatoIl);
    if (p.scadenza)
        o.insert(QStringLiteral("scadenza"), componenti(*p.scadenza));
    return o;
}

QJsonObject inJson(const Evento& e)
{
    QJsonObject o{{QStringLiteral("titolo"), e.titolo}, {QStringLiteral("tuttoIlGiorno"), e.tuttoIlGiorno}};
    metti(o, "note", e.note);
    if (e.tuttoIlGiorno) {
        metti(o, "giornoInizio", e.giornoInizio);
        metti(o, "giornoFine", e.giornoFine);
    } else {
        metti(o, "inizio", e.inizio);
        metti(o, "fine", e.fine);
    }
    QJsonArray avvisi;
    for (double a : e.avvisi)
        avvisi.append(a);
    o.insert(QStringLiteral("avvisi"), avvisi);
    if (e.ripetizione) {
        QJsonObject r{{QStringLiteral("frequenza"), static_cast<int>(e.ripetizione->frequenza)},
                      {QStringLiteral("intervallo"), e.ripetizione->intervallo}};
        metti(r, "volte", e.ripetizione->volte);
        r.insert(QStringLiteral("fuso"), QString::fromUtf8(e.ripetizione->fuso));
        o.insert(QStringLiteral("ripetizione"), r);
    }
    return o;
}

std::optional<Ripetizione> ripetizioneDa(const QJsonObject& o)
{
    const QJsonValue v = o.value(QStringLiteral("ripetizione"));
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject r = v.toObject();
    Ripetizione rip;
    const int f = intero(r, "frequenza").value_or(-1);
    if (f < 0 || f > static_cast<int>(Ripetizione::Frequenza::annuale))
        return std::nullopt;
    rip.frequenza = static_cast<Ripetizione::Frequenza>(f);
    rip.intervallo = std::max(1, intero(r, "intervallo").value_or(1));
    rip.volte = intero(r, "volte");
    rip.fuso = testo(r, "fuso").value_or(QString()).toUtf8();
    return rip;
}

}

QByteArray codifica(const Elemento& e)
{
    const QJsonObject o = std::visit([](const auto& x) { return inJson(x); }, e);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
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
    if (e.tuttoIlGiorno) {
        e.giornoInizio = giorno(o, "giornoInizio");
        e.giornoFine = giorno(o, "giornoFine");
    } else {
        e.inizio = istante(o, "inizio");
        e.fine = istante(o, "fine");
    }
    for (const QJsonValue& a : o.value(QStringLiteral("avvisi")).toArray()) {
        if (a.isDouble())
            e.avvisi.append(a.toDouble());
    }
    e.ripetizione = ripetizioneDa(o);
    return e;
}

Evento eventoDaVersione1(const QByteArray& dati)
{
    Evento e = eventoDa(dati);
    if (!e.tuttoIlGiorno)
        return e;
    const QJsonObject o = oggetto(dati);
    const QDateTime inizio = istante(o, "inizio");
    const QDateTime fine = istante(o, "fine");
    if (!inizio.isValid() || !fine.isValid())
        return e;
    e.giornoInizio = inizio.toLocalTime().date();
    e.giornoFine = std::max(giornoDopo(fine), e.giornoInizio.addDays(1));
    return e;
}

}
