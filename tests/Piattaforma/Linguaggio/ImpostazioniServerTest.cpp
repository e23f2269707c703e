/*
 * Checks how server settings are read from storage and which model they lead to. An address must
 * point to this computer, and without an address the factory still returns a model, one that
 * reports itself as not activated and refuses questions. The stored settings live in a temporary
 * ini file, separate for each test.
 */
#include "Attesa.h"

#include "Piattaforma/Linguaggio/ImpostazioniServer.h"
#include "Piattaforma/Linguaggio/ModelloAssente.h"
#include "Piattaforma/Linguaggio/ModelloServerLocale.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace linguaggio;
using namespace std::chrono_literals;

namespace {

struct CasoIndirizzo {
    const char* nome;
    const char* indirizzo;
    bool locale;
};

class IndirizzoServer : public ::testing::TestWithParam<CasoIndirizzo> { };

// The check works on the parsed host and scheme, not on the text of the address, which is what the
// lookalike names in the table are there to prove.
TEST_P(IndirizzoServer, acceptsOnlyThisComputer)
{
    EXPECT_EQ(ImpostazioniServer::indirizzoLocale(QUrl(GetParam().indirizzo)), GetParam().locale);
}

// The whole IPv4 loopback block counts as local, also when it is mapped into IPv6, and localhost
// matches in any case. The wildcard address does not count, nor do host names that merely begin
// with a loopback address or with localhost. A loopback host under another scheme is refused too.
// The index is added to each test name because ipv6Mappato appears twice and gtest needs distinct
// names.
INSTANTIATE_TEST_SUITE_P(Indirizzi, IndirizzoServer,
                         ::testing::Values(CasoIndirizzo{"ipv4", "http://127.0.0.1:8080", true},
                                           CasoIndirizzo{"ipv4AltroLoopback", "http://127.5.6.7", true},
                                           CasoIndirizzo{"ipv6", "http://[::1]:11434", true},
                                           CasoIndirizzo{"ipv6Mappato", "http://[::ffff:127.0.0.1]:8080", true},
                                           CasoIndirizzo{"localhost", "http://localhost:11434/v1", true},
                                           CasoIndirizzo{"localhostMaiuscolo", "https://LOCALHOST", true},
                                           CasoIndirizzo{"reteLocale", "http://192.168.1.20:8080", false},
                                           CasoIndirizzo{"tuttiGliIndirizzi", "http://0.0.0.0:8080", false},
                                           CasoIndirizzo{"ipv6Mappato", "http://[::ffff:8.8.8.8]", false},
                                           CasoIndirizzo{"nome", "http://modello.example.com", false},
                                           CasoIndirizzo{"nomeCheInizia", "http://127.0.0.1.example.com", false},
                                           CasoIndirizzo{"localhostPrefisso", "http://localhost.example.com", false},
                                           CasoIndirizzo{"sottodominio", "http://api.localhost.example.com", false},
                                           CasoIndirizzo{"altroSchema", "ftp://127.0.0.1", false},
                                           CasoIndirizzo{"file", "file:///run/modello.sock", false},
                                           CasoIndirizzo{"vuoto", "", false},
                                           CasoIndirizzo{"senzaSchema", "127.0.0.1:8080", false}),
                         [](const auto& caso) { return std::string(caso.param.nome) + std::to_string(caso.index); });

class ImpostazioniSalvate : public ::testing::Test {
protected:
    // Declared before the settings, whose initializer asks it for the path. Members are destroyed
    // in reverse order, so the settings are written out while the directory still exists.
    QTemporaryDir cartella;
    QSettings impostazioni{cartella.filePath("prova.ini"), QSettings::IniFormat};
};

// A model name alone is not enough to set up a server: the address decides. The factory's result
// can be used without a null check here, because it is a real object that reports why it is
// unavailable.
TEST_F(ImpostazioniSalvate, withoutAnAddressNoModelIsSetUp)
{
    impostazioni.setValue("linguaggio/modello", "qwen");
    EXPECT_FALSE(ImpostazioniServer::leggi(impostazioni));

    const auto modello = ModelloLinguaggio::crea(impostazioni);
    EXPECT_TRUE(dynamic_cast<ModelloAssente*>(modello.get()));
    EXPECT_EQ(modello->disponibilita(), Disponibilita::no(MotivoIndisponibilita::nonAttivato));
}

TEST_F(ImpostazioniSalvate, readsAddressModelAndTimeLimit)
{
    // The surrounding spaces must be gone when the address is read; the expected URL below has
    // none.
    impostazioni.setValue("linguaggio/indirizzo", " http://127.0.0.1:8080 ");
    impostazioni.setValue("linguaggio/modello", "qwen2.5:7b");
    impostazioni.setValue("linguaggio/limiteSecondi", 30);

    const auto letto = ImpostazioniServer::leggi(impostazioni);
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->indirizzo, QUrl("http://127.0.0.1:8080"));
    EXPECT_EQ(letto->modello, "qwen2.5:7b");
    EXPECT_EQ(letto->limiteRisposta, 30s);
    EXPECT_TRUE(dynamic_cast<ModelloServerLocale*>(ModelloLinguaggio::crea(impostazioni).get()));
}

// Text that is not a number, zero and a negative value are each written over the previous one, and
// each time the limit stays at 120 seconds. A limit of zero therefore does not mean an answer that
// expires at once, nor one without a limit.
TEST_F(ImpostazioniSalvate, aTimeLimitThatIsNotAPositiveNumberKeepsTheDefault)
{
    impostazioni.setValue("linguaggio/indirizzo", "http://localhost:11434");
    for (const QVariant& limite : {QVariant("molto"), QVariant(0), QVariant(-5)}) {
        impostazioni.setValue("linguaggio/limiteSecondi", limite);
        EXPECT_EQ(ImpostazioniServer::leggi(impostazioni)->limiteRisposta, 120s);
    }
}

TEST(ModelloAssente, isNeverAvailableAndAnswersNothing)
{
    ModelloAssente modello;
    EXPECT_EQ(modello.disponibilita(), Disponibilita::no(MotivoIndisponibilita::nonAttivato));
    EXPECT_FALSE(modello.supportaLocale(QLocale(QLocale::Italian, QLocale::Italy)));
    // The error has to come out of the call itself. The task is not awaited, so an error stored in
    // it would go unseen and the line after the call would report a failure.
    try {
        modello.nuovaSessione("istruzioni")
            ->rispondi({"Frase: x", SchemaGenerazione(Schema::testo())}, Annullamento::nuovo());
        ADD_FAILURE() << "nessun errore";
    } catch (const ErroreGenerazione& errore) {
        EXPECT_EQ(errore.caso(), CasoErrore::nonDisponibile);
    }
}

} // namespace
