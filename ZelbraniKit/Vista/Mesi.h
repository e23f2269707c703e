#pragma once

#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Modello/CompitoVista.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <functional>
#include <vector>

// The key of a month section: overdue, one calendar month (1...12), or no deadline.
struct GruppoMese {
    enum class Tipo { inRitardo, mese, senzaData };
    Tipo tipo = Tipo::inRitardo;
    int anno = 0;
    int mese = 0;

    static GruppoMese inRitardo() { return {}; }
    static GruppoMese diMese(int anno, int mese) { return {Tipo::mese, anno, mese}; }
    static GruppoMese senzaData() { return {Tipo::senzaData, 0, 0}; }

    bool operator==(const GruppoMese&) const = default;
};

struct SezioneMese {
    GruppoMese gruppo;
    std::vector<CompitoVista> compiti;
    bool operator==(const SezioneMese&) const = default;
};

size_t qHash(const GruppoMese& gruppo, size_t seme = 0);
size_t qHash(const SezioneMese& sezione, size_t seme = 0);

template <>
struct std::hash<GruppoMese> {
    std::size_t operator()(const GruppoMese& gruppo) const noexcept { return qHash(gruppo); }
};

template <>
struct std::hash<SezioneMese> {
    std::size_t operator()(const SezioneMese& sezione) const noexcept { return qHash(sezione); }
};

// A project's tasks by month of their deadline. Pure.
namespace Mesi {

// Overdue first, then the months in calendar order, then the undated; no empty section.
// Inside each section the tasks keep the one task order.
std::vector<SezioneMese> raggruppa(const std::vector<CompitoVista>& compiti, const QDateTime& adesso,
                                   const Calendario& calendario);
// The month's name, with its year when that is not the current one.
QString titolo(const GruppoMese& gruppo, const QDateTime& adesso, const Calendario& calendario);

} // namespace Mesi
