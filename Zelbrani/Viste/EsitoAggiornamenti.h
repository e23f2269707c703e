#pragma once

#include "Zelbrani/Servizi/Aggiornamenti.h"

#include <QMessageBox>

// The small window that tells the outcome of a check the user asked for: one at a time,
// objectName "aggiornamenti".
namespace EsitoAggiornamenti {

void mostra(const sistema::aggiornamenti::Esito& esito);
// Shows the outcome of every check the user asks of these updates.
void segui(Aggiornamenti& aggiornamenti);
// The window on screen, if any.
QMessageBox* aperta();

} // namespace EsitoAggiornamenti
