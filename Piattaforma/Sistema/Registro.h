#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QString>

// The program's log: one category per component, named "<subsystem>.<component>",
// written to standard error by Qt's own handler.
namespace sistema {

inline constexpr const char* sottosistemaApp = "it.tembrix.Zelbrani";
inline constexpr const char* sottosistemaWidget = "it.tembrix.Zelbrani.ZelbraniWidget";

// The category of a component ("Archivio", "AI", "Calendario", "Promemoria",
// "Condivisione", "Widget", "Errori", "Istantanea", "Spunta", "Dati", "Avvio",
// "Scorciatoia"), created once and kept for the life of the process. Thread-safe.
const QLoggingCategory& categoria(const char* componente, const char* sottosistema = sottosistemaApp);

// Writes the message at error level, exactly as given.
void errore(const QLoggingCategory& categoria, const QString& messaggio);

struct Voce {
    QString categoria;
    QtMsgType livello;
    QString messaggio;

    bool operator==(const Voce&) const = default;
};

// While alive, every line of our own categories, from any thread, is recorded here instead
// of being written out; other lines (Qt's own) go to the previous handler as before, which
// comes back at destruction. Captures may nest: the innermost one records.
class CatturaRegistro {
public:
    CatturaRegistro();
    ~CatturaRegistro();
    CatturaRegistro(const CatturaRegistro&) = delete;
    CatturaRegistro& operator=(const CatturaRegistro&) = delete;

    QList<Voce> voci() const;

private:
    static void gestore(QtMsgType livello, const QMessageLogContext& contesto, const QString& messaggio);

    QtMessageHandler precedente;
    CatturaRegistro* esterna;
    QList<Voce> registrate;
};

} // namespace sistema
