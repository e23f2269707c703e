/*
 * Looks up Italian literals in a translation table and falls back to the literal itself. The
 * localizza functions go through the one Bundle that lingua() creates on first use; with
 * arguments, the text is translated first and then filled by formatta.
 */
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QFile>
#include <QTranslator>

namespace {

QString codice(LinguaModelli scelta)
{
    return scelta == LinguaModelli::inglese ? QStringLiteral("en") : QStringLiteral("it");
}

} // namespace

const Bundle& Bundle::lingua()
{
    static const Bundle scelto(LinguaModelli::corrente());
    return scelto;
}

Bundle::Bundle(LinguaModelli scelta, const QString& cartella) : linguaScelta(scelta)
{
    // Only the exact file: QTranslator would otherwise try shorter names of its own.
    const QString percorso = cartella + QStringLiteral("/zelbrani_") + codice(scelta) + QStringLiteral(".qm");
    // Stored in `tabella` only after a successful load, so a null `tabella` is the single sign
    // that there is no translation.
    auto caricata = std::make_shared<QTranslator>();
    if (QFile::exists(percorso) && caricata->load(percorso))
        tabella = std::move(caricata);
}

QString Bundle::testo(const char* italiano) const
{
    return testoDi(contesto, italiano);
}

QString Bundle::testoDi(const char* tabellaTesti, const char* italiano, const char* disambiguazione) const
{
    if (tabella) {
        // QTranslator gives an empty string for a text it does not know, so an empty translation
        // counts as missing and the Italian shows.
        const QString tradotto = tabella->translate(tabellaTesti, italiano, disambiguazione);
        if (!tradotto.isEmpty())
            return tradotto;
    }
    return QString::fromUtf8(italiano);
}

QString Bundle::testo(const char* italiano, std::initializer_list<Argomento> argomenti) const
{
    return formatta(testo(italiano), argomenti);
}

QString localizza(const char* italiano)
{
    return Bundle::lingua().testo(italiano);
}

QString localizza(const char* italiano, std::initializer_list<Argomento> argomenti)
{
    return Bundle::lingua().testo(italiano, argomenti);
}
