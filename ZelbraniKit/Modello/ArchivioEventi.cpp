/*
 * Stores the calendar event identifiers on tasks and on the key dates of projects. Both entry
 * points compare first and go to salvaCollegamento only when some link differs, which calls
 * salvataggio directly instead of scritto(), so the observers are not run. Failures are reported
 * as errors of the calendar link, apart from those of ordinary edits.
 */
#include "ZelbraniKit/Modello/Archivio.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Lingua/Formato.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <algorithm>

namespace {

void logga(const char* formato, const std::exception& errore)
{
    sistema::errore(sistema::categoria("Archivio"), formatta(QString::fromUtf8(formato), {descrizioneErrore(errore)}));
}

// Writes only a real change, so that an unchanged pass saves nothing.
bool cambia(std::optional<QString>& campo, const std::optional<QString>& valore)
{
    if (campo == valore)
        return false;
    campo = valore;
    return true;
}

} // namespace

void Archivio::collegaEventi(const std::map<QUuid, std::optional<QString>>& eventi)
{
    if (eventi.empty())
        return;
    // Looked at first, so that only the tasks whose link moves are compared at the save.
    bool cambiato = false;
    try {
        for (const auto& [id, evento] : eventi) {
            const auto letto = contesto().guarda<Compito>(id);
            // A value of none differs from a stored link and so removes it; identifiers without a
            // task are skipped.
            if (letto && letto->eventoCalendarioID != evento) {
                contesto().trova<Compito>(id)->eventoCalendarioID = evento;
                cambiato = true;
            }
        }
    } catch (const std::exception& errore) {
        segnalaErroreDelCollegamento(errore);
        logga("Compiti non letti: %@", errore);
        return;
    }
    if (!cambiato)
        return;
    salvaCollegamento(true);
}

void Archivio::collegaEventiChiave(const std::vector<CollegamentoChiave>& collegamenti)
{
    if (collegamenti.empty())
        return;
    bool cambiato = false;
    try {
        for (const auto& collegamento : collegamenti) {
            const auto p = contesto().trova<Progetto>(collegamento.progetto);
            if (!p)
                continue;
            // Two fields serve the key dates: riprese has its own, and any other value goes to the
            // delivery one.
            auto& campo = collegamento.chiave == DataChiave::riprese ? p->eventoRiprese : p->eventoConsegna;
            // cambia must stand first: with cambiato already true, the reverse order would
            // short-circuit and leave the later links unwritten.
            cambiato = cambia(campo, collegamento.evento) || cambiato;
        }
    } catch (const std::exception& errore) {
        segnalaErroreDelCollegamento(errore);
        return;
    }
    if (!cambiato)
        return;
    salvaCollegamento(false);
}

void Archivio::salvaCollegamento(bool registraErrore)
{
    try {
        salvataggio(contesto());
    } catch (const std::exception& errore) {
        // The rollback comes before the signal, so whoever listens to ripristinato reads the
        // restored state.
        contesto().ripristina();
        segnalaErroreDelCollegamento(errore);
        if (registraErrore)
            logga("Collegamento eventi non salvato: %@", errore);
        emit ripristinato();
        return;
    }
    collegamentoRiuscito();
}
