#pragma once

#include <QString>

#include <array>
#include <optional>
#include <utility>

// Enumerations stored as text. Each type specialises Enumerazione with its cases in
// order and their raw texts:
//
//   template <> struct Enumerazione<StatoProgetto> {
//       static constexpr std::array casi{ std::pair{StatoProgetto::attivo, "attivo"}, … };
//   };
//
// and then reads and writes through raw(valore), daRaw<Tipo>(testo) and casi<Tipo>().
template <typename E>
struct Enumerazione;

template <typename E>
QString raw(E valore)
{
    for (const auto& [caso, testo] : Enumerazione<E>::casi) {
        if (caso == valore)
            return QString::fromUtf8(testo);
    }
    return {};
}

// Exact and case-sensitive: "Rosso" or "" is no value. Raw texts are ASCII, so they
// compare as Latin-1 without building a string per case.
template <typename E>
std::optional<E> daRaw(const QString& testo)
{
    for (const auto& [caso, grezzo] : Enumerazione<E>::casi) {
        if (testo == QLatin1StringView(grezzo))
            return caso;
    }
    return std::nullopt;
}

// Every case, in declaration order.
template <typename E>
constexpr auto casi()
{
    constexpr auto& tabella = Enumerazione<E>::casi;
    std::array<E, tabella.size()> elenco{};
    for (std::size_t i = 0; i < tabella.size(); ++i)
        elenco[i] = tabella[i].first;
    return elenco;
}
