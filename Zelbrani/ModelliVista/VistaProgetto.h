#pragma once

#include "Zelbrani/ModelliVista/ModelloRigaCompito.h"
#include "ZelbraniKit/Modello/StatoProgetto.h"
#include "ZelbraniKit/Modello/TipoLavoro.h"

#include <QString>
#include <QUuid>

#include <optional>

class Progetto;

// A value copy of one project as the dashboard draws it, taken at each recompute.
struct VistaProgetto {
    QUuid id;
    QString nome;
    QString coloreHex;
    int posto = 0;
    StatoProgetto stato = StatoProgetto::attivo;
    std::optional<TipoLavoro> tipo;
    bool condiviso = false;
    // The colour and short name the rows' project chip shows.
    ChipProgetto chip;

    static VistaProgetto di(const Progetto& progetto);
    bool operator==(const VistaProgetto&) const = default;
};
