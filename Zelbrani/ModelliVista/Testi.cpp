#include "Zelbrani/ModelliVista/Testi.h"

#include <QCoreApplication>

namespace Testi {

QString testo(const char* italiano, std::initializer_list<Argomento> argomenti)
{
    return testoDi(contesto, italiano, argomenti);
}

QString testoDi(const char* tabella, const char* italiano, std::initializer_list<Argomento> argomenti)
{
    return formatta(QCoreApplication::translate(tabella, italiano), argomenti);
}

} // namespace Testi
