/*
 * Counts how long a task has been waiting and writes or reads the marker lines in reminder notes.
 * The thresholds and the wait texts all rest on giorni, so they agree on what a day is.
 * notaPerPromemoria puts the marker block below the user's text, and separa peels it off again
 * from the bottom up. The two must keep the same markers and layout, or a block written by one
 * would stay in the note read by the other.
 */
#include "ZelbraniKit/Modello/Attesa.h"

#include "ZelbraniKit/Lingua/Bundle.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

// Fixed Italian whatever the interface language: other devices read these lines.
constexpr std::array<const char*, 12> mesi{"gen", "feb", "mar", "apr", "mag", "giu",
                                           "lug", "ago", "set", "ott", "nov", "dic"};

bool spazioOTab(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Strips blanks and tabs only, unlike trimmed(). For a line of nothing else the two ends meet and
// the result is empty.
QString senzaSpaziOTab(const QString& riga)
{
    qsizetype inizio = 0;
    qsizetype fine = riga.size();
    while (inizio < fine && spazioOTab(riga[inizio]))
        ++inizio;
    while (fine > inizio && spazioOTab(riga[fine - 1]))
        --fine;
    return riga.sliced(inizio, fine - inizio);
}

bool vuota(const QString& riga)
{
    return std::all_of(riga.begin(), riga.end(), spazioOTab);
}

void togliRigheVuoteInFondo(QStringList& righe)
{
    while (!righe.isEmpty() && vuota(righe.last()))
        righe.removeLast();
}

QString testoData(const QDateTime& dal, const Calendario& calendario)
{
    const Componenti c = calendario.componenti(dal);
    const int giorno = c.giorno == 0 ? 1 : c.giorno;
    // Keeps the index into mesi between 0 and 11; a missing month, given as 0, reads as January.
    const int mese = std::clamp(c.mese == 0 ? 1 : c.mese, 1, 12);
    return QString::number(giorno) + u' ' + QString::fromLatin1(mesi[mese - 1]);
}

bool rigaDiChecklist(const QString& riga)
{
    return riga.startsWith(u'☐') || riga.startsWith(u'☑');
}

} // namespace

QString Attesa::suUnaRiga(const QString& da)
{
    static const QRegularExpression aCapo(QStringLiteral("[\\n\\r\\x{000B}\\x{000C}\\x{0085}\\x{2028}\\x{2029}]"));
    // Empty parts are skipped, so "Anna\r\nBruno" becomes "Anna Bruno" with one blank. A break
    // left inside would split the waiting line, which separa reads as a single line.
    return da.trimmed().split(aCapo, Qt::SkipEmptyParts).join(u' ');
}

int Attesa::giorni(const QDateTime& dal, const QDateTime& adesso, const Calendario& calendario)
{
    // A start later than adesso counts as 0 days.
    return std::max(0, calendario.giorniTra(dal, adesso));
}

bool Attesa::daSollecitare(const QDateTime& dal, const QDateTime& adesso, const Calendario& calendario)
{
    return daSollecitare(dal, adesso, calendario, giorniPerSollecito);
}

bool Attesa::daSollecitare(const QDateTime& dal, const QDateTime& adesso, const Calendario& calendario, int dopo)
{
    // The threshold day itself is due: with 5, a wait of 4 days is not and one of 5 is.
    return giorni(dal, adesso, calendario) >= dopo;
}

int Attesa::soglia(std::optional<RuoloFattura> ruolo, int personalizzati, int impostazioni, bool strumentiAttivi)
{
    // Zero or less in personalizzati means no days of its own: 45 gives 45, while 0 gives the
    // general setting.
    if (ruolo == RuoloFattura::pagamento && strumentiAttivi)
        return personalizzati > 0 ? personalizzati : impostazioni;
    return giorniPerSollecito;
}

QString Attesa::testoDa(const QDateTime& dal, const QDateTime& adesso, const Calendario& calendario)
{
    const int n = giorni(dal, adesso, calendario);
    if (n == 0)
        return localizza("da oggi");
    if (n == 1)
        return localizza("da ieri");
    return localizza("da %lld giorni", {qint64(n)});
}

QString Attesa::descrizione(const QString& da, const QDateTime& dal, const QDateTime& adesso,
                            const Calendario& calendario)
{
    const QString chi = da.trimmed();
    const QString quanto = testoDa(dal, adesso, calendario);
    return chi.isEmpty() ? quanto : chi + QStringLiteral(" · ") + quanto;
}

std::optional<int> Attesa::piuVecchio(const std::vector<QDateTime>& date, const QDateTime& adesso,
                                      const Calendario& calendario)
{
    std::optional<int> massimo;
    // Starting from 0 is harmless because giorni is never negative. Future dates alone give 0,
    // while an empty list gives none.
    for (const auto& dal : date)
        massimo = std::max(massimo.value_or(0), giorni(dal, adesso, calendario));
    return massimo;
}

QString Attesa::riga(const QString& da, const QDateTime& dal, const Calendario& calendario)
{
    const QString chi = suUnaRiga(da);
    const QString quando = testoData(dal, calendario);
    if (chi.isEmpty())
        return inizioRiga + QStringLiteral(" dal ") + quando;
    return inizioRiga + u' ' + chi + QStringLiteral(" dal ") + quando;
}

QString Attesa::rigaMail(const QString& collegamento)
{
    // separa recognises this line only when the link starts with "message:", in any letter case.
    return QStringLiteral("✉ ") + collegamento;
}

QString Attesa::notaPerPromemoria(const QString& nota, const std::optional<QString>& riga,
                                  const std::optional<QString>& mail, const QStringList& checklist)
{
    QStringList blocco = checklist;
    if (mail)
        blocco.append(*mail);
    if (riga)
        blocco.append(*riga);
    // With nothing to add the note goes back untouched; otherwise it is trimmed, so exactly one
    // empty line separates it from the block.
    if (blocco.isEmpty())
        return nota;
    const QString testo = blocco.join(u'\n');
    const QString propria = nota.trimmed();
    return propria.isEmpty() ? testo : propria + QStringLiteral("\n\n") + testo;
}

Attesa::NotaLetta Attesa::separa(const QString& notaDiPromemoria, bool conChecklist)
{
    QStringList righe = notaDiPromemoria.split(u'\n');
    togliRigheVuoteInFondo(righe);
    NotaLetta letta;
    // Takes at most one waiting line and one mail line, in either order. A second of the same
    // kind, or any other line, ends the search and stays in the note.
    while (!righe.isEmpty()) {
        const QString riga = senzaSpaziOTab(righe.last());
        if (!letta.riga && riga.startsWith(inizioRiga))
            letta.riga = riga;
        else if (!letta.mail && riga.toLower().startsWith(inizioRigaMail))
            letta.mail = riga;
        else
            break;
        righe.removeLast();
    }
    while (conChecklist && !righe.isEmpty() && rigaDiChecklist(senzaSpaziOTab(righe.last()))) {
        // Rows are met from the bottom up, so prepending restores their order.
        letta.checklist.prepend(senzaSpaziOTab(righe.last()));
        righe.removeLast();
    }
    // Returns the original text, since righe has already lost its empty lines at the end.
    if (!letta.riga && !letta.mail && letta.checklist.isEmpty())
        return {notaDiPromemoria, std::nullopt, std::nullopt, {}};
    // Drops the empty line that separated the note from the block. "Call\n\n☐ a\n⏳ Aspetto Anna
    // dal 3 mar" gives the note "Call" when rows are asked for, else "Call\n\n☐ a".
    togliRigheVuoteInFondo(righe);
    letta.nota = righe.join(u'\n');
    return letta;
}
