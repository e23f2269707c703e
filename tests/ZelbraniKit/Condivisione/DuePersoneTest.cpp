/*
 * Runs the two-person sharing tests on in-memory agendas, with no server between them. The shared
 * list is joined directly from Anna's store to Bruno's, and the phone's moves are written through
 * either agenda.
 */
#include "DuePersone.h"

using namespace prova;

namespace {

// Each person's own memory database; the shared list in both.
class DuePersone : public DuePersoneProva {
protected:
    std::shared_ptr<agenda::Banca> bancaDi(int chi) override { return (chi == 0 ? anna_ : bruno_).banca; }

    void portaLElenco() override { anna_.banca->condividiElenco(elenco, *bruno_.banca, QStringLiteral("icloud")); }

    // Anna's or Bruno's phone, straight on the shared list.
    void telefono(std::mt19937& caso) override
    {
        AgendaProva& agenda = caso() % 2 ? anna_ : bruno_;
        const auto lista = agenda.promemoriaIn(elenco);
        switch (mossaDelTelefono(caso, lista.isEmpty())) {
        case Mossa::crea: {
            agenda::Promemoria nuovo = nuovoDalTelefono(caso);
            // The reminder must name its list here, as no collection address says where it goes.
            nuovo.elenco = elenco;
            agenda.altri.scrivi(nuovo);
            break;
        }
        case Mossa::togli:
            agenda.altri.cancella(lista[int(caso() % lista.size())].id);
            break;
        case Mossa::cambia: {
            // Works on a copy, so nothing changes in the store until it is written back.
            agenda::Promemoria p = lista[int(caso() % lista.size())];
            cambiaDalTelefono(p, caso);
            agenda.altri.scrivi(p);
            break;
        }
        }
    }

    AgendaProva anna_;
    AgendaProva bruno_;
};

} // namespace

TEST_F(DuePersone, LInvitoAccettatoPortaICompitiConLoroIdentita)
{
    condividi({"Pane", "Latte"});
    ASSERT_TRUE(bruno->progetto);
    EXPECT_EQ(bruno->progetto->nome, "Casa");
    ASSERT_EQ(bruno->compiti().size(), 2u);
    for (const auto& c : anna->compiti())
        EXPECT_EQ(bruno->compito(c->id)->titolo, c->titolo);
    controllaAccordo();
}

TEST_F(DuePersone, ModificheACasoDaTuttiEDalTelefono)
{
    // The seed is new at each run, so 80 different steps are tried every time.
    aCaso(std::random_device{}(), 80);
}
