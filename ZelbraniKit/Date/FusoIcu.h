#pragma once

#include <QTimeZone>

#include <unicode/basictz.h>

#include <memory>

// ICU's zone for `fuso`, built from the system's zone data as Qt reads it
// (ICU's bundled rules lag behind the system's tzdata). None when ICU refuses the rules.
std::unique_ptr<icu::BasicTimeZone> fusoIcu(const QTimeZone& fuso);
