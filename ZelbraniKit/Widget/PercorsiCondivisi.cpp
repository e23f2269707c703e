/*
 * Builds the paths of the folder and the two files that the application and the widget share, and
 * prepares that folder. Each path grows from a home: the widget host's container for idWidget,
 * then the subfolder, then a file name. The overloads without arguments start from the real home
 * at each call; the others let a caller work under another home or folder.
 */
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"

#include "Piattaforma/Sistema/ScritturaAtomica.h"
#include "Piattaforma/WidgetHost/CartellaContenitore.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PercorsiCondivisi {

namespace {

// The folder of the widget's own application data inside its container.
constexpr QLatin1StringView sottocartella{"Zelbrani"};

QString unisci(const QString& cartella, QLatin1StringView nome)
{
    // A folder that already ends in a slash, such as the root "/", gets no second one.
    return cartella.endsWith(u'/') ? cartella + nome : cartella + u'/' + nome;
}

} // namespace

// The path goes in as the first value, the one percorso() reads back with valore(0).
ErroreCartella::ErroreCartella(const QString& percorso)
    : ErroreConCaso(QStringLiteral("PercorsiCondivisi.ErroreCartella"), Caso::contenitoreDelWidgetAssente,
                    {{QStringLiteral("percorso"), percorso}})
{
}

ErroreCartella ErroreCartella::contenitoreDelWidgetAssente(const QString& percorso)
{
    return ErroreCartella(percorso);
}

QString ErroreCartella::descrizione() const
{
    return localizza(
        "Il widget non ha ancora la sua cartella (%@). Avvia il widget con il comando «kolva-widget» (o mettilo tra i "
        "programmi ad avvio automatico del desktop): appena parte, l'app lo riempie da sola.",
        {percorso()});
}

std::optional<QString> ErroreCartella::frase(AmbitoErrore ambito) const
{
    // Only the scope that prepares the widget's folder has a sentence of its own; the others get
    // none.
    if (ambito != AmbitoErrore::cartellaWidget)
        return std::nullopt;
    return localizza(
        "Il widget non ha ancora la sua cartella. Avvia il widget con il comando «kolva-widget» (o mettilo tra i "
        "programmi ad avvio automatico del desktop): appena parte, l'app lo riempie da sola.");
}

QString casaVera()
{
    return widgethost::casaVera();
}

QString contenitore(Strada, const QString& casa)
{
    return widgethost::percorsoContenitore(idWidget, casa);
}

QString cartella(Strada via, const QString& casa)
{
    return unisci(contenitore(via, casa), sottocartella);
}

QString cartella()
{
    return cartella(strada, casaVera());
}

QString istantanea()
{
    return istantanea(cartella());
}

QString spunte()
{
    return spunte(cartella());
}

QString istantanea(const QString& cartella)
{
    return unisci(cartella, QLatin1StringView("istantanea.json"));
}

QString spunte(const QString& cartella)
{
    return unisci(cartella, QLatin1StringView("spunte.json"));
}

QString preparaCartella(Strada via, const QString& casa)
{
    const QString dati = contenitore(via, casa);
    // Checked before anything is made: the call below also creates missing parents, and would
    // otherwise put a container where the widget host has not made one.
    if (!QFileInfo(dati).isDir())
        throw ErroreCartella::contenitoreDelWidgetAssente(dati);
    const QString risultato = cartella(via, casa);
    sistema::preparaCartellaPrivata(risultato);
    return risultato;
}

} // namespace PercorsiCondivisi
