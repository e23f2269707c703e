// Arbitrary bytes as a CalDAV server's 207 body. Reading never fails, and whatever it keeps
// stays within the reader's bounds.
#include "Verifica.h"

#include "Piattaforma/Agenda/CalDAV/LettoreMultistatus.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    const auto m = agenda::leggiMultistatus(byteDi(dati, quanti));
    if (!m)
        return 0;
    for (const agenda::RispostaDav& r : m->risposte) {
        verifica(r.stato >= 0 && r.stato < 1000);
        for (const agenda::ProprietaDav& p : r.proprieta)
            verifica(p.stato >= 0 && p.stato < 1000);
    }
    return 0;
}
