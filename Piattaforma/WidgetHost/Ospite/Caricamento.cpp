/*
 * Finds and loads a widget's plug-in, checking its metadata before running any of its code; each
 * failure returns a translated reason in place of the plug-in.
 */
#include "Piattaforma/WidgetHost/Ospite/Caricamento.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>

namespace widgethost {

namespace {

QString tr(const char* testo)
{
    return QCoreApplication::translate("WidgetHost", testo);
}

} // namespace

QString percorsoPlugin(const QString& cartellaProgramma, const QString& nome)
{
    // A program folder "/opt/x/bin" and name "a" give "/opt/x/lib/kolva/widget/a.so".
    return QDir::cleanPath(cartellaProgramma + QStringLiteral("/../lib/kolva/widget/") + nome + QStringLiteral(".so"));
}

bool idValido(const QString& id)
{
    // Anchored, so the whole text must match: 33 characters or a slash anywhere fail.
    static const QRegularExpression forma(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9.]{34}")));
    return forma.match(id).hasMatch();
}

std::variant<PluginCaricato, QString> caricaPlugin(const QString& percorso, const QString& idAtteso)
{
    if (!QFileInfo(percorso).isFile())
        return tr("Non trovo il widget in %1.").arg(percorso);
    auto caricatore = std::make_unique<QPluginLoader>(percorso);
    // metaData() does not load the library; its code first runs at instance(), after the
    // interface, id and kind have passed.
    const QJsonObject dati = caricatore->metaData();
    if (dati.value(QStringLiteral("IID")).toString() != QLatin1StringView(KOLVA_WIDGETHOST_IID))
        return tr("%1 non è un widget di questo programma.").arg(percorso);
    const QJsonObject propri = dati.value(QStringLiteral("MetaData")).toObject();
    const QString id = propri.value(QStringLiteral("id")).toString();
    const QString kind = propri.value(QStringLiteral("kind")).toString();
    if (id != idAtteso || !idValido(id) || kind.isEmpty())
        return tr("Il widget in %1 non dice chi è.").arg(percorso);
    QObject* istanza = caricatore->instance();
    auto* plugin = qobject_cast<PluginWidget*>(istanza);
    // Covers both a library that failed to load, where the instance is null, and an object without
    // the interface.
    if (!plugin)
        return tr("Non riesco a caricare il widget: %1").arg(caricatore->errorString());
    return PluginCaricato{std::move(caricatore), plugin, id, kind};
}

} // namespace widgethost
