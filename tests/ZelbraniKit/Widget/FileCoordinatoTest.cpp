/*
 * Exercises FileCoordinato's coordinated reads and writes through accedi, which picks leggi or
 * scrivi from a parameter. The parameterised tests run once per kind of access and check that the
 * body gets the path, that its result or exception reaches the caller, and that it never starts
 * when the folder is missing. The exclusion test then uses two threads and atomic flags to see
 * which pairs of accesses may overlap.
 */
#include "CartellaDiProva.h"

#include "ZelbraniKit/Widget/FileCoordinato.h"

#include <atomic>
#include <chrono>
#include <system_error>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Not derived from std::exception, so catching it with its code intact shows that the body's own
// exception came through unwrapped.
struct ErroreDelCorpo {
    int codice;
};

enum class Accesso { lettura, scrittura };

// The return type is deduced from both branches, so leggi and scrivi must return the same type for
// a given body or this does not compile.
template <typename Corpo>
auto accedi(Accesso accesso, const QString& file, Corpo&& corpo)
{
    if (accesso == Accesso::lettura)
        return FileCoordinato::leggi(file, std::forward<Corpo>(corpo));
    return FileCoordinato::scrivi(file, FileCoordinato::OpzioniScrittura::nessuna, std::forward<Corpo>(corpo));
}

class FileCoordinatoTest : public CartellaDiProva, public ::testing::WithParamInterface<Accesso> { };

TEST_P(FileCoordinatoTest, ilCorpoRiceveIlFileERestituisceOLancia)
{
    const QString file = percorso("istantanea.json");
    EXPECT_EQ(accedi(GetParam(), file, [](const QString& ricevuto) { return ricevuto; }), file);
    try {
        accedi(GetParam(), file, [](const QString&) -> int { throw ErroreDelCorpo{42}; });
        ADD_FAILURE() << "nessun errore";
    } catch (const ErroreDelCorpo& errore) {
        EXPECT_EQ(errore.codice, 42);
    }
    EXPECT_TRUE(nomi().isEmpty()) << "coordination writes nothing beside the files";
}

TEST_P(FileCoordinatoTest, senzaCartellaIlCorpoNonParte)
{
    bool partito = false;
    try {
        accedi(GetParam(), percorso("manca/istantanea.json"), [&partito](const QString&) { partito = true; });
        ADD_FAILURE() << "nessun errore";
    } catch (const std::system_error& errore) {
        EXPECT_EQ(errore.code(), std::errc::no_such_file_or_directory);
    }
    EXPECT_FALSE(partito);
}

INSTANTIATE_TEST_SUITE_P(, FileCoordinatoTest, ::testing::Values(Accesso::lettura, Accesso::scrittura),
                         [](const auto& caso) { return caso.param == Accesso::lettura ? "leggi" : "scrivi"; });

class EsclusioneTest : public CartellaDiProva { };

// A first thread holds one access while a second asks for another on a different
// file of the same folder: a write excludes everything, reads share.
TEST_F(EsclusioneTest, laScritturaEscludeLettureEScritture)
{
    struct Caso {
        Accesso primo;
        Accesso secondo;
        bool escluso;
    };
    const Caso casi[] = {
        {Accesso::scrittura, Accesso::lettura, true},
        {Accesso::lettura, Accesso::scrittura, true},
        {Accesso::scrittura, Accesso::scrittura, true},
        {Accesso::lettura, Accesso::lettura, false},
    };
    for (const Caso& caso : casi) {
        // Read as two digits: 10 is a write held while a read asks, 1 the reverse.
        SCOPED_TRACE(int(caso.primo) * 10 + int(caso.secondo));
        std::atomic<bool> dentroPrimo = false, dentroSecondo = false, rilascia = false;
        std::thread primo([&] {
            accedi(caso.primo, percorso("istantanea.json"), [&](const QString&) {
                dentroPrimo = true;
                // Gives up after 500 sleeps of 10 ms, about five seconds, so the first access ends
                // even if rilascia is never set.
                for (int i = 0; i < 500 && !rilascia; ++i)
                    std::this_thread::sleep_for(10ms);
            });
        });
        // The second thread may start only once the first is inside its body; otherwise it could
        // get in first and the result would mean nothing.
        while (!dentroPrimo)
            std::this_thread::yield();
        std::thread secondo(
            [&] { accedi(caso.secondo, percorso("spunte.json"), [&](const QString&) { dentroSecondo = true; }); });
        // An excluded pair uses up the whole 300 ms, while a shared one leaves the loop as soon as
        // the second body has run.
        for (int i = 0; i < 30 && !dentroSecondo; ++i)
            std::this_thread::sleep_for(10ms);
        EXPECT_EQ(dentroSecondo.load(), !caso.escluso);
        rilascia = true;
        primo.join();
        secondo.join();
        // Exclusion only delays: after the release the second body must have run in every case.
        EXPECT_TRUE(dentroSecondo);
    }
}

} // namespace
