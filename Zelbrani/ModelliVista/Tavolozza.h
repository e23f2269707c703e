#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class Progetto;

// One colour a project can be given: its display name and "#RRGGBB" in upper case.
struct ColoreTavolozza {
    QString nome;
    QString hex;
};

// The nine project colours, shared by every picker in the program in this order.
namespace Tavolozza {

// Built on first use, from any thread, with the names of the language of that moment;
// they stay for the rest of the run.
const std::vector<ColoreTavolozza>& colori();
// The first palette colour no given project uses, whatever its state; the first colour when
// all are taken. Only case is ignored: a colour with blanks around it uses nothing.
QString primoLibero(const std::vector<std::shared_ptr<Progetto>>& tra);
// The name of a palette colour, matched on the whole text ignoring case.
std::optional<QString> nome(const QString& hex);

} // namespace Tavolozza
