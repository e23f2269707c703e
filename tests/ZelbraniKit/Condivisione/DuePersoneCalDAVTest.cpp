/*
 * Tests sharing between two people whose stores meet only through a Radicale server. Every
 * computer has an on-disk agenda and its own sync engine, while the phone writes objects straight
 * into the server's collections, so a change reaches another computer only after a sync there. The
 * second fixture adds the phone bridge and the deadlines mirror to each computer and drives them
 * in turns. The random tests mix edits from all sides, run turns until nothing moves, then compare
 * stores and server.
 */
#include "DuePersone.h"

#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/CalDAV/ConversioneIcal.h"
#include "Piattaforma/Agenda/CalDAV/MotoreSincronia.h"
#include "Piattaforma/Agenda/CalDAV/Telefono.h"
#include "Piattaforma/Agenda/CopiaAccount.h"
#include "Supporto/RadicaleProva.h"
#include "ZelbraniKit/Calendario/AgendaEventKit.h"
#include "ZelbraniKit/Calendario/SincronizzatoreScadenze.h"
#include "ZelbraniKit/Promemoria/PonteIPhone.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

using namespace prova;

namespace {

// One person's computer: an agenda file synced with the account.
struct Computer {
    // The folder comes first so that it is destroyed last: the engine goes, then this struct's
    // hold on the store, and only then the directory with their two files.
    QTemporaryDir cartella;
    std::shared_ptr<agenda::BancaFile> banca;
    std::unique_ptr<agenda::MotoreSincronia> motore;
};

// Both people on one Radicale account, each with the CalDAV backend of their own computer;
// the phone writes to the account's collection straight.
class DuePersoneCalDAV : public DuePersoneProva {
protected:
    void SetUp() override
    {
        // The assertion leaves only this function, before the base SetUp runs, so a derived
        // fixture has to check for the fatal failure itself before using the two people.
        ASSERT_TRUE(radicale.pronto()) << radicale.registro().toStdString();
        DuePersoneProva::SetUp();
    }

    // Builds one computer from nothing: access to reminders is granted first, then the engine gets
    // its rules and account, and a first sync ends the work. The store is handed back already
    // matched to the server.
    std::shared_ptr<agenda::Banca> bancaDi(int chi) override
    {
        Computer& c = computer[chi];
        c.banca = std::make_shared<agenda::BancaFile>(c.cartella.filePath(QStringLiteral("Agenda.sqlite")));
        c.banca->impostaAccesso(kolva, agenda::TipoEntita::promemoria, agenda::StatoAccesso::completo);
        c.motore = std::make_unique<agenda::MotoreSincronia>(c.banca,
                                                             c.cartella.filePath(QStringLiteral("account.json")), rete);
        agenda::RegoleCorsa regole = RadicaleProva::senzaAttese();
        // The engine is told which rows are the bridge's own by the bridge's own expression, so
        // both follow a single definition.
        regole.righeProprie = PonteIPhone::reSegno();
        c.motore->impostaRegole(regole);
        // A value returned here counts as an error, so an empty result means that the account was
        // taken.
        EXPECT_FALSE(c.motore->impostaAccount(RadicaleProva::account(radicale.indirizzo())));
        sincronizzaConto(c);
        return c.banca;
    }

    // The order matters: Anna's sync has to put the list on the server before Bruno's can read it
    // from there.
    void portaLElenco() override
    {
        sincronizza(*anna);
        sincronizza(*bruno);
    }

    // A person is matched to a computer by the store pointer they share; a store that isn't the
    // first computer's is taken for the second's.
    void sincronizza(Persona& p) override { sincronizzaConto(computer[p.banca == computer[0].banca ? 0 : 1]); }

    // Blocks until the run ends. Anything but a complete run is a failure, reported with the
    // problem the store recorded, but the caller goes on.
    void sincronizzaConto(Computer& c)
    {
        const agenda::EsitoCorsa esito = aspetta(c.motore->sincronizzaOra());
        EXPECT_EQ(esito, agenda::EsitoCorsa::completa)
            << c.banca->statoSincronia(QString::fromLatin1(agenda::BancaFile::idAccount)).problema.toStdString();
    }

    // The shared list's collection on the server.
    QString collezione()
    {
        // Anna's store is asked because it links the local list id to the server's address. With
        // no match the failure is recorded and an empty address goes back.
        for (const agenda::ElencoServer& s : agenda::CopiaAccount(*computer[0].banca).elenchiServer()) {
            if (s.id == elenco)
                return s.url;
        }
        ADD_FAILURE() << "the shared list is not on the server";
        return {};
    }

    void telefono(std::mt19937& caso) override
    {
        const QString dove = collezione();
        const QTimeZone zona("Europe/Rome");
        const auto oggetti = telefonino.oggetti(dove);
        // Whether the list is empty is part of the choice, because removing and changing both take
        // a remainder by its size and need at least one object.
        switch (mossaDelTelefono(caso, oggetti.isEmpty())) {
        case Mossa::crea: {
            const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
            // The empty first argument means there is no earlier text to start from, and a fresh
            // uid makes this a new object.
            telefonino.metti(dove, agenda::scriviIcal({}, nuovoDalTelefono(caso), uid, adesso, zona));
            break;
        }
        case Mossa::togli:
            telefonino.togli(oggetti[int(caso() % oggetti.size())].percorso);
            break;
        case Mossa::cambia: {
            const auto& o = oggetti[int(caso() % oggetti.size())];
            const auto letto = agenda::leggiIcal(o.dati, zona);
            ASSERT_TRUE(letto && std::holds_alternative<agenda::Promemoria>(letto->elemento)) << o.dati.toStdString();
            agenda::Promemoria p = std::get<agenda::Promemoria>(letto->elemento);
            cambiaDalTelefono(p, caso);
            // The text read from the server goes back in as the base and its uid is kept, so the
            // phone's edit changes the same object and doesn't make a second one.
            telefonino.cambia(o.percorso, agenda::scriviIcal(o.dati, p, letto->uid, adesso, zona));
            break;
        }
        }
    }

    // The order of these fields counts: the phone's initializer asks the server for its address,
    // so the server must exist first. Destruction runs backwards, so the engines are gone before
    // this fixture lets go of the network manager and before the server goes.
    RadicaleProva radicale;
    Telefono telefonino{radicale.indirizzo(), RadicaleProva::utente(), RadicaleProva::password()};
    std::shared_ptr<QNetworkAccessManager> rete = std::make_shared<QNetworkAccessManager>();
    Computer computer[2];
};

TEST_F(DuePersoneCalDAV, LInvitoArrivaDalServerEPortaICompitiConLoroIdentita)
{
    condividi({"Pane", "Latte"});
    ASSERT_TRUE(bruno->progetto);
    // The project carries the plain name, without the prefix that the list's title has.
    EXPECT_EQ(bruno->progetto->nome, "Casa");
    ASSERT_EQ(bruno->compiti().size(), 2u);
    allineaFinoAllaQuiete();
    controllaAccordo();
}

// A short run from a fixed seed, so that every CI run tries the same steps; KOLVA_PASSI makes
// it longer, KOLVA_SEME tries another.
TEST_F(DuePersoneCalDAV, ModificheACasoDaTuttiEDalTelefono)
{
    const char* passi = std::getenv("KOLVA_PASSI");
    aCaso(20261231, passi ? std::stoi(passi) : 25);
}

// One person with two computers on one account: each store has the bridge to the phone and
// the deadlines mirror beside sharing, and the phone also adds to the inbox list and ticks
// rows of "Prossime cose". Anna and Bruno stand for the two computers.
class DueComputerCalDAV : public DuePersoneCalDAV {
protected:
    // One computer's services, in the order they are built; destruction runs the other way, so the
    // bridge goes first and the preferences last.
    struct Servizi {
        std::shared_ptr<MemoriaInRAM> preferenze = std::make_shared<MemoriaInRAM>();
        std::shared_ptr<AgendaEventKit> eventi;
        std::shared_ptr<SincronizzatoreScadenze> specchio;
        std::shared_ptr<PonteIPhone> ponte;
    };

    // Waits for the bridges to finish while everything they use still exists: this body runs
    // before the fields are destroyed. A bridge is null when SetUp stopped early, hence the check.
    ~DueComputerCalDAV() override
    {
        for (Servizi& s : servizi) {
            if (s.ponte)
                finche([&] { return !s.ponte->lavoroInCorso(); });
        }
    }

    void SetUp() override
    {
        DuePersoneCalDAV::SetUp();
        // A fatal assertion in the base SetUp returns only from there; without this check the
        // lines below would use people that may not have been made.
        if (HasFatalFailure())
            return;
        prepara(0, "primo!");
        portaLElenco();
        // The second computer is prepared after a sync of both stores, so it starts from an
        // account that already holds what the first one wrote.
        prepara(1, "second");
        portaLElenco();
    }

    Persona& persona(int chi) { return chi == 0 ? *anna : *bruno; }

    // Starts the services of one computer over its store. Access to events comes before the mirror
    // starts, and the computer's name is set before the bridge does.
    void prepara(int chi, const QByteArray& nome)
    {
        Persona& p = persona(chi);
        Servizi& s = servizi[chi];
        p.banca->impostaAccesso(kolva, agenda::TipoEntita::evento, agenda::StatoAccesso::completo);
        const auto roma = [] { return Calendario(QTimeZone("Europe/Rome")); };
        s.eventi = std::make_shared<AgendaEventKit>(s.preferenze, p.banca, &p.richiedente);
        s.eventi->calendario = roma;
        // The second computer's clock runs one second ahead of the first, so with the same test
        // time their event stores read different instants.
        s.eventi->orologio = [this, chi] { return adesso.addSecs(chi); };
        s.specchio = std::make_shared<SincronizzatoreScadenze>(
            s.eventi, roma, QStringList(), [](const QStringList&) {}, false);
        finisci(s.specchio->avvia(p.archivio));
        // The bridge starts with no saved rows, and the function that would save them does
        // nothing, so no row memory passes from one test to another.
        s.ponte = std::make_shared<PonteIPhone>(
            p.adattatore, roma, [this] { return adesso; }, false, PonteIPhone::RigheSalvate(),
            [](const PonteIPhone::RigheSalvate&) {});
        s.ponte->impostaComputer(nome);
        finisci(s.ponte->avvia(p.archivio));
        // A project of this computer alone, with its next task on the phone.
        auto proprio = p.archivio.nuovoProgetto(chi == 0 ? "Lavoro" : "Studio", {}, "#2F7DE1", std::nullopt);
        // Gives two tasks, for the first computer "Lavoro 0" due on 2 April 2026 and "Lavoro 1"
        // due on 3 April, both at noon in Rome. Their ids are kept to recognise them when ticks
        // are checked.
        for (int i = 0; i < 2; ++i) {
            const auto c = p.archivio.inserisciCompito(QStringLiteral("%1 %2").arg(proprio->nome).arg(i), proprio,
                                                       std::nullopt, false, {}, Provenienza::mac);
            c->scadenza = QDateTime(QDate(2026, 4, 2 + i), QTime(12, 0), QTimeZone("Europe/Rome"));
            propri.insert(c->id);
        }
        // The deadlines were set on the objects after insertion, so the archive is told once, when
        // both are complete.
        p.archivio.scritto();
    }

    // One computer's turn: its account synced, then sharing, the bridge and the mirror.
    void turno(int chi)
    {
        Persona& p = persona(chi);
        sincronizza(p);
        finisci(p.servizio->allinea());
        finisci(servizi[chi].ponte->controllaNovita());
        servizi[chi].specchio->aggiorna();
        // The first sync brought in what the others wrote; this one sends out what sharing, the
        // bridge and the mirror have just written.
        sincronizza(p);
    }

    // Finds a collection by its shown name and returns the encoded path alone, without host. The
    // first match wins, and no match gives an empty string, which callers must check.
    QString collezioneDi(const QString& nome)
    {
        for (const QJsonValue& v : telefonino.elenchi()) {
            if (v.toObject().value(QStringLiteral("nome")).toString() == nome)
                return QUrl(v.toObject().value(QStringLiteral("url")).toString()).path(QUrl::FullyEncoded);
        }
        return {};
    }

    // Every object on the server with its tag: what a write would change.
    QStringList server()
    {
        QStringList righe;
        for (const QJsonValue& v : telefonino.elenchi()) {
            const QString url = QUrl(v.toObject().value(QStringLiteral("url")).toString()).path(QUrl::FullyEncoded);
            for (const Telefono::Oggetto& o : telefonino.oggetti(url))
                righe << o.percorso + u' ' + o.etag;
        }
        // Sorted so that two equal states give equal text whatever order the server lists them in.
        righe.sort();
        return righe;
    }

    void inboxDalTelefono(std::mt19937& caso)
    {
        const QString dove = collezioneDi(PonteIPhone::elencoDaSmistare);
        ASSERT_FALSE(dove.isEmpty());
        agenda::Promemoria nuovo;
        nuovo.titolo = QStringLiteral("Posta %1").arg(caso() % 100000);
        // The title is remembered because the final check looks for it in the inboxes of both
        // stores.
        posta.insert(nuovo.titolo);
        telefonino.metti(dove,
                         agenda::scriviIcal({}, nuovo, QUuid::createUuid().toString(QUuid::WithoutBraces), adesso,
                                            QTimeZone("Europe/Rome")));
    }

    // Ticks one open row at random. A missing list or one with no open rows is no failure here:
    // the step simply does nothing.
    void spuntaDalTelefono(std::mt19937& caso)
    {
        const QString dove = collezioneDi(PonteIPhone::elencoProssimeCose);
        if (dove.isEmpty())
            return;
        QList<Telefono::Oggetto> aperti;
        const QTimeZone zona("Europe/Rome");
        for (const Telefono::Oggetto& o : telefonino.oggetti(dove)) {
            const auto l = agenda::leggiIcal(o.dati, zona);
            if (l && std::holds_alternative<agenda::Promemoria>(l->elemento)
                && !std::get<agenda::Promemoria>(l->elemento).completata)
                aperti.append(o);
        }
        if (aperti.isEmpty())
            return;
        const Telefono::Oggetto& o = aperti[int(caso() % aperti.size())];
        // Reading again needs no check, since only objects that parsed as reminders got into the
        // list.
        const auto letto = agenda::leggiIcal(o.dati, zona);
        agenda::Promemoria p = std::get<agenda::Promemoria>(letto->elemento);
        p.completata = true;
        // The link in the row leads back to the task. A row without a usable link is still ticked,
        // but isn't followed in the final check.
        if (const auto compito = p.url ? PonteIPhone::compitoDelLink(*p.url) : std::nullopt)
            spuntati.insert(*compito);
        telefonino.cambia(o.percorso, agenda::scriviIcal(o.dati, p, letto->uid, adesso, zona));
    }

    void aCasoDueComputer(unsigned seme, int passi)
    {
        if (const char* dato = std::getenv("KOLVA_SEME"))
            seme = unsigned(std::stoul(dato));
        // The seed is both traced and printed, so a failing run can be repeated by passing it back
        // in KOLVA_SEME with the same number of steps.
        SCOPED_TRACE("seme " + std::to_string(seme));
        std::cout << "seme " << seme << std::endl;
        std::mt19937 caso(seme);
        condividi({"Pane", "Latte"});
        for (int passo = 0; passo < passi && !HasFailure(); ++passo) {
            // Remainders 0 to 4 are one kind of edit each, while 5, 6 and 7 all fall to the
            // default: three steps in eight are a turn, so edits pile up between syncs.
            switch (caso() % 8) {
            case 0:
                cambia(caso() % 2 ? *anna : *bruno, caso);
                break;
            case 1:
                crea(caso() % 2 ? *anna : *bruno, QStringLiteral("Nuovo %1").arg(passo));
                break;
            case 2:
                inboxDalTelefono(caso);
                break;
            case 3:
                spuntaDalTelefono(caso);
                break;
            case 4:
                telefono(caso);
                break;
            default:
                turno(int(caso() % 2));
                break;
            }
        }
        quiete();
        controllaDueComputer();
    }

    // Settled means that a whole round of both turns leaves the stores' state and the server's
    // tags as the round before left them. Twelve rounds, 24 turns, are the limit; past it the
    // computers are taken to be overwriting each other for ever.
    void quiete()
    {
        QString prima;
        for (int giro = 0; giro < 12; ++giro) {
            turno(0);
            turno(1);
            const QString ora = stato() + server().join(u'\n');
            if (ora == prima)
                return;
            prima = ora;
        }
        ADD_FAILURE() << "the two computers never settle";
    }

    void controllaDueComputer()
    {
        controllaAccordo();
        // The tags are compared besides the paths, so an object rewritten in place with a new tag
        // shows up too, not only one added or removed.
        const std::string fermo = server().join(u'\n').toStdString();
        turno(0);
        turno(1);
        EXPECT_EQ(server().join(u'\n').toStdString(), fermo) << "nothing is written once all is quiet";

        // Only the tasks made by prepara are held to their tick; ticks on other tasks are passed
        // over. The id is looked up in both stores, and a store without it is skipped.
        for (const QUuid& id : std::as_const(spuntati)) {
            if (!propri.contains(id))
                continue;
            for (Persona* p : {anna.get(), bruno.get()}) {
                if (const auto c = p->archivio.compito(id)) {
                    EXPECT_TRUE(c->fatto) << "a tick on the phone is kept: " << c->titolo.toStdString();
                }
            }
        }

        // Counts each title over both inboxes together: 0 means the message was lost, 2 that both
        // computers took it, or one took it twice.
        QHash<QString, int> dove;
        for (Persona* p : {anna.get(), bruno.get()}) {
            for (const auto& v : p->archivio.daSmistare())
                ++dove[v->testo];
        }
        for (const QString& t : std::as_const(posta))
            EXPECT_EQ(dove.value(t), 1) << t.toStdString() << " is in one inbox";

        int calendari = 0;
        for (const QJsonValue& v : telefonino.elenchi())
            calendari += v.toObject().value(QStringLiteral("nome")).toString() == AgendaEventKit::titoloCalendario;
        EXPECT_EQ(calendari, 1) << "one calendar «Scadenze»";
        // A shared task has its own identifier in each store: the same task is the same title
        // and deadline.
        QSet<QString> conScadenza;
        // The set folds the two copies of a shared task into one. "Pane" due at 19:30 in Rome on
        // 26 April 2026 gives "Pane|2026-04-26T17:30:00Z" from either store. Done tasks are left
        // out, as no event is expected for them.
        for (Persona* p : {anna.get(), bruno.get()}) {
            for (const auto& c : p->archivio.tuttiICompiti()) {
                if (c->scadenza && !c->fatto)
                    conScadenza.insert(c->titolo + u'|' + c->scadenza->toUTC().toString(Qt::ISODate));
            }
        }
        const QString scadenze = collezioneDi(AgendaEventKit::titoloCalendario);
        QStringList eventi;
        for (const Telefono::Oggetto& o : telefonino.oggetti(scadenze)) {
            const auto l = agenda::leggiIcal(o.dati, QTimeZone("Europe/Rome"));
            const auto* e = l ? std::get_if<agenda::Evento>(&l->elemento) : nullptr;
            ASSERT_TRUE(e) << o.dati.toStdString();
            eventi << e->titolo + u'|'
                    + (e->tuttoIlGiorno ? e->giornoInizio.toString(Qt::ISODate) : e->inizio.toString(Qt::ISODate));
        }
        eventi.sort();
        QStringList voluti(conScadenza.begin(), conScadenza.end());
        voluti.sort();
        EXPECT_EQ(QSet<QString>(eventi.begin(), eventi.end()).size(), eventi.size())
            << "no task with two events: " << eventi.join(u' ').toStdString();
        // Only the counts are compared, because the texts may differ in form: an all-day event
        // ends in "2026-04-02" where its task ends in "2026-04-02T10:00:00Z". Both lists are
        // printed to show which one is extra.
        EXPECT_EQ(eventi.size(), conScadenza.size())
            << "one event per task with a deadline: " << eventi.join(u' ').toStdString() << " for "
            << voluti.join(u' ').toStdString();
    }

    // These belong to the derived fixture, so they are destroyed before the engines and the server
    // of the base.
    Servizi servizi[2];
    QSet<QUuid> propri;
    QSet<QUuid> spuntati;
    QSet<QString> posta;
};

TEST_F(DueComputerCalDAV, UnaPersonaConDueComputerEUnTelefono)
{
    const char* passi = std::getenv("KOLVA_PASSI");
    aCasoDueComputer(20270101, passi ? std::stoi(passi) : 30);
}

// Both computers give a shared task the same deadline and mirror it before either syncs its
// account: once quiet one event is on the server and both stores link to it.
TEST_F(DueComputerCalDAV, LaStessaScadenzaDaiDueComputerPrimaDiSincronizzare)
{
    condividi({"Pane"});
    // Settling first makes sure that both stores hold the shared task before each gives it a
    // deadline.
    quiete();
    for (Persona* p : {anna.get(), bruno.get()}) {
        const auto c = p->compiti().front();
        c->scadenza = QDateTime(QDate(2026, 4, 26), QTime(19, 30), QTimeZone("Europe/Rome"));
        c->haOra = true;
        // Saving is what sets the mirror off. No sync runs in this loop, so each store links its
        // task to an event without having seen the other's.
        p->archivio.scritto();
        ASSERT_TRUE(c->eventoCalendarioID) << "the mirror wrote before any sync";
    }
    quiete();
    controllaDueComputer();
    QStringList uid;
    for (int chi : {0, 1}) {
        const auto c = persona(chi).compiti().front();
        ASSERT_TRUE(c->eventoCalendarioID);
        // The link in a task is an id of its own store, so it is turned into the server's uid,
        // which can be compared between the two.
        const auto s = agenda::CopiaAccount(*computer[chi].banca).elementoServer(*c->eventoCalendarioID);
        ASSERT_TRUE(s);
        uid << s->uid;
    }
    EXPECT_EQ(uid[0], uid[1]);
}

} // namespace
