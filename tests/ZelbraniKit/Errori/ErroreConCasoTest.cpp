/*
 * Defines a small error type on ErroreConCaso and checks its log text, its equality and the
 * sentence spiega picks for it. The enumeration's table supplies the case names, the factories
 * build the errors, and spiega turns one into words for the user while leaving an entry in the
 * captured log.
 */
#include "ZelbraniKit/Errori/ErroreConCaso.h"
#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Errori/Spiega.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

enum class CasoProva { conDettaglio, senza };

} // namespace

// Specialized at global scope, outside the unnamed namespace, and before the class that uses the
// enumeration as its template argument.
template <>
struct Enumerazione<CasoProva> {
    static constexpr std::array casi{
        std::pair{CasoProva::conDettaglio, "conDettaglio"},
        std::pair{CasoProva::senza, "senza"},
    };
};

namespace {

// An error type of a folder that Errori does not know, in the few lines a new one takes.
class ErroreProva : public ErroreConCaso<CasoProva> {
public:
    static ErroreProva conDettaglio(const QString& dettaglio)
    {
        return {Caso::conDettaglio, {{"dettaglio", dettaglio}}};
    }
    static ErroreProva senza() { return {Caso::senza}; }

    QString descrizione() const override { return "La descrizione di prova."; }
    // Only a failed save with a detail has its own sentence; an empty optional hands the choice
    // back to spiega.
    std::optional<QString> frase(AmbitoErrore ambito) const override
    {
        if (ambito != AmbitoErrore::salvataggio || caso() == Caso::senza)
            return std::nullopt;
        return "La frase di prova.";
    }

private:
    ErroreProva(Caso caso, const QList<Campo>& campi = {}) : ErroreConCaso("ErroreProva", caso, campi) { }
};

TEST(ErroreConCaso, NomeDelCasoDettaglioEUguaglianza)
{
    EXPECT_EQ(ErroreProva::conDettaglio("a \"b\"").testo(), "ErroreProva.conDettaglio(dettaglio: \"a \\\"b\\\"\")");
    EXPECT_EQ(ErroreProva::senza().testo(), "ErroreProva.senza");
    EXPECT_EQ(ErroreProva::senza().caso(), CasoProva::senza);
    EXPECT_EQ(ErroreProva::conDettaglio("a"), ErroreProva::conDettaglio("a"));
    EXPECT_NE(ErroreProva::conDettaglio("a"), ErroreProva::conDettaglio("b"));
    // An empty detail is still a detail, and the case differs too.
    EXPECT_NE(ErroreProva::conDettaglio(""), ErroreProva::senza());
}

// spiega asks the error first; where it has no sentence the area's own one is read.
TEST(ErroreConCaso, SpiegaChiedeLaFraseAllErrore)
{
    sistema::CatturaRegistro registro;
    EXPECT_EQ(spiega(ErroreProva::conDettaglio("x"), AmbitoErrore::salvataggio), "La frase di prova.");
    // A runtime_error has no sentence of its own, so it shows what the area says by default.
    EXPECT_EQ(spiega(ErroreProva::senza(), AmbitoErrore::salvataggio),
              spiega(std::runtime_error("x"), AmbitoErrore::salvataggio));
    EXPECT_EQ(spiega(ErroreProva::conDettaglio("x"), AmbitoErrore::letturaElenco),
              spiega(std::runtime_error("x"), AmbitoErrore::letturaElenco));
    // front() needs a non-empty list, hence the ASSERT; the first entry belongs to the first
    // spiega call above.
    ASSERT_FALSE(registro.voci().isEmpty());
    EXPECT_EQ(registro.voci().front().messaggio,
              "salvataggio: ErroreProva.conDettaglio(dettaglio: \"x\") · La descrizione di prova.");
}

} // namespace
