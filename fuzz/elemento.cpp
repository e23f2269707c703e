// Arbitrary bytes as an item's fields in the shared agenda file, which other programs
// write too. Reading never fails; what it reads is written back as bytes that read the same.
#include "Verifica.h"

#include "Piattaforma/Agenda/CodificaElemento.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    const QByteArray campi = byteDi(dati, quanti);
    const agenda::Promemoria promemoria = agenda::promemoriaDa(campi);
    verifica(agenda::promemoriaDa(agenda::codifica(promemoria)) == promemoria);
    if (promemoria.scadenza)
        if (const auto giorno = promemoria.scadenza->data())
            verifica(giorno->isValid());
    const agenda::Evento evento = agenda::eventoDa(campi);
    verifica(agenda::eventoDa(agenda::codifica(evento)) == evento);
    return 0;
}
