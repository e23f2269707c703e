#include "ZelbraniKit/Condivisione/Condivisione.h"

#include "ZelbraniKit/Modello/Attesa.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

namespace {

bool inSpecchio(const Compito& compito)
{
    const auto p = compito.progetto();
    return p && p->specchio();
}

// A timed deadline at exactly midnight signs like a date-only one.
QString campoData(const std::optional<QDateTime>& scadenza, bool haOra, const Calendario& calendario)
{
    if (!scadenza)
        return QStringLiteral("senza");
    const Componenti c = calendario.componenti(*scadenza);
    const QString giorno = QString::asprintf("%04d-%02d-%02d ", c.anno, c.mese, c.giorno);
    if (haOra && (c.ora != 0 || c.minuto != 0))
        return giorno + QString::asprintf("%02d:%02d", c.ora, c.minuto);
    return giorno + u'-';
}

} // namespace

QString Condivisione::firma(const Compito& compito, const Calendario& calendario)
{
    QStringList campi{compito.titolo.trimmed(), campoData(compito.scadenza, compito.haOra, calendario),
                      compito.fatto ? QStringLiteral("fatto") : QStringLiteral("aperto"), compito.nota.trimmed()};
    if (const auto riga = rigaAttesa(compito, calendario))
        campi << *riga;
    if (const auto mail = rigaMail(compito))
        campi << *mail;
    if (const auto righe = righeChecklist(compito); !righe.isEmpty())
        campi << righe.join(u'\n');
    return campi.join(QChar(0x1F));
}

std::optional<QString> Condivisione::rigaAttesa(const Compito& compito, const Calendario& calendario)
{
    if (!compito.inAttesa() || !inSpecchio(compito))
        return std::nullopt;
    return Attesa::riga(compito.aspettoDa, *compito.aspettoDal, calendario);
}

std::optional<QString> Condivisione::rigaMail(const Compito& compito)
{
    if (compito.mailURL.isEmpty() || !inSpecchio(compito))
        return std::nullopt;
    return Attesa::rigaMail(compito.mailURL);
}

QStringList Condivisione::righeChecklist(const Compito& compito)
{
    QStringList righe;
    if (compito.checklistJSON.isEmpty() || !inSpecchio(compito))
        return righe;
    for (const auto& r : compito.checklist())
        righe << (r.fatta ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) + r.testo;
    return righe;
}
