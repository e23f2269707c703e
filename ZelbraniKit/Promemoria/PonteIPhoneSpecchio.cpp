#include "ZelbraniKit/Promemoria/PonteIPhone.h"

QCoro::Task<QStringList> PonteIPhone::specchio(QPointer<Archivio>, QString)
{
    co_return QStringList();
}

VocePromemoria PonteIPhone::riga(const CompitoVista&, const QString&) const
{
    return {};
}

bool PonteIPhone::uguali(const VocePromemoria& a, const VocePromemoria& b)
{
    return a.titolo == b.titolo && a.completata == b.completata && a.scadenza == b.scadenza && a.url == b.url
        && a.note == b.note;
}
