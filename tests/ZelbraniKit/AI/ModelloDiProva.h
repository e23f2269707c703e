/*
 * Shared helpers for these tests: a scripted model installed for the length of a scope, Rome dates
 * and parsed JSON. The installed model is process-wide, so two holders alive at once would
 * overwrite each other.
 */
#pragma once

#include "Piattaforma/Linguaggio/Attesa.h"
#include "Piattaforma/Linguaggio/ModelloScriptato.h"
#include "StampaProva.h"
#include "ZelbraniKit/AI/DivisoreApple.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

// While alive, the scripted model stands in as the process's model.
struct ModelloDelProcesso {
    ModelloDelProcesso() { DivisoreApple::usaModello(modello); }
    ~ModelloDelProcesso() { DivisoreApple::usaModello(nullptr); }
    ModelloDelProcesso(const ModelloDelProcesso&) = delete;
    ModelloDelProcesso& operator=(const ModelloDelProcesso&) = delete;

    // Initialised before the constructor body runs, so there is a model to install.
    std::shared_ptr<linguaggio::ModelloScriptato> modello = std::make_shared<linguaggio::ModelloScriptato>();
};

class ConModelloScriptato : public ::testing::Test {
protected:
    ModelloDelProcesso usato;
    std::shared_ptr<linguaggio::ModelloScriptato>& modello = usato.modello;
};

inline Calendario roma()
{
    return Calendario(QTimeZone("Europe/Rome"));
}

inline QDateTime aRoma(int anno, int mese, int giorno, int ora = 0, int minuto = 0)
{
    // The arguments must name a real date and time, since the result is dereferenced unchecked.
    return *roma().data(anno, mese, giorno, ora, minuto);
}

inline QJsonValue json(const char* testo)
{
    const QJsonDocument documento = QJsonDocument::fromJson(testo);
    EXPECT_FALSE(documento.isNull()) << testo;
    return documento.isObject() ? QJsonValue(documento.object()) : QJsonValue(documento.array());
}
