#pragma once

#include "ZelbraniKit/Lingua/Formato.h"
#include "ZelbraniKit/Lingua/LinguaModelli.h"

#include <QString>

#include <memory>

class QTranslator;

// The table every text of the library is looked up in. The Italian literal is the key;
// another language's table is the Linguist file "zelbrani_<code>.qm" in a resource folder,
// one context for the whole library. A missing or unreadable table falls back to the
// keys themselves, so the Italian texts always show.
class Bundle {
public:
    static constexpr const char* contesto = "ZelbraniKit";
    static constexpr const char* cartellaPredefinita = ":/lingua";

    // The process's table, chosen from LinguaModelli::corrente() on first use and kept
    // until the process ends.
    static const Bundle& lingua();

    explicit Bundle(LinguaModelli scelta, const QString& cartella = QString::fromUtf8(cartellaPredefinita));

    // The language asked for (its table may still be missing).
    LinguaModelli scelta() const { return linguaScelta; }

    QString testo(const char* italiano) const;
    // In another context of the same table, such as "Azioni" for the commands' short names.
    // A disambiguation keeps apart two uses of one Italian word (the translators' comment).
    QString testoDi(const char* tabellaTesti, const char* italiano, const char* disambiguazione = nullptr) const;
    QString testo(const char* italiano, std::initializer_list<Argomento> argomenti) const;

private:
    LinguaModelli linguaScelta;
    std::shared_ptr<const QTranslator> tabella;
};

// The text for an Italian literal in the process's table. Keys are always literals
// written at the call, so that the check of the English table can find every one.
QString localizza(const char* italiano);
// The same for a format: looked up first, then filled in one pass (see formatta).
QString localizza(const char* italiano, std::initializer_list<Argomento> argomenti);
