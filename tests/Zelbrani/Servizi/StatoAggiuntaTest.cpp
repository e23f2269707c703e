/*
 * Checks the state shared by the forms for adding: which ones are open, by token, and which
 * request is waiting. Opening and closing signal on each call, while requests signal only when the
 * value differs.
 */
#include "Zelbrani/Servizi/StatoAggiunta.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(StatoAggiunta, TwoFormsOpenUntilBothClose)
{
    StatoAggiunta stato;
    QSignalSpy aperte(&stato, &StatoAggiunta::aperteCambiate);
    const QUuid pannello = QUuid::createUuid();
    const QUuid foglio = QUuid::createUuid();
    EXPECT_FALSE(stato.qualcunaAperta());
    stato.apre(pannello);
    stato.apre(foglio);
    stato.chiude(pannello);
    EXPECT_TRUE(stato.qualcunaAperta());
    stato.chiude(QUuid::createUuid());
    EXPECT_EQ(stato.aperte(), QSet{foglio}) << "an unknown token changes nothing";
    stato.chiude(foglio);
    EXPECT_FALSE(stato.qualcunaAperta());
    // Two openings and three closings, counting the one with the unknown token.
    EXPECT_EQ(aperte.count(), 5) << "every call tells";
}

TEST(StatoAggiunta, RequestsChangeOnlyWithANewValue)
{
    StatoAggiunta stato;
    QSignalSpy richieste(&stato, &StatoAggiunta::richiestaCambiata);
    QSignalSpy dettature(&stato, &StatoAggiunta::richiestaDettaturaCambiata);
    const auto prima = StatoAggiunta::Richiesta::nuova(SceltaAggiunta::foto);
    stato.impostaRichiesta(prima);
    stato.impostaRichiesta(prima);
    EXPECT_EQ(richieste.count(), 1);
    // nuova gives a request that differs from the earlier one even with the same choice, so asking
    // for a photo twice is noticed twice.
    stato.impostaRichiesta(StatoAggiunta::Richiesta::nuova(SceltaAggiunta::foto));
    EXPECT_EQ(richieste.count(), 2) << "the same kind twice is still a change";
    EXPECT_EQ(stato.richiesta()->scelta, SceltaAggiunta::foto);

    // The counter starts at 0, so this sets 1 and the next line sets 1 again, which is no change.
    stato.impostaRichiestaDettatura(stato.richiestaDettatura() + 1);
    stato.impostaRichiestaDettatura(1);
    EXPECT_EQ(dettature.count(), 1);
}
