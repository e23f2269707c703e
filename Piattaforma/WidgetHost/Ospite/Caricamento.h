#pragma once

#include "Piattaforma/WidgetHost/PluginWidget.h"

#include <QPluginLoader>
#include <QString>

#include <memory>
#include <variant>

namespace widgethost {

struct PluginCaricato {
    std::unique_ptr<QPluginLoader> caricatore;
    PluginWidget* plugin = nullptr;
    // The widget's bundle identifier and kind, from its metadata.
    QString id;
    QString kind;
};

// The plug-in file in the one place the host loads from: "lib/kolva/widget/" beside the program's
// folder, in the build tree as in an installed tree (bin/ has no sub-folders there).
QString percorsoPlugin(const QString& cartellaProgramma, const QString& nome);

// Loads the plug-in at `percorso`, checking its interface and that its metadata names
// `idAtteso` and a kind; otherwise the Italian reason.
std::variant<PluginCaricato, QString> caricaPlugin(const QString& percorso, const QString& idAtteso);

// A bundle identifier that can name a folder: 34 letters, digits and dots.
bool idValido(const QString& id);

} // namespace widgethost
