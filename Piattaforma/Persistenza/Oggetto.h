#pragma once

#include <QUuid>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace persistenza {

class Contesto;

// Base of every stored object. Objects are plain C++ values with public fields;
// the context finds what changed by comparing them with their last saved state.
// Each object may have one parent (a to-one relationship whose inverse is the
// parent's list of children), kept in step on both sides as soon as it is set.
class Oggetto : public std::enable_shared_from_this<Oggetto> {
public:
    Oggetto() = default;
    Oggetto(const Oggetto&) = delete;
    Oggetto& operator=(const Oggetto&) = delete;
    virtual ~Oggetto() = default;

    // Inserted in a context (saved or not) and not deleted.
    bool ancoraVivo() const { return stato_ == Stato::nuovo || stato_ == Stato::salvato; }

    // What lookups by identifier find this object by; none for a type without an `id`.
    virtual std::optional<QUuid> identita() const { return std::nullopt; }

protected:
    // Both hand their objects out for changing, so the next save compares them.
    std::shared_ptr<Oggetto> genitore() const;
    const std::vector<std::shared_ptr<Oggetto>>& figli() const;
    // Read only: nothing reached this way is compared at the next save.
    std::shared_ptr<const Oggetto> genitoreLetto() const { return genitore_.lock(); }
    std::vector<std::shared_ptr<const Oggetto>> figliLetti() const;
    // Moves this object from its former parent's children to the new parent's.
    void impostaGenitore(const std::shared_ptr<Oggetto>& nuovo);

    // What a model type adds: its stored fields as column values, in schema order.
    virtual std::vector<QVariant> valori() const = 0;
    virtual void caricaValori(const std::vector<QVariant>& valori) = 0;
    virtual bool cambiato() const = 0;
    virtual void fotografa() = 0;
    virtual void tornaAllaFoto() = 0;
    virtual void scordaFoto() = 0;

private:
    friend class Contesto;
    enum class Stato { staccato, nuovo, salvato, cancellato };

    void togliDalGenitore();
    // A deleted child leaves its parent's list at the parent's next read of it, so that
    // deleting many children costs one pass over the list.
    void lasciaIlGenitore();
    void sfoltisciFigli() const;
    bool genitoreCambiato() const { return idGenitore_ != idGenitoreSalvato_; }
    void poniGenitore(const std::shared_ptr<Oggetto>& g);
    void salvaGenitore();
    void tornaAlGenitoreSalvato();

    Contesto* contesto_ = nullptr;
    // Handed out since the last save, or still held outside the context: only such
    // objects can have been changed, so only they are compared at a save.
    bool sospetto_ = false;
    Stato stato_ = Stato::staccato;
    bool suDisco_ = false;
    qint64 chiave_ = 0;
    int tabella_ = -1;
    std::weak_ptr<Oggetto> genitore_;
    std::weak_ptr<Oggetto> genitoreSalvato_;
    // Identities only, never dereferenced: comparing them needs no atomic lock().
    const Oggetto* idGenitore_ = nullptr;
    const Oggetto* idGenitoreSalvato_ = nullptr;
    mutable std::vector<std::shared_ptr<Oggetto>> figli_;
    mutable bool figliCancellati_ = false;
    // The identifier this object is filed under in its table's index, if filed.
    std::optional<QUuid> idIndicizzato_;
};

} // namespace persistenza
