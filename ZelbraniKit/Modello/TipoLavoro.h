#pragma once

#include "ZelbraniKit/Lingua/Enumerazione.h"

#include <QString>

// The kind of a job project, stored in Progetto::tipoRaw.
enum class TipoLavoro { foto, video };

template <>
struct Enumerazione<TipoLavoro> {
    static constexpr std::array casi{
        std::pair{TipoLavoro::foto, "foto"},
        std::pair{TipoLavoro::video, "video"},
    };
};

QString nome(TipoLavoro tipo);
// The short badge shown on a job project.
QString segno(TipoLavoro tipo);
