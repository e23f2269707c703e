/*
 * Recognises the program's own lists and calendar, and words the warning about lists the phone
 * does not get. Recognition rests on the fixed titles and prefixes built here, so changing one
 * would leave existing titles or marks unrecognised.
 */
#include "ZelbraniKit/Promemoria/ElencoFuoriDaICloud.h"

#include "ZelbraniKit/Lingua/Bundle.h"

#include <QStringList>

const QString& ElencoFuoriDaICloud::prefissoCondivisi()
{
    static const QString prefisso = QStringLiteral("Kolva \u00B7 ");
    return prefisso;
}

bool ElencoFuoriDaICloud::èDiKolva(const QString& titolo)
{
    return titolo == QLatin1String("Da smistare") || titolo == QLatin1String("Prossime cose")
        || titolo.startsWith(prefissoCondivisi());
}

QString ElencoFuoriDaICloud::prefissoMarcaScadenze(const QString& programma)
{
    return programma + QStringLiteral(" scadenze ");
}

// A calendar is judged by its mark and a reminders list by its title, so an events-only calendar
// merely titled "Da smistare" does not match.
bool ElencoFuoriDaICloud::èDiKolva(const agenda::Elenco& elenco, const QString& programma)
{
    return (elenco.eventi && elenco.marca.startsWith(prefissoMarcaScadenze(programma)))
        || (elenco.promemoria && èDiKolva(elenco.titolo));
}

std::optional<QString> ElencoFuoriDaICloud::avviso(const QList<ElencoFuoriDaICloud>& elenchi)
{
    if (elenchi.isEmpty())
        return std::nullopt;
    // A single list is named with its account; several are joined by name alone, as in «A», «B».
    if (elenchi.size() == 1) {
        return localizza(
            "L'elenco «%@» è in «%@»: sul telefono non arriva. Spostalo nell'account CalDAV dalla pagina Elenchi.",
            {elenchi.first().nome, elenchi.first().account});
    }
    QStringList nomi;
    for (const ElencoFuoriDaICloud& e : elenchi)
        nomi.append(QStringLiteral("«") + e.nome + QStringLiteral("»"));
    return localizza("Questi elenchi non sono nell'account CalDAV: %@. Sul telefono non arrivano. Spostali "
                     "nell'account dalla pagina Elenchi.",
                     {nomi.join(QStringLiteral(", "))});
}
