#pragma once

#include <QStringList>

#include <functional>

// The language of the library's texts, job templates and payment titles, chosen from
// the user's preferred languages: the first Italian or English entry decides, and a
// list with neither gives Italian.
class LinguaModelli {
public:
    enum Valore { italiano, inglese };

    constexpr LinguaModelli(Valore valore) : valore_(valore) { }
    constexpr operator Valore() const { return valore_; }

    static LinguaModelli da(const QStringList& preferenze);
    // da() over the system's preferred languages, read afresh at every call.
    static LinguaModelli corrente();

    // The preferred languages as this system states them: the colon-separated
    // LANGUAGE list, then LC_ALL, LC_MESSAGES and LANG; unset, empty, "C" and "POSIX"
    // entries (with or without an encoding) are left out.
    static QStringList preferenzeDiSistema();

private:
    Valore valore_;
};

template <>
struct std::hash<LinguaModelli> {
    std::size_t operator()(LinguaModelli lingua) const noexcept
    {
        return std::hash<int>{}(static_cast<LinguaModelli::Valore>(lingua));
    }
};
