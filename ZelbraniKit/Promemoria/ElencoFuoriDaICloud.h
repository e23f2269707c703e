#pragma once

#include "Piattaforma/Agenda/Elenco.h"

#include <QList>
#include <QString>

#include <optional>

// A list of the program that lies outside iCloud and so never reaches the phone.
struct ElencoFuoriDaICloud {
    QString nome;
    // The title of its account, or "un altro account" when it has none.
    QString account;

    bool operator==(const ElencoFuoriDaICloud&) const = default;

    // The sharing prefix: the product word, a blank, U+00B7, a blank.
    static const QString& prefissoCondivisi();
    // "Da smistare", "Prossime cose" or a title that starts with the sharing prefix; exact.
    static bool èDiKolva(const QString& titolo);
    // The start of the mark the program leaves on its «Scadenze» calendar.
    static QString prefissoMarcaScadenze(const QString& programma);
    // One of the program's lists by its title, or its «Scadenze» calendar by its mark.
    static bool èDiKolva(const agenda::Elenco& elenco, const QString& programma);
    // The warning for these lists; none for no list.
    static std::optional<QString> avviso(const QList<ElencoFuoriDaICloud>& elenchi);
};
