/*
 * Reduces a task and a reminder entry to signature strings that can be compared, and builds the
 * entry that stands for a task. Both firma() overloads feed the same fields in the same order to
 * unisci(), so a field added to one must be added to the other. voce() packs the waiting, mail and
 * checklist lines into the note, and the entry overload takes them out again with
 * Attesa::separa(). Those lines are produced only for tasks in a mirror project.
 */
#include "ZelbraniKit/Condivisione/Condivisione.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "ZelbraniKit/Modello/Attesa.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Promemoria/PonteIPhone.h"

namespace {

bool inSpecchio(const Compito& compito)
{
    const auto p = compito.progettoLetto();
    return p && p->specchio();
}

// A timed deadline at exactly midnight signs like a date-only one.
QString campoData(const std::optional<QDateTime>& scadenza, bool haOra, const Calendario& calendario)
{
    if (!scadenza)
        return QStringLiteral("senza");
    const Componenti c = calendario.componenti(*scadenza);
    const QString giorno = QString::asprintf("%04d-%02d-%02d ", c.anno, c.mese, c.giorno);
    // 14:30 on 5 March 2024 signs as "2024-03-05 14:30", and the same day without a time as
    // "2024-03-05 -". Seconds don't enter, so they can't make two signatures differ.
    if (haOra && (c.ora != 0 || c.minuto != 0))
        return giorno + QString::asprintf("%02d:%02d", c.ora, c.minuto);
    return giorno + u'-';
}

QString unisci(QStringList campi, const std::optional<QString>& riga, const std::optional<QString>& mail,
               const QStringList& checklist)
{
    // Missing parts add neither text nor separator, so a task without them signs with just its
    // four basic fields.
    if (riga)
        campi << *riga;
    if (mail)
        campi << *mail;
    if (!checklist.isEmpty())
        campi << checklist.join(u'\n');
    return campi.join(QChar(0x1F));
}

QString campoFatto(bool fatto)
{
    return fatto ? QStringLiteral("fatto") : QStringLiteral("aperto");
}

} // namespace

QString Condivisione::Invito::progetto() const
{
    // Cuts by length without comparing the prefix; a name shorter than it gives an empty string.
    return nome.mid(prefisso.size());
}

QString Condivisione::nomeElenco(const QString& nome)
{
    return prefisso + nome.trimmed();
}

// Carries the task's id inside the reminder, which lets gestisciSpostamenti() recognise a reminder
// that returns under another id.
QString Condivisione::collegamento(const Compito& compito)
{
    return PonteIPhone::prefissoLink + persistenza::testoUUID(compito.id);
}

QString Condivisione::firma(const Compito& compito, const Calendario& calendario)
{
    return unisci({compito.titolo.trimmed(), campoData(compito.scadenza, compito.haOra, calendario),
                   campoFatto(compito.fatto), compito.nota.trimmed()},
                  rigaAttesa(compito, calendario), rigaMail(compito), righeChecklist(compito));
}

QString Condivisione::firma(const VocePromemoria& voce, bool conChecklist, const Calendario& calendario)
{
    // The entry's note also holds the added lines. Compared whole, it would differ from the task's
    // own note whenever such a line exists.
    const Attesa::NotaLetta letta = Attesa::separa(voce.note, conChecklist);
    return unisci({voce.titolo.trimmed(), campoData(voce.scadenza, voce.haOra, calendario), campoFatto(voce.completata),
                   letta.nota.trimmed()},
                  letta.riga, letta.mail, letta.checklist);
}

VocePromemoria Condivisione::voce(const Compito& compito, const Calendario& calendario)
{
    VocePromemoria v;
    v.id = compito.condivisoID;
    v.titolo = compito.titolo;
    v.completata = compito.fatto;
    v.scadenza = compito.scadenza;
    v.url = collegamento(compito);
    v.note = Attesa::notaPerPromemoria(compito.nota, rigaAttesa(compito, calendario), rigaMail(compito),
                                       righeChecklist(compito));
    v.haOra = compito.haOra;
    return v;
}

std::optional<QString> Condivisione::rigaAttesa(const Compito& compito, const Calendario& calendario)
{
    // inAttesa() is tested first because aspettoDal is dereferenced below without a further check.
    if (!compito.inAttesa() || !inSpecchio(compito))
        return std::nullopt;
    return Attesa::riga(compito.aspettoDa, *compito.aspettoDal, calendario);
}

std::optional<QString> Condivisione::rigaMail(const Compito& compito)
{
    if (compito.mailURL.isEmpty() || !inSpecchio(compito))
        return std::nullopt;
    return Attesa::rigaMail(compito.mailURL);
}

QStringList Condivisione::righeChecklist(const Compito& compito)
{
    QStringList righe;
    if (compito.checklistJSON.isEmpty() || !inSpecchio(compito))
        return righe;
    // A done item "Latte" becomes "☑ Latte", an open one "☐ Latte". The lines keep the checklist's
    // order, so reordering items changes the signature too.
    for (const auto& r : compito.checklist())
        righe << (r.fatta ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) + r.testo;
    return righe;
}
