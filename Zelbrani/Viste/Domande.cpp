#include "Zelbrani/Viste/Domande.h"

#include "Zelbrani/Stile/ColoriSeguiti.h"
#include "Zelbrani/Stile/Tema.h"
#include "Zelbrani/Viste/Foglio.h"
#include "ZelbraniKit/Lingua/Bundle.h"

#include <QMessageBox>
#include <QPushButton>

namespace Domande {

QMessageBox* nuova(QWidget* finestra, const char* nome)
{
    auto* domanda = new QMessageBox(finestra);
    domanda->setObjectName(QString::fromLatin1(nome));
    domanda->setAttribute(Qt::WA_DeleteOnClose);
    domanda->setWindowModality(Qt::WindowModal);
    domanda->setWindowTitle(localizza("Kolva"));
    Foglio::attacca(*domanda);
    return domanda;
}

void conDistruttivo(QMessageBox& domanda, QAbstractButton& distruttivo, QAbstractButton& sicuro)
{
    if (auto* pulsante = qobject_cast<QPushButton*>(&sicuro))
        domanda.setDefaultButton(pulsante);
    domanda.setEscapeButton(&sicuro);
    if (auto* pulsante = qobject_cast<QPushButton*>(&distruttivo)) {
        pulsante->setAutoDefault(false);
        pulsante->setDefault(false);
    }
    coloraSeguendoTema(distruttivo,
                       [](QPalette& p) { p.setColor(QPalette::ButtonText, Tema::colore(RuoloColore::rosso)); });
}

} // namespace Domande
