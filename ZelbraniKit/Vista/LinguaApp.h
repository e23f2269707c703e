#pragma once

#include "ZelbraniKit/Lingua/LinguaModelli.h"

#include <QString>
#include <QStringList>

// The interface language and the locale of dates, computed afresh at every use.
namespace LinguaApp {

// True when the system's preferred languages choose English.
bool inglese();

// The locale name (ICU and QLocale read it) for dates in the interface: "it_IT" for
// Italian; for English the user's own locale when it is an English one, else "en_GB".
QString locale();
// The same rule for a given language and the user's locale (a POSIX name such as
// "en_US.UTF-8").
QString locale(LinguaModelli lingua, const QString& localeUtente);

// The twelve stand-alone month names of locale(), January first, each starting with a
// capital letter.
QStringList nomiDeiMesi();
QStringList nomiDeiMesi(const QString& locale);

} // namespace LinguaApp
