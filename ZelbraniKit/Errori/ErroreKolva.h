#pragma once

#include "ZelbraniKit/Errori/AmbitoErrore.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <exception>
#include <optional>

// Base of the library's typed errors. Each one is a case of its type with an optional
// payload; logs show it the way the platform prints an error value, for instance
// `ErroreAgenda.nonSalvato("disco pieno")` or
// `FileSpunte.Errore.illeggibile(messoDaParteIn: "/a/b.json", causa: "…")`,
// and the user reads its descrizione() or, where it was caught, its frase().
class ErroreKolva : public std::exception {
public:
    // One payload value; an unlabelled payload has an empty label.
    struct Campo {
        QString etichetta;
        QString valore;
    };

    // Type, case and payload, with each payload text quoted and escaped.
    const QString& testo() const { return testoErrore; }
    // The Italian sentence, in the current language.
    virtual QString descrizione() const = 0;
    // The sentence the user reads when this error is caught in `ambito`; none leaves
    // the area's own sentence (see spiega).
    virtual std::optional<QString> frase(AmbitoErrore ambito) const;
    const char* what() const noexcept override { return testoUtf8.constData(); }

    // A name ("Tipo.caso") followed by its payload in brackets, if it has one.
    static QString comeTesto(const QString& nome, const QList<Campo>& campi);

protected:
    // The type as logs name it ("ErroreAgenda") and the case's name.
    ErroreKolva(const QString& tipo, const QString& caso, const QList<Campo>& campi = {});

private:
    QString testoErrore;
    QByteArray testoUtf8;
};
