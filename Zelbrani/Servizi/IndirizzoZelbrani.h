#pragma once

#include <QString>

#include <optional>

// The host of a link of the program's own scheme, read from the link's raw text (QUrl would
// lower-case and decode it): exactly as written, percent-encoding kept, without user or
// port, when the scheme is exactly "zelbrani" and "//" follows it. None for any other link,
// for one with blanks or control characters, and for one longer than 4 KiB.
std::optional<QString> ospiteZelbrani(const QString& indirizzo);
