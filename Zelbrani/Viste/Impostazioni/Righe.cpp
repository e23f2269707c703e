/*
 * Lays out the rows the settings sections share: colonna installs a margin-free column on a
 * section, and scelta appends a label and picker to it, returning the picker still empty for the
 * caller to fill.
 */
#include "Zelbrani/Viste/Impostazioni/Righe.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QVBoxLayout* Righe::colonna(QWidget* sezione)
{
    auto* righe = new QVBoxLayout(sezione);
    righe->setContentsMargins(0, 0, 0, 0);
    righe->setSpacing(6);
    return righe;
}

QComboBox* Righe::scelta(QVBoxLayout* colonna, const QString& etichetta, const QString& nome)
{
    auto* fila = new QHBoxLayout;
    auto* testo = new QLabel(etichetta);
    testo->setTextFormat(Qt::PlainText);
    auto* scelta = new QComboBox;
    scelta->setObjectName(nome);
    scelta->setAccessibleName(etichetta);
    // Ties the label to the picker for keyboard mnemonics.
    testo->setBuddy(scelta);
    fila->addWidget(testo);
    fila->addStretch();
    fila->addWidget(scelta);
    colonna->addLayout(fila);
    return scelta;
}
