/*
 * Builds what the model is given besides the sentence: the instructions, the list of project
 * choices and the schema of the answer. istruzioni() writes today's date and the projects in front
 * of the fixed rules, whose example shows projects in the same notation as voceProgetto().
 * scelteProgetto() turns the same projects into the closed list that schema() allows for
 * "progetto". The word "nessuno" stands for "none" in the rules, the project list and the choices
 * alike, so it has to change in all of them together.
 */
#include "Piattaforma/Linguaggio/SchemaGenerazione.h"
#include "ZelbraniKit/AI/ChiavePiegata.h"
#include "ZelbraniKit/AI/DivisoreApple.h"
#include "ZelbraniKit/Lingua/TestoIcu.h"

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace {

using linguaggio::Proprieta;
using linguaggio::Schema;

// Fixed Italian whatever the interface language: the model is asked in Italian.
constexpr const char16_t* regole =
    u"Dividi la frase in task. Non calcolare date: copia le parole di tempo come sono state dette. Se il "
    u"progetto non è chiaro scrivi nessuno.\n"
    u"Regole:\n"
    u"- Un task per ogni cosa da fare detta nella frase, nell'ordine in cui è detta. Non aggiungere task che "
    u"non sono detti.\n"
    u"- titolo: la cosa da fare completa, con il verbo all'infinito e il suo oggetto (per esempio «Chiamare "
    u"il commercialista per l'IVA»); senza le parole di tempo e senza il nome del progetto.\n"
    u"- tempo: le parole di tempo dette per quel task, copiate come sono («entro venerdì», «domani alle 9», "
    u"«prima di Natale», «la settimana prossima»). Se valgono per più task, copiale in ognuno. Se per quel "
    u"task non ce ne sono, scrivi nessuno.\n"
    u"- progetto: il progetto nominato nella frase. Se la frase ne nomina uno solo, vale per tutti i suoi "
    u"task.\n"
    u"- primaDi: solo con «prima però…»: il task detto dopo «prima però» va fatto prima del task principale; "
    u"in primaDi scrivi il numero del task principale. «prima però» non è un tempo. «prima di Natale» è un "
    u"tempo, non un legame.\n"
    u"\n"
    u"Esempio, con i progetti Alfa (AL) e Beta:\n"
    u"Frase: per AL entro lunedì devo spedire il pacco, prima però stampare l'etichetta, e chiamare Paolo\n"
    u"1. titolo «Spedire il pacco», progetto AL, tempo «entro lunedì»\n"
    u"2. titolo «Stampare l'etichetta», progetto AL, tempo nessuno, primaDi 1\n"
    u"3. titolo «Chiamare Paolo», progetto AL, tempo nessuno\n"
    u"Frase: sabato lavare la macchina\n"
    u"1. titolo «Lavare la macchina», progetto nessuno, tempo «sabato»\n"
    u"Frase: Beta domani alle 10 rivedere il contratto e mandarlo a Luca\n"
    u"1. titolo «Rivedere il contratto», progetto Beta, tempo «domani alle 10»\n"
    u"2. titolo «Mandare il contratto a Luca», progetto Beta, tempo «domani alle 10»\n";

// The day of `oggi` in the calendar, as "sabato 3 gennaio 2026". The calendar gives the
// day; ICU only writes it, at noon UTC of that day, so no zone data of ICU's is read.
QString giornoScritto(const QDateTime& oggi, const Calendario& calendario)
{
    // Near midnight the calendar may place `oggi` on another day than UTC does; from here on only
    // its day, month and year are used.
    const Componenti c = calendario.componenti(oggi);
    UErrorCode stato = U_ZERO_ERROR;
    const icu::Locale italiano("it", "IT");
    // The calendar takes ownership of the cloned zone, so it must not be deleted here.
    icu::GregorianCalendar gregoriano(icu::TimeZone::getGMT()->clone(), italiano, stato);
    // ICU counts months from 0: January arrives as 1 and is set as 0.
    gregoriano.set(c.anno, c.mese - 1, c.giorno, 12, 0, 0);
    const UDate istante = gregoriano.getTime(stato);
    icu::SimpleDateFormat formato(icu::UnicodeString(u"EEEE d MMMM yyyy"), italiano, stato);
    // Without this the formatter would use the default zone, and noon UTC is already the next day
    // at UTC+13.
    formato.setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString scritto;
    formato.format(istante, scritto);
    // ICU calls that receive a failed status do nothing, so one check at the end covers the steps
    // above. On failure the date is left empty and the instructions are still built.
    return U_SUCCESS(stato) ? daIcu(scritto) : QString();
}

// Gives "Alfa (AL)" for a project with an abbreviation and plain "Beta" for one without.
QString voceProgetto(const ProgettoNoto& progetto)
{
    if (progetto.abbreviazioni.isEmpty())
        return progetto.nome;
    return progetto.nome + QStringLiteral(" (") + progetto.abbreviazioni.join(QStringLiteral(", ")) + QLatin1Char(')');
}

Proprieta proprieta(const char* nome, const char16_t* descrizione, Schema schema, bool facoltativa = false)
{
    return {QString::fromLatin1(nome), QString::fromUtf16(descrizione), std::move(schema), facoltativa};
}

} // namespace

QString DivisoreApple::istruzioni(const QDateTime& oggi, const Calendario& calendario,
                                  const std::vector<ProgettoNoto>& progetti)
{
    QStringList voci;
    for (const ProgettoNoto& p : progetti)
        voci.append(voceProgetto(p));
    // Projects are separated by semicolons because commas already separate the abbreviations
    // inside the brackets: "Alfa (AL, ALF); Beta".
    const QString elenco = voci.isEmpty() ? QStringLiteral("nessuno") : voci.join(QStringLiteral("; "));
    return QStringLiteral("Oggi è ") + giornoScritto(oggi, calendario) + QStringLiteral(".\n")
        + QStringLiteral("Progetti: ") + elenco + QStringLiteral(".\n") + QString::fromUtf16(regole);
}

QStringList DivisoreApple::scelteProgetto(const std::vector<ProgettoNoto>& progetti)
{
    const QString nessuno = QStringLiteral("nessuno");
    // Starts with "nessuno" taken, so a project called "Nessuno" does not add a second spelling of
    // the choice that means no project.
    QSet<QString> viste{nessuno};
    QStringList scelte;
    for (const ProgettoNoto& p : progetti) {
        // The model may answer with a name or an abbreviation, so both become choices. With
        // "Alfa", "AL" and "alfa" the result is "Alfa", "AL", "nessuno": the first spelling wins.
        // An abbreviation shared by two projects is listed once.
        for (const QString& candidato : QStringList{p.nome} + p.abbreviazioni) {
            const QString pulito = candidato.trimmed();
            if (pulito.isEmpty())
                continue;
            const QString chiave = chiavePiegata(pulito);
            if (viste.contains(chiave))
                continue;
            viste.insert(chiave);
            scelte.append(pulito);
        }
    }
    // Appended last and unconditionally, so the list is never empty, even without projects.
    scelte.append(nessuno);
    return scelte;
}

linguaggio::SchemaGenerazione DivisoreApple::schema(const QStringList& scelte)
{
    // "primaDi" is the one optional property. "tempo" is required, so a task without time words
    // has to say "nessuno" instead of leaving the field out.
    const Schema compito = Schema::oggetto(
        QStringLiteral("Compito"),
        {proprieta("titolo", u"Il task, breve, con un verbo all'infinito", Schema::testo()),
         proprieta("tempo", u"Le parole di tempo dette per questo task, copiate come sono; nessuno se non ce ne sono",
                   Schema::testo()),
         proprieta("progetto", u"Il progetto nominato nella frase, dall'elenco; nessuno se non è detto",
                   Schema::scelta(QStringLiteral("Progetto"), scelte)),
         proprieta("primaDi", u"Solo con «prima però»: il numero del task che viene dopo questo", Schema::intero(),
                   true)});
    // Both the count and the list are bounded from 1 to 6. "quanti" is asked for separately from
    // the list because ripulisci() uses such a count to decide whether there are too many pieces.
    const Schema divisione = Schema::oggetto(
        QStringLiteral("Divisione"),
        {proprieta("quanti", u"Quante cose da fare dice la frase", Schema::intero(1, 6)),
         proprieta("compiti", u"", Schema::elenco(Schema::riferimento(QStringLiteral("Compito")), 1, 6))});
    // "Divisione" refers to "Compito" by name only, so its definition must be passed along, and
    // the two names must match.
    return linguaggio::SchemaGenerazione(divisione, {compito});
}
