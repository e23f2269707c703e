#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <map>
#include <optional>
#include <string>

// Sets locale variables for a test and puts every one it touched back as it was.
class AmbienteLocale {
public:
    AmbienteLocale() = default;
    AmbienteLocale(const AmbienteLocale&) = delete;
    AmbienteLocale& operator=(const AmbienteLocale&) = delete;

    ~AmbienteLocale()
    {
        for (const auto& [nome, valore] : originali)
            scrivi(nome.c_str(), valore);
    }

    // Sets the variable, or unsets it for none.
    void imposta(const char* nome, const std::optional<QByteArray>& valore)
    {
        if (!originali.contains(nome))
            originali[nome] = qEnvironmentVariableIsSet(nome) ? std::optional(qgetenv(nome)) : std::nullopt;
        scrivi(nome, valore);
    }

private:
    static void scrivi(const char* nome, const std::optional<QByteArray>& valore)
    {
        if (valore)
            qputenv(nome, *valore);
        else
            qunsetenv(nome);
    }

    std::map<std::string, std::optional<QByteArray>> originali;
};
