/*
 * Chooses Italian or English from an ordered list of locale names. corrente() feeds da() with the
 * environment's entries, from which eNeutra has removed those that name no language.
 */
#include "ZelbraniKit/Lingua/LinguaModelli.h"

#include <QtGlobal>

namespace {

bool eNeutra(const QString& voce)
{
    // Cuts the encoding and then the modifier, so "C.UTF-8" is tested as "C".
    const QString nome = voce.section(u'.', 0, 0).section(u'@', 0, 0);
    return nome.isEmpty() || nome == u"C" || nome == u"POSIX";
}

} // namespace

LinguaModelli LinguaModelli::da(const QStringList& preferenze)
{
    for (const QString& voce : preferenze) {
        // Two letters are enough: "en_GB.UTF-8" gives "en".
        const QString prefisso = voce.toLower().left(2);
        if (prefisso == u"it")
            return italiano;
        if (prefisso == u"en")
            return inglese;
    }
    return italiano;
}

LinguaModelli LinguaModelli::corrente()
{
    return da(preferenzeDiSistema());
}

QStringList LinguaModelli::preferenzeDiSistema()
{
    // An unset LANGUAGE splits into one empty entry, which eNeutra removes below.
    QStringList voci = qEnvironmentVariable("LANGUAGE").split(u':');
    for (const char* variabile : {"LC_ALL", "LC_MESSAGES", "LANG"})
        voci.append(qEnvironmentVariable(variabile));
    voci.removeIf(eNeutra);
    return voci;
}
