/*
 * Finds, creates and colours the calendar of events that holds the deadlines. Lookups go through
 * trovaOCreaCalendario(): access is checked, a store opened without access is replaced, a calendar
 * bearing this program's mark is adopted, and only then is the stored identifier used or a new
 * calendar made. The store, its change listener and accessoAllaCreazione belong together and are
 * renewed by nuovoStore(). The identifier and the chosen colour are kept in the preferences.
 */
#include "ZelbraniKit/Calendario/AgendaEventKit.h"

#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Promemoria/ElencoFuoriDaICloud.h"

#include <QDateTime>
#include <QPointer>
#include <QUuid>

using agenda::Elenco;
using agenda::Sorgente;
using agenda::StatoAccesso;
using agenda::TipoEntita;
using agenda::TipoSorgente;

namespace {

const QLoggingCategory& registro()
{
    return sistema::categoria("Calendario");
}

int cifra(QChar c)
{
    // Compared by code unit, so only ASCII digits pass; digits of other scripts give -1.
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

QString esadecimale(const ComponentiColore& c)
{
    // Clamped after rounding: 1.2 gives 306 and then 255, so a part never needs more than two hex
    // digits.
    const auto byte = [](double v) { return qBound(0, qRound(v * 255), 255); };
    return QStringLiteral("#%1%2%3")
        .arg(byte(c.rosso), 2, 16, QLatin1Char('0'))
        .arg(byte(c.verde), 2, 16, QLatin1Char('0'))
        .arg(byte(c.blu), 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

// accesso is built from the members banca_ and programma_, since the parameters have been moved
// from; both must be declared before it.
AgendaEventKit::AgendaEventKit(std::shared_ptr<MemoriaPreferenze> preferenze, std::shared_ptr<agenda::Banca> banca,
                               agenda::Richiedente* richiedente, QString programma)
    : banca_(std::move(banca))
    , programma_(std::move(programma))
    , richiedente_(richiedente)
    , accesso(PermessoEventKit::per(banca_, programma_, TipoEntita::evento))
    , preferenze_(std::move(preferenze))
{
    store = std::make_unique<agenda::Deposito>(banca_, programma_, richiedente);
    accessoAllaCreazione = accesso->stato() == StatoAccesso::completo;
    ascolta();
}

AgendaEventKit::~AgendaEventKit() = default;

// Never returns: the error is logged, then thrown as an ErroreAgenda, so code after a catch that
// calls this runs only on success.
void AgendaEventKit::rifiutato(const char* formato, const std::exception& errore)
{
    const QString descrizione = descrizioneErrore(errore);
    sistema::errore(registro(), formatta(QString::fromUtf8(formato), {descrizione}));
    throw ErroreAgenda::nonSalvato(descrizione);
}

QCoro::Task<bool> AgendaEventKit::chiediAccesso()
{
    if (const auto risposta = accesso->rispostaSenzaChiedere())
        co_return *risposta;
    // The object can be destroyed while the request is awaited; the answer is still returned, but
    // no member is touched.
    QPointer<AgendaEventKit> vivo(this);
    const bool si = co_await richiesta();
    if (si && vivo) {
        accesso->segnaConcesso();
        nuovoStore();
    }
    co_return si;
}

QCoro::Task<bool> AgendaEventKit::richiesta()
{
    return store->richiediAccessoCompleto(TipoEntita::evento);
}

// A handle made without access stays blind even once access is given: only a new one sees.
void AgendaEventKit::nuovoStore()
{
    store = std::make_unique<agenda::Deposito>(banca_, programma_, richiedente_);
    accessoAllaCreazione = true;
    ascolta();
}

void AgendaEventKit::ascolta()
{
    disconnect(avvisoStore);
    avvisoStore = connect(store.get(), &agenda::Deposito::cambiato, this, [this](const agenda::Cambio& cambio) {
        // Changes that do not touch events are ignored, and the store's own ones too while
        // ignoraPropri is set.
        if (!cambio.tocca(agenda::Cambio::eventi) || (ignoraPropri && store->nostro(cambio)))
            return;
        if (quandoCambia)
            quandoCambia();
    });
}

QString AgendaEventKit::calendarioScadenze()
{
    return trovaOCreaCalendario().id;
}

Elenco AgendaEventKit::trovaOCreaCalendario()
{
    if (!accesso->concesso())
        throw ErroreAgenda::permessoNegato();
    if (!accessoAllaCreazione)
        nuovoStore();
    const auto id = preferenze_->testo(chiaveID);
    // Adoption comes first: with a marked calendar at hand, a lost or dead identifier leads
    // neither to a second calendar nor to an error.
    if (const auto adottato = adotta(id))
        return *adottato;
    // Only a missing identifier allows a new calendar; one that leads nowhere means the calendar
    // was deleted, which is reported rather than undone by making another.
    if (!id)
        return creaCalendario();
    // Only a calendar of events is ours: an identifier of anything else in the settings file
    // is as good as a deleted calendar.
    const auto trovato = id->isEmpty() ? std::nullopt : store->elenco(*id);
    if (!trovato || !trovato->eventi)
        throw ErroreAgenda::calendarioCancellato();
    return *trovato;
}

QString AgendaEventKit::prefissoMarca() const
{
    return ElencoFuoriDaICloud::prefissoMarcaScadenze(programma_);
}

// The writable calendar this program made earlier, found by its mark when the settings file
// lost the identifier (or another computer of the account made it): the first made wins, on
// every computer alike, and any other one goes, so no deadline shows twice.
std::optional<Elenco> AgendaEventKit::adotta(const std::optional<QString>& noto)
{
    // One made before calendars carried a mark stays the calendar while it lives.
    if (const auto attuale = noto && !noto->isEmpty() ? store->elenco(*noto) : std::nullopt;
        attuale && attuale->eventi && !attuale->marca.startsWith(prefissoMarca()))
        return std::nullopt;
    std::optional<Elenco> scelto;
    QList<Elenco> altri;
    for (const Elenco& e : store->elenchi(TipoEntita::evento)) {
        if (!e.eventi || !e.modificabile || !e.marca.startsWith(prefissoMarca()))
            continue;
        // Marks share a prefix and go on with the UTC time of creation, so the smaller text is the
        // older calendar: one made at 09:00 beats one made at 10:00 that day. With equal marks, a
        // copy in a CalDAV account replaces the current choice.
        if (scelto && (scelto->marca < e.marca || (scelto->marca == e.marca && !nellAccount(e)))) {
            altri.append(e);
            continue;
        }
        if (scelto)
            altri.append(*scelto);
        scelto = e;
    }
    if (!scelto)
        return std::nullopt;
    // The same mark twice is one calendar halfway into the account: the move removes the old one.
    altri.removeIf([&](const Elenco& e) { return e.marca == scelto->marca; });
    // Written only when it differs, so finding the known calendar leaves the preferences alone.
    if (scelto->id != noto) {
        preferenze_->scrivi(scelto->id, chiaveID);
        qCInfo(registro(), "Calendario «Scadenze» ritrovato dal suo segno");
    }
    for (const Elenco& e : altri) {
        try {
            // A failed removal is only logged, as the chosen calendar is usable all the same; the
            // next search meets the extra one again.
            store->rimuoviElenco(e.id);
        } catch (const std::exception& errore) {
            sistema::errore(
                registro(),
                formatta(QStringLiteral("Secondo calendario «Scadenze» non tolto: %@"), {descrizioneErrore(errore)}));
        }
    }
    return scelto;
}

bool AgendaEventKit::nellAccount(const Elenco& scelto) const
{
    const QList<Sorgente> tutte = store->sorgenti();
    return std::any_of(tutte.begin(), tutte.end(),
                       [&](const Sorgente& s) { return s.id == scelto.sorgente && s.tipo == TipoSorgente::calDAV; });
}

Elenco AgendaEventKit::creaCalendario()
{
    // Made here, the calendar would stay on this computer and never reach the phone.
    if (banca_->attesaAccount())
        throw ErroreAgenda::inAttesaAccount();
    const auto dove = sorgente();
    if (!dove)
        throw ErroreAgenda::nessunaSorgente();
    Elenco nuovo;
    nuovo.titolo = titoloCalendario;
    nuovo.sorgente = dove->id;
    // value_or() evaluates its argument each time, so coloreHex must itself be a valid #RRGGBB.
    nuovo.colore = esadecimale(cgColore(coloreHexScelto()).value_or(*cgColore(coloreHex)));
    nuovo.eventi = true;
    nuovo.promemoria = false;
    // UTC with milliseconds keeps marks from several computers comparable as text; the UUID tells
    // apart two made in the same millisecond.
    nuovo.marca = prefissoMarca() + orologio().toUTC().toString(Qt::ISODateWithMs) + u' '
        + QUuid::createUuid().toString(QUuid::WithoutBraces);
    try {
        nuovo.id = store->salvaElenco(nuovo);
    } catch (const std::exception& errore) {
        rifiutato("Calendario non creato: %@", errore);
    }
    preferenze_->scrivi(nuovo.id, chiaveID);
    qCInfo(registro(), "%s",
           qUtf8Printable(formatta(QStringLiteral("Calendario «Scadenze» creato in %@"), {dove->titolo})));
    return nuovo;
}

// The account "iCloud" first, then this computer, then wherever the default calendar lives.
std::optional<Sorgente> AgendaEventKit::sorgente() const
{
    const QList<Sorgente> tutte = store->sorgenti();
    for (const Sorgente& s : tutte)
        if (s.tipo == TipoSorgente::calDAV && s.titolo == QLatin1String("iCloud"))
            return s;
    for (const Sorgente& s : tutte)
        if (s.tipo == TipoSorgente::locale)
            return s;
    // Accounts of other kinds or names are reached only through the default calendar.
    const auto predefinito = store->elencoPredefinito(TipoEntita::evento);
    if (!predefinito)
        return std::nullopt;
    for (const Sorgente& s : tutte)
        if (s.id == predefinito->sorgente)
            return s;
    return std::nullopt;
}

void AgendaEventKit::dimenticaCalendario()
{
    // With no identifier stored, the next lookup adopts a marked calendar or makes a new one
    // instead of reporting a deletion.
    preferenze_->scrivi(std::nullopt, chiaveID);
}

std::optional<ComponentiColore> AgendaEventKit::cgColore(const QString& hex)
{
    if (hex.size() != 7 || hex.front() != u'#')
        return std::nullopt;
    int valore = 0;
    for (qsizetype i = 1; i < hex.size(); ++i) {
        const int c = cifra(hex.at(i));
        if (c < 0)
            return std::nullopt;
        // Each digit moves the value up four bits: «#FF8000» ends as 0xFF8000, split below into
        // 1.0, 128/255 and 0.
        valore = valore * 16 + c;
    }
    return ComponentiColore{((valore >> 16) & 0xFF) / 255.0, ((valore >> 8) & 0xFF) / 255.0, (valore & 0xFF) / 255.0,
                            1.0};
}

QString AgendaEventKit::coloreHexScelto() const
{
    const auto scelto = preferenze_->testo(chiaveColore);
    // A stored colour that cannot be read counts as none.
    return scelto && cgColore(*scelto) ? *scelto : coloreHex;
}

void AgendaEventKit::cambiaColore(const QString& hex)
{
    const auto componenti = cgColore(hex);
    if (!componenti)
        throw ErroreAgenda::nonSalvato(localizza("il colore «%@» non è valido.", {hex}));
    // Stored before the calendar is touched, so a calendar made later takes the colour too.
    preferenze_->scrivi(hex, chiaveColore);
    // A colour change alone neither creates the first calendar nor fails for want of access.
    if (!preferenze_->testo(chiaveID) || !accesso->concesso())
        return;
    Elenco elenco = trovaOCreaCalendario();
    elenco.colore = esadecimale(*componenti);
    try {
        store->salvaElenco(elenco);
    } catch (const std::exception& errore) {
        rifiutato("Colore del calendario non cambiato: %@", errore);
    }
}
