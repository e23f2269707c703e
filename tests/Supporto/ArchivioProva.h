/*
 * Supplies tests of the store with a recording observer, an in-memory store under a fixed clock,
 * and a snapshot of its values. The fixture's makers insert objects into the store's context and
 * do not save them; salva does that. Comparing a StatoArchivio taken before an operation with one
 * taken after shows whether stored values changed.
 */
#pragma once

#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

#include <gtest/gtest.h>

#include <functional>

// An observer that records each call, and may act when called.
class OsservatoreProva : public OsservatoreArchivio {
public:
    // The diary is not owned and may be null; observers given the same list record the order in
    // which they were called.
    explicit OsservatoreProva(QString chi, QStringList* registro = nullptr, std::function<void(Archivio&)> cosaFa = {})
        : nome(std::move(chi))
        , diario(registro)
        , azione(std::move(cosaFa))
    {
    }
    // The name is noted before the action runs, so calls that the action sets off come later in
    // the diary.
    void archivioCambiato(Archivio& a) override
    {
        ++chiamate;
        if (diario)
            diario->append(nome);
        if (azione)
            azione(a);
    }
    QString nome;
    QStringList* diario;
    std::function<void(Archivio&)> azione;
    int chiamate = 0;
};

// An in-memory store with a fixed clock (Friday 2026-03-13 10:00 in Rome) and calendar.
class ArchivioProva : public ::testing::Test {
protected:
    ArchivioProva() : archivio(std::shared_ptr<persistenza::Contenitore>(contenitoreInMemoria()))
    {
        // Both callbacks read the fields at each call, so a test that assigns adesso or calendario
        // changes what the store sees.
        archivio.orologio = [this] { return adesso; };
        archivio.calendario = [this] { return calendario; };
    }

    std::shared_ptr<Progetto> progetto(const QString& nome, int posto = 0, const QString& stato = "attivo")
    {
        auto p = std::make_shared<Progetto>();
        contesto().inserisci(p);
        p->nome = nome;
        p->posto = posto;
        p->statoRaw = stato;
        return p;
    }

    std::shared_ptr<Compito> compito(const QString& titolo, const std::shared_ptr<Progetto>& p = nullptr)
    {
        auto c = std::make_shared<Compito>();
        contesto().inserisci(c);
        c->titolo = titolo;
        c->impostaProgetto(p);
        return c;
    }

    std::shared_ptr<VoceDaSmistare> voce(const QString& testo, const QDateTime& arrivata)
    {
        auto v = std::make_shared<VoceDaSmistare>();
        contesto().inserisci(v);
        v->testo = testo;
        v->arrivataIl = arrivata;
        return v;
    }

    persistenza::Contesto& contesto() { return archivio.contesto(); }
    // On failure ASSERT_TRUE leaves only this function; the test goes on, marked as failed.
    void salva() { ASSERT_TRUE(archivio.scritto()); }
    // The next save fails the way a full disk would.
    void fallisciSalvataggio() { contesto().fallisciSalvataggi(); }

    // Declared before archivio so that the values its callbacks read outlive it.
    Calendario calendario{QTimeZone("Europe/Rome")};
    QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(9, 0), Qt::UTC);
    Archivio archivio;
};

// Every stored value of the store, to tell that an operation changed nothing.
struct StatoArchivio {
    std::vector<DatiProgetto> progetti;
    std::vector<DatiCompito> compiti;
    // Runs parallel to compiti, with a null id for a task that has no project.
    std::vector<QUuid> progettiDeiCompiti;
    std::vector<DatiVoceDaSmistare> voci;
    bool operator==(const StatoArchivio&) const = default;

    static StatoArchivio di(persistenza::Contesto& c)
    {
        // Holds copies of the plain data, so later changes to the live objects leave the snapshot
        // as it was.
        StatoArchivio s;
        for (const auto& p : c.tutti<Progetto>())
            s.progetti.push_back(*p);
        for (const auto& t : c.tutti<Compito>()) {
            s.compiti.push_back(*t);
            s.progettiDeiCompiti.push_back(t->progetto() ? t->progetto()->id : QUuid());
        }
        for (const auto& v : c.tutti<VoceDaSmistare>())
            s.voci.push_back(*v);
        return s;
    }
};
