#include "ZelbraniKit/Lingua/Formato.h"

namespace {

QString comeTesto(const Argomento& argomento)
{
    if (const auto* testo = std::get_if<QString>(&argomento))
        return *testo;
    return QString::number(std::get<qint64>(argomento));
}

} // namespace

QString formatta(const QString& formato, std::initializer_list<Argomento> argomenti)
{
    QString risultato;
    risultato.reserve(formato.size());
    auto prossimo = argomenti.begin();
    for (qsizetype i = 0; i < formato.size(); ++i) {
        const QStringView resto = QStringView(formato).mid(i);
        const qsizetype lunghezza = resto.startsWith(u"%@") ? 2 : resto.startsWith(u"%lld") ? 4 : 0;
        if (lunghezza > 0 && prossimo != argomenti.end()) {
            risultato += comeTesto(*prossimo++);
            i += lunghezza - 1;
        } else if (resto.startsWith(u"%%")) {
            risultato += u'%';
            ++i;
        } else {
            risultato += formato[i];
        }
    }
    return risultato;
}
