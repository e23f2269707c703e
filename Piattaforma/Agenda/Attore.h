#pragma once

#include "Piattaforma/Agenda/BancaMemoria.h"

#include <functional>

namespace agenda {

// Another device or person working on a memory database: no access rules, no checks.
class Attore {
public:
    explicit Attore(BancaMemoria& banca) : banca_(banca) { }

    QString creaElenco(const QString& titolo, const QString& sorgente, TipoEntita tipo = TipoEntita::promemoria);
    void rinominaElenco(const QString& id, const QString& titolo);
    void ricoloraElenco(const QString& id, const QString& colore);
    void rendiSolaLettura(const QString& id, bool solaLettura = true);
    void cancellaElenco(const QString& id);

    QString creaPromemoria(const QString& elenco, const QString& titolo);
    QString creaEvento(const QString& elenco, const QString& titolo, const QDateTime& inizio, const QDateTime& fine);
    // Replaces the item with this value (or adds it when it has no identifier).
    QString scrivi(const Elemento& e);
    void sposta(const QString& id, const QString& elenco);
    void completa(const QString& id, bool fatto = true);
    void cancella(const QString& id);

private:
    std::optional<Elenco> elenco(const QString& id) const;
    void cambiaElenco(const QString& id, const std::function<void(Elenco&)>& cambio);

    BancaMemoria& banca_;
};

} // namespace agenda
