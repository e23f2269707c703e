/*
 * Keeps a child and its parent linked on both sides: the child holds its parent weakly, the
 * parent's list owns its children, so the two form no ownership cycle. Reads that hand out
 * changeable objects first report them to their context with segnala, while figliLetti skips that.
 * lasciaIlGenitore just sets a flag on the parent, and both list reads sweep before returning.
 */
#include "Piattaforma/Persistenza/Oggetto.h"

#include "Piattaforma/Persistenza/Contesto.h"

#include <algorithm>

namespace persistenza {

std::shared_ptr<Oggetto> Oggetto::genitore() const
{
    auto g = genitore_.lock();
    if (g && g->contesto_)
        g->contesto_->segnala(*g);
    return g;
}

const std::vector<std::shared_ptr<Oggetto>>& Oggetto::figli() const
{
    sfoltisciFigli();
    for (const auto& f : figli_)
        if (f->contesto_)
            f->contesto_->segnala(*f);
    return figli_;
}

std::vector<std::shared_ptr<const Oggetto>> Oggetto::figliLetti() const
{
    sfoltisciFigli();
    return {figli_.begin(), figli_.end()};
}

void Oggetto::impostaGenitore(const std::shared_ptr<Oggetto>& nuovo)
{
    // A deleted object has left its parent's list for good, even if someone still holds it.
    if (stato_ == Stato::cancellato || nuovo.get() == genitore_.lock().get())
        return;
    // The old parent must be left first: togliDalGenitore finds it through genitore_, which
    // poniGenitore overwrites.
    togliDalGenitore();
    poniGenitore(nuovo);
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

void Oggetto::lasciaIlGenitore()
{
    if (auto vecchio = genitore_.lock())
        vecchio->figliCancellati_ = true;
}

void Oggetto::sfoltisciFigli() const
{
    if (!figliCancellati_)
        return;
    std::erase_if(figli_, [](const auto& f) { return f->stato_ == Stato::cancellato; });
    figliCancellati_ = false;
}

void Oggetto::poniGenitore(const std::shared_ptr<Oggetto>& g)
{
    // Pointer and raw identity change together, because genitoreCambiato compares the identities
    // alone.
    genitore_ = g;
    idGenitore_ = g.get();
}

void Oggetto::salvaGenitore()
{
    genitoreSalvato_ = genitore_;
    idGenitoreSalvato_ = idGenitore_;
}

void Oggetto::tornaAlGenitoreSalvato()
{
    genitore_ = genitoreSalvato_;
    idGenitore_ = idGenitoreSalvato_;
}

} // namespace persistenza
