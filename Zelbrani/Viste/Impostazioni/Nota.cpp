#include "Zelbrani/Viste/Impostazioni/Nota.h"

#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/Tipografia.h"

#include <QEvent>

Nota::Nota(const QString& testo, bool avviso, QWidget* genitore) : QLabel(genitore)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFont(Tipografia::font(StileTesto::didascalia));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    imposta(testo, avviso);
}

void Nota::imposta(const QString& testo, bool avviso)
{
    avviso_ = avviso;
    setText(testo);
    colora();
}

void Nota::changeEvent(QEvent* evento)
{
    QLabel::changeEvent(evento);
    // A change of appearance reaches every widget: the note takes the new palette's colour.
    if (evento->type() == QEvent::PaletteChange)
        colora();
}

void Nota::colora()
{
    const QColor colore = Tema::colore(avviso_ ? RuoloColore::arancione : RuoloColore::secondario);
    QPalette p = palette();
    if (p.color(QPalette::WindowText) == colore)
        return; // already so: setting it again would announce one more change
    p.setColor(QPalette::WindowText, colore);
    setPalette(p);
}
