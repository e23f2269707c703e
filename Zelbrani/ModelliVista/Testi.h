#pragma once

#include "ZelbraniKit/Lingua/Formato.h"

#include <QString>

#include <initializer_list>

// The application's own texts. The Italian literal is the key, looked up in the program's
// one table (the library's; "Azioni" is a context of it of its own), then filled in one pass ("%@" a text, "%lld" an
// integer), so a
// "%1" or "%@" inside a title stays as written. Sentences that arrive already worded
// (errors explained, service problems) are shown as they are, never looked up again.
namespace Testi {

// The string table "Azioni" of the commands' short names.
inline constexpr char azioni[] = "Azioni";
// The buttons of questions, where "Annulla" means to cancel and not to undo.
inline constexpr char dialoghi[] = "Dialoghi";

QString testo(const char* italiano, std::initializer_list<Argomento> argomenti = {});
QString testoDi(const char* tabella, const char* italiano, std::initializer_list<Argomento> argomenti = {});

} // namespace Testi
