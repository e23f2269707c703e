#pragma once

#include <QString>

#include <initializer_list>
#include <variant>

// One value for a placeholder: a text for "%@", an integer for "%lld".
using Argomento = std::variant<QString, qint64>;

// Fills the placeholders of a (translated) format in one pass, left to right:
// "%@" takes a text, "%lld" an integer in decimal, "%%" is a percent sign; "%2$@" or
// "%1$lld" names its value, so a translation may put the values in another order.
// An inserted value is never scanned again, so a "%@" or "%1" inside a title stays as
// written. A placeholder without a value is left as it is.
QString formatta(const QString& formato, std::initializer_list<Argomento> argomenti);
