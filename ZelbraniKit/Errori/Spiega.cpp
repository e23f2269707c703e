/*
 * Picks the sentence shown to the user for an error caught in an area, after logging it. spiega()
 * asks the error itself or the registered platform readers through fraseDellErrore(), and falls
 * back on the fixed sentence that frase() holds for the area. The readers live in one process-wide
 * list behind a mutex, which registration and lookup share.
 */
#include "ZelbraniKit/Errori/Spiega.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Errori/ErroreKolva.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <mutex>
#include <vector>

// The two shared endings, each looked up once for the life of the process.
const QString& chiudiERiapri()
{
    // Lower case and without a full stop, because it is inserted in the middle of sentences that
    // supply their own, as in "se torna, %@.".
    static const QString coda = localizza("chiudi Kolva con Ctrl+Q e riaprila");
    return coda;
}

namespace {

const QString& rilanciaScript()
{
    // Unlike chiudiERiapri(), this is a whole sentence with its capital and full stop, so the
    // texts using it put %@ after a full stop and add nothing behind it.
    static const QString coda = localizza("Chiudi Kolva con Ctrl+Q e riaprila; se resta, reinstalla l'app dal file che "
                                          "hai scaricato.");
    return coda;
}

// Shared by the salvataggio area and by the fallback at the end of frase().
QString fraseSalvataggio()
{
    return localizza("Non sono riuscito a salvare l'ultima modifica: non è stata salvata. Rifalla; se torna, %@.",
                     {chiudiERiapri()});
}

// `guardia` protects `lettori`; hold it for every access to the list.
struct FrasiDiPiattaforma {
    std::mutex guardia;
    std::vector<FraseDiPiattaforma> lettori;
};

FrasiDiPiattaforma& frasiDiPiattaforma()
{
    // A function-local static is built on first use, so a reader can register during the static
    // initialisation of another source file, whatever order the files are initialised in.
    static FrasiDiPiattaforma frasi;
    return frasi;
}

// The answer of an ErroreKolva is final: if its frase() gives none, the readers are not asked and
// the area's sentence is used. For other errors the readers are tried in order of registration and
// the first one with a sentence wins.
std::optional<QString> fraseDellErrore(const std::exception& errore, AmbitoErrore ambito)
{
    if (const auto* nostro = dynamic_cast<const ErroreKolva*>(&errore))
        return nostro->frase(ambito);
    FrasiDiPiattaforma& frasi = frasiDiPiattaforma();
    std::vector<FraseDiPiattaforma> lettori;
    {
        // Only the copy is made under the lock. The readers run after it is released, so one that
        // calls spiega() or registers another reader does not deadlock on this non-recursive
        // mutex.
        const std::lock_guard blocco(frasi.guardia);
        lettori = frasi.lettori;
    }
    for (const FraseDiPiattaforma lettore : lettori)
        if (auto testo = lettore(errore, ambito))
            return testo;
    return std::nullopt;
}

// The area's own sentence.
QString frase(AmbitoErrore ambito)
{
    // Without a default, a compiler can point out an area that has no sentence yet.
    switch (ambito) {
    case AmbitoErrore::promemoria:
        return localizza("Promemoria non ha salvato una modifica. Premi Riprova; se torna, %@.", {chiudiERiapri()});
    case AmbitoErrore::calendario:
        return localizza("Calendario non ha salvato una scadenza. Premi Riprova; se torna, controlla nella pagina "
                         "Elenchi che il calendario «Scadenze» ci sia ancora.");
    case AmbitoErrore::richiestaPromemoria:
        return localizza("La richiesta di usare i promemoria è rimasta senza risposta. Premi «Apri gli accessi» e "
                         "consenti i promemoria a Kolva.");
    case AmbitoErrore::richiestaCalendario:
        return localizza("La richiesta di usare i calendari è rimasta senza risposta. Premi «Apri gli accessi» e "
                         "consenti i calendari a Kolva.");
    case AmbitoErrore::letturaTaskCalendario:
        return localizza("Non riesco a leggere i task per aggiornare il calendario «Scadenze». Premi Riprova; se "
                         "torna, %@.",
                         {chiudiERiapri()});
    case AmbitoErrore::cartellaWidget:
        return localizza("Il widget non riceve i dati: non riesco a preparare la cartella che condivide con l'app. %@",
                         {rilanciaScript()});
    case AmbitoErrore::scritturaWidget:
        return localizza("Il widget non riceve i dati aggiornati: non riesco a scriverli nella cartella che condivide "
                         "con l'app. %@",
                         {rilanciaScript()});
    case AmbitoErrore::spunteWidget:
        return localizza("Le spunte date dal widget non arrivano all'app: non riesco a leggerle. %@",
                         {rilanciaScript()});
    case AmbitoErrore::salvataggio:
        return fraseSalvataggio();
    case AmbitoErrore::collegamentoCalendario:
        return localizza("Non sono riuscito a collegare i task al calendario «Scadenze». Riprovo alla prossima "
                         "modifica; se resta, %@.",
                         {chiudiERiapri()});
    case AmbitoErrore::letturaImportati:
        return localizza("Non sono riuscito a controllare quali task sono già stati importati, quindi non ho importato "
                         "niente. Riprova; se torna, %@.",
                         {chiudiERiapri()});
    case AmbitoErrore::aperturaArchivio:
        return localizza(
            "Non riesco ad aprire l'archivio. Le modifiche di questa sessione non si salvano; il widget "
            "sulla scrivania, il calendario «Scadenze» e Promemoria non cambiano. Chiudi Kolva con Ctrl+Q e "
            "riaprila.");
    case AmbitoErrore::letturaElenchi:
        return localizza("Non riesco a leggere gli elenchi di Promemoria. Premi Riprova; se torna, %@.",
                         {chiudiERiapri()});
    case AmbitoErrore::letturaElenco:
        return localizza("Non riesco a leggere questo elenco. Togli la spunta e rimettila per riprovare.");
    case AmbitoErrore::importazione:
        return localizza("Riprova l'importazione (File ▸ Importa da Promemoria…); se torna, %@.", {chiudiERiapri()});
    case AmbitoErrore::colore:
        return localizza("Il colore del calendario «Scadenze» non è cambiato. Sceglilo di nuovo; se non cambia, %@.",
                         {chiudiERiapri()});
    case AmbitoErrore::accensioneAvvio:
        return localizza("Il sistema non ha accettato l'avvio all'accesso: la voce di Kolva nella cartella dell'avvio "
                         "automatico non si scrive. Premi «Apri avvio automatico» e aggiungila a mano, o usa le "
                         "impostazioni di avvio del desktop.");
    case AmbitoErrore::spegnimentoAvvio:
        return localizza("Il sistema non ha tolto l'avvio all'accesso. Toglilo a mano: premi «Apri avvio automatico» e "
                         "cancella la voce di Kolva.");
    }
    // Reached only by a value outside the enumerators, which gets the general sentence about
    // saving.
    return fraseSalvataggio();
}

} // namespace

QString spiega(const std::exception& errore, AmbitoErrore ambito)
{
    static const QLoggingCategory& registro = sistema::categoria("Errori");
    // testoErrore() and descrizioneErrore() are worked out only when the category's critical level
    // is on; the sentence returned does not depend on it.
    if (registro.isCriticalEnabled())
        sistema::errore(registro,
                        raw(ambito) + QStringLiteral(": ") + testoErrore(errore) + QStringLiteral(" · ")
                            + descrizioneErrore(errore));
    if (auto propria = fraseDellErrore(errore, ambito))
        return *propria;
    return frase(ambito);
}

// The constant result lets a namespace-scope variable be initialised with this call, which is how
// registration happens at load time. Duplicates are not filtered, and there is no removal, so the
// function must stay callable for the whole process.
bool registraFraseDiPiattaforma(FraseDiPiattaforma lettore)
{
    FrasiDiPiattaforma& frasi = frasiDiPiattaforma();
    const std::lock_guard blocco(frasi.guardia);
    frasi.lettori.push_back(lettore);
    return true;
}
