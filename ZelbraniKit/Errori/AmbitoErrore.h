/*
 * Names the places where a failure can happen and pairs each with a text name through
 * `Enumerazione`.
 */
#pragma once

#include "ZelbraniKit/Lingua/Enumerazione.h"

// Where a failure happened; it chooses the sentence the user reads.
enum class AmbitoErrore {
    promemoria,
    calendario,
    richiestaPromemoria,
    richiestaCalendario,
    letturaTaskCalendario,
    cartellaWidget,
    scritturaWidget,
    spunteWidget,
    salvataggio,
    collegamentoCalendario,
    letturaImportati,
    aperturaArchivio,
    letturaElenchi,
    letturaElenco,
    importazione,
    colore,
    accensioneAvvio,
    spegnimentoAvvio,
};

// Ties each enumerator to a string spelled exactly like it, in the order of the enum. A new
// enumerator needs its own row here: the array takes its size from the rows, so the compiler does
// not report one left out.
template <>
struct Enumerazione<AmbitoErrore> {
    // Each pair deduces to the enum and a `const char*`, whatever the length of the name, which
    // gives all rows the one type that `std::array` needs to deduce its own.
    static constexpr std::array casi{
        std::pair{AmbitoErrore::promemoria, "promemoria"},
        std::pair{AmbitoErrore::calendario, "calendario"},
        std::pair{AmbitoErrore::richiestaPromemoria, "richiestaPromemoria"},
        std::pair{AmbitoErrore::richiestaCalendario, "richiestaCalendario"},
        std::pair{AmbitoErrore::letturaTaskCalendario, "letturaTaskCalendario"},
        std::pair{AmbitoErrore::cartellaWidget, "cartellaWidget"},
        std::pair{AmbitoErrore::scritturaWidget, "scritturaWidget"},
        std::pair{AmbitoErrore::spunteWidget, "spunteWidget"},
        std::pair{AmbitoErrore::salvataggio, "salvataggio"},
        std::pair{AmbitoErrore::collegamentoCalendario, "collegamentoCalendario"},
        std::pair{AmbitoErrore::letturaImportati, "letturaImportati"},
        std::pair{AmbitoErrore::aperturaArchivio, "aperturaArchivio"},
        std::pair{AmbitoErrore::letturaElenchi, "letturaElenchi"},
        std::pair{AmbitoErrore::letturaElenco, "letturaElenco"},
        std::pair{AmbitoErrore::importazione, "importazione"},
        std::pair{AmbitoErrore::colore, "colore"},
        std::pair{AmbitoErrore::accensioneAvvio, "accensioneAvvio"},
        std::pair{AmbitoErrore::spegnimentoAvvio, "spegnimentoAvvio"},
    };
};
