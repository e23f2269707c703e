#pragma once

#include <QString>

#include <optional>

// Where a task or an inbox item came from.
enum class Provenienza { mac, iphone, promemoria };

QString raw(Provenienza p);
std::optional<Provenienza> provenienzaDaRaw(const QString& testo);
// Every reader treats an empty or unknown origin as the Mac.
inline Provenienza provenienzaOMac(const QString& testo) { return provenienzaDaRaw(testo).value_or(Provenienza::mac); }
