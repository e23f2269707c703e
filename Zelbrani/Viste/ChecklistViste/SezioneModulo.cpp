#include "Zelbrani/Viste/ChecklistViste/SezioneModulo.h"

#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Stile/TestoSemplice.h"
#include "Zelbrani/Stile/Tipografia.h"
#include "Zelbrani/Viste/Cruscotto/Tinta.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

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

} // namespace

SezioneModulo SezioneModulo::crea(QWidget* dove)
{
    auto* colonna = new QVBoxLayout(dove);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(5);
    auto* intestazione = secondaria(dove, StileTesto::sottotitolo);
    colonna->addWidget(intestazione);
    auto* fondo = new QFrame(dove);
    fondo->setObjectName("fondoSezione");
    fondo->setStyleSheet(QStringLiteral("QFrame#fondoSezione { background: %1; border: 1px solid %2; "
                                        "border-radius: 8px; }")
                             .arg(Tema::colore(RuoloColore::sfondoControllo).name(),
                                  Tema::colore(RuoloColore::separatore).name(QColor::HexArgb)));
    auto* contenuto = new QVBoxLayout(fondo);
    contenuto->setContentsMargins(10, 6, 10, 6);
    contenuto->setSpacing(2);
    colonna->addWidget(fondo);
    auto* piede = secondaria(dove, StileTesto::notaPiede);
    colonna->addWidget(piede);
    return {intestazione, contenuto, piede};
}
