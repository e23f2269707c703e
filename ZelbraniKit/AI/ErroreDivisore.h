#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// Why a sentence could not be split; the text is the user's sentence.
class ErroreDivisore : public std::exception {
public:
    enum class Caso { nonDisponibile, modello };

    // The model cannot be used now.
    static ErroreDivisore nonDisponibile(const QString& perche);
    // The model was asked and failed.
    static ErroreDivisore modello(const QString& testo);

    Caso caso() const { return tipo; }
    QString descrizione() const { return QString::fromUtf8(testo); }
    const char* what() const noexcept override { return testo.constData(); }

    bool operator==(const ErroreDivisore& altro) const
    {
        return tipo == altro.tipo && testo == altro.testo;
    }

private:
    ErroreDivisore(Caso caso, const QString& descrizione);

    Caso tipo;
    QByteArray testo;
};
