#pragma once

#include "Zelbrani/Servizi/Aggiornamenti.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"

#include <QStringList>

#include <memory>

// Every long-lived service of the application, made once in a fixed order and kept until
// the process ends. The menus, the tray and the self-check reach the services through it.
// Main thread only.
class Servizi final {
public:
    // Throws ArchivioImpossibile when no store opens at all.
    explicit Servizi(const QStringList& argomenti, Dati::Ambiente ambiente = Dati::Ambiente::diSistema());

    const std::unique_ptr<Dati> dati;
    const std::shared_ptr<Navigazione> navigazione;
    const std::unique_ptr<Aggiornamenti> aggiornamenti;
};
