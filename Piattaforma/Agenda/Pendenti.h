#pragma once

#include "Piattaforma/Agenda/Modifica.h"

#include <QHash>
#include <QList>

#include <map>

namespace agenda {

// The changes waiting in a handle, in the order they were made; each is found at once by its
// identifier or its token, so that thousands of saves before one commit stay cheap.
class Pendenti {
public:
    const Modifica* perId(const QString& id) const;
    // Puts the change last, in place of the one with the same token if any.
    void metti(const Modifica& m);
    void togliGettone(Gettone g);
    void togliId(const QString& id);

    QList<Modifica> elenco() const;
    bool vuoto() const { return voci_.empty(); }
    void svuota();

    template <class F>
    void perOgni(F&& f) const
    {
        for (const auto& [posto, m] : voci_)
            f(m);
    }

private:
    void togli(std::map<quint64, Modifica>::iterator it);

    std::map<quint64, Modifica> voci_; // by order of arrival
    QHash<QString, quint64> perId_;
    QHash<Gettone, quint64> perGettone_;
    quint64 prossimo_ = 0;
};

} // namespace agenda
