/*
 * Checks what spiega makes of an error and the area it happened in: the sentence it returns and
 * the one line it writes to the log. frasi() builds a table of area, error and expected sentence
 * for the first test, while a second table pairs errors with the log line expected under one fixed
 * area. Both tables hold errors as pointers to const std::exception, so unrelated error types can
 * share a table and spiega receives just a base reference. A CatturaRegistro is alive around each
 * call to spiega, and the log tests read its voci(). The main process expects Italian; the English
 * sentences are checked by running the same executable again as a child process.
 */
#include "Prova.h"

#include "Piattaforma/Agenda/Errore.h"
#include "Piattaforma/Persistenza/Errore.h"
#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Calendario/ErroreAgenda.h"
#include "ZelbraniKit/Errori/ErroreSistema.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Promemoria/ErrorePromemoria.h"
#include "ZelbraniKit/Widget/FileSpunte.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Errore = std::shared_ptr<const std::exception>;

// E must derive publicly from std::exception, or the returned pointer does not convert to Errore.
template <typename E>
Errore errore(E valore)
{
    // The object is created as an E and only the pointer is converted, so its real type survives
    // behind the base pointer. Storing std::exception by value would slice it, and every row would
    // then look like an error of no known type.
    return std::make_shared<E>(std::move(valore));
}

// The constants at this level are built before main, in the order they are written, so errore()
// must stand above them. Only errors that need no running application belong here. This one is a
// plain std::runtime_error and stands for an error of a foreign type: it brings out the general
// sentence of whichever area it is paired with.
const Errore qualsiasi = errore(std::runtime_error("Input/output error"));
// The widget's errors word their description when made: not before the application starts.
Errore cartella()
{
    // The path comes back in the log line, while the sentence for cartellaWidget leaves it out. A
    // function builds the error anew at each call, so callers have to run inside a test or in
    // frasi().
    return errore(PercorsiCondivisi::ErroreCartella::contenitoreDelWidgetAssente("/home/a/Library/Containers/x/Data"));
}

// Carries the path where the unreadable file was put and the cause. The sentence for spunteWidget
// shows neither of them; the log line shows both.
Errore spunte()
{
    // The quotes inside the cause are there on purpose: the log must escape them in the error's
    // named form and leave them as they are in the description.
    return errore(FileSpunte::Errore::illeggibile("/c/spunte-illeggibile-1.json", "manca \"quando\""));
}
// The same type with two different codes. Only sorgenteSenzaPromemoria earns the account sentence,
// in promemoria and importazione; the code interno falls back to the area's general sentence, so
// the type alone does not decide.
const Errore agendaSenzaPromemoria = errore(agenda::Errore(agenda::CodiceErrore::sorgenteSenzaPromemoria));
const Errore agendaAltro = errore(agenda::Errore(agenda::CodiceErrore::interno));
// The message "disk I/O error" reaches the log line twice, as the argument of the named form and
// as the description, but never the returned sentence.
const Errore archivio = errore(persistenza::Errore(persistenza::Errore::Tipo::salvataggio, "disk I/O error"));

// Sentences that several rows expect are kept once, as constants. QString reads these narrow
// literals as UTF-8, so the accents and the «» marks match only while this file is saved in that
// encoding.
const QString calendarioGenerico = "Calendario non ha salvato una scadenza. Premi Riprova; se torna, controlla nella "
                                   "pagina Elenchi che il calendario «Scadenze» ci sia ancora.";
const QString promemoriaGenerico =
    "Promemoria non ha salvato una modifica. Premi Riprova; se torna, chiudi Kolva con Ctrl+Q e riaprila.";
const QString coloreGenerico = "Il colore del calendario «Scadenze» non è cambiato. Sceglilo di nuovo; se non cambia, "
                               "chiudi Kolva con Ctrl+Q e riaprila.";
// Two error types lead to this same sentence: ErrorePromemoria::accountSenzaPromemoria and
// agenda::Errore with the code sorgenteSenzaPromemoria.
const QString accountSenza = "L'account CalDAV non ha accettato gli elenchi di promemoria. Controlla l'account in "
                             "Impostazioni ▸ Telefono ▸ Account CalDAV…, poi premi Riprova.";
const QString importaGenerico =
    "Riprova l'importazione (File ▸ Importa da Promemoria…); se torna, chiudi Kolva con Ctrl+Q e riaprila.";
const QString elenchiGenerico =
    "Non riesco a leggere gli elenchi di Promemoria. Premi Riprova; se torna, chiudi Kolva con Ctrl+Q e riaprila.";
const QString elencoGenerico = "Non riesco a leggere questo elenco. Togli la spunta e rimettila per riprovare.";

// One row of the table. The field errore has the name of the helper above but hides it only inside
// this struct, so frasi() can still call the helper while it fills the rows.
struct Caso {
    AmbitoErrore ambito;
    Errore errore;
    // Compared whole with the result, so a changed space, quote mark or full stop fails the row.
    QString frase;
};

// Every area once with an error of no type of ours, then the areas whose sentence
// depends on the error. Built at the test's run: the language is chosen at the first
// lookup, which must not come before the application starts.
std::vector<Caso> frasi()
{
    // The first eighteen rows give each area its general sentence, so a new AmbitoErrore needs a
    // row there too. Rows with literal text pin the wording; rows that expect descrizione() only
    // check that the error's own words were chosen. The area decides as much as the error:
    // nessunaSorgente gives its own description under calendario but the general sentence under
    // colore. The ErroreSistema row has the same code number as sorgenteSenzaPromemoria under the
    // domain "altro" and must get the general sentence, so a matching number is not enough.
    return {
        {AmbitoErrore::promemoria, qualsiasi, promemoriaGenerico},
        {AmbitoErrore::calendario, qualsiasi, calendarioGenerico},
        {AmbitoErrore::richiestaPromemoria, qualsiasi,
         "La richiesta di usare i promemoria è rimasta senza risposta. Premi «Apri gli accessi» e consenti i "
         "promemoria a Kolva."},
        {AmbitoErrore::richiestaCalendario, qualsiasi,
         "La richiesta di usare i calendari è rimasta senza risposta. Premi «Apri gli accessi» e consenti i calendari "
         "a Kolva."},
        {AmbitoErrore::letturaTaskCalendario, qualsiasi,
         "Non riesco a leggere i task per aggiornare il calendario «Scadenze». Premi Riprova; se torna, chiudi Kolva "
         "con Ctrl+Q e riaprila."},
        {AmbitoErrore::cartellaWidget, qualsiasi,
         "Il widget non riceve i dati: non riesco a preparare la cartella che condivide con l'app. Chiudi Kolva con "
         "Ctrl+Q e riaprila; se resta, reinstalla l'app dal file che hai scaricato."},
        {AmbitoErrore::scritturaWidget, qualsiasi,
         "Il widget non riceve i dati aggiornati: non riesco a scriverli nella cartella che condivide con l'app. "
         "Chiudi Kolva con Ctrl+Q e riaprila; se resta, reinstalla l'app dal file che hai scaricato."},
        {AmbitoErrore::spunteWidget, qualsiasi,
         "Le spunte date dal widget non arrivano all'app: non riesco a leggerle. Chiudi Kolva con Ctrl+Q e riaprila; "
         "se resta, reinstalla l'app dal file che hai scaricato."},
        {AmbitoErrore::salvataggio, qualsiasi,
         "Non sono riuscito a salvare l'ultima modifica: non è stata salvata. Rifalla; se torna, chiudi Kolva con "
         "Ctrl+Q e riaprila."},
        {AmbitoErrore::collegamentoCalendario, qualsiasi,
         "Non sono riuscito a collegare i task al calendario «Scadenze». Riprovo alla prossima modifica; se resta, "
         "chiudi Kolva con Ctrl+Q e riaprila."},
        {AmbitoErrore::letturaImportati, qualsiasi,
         "Non sono riuscito a controllare quali task sono già stati importati, quindi non ho importato niente. "
         "Riprova; se torna, chiudi Kolva con Ctrl+Q e riaprila."},
        {AmbitoErrore::aperturaArchivio, qualsiasi,
         "Non riesco ad aprire l'archivio. Le modifiche di questa sessione non si salvano; il widget sulla scrivania, "
         "il calendario «Scadenze» e Promemoria non cambiano. Chiudi Kolva con Ctrl+Q e riaprila."},
        {AmbitoErrore::letturaElenchi, qualsiasi, elenchiGenerico},
        {AmbitoErrore::letturaElenco, qualsiasi, elencoGenerico},
        {AmbitoErrore::importazione, qualsiasi, importaGenerico},
        {AmbitoErrore::colore, qualsiasi, coloreGenerico},
        {AmbitoErrore::accensioneAvvio, qualsiasi,
         "Il sistema non ha accettato l'avvio all'accesso: la voce di Kolva nella cartella dell'avvio automatico non "
         "si scrive. Premi «Apri avvio automatico» e aggiungila a mano, o usa le impostazioni di avvio del desktop."},
        {AmbitoErrore::spegnimentoAvvio, qualsiasi,
         "Il sistema non ha tolto l'avvio all'accesso. Toglilo a mano: premi «Apri avvio automatico» e cancella la "
         "voce di Kolva."},

        // The store's own error changes no sentence.
        {AmbitoErrore::salvataggio, archivio,
         "Non sono riuscito a salvare l'ultima modifica: non è stata salvata. Rifalla; se torna, chiudi Kolva con "
         "Ctrl+Q e riaprila."},
        {AmbitoErrore::aperturaArchivio, archivio,
         "Non riesco ad aprire l'archivio. Le modifiche di questa sessione non si salvano; il widget sulla scrivania, "
         "il calendario «Scadenze» e Promemoria non cambiano. Chiudi Kolva con Ctrl+Q e riaprila."},

        // Calendar errors: their own sentence, except for a refused change.
        {AmbitoErrore::calendario, errore(ErroreAgenda::nonSalvato("disco pieno")), calendarioGenerico},
        {AmbitoErrore::calendario, errore(ErroreAgenda::permessoNegato()),
         ErroreAgenda::permessoNegato().descrizione()},
        {AmbitoErrore::calendario, errore(ErroreAgenda::calendarioCancellato()),
         ErroreAgenda::calendarioCancellato().descrizione()},
        {AmbitoErrore::calendario, errore(ErroreAgenda::nessunaSorgente()),
         ErroreAgenda::nessunaSorgente().descrizione()},
        {AmbitoErrore::calendario, errore(ErrorePromemoria::permessoNegato()), calendarioGenerico},
        {AmbitoErrore::colore, errore(ErroreAgenda::permessoNegato()), ErroreAgenda::permessoNegato().descrizione()},
        {AmbitoErrore::colore, errore(ErroreAgenda::calendarioCancellato()),
         ErroreAgenda::calendarioCancellato().descrizione()},
        {AmbitoErrore::colore, errore(ErroreAgenda::nessunaSorgente()), coloreGenerico},
        {AmbitoErrore::colore, errore(ErroreAgenda::nonSalvato("il colore «#12345» non è valido.")), coloreGenerico},
        // Other areas ignore calendar errors.
        {AmbitoErrore::letturaTaskCalendario, errore(ErroreAgenda::permessoNegato()),
         "Non riesco a leggere i task per aggiornare il calendario «Scadenze». Premi Riprova; se torna, chiudi Kolva "
         "con Ctrl+Q e riaprila."},

        // Reminders errors in the four areas that word them.
        {AmbitoErrore::promemoria, errore(ErrorePromemoria::nonSalvato("rifiutato")), promemoriaGenerico},
        {AmbitoErrore::promemoria, errore(ErrorePromemoria::permessoNegato()),
         ErrorePromemoria::permessoNegato().descrizione()},
        {AmbitoErrore::promemoria, errore(ErrorePromemoria::accountSenzaPromemoria()), accountSenza},
        {AmbitoErrore::promemoria, agendaSenzaPromemoria, accountSenza},
        {AmbitoErrore::promemoria, agendaAltro, promemoriaGenerico},
        {AmbitoErrore::promemoria,
         errore(ErroreSistema("altro", qint64(agenda::CodiceErrore::sorgenteSenzaPromemoria), "x")),
         promemoriaGenerico},
        {AmbitoErrore::promemoria, errore(ErroreAgenda::permessoNegato()), promemoriaGenerico},
        {AmbitoErrore::letturaElenchi, errore(ErrorePromemoria::nonLetto()),
         ErrorePromemoria::nonLetto().descrizione()},
        {AmbitoErrore::letturaElenchi, errore(ErrorePromemoria::nonSalvato("x")), elenchiGenerico},
        {AmbitoErrore::letturaElenchi, errore(ErrorePromemoria::nessunaSorgente()),
         ErrorePromemoria::nessunaSorgente().descrizione()},
        {AmbitoErrore::letturaElenco, errore(ErrorePromemoria::elencoNonImportabile()),
         ErrorePromemoria::elencoNonImportabile().descrizione()},
        {AmbitoErrore::letturaElenco, agendaAltro, elencoGenerico},
        {AmbitoErrore::letturaElenco, errore(ErrorePromemoria::elencoNonNostro()),
         ErrorePromemoria::elencoNonNostro().descrizione()},
        {AmbitoErrore::importazione, errore(ErrorePromemoria::importazioneNonSalvata("disk I/O error")),
         "I task di questo elenco non sono entrati nell'app (Promemoria non è stato toccato). Riprova l'importazione "
         "(File ▸ Importa da Promemoria…); se torna, chiudi Kolva con Ctrl+Q e riaprila."},
        {AmbitoErrore::importazione, errore(ErrorePromemoria::elencoGiaPresente("Casa")),
         ErrorePromemoria::elencoGiaPresente("Casa").descrizione()},
        {AmbitoErrore::importazione, agendaSenzaPromemoria, accountSenza},
        // Other areas ignore reminders errors.
        {AmbitoErrore::salvataggio, errore(ErrorePromemoria::permessoNegato()),
         "Non sono riuscito a salvare l'ultima modifica: non è stata salvata. Rifalla; se torna, chiudi Kolva con "
         "Ctrl+Q e riaprila."},

        // The widget's errors.
        {AmbitoErrore::cartellaWidget, cartella(),
         "Il widget non ha ancora la sua cartella. Avvia il widget con il comando «kolva-widget» (o mettilo tra i "
         "programmi ad avvio automatico del desktop): appena parte, l'app lo riempie da sola."},
        {AmbitoErrore::cartellaWidget, spunte(),
         "Il widget non riceve i dati: non riesco a preparare la cartella che condivide con l'app. Chiudi Kolva con "
         "Ctrl+Q e riaprila; se resta, reinstalla l'app dal file che hai scaricato."},
        {AmbitoErrore::spunteWidget, spunte(),
         "Alcune spunte date dal widget non si leggevano e sono andate perse: rifalle nel widget o nell'app."},
        {AmbitoErrore::spunteWidget, cartella(),
         "Le spunte date dal widget non arrivano all'app: non riesco a leggerle. Chiudi Kolva con Ctrl+Q e riaprila; "
         "se resta, reinstalla l'app dal file che hai scaricato."},
        {AmbitoErrore::scritturaWidget, cartella(),
         "Il widget non riceve i dati aggiornati: non riesco a scriverli nella cartella che condivide con l'app. "
         "Chiudi Kolva con Ctrl+Q e riaprila; se resta, reinstalla l'app dal file che hai scaricato."},
    };
}

// The structured binding names the error err, and EXPECT_EQ lets the loop go on after a mismatch,
// so one run reports every wrong row.
TEST(Spiega, LaFraseDipendeDallAmbitoEDalTipoDiErrore)
{
    // Lives through the whole loop but is not read here: this test looks at the returned sentence,
    // and the log line has its own tests.
    sistema::CatturaRegistro registro;
    // The rows have no index, so the area's raw name and what() in the message are what identify a
    // failing one. The vector returned by frasi() lives until the loop ends, which keeps the
    // references bound to its rows valid.
    for (const auto& [ambito, err, attesa] : frasi())
        EXPECT_EQ(spiega(*err, ambito), attesa) << raw(ambito).toStdString() << " con " << err->what();
}

// The area is salvataggio in every row, so the differences come from the error alone. A line is
// the area's raw name, a colon, the error in its named form, the separator " · " and the
// description.
TEST(Spiega, UnaRigaDiRegistroConAmbitoErroreEDescrizione)
{
    const std::pair<Errore, QString> righe[] = {
        {archivio, "salvataggio: persistenza::Errore.salvataggio(\"disk I/O error\") · disk I/O error"},
        {qualsiasi, "salvataggio: std::runtime_error(\"Input/output error\") · Input/output error"},
        {errore(ErroreAgenda::nessunaSorgente()),
         "salvataggio: ErroreAgenda.nessunaSorgente · " + ErroreAgenda::nessunaSorgente().descrizione()},
        {errore(ErroreAgenda::nonSalvato("il \"colore\" \\ a\ncapo")),
         "salvataggio: ErroreAgenda.nonSalvato(\"il \\\"colore\\\" \\\\ a\\ncapo\") · Calendario non ha accettato la "
         "modifica: il \"colore\" \\ a\ncapo"},
        {errore(ErrorePromemoria::elencoGiaPresente("Casa")),
         "salvataggio: ErrorePromemoria.elencoGiaPresente(\"Casa\") · "
             + ErrorePromemoria::elencoGiaPresente("Casa").descrizione()},
        {agendaSenzaPromemoria,
         "salvataggio: Error Domain=agenda Code=6 \"L'account non accetta elenchi di promemoria.\" · L'account non "
         "accetta elenchi di promemoria."},
        {spunte(),
         "salvataggio: FileSpunte.Errore.illeggibile(messoDaParteIn: \"/c/spunte-illeggibile-1.json\", causa: \"manca "
         "\\\"quando\\\"\") · Il file delle spunte del widget era illeggibile (manca \"quando\"). L'ho messo da parte "
         "in /c/spunte-illeggibile-1.json: le spunte che conteneva vanno rifatte."},
        {cartella(),
         "salvataggio: PercorsiCondivisi.ErroreCartella.contenitoreDelWidgetAssente(percorso: "
         "\"/home/a/Library/Containers/x/Data\") · Il widget non ha ancora la sua cartella "
         "(/home/a/Library/Containers/x/Data). Avvia il widget con il comando «kolva-widget» (o mettilo tra i "
         "programmi ad avvio automatico del desktop): appena parte, l'app lo riempie da sola."},
    };
    for (const auto& [err, attesa] : righe) {
        // Made anew for each row, so voci() holds just that row's line. Outside the loop the
        // entries would pile up and the comparison with a one-element list would fail from the
        // second row on.
        sistema::CatturaRegistro registro;
        // The returned sentence is ignored: for this area it is the general one whatever the
        // error, as the rows in frasi() show.
        spiega(*err, AmbitoErrore::salvataggio);
        // Besides the text, the category and the critical level are part of the expectation, so
        // moving the message to another category or lowering its level fails every row.
        const sistema::Voce voce{"it.tembrix.Zelbrani.Errori", QtCriticalMsg, attesa};
        // Comparing with a list of one entry also checks that spiega logs exactly once per call.
        EXPECT_EQ(registro.voci(), QList{voce}) << attesa.toStdString();
    }
}

// The table test keeps to one area, so this one shows that the prefix follows the area passed in.
// Two areas far apart in the enum are used with the same error.
TEST(Spiega, LaRigaNominaLAmbitoColSuoValoreGrezzo)
{
    // One capture for both calls, since their order matters here: entry 0 belongs to the first
    // call and entry 1 to the second.
    sistema::CatturaRegistro registro;
    spiega(*qualsiasi, AmbitoErrore::letturaTaskCalendario);
    spiega(*qualsiasi, AmbitoErrore::spegnimentoAvvio);
    // Has to be an ASSERT: with fewer than two entries the indexing below would read past the end
    // of the list.
    ASSERT_EQ(registro.voci().size(), 2);
    // Checking the start is enough, because the table test covers the rest. The opening bracket is
    // included so that the error's name has to be complete.
    EXPECT_TRUE(registro.voci()[0].messaggio.startsWith("letturaTaskCalendario: std::runtime_error("));
    EXPECT_TRUE(registro.voci()[1].messaggio.startsWith("spegnimentoAvvio: std::runtime_error("));
}

// The raw names open every log line, so renaming an area changes what the log says.
TEST(AmbitoErrore, DiciottoAmbitiConIlNomeComeValoreGrezzo)
{
    const auto tutti = casi<AmbitoErrore>();
    // Stops the test before front(), [8] and back() are used on a list of another size. The three
    // names below then pin the order at the first, ninth and last place, so an area inserted in
    // the middle shifts them.
    ASSERT_EQ(tutti.size(), 18u);
    EXPECT_EQ(raw(tutti.front()), "promemoria");
    EXPECT_EQ(raw(tutti[8]), "salvataggio");
    EXPECT_EQ(raw(tutti.back()), "spegnimentoAvvio");
    // The round trip also proves that the raw names are distinct: if two areas shared one, daRaw
    // could return only one of them and the other would fail.
    for (const AmbitoErrore ambito : tutti)
        EXPECT_EQ(daRaw<AmbitoErrore>(raw(ambito)), ambito);
    // Matching is exact. A capital letter is enough to make the word unknown, and the answer is
    // nullopt, not some default area.
    EXPECT_EQ(daRaw<AmbitoErrore>("Salvataggio"), std::nullopt);
    EXPECT_EQ(daRaw<AmbitoErrore>(""), std::nullopt);
}

// The process's language is chosen once: an English copy of this program checks the
// English sentences, with each tail where the English format puts it.
TEST(SpiegaInInglese, FrasiECodeDallaTabellaInglese)
{
    // The same test body plays two parts. In the normal run the variable is absent and the code
    // further down starts the child; in the child it is present, so only the English checks run.
    if (qEnvironmentVariableIsSet("KOLVA_PROVA_INGLESE")) {
        sistema::CatturaRegistro registro;
        EXPECT_EQ(spiega(*qualsiasi, AmbitoErrore::salvataggio),
                  "I couldn’t save the last change: it was not saved. Make it again; if it happens again, quit Kolva "
                  "with Ctrl+Q and open it again.");
        EXPECT_EQ(
            spiega(*qualsiasi, AmbitoErrore::scritturaWidget),
            "The widget isn’t getting up-to-date data: I can’t write it into the folder it shares with the app. Quit "
            "Kolva with Ctrl+Q and open it again; if it persists, reinstall the app from the file you downloaded.");
        // The temporary pointer made by errore() lives until the end of the whole expression, so
        // the reference given to spiega stays valid during the call.
        EXPECT_EQ(
            spiega(*errore(ErroreAgenda::nessunaSorgente()), AmbitoErrore::calendario),
            "I can’t find where to create the «Scadenze» calendar: neither the CalDAV account nor “On This Computer” "
            "accepts calendars. Check the account in Settings ▸ Phone ▸ CalDAV Account…, then press Retry.");
        EXPECT_EQ(
            spiega(*errore(ErrorePromemoria::elencoGiaPresente("Casa")), AmbitoErrore::promemoria),
            "Reminders already has a list “Casa”: Kolva doesn’t use it, because it might belong to someone else. If "
            "it’s an invitation, add it from the dashboard; otherwise rename the project or the list and try again.");
        // Without this return the child would go on to start a child of its own, and so on without
        // end.
        return;
    }
    QProcess figlio;
    // A copy of the environment: the changes below reach the child and leave this process, with
    // its Italian tests, as it was.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The child would otherwise inherit these settings from the machine, and the result could
    // depend on where the tests run.
    for (const char* variabile : {"LC_ALL", "LC_MESSAGES", "LANG"})
        ambiente.remove(variabile);
    // insert replaces a LANGUAGE that may already be set in the inherited environment.
    ambiente.insert("LANGUAGE", "en");
    // Only the presence of this variable is tested, so its value does not matter.
    ambiente.insert("KOLVA_PROVA_INGLESE", "1");
    figlio.setProcessEnvironment(ambiente);
    // The filter must match the suite name of this test: if the suite is renamed, the child finds
    // nothing to run. applicationFilePath() needs a QCoreApplication to exist already.
    figlio.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SpiegaInInglese.*"});
    // The limit is in milliseconds, so one minute. The call also returns false when the child
    // could not start. On failure the test ends here, and the destructor of figlio kills a child
    // that is still running.
    ASSERT_TRUE(figlio.waitForFinished(60000));
    const QString uscita = QString::fromUtf8(figlio.readAllStandardOutput());
    // The child's output is attached to the message, so a wrong English sentence can be read in
    // the parent's report.
    EXPECT_EQ(figlio.exitCode(), 0) << uscita.toStdString();
    // A run whose filter matches no test can also exit with 0, so this line proves that the check
    // really ran. It expects exactly one test: a second one in this suite would change the text to
    // "2 tests." and fail here.
    EXPECT_TRUE(uscita.contains("[  PASSED  ] 1 test.")) << uscita.toStdString();
}

} // namespace
