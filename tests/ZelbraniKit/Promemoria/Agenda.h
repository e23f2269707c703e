/*
 * Gives the reminder tests a ready environment and a way to run coroutines from plain test code.
 * AgendaProva ties together one database, an actor for outside changes and a fake requester, and
 * builds the adapter over them when it is first asked for. Errors are turned into values for
 * comparison, and finisci() turns the event loop until a task ends, then passes its failure on.
 */
#pragma once

#include "Piattaforma/Agenda/Aiuti.h"
#include "Piattaforma/Agenda/Attore.h"
#include "Piattaforma/Agenda/BancaMemoria.h"
#include "ZelbraniKit/Promemoria/PromemoriaEventKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

inline void PrintTo(const ErrorePromemoria& errore, std::ostream* os)
{
    *os << errore.what();
}

namespace prova {

// The access granted in the database and the adapter must use this same identifier, or the grant
// would not apply to the adapter.
inline const QString kolva = QStringLiteral("it.tembrix.Zelbrani");

// The failure `f` throws as the reminders side names it.
inline std::optional<ErrorePromemoria> errorePromemoriaDi(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ErrorePromemoria& e) {
        return e;
    } catch (const std::exception& e) {
        // An exception of another kind fails the test here, since the empty result alone would
        // look like success.
        ADD_FAILURE() << "un altro errore: " << e.what();
        return std::nullopt;
    }
    return std::nullopt;
}

// A memory database with this computer's source and an iCloud account, Kolva allowed in,
// other people at work on it, and the adapter made on first use.
struct AgendaProva {
    AgendaProva()
    {
        banca->aggiungiSorgente(agenda::BancaMemoria::sorgenteLocale());
        banca->aggiungiSorgente(agenda::BancaMemoria::sorgenteICloud());
        banca->impostaAccesso(kolva, agenda::TipoEntita::promemoria, agenda::StatoAccesso::completo);
    }

    PromemoriaEventKit& adattatore() { return *condiviso(); }

    std::shared_ptr<PromemoriaEventKit> condiviso()
    {
        // Built late so that a test can change sources or access first; later calls return the
        // same adapter.
        if (!adattatore_) {
            adattatore_ = std::make_shared<PromemoriaEventKit>(banca, kolva, &richiedente);
            // A fixed zone keeps dates independent of the machine that runs the tests.
            adattatore_->calendario = [] { return Calendario(QTimeZone("Europe/Rome")); };
        }
        return adattatore_;
    }

    agenda::Promemoria promemoria(const QString& id)
    {
        const auto e = banca->elemento(id);
        // A missing or different item is recorded as a failure and an empty reminder is returned,
        // so the test goes on without reading an empty optional.
        EXPECT_TRUE(e && std::holds_alternative<agenda::Promemoria>(*e)) << id.toStdString();
        return e && std::holds_alternative<agenda::Promemoria>(*e) ? std::get<agenda::Promemoria>(*e)
                                                                   : agenda::Promemoria{};
    }

    QList<agenda::Promemoria> promemoriaIn(const QString& elenco) { return banca->promemoria({elenco}); }

    // The identifier of the only list with this title.
    QString elencoDi(const QString& titolo)
    {
        QStringList trovati;
        for (const agenda::Elenco& e : banca->elenchi()) {
            if (e.titolo == titolo)
                trovati.append(e.id);
        }
        EXPECT_EQ(trovati.size(), 1) << titolo.toStdString();
        // Gives an empty string when nothing was found, where first() would not be allowed.
        return trovati.value(0);
    }

    // Declared before `altri`, which is built from it; members are initialised in order of
    // declaration.
    std::shared_ptr<agenda::BancaMemoria> banca = std::make_shared<agenda::BancaMemoria>();
    agenda::Attore altri{*banca};
    RichiedenteFinto richiedente;

private:
    // Holds a raw pointer to `richiedente`. Being declared last, it is released first; a copy from
    // condiviso() must not outlive this object.
    std::shared_ptr<PromemoriaEventKit> adattatore_;
};

class AgendaInMemoria : public ::testing::Test, public AgendaProva { };

// Runs a task to its end on the event loop and rethrows its failure.
inline QCoro::Task<> seguiFino(QCoro::Task<> t, bool& finito, std::exception_ptr& errore)
{
    try {
        co_await std::move(t);
    } catch (...) {
        // Kept for the caller, because the exception has to be thrown from finisci() and not
        // inside this coroutine.
        errore = std::current_exception();
    }
    finito = true;
}

inline void finisci(QCoro::Task<> t)
{
    bool finito = false;
    std::exception_ptr errore;
    auto lavoro = seguiFino(std::move(t), finito, errore);
    QElapsedTimer orologio;
    orologio.start();
    // The task can resume just while events are processed. The limit of ten seconds turns a task
    // that hangs into a failed test.
    while (!finito && orologio.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(finito) << "il lavoro non è finito in tempo";
    if (errore)
        std::rethrow_exception(errore);
}

} // namespace prova
