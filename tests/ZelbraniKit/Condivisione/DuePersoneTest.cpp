#include "Servizio.h"

#include "Piattaforma/Persistenza/Valore.h"

#include <cstdlib>
#include <random>

using namespace prova;

namespace {

// One person: a store of their own and sharing over the common database.
struct Persona {
    Persona(AgendaProva& agenda, const QDateTime& adesso)
        : archivio(std::shared_ptr<persistenza::Contenitore>(contenitoreInMemoria()))
    {
        archivio.orologio = [adesso] { return adesso; };
        archivio.calendario = [] { return Calendario(QTimeZone("Europe/Rome")); };
        adattatore = std::make_shared<PromemoriaEventKit>(agenda.banca, kolva, &agenda.richiedente);
        adattatore->calendario = [] { return Calendario(QTimeZone("Europe/Rome")); };
        servizio = std::make_shared<Condivisione>(adattatore, std::make_shared<MemoriaInRAM>(), [adesso] { return adesso; });
        servizio->avvia(archivio);
    }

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

    Archivio archivio;
    std::shared_ptr<PromemoriaEventKit> adattatore;
    std::shared_ptr<Condivisione> servizio;
    std::shared_ptr<Progetto> progetto;
};

class DuePersone : public ::testing::Test, public AgendaProva {
protected:
    ~DuePersone() override
    {
        for (Persona* p : {&anna, &bruno})
            finche([&] { return !p->servizio->lavoroInCorso(); });
    }

    // Anna shares «Casa» and Bruno accepts it.
    void condividi(const QStringList& titoli)
    {
        anna.progetto = anna.archivio.nuovoProgetto("Casa", {}, "#2F7DE1", std::nullopt);
        for (const QString& t : titoli)
            crea(anna, t);
        risultato(anna.servizio->condividi(anna.progetto));
        elenco = anna.progetto->elencoCondivisoID;
        finisci(bruno.servizio->allinea());
        ASSERT_EQ(bruno.servizio->invitiNuovi().size(), 1);
        const auto id = risultato(bruno.servizio->accetta(bruno.servizio->invitiNuovi().front()));
        ASSERT_TRUE(id);
        bruno.progetto = bruno.archivio.progetto(*id);
    }

    void crea(Persona& p, const QString& titolo)
    {
        const auto c = p.archivio.inserisciCompito(titolo, p.progetto, std::nullopt, false, {}, Provenienza::mac);
        creati.insert(c->id);
        p.archivio.scritto();
    }

    QList<VocePromemoria> voci() { return risultato(anna.adattatore->voci(elenco)); }

    // Everything both sides hold, to tell when aligning changes nothing more.
    QString stato()
    {
        QStringList righe;
        for (Persona* p : {&anna, &bruno}) {
            for (const auto& c : p->compiti())
                righe << persistenza::testoUUID(c->id) + c->condivisoID.value_or("-") + Condivisione::firma(*c) +
                             c->condivisoFirma;
            righe << "|";
        }
        for (const auto& v : voci())
            righe << v.id.value_or("") + Condivisione::firma(v, false);
        return righe.join(u'\n');
    }

    void allineaFinoAllaQuiete()
    {
        QString prima;
        for (int giro = 0; giro < 10; ++giro) {
            finisci(anna.servizio->allinea());
            finisci(bruno.servizio->allinea());
            const QString ora = stato();
            if (ora == prima)
                return;
            prima = ora;
        }
        ADD_FAILURE() << "the two sides never settle";
    }

    void cambia(Persona& p, std::mt19937& caso)
    {
        const auto compiti = p.compiti();
        if (compiti.empty())
            return;
        const auto& c = compiti[caso() % compiti.size()];
        switch (caso() % 5) {
        case 0:
            c->titolo = QStringLiteral("Titolo %1").arg(caso() % 1000);
            break;
        case 1:
            c->nota = caso() % 2 ? QStringLiteral("nota %1").arg(caso() % 100) : QString();
            break;
        case 2:
            c->haOra = caso() % 2;
            c->scadenza = QDateTime(QDate(2026, 4, 1 + int(caso() % 28)), c->haOra ? QTime(int(caso() % 24), 30) : QTime(12, 0),
                                    QTimeZone("Europe/Rome"));
            break;
        case 3:
            c->scadenza.reset();
            c->haOra = false;
            break;
        default:
            c->fatto = !c->fatto;
            c->fattoIl = c->fatto ? std::optional(adesso) : std::nullopt;
            break;
        }
        p.archivio.scritto();
    }

    void telefono(std::mt19937& caso)
    {
        const auto lista = promemoriaIn(elenco);
        const int scelta = int(caso() % 6);
        if (scelta == 0 || lista.isEmpty()) {
            agenda::Promemoria nuovo;
            nuovo.elenco = elenco;
            nuovo.titolo = QStringLiteral("Dal telefono %1").arg(caso() % 1000);
            banca->scrivi(nuovo);
            return;
        }
        agenda::Promemoria p = lista[int(caso() % lista.size())];
        switch (scelta) {
        case 1:
            altri.cancella(p.id);
            return;
        case 2:
            p.titolo = QStringLiteral("Telefono %1").arg(caso() % 1000);
            break;
        case 3:
            p.note = QStringLiteral("scritto sul telefono %1").arg(caso() % 100);
            break;
        case 4:
            p.completata = !p.completata;
            break;
        default:
            p.scadenza = agenda::ComponentiData{2026, 5, 1 + int(caso() % 28), std::nullopt, std::nullopt};
            break;
        }
        banca->scrivi(p);
    }

    void controllaAccordo()
    {
        const auto lista = voci();
        QSet<QString> promemoria;
        for (const auto& v : lista)
            promemoria.insert(*v.id);
        for (Persona* p : {&anna, &bruno}) {
            QSet<QUuid> id;
            QSet<QString> legati;
            for (const auto& c : p->compiti()) {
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
                if (!v.completata) {
                    EXPECT_TRUE(legati.contains(*v.id)) << "an open reminder always has its task";
                }
                for (const auto& c : p->compiti()) {
                    if (c->condivisoID == v.id) {
                        EXPECT_EQ(Condivisione::firma(*c), Condivisione::firma(v, false));
                    }
                }
            }
        }
        for (const QUuid& id : creati) {
            const auto a = anna.compito(id);
            const auto b = bruno.compito(id);
            if (a && b) {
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

    QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(9, 0), Qt::UTC);
    Persona anna{*this, adesso};
    Persona bruno{*this, adesso};
    QString elenco;
    QSet<QUuid> creati;
};

} // namespace

TEST_F(DuePersone, LInvitoAccettatoPortaICompitiConLoroIdentita)
{
    condividi({"Pane", "Latte"});
    ASSERT_TRUE(bruno.progetto);
    EXPECT_EQ(bruno.progetto->nome, "Casa");
    ASSERT_EQ(bruno.compiti().size(), 2u);
    for (const auto& c : anna.compiti())
        EXPECT_EQ(bruno.compito(c->id)->titolo, c->titolo);
    controllaAccordo();
}

TEST_F(DuePersone, ModificheACasoDaTuttiEDalTelefono)
{
    // KOLVA_SEME replays a run.
    const char* dato = std::getenv("KOLVA_SEME");
    const unsigned seme = dato ? unsigned(std::stoul(dato)) : std::random_device{}();
    SCOPED_TRACE("seme " + std::to_string(seme));
    std::mt19937 caso(seme);
    condividi({"Pane", "Latte", "Uova"});
    for (int passo = 0; passo < 80; ++passo) {
        switch (caso() % 9) {
        case 0:
            cambia(anna, caso);
            break;
        case 1:
            cambia(bruno, caso);
            break;
        case 2:
            crea(caso() % 2 ? anna : bruno, QStringLiteral("Nuovo %1").arg(passo));
            break;
        case 3: {
            Persona& p = caso() % 2 ? anna : bruno;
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
            finisci(anna.servizio->allinea());
            break;
        case 7:
            finisci(bruno.servizio->allinea());
            break;
        default:
            QCoreApplication::processEvents();
            break;
        }
    }
    allineaFinoAllaQuiete();
    controllaAccordo();
}
