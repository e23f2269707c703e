// Arbitrary bytes as the stored JSON of a task's checklist and of a kit's items, and as
// a pasted block of rows. What reads is written back as text that reads the same.
#include "Verifica.h"

#include "ZelbraniKit/Checklist/Checklist.h"

namespace {

template <class T>
void ritorno(const QString& testo)
{
    const auto letti = Checklist::leggi<std::vector<T>>(testo);
    if (letti)
        verifica(Checklist::leggi<std::vector<T>>(Checklist::scrivi(*letti)) == letti);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    const QString testo = QString::fromUtf8(byteDi(dati, quanti));
    ritorno<RigaChecklist>(testo);
    ritorno<VoceKit>(testo);
    for (const QString& riga : Checklist::righe(testo))
        verifica(!riga.isEmpty() && Checklist::pulisci(riga) == riga && Checklist::righe(riga) == QStringList{riga});
    return 0;
}
