/*
 * Exercises the scripted model that other tests can use in place of a real one. Answers, errors
 * and cancellations are queued on the model and played back to the questions of its sessions,
 * while the model records what it was asked. Answers can also be held back and released, which
 * lets a test act while a question is pending.
 */
#include "Attesa.h"

#include "Piattaforma/Linguaggio/ModelloScriptato.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace linguaggio;

namespace {

class ModelloScriptatoProva : public ::testing::Test {
protected:
    // Declared before the session, which is created from it and, being destroyed first, does not
    // outlive it.
    ModelloScriptato modello;
    std::unique_ptr<SessioneLinguaggio> sessione = modello.nuovaSessione("Istruzioni");

    // The default token is made anew for each call, so cancelling one question cannot reach
    // another.
    QCoro::Task<ContenutoGenerato> chiedi(const QString& prompt,
                                          std::shared_ptr<Annullamento> a = Annullamento::nuovo())
    {
        return sessione->rispondi({prompt, SchemaGenerazione(Schema::testo()), true}, std::move(a));
    }
};

TEST_F(ModelloScriptatoProva, playsItsScriptInOrderAndRecordsWhatItWasAsked)
{
    // An object, although the question's schema asks for text: the scripted model hands over its
    // entries without checking them.
    modello.aggiungiRisposta(QJsonObject{{"n", 1}});
    modello.aggiungiErrore(ErroreGenerazione(CasoErrore::occupato, "occupato"));
    modello.aggiungiAnnullamento();
    modello.aggiungiRisposta("non controllata dallo schema");

    EXPECT_EQ(attendi(chiedi("uno")).valore->intero("n"), 1);
    EXPECT_EQ(attendi(chiedi("due")).caso(), CasoErrore::occupato);
    EXPECT_TRUE(attendi(chiedi("tre")).annullato());
    EXPECT_EQ(attendi(chiedi("quattro")).valore->valore(), QJsonValue("non controllata dallo schema"));
    // The script has four entries, so the fifth question finds it empty and fails with altro
    // instead of waiting. It is still recorded, as the count of five below shows.
    EXPECT_EQ(attendi(chiedi("cinque")).caso(), CasoErrore::altro);

    ASSERT_EQ(modello.chiamate().size(), 5);
    EXPECT_EQ(modello.chiamate()[0].istruzioni, "Istruzioni");
    EXPECT_EQ(modello.chiamate()[1].domanda.prompt, "due");
    EXPECT_EQ(modello.sessioniCreate(), 1);
}

TEST_F(ModelloScriptatoProva, reportsItsScriptedStateAndLocales)
{
    int cambi = 0;
    QObject::connect(&modello, &ModelloLinguaggio::disponibilitaCambiata, [&cambi] { ++cambi; });
    EXPECT_TRUE(modello.disponibilita().disponibile());

    modello.impostaDisponibilita(Disponibilita::no(MotivoIndisponibilita::modelloNonPronto));
    // Setting the same state again emits no signal, so the count stays at 1.
    modello.impostaDisponibilita(Disponibilita::no(MotivoIndisponibilita::modelloNonPronto));
    EXPECT_EQ(modello.disponibilita(), Disponibilita::no(MotivoIndisponibilita::modelloNonPronto));
    EXPECT_EQ(cambi, 1);

    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    EXPECT_TRUE(modello.supportaLocale(italiano));
    modello.impostaLocaleSupportato(false);
    EXPECT_FALSE(modello.supportaLocale(italiano));
    // Records each query in order, repeated ones included, whatever answer it got.
    EXPECT_EQ(modello.localiChiesti(), QList<QLocale>({italiano, italiano}));
}

TEST_F(ModelloScriptatoProva, holdsAnswersUntilReleased)
{
    modello.aggiungiRisposta(1);
    modello.trattieni();
    auto compito = catturando(chiedi("in attesa"));
    // Gives the pending call a turn of the event loop before the counts are read. A held question
    // is recorded when it is asked, not when it is answered.
    QCoreApplication::processEvents();
    EXPECT_EQ(modello.inAttesa(), 1);
    EXPECT_EQ(modello.chiamate().size(), 1);

    modello.rilascia();
    EXPECT_EQ(modello.inAttesa(), 1); // resumes from the event loop, not inside rilascia
    EXPECT_EQ(QCoro::waitFor(compito).valore->valore(), QJsonValue(1));
    EXPECT_EQ(modello.inAttesa(), 0);
}

// The script holds a single answer and the first question is cancelled while waiting. The second
// then receives that answer, so a cancelled question does not use up an entry of the script.
TEST_F(ModelloScriptatoProva, cancellingAHeldAnswerEndsOnlyThatOne)
{
    modello.aggiungiRisposta("prima");
    modello.trattieni();
    auto annullamento = Annullamento::nuovo();
    auto annullato = catturando(chiedi("annullata", annullamento));
    auto atteso = catturando(chiedi("attesa"));
    QCoreApplication::processEvents();
    ASSERT_EQ(modello.inAttesa(), 2);

    annullamento->annulla();
    EXPECT_TRUE(QCoro::waitFor(annullato).annullato());
    EXPECT_EQ(modello.inAttesa(), 1);

    modello.rilascia();
    EXPECT_EQ(QCoro::waitFor(atteso).valore->valore(), QJsonValue("prima"));
}

// The token is checked before anything else is noted: a question asked with a cancelled token ends
// as cancelled and leaves no trace in the list of calls.
TEST_F(ModelloScriptatoProva, anAlreadyCancelledCallIsNotRecorded)
{
    auto annullamento = Annullamento::nuovo();
    annullamento->annulla();
    EXPECT_TRUE(attendi(chiedi("mai", annullamento)).annullato());
    EXPECT_TRUE(modello.chiamate().isEmpty());
}

// The session notices that its model is gone and throws from the call itself, before there is a
// task to await.
TEST(ModelloScriptato, aSessionOutlivingItsModelFails)
{
    auto modello = std::make_unique<ModelloScriptato>();
    auto sessione = modello->nuovaSessione("Istruzioni");
    modello.reset();
    EXPECT_THROW(sessione->rispondi({"x", SchemaGenerazione(Schema::testo()), true}, Annullamento::nuovo()),
                 ErroreGenerazione);
}

} // namespace
