#pragma once

#include "Piattaforma/Agenda/Elenco.h"
#include "Piattaforma/Agenda/Errore.h"
#include "Piattaforma/Agenda/Richiedente.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace prova {

inline agenda::Elenco elenco(const QString& titolo, const QString& sorgente, const QString& id = {})
{
    agenda::Elenco e;
    e.id = id;
    e.titolo = titolo;
    e.sorgente = sorgente;
    return e;
}

template <class T>
QCoro::Task<> esegui(QCoro::Task<T> t, std::optional<T>& fuori, std::exception_ptr& errore, QEventLoop& ciclo,
                     bool& finito)
{
    try {
        fuori = co_await std::move(t);
    } catch (...) {
        errore = std::current_exception();
    }
    finito = true;
    ciclo.quit();
}

// The code of the Errore that `f` throws.
inline agenda::CodiceErrore codiceDi(const std::function<void()>& f)
{
    try {
        f();
    } catch (const agenda::Errore& e) {
        return e.codice();
    }
    ADD_FAILURE() << "nessun errore";
    return agenda::CodiceErrore::interno;
}

// Runs a coroutine to its end in a nested loop and hands back its value or rethrows its error.
template <class T>
T aspetta(QCoro::Task<T> t)
{
    QEventLoop ciclo;
    std::optional<T> fuori;
    std::exception_ptr errore;
    bool finito = false;
    auto lavoro = esegui(std::move(t), fuori, errore, ciclo, finito);
    if (!finito) {
        QTimer::singleShot(10000, &ciclo, &QEventLoop::quit);
        ciclo.exec();
    }
    if (errore)
        std::rethrow_exception(errore);
    if (!fuori)
        throw std::runtime_error("la coroutine non è finita in tempo");
    return *fuori;
}

// Counts the emissions of one signal; `aspetta` runs the loop until one more arrives.
class Contatore {
public:
    template <class O, class S>
    Contatore(O* oggetto, S segnale)
    {
        QObject::connect(oggetto, segnale, &contesto_, [this] {
            ++volte;
            ciclo_.quit();
        });
    }

    bool aspetta(int ms = 5000)
    {
        const int prima = volte;
        QTimer::singleShot(ms, &ciclo_, &QEventLoop::quit);
        while (volte == prima && ciclo_.exec() == 0 && volte == prima && !scaduto(ms)) { }
        return volte > prima;
    }

    int volte = 0;

private:
    bool scaduto(int ms)
    {
        if (!orologio_.isValid())
            orologio_.start();
        return orologio_.hasExpired(ms);
    }
    QObject contesto_;
    QEventLoop ciclo_;
    QElapsedTimer orologio_;
};

// Answers every question the same way, counting them; may throw instead.
class RichiedenteFinto : public agenda::Richiedente {
public:
    bool risposta = true;
    bool lancia = false;
    int domande = 0;

    QCoro::Task<bool> chiedi(QString, agenda::TipoEntita) override
    {
        ++domande;
        if (lancia)
            throw std::runtime_error("richiesta interrotta");
        co_return risposta;
    }
};

} // namespace prova
