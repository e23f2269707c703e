/*
 * Builds one titled box of form rows. The constructor makes the header label and the framed box
 * once, and the adding methods then append to the single vertical layout inside the box, so rows
 * stand in the order of the calls. The layouts reparent the widgets passed in, so afterwards they
 * are destroyed with the section.
 */
#include "Zelbrani/Viste/Modulo/SezioneModulo.h"

#include "Zelbrani/Stile/ColoriSeguiti.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SezioneModulo::SezioneModulo(const QString& intestazione, QWidget* genitore) : QWidget(genitore)
{
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(4);
    intestazione_ = TestoSemplice::etichetta(QString(), this);
    intestazione_->setObjectName("intestazione");
    intestazione_->setFont(Tipografia::font(StileTesto::sottotitolo, QFont::DemiBold));
    intestazione_->setContentsMargins(8, 0, 8, 0);
    coloraSeguendoTema(*intestazione_,
                       [](QPalette& p) { p.setColor(QPalette::WindowText, Tema::colore(RuoloColore::secondario)); });
    colonna->addWidget(intestazione_);
    auto* riquadro = new QFrame(this);
    riquadro->setObjectName("riquadro");
    // The selector names the object because a bare QFrame rule would also match frames inside the
    // box, and QLabel is a QFrame.
    riquadro->setStyleSheet(QStringLiteral("QFrame#riquadro { background: palette(base); border: 1px solid "
                                           "palette(midlight); border-radius: 8px; }"));
    righe_ = new QVBoxLayout(riquadro);
    righe_->setContentsMargins(8, 8, 8, 8);
    righe_->setSpacing(8);
    colonna->addWidget(riquadro);
    // Goes through the setter so that an empty header is hidden from the start.
    impostaIntestazione(intestazione);
}

void SezioneModulo::impostaIntestazione(const QString& testo)
{
    intestazione_->setText(testo);
    // A hidden label takes no room in the layout, so without a header the box starts at the very
    // top.
    intestazione_->setVisible(!testo.isEmpty());
}

QWidget* SezioneModulo::aggiungi(QWidget* contenuto)
{
    righe_->addWidget(contenuto);
    return contenuto;
}

QWidget* SezioneModulo::aggiungi(const QString& etichetta, QWidget* controllo)
{
    auto* riga = new QWidget(this);
    auto* fila = new QHBoxLayout(riga);
    fila->setContentsMargins(0, 0, 0, 0);
    auto* nome = TestoSemplice::etichetta(etichetta, riga);
    fila->addWidget(nome);
    // The stretch of 1 gives the spare width to the control, not to the label.
    fila->addWidget(controllo, 1);
    nome->setBuddy(controllo);
    controllo->setAccessibleName(etichetta);
    righe_->addWidget(riga);
    return riga;
}

QWidget* SezioneModulo::aggiungiAlCentro(std::initializer_list<QWidget*> pulsanti, const QString& etichetta)
{
    auto* riga = new QWidget(this);
    auto* fila = new QHBoxLayout(riga);
    fila->setContentsMargins(0, 0, 0, 0);
    if (!etichetta.isEmpty())
        fila->addWidget(TestoSemplice::etichetta(etichetta, riga));
    // This stretch and the one after the buttons share the spare width equally, so a label and its
    // buttons are centred together as one group.
    fila->addStretch();
    for (QWidget* pulsante : pulsanti)
        fila->addWidget(pulsante);
    fila->addStretch();
    righe_->addWidget(riga);
    return riga;
}
