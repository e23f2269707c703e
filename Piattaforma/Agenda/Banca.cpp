/*
 * Holds what backends share: counting notices per kind, signing them with the committing handle,
 * and remembering grants given during this run. A backend emits cambiato after a commit, and the
 * constructor's own connection counts it before later listeners run. The remaining virtual methods
 * are defaults for backends without a server.
 */
#include "Piattaforma/Agenda/Banca.h"

#include "Piattaforma/Agenda/Occorrenze.h"
#include "Piattaforma/Agenda/Validazione.h"

namespace agenda {

Banca::Banca(QObject* parent) : QObject(parent)
{
    // Connected first, so that whoever emits, the count is right before anyone hears of it.
    connect(
        this, &Banca::cambiato, this,
        [this](const Cambio& cambio) {
            // Counter i belongs to bit i of the kind mask: a notice touching bits 0 and 2 raises
            // counters 0 and 2 and leaves 1 alone.
            for (std::size_t i = 0; i < generazioni_.size(); ++i)
                generazioni_[i] += cambio.tocca(1u << i) ? 1 : 0;
        },
        Qt::DirectConnection);
}

quint64 Banca::generazione(Cambio::Genere genere) const
{
    // Only a single bit finds its counter; a combined mask gives 0.
    for (std::size_t i = 0; i < generazioni_.size(); ++i)
        if (genere == 1u << i)
            return generazioni_[i];
    return 0;
}

// Keeps the previous author, so nested signatures unwind to the outer one.
Banca::Firma::Firma(Banca& banca, const void* autore) : banca_(banca), prima_(banca.autore_)
{
    banca_.autore_ = autore;
}

Banca::Firma::~Firma()
{
    banca_.autore_ = prima_;
}

void Banca::rileva()
{
}

unsigned Banca::generiDi(const Elenco& e)
{
    return (e.eventi ? Cambio::eventi : 0u) | (e.promemoria ? Cambio::promemoria : 0u);
}

unsigned Banca::generiDi(const QList<Modifica>& modifiche)
{
    unsigned generi = 0;
    for (const Modifica& m : modifiche)
        generi |= Cambio::genereDi(tipoDi(m.elemento));
    return generi;
}

void Banca::registraRisposta(const QString& programma, TipoEntita tipo, bool concesso)
{
    impostaAccesso(programma, tipo, concesso ? StatoAccesso::completo : StatoAccesso::negato);
}

void Banca::ricordaConcessione(const QString& programma, TipoEntita tipo)
{
    concessi_.insert({programma, static_cast<int>(tipo)});
}

StatoAccesso Banca::accessoInVigore(const QString& programma, TipoEntita tipo)
{
    const StatoAccesso registrato = accesso(programma, tipo);
    // A recorded refusal still wins: the remembered grant fills in only for an undecided state.
    if (registrato == StatoAccesso::nonDeterminato && concessi_.contains({programma, static_cast<int>(tipo)}))
        return StatoAccesso::completo;
    return registrato;
}

void Banca::controlla(Operazione, const QString&)
{
}

void Banca::datiCreazione(Elemento& e, const std::optional<Elemento>& attuale) const
{
    auto* p = std::get_if<Promemoria>(&e);
    if (!p)
        return;
    const auto* vecchio = attuale ? std::get_if<Promemoria>(&*attuale) : nullptr;
    // The stored date replaces whatever the caller put in the reminder; without an earlier
    // reminder the clock supplies it.
    p->creatoIl = vecchio ? vecchio->creatoIl : std::optional(orologio());
}

bool Banca::idAllaConferma() const
{
    return false;
}

QList<Evento> Banca::occorrenzeDi(const Evento& serie, const QDateTime& da, const QDateTime& a)
{
    return occorrenze(serie, da, a);
}

QString Banca::uid(const QString& id)
{
    return id;
}

StatoSincronia Banca::statoSincronia(const QString&)
{
    return {};
}

} // namespace agenda
