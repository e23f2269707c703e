#include "Zelbrani/ModelliVista/FormatoData.h"

#include "Zelbrani/ModelliVista/Testi.h"
#include "ZelbraniKit/Date/FusoIcu.h"
#include "ZelbraniKit/Lingua/TestoIcu.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Ordine/Resoconto.h"

#include <QHash>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace {

// The locale's pattern for a skeleton, worked out once per pair: the generator is slow to build.
icu::UnicodeString schema(const QString& locale, const char16_t* scheletro)
{
    static QHash<QString, icu::UnicodeString> noti;
    const QString chiave = locale + u'|' + QString::fromUtf16(scheletro);
    if (const auto trovato = noti.constFind(chiave); trovato != noti.constEnd())
        return *trovato;
    UErrorCode stato = U_ZERO_ERROR;
    const icu::Locale luogo(locale.toUtf8().constData());
    std::unique_ptr<icu::DateTimePatternGenerator> generatore(
        icu::DateTimePatternGenerator::createInstance(luogo, stato));
    icu::UnicodeString risultato(scheletro);
    if (U_SUCCESS(stato)) {
        const icu::UnicodeString trovato = generatore->getBestPattern(icu::UnicodeString(scheletro), stato);
        if (U_SUCCESS(stato))
            risultato = trovato;
    }
    noti.insert(chiave, risultato);
    return risultato;
}

// ICU's copy of the calendar's zone, kept for the zone last asked for.
const icu::TimeZone* fusoDi(const Calendario& calendario)
{
    static QByteArray idNoto;
    static std::unique_ptr<icu::BasicTimeZone> noto;
    const QByteArray id = calendario.fuso().id();
    if (!noto || id != idNoto) {
        noto = fusoIcu(calendario.fuso());
        idNoto = id;
    }
    return noto.get();
}

QString formatta(const QDateTime& data, const char16_t* scheletro, const Calendario& calendario, const QString& locale)
{
    UErrorCode stato = U_ZERO_ERROR;
    icu::SimpleDateFormat formato(schema(locale, scheletro), icu::Locale(locale.toUtf8().constData()), stato);
    if (U_FAILURE(stato))
        return {};
    if (const icu::TimeZone* fuso = fusoDi(calendario))
        formato.setTimeZone(*fuso);
    icu::UnicodeString testo;
    formato.format(UDate(data.toMSecsSinceEpoch()), testo);
    return daIcu(testo);
}

QString primaMaiuscola(const QString& testo)
{
    if (testo.isEmpty())
        return testo;
    const qsizetype primo = testo.front().isHighSurrogate() && testo.size() > 1 ? 2 : 1;
    return testo.left(primo).toUpper() + testo.mid(primo);
}

QString dueCifre(int numero)
{
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

} // namespace

namespace FormatoData {

QString titolo(const QDateTime& data, const Calendario& calendario, const QString& locale)
{
    return primaMaiuscola(formatta(data, u"EEEEdMMMM", calendario, locale));
}

QString giorno(const QDateTime& data, const QDateTime& adesso, const Calendario& calendario, const QString& locale)
{
    const int giorni = calendario.giorniTra(adesso, data);
    if (giorni == 0)
        return Testi::testo("oggi");
    if (giorni == 1)
        return Testi::testo("domani");
    if (giorni == -1)
        return Testi::testo("ieri");
    if (giorni >= 2 && giorni <= 6)
        return formatta(data, u"EEEd", calendario, locale);
    const bool altroAnno = calendario.componenti(data).anno != calendario.componenti(adesso).anno;
    return formatta(data, altroAnno ? u"dMMMy" : u"dMMM", calendario, locale);
}

QString ora(const QDateTime& data, const Calendario& calendario)
{
    const Componenti c = calendario.componenti(data);
    return dueCifre(c.ora) + u':' + dueCifre(c.minuto);
}

QString promemoria(const QDateTime& data, bool haOra, const Calendario& calendario, const QString& locale)
{
    const Componenti c = calendario.componenti(data);
    QString testo = formatta(data, u"EEE", calendario, locale) + u' ' + dueCifre(c.giorno) + u'/' + dueCifre(c.mese);
    if (haOra)
        testo += u' ' + ora(data, calendario);
    return testo;
}

QString conScheletro(const QDateTime& data, const char16_t* scheletro, const Calendario& calendario,
                     const QString& locale)
{
    return formatta(data, scheletro, calendario, locale);
}

} // namespace FormatoData

RuoloColore coloreScadenza(const std::optional<QDateTime>& scadenza, bool haOra, const QDateTime& adesso,
                           const Calendario& calendario)
{
    const CompitoVista neutro(QUuid::createUuid(), {}, QUuid::createUuid(), 0, scadenza, haOra,
                              QDateTime::fromMSecsSinceEpoch(0, Qt::UTC), 0, {}, std::nullopt, std::nullopt, {}, {},
                              std::nullopt, 0, {}, 0, 0);
    switch (Resoconto::gruppo(neutro, adesso, calendario)) {
    case Gruppo::inRitardo:
        return RuoloColore::rosso;
    case Gruppo::questaSettimana:
        return RuoloColore::arancione;
    case Gruppo::piuAvanti:
    case Gruppo::senzaScadenza:
        return RuoloColore::secondario;
    }
    return RuoloColore::secondario;
}

QString descrizione(Provenienza provenienza)
{
    switch (provenienza) {
    case Provenienza::mac:
        return Testi::testo("dal Mac");
    case Provenienza::iphone:
        return Testi::testo("dall'iPhone");
    case Provenienza::promemoria:
        return Testi::testo("da Promemoria");
    }
    return Testi::testo("dal Mac");
}

QString nomeCorto(const Progetto& progetto)
{
    for (const QString& abbreviazione : progetto.abbreviazioni) {
        if (!abbreviazione.trimmed().isEmpty())
            return abbreviazione;
    }
    return progetto.nome;
}
