/*
 * Lets a test inspect how a coroutine ended without a try block of its own: the task is wrapped so
 * that its result or exception is stored, then the event loop runs until the wrapper finishes.
 */
#pragma once

#include "Supporto/Finche.h"

#include "Piattaforma/Linguaggio/Annullamento.h"
#include "Piattaforma/Linguaggio/ErroreGenerazione.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>

#include <exception>
#include <functional>
#include <optional>

// How a coroutine ended: its value, or what it threw.
template <typename T>
struct Esito {
    std::optional<T> valore;
    std::exception_ptr errore;

    // Rethrowing is how the stored exception gets its type back. Success and exceptions of other
    // types both give nullopt.
    std::optional<linguaggio::CasoErrore> caso() const
    {
        try {
            if (errore)
                std::rethrow_exception(errore);
        } catch (const linguaggio::ErroreGenerazione& e) {
            return e.caso();
        } catch (...) {
        }
        return std::nullopt;
    }

    bool annullato() const
    {
        try {
            if (errore)
                std::rethrow_exception(errore);
        } catch (const linguaggio::Annullato&) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

// Use this directly when the test must act while the task is still pending, for example to cancel
// it, and wait for it afterwards.
template <typename T>
QCoro::Task<Esito<T>> catturando(QCoro::Task<T> compito)
{
    Esito<T> esito;
    try {
        esito.valore = co_await compito;
    } catch (...) {
        esito.errore = std::current_exception();
    }
    co_return esito;
}

// Runs the event loop until the task ends, keeping what it threw.
template <typename T>
Esito<T> attendi(QCoro::Task<T> compito)
{
    return QCoro::waitFor(catturando(std::move(compito)));
}
