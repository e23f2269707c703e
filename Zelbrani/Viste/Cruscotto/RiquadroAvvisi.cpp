/*
 * Provides the tinted frame, the row and button builders and the delayed redraw that the notice
 * boxes share. A subclass calls richiediDisegno() on changes; its disegna() then empties the box
 * with svuota(), sets the visibility and adds rows. Buttons come from pulsante() without a parent
 * and get one in riga().
 */
#include "Zelbrani/Viste/Cruscotto/RiquadroAvvisi.h"

#include "Zelbrani/Stile/ColoriSeguiti.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Cruscotto/EtichettaAvviso.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int sopra = 12;
constexpr int raggio = 10;

} // namespace

RiquadroAvvisi::RiquadroAvvisi(Dati& dati, const char* nome, int spaziatura, RuoloColore riempimento, QWidget* genitore)
    : QWidget(genitore)
    , dati_(dati)
    , scatola(new QWidget(this))
    , riempimento_(riempimento)
{
    setObjectName(nome);
    auto* fuori = new QVBoxLayout(this);
    fuori->setContentsMargins(0, sopra, 0, 0);
    fuori->addWidget(scatola);
    auto* dentro = new QVBoxLayout(scatola);
    dentro->setContentsMargins(10, 10, 10, 10);
    dentro->setSpacing(spaziatura);
    // Hidden until the subclass draws: disegna() is pure virtual here and cannot be called from
    // this constructor.
    hide();
}

// Several requests before the event loop runs again give one redraw: three signals in a row queue
// a single call. With this as context, the call is dropped if the box is destroyed first.
void RiquadroAvvisi::richiediDisegno()
{
    if (disegnoAtteso)
        return;
    disegnoAtteso = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before drawing, so a request made during disegna() queues another pass
            // instead of being lost.
            disegnoAtteso = false;
            disegna();
        },
        Qt::QueuedConnection);
}

void RiquadroAvvisi::svuota()
{
    QLayout* colonna = scatola->layout();
    while (QLayoutItem* vecchio = colonna->takeAt(0)) {
        if (QWidget* widget = vecchio->widget()) {
            // takeAt() leaves the widget a child of the box, and deleteLater() waits for the event
            // loop; hiding it keeps the old row from showing beside the new ones. Deleting at once
            // would destroy a button whose click is still being handled.
            widget->hide();
            widget->deleteLater();
        }
        // The layout item belongs to the caller after takeAt(), and deleting it does not delete
        // its widget.
        delete vecchio;
    }
}

void RiquadroAvvisi::riga(const QString& simbolo, const QString& testo, RuoloColore colore, Qt::Alignment allineamento,
                          std::initializer_list<QPushButton*> pulsanti)
{
    auto* fila = new QWidget(scatola);
    fila->setObjectName("riga");
    auto* disposizione = new QHBoxLayout(fila);
    disposizione->setContentsMargins(0, 0, 0, 0);
    disposizione->setSpacing(10);
    if (!testo.isEmpty()) {
        auto* etichetta = new EtichettaAvviso("testo", Tipografia::font(StileTesto::corpo), fila);
        etichetta->imposta(simbolo, testo, colore);
        disposizione->addWidget(etichetta, 1, allineamento);
    } else {
        disposizione->addStretch(1);
    }
    for (QPushButton* p : pulsanti) {
        p->setParent(fila);
        disposizione->addWidget(p, 0, allineamento);
    }
    scatola->layout()->addWidget(fila);
}

QPushButton* RiquadroAvvisi::pulsante(const char* nome, const QString& testo, bool prominente)
{
    auto* p = new QPushButton(TestoSemplice::perPulsante(testo));
    p->setObjectName(nome);
    p->setAutoDefault(false);
    if (prominente) {
        // Colours are set through a function on the palette, so they can be applied again when the
        // theme changes.
        coloraSeguendoTema(*p, [](QPalette& tavolozza) {
            tavolozza.setColor(QPalette::Button, Tema::pienoProminente());
            tavolozza.setColor(QPalette::ButtonText, Tema::colore(RuoloColore::bianco));
        });
    }
    return p;
}

void RiquadroAvvisi::paintEvent(QPaintEvent*)
{
    QColor colore = Tema::colore(riempimento_, palette());
    colore.setAlphaF(0.08f);
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    QPainterPath forma;
    // Only the inner box is filled, so the 12 points of margin above it stay clear.
    forma.addRoundedRect(QRectF(scatola->geometry()), raggio, raggio);
    pittore.fillPath(forma, colore);
}
