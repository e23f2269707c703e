// Arbitrary bytes as the ticks file that the widget appends to. The ticks a file gives
// are written back as a file that gives the same ticks.
#include "Verifica.h"

#include "ZelbraniKit/Widget/CodificaJson.h"
#include "ZelbraniKit/Widget/FileSpunte.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    QList<Spunta> spunte;
    try {
        spunte = FileSpunte::decodifica(byteDi(dati, quanti));
    } catch (const CodificaJson::Errore&) {
        return 0;
    }
    for (const Spunta& spunta : spunte)
        verifica(spunta.quando.isValid());
    verifica(FileSpunte::decodifica(FileSpunte::codifica(spunte)) == spunte);
    return 0;
}
