/*
 * Checks the change notices a Deposito delivers: what kind of data they name, whether they count
 * as the handle's own, and how many come for a burst of commits. The same tests run on a memory
 * backend and on a file backend, each of which can also commit from outside the handle. A test
 * attaches an Avvisi collector, makes changes, asks the backend to look for outside ones where
 * needed, then turns the event loop until nothing is pending. The collector must be attached
 * before the loop turns, because notices are delivered from the loop and not by the call that
 * commits.
 */
#include "Aiuti.h"

#include "Piattaforma/Agenda/Attore.h"
#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/BancaMemoria.h"
#include "Piattaforma/Agenda/Deposito.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using namespace agenda;

namespace {

const QString kolva = QStringLiteral("it.tembrix.Zelbrani");

// Every notice a handle delivers.
class Avvisi {
public:
    explicit Avvisi(Deposito& d)
    {
        // contesto_ is the receiver, so the connection ends with the collector and the lambda
        // cannot run on a destroyed one.
        QObject::connect(&d, &Deposito::cambiato, &contesto_, [this](const Cambio& c) { ricevuti.push_back(c); });
    }
    // Runs the loop until the notices of what was committed so far have all come.
    void attendi(const Deposito& d)
    {
        // The empty check covers a change that is not yet flagged as pending. The 50 turns bound
        // the wait; running out is not reported here but shows in the callers' count of notices.
        for (int giro = 0; giro < 50 && (d.avvisoInAttesa() || ricevuti.empty()); ++giro)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    std::vector<Cambio> ricevuti;

private:
    QObject contesto_;
};

// The two backends a handle may stand on, each with a way to commit from outside this handle:
// another device on the memory database, another process's connection on the file.
struct Banche {
    virtual ~Banche() = default;
    virtual std::shared_ptr<Banca> banca() = 0;
    virtual void daFuori(const QString& elenco) = 0;
};

struct SuMemoria final : Banche {
    SuMemoria()
    {
        b->aggiungiSorgente(BancaMemoria::sorgenteLocale());
        for (TipoEntita t : {TipoEntita::evento, TipoEntita::promemoria})
            b->impostaAccesso(kolva, t, StatoAccesso::completo);
    }
    std::shared_ptr<Banca> banca() override { return b; }
    // The Attore works straight on the database, so the change carries no handle as its author.
    void daFuori(const QString& elenco) override { Attore(*b).creaPromemoria(elenco, QStringLiteral("da fuori")); }
    std::shared_ptr<BancaMemoria> b = std::make_shared<BancaMemoria>();
};

struct SuFile final : Banche {
    SuFile()
    {
        for (TipoEntita t : {TipoEntita::evento, TipoEntita::promemoria})
            b->impostaAccesso(kolva, t, StatoAccesso::completo);
    }
    std::shared_ptr<Banca> banca() override { return b; }
    void daFuori(const QString& elenco) override
    {
        Promemoria p;
        p.elenco = elenco;
        p.titolo = QStringLiteral("da fuori");
        altra.applica({{Modifica::Tipo::salva, p, true, 1}});
    }
    // Order matters in these members: the path needs the folder, and both connections need the
    // path. Destruction runs the other way, so altra is closed before the folder is deleted.
    QTemporaryDir cartella;
    QString percorso = cartella.filePath(QStringLiteral("Zelbrani/Agenda.sqlite"));
    std::shared_ptr<BancaFile> b = std::make_shared<BancaFile>(percorso);
    BancaFile altra{percorso};
};

class AvvisiDiOgniBanca : public ::testing::TestWithParam<bool> {
protected:
    AvvisiDiOgniBanca()
        : banche(GetParam() ? std::unique_ptr<Banche>(new SuFile) : std::unique_ptr<Banche>(new SuMemoria))
    {
        Elenco l = prova::elenco(QStringLiteral("Spesa"), QStringLiteral("locale"));
        lista = d.salvaElenco(l);
        Elenco c = prova::elenco(QStringLiteral("Lavoro"), QStringLiteral("locale"));
        c.eventi = true;
        c.promemoria = false;
        calendario = d.salvaElenco(c);
        // Uses up the notices of the two lists just saved, so that each test counts only its own.
        Avvisi(d).attendi(d);
    }

    Promemoria voce(const QString& titolo) const
    {
        Promemoria p;
        p.elenco = lista;
        p.titolo = titolo;
        return p;
    }
    Evento evento(int giorno) const
    {
        Evento e;
        e.elenco = calendario;
        e.titolo = QStringLiteral("riunione");
        e.inizio = QDateTime(QDate(2026, 3, giorno), QTime(9, 0), Qt::UTC);
        e.fine = e.inizio.addSecs(1800);
        return e;
    }

    std::unique_ptr<Banche> banche;
    // Must stay below banche, whose backend it takes when it is initialised; it is also destroyed
    // before it.
    Deposito d{banche->banca(), kolva};
    QString lista;
    QString calendario;
};

TEST_P(AvvisiDiOgniBanca, OgniAvvisoDiceCosaECambiatoEDaChi)
{
    struct Caso {
        const char* nome;
        std::function<void()> fai;
        unsigned generi;
        bool nostro;
    };
    // The rows run in order on the same handle, so a later one sees what the earlier ones left:
    // the calendar goes only after an event was saved in it. The access row sets the value that is
    // already there and still expects a notice.
    const std::vector<Caso> casi = {
        {"promemoria salvato", [&] { d.salva(voce(QStringLiteral("latte")), true); }, Cambio::promemoria, true},
        {"evento salvato", [&] { d.salva(evento(3), true); }, Cambio::eventi, true},
        {"elenco di promemoria rinominato",
         [&] {
             Elenco e = *d.elenco(lista);
             e.titolo = QStringLiteral("Spesa grande");
             d.salvaElenco(e);
         },
         Cambio::promemoria, true},
        {"calendario tolto", [&] { d.rimuoviElenco(calendario); }, Cambio::eventi, true},
        {"accesso cambiato",
         [&] { banche->banca()->impostaAccesso(kolva, TipoEntita::evento, StatoAccesso::completo); },
         Cambio::accessi | Cambio::eventi, false},
        {"promemoria scritto da fuori", [&] { banche->daFuori(lista); }, Cambio::promemoria, false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Avvisi avvisi(d);
        caso.fai();
        // Runs after our own commits too, which must not give a second notice for a change already
        // announced.
        banche->banca()->rileva();
        avvisi.attendi(d);
        ASSERT_EQ(avvisi.ricevuti.size(), 1u);
        const Cambio& c = avvisi.ricevuti.front();
        // Another process is seen as a change of anything.
        if (caso.nostro || !GetParam()) {
            EXPECT_EQ(c.generi, caso.generi);
        }
        EXPECT_TRUE(c.tocca(caso.generi));
        EXPECT_EQ(d.nostro(c), caso.nostro);
        EXPECT_EQ(c.autore != nullptr, caso.nostro) << "un autore è sempre di questo processo";
    }
}

TEST_P(AvvisiDiOgniBanca, CentoConfermeDiUnaRaffichaDannoUnAvvisoSolo)
{
    Avvisi avvisi(d);
    // The loop does not turn between these 100 commits, so their notices can merge into one that
    // carries both kinds.
    for (int i = 0; i < 50; ++i) {
        d.salva(voce(QStringLiteral("voce %1").arg(i)), true);
        d.salva(evento(1 + i % 28), true);
    }
    EXPECT_TRUE(d.avvisoInAttesa());
    avvisi.attendi(d);
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    EXPECT_EQ(avvisi.ricevuti.front().generi, unsigned(Cambio::eventi | Cambio::promemoria));
    EXPECT_TRUE(d.nostro(avvisi.ricevuti.front())) << "every change of the burst came from this handle";
    EXPECT_FALSE(d.avvisoInAttesa());

    d.salva(voce(QStringLiteral("nostra")), true);
    banche->daFuori(lista);
    banche->banca()->rileva();
    avvisi.attendi(d);
    // The collector still holds the notice of the first burst, so two in all means one for this
    // mixed burst.
    ASSERT_EQ(avvisi.ricevuti.size(), 2u);
    EXPECT_FALSE(d.nostro(avvisi.ricevuti.back())) << "one change from outside makes the burst not ours";
}

TEST_P(AvvisiDiOgniBanca, UnAltroDepositoNonPrendePerSueLeConfermeDiQuesto)
{
    Deposito secondo(banche->banca(), kolva);
    Avvisi avvisi(secondo);
    d.salva(voce(QStringLiteral("latte")), true);
    avvisi.attendi(secondo);
    ASSERT_EQ(avvisi.ricevuti.size(), 1u);
    EXPECT_FALSE(secondo.nostro(avvisi.ricevuti.front()));
    // The author is the address of the handle that committed, which is how two handles of one
    // program on the same backend are told apart.
    EXPECT_EQ(avvisi.ricevuti.front().autore, &d);
}

INSTANTIATE_TEST_SUITE_P(Banche, AvvisiDiOgniBanca, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& caso) { return caso.param ? "File" : "Memoria"; });

} // namespace
