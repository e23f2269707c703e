#pragma once

#include "ZelbraniKit/Lingua/Enumerazione.h"

#include <QString>

// How a task's colour label is drawn.
enum class ModoColore { pallino, barra, sfondo, cerchio };

template <>
struct Enumerazione<ModoColore> {
    static constexpr std::array casi{
        std::pair{ModoColore::pallino, "pallino"},
        std::pair{ModoColore::barra, "barra"},
        std::pair{ModoColore::sfondo, "sfondo"},
        std::pair{ModoColore::cerchio, "cerchio"},
    };
};

// How much of a task's note a row shows.
enum class ModoNote { niente, unaRiga, tutto };

template <>
struct Enumerazione<ModoNote> {
    static constexpr std::array casi{
        std::pair{ModoNote::niente, "niente"},
        std::pair{ModoNote::unaRiga, "unaRiga"},
        std::pair{ModoNote::tutto, "tutto"},
    };
};

// How a project's tasks are grouped: by urgency or by month of their deadline.
enum class Raggruppamento { urgenza, mesi };

template <>
struct Enumerazione<Raggruppamento> {
    static constexpr std::array casi{
        std::pair{Raggruppamento::urgenza, "urgenza"},
        std::pair{Raggruppamento::mesi, "mesi"},
    };
};

// The application's appearance; following the system is stored as "sistema".
enum class Aspetto { comeIlMac, chiaro, scuro };

template <>
struct Enumerazione<Aspetto> {
    static constexpr std::array casi{
        std::pair{Aspetto::comeIlMac, "sistema"},
        std::pair{Aspetto::chiaro, "chiaro"},
        std::pair{Aspetto::scuro, "scuro"},
    };
};

QString nome(ModoColore modo);
QString nome(ModoNote modo);
QString nome(Raggruppamento modo);
QString nome(Aspetto aspetto);

// niente, unaRiga, tutto and round again.
ModoNote successivo(ModoNote modo);
// None when the system decides.
std::optional<bool> scuro(Aspetto aspetto);
