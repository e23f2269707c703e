/*
 * Looks the Italian key up in the current language first and only then fills in the arguments, so
 * inserted text is not itself translated.
 */
#include "Zelbrani/ModelliVista/Testi.h"

#include "ZelbraniKit/Lingua/Bundle.h"

namespace Testi {

QString testo(const char* italiano, std::initializer_list<Argomento> argomenti)
{
    return formatta(Bundle::lingua().testo(italiano), argomenti);
}

QString testoDi(const char* tabella, const char* italiano, std::initializer_list<Argomento> argomenti)
{
    return formatta(Bundle::lingua().testoDi(tabella, italiano), argomenti);
}

} // namespace Testi
