/*
 * Checks the answers the permission object gives for each access status, with and without a grant
 * obtained earlier in the session. The fixture supplies the status through a callback and the
 * request through a coroutine, and counts calls to both, so the tests see when the status is read
 * and when a question is put. A session grant counts while the status is still undetermined; any
 * other status in the table overrides it. A refused or failing request must leave the object as it
 * was.
 */
#include "ZelbraniKit/Permessi/PermessoEventKit.h"
#include "Piattaforma/Agenda/Aiuti.h"

#include <gtest/gtest.h>

using agenda::StatoAccesso;
using prova::aspetta;

namespace {

struct CasoPermesso {
    StatoAccesso stato;
    bool concessoPrima;
    bool concesso;
    StatoAccesso mostrato;
    AzionePermesso azione;
    bool chiede;
};

void PrintTo(const CasoPermesso& c, std::ostream* os)
{
    *os << "stato " << int(c.stato) << (c.concessoPrima ? " con concessione" : " senza concessione");
}

class Permesso : public ::testing::TestWithParam<CasoPermesso> {
protected:
    // The status is read at every use: the count shows nothing is cached.
    PermessoEventKit permesso{[this] {
        // The callback reads fields declared after `permesso`, so it must not run before the
        // fixture is fully built.
        ++letture;
        return stato;
    }};
    StatoAccesso stato = StatoAccesso::nonDeterminato;
    int letture = 0;
    int richieste = 0;

    PermessoEventKit::Richiesta richiesta(bool risposta)
    {
        // The captures live in the lambda object and not in the coroutine frame, so the lambda has
        // to outlive the task it returns.
        return [this, risposta]() -> QCoro::Task<bool> {
            ++richieste;
            co_return risposta;
        };
    }
};

TEST_P(Permesso, OgniStatoConOSenzaConcessioneInQuestaSessione)
{
    const CasoPermesso c = GetParam();
    if (c.concessoPrima) {
        ASSERT_TRUE(aspetta(permesso.chiedi(richiesta(true))));
        // Obtaining the grant already counted one request while the status was undetermined, and
        // the last check counts just the request made under the status of the case.
        richieste = 0;
    }
    stato = c.stato;
    EXPECT_EQ(permesso.concesso(), c.concesso);
    EXPECT_EQ(permesso.statoMostrato(), c.mostrato);
    EXPECT_EQ(permesso.azione(), c.azione);
    // Undetermined without a grant expects true after one question; denied expects false with
    // none, although the supplied request would answer yes.
    EXPECT_EQ(aspetta(permesso.chiedi(richiesta(true))), c.concesso || c.chiede);
    EXPECT_EQ(richieste, c.chiede ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stati, Permesso,
    ::testing::Values(
        CasoPermesso{StatoAccesso::nonDeterminato, false, false, StatoAccesso::nonDeterminato, AzionePermesso::chiedi,
                     true},
        CasoPermesso{StatoAccesso::nonDeterminato, true, true, StatoAccesso::completo, AzionePermesso::nessuna, false},
        CasoPermesso{StatoAccesso::limitato, false, false, StatoAccesso::limitato, AzionePermesso::nessuna, false},
        CasoPermesso{StatoAccesso::limitato, true, false, StatoAccesso::limitato, AzionePermesso::nessuna, false},
        CasoPermesso{StatoAccesso::negato, false, false, StatoAccesso::negato, AzionePermesso::apriImpostazioni, false},
        CasoPermesso{StatoAccesso::negato, true, false, StatoAccesso::negato, AzionePermesso::apriImpostazioni, false},
        CasoPermesso{StatoAccesso::completo, false, true, StatoAccesso::completo, AzionePermesso::nessuna, false},
        CasoPermesso{StatoAccesso::completo, true, true, StatoAccesso::completo, AzionePermesso::nessuna, false},
        CasoPermesso{StatoAccesso::soloScrittura, false, false, StatoAccesso::soloScrittura,
                     AzionePermesso::apriImpostazioni, false},
        CasoPermesso{StatoAccesso::soloScrittura, true, false, StatoAccesso::soloScrittura,
                     AzionePermesso::apriImpostazioni, false}));

// Runs once without a parameter, so it must not call GetParam().
TEST_F(Permesso, LoStatoSiRileggeAOgniUso)
{
    stato = StatoAccesso::negato;
    EXPECT_FALSE(permesso.concesso());
    stato = StatoAccesso::completo;
    EXPECT_TRUE(permesso.concesso()) << "a change made on the settings page is seen at the next use";
    // Earlier checks have already read the status, so the count is compared with its value just
    // before the call.
    const int prima = letture;
    permesso.concesso();
    EXPECT_EQ(letture, prima + 1);
}

TEST_F(Permesso, UnoStatoSconosciutoOffreLeImpostazioni)
{
    EXPECT_EQ(PermessoEventKit::azione(static_cast<StatoAccesso>(7)), AzionePermesso::apriImpostazioni);
}

TEST_F(Permesso, UnaRichiestaRifiutataOFallitaNonCambiaNiente)
{
    EXPECT_FALSE(aspetta(permesso.chiedi(richiesta(false))));
    EXPECT_FALSE(permesso.concessoInSessione());
    EXPECT_EQ(permesso.azione(), AzionePermesso::chiedi);

    const auto fallisce = [this]() -> QCoro::Task<bool> {
        ++richieste;
        throw std::runtime_error("il sistema non risponde");
        // Never reached, but it makes the lambda a coroutine: the exception is then stored in the
        // task and thrown when awaited, not at the call.
        co_return true;
    };
    EXPECT_THROW(aspetta(permesso.chiedi(fallisce)), std::runtime_error);
    EXPECT_FALSE(permesso.concessoInSessione());
    EXPECT_EQ(permesso.statoMostrato(), StatoAccesso::nonDeterminato);
    // One refused request plus one that threw makes two, so neither stopped the next from being
    // put.
    EXPECT_EQ(richieste, 2) << "a refusal leaves asking possible";
}

} // namespace
