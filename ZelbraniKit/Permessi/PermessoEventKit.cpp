/*
 * Combines the access state reported by a supplied function with a grant remembered in this
 * object. concesso() joins the two, and the displayed state and the offered action build on it;
 * chiedi() looks for an answer already known and runs the request only when there is none.
 */
#include "ZelbraniKit/Permessi/PermessoEventKit.h"

using agenda::StatoAccesso;

PermessoEventKit::PermessoEventKit(Stato stato) : stato_(std::move(stato))
{
}

std::shared_ptr<PermessoEventKit> PermessoEventKit::per(std::shared_ptr<agenda::Banca> banca, QString programma,
                                                        agenda::TipoEntita tipo)
{
    // The lambda holds a share of banca, so the database object lives at least as long as this
    // permission.
    return std::make_shared<PermessoEventKit>(
        [banca = std::move(banca), programma = std::move(programma), tipo] { return banca->accesso(programma, tipo); });
}

bool PermessoEventKit::concesso() const
{
    const StatoAccesso s = stato_();
    // The remembered grant counts only while the state is undetermined: a later negato wins over
    // it.
    return s == StatoAccesso::completo || (s == StatoAccesso::nonDeterminato && concessoInSessione_);
}

StatoAccesso PermessoEventKit::statoMostrato() const
{
    return concesso() ? StatoAccesso::completo : stato_();
}

AzionePermesso PermessoEventKit::azione() const
{
    return concesso() ? AzionePermesso::nessuna : azione(stato_());
}

AzionePermesso PermessoEventKit::azione(StatoAccesso stato)
{
    switch (stato) {
    case StatoAccesso::nonDeterminato:
        return AzionePermesso::chiedi;
    case StatoAccesso::limitato:
    case StatoAccesso::completo:
        return AzionePermesso::nessuna;
    case StatoAccesso::negato:
    case StatoAccesso::soloScrittura:
        break;
    }
    return AzionePermesso::apriImpostazioni;
}

std::optional<bool> PermessoEventKit::rispostaSenzaChiedere() const
{
    const StatoAccesso prima = stato_();
    if (prima == StatoAccesso::completo || (prima == StatoAccesso::nonDeterminato && concessoInSessione_))
        return true;
    if (stato_() != StatoAccesso::nonDeterminato)
        return false;
    return std::nullopt;
}

QCoro::Task<bool> PermessoEventKit::chiedi(Richiesta richiesta)
{
    if (const auto risposta = rispostaSenzaChiedere())
        co_return *risposta;
    const bool si = co_await richiesta();
    // A no is not remembered here, so a state still undetermined leads to the request again next
    // time.
    if (si)
        concessoInSessione_ = true;
    co_return si;
}
