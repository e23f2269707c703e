/*
 * Gives tests the application's data services over sample data, with makers for tasks and kits.
 * The constructor ties the navigation to the same store and counts successful saves from then on,
 * so those made while the services were built are left out.
 */
#pragma once

#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Kit.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The sample-data services in memory with the navigation state on their store, and a count
// of the store's successful saves.
class DatiDiProva : public ::testing::Test {
protected:
    DatiDiProva()
    {
        navigazione.archivio = dati.archivio.get();
        QObject::connect(dati.archivio.get(), &Archivio::salvato, [this] { ++salvataggi; });
    }

    // Asks for a new project at each call, so two tasks made here do not share one.
    std::shared_ptr<Compito> compito(const QString& titolo, std::optional<TipoLavoro> tipo = std::nullopt)
    {
        const auto progetto = dati.archivio->nuovoProgetto("Prova & co", {}, "#2F7DE1", tipo);
        return dati.archivio->aggiungi(titolo, progetto, std::nullopt, false, {}, Provenienza::mac);
    }

    std::shared_ptr<Kit> kit(const QString& nome, const QStringList& voci)
    {
        return dati.archivio->nuovoKit(nome, voci);
    }

    // Declared before dati, which is built from its path.
    QTemporaryDir cartella;
    Dati dati{{"kolva", "--dati-prova"}, Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
    Navigazione navigazione;
    int salvataggi = 0;
};
