/*
 * Derives what one task row shows from a fixed snapshot and the caller's display choices, and
 * carries out its tick and mail drop. The getters are computed at each call, and an empty optional
 * means the element is not drawn. Colour goes through tinta(), from which the element named by
 * modoColore takes its tint. The two actions ask for the archive when they run and use only the
 * snapshot's id, so they act on the task as stored, not as drawn.
 */
#include "Zelbrani/ModelliVista/ModelloRigaCompito.h"

#include "Zelbrani/ModelliVista/FormatoData.h"
#include "Zelbrani/ModelliVista/LinkMail.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Vista/Parlato.h"

#include <QRegularExpression>

ChipProgetto ChipProgetto::di(const Progetto& progetto)
{
    return {progetto.coloreHex, nomeCorto(progetto)};
}

QString ContoChecklist::testo() const
{
    return Testi::testo("%lld/%lld", {qint64(fatte), qint64(totali)});
}

QString ContoChecklist::accessibile() const
{
    return Testi::testo("Checklist: %lld su %lld", {qint64(fatte), qint64(totali)});
}

ModelloRigaCompito::ModelloRigaCompito(DatiRiga dati, AzioniRiga azioni, Calendario calendario)
    : dati_(std::move(dati))
    , azioni_(std::move(azioni))
    , calendario_(std::move(calendario))
{
}

// Needs both a colour mode and a coloured task. Since modoColore holds a single value, at most one
// of circle, dot, bar and background gets the tint.
std::optional<RuoloColore> ModelloRigaCompito::tinta() const
{
    if (!dati_.modoColore || !dati_.compito.colore)
        return std::nullopt;
    return ruolo(*dati_.compito.colore);
}

RuoloColore ModelloRigaCompito::coloreSpunta() const
{
    // In cerchio mode a task without a colour falls back to the same role as in the other modes,
    // which is why spuntaMarcata() checks the tint as well.
    if (dati_.modoColore == ModoColore::cerchio)
        return tinta().value_or(RuoloColore::secondario);
    return RuoloColore::secondario;
}

bool ModelloRigaCompito::spuntaMarcata() const
{
    return dati_.modoColore == ModoColore::cerchio && tinta().has_value();
}

QString ModelloRigaCompito::suggerimentoSpunta() const
{
    return Testi::testo("Segna fatto");
}

QString ModelloRigaCompito::accessibileSpunta() const
{
    return Testi::testo("Segna fatto «%@»", {dati_.compito.titolo});
}

std::optional<RuoloColore> ModelloRigaCompito::pallino() const
{
    return dati_.modoColore == ModoColore::pallino ? tinta() : std::nullopt;
}

std::optional<RuoloColore> ModelloRigaCompito::barra() const
{
    return dati_.modoColore == ModoColore::barra ? tinta() : std::nullopt;
}

std::optional<RuoloColore> ModelloRigaCompito::sfondo() const
{
    return dati_.modoColore == ModoColore::sfondo ? tinta() : std::nullopt;
}

QString ModelloRigaCompito::valoreAccessibile() const
{
    if (!dati_.modoColore || !dati_.compito.colore)
        return {};
    return Testi::testo("Colore %@", {nome(*dati_.compito.colore).toLower()});
}

std::optional<ContoChecklist> ModelloRigaCompito::checklist() const
{
    // A total below one gives no badge, so a 0/0 count, which completa() would call complete, is
    // not handed out.
    if (dati_.compito.checklistTotali < 1)
        return std::nullopt;
    return ContoChecklist{dati_.compito.checklistFatte, dati_.compito.checklistTotali};
}

bool ModelloRigaCompito::mostraFattura() const
{
    return dati_.strumentiFotoVideo && dati_.compito.ruolo.has_value();
}

std::optional<QString> ModelloRigaCompito::linkMail() const
{
    // The link also needs what the invoice badge needs: the tools on and a role on the task. A
    // valid link on a task without a role gives nothing.
    if (!mostraFattura() || !LinkMail::valido(dati_.compito.mailURL))
        return std::nullopt;
    return dati_.compito.mailURL;
}

std::optional<QString> ModelloRigaCompito::relativo() const
{
    if (!dati_.mostraRelativo || dati_.compito.relativo.isEmpty())
        return std::nullopt;
    return dati_.compito.relativo;
}

std::optional<QString> ModelloRigaCompito::testoNota() const
{
    return nota(dati_.compito.nota, dati_.note);
}

std::optional<QString> ModelloRigaCompito::nota(const QString& testo, ModoNote modo)
{
    const QString pulito = testo.trimmed();
    // Tested on the trimmed text, so a note of blanks alone counts as no note.
    if (pulito.isEmpty() || modo == ModoNote::niente)
        return std::nullopt;
    if (modo == ModoNote::tutto)
        return pulito;
    static const QRegularExpression aCapo(QStringLiteral("[\\n\\x{000B}\\f\\r\\x{0085}\\x{2028}\\x{2029}]"));
    // The pattern matches one break character at a time, so "a\r\n\r\nb" splits into empty parts
    // between the two letters; skipping them gives "a · b".
    return pulito.split(aCapo, Qt::SkipEmptyParts).join(QStringLiteral(" · "));
}

QString ModelloRigaCompito::testoScadenza() const
{
    const auto& scadenza = dati_.compito.scadenza;
    if (!scadenza)
        return QStringLiteral("—");
    QString testo = FormatoData::giorno(*scadenza, dati_.adesso, calendario_);
    if (dati_.compito.haOra)
        testo += u' ' + FormatoData::ora(*scadenza, calendario_);
    return testo;
}

RuoloColore ModelloRigaCompito::coloreScadenza() const
{
    // The leading :: reaches the free function; without it the name would find this member, which
    // takes no arguments.
    return ::coloreScadenza(dati_.compito.scadenza, dati_.compito.haOra, dati_.adesso, calendario_);
}

QString ModelloRigaCompito::accessibileScadenza() const
{
    // The dash that testoScadenza() gives without a deadline is meant for the eye, so Parlato
    // supplies the wording here.
    return dati_.compito.scadenza ? testoScadenza() : Parlato::senzaScadenza();
}

void ModelloRigaCompito::spunta() const
{
    Archivio* archivio = azioni_.archivio();
    if (!archivio)
        return;
    // Read from the store before the tick, so the toast carries the title as stored now even if
    // the snapshot is older. No title ends the action before anything is written.
    const auto titolo = archivio->titolo(dati_.compito.id);
    if (!titolo)
        return;
    // Only salvata raises the toast; any other outcome stays silent.
    if (archivio->spunta(dati_.compito.id) == EsitoSpunta::salvata)
        azioni_.mostraAvvisoSpunta(dati_.compito.id, *titolo);
}

bool ModelloRigaCompito::lasciaMail(const QMimeData& trascinato) const
{
    Archivio* archivio = azioni_.archivio();
    const auto link = LinkMail::daTrascinamento(trascinato);
    // Evaluated left to right: the store is asked to link only when it exists and the drop held a
    // usable link, and its answer becomes the result.
    return archivio && link && archivio->collegaMail(dati_.compito.id, *link);
}
