/*
 * Words job kinds, key dates and a task's offset from its key date. Most texts go through
 * localizza and follow the process's language; descrizione builds on nome, and
 * Compito::relativoTesto builds on descrizione.
 */
#include "ZelbraniKit/Lavori/Lavori.h"

#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Compito.h"

QString nome(TipoLavoro tipo)
{
    switch (tipo) {
    case TipoLavoro::foto:
        return localizza("Foto");
    case TipoLavoro::video:
        return localizza("Video");
    }
    return {};
}

QString segno(TipoLavoro tipo)
{
    switch (tipo) {
    case TipoLavoro::foto:
        return localizza("FOTO");
    case TipoLavoro::video:
        return localizza("VIDEO");
    }
    return {};
}

QString nome(DataChiave data)
{
    switch (data) {
    case DataChiave::riprese:
        return localizza("Riprese");
    case DataChiave::consegna:
        return localizza("Consegna");
    }
    return {};
}

// Stays Italian in either language, unlike nome: the literals never pass through localizza.
QString nomeInCalendario(DataChiave data)
{
    switch (data) {
    case DataChiave::riprese:
        return QStringLiteral("Riprese");
    case DataChiave::consegna:
        return QStringLiteral("Consegna");
    }
    return {};
}

QString descrizione(DataChiave data, int giorni)
{
    const QString n = nome(data).toLower();
    if (giorni > 0)
        return localizza("%@ + %lld gg", {n, qint64(giorni)});
    // The sign is already in the format, so the number is negated: with the Italian texts,
    // consegna and -3 give "consegna − 3 gg". Zero falls through to the bare name.
    if (giorni < 0)
        return localizza("%@ − %lld gg", {n, -qint64(giorni)});
    return n;
}

QString Compito::relativoTesto() const
{
    // A relativoA that matches no DataChiave gives an empty text.
    const auto data = daRaw<DataChiave>(relativoA);
    return data ? descrizione(*data, relativoGiorni) : QString();
}
