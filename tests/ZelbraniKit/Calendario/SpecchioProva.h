/*
 * Test support for the calendar mirror: a spy adapter sits between the mirror and the real one,
 * records what passes through, and forwards it. The fixture builds store, preferences, spy and
 * mirror around one set of test values, handed over as lambdas that read the fixture at each call,
 * so a test can change them midway. A test usually fills the store, calls salva(), then avvia(),
 * edits events through `altro` to play the user, and looks at the store, the events and the spy's
 * tallies.
 */
#pragma once

#include "AgendaProva.h"

#include "ZelbraniKit/Calendario/SincronizzatoreScadenze.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QCoroSignal>
#include <QObject>

// The events adapter as the mirror sees it, counting every call; it can also hold the access
// request back, fail the read-back, or act just before a calendar lookup.
class AgendaSpia final : public QObject, public AgendaEventi {
    Q_OBJECT
public:
    explicit AgendaSpia(std::shared_ptr<AgendaEventKit> adattatore) : vera(std::move(adattatore)) { }

    QCoro::Task<bool> chiediAccesso() override
    {
        // Read once, on entry, so the flag must be set before the mirror asks. After that only
        // emitting accessoRilasciato resumes the request; clearing the flag does not.
        if (trattieniAccesso)
            co_await qCoro(this, &AgendaSpia::accessoRilasciato);
        co_return co_await vera->chiediAccesso();
    }
    QString calendarioScadenze() override
    {
        ++ricerche;
        // Runs before the forwarded lookup, so whatever the hook changes in the calendar is what
        // that lookup finds. It stays installed and fires on each later lookup too, until the test
        // empties it.
        if (primaDellaRicerca)
            primaDellaRicerca();
        return vera->calendarioScadenze();
    }
    std::map<QString, EventoScadenza> eventiDelCalendario() override
    {
        // Fails each read while it is set, not just the first one. Reads leave no tally, so
        // chiamate() does not move with them.
        if (letturaFallisce)
            throw *letturaFallisce;
        return vera->eventiDelCalendario();
    }
    QString salva(const EventoScadenza& evento, const std::optional<QString>& id) override
    {
        // Recorded before forwarding, so an attempt still shows when the real adapter throws.
        scritti.append(evento);
        return vera->salva(evento, id);
    }
    void rimuovi(const QString& id) override
    {
        rimossi.append(id);
        vera->rimuovi(id);
    }
    void conferma() override
    {
        ++conferme;
        vera->conferma();
    }
    void dimenticaCalendario() override { vera->dimenticaCalendario(); }
    bool scrittoDalProgramma(const QString& id) override { return vera->scrittoDalProgramma(id); }
    std::optional<QString> uidCondiviso(const QString& id) override { return vera->uidCondiviso(id); }

    // Every call the mirror made to the calendar, of any kind.
    int chiamate() const { return ricerche + int(scritti.size()) + int(rimossi.size()) + conferme; }
    // Clears the tallies only: a held access request, a failing read or a lookup hook stays as the
    // test set it.
    void azzera()
    {
        ricerche = conferme = 0;
        scritti.clear();
        rimossi.clear();
    }

    std::shared_ptr<AgendaEventKit> vera;
    bool trattieniAccesso = false;
    std::optional<ErroreAgenda> letturaFallisce;
    std::function<void()> primaDellaRicerca;
    int ricerche = 0;
    int conferme = 0;
    QList<EventoScadenza> scritti;
    QStringList rimossi;

signals:
    void accessoRilasciato();
};

// A store in memory and a memory database with full access, a mirror over the two, and
// "today" Friday 13 March 2026 in Rome. The mirror starts only when a test says so.
class SpecchioProva : public AgendaMemoria {
protected:
    SpecchioProva()
    {
        archivio->calendario = [this] { return calendario; };
    }

    // Builds a mirror without starting it and points `spia` at its new adapter, so tallies read
    // afterwards belong to the newest mirror. Pending removals are read back from the preferences,
    // which is how a second mirror picks up what the first one saved.
    std::shared_ptr<SincronizzatoreScadenze> nuovoSpecchio()
    {
        auto vera = std::shared_ptr<AgendaEventKit>(nuovoAdattatore());
        auto nuova = std::make_shared<AgendaSpia>(vera);
        auto s = std::make_shared<SincronizzatoreScadenze>(
            nuova, [this] { return calendario; },
            SincronizzatoreScadenze::rimozioniDaTesto(preferenze->testo(SincronizzatoreScadenze::chiaveRimozioni)),
            [this](const QStringList& r) {
                // Keeps one entry per save, in order, so a test can check the steps as well as the
                // final text in the preferences.
                salvataggiRimozioni.append(r);
                preferenze->scrivi(SincronizzatoreScadenze::testoDiRimozioni(r),
                                   SincronizzatoreScadenze::chiaveRimozioni);
            },
            false);
        s->orologio = [this] { return adesso; };
        s->dateChiaveAttive = [this] { return strumenti; };
        spia = nuova;
        return s;
    }

    void avvia()
    {
        specchio = nuovoSpecchio();
        // Blocks until the start has finished, so results can be checked on the next line.
        QCoro::waitFor(specchio->avvia(*archivio));
    }

    // A launch of its own: a new store facade over the same data, a new adapter, a new mirror.
    void riavvia()
    {
        archivio = std::make_shared<Archivio>(contenitore);
        // The hook set in the constructor went with the old store, so the new one needs it again
        // before the mirror starts.
        archivio->calendario = [this] { return calendario; };
        avvia();
    }

    std::shared_ptr<Progetto> progetto(const QString& nome)
    {
        auto p = std::make_shared<Progetto>();
        // Inserted but not yet written: the project reaches the container when the test calls
        // salva().
        archivio->contesto().inserisci(p);
        p->nome = nome;
        return p;
    }

    std::shared_ptr<Progetto> lavoro(const QString& nome, const std::optional<QDateTime>& riprese,
                                     const std::optional<QDateTime>& consegna)
    {
        auto p = progetto(nome);
        p->impostaTipo(TipoLavoro::foto);
        p->riprese = riprese;
        p->consegna = consegna;
        return p;
    }

    std::shared_ptr<Compito> compito(const QString& titolo, const std::shared_ptr<Progetto>& p,
                                     const std::optional<QDateTime>& scadenza, bool haOra)
    {
        auto c = std::make_shared<Compito>();
        archivio->contesto().inserisci(c);
        c->titolo = titolo;
        c->impostaProgetto(p);
        c->scadenza = scadenza;
        c->haOra = haOra;
        return c;
    }

    // A failed assertion leaves only this helper, not the calling test. Wrapping it also lets
    // fixture constructors save, where ASSERT macros cannot be used directly.
    void salva() { ASSERT_TRUE(archivio->scritto()); }

    QString idCalendario() const { return preferenze->testo(AgendaEventKit::chiaveID).value_or(QString()); }

    QList<agenda::Evento> eventiScadenze() { return eventiIn(idCalendario()); }

    std::optional<agenda::Evento> eventoDi(const Compito& c)
    {
        return c.eventoCalendarioID ? evento(*c.eventoCalendarioID) : std::nullopt;
    }

    // Moves an event as the user would in Calendar: same length, alarms untouched.
    void trascina(const QString& id, const QDateTime& inizio)
    {
        // The id must name an existing event. An hour-long one moved to 9:30 ends at 10:30. The
        // write goes through `altro`, past the spy, so it never counts as the mirror's own.
        agenda::Evento e = *evento(id);
        const qint64 durata = e.inizio.secsTo(e.fine);
        e.inizio = inizio;
        e.fine = inizio.addSecs(durata);
        altro.scrivi(e);
    }

    void trascinaAlGiorno(const QString& id, QDate giorno)
    {
        agenda::Evento e = *evento(id);
        e.tuttoIlGiorno = true;
        e.inizio = e.fine = QDateTime();
        e.giornoInizio = giorno;
        // The end day is exclusive: an event on 20 March runs from the 20th to the 21st.
        e.giornoFine = giorno.addDays(1);
        altro.scrivi(e);
    }

    // Must stay above `archivio`, whose initializer uses it: members are built in the order they
    // are declared.
    std::shared_ptr<persistenza::Contenitore> contenitore{contenitoreInMemoria()};
    std::shared_ptr<Archivio> archivio = std::make_shared<Archivio>(contenitore);
    std::shared_ptr<SincronizzatoreScadenze> specchio;
    std::shared_ptr<AgendaSpia> spia;
    QList<QStringList> salvataggiRimozioni;
    bool strumenti = true;
};
