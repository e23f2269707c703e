#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

class QSettings;

// The main window's texts and its one-time import proposal. The window keeps no state of
// its own: pages, requests and sheets live in the navigation state.
namespace ModelloFinestra {

// "Tembrix Kolva", or the sample-data wording the start-up self-check looks for.
QString titoloFinestra(bool datiDiProva);

// One of the toolbar's three text buttons.
struct PulsanteBarra {
    const char* nome;
    QString titolo;
    QString suggerimento;
};
// The lists page, the inbox with its count, the capture panel; in that order.
std::array<PulsanteBarra, 3> pulsanti(bool strumentiFotoVideo, qint64 daSmistare);

// The check-off toast.
QString testoAvviso(const QString& titolo);
QString annulla();
QString suggerimentoAnnulla();
// Room under the toast: more above a project page's add-a-task row.
int margineAvviso(bool progettoAperto);

// The delete confirmation.
QString titoloCancella(const QString& titolo);
QString pulsanteCancella();
QString messaggioCancella();

// The waiting-for prompt.
QString titoloAspetto();
QString segnapostoAspetto();
QString pulsanteAspetto();
// The prompt's cancel button; not the toast's undo of the "Azioni" table.
QString pulsanteAnnulla();
QString messaggioAspetto(const QString& titolo);

// The pages and sheets whose own views come later.
QString chiudi();
QString titoloNuovoProgetto();
QString titoloImporta();
QString compitoCancellato();
QString progettoNonTrovato();
QString forseCancellato();
QString indietro();
QString marchio();

// The application settings' key (not the view preferences') marking the proposal made.
inline constexpr char chiaveImportazione[] = "importazioneProposta";

// Whether to raise the import sheet now: only with an importer, the key not yet set and a
// store without projects. The key is written before the answer is given; a count that
// fails (none) proposes nothing and leaves the key alone, as does a store with projects.
bool proponiImportazione(bool conImportatore, QSettings& impostazioni,
                         const std::function<std::optional<qint64>()>& contaProgetti);

} // namespace ModelloFinestra
