#pragma once

#include "Piattaforma/Persistenza/Oggetto.h"
#include "Piattaforma/Persistenza/Valore.h"

#include <concepts>
#include <memory>
#include <optional>
#include <tuple>

namespace persistenza {

// One stored field: its column name and where it lives in the data struct.
template <class D, class V>
struct Campo {
    const char* nome;
    V D::*membro;
};

template <class D, class V>
constexpr Campo<D, V> campo(const char* nome, V D::*membro)
{
    return {nome, membro};
}

// A stored type T whose fields are the struct D. D lists its fields with a static
// campi() returning a tuple of campo(...); a QUuid field `id` is what lookups by
// identifier find it by.
template <class D>
class Modello : public Oggetto, public D {
public:
    static QStringList colonne()
    {
        QStringList nomi;
        std::apply([&](const auto&... c) { (nomi.append(QString::fromLatin1(c.nome)), ...); }, D::campi());
        return nomi;
    }

    std::optional<QUuid> identita() const override
    {
        if constexpr (requires(const D& d) {
                          {
                              d.id
                              } -> std::convertible_to<QUuid>;
                      })
            return static_cast<const D&>(*this).id;
        else
            return std::nullopt;
    }

protected:
    std::vector<QVariant> valori() const override
    {
        std::vector<QVariant> v;
        const D& dati = *this;
        std::apply([&](const auto&... c) { (v.push_back(scrivi(dati.*(c.membro))), ...); }, D::campi());
        return v;
    }

    void caricaValori(const std::vector<QVariant>& v) override
    {
        D& dati = *this;
        std::size_t i = 0;
        std::apply([&](const auto&... c) { ((leggi(v.at(i++), dati.*(c.membro))), ...); }, D::campi());
    }

    bool cambiato() const override
    {
        if (!foto_)
            return true;
        const D& ora = *this;
        return std::apply([&](const auto&... c) { return !(uguali(ora.*(c.membro), (*foto_).*(c.membro)) && ...); },
                          D::campi());
    }
    void fotografa() override
    {
        if (foto_)
            *foto_ = static_cast<const D&>(*this);
        else
            foto_ = std::make_unique<D>(static_cast<const D&>(*this));
    }
    void scordaFoto() override { foto_.reset(); }
    void tornaAllaFoto() override
    {
        if (foto_)
            static_cast<D&>(*this) = *foto_;
    }

private:
    template <class V>
    static QVariant scrivi(const V& valore)
    {
        return Valore<V>::scrivi(valore);
    }
    template <class V>
    static void leggi(const QVariant& colonna, V& valore)
    {
        valore = Valore<V>::leggi(colonna);
    }

    // The last saved state, held only while the object may be changed: none before its first
    // save, nor for a saved row that nobody holds, whose fields are that state.
    std::unique_ptr<D> foto_;
};

} // namespace persistenza
