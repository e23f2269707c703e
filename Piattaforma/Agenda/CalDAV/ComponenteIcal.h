#pragma once

#include <QByteArray>
#include <QList>

#include <optional>
#include <vector>

namespace agenda {

// One component of an iCalendar text: its content lines as they came (unfolded) and its
// sub-components. A write changes the lines it means to change and leaves every other line,
// parameter and component as the server had it; libical alone would drop parameters it does
// not know. Lines come before sub-components when written back, as every client writes them.
struct ComponenteIcal {
    QByteArray tipo;
    QList<QByteArray> righe;
    std::vector<ComponenteIcal> figli;

    // Nothing when the text is not one well-nested component or passes the bounds.
    static std::optional<ComponenteIcal> leggi(const QByteArray& testo);
    // Folded at 75 octets with CRLF, as RFC 5545 asks.
    QByteArray testo() const;

    // The lines of this component (not of its children) with this property name.
    QList<QByteArray> proprieta(const QByteArray& nome) const;
    std::optional<QByteArray> prima(const QByteArray& nome) const;
    // Puts `nuove` where the first line of that name was (or at the end) and drops the others.
    void imposta(const QByteArray& nome, const QList<QByteArray>& nuove);
    void togli(const QByteArray& nome) { imposta(nome, {}); }

    std::vector<ComponenteIcal*> figliDi(const QByteArray& tipo);
    std::vector<const ComponenteIcal*> figliDi(const QByteArray& tipo) const;
};

// A content line's name (upper case), its parameters as written (";A=1;B=2") and its value.
QByteArray nomeDi(const QByteArray& riga);
QByteArray parametriDi(const QByteArray& riga);
QByteArray valoreDi(const QByteArray& riga);
// The value of one parameter, quotes taken off; nothing when absent.
std::optional<QByteArray> parametro(const QByteArray& riga, const QByteArray& nome);
// `nuova` with the parameters of `vecchia` that it does not set itself and that are not in `via`.
QByteArray conParametriDi(const QByteArray& nuova, const QByteArray& vecchia, const QList<QByteArray>& via);

} // namespace agenda
