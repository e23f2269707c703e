/*
 * Edits a memory database directly, by identifier. List changes go through one path: read a copy,
 * alter it, write the whole value back. Item moves and completions do the same with elemento and
 * scrivi, and an identifier that finds nothing there ends the call without a write.
 */
#include "Piattaforma/Agenda/Attore.h"

namespace agenda {

std::optional<Elenco> Attore::elenco(const QString& id) const
{
    for (const Elenco& e : banca_.elenchi()) {
        if (e.id == id)
            return e;
    }
    return std::nullopt;
}

void Attore::cambiaElenco(const QString& id, const std::function<void(Elenco&)>& cambio)
{
    auto e = elenco(id);
    if (!e)
        return;
    cambio(*e);
    banca_.scriviElenco(*e);
}

QString Attore::creaElenco(const QString& titolo, const QString& sorgente, TipoEntita tipo)
{
    Elenco e;
    e.titolo = titolo;
    e.sorgente = sorgente;
    // The list takes exactly one kind: with TipoEntita::evento, eventi is true and promemoria
    // false.
    e.eventi = tipo == TipoEntita::evento;
    e.promemoria = tipo == TipoEntita::promemoria;
    return banca_.scriviElenco(e);
}

void Attore::rinominaElenco(const QString& id, const QString& titolo)
{
    cambiaElenco(id, [&](Elenco& e) { e.titolo = titolo; });
}

void Attore::ricoloraElenco(const QString& id, const QString& colore)
{
    cambiaElenco(id, [&](Elenco& e) { e.colore = colore; });
}

void Attore::rendiSolaLettura(const QString& id, bool solaLettura)
{
    cambiaElenco(id, [&](Elenco& e) { e.modificabile = !solaLettura; });
}

void Attore::cancellaElenco(const QString& id)
{
    banca_.togliElenco(id);
}

QString Attore::creaPromemoria(const QString& elenco, const QString& titolo)
{
    Promemoria p;
    p.elenco = elenco;
    p.titolo = titolo;
    // Taken from the database's own clock, so a test that sets orologio decides this date too.
    p.creatoIl = banca_.orologio();
    return banca_.scrivi(p);
}

QString Attore::creaEvento(const QString& elenco, const QString& titolo, const QDateTime& inizio, const QDateTime& fine)
{
    Evento e;
    e.elenco = elenco;
    e.titolo = titolo;
    e.inizio = inizio;
    e.fine = fine;
    return banca_.scrivi(e);
}

QString Attore::scrivi(const Elemento& e)
{
    return banca_.scrivi(e);
}

void Attore::sposta(const QString& id, const QString& elenco)
{
    auto e = banca_.elemento(id);
    if (!e)
        return;
    // Both alternatives of Elemento have an elenco field, so one generic lambda serves events and
    // reminders.
    std::visit([&](auto& x) { x.elenco = elenco; }, *e);
    banca_.scrivi(*e);
}

void Attore::completa(const QString& id, bool fatto)
{
    auto e = banca_.elemento(id);
    // p points into e, so the change below is part of what scrivi receives; an event gives null
    // and stays untouched.
    auto* p = e ? std::get_if<Promemoria>(&*e) : nullptr;
    if (!p)
        return;
    p->completata = fatto;
    banca_.scrivi(*e);
}

void Attore::cancella(const QString& id)
{
    banca_.togli(id);
}

} // namespace agenda
