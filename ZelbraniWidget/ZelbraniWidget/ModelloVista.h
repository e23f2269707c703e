#pragma once

#include "Piattaforma/WidgetHost/Famiglia.h"
#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Widget/Colore.h"
#include "ZelbraniKit/Widget/Istantanea.h"
#include "ZelbraniWidget/ZelbraniWidget/Voce.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// Everything one entry shows, worked out from the entry, the family and the widget
// calendar; the widgets that draw it decide nothing.
namespace ModelloVista {

// The colours of urgency: overdue, within seven days, the secondary text colour.
enum class Tinta { rosso, arancione, secondario };

inline constexpr QLatin1StringView linkCruscotto{"zelbrani://cruscotto"};
inline constexpr QLatin1StringView linkCattura{"zelbrani://cattura"};

struct Spunta {
    // Upper-case UUID text, as the intent takes it.
    QString compitoID;
    QString etichettaParlata;
    bool grande = false;

    bool operator==(const Spunta&) const = default;
};

// The now box: the most urgent task, or the sentence that there is none.
struct Adesso {
    std::optional<QString> vuoto;
    // Shown in upper case.
    QString intestazione;
    Tinta tintaIntestazione = Tinta::secondario;
    QString titolo;
    Colore pallino;
    QString sottotitolo;
    Spunta spunta;

    bool operator==(const Adesso&) const = default;
};

struct Riga {
    QUuid id;
    Spunta spunta;
    Colore pallino;
    QString nome;
    QString titolo;
    QString scadenza;
    QString scadenzaParlata;
    Tinta tinta = Tinta::secondario;
    bool semigrassetto = false;

    bool operator==(const Riga&) const = default;
};

struct Collegamento {
    QString testo;
    QString url;

    bool operator==(const Collegamento&) const = default;
};

struct Istantanea {
    bool grande = false;
    int spaziatura = 6;
    Adesso adesso;
    QList<Riga> righe;
    std::optional<Collegamento> altri;
    std::optional<Collegamento> inAttesa;
    std::optional<Collegamento> cattura;

    bool operator==(const Istantanea&) const = default;
};

struct Widget {
    // A message entry shows only its sentence.
    std::optional<QString> messaggio;
    std::optional<Istantanea> istantanea;
};

// The widget calendar is `calendario`, the date formats' locale `locale`.
Widget da(const Voce& voce, widgethost::Famiglia famiglia, const Calendario& calendario, const QString& locale);
Istantanea istantanea(const ::Istantanea& ist, const QDateTime& adesso, bool grande, const Calendario& calendario,
                      const QString& locale);

// The header and the line under the title of the now box.
QString intestazione(const RigaCompito& riga, RigaCompito::Urgenza urgenza, const QDateTime& adesso,
                     const Calendario& calendario, const QString& locale);
QString sottotitolo(const RigaCompito& riga, const QDateTime& adesso, const Calendario& calendario,
                    const QString& locale);

} // namespace ModelloVista
