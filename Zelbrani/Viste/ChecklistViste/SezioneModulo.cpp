/*
 * Lays out one form section: a header label, a painted rounded ground with its own column, and a
 * footer label. crea() installs the outer layout on the given widget and returns the three parts
 * the owner fills.
 */
#include "Zelbrani/Viste/ChecklistViste/SezioneModulo.h"

#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Header and footer share this look; the side margins of 10 line their text up with the ground's
// content.
QLabel* secondaria(QWidget* genitore, StileTesto stile)
{
    auto* etichetta = TestoSemplice::etichetta(QString(), genitore);
    etichetta->setFont(Tipografia::font(stile));
    etichetta->setWordWrap(true);
    tingi(*etichetta, RuoloColore::secondario);
    etichetta->setContentsMargins(10, 0, 10, 0);
    etichetta->hide();
    return etichetta;
}

// The rounded ground, drawn in the theme's colours of the moment, so it follows a change of
// appearance.
class Fondo final : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter pittore(this);
        pittore.setRenderHint(QPainter::Antialiasing);
        pittore.setPen(QPen(Tema::colore(RuoloColore::separatore), 1));
        pittore.setBrush(Tema::colore(RuoloColore::sfondoControllo));
        // The half-pixel inset keeps the one-wide outline inside the widget and on pixel centres:
        // a width of 100 is drawn from 0.5 to 99.5.
        pittore.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

} // namespace

// The returned column belongs to the ground, so widgets added to it become the ground's children,
// not those of `dove`.
SezioneModulo SezioneModulo::crea(QWidget* dove)
{
    auto* colonna = new QVBoxLayout(dove);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(5);
    auto* intestazione = secondaria(dove, StileTesto::sottotitolo);
    colonna->addWidget(intestazione);
    auto* fondo = new Fondo(dove);
    fondo->setObjectName("fondoSezione");
    auto* contenuto = new QVBoxLayout(fondo);
    contenuto->setContentsMargins(10, 6, 10, 6);
    contenuto->setSpacing(2);
    colonna->addWidget(fondo);
    auto* piede = secondaria(dove, StileTesto::notaPiede);
    colonna->addWidget(piede);
    return {intestazione, contenuto, piede};
}
