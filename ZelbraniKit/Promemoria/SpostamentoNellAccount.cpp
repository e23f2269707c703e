/*
 * Moves the program's own lists from other sources into the CalDAV account through the sync
 * engine. daSpostare works out afresh what is left, spostaTutti takes those lists one after
 * another, and sposta turns each outcome into nothing or a message. Progress and result are kept
 * in inCorso_ and esito_, and cambiato is emitted after they change.
 */
#include "ZelbraniKit/Promemoria/SpostamentoNellAccount.h"

#include "Piattaforma/Agenda/BancaFile.h"
#include "ZelbraniKit/Errori/DescrizioneErrore.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Promemoria/ElencoFuoriDaICloud.h"

#include <QPointer>

#include <algorithm>

SpostamentoNellAccount::SpostamentoNellAccount(std::shared_ptr<agenda::Banca> banca, agenda::MotoreSincronia& motore,
                                               QString programma, QObject* genitore)
    : QObject(genitore)
    , banca_(std::move(banca))
    , motore_(motore)
    , programma_(std::move(programma))
{
    connect(banca_.get(), &agenda::Banca::cambiato, this, &SpostamentoNellAccount::daSpostareCambiato);
}

QList<agenda::Elenco> SpostamentoNellAccount::daSpostare() const
{
    const QString account = QString::fromLatin1(agenda::BancaFile::idAccount);
    const QList<agenda::Sorgente> sorgenti = banca_->sorgenti();
    // With sync off or no account source there is no destination, so nothing counts as waiting to
    // be moved.
    if (!motore_.impostazioni().attivo
        || std::none_of(sorgenti.begin(), sorgenti.end(), [&](const agenda::Sorgente& s) { return s.id == account; }))
        return {};
    QList<agenda::Elenco> fuori = banca_->elenchi();
    fuori.removeIf([&](const agenda::Elenco& e) {
        return e.sorgente == account || !e.modificabile || !ElencoFuoriDaICloud::èDiKolva(e, programma_);
    });
    return fuori;
}

QCoro::Task<> SpostamentoNellAccount::spostaTutti()
{
    // The flag is tested and set with no suspension between, so a second call during a move
    // returns at once.
    if (inCorso_)
        co_return;
    inCorso_ = true;
    esito_ = localizza("Spostamento nell'account CalDAV in corso…");
    emit cambiato();
    QPointer<SpostamentoNellAccount> vivo(this);
    QStringList problemi;
    // The set is fixed when the loop starts; lists that turn up during the waits are left for
    // another call.
    for (const agenda::Elenco& e : daSpostare()) {
        const std::optional<QString> problema = co_await sposta(e);
        // Once this object is gone, not even inCorso_ may be touched.
        if (!vivo)
            co_return;
        if (problema)
            problemi.append(*problema);
    }
    inCorso_ = false;
    esito_ = problemi.isEmpty() ? localizza("Gli elenchi e il calendario di Kolva ora sono nell'account CalDAV: "
                                            "arrivano sul telefono.")
                                : problemi.join(u' ');
    emit cambiato();
}

// nullopt means fully moved. Exceptions become text here, so one failed list does not stop the
// rest: with three lists and one failure, esito_ shows that one message.
QCoro::Task<std::optional<QString>> SpostamentoNellAccount::sposta(agenda::Elenco elenco)
{
    try {
        if (co_await motore_.spostaElenco(elenco.id))
            co_return std::nullopt;
        co_return localizza("«%@» non è ancora tutto sul server: resta anche su questo computer finché non arriva.",
                            {elenco.titolo});
    } catch (const std::exception& errore) {
        co_return localizza("«%@» non è stato spostato: %@", {elenco.titolo, descrizioneErrore(errore)});
    }
}
