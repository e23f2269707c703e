// Arbitrary bytes as the user's job templates kept in the settings. Templates that read
// are written back as text that reads as the same templates.
#include "Verifica.h"

#include "ZelbraniKit/Lavori/ModelloLavoro.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    const auto modelli = ModelloLavoro::decodifica(byteDi(dati, quanti));
    if (!modelli)
        return 0;
    const QByteArray testo = ModelloLavoro::codifica(*modelli);
    verifica(ModelloLavoro::decodifica(testo) == modelli);
    for (const ModelloLavoro& modello : *modelli)
        verifica(ModelloLavoro::daJson(modello.json()) == modello);
    return 0;
}
