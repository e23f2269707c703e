#pragma once

#include <QString>

#include <optional>

class QMimeData;

// Mail message links are the only links ever opened from a task, and they come from other
// programs: read as raw text, and taken only with the scheme "message" and something after it.
namespace LinkMail {

bool valido(const QString& testo);
// The first "message" link of a drop's text/uri-list, exactly as dropped.
std::optional<QString> daTrascinamento(const QMimeData& dati);

} // namespace LinkMail
