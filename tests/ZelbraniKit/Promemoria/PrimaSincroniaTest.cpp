/*
 * Plays the orders in which a user can grant access, add an account, sync and move lists, then
 * checks where the app's two reminder lists and its deadlines calendar ended up. Each Ordine is a
 * row of steps that esegui runs in turn on one fixture. The two services and the sync engine share
 * a single BancaFile, so a sync changes what the services find, and their change callbacks meet in
 * the avvisi counter. Results are read from two sides: the bank tells which source a list lives
 * in, and Telefono tells what the server holds.
 */
#include "Piattaforma/Agenda/Aiuti.h"
#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/CalDAV/MotoreSincronia.h"
#include "Piattaforma/Agenda/CalDAV/Telefono.h"
#include "Supporto/Finche.h"
#include "Supporto/RadicaleProva.h"
#include "ZelbraniKit/Calendario/AgendaEventKit.h"
#include "ZelbraniKit/Calendario/ErroreAgenda.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Promemoria/PromemoriaEventKit.h"
#include "ZelbraniKit/Promemoria/SpostamentoNellAccount.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const QString kolva = QStringLiteral("it.tembrix.Zelbrani");
const QString idAccount = QString::fromLatin1(agenda::BancaFile::idAccount);
// Order matters, since the code below picks by index: 0 and 1 are asked of the reminders service,
// and 2 is the title expected for the deadlines calendar.
const QStringList nostri{QStringLiteral("Da smistare"), QStringLiteral("Prossime cose"), QStringLiteral("Scadenze")};
// Kept out of nostri, so doveStanno skips it and the filled case checks it separately.
const QString specchio = QStringLiteral("Kolva \u00B7 Casa");
const QString daFare = QStringLiteral("Comprare il pane");
const QString scadenza = QStringLiteral("Consegna del progetto");

enum class Passo {
    account, // the account set up on its page; its first sync not yet run
    spento, // the account turned off again
    accesso, // the user grants access to calendars and reminders
    attesa, // the services look for their lists and must wait
    cerca, // the services look for their lists and find or make them
    sincronia, // one complete sync of the account
    riempi, // a mirror list made, a reminder and a deadline written, all on this computer
    sposta, // the one-step move of Kolva's lists and calendar into the account
};

struct Ordine {
    // Becomes the suffix of the GoogleTest name, so it must be unique and hold no spaces.
    const char* nome;
    std::vector<Passo> passi;
    // Where Kolva's lists and calendar end up: the account, or this computer.
    bool nellAccount;
    // Whether a reminder and a deadline were written into them on this computer.
    bool riempito = false;
};

void PrintTo(const Ordine& o, std::ostream* os)
{
    *os << o.nome;
}

// Kolva's own lists and calendar against a Radicale account, in the orders a user meets.
class PrimaSincronia : public ::testing::TestWithParam<Ordine> {
protected:
    // The bank comes before the engine and both services because each takes a share of it. A
    // failed ASSERT here makes GoogleTest skip the test body.
    void SetUp() override
    {
        ASSERT_TRUE(radicale.pronto()) << radicale.registro().toStdString();
        banca = std::make_shared<agenda::BancaFile>(cartella.filePath(QStringLiteral("Agenda.sqlite")));
        motore =
            std::make_unique<agenda::MotoreSincronia>(banca, cartella.filePath(QStringLiteral("account.json")), rete);
        motore->impostaRegole(RadicaleProva::senzaAttese());
        promemoria = std::make_shared<PromemoriaEventKit>(banca, kolva);
        eventi = std::make_shared<AgendaEventKit>(std::make_shared<MemoriaInRAM>(), banca, nullptr, kolva);
        promemoria->quandoCambia = [this] { ++avvisi; };
        eventi->quandoCambia = [this] { ++avvisi; };
    }

    agenda::ImpostazioniAccount impostazioni(bool attivo) const
    {
        return RadicaleProva::account(radicale.indirizzo(), attivo);
    }

    // How many of the three had to wait for the account.
    int cerca()
    {
        int attese = 0;
        // Only the two service error types are caught. A case other than inAttesaAccount is
        // reported as a failure yet still counted as a wait; any other exception leaves cerca.
        const auto prova = [&](const std::function<void()>& f) {
            try {
                f();
            } catch (const ErrorePromemoria& e) {
                EXPECT_EQ(e.caso(), ErrorePromemoria::Caso::inAttesaAccount) << e.descrizione().toStdString();
                ++attese;
            } catch (const ErroreAgenda& e) {
                EXPECT_EQ(e.caso(), ErroreAgenda::Caso::inAttesaAccount) << e.descrizione().toStdString();
                ++attese;
            }
        };
        prova([&] { promemoria->elenchi(nostri[0]); });
        prova([&] { promemoria->elenco(nostri[1]); });
        prova([&] { eventi->calendarioScadenze(); });
        return attese;
    }

    // A failed ASSERT leaves only this function, so the caller has to look at HasFatalFailure
    // after each step.
    void esegui(Passo p)
    {
        switch (p) {
        case Passo::account:
        case Passo::spento:
            // Both steps send the same settings and differ only in the active flag; a truthy
            // result counts as failure.
            ASSERT_FALSE(motore->impostaAccount(impostazioni(p == Passo::account)));
            break;
        case Passo::accesso:
            for (agenda::TipoEntita t : {agenda::TipoEntita::evento, agenda::TipoEntita::promemoria})
                banca->impostaAccesso(kolva, t, agenda::StatoAccesso::completo);
            break;
        case Passo::attesa:
            EXPECT_EQ(cerca(), 3) << "made now, they would stay on this computer";
            break;
        case Passo::cerca:
            EXPECT_EQ(cerca(), 0);
            break;
        case Passo::riempi:
            riempi();
            break;
        case Passo::sposta:
            sposta();
            break;
        case Passo::sincronia: {
            // The counter runs over the whole test, so earlier steps may already have raised it.
            // Only a rise past this value shows that this sync reached the services.
            const int prima = avvisi;
            ASSERT_EQ(prova::aspetta(motore->sincronizzaOra()), agenda::EsitoCorsa::completa)
                << banca->statoSincronia(idAccount).problema.toStdString();
            EXPECT_TRUE(finche([&] { return avvisi > prima; })) << "the services are told to look again";
            break;
        }
        }
    }

    // Needs access already granted, and relies on both lookups giving a local place, so it runs
    // before the account step.
    void riempi()
    {
        promemoria->creaElencoNuovo(specchio);
        agenda::Promemoria r;
        r.elenco = promemoria->elenchi(nostri[0]).first();
        r.titolo = daFare;
        agenda::Evento e;
        e.elenco = eventi->calendarioScadenze();
        e.titolo = scadenza;
        e.tuttoIlGiorno = true;
        e.giornoInizio = QDate(2027, 1, 5);
        e.giornoFine = QDate(2027, 1, 6);
        banca->applica({{agenda::Modifica::Tipo::salva, r, true}, {agenda::Modifica::Tipo::salva, e, true}});
    }

    void sposta()
    {
        QStringList fuori;
        for (const ElencoFuoriDaICloud& e : promemoria->elenchiFuoriDaICloud())
            fuori.append(e.nome);
        // The comparison is order-sensitive: the names are expected alphabetically, with the
        // mirror list between the first two of nostri.
        EXPECT_EQ(fuori, (QStringList{nostri[0], specchio, nostri[1], nostri[2]})) << "the notice names them all";
        SpostamentoNellAccount spostamento(banca, *motore, kolva);
        EXPECT_EQ(spostamento.daSpostare().size(), 4);
        // Wraps the move so that aspetta has a bool to return. The lambda is a named local because
        // its coroutine uses the captures after suspending.
        const auto tutto = [&]() -> QCoro::Task<bool> {
            co_await spostamento.spostaTutti();
            co_return true;
        };
        ASSERT_TRUE(prova::aspetta(tutto()));
        EXPECT_FALSE(spostamento.inCorso());
        EXPECT_EQ(spostamento.esito(),
                  QStringLiteral("Gli elenchi e il calendario di Kolva ora sono nell'account "
                                 "CalDAV: arrivano sul telefono."));
        EXPECT_TRUE(spostamento.daSpostare().isEmpty());
        EXPECT_TRUE(promemoria->elenchiFuoriDaICloud().isEmpty()) << "the notice goes";
    }

    // What the phone reads in its lists of that name.
    QByteArray sulServerIn(const QString& nome) const
    {
        // Joins the objects of all lists with this name. A missing list gives empty data, so a
        // contains check on it fails.
        QByteArray dati;
        for (const QJsonValue& v : telefono.elenchi()) {
            if (v.toObject().value(QStringLiteral("nome")).toString() != nome)
                continue;
            for (const Telefono::Oggetto& o :
                 telefono.oggetti(QUrl(v.toObject().value(QStringLiteral("url")).toString()).path()))
                dati += o.dati;
        }
        return dati;
    }

    // Each of Kolva's lists and its calendar, once, with the source it lives in.
    QHash<QString, QString> doveStanno()
    {
        // A repeated title fails at once but still fills one slot, so the caller's size check is
        // left to catch a missing list.
        QHash<QString, QString> dove;
        for (const agenda::Elenco& e : banca->elenchi()) {
            if (!nostri.contains(e.titolo))
                continue;
            EXPECT_FALSE(dove.contains(e.titolo)) << "twice: " << e.titolo.toStdString();
            dove.insert(e.titolo, e.sorgente);
        }
        return dove;
    }

    QStringList sulServer() const
    {
        QStringList nomi;
        for (const QJsonValue& v : telefono.elenchi())
            nomi.append(v.toObject().value(QStringLiteral("nome")).toString());
        return nomi;
    }

    // Declaration order counts: telefono is built from radicale's address, and destruction in
    // reverse drops the services and the engine before the folder and the server.
    RadicaleProva radicale;
    Telefono telefono{radicale.indirizzo(), RadicaleProva::utente(), RadicaleProva::password()};
    QTemporaryDir cartella;
    std::shared_ptr<QNetworkAccessManager> rete = std::make_shared<QNetworkAccessManager>();
    std::shared_ptr<agenda::BancaFile> banca;
    std::unique_ptr<agenda::MotoreSincronia> motore;
    std::shared_ptr<PromemoriaEventKit> promemoria;
    std::shared_ptr<AgendaEventKit> eventi;
    int avvisi = 0;
};

TEST_P(PrimaSincronia, GliElenchiDiKolvaNasconoDoveArrivanoAlTelefono)
{
    for (Passo p : GetParam().passi) {
        esegui(p);
        if (HasFatalFailure())
            return;
    }
    const QHash<QString, QString> dove = doveStanno();
    ASSERT_EQ(dove.size(), nostri.size());
    if (GetParam().nellAccount) {
        // Lists made by a closing cerca step exist only in the bank so far; this extra sync takes
        // them to the server before it is read.
        ASSERT_EQ(prova::aspetta(motore->sincronizzaOra()), agenda::EsitoCorsa::completa);
        for (const QString& nome : nostri) {
            EXPECT_EQ(dove.value(nome), idAccount) << nome.toStdString();
            EXPECT_EQ(sulServer().count(nome), 1) << nome.toStdString();
        }
        if (GetParam().riempito) {
            EXPECT_TRUE(sulServer().contains(specchio));
            EXPECT_TRUE(sulServerIn(nostri[0]).contains(daFare.toUtf8())) << "the items go with their list";
            EXPECT_TRUE(sulServerIn(nostri[2]).contains(scadenza.toUtf8()));
            const QString scadenze = eventi->calendarioScadenze();
            const QList<agenda::Elenco> tutti = banca->elenchi();
            // Matching by id proves that the service now hands out the account's calendar, not
            // merely one with the same title.
            EXPECT_TRUE(std::any_of(tutti.begin(), tutti.end(), [&](const agenda::Elenco& e) {
                return e.id == scadenze && e.sorgente == idAccount;
            })) << "the deadlines follow their calendar";
        }
        return;
    }
    for (const QString& nome : nostri) {
        EXPECT_NE(dove.value(nome), idAccount) << nome.toStdString();
        EXPECT_FALSE(sulServer().contains(nome)) << nome.toStdString();
    }
}

using P = Passo;
// The flag follows from whether the lists were made before the account was active. In
// AccountAggiuntoDopo the first cerca makes them locally, and a later sync leaves them there; the
// next row adds sposta and so ends in the account. With the account turned off before any sync,
// cerca stops waiting and makes them locally.
INSTANTIATE_TEST_SUITE_P(
    Ordini, PrimaSincronia,
    ::testing::Values(
        Ordine{"AccountPrimaDellAccesso", {P::account, P::accesso, P::attesa, P::sincronia, P::cerca}, true},
        Ordine{"AccessoPrimaDellAccount", {P::accesso, P::account, P::attesa, P::sincronia, P::cerca}, true},
        Ordine{"AccountAggiuntoDopo", {P::accesso, P::cerca, P::account, P::cerca, P::sincronia, P::cerca}, false},
        Ordine{"AccountAggiuntoDopoESpostato",
               {P::accesso, P::cerca, P::riempi, P::account, P::sincronia, P::sposta, P::cerca},
               true,
               true},
        Ordine{"AccountSpentoPrimaDelGiro", {P::account, P::accesso, P::attesa, P::spento, P::cerca}, false},
        Ordine{"SenzaAccount", {P::accesso, P::cerca}, false}),
    [](const ::testing::TestParamInfo<Ordine>& i) { return std::string(i.param.nome); });

} // namespace
