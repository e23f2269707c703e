/*
 * Runs one set of tests against both implementations of Banca, so that a difference in behaviour
 * between them shows up as a failure under one parameter. A fresh bank is built for each test,
 * with two Deposito objects on it and one list for reminders and one for events. Most tests write
 * through one Deposito and read back through the other, which proves the change reached the shared
 * bank and not just the writer's own view. The second argument of salva and rimuovi decides when
 * that happens: true commits at once, false leaves the change waiting for conferma or annulla.
 */
#include "Aiuti.h"

#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/BancaMemoria.h"
#include "Piattaforma/Agenda/CopiaAccount.h"
#include "Piattaforma/Agenda/Deposito.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace agenda;
using prova::aspetta;
using prova::codiceDi;

namespace {

// Access is granted under this name and both Deposito objects are opened with the same one, so the
// two must stay in step.
const QString kolva = QStringLiteral("it.tembrix.Zelbrani");

// What every backend must do the same way, seen through two handles of one program.
class ContrattoBanca : public ::testing::TestWithParam<const char*> {
protected:
    ContrattoBanca()
    {
        // Any parameter other than "file" selects the in-memory bank, so a misspelt value would
        // quietly run that one twice.
        if (std::string(GetParam()) == "file") {
            banca = std::make_shared<BancaFile>(cartella.filePath(QStringLiteral("Agenda.sqlite")));
        } else {
            auto m = std::make_shared<BancaMemoria>();
            // The source is added by hand under the identifier BancaFile uses, so the tests can
            // name the same source whichever bank is running.
            m->aggiungiSorgente(BancaMemoria::sorgenteLocale(QString::fromLatin1(BancaFile::idLocale)));
            banca = m;
        }
        // Access is set for both kinds before the Deposito objects exist and before the first list
        // is saved through them.
        banca->impostaAccesso(kolva, TipoEntita::promemoria, StatoAccesso::completo);
        banca->impostaAccesso(kolva, TipoEntita::evento, StatoAccesso::completo);
        a = std::make_unique<Deposito>(banca, kolva);
        b = std::make_unique<Deposito>(banca, kolva);
        lista = a->salvaElenco(prova::elenco(QStringLiteral("Spesa"), QString::fromLatin1(BancaFile::idLocale)));
        // This list takes events and refuses reminders, the reverse of lista. The tests on refused
        // writes and on defaults per kind rely on that split.
        Elenco c = prova::elenco(QStringLiteral("Scadenze"), QString::fromLatin1(BancaFile::idLocale));
        c.eventi = true;
        c.promemoria = false;
        calendario = a->salvaElenco(c);
    }

    // Leaves the identifier unset, so saving the result creates a new reminder. To update one, a
    // test must first fill in the id or start from a value it has read.
    Promemoria voce(const QString& titolo) const
    {
        Promemoria p;
        p.elenco = lista;
        p.titolo = titolo;
        return p;
    }

    Evento evento(const QString& titolo) const
    {
        Evento e;
        e.elenco = calendario;
        e.titolo = titolo;
        // A fixed half hour in UTC, 15:00 to 15:30 on 2 April 2026, which falls inside the range
        // that aprile asks for whatever the machine's time zone.
        e.inizio = QDateTime(QDate(2026, 4, 2), QTime(15, 0), Qt::UTC);
        e.fine = e.inizio.addSecs(1800);
        return e;
    }

    // The second date is the first day no longer covered: 29 April to 1 May means the 29th and the
    // 30th. The timed fields stay unset, because an event carrying both days and times is refused.
    Evento giorni(QDate primo, QDate dopo) const
    {
        Evento e;
        e.elenco = calendario;
        e.titolo = QStringLiteral("ferie");
        e.tuttoIlGiorno = true;
        e.giornoInizio = primo;
        e.giornoFine = dopo;
        return e;
    }

    QList<Evento> aprile(const Deposito& d) const
    {
        return d.eventi(QDateTime(QDate(2026, 4, 1), QTime(0, 0), Qt::UTC),
                        QDateTime(QDate(2026, 5, 1), QTime(0, 0), Qt::UTC), {calendario});
    }

    // Declared first so that it is destroyed last: both Deposito objects and the bank are released
    // before the directory holding the database file is removed.
    QTemporaryDir cartella;
    std::shared_ptr<Banca> banca;
    std::unique_ptr<Deposito> a;
    std::unique_ptr<Deposito> b;
    QString lista;
    QString calendario;
};

TEST_P(ContrattoBanca, UnPromemoriaHaUnaSolaIdentitaPerTuttiIDepositi)
{
    Promemoria p = voce(QStringLiteral("latte"));
    p.scadenza = ComponentiData{2026, 4, 2, std::nullopt, std::nullopt};
    const QString id = a->identificativo(a->salva(p, true));
    Promemoria visto = std::get<Promemoria>(*b->elemento(id));
    EXPECT_EQ(visto.titolo, QStringLiteral("latte"));
    ASSERT_TRUE(visto.creatoIl);
    const QDateTime creato = *visto.creatoIl;

    visto.titolo = QStringLiteral("latte intero");
    visto.completata = true;
    // A false creation date goes in with a genuine edit. The edit must be kept and the date
    // ignored, which is why the real one was set aside beforehand.
    visto.creatoIl = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(b->identificativo(b->salva(visto, true)), id);
    const Promemoria dopo = std::get<Promemoria>(*a->elemento(id));
    EXPECT_EQ(dopo.titolo, QStringLiteral("latte intero"));
    EXPECT_EQ(dopo.creatoIl, creato) << "la data di creazione è del database";

    // Completing a reminder takes it out of the open ones only; the unfiltered query below still
    // returns it, once and under the same identifier.
    EXPECT_TRUE(aspetta(a->promemoriaNonCompletati({lista}))->isEmpty());
    const auto tutti = aspetta(a->promemoria({lista}));
    ASSERT_EQ(tutti->size(), 1);
    EXPECT_EQ(tutti->first().id, id);
}

TEST_P(ContrattoBanca, LaDataDiCreazioneEQuellaDellaPrimaConfermaSecondoLOrologioDelDatabase)
{
    QDateTime adesso(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
    // The lambda captures by reference, so moving adesso forward later in the test moves the
    // bank's clock with it.
    banca->orologio = [&] { return adesso; };
    Promemoria p = voce(QStringLiteral("latte"));
    p.creatoIl = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    const Gettone g = a->salva(p, false);
    EXPECT_FALSE(std::get<Promemoria>(*a->elemento(a->identificativo(g))).creatoIl)
        << "nessuna data finché non è confermato";
    // The clock moves between save and commit to tell the two moments apart: saved at 08:00,
    // committed at 08:01, and 08:01 is the date expected.
    adesso = adesso.addSecs(60);
    a->conferma();
    const QString id = a->identificativo(g);
    EXPECT_EQ(std::get<Promemoria>(*b->elemento(id)).creatoIl, adesso);

    const QDateTime creato = adesso;
    adesso = adesso.addDays(1);
    Promemoria dopo = std::get<Promemoria>(*b->elemento(id));
    // An update that carries no creation date must not erase the stored one, nor replace it with
    // the clock's new time a day later.
    dopo.creatoIl.reset();
    b->salva(dopo, true);
    EXPECT_EQ(std::get<Promemoria>(*a->elemento(id)).creatoIl, creato);
}

TEST_P(ContrattoBanca, IlPrimoElencoDiOgniTipoNeDiventaIlPredefinito)
{
    EXPECT_EQ(a->elencoPredefinito(TipoEntita::promemoria)->id, lista);
    EXPECT_EQ(a->elencoPredefinito(TipoEntita::evento)->id, calendario);
    const QString casa =
        a->salvaElenco(prova::elenco(QStringLiteral("Casa"), QString::fromLatin1(BancaFile::idLocale)));
    EXPECT_EQ(b->elencoPredefinito(TipoEntita::promemoria)->id, lista);
    a->rimuoviElenco(lista);
    // Removing the default leaves the place empty even though Casa could fill it; no other list is
    // promoted until one is saved.
    EXPECT_FALSE(b->elencoPredefinito(TipoEntita::promemoria));
    Elenco rinominata = *a->elenco(casa);
    rinominata.titolo = QStringLiteral("Casa nuova");
    a->salvaElenco(rinominata);
    EXPECT_EQ(b->elencoPredefinito(TipoEntita::promemoria)->id, casa)
        << "anche un elenco cambiato prende il posto vuoto";
    a->salvaElenco(prova::elenco(QStringLiteral("Ultima"), QString::fromLatin1(BancaFile::idLocale)));
    EXPECT_EQ(b->elencoPredefinito(TipoEntita::promemoria)->id, casa);
}

TEST_P(ContrattoBanca, IPromemoriaSiLegginoNellOrdineDiScritturaEPerElenco)
{
    const QString altra =
        a->salvaElenco(prova::elenco(QStringLiteral("Casa"), QString::fromLatin1(BancaFile::idLocale)));
    QStringList attesi;
    for (const char* t : {"uno", "due", "tre"})
        attesi.append(a->identificativo(a->salva(voce(QString::fromLatin1(t)), true)));
    Promemoria fuori = voce(QStringLiteral("altrove"));
    fuori.elenco = altra;
    a->salva(fuori, true);
    QStringList letti;
    // value_or turns a missing result into an empty list, so a failed read shows up as a mismatch
    // with attesi and not as access to an empty value.
    const auto voci = aspetta(b->promemoria({lista}));
    for (const Promemoria& p : voci.value_or(QList<Promemoria>()))
        letti.append(p.id);
    EXPECT_EQ(letti, attesi);
    // An empty filter means every list: the three reminders in lista plus the one in altra.
    EXPECT_EQ(aspetta(b->promemoria({}))->size(), 4);
}

TEST_P(ContrattoBanca, SpostareERimuovereCambiaCioCheVedeLAltro)
{
    const QString altra =
        a->salvaElenco(prova::elenco(QStringLiteral("Casa"), QString::fromLatin1(BancaFile::idLocale)));
    Promemoria p = voce(QStringLiteral("chiavi"));
    // Storing the identifier in p makes the next save move this reminder. Without it a second one
    // would be created and the first would stay in lista.
    p.id = a->identificativo(a->salva(p, true));
    p.elenco = altra;
    a->salva(p, true);
    EXPECT_TRUE(aspetta(b->promemoria({lista}))->isEmpty());
    EXPECT_EQ(aspetta(b->promemoria({altra}))->size(), 1);
    b->rimuovi(p.id, true);
    EXPECT_FALSE(a->elemento(p.id));
}

TEST_P(ContrattoBanca, CancellareUnElencoPortaViaISuoiElementi)
{
    const QString id = a->identificativo(a->salva(voce(QStringLiteral("x")), true));
    a->rimuoviElenco(lista);
    EXPECT_FALSE(b->elenco(lista));
    EXPECT_FALSE(b->elemento(id));
}

TEST_P(ContrattoBanca, RinominareERicolorareUnElencoResta)
{
    Elenco e = *a->elenco(lista);
    e.titolo = QStringLiteral("Spesa grande");
    e.colore = QStringLiteral("#2F7DE1");
    // The changed source is dropped without an error and the rest of the edit is kept, whereas a
    // new list naming an unknown source is refused further down.
    e.sorgente = QStringLiteral("altrove");
    EXPECT_EQ(a->salvaElenco(e), lista);
    const Elenco visto = *b->elenco(lista);
    EXPECT_EQ(visto.titolo, QStringLiteral("Spesa grande"));
    EXPECT_EQ(visto.colore, QStringLiteral("#2F7DE1"));
    EXPECT_EQ(visto.sorgente, QString::fromLatin1(BancaFile::idLocale)) << "un elenco non cambia account";
    EXPECT_EQ(codiceDi([&] { a->salvaElenco(prova::elenco(QStringLiteral("X"), QStringLiteral("nessuna"))); }),
              CodiceErrore::nonTrovato);
    EXPECT_EQ(codiceDi([&] { a->salvaElenco(prova::elenco(QStringLiteral("X"), {}, QStringLiteral("NON-C-E"))); }),
              CodiceErrore::nonTrovato);
}

TEST_P(ContrattoBanca, GliEventiAspettanoConfermaOReset)
{
    const QString primo = a->identificativo(a->salva(evento(QStringLiteral("primo")), true));
    const QString effimero = a->identificativo(a->salva(evento(QStringLiteral("effimero")), true));
    Evento cambiato = std::get<Evento>(*a->elemento(primo));
    cambiato.titolo = QStringLiteral("cambiato");
    cambiato.avvisi = {-900};
    a->salva(cambiato, false);
    a->rimuovi(effimero, false);
    a->salva(evento(QStringLiteral("nuovo")), false);

    // Both counts are 2 for different reasons: a sees primo and nuovo, with effimero removed,
    // while b still sees primo and effimero. The title check below is what tells the views apart.
    EXPECT_EQ(aprile(*a).size(), 2);
    EXPECT_EQ(aprile(*b).size(), 2) << "l'altro vede solo il confermato";
    EXPECT_EQ(std::get<Evento>(*b->elemento(primo)).titolo, QStringLiteral("primo"));

    a->annulla();
    EXPECT_EQ(std::get<Evento>(*a->elemento(primo)).titolo, QStringLiteral("primo"));
    EXPECT_EQ(aprile(*a).size(), 2);

    // The local copy still holds the edits that annulla discarded in the store, so it can be saved
    // again. The removal of effimero is not repeated, hence three events after the commit: primo,
    // effimero and nuovo.
    a->salva(cambiato, false);
    a->salva(evento(QStringLiteral("nuovo")), false);
    a->conferma();
    EXPECT_FALSE(a->haModifiche());
    const Evento visto = std::get<Evento>(*b->elemento(primo));
    EXPECT_EQ(visto.titolo, QStringLiteral("cambiato"));
    EXPECT_EQ(visto.avvisi, QList<double>{-900});
    EXPECT_EQ(aprile(*b).size(), 3);
}

TEST_P(ContrattoBanca, UnEventoDiTuttoIlGiornoOccupaISuoiGiorniDaMezzanotteAMezzanotte)
{
    Evento e = giorni(QDate(2026, 4, 29), QDate(2026, 5, 1));
    // The stored event has an identifier, so it is copied back into e before whole values are
    // compared.
    e.id = a->identificativo(a->salva(e, true));
    // Asks for one day from its start to the start of the next, in local time. An all-day event
    // has no time zone of its own, so the UTC bounds used by aprile could cut the day in the wrong
    // place.
    const auto giorno = [&](QDate g) { return b->eventi(g.startOfDay(), g.addDays(1).startOfDay(), {calendario}); };
    EXPECT_TRUE(giorno(QDate(2026, 4, 28)).isEmpty());
    ASSERT_EQ(giorno(QDate(2026, 4, 29)).size(), 1);
    EXPECT_EQ(giorno(QDate(2026, 4, 29)).first(), e);
    EXPECT_EQ(giorno(QDate(2026, 4, 30)).size(), 1);
    EXPECT_TRUE(giorno(QDate(2026, 5, 1)).isEmpty()) << "il giorno di fine non è compreso";
    EXPECT_EQ(std::get<Evento>(*b->elemento(e.id)), e);
}

TEST_P(ContrattoBanca, LeScrittureImpossibiliHannoIlLoroCodice)
{
    Promemoria nelCalendario = voce(QStringLiteral("x"));
    nelCalendario.elenco = calendario;
    Evento nellaLista = evento(QStringLiteral("x"));
    nellaLista.elenco = lista;
    Promemoria orfano = voce(QStringLiteral("x"));
    orfano.elenco = QStringLiteral("NON-C-E");
    Evento rovescio = evento(QStringLiteral("x"));
    std::swap(rovescio.inizio, rovescio.fine);
    // With an exclusive end, equal dates cover no day at all, so this is refused just like a
    // missing end date.
    Evento nessunGiorno = giorni(QDate(2026, 4, 2), QDate(2026, 4, 2));
    Evento giorniEdOre = giorni(QDate(2026, 4, 2), QDate(2026, 4, 3));
    // Days and times exclude each other in both directions: here an all-day event gains times, and
    // below a timed event gains a day.
    giorniEdOre.inizio = evento({}).inizio;
    giorniEdOre.fine = evento({}).fine;
    Evento oreEGiorni = evento(QStringLiteral("x"));
    oreEGiorni.giornoInizio = QDate(2026, 4, 2);
    const QList<std::pair<Elemento, CodiceErrore>> casi{
        {nelCalendario, CodiceErrore::elencoSenzaPromemoria},
        {nellaLista, CodiceErrore::elencoSenzaEventi},
        {orfano, CodiceErrore::nessunElenco},
        {rovescio, CodiceErrore::dateNonValide},
        {nessunGiorno, CodiceErrore::dateNonValide},
        {giorni(QDate(2026, 4, 2), QDate()), CodiceErrore::dateNonValide},
        {giorniEdOre, CodiceErrore::dateNonValide},
        {oreEGiorni, CodiceErrore::dateNonValide},
    };
    for (const auto& [e, codice] : casi)
        EXPECT_EQ(codiceDi([&] { a->salva(e, true); }), codice) << static_cast<int>(codice);
}

TEST_P(ContrattoBanca, UnaConfermaCheNonPuoRiuscireNonScriveNulla)
{
    const QString id = a->identificativo(a->salva(voce(QStringLiteral("x")), true));
    // A save that commits takes every waiting change with it.
    a->salva(voce(QStringLiteral("in attesa")), false);
    a->salva(voce(QStringLiteral("subito")), true);
    EXPECT_EQ(aspetta(b->promemoria({lista}))->size(), 3);
    Promemoria p = std::get<Promemoria>(*a->elemento(id));
    p.titolo = QStringLiteral("cambiato");
    // Two changes now wait in a: an edit that is about to lose its target, and a new reminder that
    // could be written by itself.
    a->salva(p, false);
    a->salva(voce(QStringLiteral("nuovo")), false);
    b->rimuovi(id, true);
    EXPECT_EQ(codiceDi([&] { a->conferma(); }), CodiceErrore::nonTrovato);
    // Three reminders less the one b removed leaves two. A count of three would mean nuovo had
    // been written although the commit failed.
    EXPECT_EQ(aspetta(b->promemoria({lista}))->size(), 2) << "niente a metà";
}

TEST_P(ContrattoBanca, LoStatoDiSincroniaSiLeggePerSorgenteEAvvisa)
{
    const QString locale = QString::fromLatin1(BancaFile::idLocale);
    EXPECT_EQ(banca->statoSincronia(locale), StatoSincronia{}) << "una sorgente senza server è sempre aggiornata";
    prova::Contatore avvisi(banca.get(), &Banca::sincroniaCambiata);
    StatoSincronia atteso;
    atteso.fase = FaseSincronia::nonRaggiungibile;
    atteso.problema = QStringLiteral("Il server non risponde.");
    const QString altra = QString::fromLatin1(BancaFile::idAccount);
    if (auto* m = dynamic_cast<BancaMemoria*>(banca.get())) {
        m->impostaStatoSincronia(altra, atteso);
    } else {
        // The fixture builds only two kinds of bank, so once the dynamic_cast has failed the
        // static_cast is certain. Here the state is built up through CopiaAccount in separate
        // steps, while the other bank takes it whole.
        CopiaAccount copia(*static_cast<BancaFile*>(banca.get()));
        copia.prepara(QStringLiteral("https://server.example|prova"));
        copia.impostaFase(atteso.fase);
        copia.impostaProblema(atteso.problema);
    }
    // Only a minimum is checked, since the two branches reach the same state in a different number
    // of calls.
    EXPECT_GE(avvisi.volte, 1);
    EXPECT_EQ(banca->statoSincronia(altra), atteso);
    EXPECT_EQ(banca->statoSincronia(locale), StatoSincronia{});
}

// The parameter doubles as the test name suffix, so it must be unique and made only of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Backend, ContrattoBanca, ::testing::Values("memoria", "file"),
                         [](const auto& caso) { return std::string(caso.param); });

} // namespace
