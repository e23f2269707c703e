#pragma once

#include "Supporto/AmbienteDati.h"
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "Zelbrani/Viste/Impostazioni/Impostazioni.h"
#include "Zelbrani/Viste/Impostazioni/Nota.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A Settings window over the data side of one test, with the user's config folder in a
// temporary place: the login item it finds is the test's own.
class SezioniProva : public ::testing::Test, public AmbienteDati {
protected:
    SezioniProva() : configPrima(qgetenv("XDG_CONFIG_HOME")) { qputenv("XDG_CONFIG_HOME", config.path().toUtf8()); }
    ~SezioniProva() override
    {
        delete finestra;
        chiudi(dati);
        if (configPrima.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configPrima);
    }

    Dati& crea(QStringList argomenti) { return *(dati = std::make_unique<Dati>(argomenti, ambiente())); }
    // The real store on the memory database, started as the application starts it.
    Dati& vera()
    {
        Dati& d = crea({"kolva"});
        QCoreApplication::processEvents();
        return d;
    }
    Dati& diProva() { return crea({"kolva", "--dati-prova"}); }

    Impostazioni& apri(Dati& d, std::optional<SezioneAvvio::ElementoLogin> login = std::nullopt)
    {
        delete finestra;
        finestra = login ? new Impostazioni(d, scorciatoia, *login) : new Impostazioni(d, scorciatoia);
        finestra->show();
        return *finestra;
    }

    template <typename T = QWidget>
    T* trova(const char* nome) const
    {
        T* trovato = finestra->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_TRUE(trovato) << nome;
        return trovato;
    }
    QString nota(const char* nome) const { return trova<Nota>(nome)->text(); }

    // What the user does with a picker: the row becomes current and the choice is announced.
    static void scegli(QComboBox* scelta, int riga)
    {
        scelta->setCurrentIndex(riga);
        emit scelta->activated(riga);
    }

    QTemporaryDir config;
    QByteArray configPrima;
    std::unique_ptr<Dati> dati;
    std::shared_ptr<MemoriaInRAM> memoriaTasti = std::make_shared<MemoriaInRAM>();
    ScorciatoiaCattura scorciatoia{false, [] {}, *memoriaTasti};
    QPointer<Impostazioni> finestra;
};
