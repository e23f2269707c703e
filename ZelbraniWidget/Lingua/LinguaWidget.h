#pragma once

#include "ZelbraniKit/Lingua/Formato.h"

#include <QString>

// The widget's own texts: the Italian literal is the key, English is the table
// "zelbraniwidget_en.qm" in the plug-in's resources, context "ZelbraniWidget". The
// language follows the user's preferred languages at every call.
QString testoWidget(const char* italiano);
// Looked up first, then filled in one pass, so a "%@" inside a title stays as written.
QString testoWidget(const char* italiano, std::initializer_list<Argomento> argomenti);
