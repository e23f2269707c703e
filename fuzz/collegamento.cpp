// Arbitrary bytes as a link handed to Kolva on its command line or by another copy. A host,
// when one is read, is a piece of the link as written, right after "zelbrani://" and any
// user, and ends where the link's authority ends or its port begins.
#include "Verifica.h"

#include "Zelbrani/Servizi/IndirizzoZelbrani.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti)
{
    const QString testo = QString::fromUtf8(byteDi(dati, quanti));
    const std::optional<QString> ospite = ospiteZelbrani(testo);
    if (!ospite)
        return 0;
    verifica(testo.startsWith(QStringLiteral("zelbrani://")) && testo.size() <= 4096);
    verifica(!ospite->isEmpty() && !ospite->contains(u'/') && !ospite->contains(u'?') && !ospite->contains(u'#')
             && !ospite->contains(u'@'));
    qsizetype fine = 11;
    while (fine < testo.size() && testo[fine] != u'/' && testo[fine] != u'?' && testo[fine] != u'#')
        ++fine;
    const QStringView autorita = QStringView(testo).mid(11, fine - 11);
    const QStringView resto = autorita.mid(autorita.lastIndexOf(u'@') + 1);
    verifica(resto.startsWith(*ospite));
    verifica(resto.size() == ospite->size() || resto[ospite->size()] == u':');
    verifica(ospite->startsWith(u'[') || !ospite->contains(u':'));
    return 0;
}
