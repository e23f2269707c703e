#include "Piattaforma/Persistenza/Oggetto.h"

#include <algorithm>

namespace persistenza {

void Oggetto::impostaGenitore(const std::shared_ptr<Oggetto>& nuovo)
{
    if (nuovo.get() == genitore_.lock().get())
        return;
    togliDalGenitore();
    genitore_ = nuovo;
    if (nuovo)
        nuovo->figli_.push_back(shared_from_this());
}

void Oggetto::togliDalGenitore()
{
    auto vecchio = genitore_.lock();
    if (!vecchio)
        return;
    auto& fratelli = vecchio->figli_;
    fratelli.erase(std::remove(fratelli.begin(), fratelli.end(), shared_from_this()), fratelli.end());
}

bool Oggetto::genitoreCambiato() const
{
    return genitore_.lock().get() != genitoreSalvato_.lock().get();
}

} // namespace persistenza
