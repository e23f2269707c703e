/*
 * Puts the sharing service under test on a store and reminder database held in memory, with a
 * wrapper between service and database that can fail or hold chosen calls. A test prepares
 * projects, saves, calls avvia() for the first pass and then passo() for each later one. Helpers
 * that act as other people write straight to the database, so the wrapper's planned failures and
 * counters don't touch them. Service, wrapper and preferences are shared pointers in the fixture,
 * which lets a test plan a failure or read a counter between passes.
 */
#pragma once

#include "Supporto/ArchivioProva.h"
#include "Supporto/Finche.h"
#include "ZelbraniKit/Promemoria/Agenda.h"

#include "ZelbraniKit/Condivisione/Condivisione.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Promemoria/ErrorePromemoria.h"

#include <QCoroTimer>

#include <chrono>

namespace prova {

// The real adapter over the memory database, with failures planned by operation ("voci",
// "creaElencoNuovo", ...) and, when given, by list; a read can be held until released.
class ElenchiProva final : public ElenchiPromemoria {
public:
    explicit ElenchiProva(std::shared_ptr<ElenchiPromemoria> vero) : vero_(std::move(vero)) { }

    QCoro::Task<bool> chiediAccesso() override { return vero_->chiediAccesso(); }
    QString elenco(const QString& nome) override { return vero_->elenco(nome); }
    QStringList elenchi(const QString& nome) override { return vero_->elenchi(nome); }
    QCoro::Task<QList<VocePromemoria>> voci(QString elenco) override
    {
        // Counted before the hold and the planned failure, so a read that waits or throws is
        // included.
        ++letture;
        if (trattieni) {
            // Cleared at once so that one request holds one read; trattenuta then tells the test
            // that the read has arrived. The wait suspends the coroutine instead of blocking,
            // which leaves the event loop free to run the test's call to rilascia().
            trattieni = false;
            trattenuta = true;
            while (trattenuta)
                co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        }
        // Checked after the hold, so a failure planned while the read waits still hits it.
        guasto("voci", elenco);
        co_return co_await vero_->voci(elenco);
    }
    void completa(const QString& id) override { vero_->completa(id); }
    QString scrivi(const VocePromemoria& voce, const QString& elenco) override
    {
        guasto("scrivi", elenco);
        // Unlike letture, this skips attempts stopped by a planned failure.
        ++scritture;
        return vero_->scrivi(voce, elenco);
    }
    void rimuovi(const QString& id) override
    {
        // The argument here is the reminder's identifier, not a list.
        guasto("rimuovi", id);
        vero_->rimuovi(id);
    }
    QList<ElencoPromemoria> tuttiGliElenchi() override
    {
        ++giri;
        guasto("tuttiGliElenchi", {});
        return vero_->tuttiGliElenchi();
    }
    // Passes straight through: these reads are not counted, held or failed.
    QCoro::Task<QList<VocePromemoria>> vociDaLeggere(QString elenco) override { return vero_->vociDaLeggere(elenco); }
    bool adotta(const QString& elenco) override { return vero_->adotta(elenco); }
    QString creaElencoNuovo(const QString& nome) override
    {
        // A list about to be made has no identifier yet, so a failure is aimed by title, as in
        // "creaElencoNuovo:Kolva · Due".
        guasto("creaElencoNuovo", nome);
        return vero_->creaElencoNuovo(nome);
    }
    void eliminaElencoNuovo(const QString& elenco) override
    {
        guasto("eliminaElencoNuovo", elenco);
        vero_->eliminaElencoNuovo(elenco);
    }
    std::optional<PostoPromemoria> dove(const QString& promemoria) override
    {
        guasto("dove", promemoria);
        return vero_->dove(promemoria);
    }
    void sposta(const QString& promemoria, const QString& in) override
    {
        guasto("sposta", promemoria);
        vero_->sposta(promemoria, in);
    }
    void rinomina(const QString& elenco, const QString& in) override
    {
        guasto("rinomina", elenco);
        vero_->rinomina(elenco, in);
    }

    // The held read notices at its next 5 ms check. Called before a read has arrived, it changes
    // nothing and the next read is still held.
    void rilascia() { trattenuta = false; }

    // "operation" or "operation:argument".
    QSet<QString> guasti;
    // The next read waits until rilascia().
    bool trattieni = false;
    bool trattenuta = false;
    int giri = 0;
    int letture = 0;
    int scritture = 0;

private:
    // A bare operation name fails it for any argument; "scrivi:X" fails it for argument X alone.
    // Entries are not used up, so the failure repeats until the test removes it.
    void guasto(const QString& op, const QString& argomento)
    {
        if (guasti.contains(op) || guasti.contains(op + u':' + argomento))
            throw ErrorePromemoria::nonSalvato(QStringLiteral("guasto di prova"));
    }

    std::shared_ptr<ElenchiPromemoria> vero_;
};

// A task's value once it has finished, its failure rethrown.
template <typename T>
T risultato(QCoro::Task<T> t)
{
    std::optional<T> valore;
    // Task and destination are passed as parameters, so the coroutine frame holds them rather than
    // the lambda object. The reference to valore requires that finisci() be done with the
    // coroutine before this function returns.
    finisci([](QCoro::Task<T> dentro, std::optional<T>& fuori) -> QCoro::Task<> {
        fuori = co_await std::move(dentro);
    }(std::move(t), valore));
    // Guards the dereference below in case the wait ended without a value.
    if (!valore)
        throw std::runtime_error("nessun valore");
    return *valore;
}

// A store, the memory database with other people at work on it, and sharing over both.
class Servizio : public ArchivioProva, public AgendaProva {
protected:
    Servizio()
    {
        elenchi = std::make_shared<ElenchiProva>(condiviso());
        archivio.aggiungiOsservatore(salvataggi);
    }

    // A pass still running uses the members and bases destroyed after this body, so it must end
    // first. Tests that never made a service have nothing to wait for.
    ~Servizio() override
    {
        if (servizio)
            finche([&] { return !servizio->lavoroInCorso(); });
    }

public:
    // Apart from avvia() so a test can hold the service before it starts. The clock reads adesso
    // at each call, so moving adesso moves the service's time too. A second call replaces the
    // service and keeps the same preferences.
    Condivisione& crea()
    {
        servizio = std::make_shared<Condivisione>(elenchi, memoria, [this] { return adesso; });
        return *servizio;
    }

    // Started on the store, its first pass over.
    Condivisione& avvia()
    {
        if (!servizio)
            crea();
        servizio->avvia(archivio);
        // Lets queued work begin before the question whether any is in progress. The check that
        // follows is an EXPECT because ASSERT can't be used in a function that returns a value.
        QCoreApplication::processEvents();
        EXPECT_TRUE(finche([&] { return !servizio->lavoroInCorso(); }));
        return *servizio;
    }

    // Needs crea() or avvia() first, since servizio is null until then.
    void passo() { finisci(servizio->allinea()); }

    // A list of somebody's on iCloud, as the program sees it.
    QString elencoDiAltri(const QString& titolo) { return altri.creaElenco(titolo, QStringLiteral("icloud")); }

    // Binds the project by hand, without the service. The title comes from the database, or from
    // the project's name when no list has that identifier. The caller still has to save.
    std::shared_ptr<Progetto> legato(const QString& nome, const QString& elenco, bool specchio = false, int posto = 0)
    {
        auto p = progetto(nome, posto);
        p->elencoCondiviso = titoloDi(elenco).value_or(nome);
        p->elencoCondivisoID = elenco;
        p->elencoSpecchio = specchio;
        return p;
    }

    // A reminder written as a phone would: no checks, any value.
    QString scriviAltrove(const QString& elenco, const QString& titolo, std::optional<QString> url = std::nullopt,
                          std::optional<QString> note = std::nullopt, bool fatto = false)
    {
        agenda::Promemoria p;
        p.elenco = elenco;
        p.titolo = titolo;
        p.url = std::move(url);
        p.note = std::move(note);
        p.completata = fatto;
        return banca->scrivi(p);
    }

    // Changes a reminder as the phone would.
    void cambiaAltrove(const QString& id, const std::function<void(agenda::Promemoria&)>& cambio)
    {
        // Edits a copy that keeps its identifier, so the write lands on the same reminder.
        agenda::Promemoria p = promemoria(id);
        cambio(p);
        banca->scrivi(p);
    }

    std::optional<QString> titoloDi(const QString& elenco)
    {
        for (const agenda::Elenco& e : banca->elenchi()) {
            if (e.id == elenco)
                return e.titolo;
        }
        return std::nullopt;
    }

    // Sorted, so tests compare contents and not database order; duplicate titles stay visible.
    QStringList titoliIn(const QString& elenco)
    {
        QStringList t;
        for (const auto& p : promemoriaIn(elenco))
            t << p.titolo;
        t.sort();
        return t;
    }

    // Leaves out tasks that the project still lists but that are no longer alive.
    std::vector<std::shared_ptr<Compito>> compitiDi(const Progetto& p)
    {
        std::vector<std::shared_ptr<Compito>> vivi;
        for (const auto& c : p.compiti()) {
            if (c->ancoraVivo())
                vivi.push_back(c);
        }
        return vivi;
    }

    QStringList idAvvisi() const
    {
        QStringList id;
        for (const auto& a : servizio->avvisi())
            id << a.id;
        return id;
    }

    std::shared_ptr<ElenchiProva> elenchi;
    std::shared_ptr<MemoriaInRAM> memoria = std::make_shared<MemoriaInRAM>();
    std::shared_ptr<OsservatoreProva> salvataggi = std::make_shared<OsservatoreProva>("prova");
    // Declared last and so released first, before the lists and preferences it was built on.
    std::shared_ptr<Condivisione> servizio;
};

} // namespace prova
