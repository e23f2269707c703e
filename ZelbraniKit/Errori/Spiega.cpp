#include "ZelbraniKit/Errori/Spiega.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Calendario/ErroreAgenda.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "Piattaforma/Agenda/Errore.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Promemoria/ErrorePromemoria.h"
#include "ZelbraniKit/Widget/FileSpunte.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"

#include <optional>

namespace {

// The two shared endings, each looked up once for the life of the process.
const QString& chiudiERiapri()
{
    static const QString coda = localizza("chiudi Kolva con Ctrl+Q e riaprila");
    return coda;
}

const QString& rilanciaScript()
{
    static const QString coda = localizza("Chiudi Kolva con Ctrl+Q e riaprila; se resta, reinstalla l'app dal file che "
        "hai scaricato.");
    return coda;
}

QString fraseSalvataggio()
{
    return localizza("Non sono riuscito a salvare l'ultima modifica: non è stata salvata. Rifalla; se torna, %@.",
        {chiudiERiapri()});
}

QString fraseCalendario(const std::exception& errore)
{
    const auto* agenda = dynamic_cast<const ErroreAgenda*>(&errore);
    if (agenda && agenda->caso() != ErroreAgenda::Caso::nonSalvato)
        return agenda->descrizione();
    return localizza("Calendario non ha salvato una scadenza. Premi Riprova; se torna, controlla in Calendario che il "
        "calendario «Scadenze» ci sia ancora.");
}

std::optional<ErrorePromemoria> errorePromemoria(const std::exception& errore)
{
    if (const auto* promemoria = dynamic_cast<const ErrorePromemoria*>(&errore))
        return *promemoria;
    if (dynamic_cast<const agenda::Errore*>(&errore))
        return PromemoriaEventKit::avvolgi(errore);
    return std::nullopt;
}

std::optional<QString> frasePromemoria(const std::exception& errore)
{
    const std::optional<ErrorePromemoria> promemoria = errorePromemoria(errore);
    if (!promemoria)
        return std::nullopt;
    switch (promemoria->caso()) {
    case ErrorePromemoria::Caso::nonSalvato:
        return std::nullopt;
    case ErrorePromemoria::Caso::importazioneNonSalvata:
        return localizza("I task di questo elenco non sono entrati nell'app (Promemoria non è stato toccato). Riprova "
            "l'importazione (File ▸ Importa da Promemoria…); se torna, %@.", {chiudiERiapri()});
    case ErrorePromemoria::Caso::accountSenzaPromemoria:
        return localizza("Promemoria non ha accettato gli elenchi su questo account. Controlla che iCloud sia acceso "
            "per Promemoria (Impostazioni di Sistema ▸ il tuo nome ▸ iCloud), poi premi Riprova.");
    default:
        return promemoria->descrizione();
    }
}

QString fraseColore(const std::exception& errore)
{
    const auto* agenda = dynamic_cast<const ErroreAgenda*>(&errore);
    if (agenda
        && (agenda->caso() == ErroreAgenda::Caso::permessoNegato
            || agenda->caso() == ErroreAgenda::Caso::calendarioCancellato))
        return agenda->descrizione();
    return localizza("Il colore del calendario «Scadenze» non è cambiato. Sceglilo di nuovo; se non cambia, %@.",
        {chiudiERiapri()});
}

QString frase(const std::exception& errore, AmbitoErrore ambito)
{
    switch (ambito) {
    case AmbitoErrore::promemoria:
        return frasePromemoria(errore).value_or(localizza("Promemoria non ha salvato una modifica. Premi Riprova; se "
            "torna, %@.", {chiudiERiapri()}));
    case AmbitoErrore::calendario:
        return fraseCalendario(errore);
    case AmbitoErrore::richiestaPromemoria:
        return localizza("macOS non ha risposto alla richiesta di usare Promemoria. Premi «Apri Impostazioni di "
            "Sistema» e accendi Kolva nell'elenco di Promemoria.");
    case AmbitoErrore::richiestaCalendario:
        return localizza("macOS non ha risposto alla richiesta di usare Calendario. Premi «Apri Impostazioni di "
            "Sistema» e accendi Kolva nell'elenco di Calendari.");
    case AmbitoErrore::letturaTaskCalendario:
        return localizza("Non riesco a leggere i task per aggiornare il calendario «Scadenze». Premi Riprova; se "
            "torna, %@.", {chiudiERiapri()});
    case AmbitoErrore::cartellaWidget:
        if (dynamic_cast<const PercorsiCondivisi::ErroreCartella*>(&errore))
            return localizza("Il widget non ha ancora la sua cartella. Aggiungi il widget «Kolva» alla scrivania: "
                "appena macOS lo avvia, l'app lo riempie da sola.");
        return localizza("Il widget non riceve i dati: non riesco a preparare la cartella che condivide con l'app. %@",
            {rilanciaScript()});
    case AmbitoErrore::scritturaWidget:
        return localizza("Il widget non riceve i dati aggiornati: non riesco a scriverli nella cartella che condivide "
            "con l'app. %@", {rilanciaScript()});
    case AmbitoErrore::spunteWidget:
        if (dynamic_cast<const FileSpunte::Errore*>(&errore))
            return localizza("Alcune spunte date dal widget non si leggevano e sono andate perse: rifalle nel widget o "
                "nell'app.");
        return localizza("Le spunte date dal widget non arrivano all'app: non riesco a leggerle. %@",
            {rilanciaScript()});
    case AmbitoErrore::salvataggio:
        return fraseSalvataggio();
    case AmbitoErrore::collegamentoCalendario:
        return localizza("Non sono riuscito a collegare i task al calendario «Scadenze». Riprovo alla prossima "
            "modifica; se resta, %@.", {chiudiERiapri()});
    case AmbitoErrore::letturaImportati:
        return localizza("Non sono riuscito a controllare quali task sono già stati importati, quindi non ho importato "
            "niente. Riprova; se torna, %@.", {chiudiERiapri()});
    case AmbitoErrore::aperturaArchivio:
        return localizza("Non riesco ad aprire l'archivio. Le modifiche di questa sessione non si salvano; il widget "
            "sulla scrivania, il calendario «Scadenze» e Promemoria non cambiano. Chiudi Kolva con Ctrl+Q e "
            "riaprila.");
    case AmbitoErrore::letturaElenchi:
        return frasePromemoria(errore).value_or(localizza("Non riesco a leggere gli elenchi di Promemoria. Premi "
            "Riprova; se torna, %@.", {chiudiERiapri()}));
    case AmbitoErrore::letturaElenco:
        return frasePromemoria(errore).value_or(localizza("Non riesco a leggere questo elenco. Togli la spunta e "
            "rimettila per riprovare."));
    case AmbitoErrore::importazione:
        return frasePromemoria(errore).value_or(localizza("Riprova l'importazione (File ▸ Importa da Promemoria…); se "
            "torna, %@.", {chiudiERiapri()}));
    case AmbitoErrore::colore:
        return fraseColore(errore);
    case AmbitoErrore::accensioneAvvio:
        return localizza("macOS non ha accettato l'avvio all'accesso. Con la firma di questa app può succedere: "
            "aggiungila a mano in Impostazioni di Sistema › Generali › Elementi login, col pulsante «+» sotto "
            "«Apri all'accesso», scegliendo Kolva nella cartella Applicazioni.");
    case AmbitoErrore::spegnimentoAvvio:
        return localizza("macOS non ha tolto l'avvio all'accesso. Toglilo a mano in Impostazioni di Sistema › Generali "
            "› Elementi login.");
    }
    return fraseSalvataggio();
}

} // namespace

QString spiega(const std::exception& errore, AmbitoErrore ambito)
{
    static const QLoggingCategory& registro = sistema::categoria("Errori");
    if (registro.isCriticalEnabled())
        sistema::errore(registro, raw(ambito) + QStringLiteral(": ") + testoErrore(errore) + QStringLiteral(" · ")
                                      + descrizioneErrore(errore));
    return frase(errore, ambito);
}
