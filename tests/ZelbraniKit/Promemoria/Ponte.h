#pragma once

#include "Agenda.h"
#include "Supporto/ArchivioProva.h"
#include "Supporto/Finche.h"

#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "Piattaforma/Sistema/CambioGiorno.h"
#include "ZelbraniKit/Promemoria/PonteIPhone.h"

#include <chrono>

namespace prova {

// The store, the memory database and the bridge over both, on the fixture's clock; the
// system's notifications are the fixture's own and the bridge's clock moves a second per read.
class Ponte : public ArchivioProva {
protected:
    ~Ponte() override
    {
        if (ponte)
            finche([&] { return !ponte->lavoroInCorso(); });
    }

    PonteIPhone& crea(PonteIPhone::RigheSalvate righe = {}, bool sorveglia = false,
                      std::chrono::milliseconds periodo = std::chrono::milliseconds(60000))
    {
        ponte = std::make_shared<PonteIPhone>(
            agenda.condiviso(), [this] { return calendario; }, [this] { return adesso.addSecs(++letture); }, sorveglia,
            std::move(righe), [this](const PonteIPhone::RigheSalvate& r) { salvate.append(r); },
            PonteIPhone::Sveglie{&avvisi, periodo});
        QObject::connect(ponte.get(), &PonteIPhone::ultimoControlloCambiato, [this] { ++controlliPuliti; });
        QObject::connect(ponte.get(), &PonteIPhone::problemaCambiato, [this] {
            if (ponte->problema())
                problemi.append(*ponte->problema());
        });
        return *ponte;
    }

    void avvia()
    {
        if (!ponte)
            crea();
        finisci(ponte->avvia(archivio));
    }

    void controlla() { finisci(ponte->controllaNovita()); }

    agenda::BancaMemoria& banca() { return *agenda.banca; }
    QString daSmistare() { return agenda.elencoDi(PonteIPhone::elencoDaSmistare); }
    QString prossime() { return agenda.elencoDi(PonteIPhone::elencoProssimeCose); }

    AgendaProva agenda;
    sistema::CambioGiorno giorni{[this] { return adesso; }, [] { return QTimeZone("Europe/Rome"); }};
    sistema::AvvisiSistema avvisi{giorni, false};
    std::shared_ptr<PonteIPhone> ponte;
    QList<PonteIPhone::RigheSalvate> salvate;
    // Every problem shown, in order: a save during a check brings one more check at once.
    QStringList problemi;
    int letture = 0;
    int controlliPuliti = 0;
};

} // namespace prova
