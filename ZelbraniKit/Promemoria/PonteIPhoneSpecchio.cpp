#include "ZelbraniKit/Promemoria/PonteIPhone.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Ordine/Resoconto.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// A row to write: the task it shows and the row, with the reminder to update or none.
struct Scrittura {
    QUuid compito;
    VocePromemoria riga;
};

CompitoVista vistaDi(const Compito& c, const Progetto& p)
{
    return CompitoVista{c.id,
                        c.titolo,
                        p.id,
                        p.posto,
                        c.scadenza,
                        c.haOra,
                        c.creatoIl,
                        c.ordineManuale,
                        QString(),
                        std::nullopt,
                        std::nullopt,
                        QString(),
                        QString(),
                        std::nullopt,
                        0,
                        QString(),
                        0,
                        0};
}

// The start of the minute that holds the instant, in the calendar's own clock.
QDateTime inizioMinuto(const QDateTime& istante, const Calendario& calendario)
{
    const QDateTime utc = istante.toUTC();
    return utc.addMSecs(-(qint64(calendario.componenti(utc).secondo) * 1000 + utc.time().msec()));
}

} // namespace

// Every open task of an active project that waits for nobody, by project, and each task's project.
struct PonteIPhone::Candidati {
    QHash<QUuid, QUuid> progettoDi;
    QHash<QUuid, std::shared_ptr<Progetto>> progetti;
    QHash<QUuid, std::vector<CompitoVista>> perProgetto;
};

// The row one project should have: its next task and that task's row.
struct PonteIPhone::Voluta {
    QUuid progetto;
    QUuid compito;
    VocePromemoria riga;
};

PonteIPhone::Candidati PonteIPhone::candidati(const std::vector<std::shared_ptr<const Compito>>& compiti)
{
    Candidati c;
    c.progettoDi.reserve(qsizetype(compiti.size()));
    for (const auto& compito : compiti) {
        const auto progetto = compito->progetto();
        if (!progetto)
            continue;
        c.progettoDi.insert(compito->id, progetto->id);
        if (compito->fatto || compito->inAttesa() || progetto->stato() != StatoProgetto::attivo)
            continue;
        c.progetti.insert(progetto->id, progetto);
        c.perProgetto[progetto->id].push_back(vistaDi(*compito, *progetto));
    }
    return c;
}

VocePromemoria PonteIPhone::riga(const CompitoVista& compito, const QString& progetto) const
{
    const Calendario cal = calendario_();
    InizioGiorni giorni(cal);
    return riga(compito, progetto, giorni);
}

VocePromemoria PonteIPhone::riga(const CompitoVista& compito, const QString& progetto, InizioGiorni& giorni)
{
    const QString link = prefissoLink + persistenza::testoUUID(compito.id);
    VocePromemoria r;
    r.titolo = compito.titolo + QStringLiteral(" \u00B7 ") + progetto;
    if (compito.scadenza)
        r.scadenza =
            compito.haOra ? inizioMinuto(*compito.scadenza, giorni.calendario()) : giorni.di(*compito.scadenza);
    r.url = link;
    r.note = notaSpecchio() + u'\n' + link;
    r.haOra = compito.scadenza && compito.haOra;
    return r;
}

bool PonteIPhone::uguali(const VocePromemoria& a, const VocePromemoria& b)
{
    return a.titolo == b.titolo && a.completata == b.completata && a.scadenza == b.scadenza && a.url == b.url
        && a.note == b.note;
}

// What one pass decided to do with the rows it read.
struct PonteIPhone::PianoSpecchio {
    std::vector<Scrittura> scritture;
    QStringList rimozioni;
    // Rows rewritten in place: their old memory of what was written no longer holds.
    QSet<QString> riscritte;
    bool estranee = false;
};

QCoro::Task<QStringList> PonteIPhone::specchio(QPointer<Archivio> archivio, QString elenco)
{
    const QPointer<PonteIPhone> vivo(this);
    const QList<VocePromemoria> lette = co_await elenchi_->voci(elenco);
    if (!vivo || !archivio)
        co_return QStringList();
    QStringList messaggi;
    const QSet<QString> spunteFallite = applicaSpunte(*archivio, lette, messaggi);
    const Candidati c = candidati(archivio->tuttiICompitiDaLeggere());
    const PianoSpecchio piano = pianifica(lette, c, spunteFallite);
    ciSonoEstranee = piano.estranee;
    const QHash<QString, VocePromemoria> scritte = esegui(piano, elenco, messaggi);
    ricorda(lette, scritte, piano.riscritte);
    co_return messaggi;
}

QSet<QString> PonteIPhone::applicaSpunte(Archivio& archivio, const QList<VocePromemoria>& lette, QStringList& messaggi)
{
    // Only a row this program wrote can mark a task done, and only the task it was written for:
    // anyone who shares the list could otherwise tick off any task by its link.
    QSet<QString> fallite;
    for (const VocePromemoria& r : lette) {
        if (!r.completata || !r.id || !righe_.contains(*r.id))
            continue;
        const auto compito = archivio.compito(righe_.value(*r.id));
        if (!compito || compito->fatto)
            continue;
        archivio.applicaSpunta(compito);
        compito->chiusaDaChecklist = false;
        if (!archivio.scritto()) {
            fallite.insert(*r.id);
            messaggi.append(localizza(
                "Non sono riuscito a segnare fatto «%@», spuntato sul telefono: riprovo al prossimo controllo.",
                {r.titolo}));
        }
    }
    return fallite;
}

std::vector<PonteIPhone::Voluta> PonteIPhone::volute(const Candidati& c) const
{
    // One calendar for the whole pass: each day's start is asked of it once.
    const Calendario cal = calendario_();
    InizioGiorni giorni(cal);
    std::vector<std::shared_ptr<Progetto>> progetti(c.progetti.begin(), c.progetti.end());
    std::sort(progetti.begin(), progetti.end(), [](const auto& a, const auto& b) {
        return a->posto != b->posto ? a->posto < b->posto : a->nome < b->nome;
    });
    std::vector<Voluta> volute;
    volute.reserve(progetti.size());
    for (const auto& p : progetti) {
        const std::vector<CompitoVista>& suoi = c.perProgetto.find(p->id).value();
        const CompitoVista& prossimo = suoi[Resoconto::posizioni(suoi, giorni).front()];
        volute.push_back({p->id, prossimo.id, riga(prossimo, p->nome, giorni)});
    }
    return volute;
}

PonteIPhone::PianoSpecchio PonteIPhone::pianifica(const QList<VocePromemoria>& lette, const Candidati& c,
                                                  const QSet<QString>& spunteFallite)
{
    const std::vector<Voluta> volute = this->volute(c);
    QHash<QUuid, std::size_t> volutaDi;
    for (std::size_t i = 0; i < volute.size(); ++i)
        volutaDi.insert(volute[i].progetto, i);
    QSet<QUuid> serviti;
    for (const QString& id : spunteFallite)
        serviti.insert(c.progettoDi.value(righe_.value(id)));

    PianoSpecchio piano;
    for (const VocePromemoria& r : lette) {
        if (!r.id || spunteFallite.contains(*r.id))
            continue;
        const auto compito = compitoDi(r);
        if (!compito) {
            piano.estranee = piano.estranee || !r.completata;
            continue;
        }
        if (diUnAltroComputer(r, *compito, c))
            continue;
        const auto progetto = c.progettoDi.constFind(*compito);
        const auto voluta = progetto == c.progettoDi.cend() ? volutaDi.cend() : volutaDi.constFind(*progetto);
        if (voluta == volutaDi.cend() || volute[*voluta].compito != *compito || serviti.contains(*progetto)) {
            piano.rimozioni.append(*r.id);
            continue;
        }
        serviti.insert(*progetto);
        righe_.insert(*r.id, *compito);
        const VocePromemoria& desiderata = volute[*voluta].riga;
        if (uguali(r, desiderata) || restaDiversa(r, desiderata))
            continue;
        VocePromemoria riscritta = desiderata;
        riscritta.id = r.id;
        piano.riscritte.insert(*r.id);
        piano.scritture.push_back({*compito, riscritta});
    }
    for (const Voluta& v : volute) {
        if (!serviti.contains(v.progetto))
            piano.scritture.push_back({v.compito, v.riga});
    }
    return piano;
}

// Another computer of the same person writes its own rows into the list: a row this program did
// not write here, for a task this store lacks or of a project shared with the other store, is
// that computer's to keep or remove, so neither removes what the other rewrites.
bool PonteIPhone::diUnAltroComputer(const VocePromemoria& r, const QUuid& compito, const Candidati& c) const
{
    if (righe_.contains(*r.id))
        return false;
    const auto progetto = c.progettoDi.constFind(compito);
    if (progetto == c.progettoDi.cend())
        return true;
    const auto p = c.progetti.constFind(*progetto);
    return p != c.progetti.cend() && (*p)->condiviso();
}

bool PonteIPhone::restaDiversa(const VocePromemoria& letta, const VocePromemoria& desiderata) const
{
    // The database keeps storing this row otherwise than it was written: a third write would
    // change nothing either.
    const auto scritta = scrittePrima.constFind(*letta.id);
    const auto prima = lettePrima.constFind(*letta.id);
    if (scritta == scrittePrima.cend() || *scritta != desiderata || prima == lettePrima.cend() || *prima != letta)
        return false;
    sistema::errore(sistema::categoria("Promemoria"),
                    QStringLiteral("Riga di «Prossime cose» diversa da quella scritta: non la riscrivo"));
    return true;
}

QHash<QString, VocePromemoria> PonteIPhone::esegui(const PianoSpecchio& piano, const QString& elenco,
                                                   QStringList& messaggi)
{
    QHash<QString, VocePromemoria> scritte;
    for (const Scrittura& s : piano.scritture) {
        try {
            const QString id = elenchi_->scrivi(s.riga, elenco);
            VocePromemoria senzaId = s.riga;
            senzaId.id.reset();
            scritte.insert(id, senzaId);
            righe_.insert(id, s.compito);
        } catch (const std::exception& errore) {
            messaggi.append(spiega(errore, AmbitoErrore::promemoria));
        }
    }
    for (const QString& id : piano.rimozioni) {
        try {
            elenchi_->rimuovi(id);
            righe_.remove(id);
        } catch (const std::exception& errore) {
            messaggi.append(spiega(errore, AmbitoErrore::promemoria));
        }
    }
    return scritte;
}

void PonteIPhone::ricorda(const QList<VocePromemoria>& lette, QHash<QString, VocePromemoria> scritte,
                          const QSet<QString>& riscritte)
{
    QHash<QString, VocePromemoria> nuoveLette;
    for (const VocePromemoria& r : lette) {
        if (r.id)
            nuoveLette.insert(*r.id, r);
    }
    righe_.removeIf([&](QHash<QString, QUuid>::iterator voce) {
        return !nuoveLette.contains(voce.key()) && !scritte.contains(voce.key());
    });
    // The stored form follows from the rows alone: unchanged rows need no new text.
    if (!righeConfrontate || righe_ != *righeConfrontate) {
        RigheSalvate salvate;
        for (auto it = righe_.cbegin(); it != righe_.cend(); ++it)
            salvate.insert(it.key(), persistenza::testoUUID(it.value()));
        if (salvate != righeSalvate_) {
            righeSalvate_ = salvate;
            salvaRighe_(salvate);
        }
        righeConfrontate = righe_;
    }
    for (auto it = scrittePrima.cbegin(); it != scrittePrima.cend(); ++it) {
        if (!scritte.contains(it.key()) && nuoveLette.contains(it.key()) && !riscritte.contains(it.key()))
            scritte.insert(it.key(), it.value());
    }
    scrittePrima = std::move(scritte);
    lettePrima = std::move(nuoveLette);
}
