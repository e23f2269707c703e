#pragma once

#include "ZelbraniKit/Date/Calendario.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// What the widget reads of the world around it, each read afresh at every use; tests
// replace any of them.
struct Dintorni {
    std::function<QString()> cartella;
    std::function<QDateTime()> adesso;
    std::function<Calendario()> calendario;
    // The user's preferred languages, for the sample's language.
    std::function<QStringList()> preferenze;
    // The locale dates are formatted in.
    std::function<QString()> locale;

    // The shared folder, the clock, the current calendar and the system's languages.
    static Dintorni sistema();
};
