#pragma once

#include "Piattaforma/Agenda/Aiuti.h"
#include "Piattaforma/Agenda/BancaMemoria.h"
#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "Piattaforma/Sistema/CambioGiorno.h"
#include "Zelbrani/Servizi/Dati.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimeZone>

#include <memory>

// What the data side takes from the system, all of it private to one test: a data folder and
// a widget home of their own, settings in memory, a memory database where Kolva may use
// events, a hub whose notifications the test sends. Openings and reloads are counted.
class AmbienteDati {
public:
    AmbienteDati()
    {
        banca->aggiungiSorgente(agenda::BancaMemoria::sorgenteLocale());
        banca->impostaAccesso(QString::fromUtf8(sistema::sottosistemaApp), agenda::TipoEntita::evento,
                              agenda::StatoAccesso::completo);
    }

    Dati::Ambiente ambiente()
    {
        Dati::Ambiente a;
        a.cartella = cartella.path();
        a.preferenze = [this] {
            ++letturePreferenze;
            return preferenze;
        };
        a.apriAgenda = [this] {
            ++aperture;
            return banca;
        };
        a.richiedente = &utente;
        a.avvisi = &avvisi;
        a.casaVera = [this] { return casa.path(); };
        a.ricarica = [this] { ++ricariche; };
        return a;
    }

    // A check of the iPhone bridge that the test's end cut short waits on a read that answers
    // on the loop's next turn: once the data side is gone, that turn lets it end and free itself.
    static void chiudi(std::unique_ptr<Dati>& dati)
    {
        dati.reset();
        for (int giro = 0; giro < 3; ++giro)
            QCoreApplication::processEvents();
    }

    QTemporaryDir cartella;
    QTemporaryDir casa;
    std::shared_ptr<MemoriaInRAM> preferenze = std::make_shared<MemoriaInRAM>();
    std::shared_ptr<agenda::BancaMemoria> banca = std::make_shared<agenda::BancaMemoria>();
    prova::RichiedenteFinto utente;
    QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(9, 0), Qt::UTC);
    sistema::CambioGiorno giorni{[this] { return adesso; }, [] { return QTimeZone("Europe/Rome"); }};
    sistema::AvvisiSistema avvisi{giorni, false};
    int aperture = 0;
    int letturePreferenze = 0;
    int ricariche = 0;
};
