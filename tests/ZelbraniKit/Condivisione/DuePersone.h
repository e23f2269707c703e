/*
 * Simulates two people who share one list, each with their own archive and sharing service, plus
 * phones that edit the list directly. A derived fixture supplies the databases, the way the list
 * travels between them and the phone's edits. A run shares the list, takes random steps from a
 * seed, aligns until the state repeats and then checks both sides. Whatever is created or written
 * on the way is noted in creati and scritti, which the final checks rely on.
 */
#pragma once

#include "Servizio.h"

#include "Piattaforma/Persistenza/Valore.h"

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

namespace prova {

// One person: a database and a store of their own, and sharing over both.
struct Persona {
    // The clock is copied into the callbacks, so a person's time stands still for the whole run.
    // Clock and calendars are set before avvia(), which hands the archive to the service and so
    // comes last.
    Persona(std::shared_ptr<agenda::Banca> suaBanca, const QDateTime& adesso)
        : banca(std::move(suaBanca))
        , archivio(std::shared_ptr<persistenza::Contenitore>(contenitoreInMemoria()))
    {
        archivio.orologio = [adesso] { return adesso; };
        archivio.calendario = [] { return Calendario(QTimeZone("Europe/Rome")); };
        adattatore = std::make_shared<PromemoriaEventKit>(banca, kolva, &richiedente);
        adattatore->calendario = [] { return Calendario(QTimeZone("Europe/Rome")); };
        servizio =
            std::make_shared<Condivisione>(adattatore, std::make_shared<MemoriaInRAM>(), [adesso] { return adesso; });
        servizio->avvia(archivio);
    }

    // Gives only living tasks, and an empty list while no project is set, as for Bruno before he
    // accepts the invitation.
    std::vector<std::shared_ptr<Compito>> compiti()
    {
        std::vector<std::shared_ptr<Compito>> vivi;
        if (!progetto)
            return vivi;
        for (const auto& c : progetto->compiti()) {
            if (c->ancoraVivo())
                vivi.push_back(c);
        }
        return vivi;
    }

    std::shared_ptr<Compito> compito(const QUuid& id)
    {
        for (const auto& c : compiti()) {
            if (c->id == id)
                return c;
        }
        return nullptr;
    }

    std::shared_ptr<agenda::Banca> banca;
    // The adapter keeps the address of this member, so it is declared before the adapter and a
    // Persona must stay where it was built; the fixture holds both through unique pointers.
    RichiedenteFinto richiedente;
    Archivio archivio;
    std::shared_ptr<PromemoriaEventKit> adattatore;
    std::shared_ptr<Condivisione> servizio;
    std::shared_ptr<Progetto> progetto;
};

// Two program instances sharing one list, whatever database each has; the phones write
// to the list straight, as the backend lets them. A seeded random run edits everything,
// then aligns until nothing changes, and checks that all sides agree.
class DuePersoneProva : public ::testing::Test {
protected:
    // Waits until neither service has work in progress, because the members it uses go away right
    // after. A pointer is null if SetUp() did not get that far.
    ~DuePersoneProva() override
    {
        for (Persona* p : {anna.get(), bruno.get()}) {
            if (p)
                finche([&] { return !p->servizio->lavoroInCorso(); });
        }
    }

    // The database of Anna (0) or Bruno (1).
    virtual std::shared_ptr<agenda::Banca> bancaDi(int chi) = 0;
    // Once Anna made the list: it reaches Bruno's database.
    virtual void portaLElenco() = 0;
    // One random edit on the list by a phone.
    virtual void telefono(std::mt19937& caso) = 0;
    // A database brings itself up to date with the others, where that takes a step.
    virtual void sincronizza(Persona&) { }

    // The people are built here and not in a constructor, since bancaDi() is a pure virtual that
    // only the derived class answers, and it cannot be reached while the base is being
    // constructed.
    void SetUp() override
    {
        anna = std::make_unique<Persona>(bancaDi(0), adesso);
        bruno = std::make_unique<Persona>(bancaDi(1), adesso);
    }

    // Anna shares «Casa» with Bruno, who accepts it.
    void condividi(const QStringList& titoli)
    {
        // The order is fixed: sharing gives the project its list identifier, portaLElenco() brings
        // that list to Bruno, his alignment turns it into an invitation, and accepting that yields
        // the project he works on from then on.
        anna->progetto = anna->archivio.nuovoProgetto("Casa", {}, "#2F7DE1", std::nullopt);
        for (const QString& t : titoli)
            crea(*anna, t);
        risultato(anna->servizio->condividi(anna->progetto));
        elenco = anna->progetto->elencoCondivisoID;
        portaLElenco();
        finisci(bruno->servizio->allinea());
        ASSERT_EQ(bruno->servizio->invitiNuovi().size(), 1);
        const auto id = risultato(bruno->servizio->accetta(bruno->servizio->invitiNuovi().front()));
        ASSERT_TRUE(id);
        bruno->progetto = bruno->archivio.progetto(*id);
    }

    void crea(Persona& p, const QString& titolo)
    {
        // Task identifier and title are noted as they are made. A title left out of scritti would
        // later be reported as text nobody wrote.
        const auto c = p.archivio.inserisciCompito(titolo, p.progetto, std::nullopt, false, {}, Provenienza::mac);
        creati.insert(c->id);
        scritti.insert(titolo);
        p.archivio.scritto();
    }

    // The shared list as the person's own database holds it.
    QList<VocePromemoria> voci(Persona& p) { return risultato(p.adattatore->voci(p.progetto->elencoCondivisoID)); }

    // Everything both sides hold, to tell when aligning changes nothing more.
    QString stato()
    {
        // For each living task this takes its identifier, its reminder ("-" if none), its present
        // signature and the stored one, then adds both lists. A task that still differs from its
        // stored signature therefore shows up even when the lists already agree.
        QStringList righe;
        for (Persona* p : {anna.get(), bruno.get()}) {
            for (const auto& c : p->compiti())
                righe << persistenza::testoUUID(c->id) + c->condivisoID.value_or("-") + Condivisione::firma(*c)
                        + c->condivisoFirma;
            righe << "|";
        }
        for (Persona* p : {anna.get(), bruno.get()})
            righe << firme(*p);
        return righe.join(u'\n');
    }

    void allineaFinoAllaQuiete()
    {
        QString prima;
        // Quiet means that a whole round, Anna then Bruno, leaves the state as the round before
        // left it. The first round has nothing to match, so at least two run; if the tenth still
        // differs from the ninth, the test fails.
        for (int giro = 0; giro < 10; ++giro) {
            for (Persona* p : {anna.get(), bruno.get()}) {
                sincronizza(*p);
                finisci(p->servizio->allinea());
            }
            const QString ora = stato();
            if (ora == prima)
                return;
            prima = ora;
        }
        ADD_FAILURE() << "the two sides never settle";
    }

    // Makes one random edit to one living task and does nothing if there is none. New titles and
    // notes go into scritti as well, so that the text check knows them.
    void cambia(Persona& p, std::mt19937& caso)
    {
        const auto compiti = p.compiti();
        if (compiti.empty())
            return;
        const auto& c = compiti[caso() % compiti.size()];
        switch (caso() % 5) {
        case 0:
            c->titolo = QStringLiteral("Titolo %1").arg(caso() % 1000);
            scritti.insert(c->titolo);
            break;
        case 1:
            c->nota = caso() % 2 ? QStringLiteral("nota %1").arg(caso() % 100) : QString();
            scritti.insert(c->nota);
            break;
        case 2:
            c->haOra = caso() % 2;
            // Days run from 1 to 28, so the date is valid in any month. A date without a time is
            // set at noon, the form in which the program keeps it: a draw of 30 gives 1 + 30 % 28,
            // the 3rd of April.
            c->scadenza = QDateTime(QDate(2026, 4, 1 + int(caso() % 28)),
                                    c->haOra ? QTime(int(caso() % 24), 30) : QTime(12, 0), QTimeZone("Europe/Rome"));
            break;
        case 3:
            c->scadenza.reset();
            c->haOra = false;
            break;
        default:
            c->fatto = !c->fatto;
            // The completion time follows the flag, so a reopened task keeps no old time.
            c->fattoIl = c->fatto ? std::optional(adesso) : std::nullopt;
            break;
        }
        p.archivio.scritto();
    }

    enum class Mossa { crea, togli, cambia };

    // What a phone does next to the list.
    static Mossa mossaDelTelefono(std::mt19937& caso, bool vuoto)
    {
        const int scelta = int(caso() % 6);
        // An empty list leaves nothing to remove or change, so creating is the only move.
        // Otherwise one value in six creates, one removes and four change: a draw of 15 gives 3, a
        // change.
        if (scelta == 0 || vuoto)
            return Mossa::crea;
        return scelta == 1 ? Mossa::togli : Mossa::cambia;
    }

    agenda::Promemoria nuovoDalTelefono(std::mt19937& caso)
    {
        // Only the title is filled in here; the caller decides where the reminder goes and writes
        // it.
        agenda::Promemoria nuovo;
        nuovo.titolo = QStringLiteral("Dal telefono %1").arg(caso() % 1000);
        scritti.insert(nuovo.titolo);
        return nuovo;
    }

    void cambiaDalTelefono(agenda::Promemoria& p, std::mt19937& caso)
    {
        // Changes the reminder in memory only, and the caller has to write it back. The phone's
        // dates fall in May and the program's in April, which tells in a failure who set a date.
        switch (caso() % 5) {
        case 0:
            p.titolo = QStringLiteral("Telefono %1").arg(caso() % 1000);
            scritti.insert(p.titolo);
            break;
        case 1:
            p.note = QStringLiteral("scritto sul telefono %1").arg(caso() % 100);
            scritti.insert(*p.note);
            break;
        case 2:
            p.completata = !p.completata;
            break;
        case 3:
            p.scadenza = agenda::ComponentiData{2026, 5, 1 + int(caso() % 28), int(caso() % 24), 15};
            break;
        default:
            // No hour and no minute makes this a date without a time, unlike the case above.
            p.scadenza = agenda::ComponentiData{2026, 5, 1 + int(caso() % 28), std::nullopt, std::nullopt};
            break;
        }
    }

    // A run of `passi` random steps from `seme`; KOLVA_SEME replays one.
    void aCaso(unsigned seme, int passi)
    {
        // The environment variable replaces the seed the test passed in. It has to be a number, as
        // stoul throws on other text.
        if (const char* dato = std::getenv("KOLVA_SEME"))
            seme = unsigned(std::stoul(dato));
        // Adds the seed to any failure reported below, so that the run can be repeated.
        SCOPED_TRACE("seme " + std::to_string(seme));
        std::mt19937 caso(seme);

        condividi({"Pane", "Latte", "Uova"});
        for (int passo = 0; passo < passi; ++passo) {
            // Edits and alignments are mixed on purpose, so a service often meets changes from
            // several sides at once. The phone has two cases of ten, and the last one only lets
            // waiting Qt events run, which moves pending work along without asking for an
            // alignment.
            switch (caso() % 10) {
            case 0:
                cambia(*anna, caso);
                break;
            case 1:
                cambia(*bruno, caso);
                break;
            case 2:
                // The step number makes the title unique within the run, such as Nuovo 7.
                crea(caso() % 2 ? *anna : *bruno, QStringLiteral("Nuovo %1").arg(passo));
                break;
            case 3: {
                Persona& p = caso() % 2 ? *anna : *bruno;
                const auto compiti = p.compiti();
                if (!compiti.empty())
                    p.archivio.cancella(compiti[caso() % compiti.size()]);
                break;
            }
            case 4:
            case 5:
                telefono(caso);
                break;
            case 6:
                finisci(anna->servizio->allinea());
                break;
            case 7:
                finisci(bruno->servizio->allinea());
                break;
            case 8:
                sincronizza(caso() % 2 ? *anna : *bruno);
                break;
            default:
                QCoreApplication::processEvents();
                break;
            }
        }
        // The checks hold only for settled sides, so this must come before them; halfway through a
        // run the two may well differ.
        allineaFinoAllaQuiete();
        controllaAccordo();
    }

    void controllaAccordo()
    {
        EXPECT_EQ(firme(*anna), firme(*bruno)) << "both databases hold the same list";
        for (Persona* p : {anna.get(), bruno.get()}) {
            controllaLegami(*p);
            controllaScritti(*p);
        }
        // Goes over tasks made by the two programs; those that came from a phone are covered by
        // the comparison of the lists.
        for (const QUuid& id : creati) {
            const auto a = anna->compito(id);
            const auto b = bruno->compito(id);
            if (a && b) {
                // A done task may have lost its reminder on one side and then no longer follows
                // the other, so contents are compared only when both are bound.
                if (a->condivisoID && b->condivisoID) {
                    EXPECT_EQ(Condivisione::firma(*a), Condivisione::firma(*b));
                }
                continue;
            }
            // Only a done task may stay on one side: its reminder went away, or it was done
            // before the other side read it, and a completed reminder makes no task.
            const auto solo = a ? a : b;
            if (solo) {
                EXPECT_TRUE(solo->fatto) << solo->titolo.toStdString() << (a ? " ad Anna" : " a Bruno");
            }
        }
    }

    // The list's reminders by signature, as one person's database holds them.
    QStringList firme(Persona& p)
    {
        QStringList f;
        // Signatures stand in for identifiers, so the two databases can be compared even if they
        // name a reminder differently.
        for (const auto& v : voci(p))
            f << Condivisione::firma(v, false);
        // Sorted because only the contents matter, not the order in which a database returns them.
        f.sort();
        return f;
    }

    // Every task bound to one reminder of the person's list with its signature, and back.
    void controllaLegami(Persona& p)
    {
        // The list is read once, and the checks then go both ways: from tasks to reminders and
        // from reminders to tasks. The sets catch two tasks with one identifier or one reminder.
        const auto lista = voci(p);
        QSet<QString> promemoria;
        for (const auto& v : lista)
            promemoria.insert(*v.id);
        QSet<QUuid> id;
        QSet<QString> legati;
        for (const auto& c : p.compiti()) {
            EXPECT_FALSE(id.contains(c->id)) << "one identifier, one task";
            id.insert(c->id);
            if (!c->condivisoID) {
                EXPECT_TRUE(c->fatto) << "an open task always has its reminder";
                continue;
            }
            EXPECT_FALSE(legati.contains(*c->condivisoID)) << "one reminder, one task";
            legati.insert(*c->condivisoID);
            EXPECT_TRUE(promemoria.contains(*c->condivisoID));
        }
        for (const auto& v : lista) {
            // A completed reminder may stand alone, since it makes no task; an open one may not.
            if (!v.completata) {
                EXPECT_TRUE(legati.contains(*v.id)) << "an open reminder always has its task";
            }
            for (const auto& c : p.compiti()) {
                // Compares the task itself with the reminder, not its stored signature, so an edit
                // that never crossed over is found.
                if (c->condivisoID == v.id) {
                    EXPECT_EQ(Condivisione::firma(*c), Condivisione::firma(v, false));
                }
            }
        }
    }

    // Every title and note left is one that some side wrote.
    void controllaScritti(Persona& p)
    {
        // Catches text that aligning has mixed or cut. If one side wrote Titolo 12 and the other
        // Telefono 7, either may remain, but not a blend. Empty text passes, since notes can be
        // cleared.
        const auto scritto = [&](const QString& testo) { return testo.isEmpty() || scritti.contains(testo); };
        for (const auto& c : p.compiti()) {
            EXPECT_TRUE(scritto(c->titolo)) << c->titolo.toStdString();
            EXPECT_TRUE(scritto(c->nota)) << c->nota.toStdString();
        }
        for (const auto& v : voci(p)) {
            EXPECT_TRUE(scritto(v.titolo)) << v.titolo.toStdString();
            EXPECT_TRUE(scritto(v.note)) << v.note.toStdString();
        }
    }

    // Copied into both people by SetUp(), so changing it later would not move their clocks.
    QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(9, 0), Qt::UTC);
    std::unique_ptr<Persona> anna;
    std::unique_ptr<Persona> bruno;
    // The shared list as Anna's database names it.
    QString elenco;
    // Identifiers of tasks made through crea(), used to look up the same task on both sides.
    QSet<QUuid> creati;
    // Titles and notes written by programs or phones. It only grows, because an older text may
    // rightly win a conflict.
    QSet<QString> scritti;
};

} // namespace prova
