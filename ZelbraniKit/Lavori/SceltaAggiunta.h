#pragma once

#include "ZelbraniKit/Modello/TipoLavoro.h"

#include <QString>

#include <optional>
#include <vector>

// What the "add" command creates: a plain project, a photo job or a video job.
enum class SceltaAggiunta { task, foto, video };

template <>
struct Enumerazione<SceltaAggiunta> {
    static constexpr std::array casi{
        std::pair{SceltaAggiunta::task, "task"},
        std::pair{SceltaAggiunta::foto, "foto"},
        std::pair{SceltaAggiunta::video, "video"},
    };
};

QString nome(SceltaAggiunta scelta);
// The choice's place counted from 1: the menu commands' digit.
int numero(SceltaAggiunta scelta);
// The kind of the new project; none for a plain one, and for every choice with the tools off.
std::optional<TipoLavoro> tipo(SceltaAggiunta scelta, bool strumentiAttivi);
std::vector<SceltaAggiunta> disponibili(bool strumentiAttivi);
