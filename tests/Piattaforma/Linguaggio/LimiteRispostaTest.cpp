/*
 * Asks a question of a server that stays silent and checks that the request is still pending after
 * a second, for time limits at and beyond the range of an int. Each round ends by cancelling the
 * request.
 */
#include "Attesa.h"
#include "Supporto/ServerProva.h"

#include "Piattaforma/Linguaggio/ModelloServerLocale.h"

#include <QCoroTask>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace linguaggio;
using namespace std::chrono_literals;

namespace {

// A limit whose milliseconds do not fit an int once wrapped round to 704 ms; one that
// only just fits must not be touched either.
TEST(LimiteRisposta, aLongLimitNeverBecomesAShortOne)
{
    for (const std::chrono::milliseconds limite : {std::chrono::milliseconds(4294968000), 2147483647ms}) {
        SCOPED_TRACE(limite.count());
        ServerProva server([](const RichiestaRicevuta&) { return RispostaProva::muta(); });
        ImpostazioniServer impostazioni;
        impostazioni.indirizzo = server.indirizzo();
        impostazioni.limiteRisposta = limite;
        ModelloServerLocale modello(impostazioni);
        auto annullamento = Annullamento::nuovo();
        auto compito = catturando(modello.nuovaSessione("istruzioni")
                                      ->rispondi({"Frase: x", SchemaGenerazione(Schema::testo())}, annullamento));
        // Timing starts only after the request has arrived, so a slow connection does not use up
        // the second.
        ASSERT_TRUE(finche([&] { return !server.ricevuteSu("/v1/chat/completions").isEmpty(); }));

        QElapsedTimer orologio;
        orologio.start();
        // One second is longer than the 704 ms of a wrapped limit, so such a limit would end the
        // task inside this loop.
        while (!compito.isReady() && orologio.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(compito.isReady());

        annullamento->annulla();
        EXPECT_TRUE(QCoro::waitFor(std::move(compito)).annullato());
    }
}

} // namespace
