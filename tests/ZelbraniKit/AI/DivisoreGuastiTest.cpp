/*
 * Installs a model whose answer throws, runs one split through DivisoreApple for each kind of
 * exception, and checks what the caller gets back. Ordinary failures must all turn into the same
 * generic model error with one log entry, while a cancellation stays a cancellation and logs
 * nothing. The model is process-wide state, so it is set before each split and cleared right after
 * it.
 */
#include "ModelloDiProva.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/AI/ErroreDivisore.h"

#include <functional>

using namespace linguaggio;

namespace {

// A model whose every answer fails the way the test says, before or after a suspension.
class ModelloGuasto : public ModelloLinguaggio {
public:
    explicit ModelloGuasto(std::function<void()> comeFallisce) : guasto(std::move(comeFallisce)) { }

    Disponibilita disponibilita() const override { return Disponibilita::si(); }
    bool supportaLocale(const QLocale&) const override { return true; }
    std::unique_ptr<SessioneLinguaggio> nuovaSessione(const QString& istruzioni) override
    {
        return std::make_unique<Sessione>(istruzioni, guasto);
    }

private:
    struct Sessione : SessioneLinguaggio {
        Sessione(const QString& istruzioni, std::function<void()> comeFallisce)
            : SessioneLinguaggio(istruzioni)
            , guasto(std::move(comeFallisce))
        {
        }
        QCoro::Task<ContenutoGenerato> rispondi(Domanda, std::shared_ptr<Annullamento>) override
        {
            // Throws inside the coroutine body, so the exception is stored in the task and reaches
            // whoever awaits the answer, not the code that merely calls rispondi.
            guasto();
            co_return ContenutoGenerato();
        }
        std::function<void()> guasto;
    };

    std::function<void()> guasto;
};

struct NonStandard { };

// Whatever the model throws, the caller sees the splitter's own error or a cancellation.
TEST(DivisoreGuasti, everyFailureOfTheModelBecomesTheSplittersError)
{
    const struct {
        const char* caso;
        std::function<void()> guasto;
        bool annullato;
    } casi[] = {
        {"a standard error", [] { throw std::runtime_error("rotto"); }, false},
        {"something that is no standard error", [] { throw NonStandard(); }, false},
        {"a plain number", [] { throw 42; }, false},
        {"a cancellation", [] { throw Annullato(); }, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        DivisoreApple::usaModello(std::make_shared<ModelloGuasto>(c.guasto));
        // Created anew for each case and before the split, so the count of one below covers this
        // case alone.
        sistema::CatturaRegistro registro;
        DivisoreApple divisore([] { return roma(); });
        const auto esito = attendi(divisore.dividi("frase", {}, aRoma(2026, 3, 11), Annullamento::nuovo()));
        // Cleared before the assertions: a failed ASSERT returns from the test and would leave the
        // broken model installed for whatever runs next.
        DivisoreApple::usaModello(nullptr);

        ASSERT_FALSE(esito.valore);
        if (c.annullato) {
            EXPECT_TRUE(esito.annullato());
            EXPECT_TRUE(registro.voci().isEmpty());
            continue;
        }
        try {
            std::rethrow_exception(esito.errore);
        } catch (const ErroreDivisore& e) {
            EXPECT_EQ(e, ErroreDivisore::modello(DivisoreApple::erroreGenerico()));
        } catch (...) {
            ADD_FAILURE() << "not the splitter's error";
        }
        ASSERT_EQ(registro.voci().size(), 1);
        EXPECT_TRUE(registro.voci()[0].messaggio.startsWith("Divisione non riuscita: "));
    }
}

} // namespace
