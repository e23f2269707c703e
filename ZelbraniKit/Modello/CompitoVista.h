#pragma once

#include "ZelbraniKit/Modello/ColoreEtichetta.h"
#include "ZelbraniKit/Modello/RuoloFattura.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

// A value copy of one task as views and the widget draw it. A light copy fills only
// the first eight fields; ordering and grouping read only fields 3 to 8, so both
// kinds order alike.
struct CompitoVista {
    QUuid id;
    QString titolo;
    QUuid progettoID;
    int postoProgetto;
    std::optional<QDateTime> scadenza;
    // False: the deadline lies at noon of its day.
    bool haOra;
    QDateTime creatoIl;
    int ordineManuale;
    QString nota;
    std::optional<ColoreEtichetta> colore;
    std::optional<QDateTime> attesaDal;
    QString attesaDa;
    QString relativo;
    std::optional<RuoloFattura> ruolo;
    // The task's own follow-up interval; 0 when the setting applies.
    int sollecitoGiorni;
    QString mailURL;
    int checklistFatte;
    int checklistTotali;

    bool operator==(const CompitoVista&) const = default;
};

size_t qHash(const CompitoVista& vista, size_t seme = 0);

template <>
struct std::hash<CompitoVista> {
    std::size_t operator()(const CompitoVista& vista) const noexcept { return qHash(vista); }
};
