/*
 * Holds the fixed palette and answers two questions by walking it in order: which colour is still
 * free, and what a given colour is called. Both comparisons ignore case.
 */
#include "Zelbrani/ModelliVista/Tavolozza.h"

#include "Zelbrani/ModelliVista/Testi.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QSet>

namespace Tavolozza {

const std::vector<ColoreTavolozza>& colori()
{
    static const std::vector<ColoreTavolozza> tutti{
        {Testi::testo("Blu"), QStringLiteral("#2F7DE1")},      {Testi::testo("Verde"), QStringLiteral("#2E9D57")},
        {Testi::testo("Viola"), QStringLiteral("#7B4FD6")},    {Testi::testo("Rosa"), QStringLiteral("#D65A8F")},
        {Testi::testo("Ocra"), QStringLiteral("#C98A1B")},     {Testi::testo("Grigio"), QStringLiteral("#5D6B7A")},
        {Testi::testo("Arancio"), QStringLiteral("#D9822B")},  {Testi::testo("Rosso"), QStringLiteral("#C0392B")},
        {Testi::testo("Turchese"), QStringLiteral("#16A2B8")},
    };
    return tutti;
}

QString primoLibero(const std::vector<std::shared_ptr<Progetto>>& tra)
{
    // Both sides are put in upper case: a project holding "#2f7de1" takes the palette's "#2F7DE1",
    // and with no other project the answer is "#2E9D57".
    QSet<QString> usati;
    for (const auto& progetto : tra)
        usati.insert(progetto->coloreHex.toUpper());
    for (const auto& colore : colori()) {
        if (!usati.contains(colore.hex.toUpper()))
            return colore.hex;
    }
    return colori().front().hex;
}

std::optional<QString> nome(const QString& hex)
{
    for (const auto& colore : colori()) {
        if (colore.hex.compare(hex, Qt::CaseInsensitive) == 0)
            return colore.nome;
    }
    // A colour from outside the palette is an ordinary case and simply has no name.
    return std::nullopt;
}

} // namespace Tavolozza
