#pragma once

#include "ZelbraniKit/Errori/ErroreConCaso.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>

namespace PercorsiCondivisi {
enum class CasoErroreCartella { contenitoreDelWidgetAssente };
} // namespace PercorsiCondivisi

template <>
struct Enumerazione<PercorsiCondivisi::CasoErroreCartella> {
    static constexpr std::array casi{
        std::pair{PercorsiCondivisi::CasoErroreCartella::contenitoreDelWidgetAssente, "contenitoreDelWidgetAssente"}};
};

// Where the application and the widget exchange their two files: one folder inside
// the widget's container, computed by the same code in both programs. Paths are
// absolute, without a trailing slash; callable from any thread.
namespace PercorsiCondivisi {

enum class Strada { contenitoreWidget };

inline constexpr Strada strada = Strada::contenitoreWidget;

// The widget's bundle identifier; the widget host names the container after it.
inline constexpr QLatin1StringView idWidget{"it.tembrix.Zelbrani.ZelbraniWidget"};

// The widget's container does not exist yet: the widget host makes it when it first
// loads the widget.
class ErroreCartella : public ErroreConCaso<CasoErroreCartella> {
public:
    static ErroreCartella contenitoreDelWidgetAssente(const QString& percorso);

    const QString& percorso() const { return valore(0); }
    QString descrizione() const override;
    // Where the widget's folder is prepared: what the user does, without the path.
    std::optional<QString> frase(AmbitoErrore ambito) const override;

private:
    explicit ErroreCartella(const QString& percorso);
};

// The real user's home from the password database, whatever $HOME says; the widget host
// makes the container under the same home.
QString casaVera();

// The shared folder under `casa`: "<container>/Zelbrani", the container lying where the
// widget host makes it (widgethost::percorsoContenitore).
QString cartella(Strada via, const QString& casa);
// The widget's container under `casa`, which the widget host creates.
QString contenitore(Strada via, const QString& casa);

QString cartella();
QString istantanea();
QString spunte();
QString istantanea(const QString& cartella);
QString spunte(const QString& cartella);

// Creates the shared folder (0700, with missing intermediate folders) and returns it.
// Throws ErroreCartella, creating nothing, when the widget's container is missing or
// not a folder; a file-system failure throws std::system_error.
QString preparaCartella(Strada via, const QString& casa);

} // namespace PercorsiCondivisi
