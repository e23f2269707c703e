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
    std::vector<std::shared_ptr<Compito>> compiti;
    try {
        compiti = tuttiICompiti();
    } catch (const std::exception& errore) {
        segnalaErroreDelCollegamento(errore);
        logga("Compiti non letti: %@", errore);
        return;
    }
    bool cambiato = false;
    for (const auto& c : compiti) {
        const auto trovato = eventi.find(c->id);
        if (trovato != eventi.end())
            cambiato = cambia(c->eventoCalendarioID, trovato->second) || cambiato;
    }
    if (!cambiato)
        return;
    salvaCollegamento(true);
}

void Archivio::collegaEventiChiave(const std::vector<CollegamentoChiave>& collegamenti)
{
    if (collegamenti.empty())
        return;
    std::vector<std::shared_ptr<Progetto>> progetti;
    try {
        progetti = tuttiIProgetti();
    } catch (const std::exception& errore) {
        segnalaErroreDelCollegamento(errore);
        return;
    }
    bool cambiato = false;
    for (const auto& collegamento : collegamenti) {
        const auto p = std::find_if(progetti.begin(), progetti.end(),
                                    [&](const auto& p) { return p->id == collegamento.progetto; });
        if (p == progetti.end())
            continue;
        auto& campo = collegamento.chiave == DataChiave::riprese ? (*p)->eventoRiprese : (*p)->eventoConsegna;
        cambiato = cambia(campo, collegamento.evento) || cambiato;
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
        contesto().ripristina();
        segnalaErroreDelCollegamento(errore);
        if (registraErrore)
            logga("Collegamento eventi non salvato: %@", errore);
        emit ripristinato();
        return;
    }
    collegamentoRiuscito();
}
