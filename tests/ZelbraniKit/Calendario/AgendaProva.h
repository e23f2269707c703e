/*
 * Supplies the shared ground for calendar tests: printers for gtest messages, a helper that turns
 * a thrown ErroreAgenda into a value, and a fixture over an in-memory calendar database. The
 * fixture grants access in its constructor, and adapters built by it read the time zone and the
 * clock from its fields at the moment of use. A test can therefore change those fields, or the
 * database through a second actor, while an adapter is already running.
 */
#pragma once

#include "Piattaforma/Agenda/Aiuti.h"
#include "Piattaforma/Agenda/Attore.h"
#include "Piattaforma/Agenda/BancaMemoria.h"
#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Calendario/AgendaEventKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

inline void PrintTo(const ErroreAgenda& errore, std::ostream* os)
{
    *os << errore.what();
}
// gtest finds PrintTo through the namespace of the argument's type, and Qt can be built inside a
// namespace of its own; outside it these overloads could be missed.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& testo, std::ostream* os)
{
    *os << '"' << testo.toStdString() << '"';
}
inline void PrintTo(const QStringList& testi, std::ostream* os)
{
    *os << testi.join(" | ").toStdString();
}
QT_END_NAMESPACE

// The ErroreAgenda that `f` throws, or none.
inline std::optional<ErroreAgenda> erroreDi(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ErroreAgenda& e) {
        return e;
    }
    return std::nullopt;
}

// A memory database with an iCloud account and this computer, where Kolva has full access
// to events, and an events adapter over it. "Today" is Friday 13 March 2026 in Rome.
class AgendaMemoria : public ::testing::Test {
protected:
    AgendaMemoria()
    {
        banca->aggiungiSorgente(agenda::BancaMemoria::sorgenteICloud());
        banca->aggiungiSorgente(agenda::BancaMemoria::sorgenteLocale());
        concedi(agenda::StatoAccesso::completo);
    }

    void concedi(agenda::StatoAccesso stato) { banca->impostaAccesso(kolva, agenda::TipoEntita::evento, stato); }

    std::unique_ptr<AgendaEventKit> nuovoAdattatore()
    {
        auto a = std::make_unique<AgendaEventKit>(preferenze, banca, &utente);
        // The lambdas read the fixture's fields on each call, so a later change of calendario or
        // adesso reaches adapters already made. They hold this, so an adapter must not be used
        // after the fixture is gone.
        a->calendario = [this] { return calendario; };
        a->orologio = [this] { return adesso; };
        return a;
    }

    AgendaEventKit& agendaEventi()
    {
        if (!adattatore)
            adattatore = nuovoAdattatore();
        return *adattatore;
    }

    // The events the database holds, committed, by identifier.
    std::optional<agenda::Evento> evento(const QString& id)
    {
        const auto e = banca->elemento(id);
        if (!e || !std::holds_alternative<agenda::Evento>(*e))
            return std::nullopt;
        return std::get<agenda::Evento>(*e);
    }

    QList<agenda::Evento> eventiIn(const QString& calendarioID)
    {
        QList<agenda::Evento> fuori;
        for (const auto& e : banca->eventi({}, {}))
            if (e.elenco == calendarioID)
                fuori.append(e);
        return fuori;
    }

    QDateTime aRoma(int anno, int mese, int giorno, int ora, int minuto = 0) const
    {
        // Takes Rome wall-clock time and gives the UTC instant: 15:00 on 14 March 2026 becomes
        // 14:00Z.
        return QDateTime(QDate(anno, mese, giorno), QTime(ora, minuto), QTimeZone("Europe/Rome")).toUTC();
    }

    static EventoScadenza conOra(const QString& titolo, QDate giorno, QTime ora, QList<double> avvisi = {})
    {
        return {titolo, giorno, ora, std::move(avvisi), std::nullopt};
    }

    static EventoScadenza tuttoIlGiorno(const QString& titolo, QDate giorno)
    {
        return {titolo, giorno, std::nullopt, {}, std::nullopt};
    }

    const QString kolva = QString::fromUtf8(sistema::sottosistemaApp);
    std::shared_ptr<agenda::BancaMemoria> banca = std::make_shared<agenda::BancaMemoria>();
    // Refers to the object banca points to, so it must stay declared after banca.
    agenda::Attore altro{*banca};
    std::shared_ptr<MemoriaInRAM> preferenze = std::make_shared<MemoriaInRAM>();
    prova::RichiedenteFinto utente;
    Calendario calendario{QTimeZone("Europe/Rome")};
    QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(9, 0), Qt::UTC);
    std::unique_ptr<AgendaEventKit> adattatore;
};
