#pragma once

#include "ZelbraniKit/Lingua/Enumerazione.h"

#include <QComboBox>
#include <QString>

#include <functional>

class QVBoxLayout;
class QWidget;

// The rows of a settings section: a control with its label on the leading side.
namespace Righe {

// A section's column of rows, with the spacing of the form.
QVBoxLayout* colonna(QWidget* sezione);
// A labelled picker, named `nome`, added to `colonna`.
QComboBox* scelta(QVBoxLayout* colonna, const QString& etichetta, const QString& nome);

// A picker of every case of an enumeration, by its name and in declaration order; the row
// the user chooses goes to `scegli`. `mostra` puts a case on show without announcing it.
template <typename E>
QComboBox* sceltaDi(QVBoxLayout* colonna, const QString& etichetta, const QString& oggetto,
                    std::function<void(E)> scegli)
{
    QComboBox* picker = scelta(colonna, etichetta, oggetto);
    for (const E caso : casi<E>())
        picker->addItem(nome(caso), raw(caso));
    QObject::connect(picker, &QComboBox::activated, picker,
                     [scegli = std::move(scegli)](int indice) { scegli(casi<E>()[std::size_t(indice)]); });
    return picker;
}

template <typename E>
void mostra(QComboBox* picker, E caso)
{
    picker->setCurrentIndex(picker->findData(raw(caso)));
}

} // namespace Righe
