/*
 * Links a completed invoice task to a payment task that waits for the money.
 * creaPagamentoSeFattura() creates the payment, and togliPagamentoSeIntatto() takes it away again
 * if nobody has worked on it; the two tasks hold each other's id in collegatoID. These two leave
 * saving to their caller, while impostaSollecito() and collegaMail() save their own change.
 * Whether a task counts as invoice or payment is decided by ruoloEffettivo().
 */
#include "ZelbraniKit/Lavori/Fattura.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "ZelbraniKit/Checklist/Checklist.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QRegularExpression>

#include <algorithm>

// Both languages are accepted whatever the current one is, so a task keeps its meaning after a
// language change.
bool NomiFattura::eNomeDiFattura(const QString& titolo)
{
    const QString chiave = Checklist::chiave(titolo);
    return chiave == QLatin1String("fattura inviata") || chiave == QLatin1String("invoice sent");
}

QString NomiFattura::titoloPagamento(const QString& lavoro, LinguaModelli lingua)
{
    return (lingua == LinguaModelli::inglese ? QStringLiteral("Payment") : QStringLiteral("Pagamento"))
        + QStringLiteral(" · ") + lavoro;
}

// Only photo and video projects have invoices. Within them either the stored role or the title is
// enough.
bool Compito::eFattura() const
{
    const auto p = progettoLetto();
    if (!p || (p->tipoRaw != QLatin1String("foto") && p->tipoRaw != QLatin1String("video")))
        return false;
    return ruoloRaw == QLatin1String("fattura") || NomiFattura::eNomeDiFattura(titolo);
}

std::optional<RuoloFattura> Compito::ruoloEffettivo() const
{
    // Payment is tested first, so a payment whose title reads like an invoice remains a payment.
    if (ePagamento())
        return RuoloFattura::pagamento;
    if (eFattura())
        return RuoloFattura::fattura;
    return std::nullopt;
}

// Gives null for an id that can't be parsed, for a task not found and for one no longer alive, so
// callers see a stale link as no link.
std::shared_ptr<Compito> Archivio::pagamentoCollegato(const Compito& c)
{
    const auto id = persistenza::uuidDaTesto(c.collegatoID);
    if (!id)
        return nullptr;
    auto collegato = compito(*id);
    return collegato && collegato->ancoraVivo() ? collegato : nullptr;
}

void Archivio::creaPagamentoSeFattura(const std::shared_ptr<Compito>& fattura)
{
    if (!fatturaAttiva() || !fattura->ancoraVivo() || !fattura->fatto || !fattura->eFattura())
        return;
    const auto progetto = fattura->progetto();
    // A payment still alive prevents a second one when the invoice is completed again; if the old
    // one is gone, a new one is made.
    if (!progetto || pagamentoCollegato(*fattura))
        return;
    const auto pagamento = inserisciCompito(NomiFattura::titoloPagamento(progetto->nome, LinguaModelli::corrente()),
                                            progetto, std::nullopt, false, QString(), Provenienza::mac);
    pagamento->ruoloRaw = raw(RuoloFattura::pagamento);
    pagamento->collegatoID = persistenza::testoUUID(fattura->id);
    // Keeps the invoice's completion time, which pagamentoIntatto() later compares to recognise
    // the payment created by that completion.
    pagamento->aspettoDal = fattura->fattoIl.value_or(orologio());
    fattura->collegatoID = persistenza::testoUUID(pagamento->id);
}

void Archivio::togliPagamentoSeIntatto(const std::shared_ptr<Compito>& fattura,
                                       const std::optional<QDateTime>& spuntataIl)
{
    if (!fatturaAttiva() || !fattura->eFattura())
        return;
    const auto pagamento = pagamentoCollegato(*fattura);
    // When the payment is kept, the link is kept too, so completing the invoice again finds it
    // instead of adding another.
    if (!pagamento || !pagamentoIntatto(*pagamento, spuntataIl))
        return;
    eliminaSenzaSalvare(pagamento);
    fattura->collegatoID.clear();
}

// True only while the payment is as it was created. For an invoice completed at 10:00, `dal` must
// be that same 10:00; a note, label, deadline, mail link or reminder interval is enough to keep
// the task. If either time is missing, the answer is false.
bool Archivio::pagamentoIntatto(const Compito& p, const std::optional<QDateTime>& dal)
{
    return !p.fatto && p.aspettoDal && dal && *p.aspettoDal == *dal && p.sollecitoGiorni == 0 && p.nota.isEmpty()
        && p.mailURL.isEmpty() && !p.scadenza && p.coloreRaw.isEmpty() && p.aspettoDa.isEmpty();
}

void Archivio::eliminaSenzaSalvare(const std::shared_ptr<Compito>& c)
{
    // Runs before the deletion because it reads the task's project and shared id.
    accodaPerTogliere(*c);
    contesto().cancella(c);
}

void Archivio::accodaPerTogliere(const Compito& c)
{
    const auto progetto = c.progetto();
    // Only a task with a shared id, in a project that has a list, leaves an entry in
    // condivisiDaTogliere.
    if (c.condivisoID && progetto && progetto->conElenco())
        progetto->condivisiDaTogliere.append(*c.condivisoID);
}

bool Archivio::impostaSollecito(const QUuid& id, const std::optional<int>& giorni)
{
    const auto c = compito(id);
    if (!c || !c->ePagamento())
        return false;
    // None is stored as 0, meaning no interval. A given number is clamped, so 0 becomes 1 and 400
    // becomes 365, and only none can switch it off.
    const int nuovi = giorni ? std::clamp(*giorni, 1, 365) : 0;
    if (nuovi == c->sollecitoGiorni)
        return true;
    c->sollecitoGiorni = nuovi;
    return scritto();
}

namespace {

// Blanks, controls and format characters (including the invisible ones) have no place in
// a link that is written as one line of a reminder's notes.
bool senzaSpaziNeControlli(const QString& testo)
{
    // Whole code points are needed: outside the basic plane, the two UTF-16 halves would be
    // classed as surrogates and a format character would go unnoticed.
    const auto codici = testo.toUcs4();
    return std::none_of(codici.begin(), codici.end(), [](char32_t c) {
        const auto categoria = QChar::category(c);
        return QChar::isSpace(c) || categoria == QChar::Other_Control || categoria == QChar::Other_Format;
    });
}

} // namespace

bool NomiFattura::linkDiMail(const QString& testo)
{
    static const QRegularExpression schema(QStringLiteral("^([A-Za-z][A-Za-z0-9+.\\-]*):"));
    const auto trovato = schema.match(testo);
    // "message:" is 8 characters long, so the size test asks for at least one more after the
    // colon. The scheme is compared in lower case, so "Message:abc" passes.
    return trovato.hasMatch() && trovato.captured(1).toLower() == QLatin1String("message") && testo.size() > 8
        && senzaSpaziNeControlli(testo);
}

bool Archivio::collegaMail(const QUuid& id, const std::optional<QString>& url)
{
    if (!fatturaAttiva())
        return false;
    const auto c = compito(id);
    if (!c || !c->ruoloEffettivo())
        return false;
    // None removes the link; removing one that isn't there succeeds without saving.
    if (!url) {
        if (c->mailURL.isEmpty())
            return true;
        c->mailURL.clear();
        return scritto();
    }
    // A refused link leaves the stored one as it was.
    if (!NomiFattura::linkDiMail(*url))
        return false;
    if (*url == c->mailURL)
        return true;
    c->mailURL = *url;
    return scritto();
}
