#pragma once

#include "Piattaforma/Agenda/Banca.h"
#include "Piattaforma/Agenda/StatoAccesso.h"
#include "Piattaforma/Agenda/TipoEntita.h"
#include "ZelbraniKit/Permessi/AzionePermesso.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Decides whether the program may use one kind of data of the agenda database, what the
// user is shown about it and whether asking is still possible. The state is read afresh at
// every use, so a change made on the database's own settings page is seen at once; a grant
// given in this run counts even while the database still reports "not determined".
// Shared by its adapter and the Settings window. Main thread only.
class PermessoEventKit final {
public:
    using Stato = std::function<agenda::StatoAccesso()>;
    using Richiesta = std::function<QCoro::Task<bool>()>;

    explicit PermessoEventKit(Stato stato);
    // The recorded access of `programma` to `tipo` in the database.
    static std::shared_ptr<PermessoEventKit> per(std::shared_ptr<agenda::Banca> banca, QString programma,
                                                 agenda::TipoEntita tipo);

    agenda::StatoAccesso stato() const { return stato_(); }
    bool concessoInSessione() const { return concessoInSessione_; }
    // Only ever goes from false to true.
    void segnaConcesso() { concessoInSessione_ = true; }

    bool concesso() const;
    agenda::StatoAccesso statoMostrato() const;
    AzionePermesso azione() const;
    static AzionePermesso azione(agenda::StatoAccesso stato);

    // The answer that needs no question: true when access is there, false when the state is
    // decided otherwise (a refusal is never asked again); none when the user must be asked.
    std::optional<bool> rispostaSenzaChiedere() const;
    // Asks through `richiesta` only when rispostaSenzaChiedere() has no answer; its error
    // passes through unchanged and leaves everything as it was.
    QCoro::Task<bool> chiedi(Richiesta richiesta);

private:
    Stato stato_;
    bool concessoInSessione_ = false;
};
