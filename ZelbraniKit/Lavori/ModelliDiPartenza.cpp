/*
 * Holds the built-in job templates as constant bilingual tables and turns them into ModelloLavoro
 * values. Each public builder hands one table to costruisci, which picks the language and copies
 * the texts; tutti and per only gather the builders' results. Nothing is cached or shared, so a
 * caller may change what it receives.
 */
#include "ZelbraniKit/Lavori/ModelliDiPartenza.h"

#include "ZelbraniKit/Lavori/Fattura.h"

#include <optional>
#include <span>

namespace {

// One row is one phase, with both titles side by side so that the two languages cannot differ in
// number or order of phases. `giorni` counts from `ancora`: negative is before it, positive after,
// and 0 is the day itself or, without an anchor, nothing.
struct Riga {
    const char* italiano;
    const char* inglese;
    std::optional<DataChiave> ancora;
    int giorni;
};

// Owns nothing: the pointers and the span refer to literals and to the constant arrays below,
// which last as long as the process.
struct Tabella {
    const char* id;
    const char* nomeItaliano;
    const char* nomeInglese;
    std::span<const Riga> righe;
};

constexpr auto R = DataChiave::riprese;
constexpr auto C = DataChiave::consegna;
constexpr std::optional<DataChiave> nessuna;

// Row order becomes phase order and nothing sorts it by date: here the online check, three days
// after delivery, stands before the invoice due on delivery day.
constexpr Riga catalogo[] = {
    {"Elenco prodotti e brief ricevuti", "Product list and brief received", nessuna, 0},
    {"Prodotti arrivati in studio", "Products arrived at the studio", R, -3},
    {"Attrezzatura", "Gear", R, -2},
    {"Scatti", "Shoot", R, 0},
    {"Scarico e backup", "Download and backup", R, 0},
    {"Selezione", "Selection", R, 2},
    {"Scontorno, ombre e ritocco", "Cutouts, shadows and retouching", R, 5},
    {"Consegna", "Delivery", C, 0},
    {"Controllo online (shop, sito)", "Online check (shop, website)", C, 3},
    {"Fattura inviata", "Invoice sent", C, 0},
    {"Archivio", "Archive", nessuna, 0},
};

constexpr Riga foto[] = {
    {"Brief e preventivo confermati", "Brief and quote confirmed", nessuna, 0},
    {"Sopralluogo", "Scouting", R, -3},
    {"Attrezzatura", "Gear", R, -2},
    {"Riprese", "Shoot", R, 0},
    {"Scarico e backup", "Download and backup", R, 0},
    {"Selezione", "Selection", R, 2},
    {"Ritocco", "Retouching", R, 5},
    {"Consegna al cliente", "Delivery to the client", C, 0},
    {"Fattura inviata", "Invoice sent", C, 0},
    {"Archivio", "Archive", nessuna, 0},
};

// Phases up to the music count from the shoot and the later ones from delivery. How the two groups
// fall against each other depends on the job's two dates: with only 10 days between them, the
// first cut (shoot + 7) would land after the first review (delivery − 5, so shoot + 5).
constexpr Riga filmato[] = {
    {"Brief e preventivo confermati", "Brief and quote confirmed", nessuna, 0},
    {"Sopralluogo e piano delle riprese", "Scouting and shooting plan", R, -5},
    {"Attrezzatura", "Gear", R, -2},
    {"Riprese", "Shoot", R, 0},
    {"Scarico e backup", "Download and backup", R, 0},
    {"Primo montaggio", "First cut", R, 7},
    {"Musica e licenze", "Music and licences", R, 7},
    {"Prima revisione con il cliente", "First review with the client", C, -5},
    {"Correzioni e seconda revisione", "Changes and second review", C, -3},
    {"Colore e audio", "Colour and audio", C, -2},
    {"Export e controllo finale", "Export and final check", C, -1},
    {"Consegna", "Delivery", C, 0},
    {"Fattura inviata", "Invoice sent", C, 0},
    {"Archivio", "Archive", nessuna, 0},
};

constexpr Riga evento[] = {
    {"Programma e permessi confermati", "Programme and permits confirmed", nessuna, 0},
    {"Sopralluogo e logistica", "Scouting and logistics", R, -7},
    {"Attrezzatura", "Gear", R, -2},
    {"Riprese dell'evento", "Event shoot", R, 0},
    {"Scarico e backup", "Download and backup", R, 0},
    {"Selezione", "Selection", R, 3},
    {"Ritocco e montaggio", "Retouching and editing", R, 7},
    {"Consegna", "Delivery", C, 0},
    {"Fattura inviata", "Invoice sent", C, 0},
    {"Archivio", "Archive", nessuna, 0},
};

// Copies one table into a template. The id is the same in both languages, so a built-in template
// can be recognised whichever language it was built in; only the name and the phase titles change.
ModelloLavoro costruisci(const Tabella& tabella, LinguaModelli lingua)
{
    const bool inglese = lingua == LinguaModelli::inglese;
    ModelloLavoro modello{
        QString::fromUtf8(tabella.id), QString::fromUtf8(inglese ? tabella.nomeInglese : tabella.nomeItaliano), {}};
    for (const Riga& riga : tabella.righe) {
        // Needed even when building in English, because the invoice test below reads it. Rewording
        // an Italian invoice title in a table can therefore change the flag in both languages.
        const QString italiano = QString::fromUtf8(riga.italiano);
        // The Italian title decides, so the same phase is the invoice in both languages.
        modello.passi.emplace_back(inglese ? QString::fromUtf8(riga.inglese) : italiano, riga.ancora, riga.giorni,
                                   NomiFattura::eNomeDiFattura(italiano));
    }
    return modello;
}

} // namespace

namespace ModelliDiPartenza {

ModelloLavoro catalogoProdotti(LinguaModelli lingua)
{
    // The braces fill a Tabella by position: id, Italian name, English name, rows. The two names
    // have the same type, so swapping them would still compile. The temporary lasts until
    // costruisci returns, by which time every text has been copied.
    return costruisci({"base.catalogo-prodotti", "Catalogo prodotti", "Product catalog", catalogo}, lingua);
}

ModelloLavoro lavoroFoto(LinguaModelli lingua)
{
    return costruisci({"base.lavoro-foto", "Lavoro foto", "Photo job", foto}, lingua);
}

ModelloLavoro video(LinguaModelli lingua)
{
    return costruisci({"base.video", "Video", "Video", filmato}, lingua);
}

ModelloLavoro eventoConRiprese(LinguaModelli lingua)
{
    return costruisci({"base.evento-con-riprese", "Evento con riprese", "Event coverage", evento}, lingua);
}

std::vector<ModelloLavoro> tutti(LinguaModelli lingua)
{
    return {catalogoProdotti(lingua), lavoroFoto(lingua), video(lingua), eventoConRiprese(lingua)};
}

std::vector<ModelloLavoro> per(TipoLavoro tipo, LinguaModelli lingua)
{
    switch (tipo) {
    case TipoLavoro::foto:
        return {catalogoProdotti(lingua), lavoroFoto(lingua), eventoConRiprese(lingua)};
    case TipoLavoro::video:
        return {video(lingua), eventoConRiprese(lingua)};
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

} // namespace ModelliDiPartenza
