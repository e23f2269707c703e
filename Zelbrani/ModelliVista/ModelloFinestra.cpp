/*
 * Supplies the main window's wording and decides when to propose the import of reminders. The text
 * functions keep no state: they go through Testi on each call, filling titles and counts into the
 * placeholders. The one function with a lasting effect is proponiImportazione, which reads and
 * writes a key in the QSettings it is handed.
 */
#include "Zelbrani/ModelliVista/ModelloFinestra.h"

#include "Zelbrani/ModelliVista/NomiKit.h"
#include "Zelbrani/ModelliVista/Testi.h"
#include "ZelbraniKit/Modello/Attesa.h"

#include <QSettings>

namespace ModelloFinestra {

QString titoloFinestra(bool datiDiProva)
{
    return datiDiProva ? Testi::testo("Tembrix Kolva — PROVA · dati di esempio") : Testi::testo("Tembrix Kolva");
}

// The help texts name the menu shortcuts this program uses.
std::array<PulsanteBarra, 3> pulsanti(bool strumentiFotoVideo, qint64 daSmistare)
{
    // The shortcuts are written into the help texts by hand, so a shortcut changed in the menu has
    // to be changed here too. The inbox count is fixed into its title at the call; a new count
    // needs a new call.
    return {{
        {"pulsanteListe", NomiKit::pagina(strumentiFotoVideo),
         Testi::testo("Gli elenchi di oggetti da riusare nei task (Ctrl+Shift+L)")},
        {"pulsanteDaSmistare", Testi::testo("Da smistare · %lld", {daSmistare}),
         Testi::testo("Le cose arrivate e non ancora divise in task (Ctrl+2)")},
        {"pulsanteCattura", Testi::testo("＋ Scrivi o detta"),
         Testi::testo("Scrivi o detta una cosa da fare: il modello di linguaggio la divide in task, tu confermi")},
    }};
}

QString testoAvviso(const QString& titolo)
{
    return Testi::testo("Fatto: «%@»", {titolo});
}

// Looked up in the "Azioni" table, while pulsanteAnnulla takes the same word from the dialogs'
// table; the table is what tells the two apart.
QString annulla()
{
    return Testi::testoDi(Testi::azioni, "Annulla");
}

QString suggerimentoAnnulla()
{
    return Testi::testo("Rimette il task tra quelli da fare (Ctrl+Z)");
}

int margineAvviso(bool progettoAperto)
{
    return progettoAperto ? 64 : 18;
}

QString titoloCancella(const QString& titolo)
{
    return Testi::testo("Cancellare «%@»?", {titolo});
}

QString pulsanteCancella()
{
    return Testi::testo("Cancella");
}

QString messaggioCancella()
{
    return Testi::testo("Il task sparisce per sempre.");
}

QString titoloAspetto()
{
    return Testi::testo("Aspetto…");
}

QString segnapostoAspetto()
{
    return Testi::testo("Da chi o da cosa (facoltativo)");
}

QString pulsanteAspetto()
{
    return Testi::testo("Aspetto");
}

QString pulsanteAnnulla()
{
    return Testi::testoDi(Testi::dialoghi, "Annulla");
}

QString messaggioAspetto(const QString& titolo)
{
    // The number of days comes from Attesa::giorniPerSollecito, so the sentence follows that
    // constant.
    return Testi::testo("«%@» esce dalla prossima cosa e resta tra i task «In attesa». Dopo %lld giorni ti "
                        "suggerisco di sollecitare.",
                        {titolo, qint64(Attesa::giorniPerSollecito)});
}

QString chiudi()
{
    return Testi::testo("Chiudi");
}

QString titoloNuovoProgetto()
{
    return Testi::testo("Nuovo progetto");
}

QString titoloImporta()
{
    return Testi::testo("Importa da Promemoria");
}

QString compitoCancellato()
{
    return Testi::testo("Task cancellato");
}

QString progettoNonTrovato()
{
    return Testi::testo("Progetto non trovato");
}

QString forseCancellato()
{
    return Testi::testo("Forse è stato cancellato.");
}

QString indietro()
{
    return Testi::testo("Indietro");
}

QString marchio()
{
    return Testi::testo("Tembrix Kolva");
}

bool proponiImportazione(bool conImportatore, QSettings& impostazioni,
                         const std::function<std::optional<qint64>()>& contaProgetti)
{
    if (!conImportatore)
        return false;
    // Kept as JSON text: the INI file would read a plain bool back as a string.
    if (impostazioni.value(QLatin1String(chiaveImportazione)).toString() == QLatin1String("true"))
        return false;
    // Counted last, so the store is not asked when there is no importer or the proposal was
    // already made.
    const auto conto = contaProgetti();
    // Returning before the key is written matters: a store that has projects now and none at a
    // later call can still get the proposal then.
    if (!conto || *conto != 0)
        return false;
    // Marked and synced before returning true, so the proposal is not repeated even if the program
    // ends before the user answers.
    impostazioni.setValue(QLatin1String(chiaveImportazione), QStringLiteral("true"));
    impostazioni.sync();
    return true;
}

} // namespace ModelloFinestra
