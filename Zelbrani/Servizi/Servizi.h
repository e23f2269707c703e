#pragma once

#include "Zelbrani/Servizi/Aggiornamenti.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/FinestrellaCattura.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "Zelbrani/Servizi/StatoBarra.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

#include <QPointer>
#include <QStringList>
#include <QSystemTrayIcon>

#include <memory>

// Every long-lived service of the application, made once in a fixed order and kept until
// the process ends. The menus, the tray and the self-check reach the services through it.
// Main thread only.
class Servizi final {
    // Taken before the data side takes its environment.
    sistema::AvvisiSistema& avvisi;
    // Where the hot-key choice is kept: the user's settings, also with test data.
    const std::shared_ptr<MemoriaPreferenze> impostazioni;

public:
    // Throws ArchivioImpossibile when no store opens at all. `modulo` makes the form the
    // capture panel hosts.
    explicit Servizi(const QStringList& argomenti, Dati::Ambiente ambiente = Dati::Ambiente::diSistema(),
                     std::shared_ptr<MemoriaPreferenze> impostazioniUtente = std::make_shared<MemoriaImpostazioni>(),
                     FinestrellaCattura::Modulo modulo = FinestrellaCattura::moduloVuoto());

    const std::unique_ptr<Dati> dati;
    const std::shared_ptr<Navigazione> navigazione;
    const std::unique_ptr<StatoBarra> barra;
    const std::unique_ptr<Aggiornamenti> aggiornamenti;
    const std::unique_ptr<FinestrellaCattura> cattura;
    const std::unique_ptr<ScorciatoiaCattura> scorciatoia;
    // The tray icon once the application made one; the self-check looks for it.
    QPointer<QSystemTrayIcon> iconaBarra;
};
