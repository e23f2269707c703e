/*
 * Exercises the reminders adapter against an in-memory database, while `altri` makes the changes
 * that come from outside it. A list becomes the adapter's own when it is found by name or created
 * through the adapter, and reading entries, writing and renaming are refused for other lists.
 * Results are checked twice where it matters: in what the adapter returns or throws, and in what
 * `banca` holds afterwards. Faults, sources and access are set on the database before the call
 * they should affect. The adapter is built on first use, so a test may prepare the database
 * beforehand.
 */
#include "Agenda.h"

#include "Piattaforma/Sistema/Registro.h"
#include "Supporto/Finche.h"

#include <gtest/gtest.h>

using namespace agenda;
using prova::aspetta;
using prova::errorePromemoriaDi;

namespace {

class Adattatore : public prova::AgendaInMemoria {
protected:
    QString elencoIn(const QString& titolo, const QString& sorgente) { return altri.creaElenco(titolo, sorgente); }

    // This overload would hide the inherited one that takes just a list, hence the using
    // declaration below. With two arguments it adds a reminder, with one it reads those present.
    QString promemoriaIn(const QString& elenco, const QString& titolo) { return altri.creaPromemoria(elenco, titolo); }
    using AgendaInMemoria::promemoriaIn;

    // An empty result means the read succeeded; the entries themselves are dropped.
    std::optional<ErrorePromemoria> erroreDiVoci(const QString& elenco)
    {
        return errorePromemoriaDi([&] { aspetta(adattatore().voci(elenco)); });
    }
};

TEST_F(Adattatore, UnElencoMaiNominatoNonENostroEUnoCancellatoNonSiLeggeUnaVolta)
{
    const QString altrui = elencoIn("Spesa", "icloud");
    EXPECT_EQ(erroreDiVoci(altrui), ErrorePromemoria::elencoNonNostro());
    EXPECT_EQ(errorePromemoriaDi([&] { adattatore().scrivi({}, altrui); }), ErrorePromemoria::elencoNonNostro());
    EXPECT_EQ(errorePromemoriaDi([&] { adattatore().rinomina(altrui, "x"); }), ErrorePromemoria::elencoNonNostro());
    // The refused write must also have left nothing behind in the other list.
    EXPECT_TRUE(promemoriaIn(altrui).isEmpty());

    const QString nostro = adattatore().elenco("Da smistare");
    EXPECT_EQ(erroreDiVoci(nostro), std::nullopt);
    altri.cancellaElenco(nostro);
    // The two reads differ on purpose. The first finds the list gone and reports a failed read,
    // and it also drops the list from the adapter's own; the second is therefore refused as for
    // any foreign list. Swapping or merging these checks would lose that transition.
    EXPECT_EQ(erroreDiVoci(nostro), ErrorePromemoria::nonLetto());
    EXPECT_EQ(erroreDiVoci(nostro), ErrorePromemoria::elencoNonNostro());
    EXPECT_EQ(errorePromemoriaDi([&] { aspetta(adattatore().vociNonCompletate(nostro)); }),
              ErrorePromemoria::elencoNonNostro());
}

TEST_F(Adattatore, PerNomePrimaICloudESoloElenchiScrivibili)
{
    const QString mac = elencoIn("Da smistare", "locale");
    const QString bloccato = elencoIn("Da smistare", "icloud");
    altri.rendiSolaLettura(bloccato);
    const QString icloud = elencoIn("Da smistare", "icloud");
    // The local list was made first, yet the iCloud one leads, so the account decides the order
    // and not the age. The read-only list with the same title is left out, and the next two checks
    // show that being returned here is what makes a list readable.
    EXPECT_EQ(adattatore().elenchi("Da smistare"), QStringList({icloud, mac}));
    EXPECT_EQ(erroreDiVoci(mac), std::nullopt);
    EXPECT_EQ(erroreDiVoci(bloccato), ErrorePromemoria::elencoNonNostro());

    const QString soloLettura = elencoIn("Prossime cose", "icloud");
    altri.rendiSolaLettura(soloLettura);
    // The one match is read-only and cannot serve, so a second list with the same title is
    // created. This is why the lookup below goes by identifier: the title would match both.
    const QStringList creati = adattatore().elenchi("Prossime cose");
    ASSERT_EQ(creati.size(), 1);
    EXPECT_NE(creati.first(), soloLettura);
    const auto creato = banca->elenchi();
    const auto it = std::find_if(creato.begin(), creato.end(), [&](const Elenco& e) { return e.id == creati.first(); });
    ASSERT_NE(it, creato.end());
    EXPECT_EQ(it->titolo, "Prossime cose");
    EXPECT_TRUE(it->modificabile);
    EXPECT_EQ(it->sorgente, "icloud");
}

TEST_F(Adattatore, UnElencoArrivatoConLAggiornamentoDegliAccountNonSiCreaDiNuovo)
{
    Elenco atteso;
    atteso.id = "arrivato";
    atteso.titolo = "Da smistare";
    atteso.sorgente = "icloud";
    // The list is not there yet and appears when accounts are refreshed. The adapter has to
    // refresh before it decides to create, or the database would end up with two lists of this
    // title.
    banca->aggiungiAlProssimoAggiornamento(atteso);
    EXPECT_EQ(adattatore().elenchi("Da smistare"), QStringList({"arrivato"}));
    EXPECT_EQ(banca->elenchi().size(), 1);
}

TEST_F(Adattatore, LaCreazionePassaAlProssimoAccountConLeSueRighe)
{
    elencoIn("Altro", "icloud");
    // The fault is tied to the iCloud account and never wears off, so creation can succeed just in
    // the local one.
    banca->guasti().aggiungi(Operazione::creaElenco, Errore(CodiceErrore::interno, "rete giù"), Volte::sempre,
                             "icloud");
    // Has to exist before the call whose log lines it collects.
    sistema::CatturaRegistro registro;
    const QString id = adattatore().elenco("Da smistare");
    const auto elenchi = banca->elenchi();
    const auto creato = std::find_if(elenchi.begin(), elenchi.end(), [&](const Elenco& e) { return e.id == id; });
    ASSERT_NE(creato, elenchi.end());
    EXPECT_EQ(creato->sorgente, "locale");
    QStringList righe;
    for (const sistema::Voce& v : registro.voci()) {
        // Other parts may log during the same call, so lines of other categories are left out.
        if (v.categoria == "it.tembrix.Zelbrani.Promemoria")
            righe.append(QString::number(int(v.livello)) + " " + v.messaggio);
    }
    // The order matters as well: first the critical line for the account that refused, with the
    // reason, then the informational line for the one that took the list.
    EXPECT_EQ(righe,
              QStringList({QString::number(int(QtCriticalMsg)) + " Elenco non creato in iCloud: "
                               + Errore(CodiceErrore::interno, "rete giù").descrizione(),
                           QString::number(int(QtInfoMsg)) + " Elenco creato in Sul mio Mac"}));
}

TEST_F(Adattatore, QuandoOgniAccountRifiutaArrivaLUltimoRifiuto)
{
    // The accounts fail with different errors to tell which one surfaces. iCloud is tried first
    // and the local account last, so the caller gets the local one's error and \"primo\" does not
    // reach it.
    banca->guasti().aggiungi(Operazione::creaElenco, Errore(CodiceErrore::interno, "primo"), Volte::sempre, "icloud");
    banca->guasti().aggiungi(Operazione::creaElenco, Errore(CodiceErrore::sorgenteSenzaPromemoria), Volte::sempre,
                             "locale");
    EXPECT_EQ(errorePromemoriaDi([&] { adattatore().elenchi("Da smistare"); }),
              ErrorePromemoria::accountSenzaPromemoria());
    // With the faults gone, the failures below can come just from the lack of any account.
    banca->guasti().togli(Operazione::creaElenco);
    banca->togliSorgente("icloud");
    banca->togliSorgente("locale");
    EXPECT_EQ(errorePromemoriaDi([&] { adattatore().elenco("Da smistare"); }), ErrorePromemoria::nessunaSorgente());
    EXPECT_EQ(errorePromemoriaDi([&] { adattatore().creaElencoNuovo("Kolva · Casa"); }),
              ErrorePromemoria::nessunaSorgente());
}

TEST_F(Adattatore, UnAccountAltruiSoloSeEIlPredefinito)
{
    banca->togliSorgente("icloud");
    banca->togliSorgente("locale");
    banca->aggiungiSorgente(BancaMemoria::sorgenteAltra("lavoro", "Lavoro"));
    banca->aggiungiSorgente(BancaMemoria::sorgenteAltra("scuola", "Scuola"));
    // Two accounts of another kind exist but neither is the default, so there is nowhere to create
    // a list.
    EXPECT_EQ(errorePromemoriaDi([&] { adattatore().elenco("Da smistare"); }), ErrorePromemoria::nessunaSorgente());
    const QString suo = elencoIn("Compiti", "scuola");
    // The default is set through a list, not an account, so one must first exist in that account.
    // The new list then goes where the default list lives.
    banca->impostaPredefinito(TipoEntita::promemoria, suo);
    const QString id = adattatore().elenco("Da smistare");
    for (const Elenco& e : banca->elenchi()) {
        if (e.id == id) {
            EXPECT_EQ(e.sorgente, "scuola");
        }
    }
}

TEST_F(Adattatore, UnNuovoElencoNonPrendeIlNomeDiUnoGiaPresente)
{
    const QString bloccato = elencoIn("Kolva · Casa", "icloud");
    altri.rendiSolaLettura(bloccato);
    // A read-only list still holds its title here. This is stricter than looking up by name, which
    // passes over read-only lists and creates another with the same title.
    EXPECT_EQ(errorePromemoriaDi([&] { adattatore().creaElencoNuovo("Kolva · Casa"); }),
              ErrorePromemoria::elencoGiaPresente("Kolva · Casa"));
    const QString nuovo = adattatore().creaElencoNuovo("Kolva · Orto");
    EXPECT_EQ(erroreDiVoci(nuovo), std::nullopt);
    // The blocked list and the new one make two, so the refused attempt created nothing.
    EXPECT_EQ(banca->elenchi().size(), 2);
}

TEST_F(Adattatore, SiTogliSoloUnElencoFattoNuovoQui)
{
    const QString altrui = elencoIn("Kolva · Casa", "icloud");
    // No list has this title yet, so this call creates it. It still survives the removal below:
    // the right to remove comes from creaElencoNuovo() and not from having created the list by any
    // route.
    const QString trovato = adattatore().elenco("Da smistare");
    const QString nuovo = adattatore().creaElencoNuovo("Kolva · Orto");
    ASSERT_EQ(banca->elenchi().size(), 3);
    for (const QString& id : {altrui, trovato})
        adattatore().eliminaElencoNuovo(id);
    EXPECT_EQ(banca->elenchi().size(), 3) << "a list found or someone else's stays";
    adattatore().eliminaElencoNuovo(nuovo);
    EXPECT_EQ(banca->elenchi().size(), 2);
    EXPECT_EQ(erroreDiVoci(nuovo), ErrorePromemoria::elencoNonNostro()) << "no longer the program's own";
    // Removing the same list again must do nothing; an exception would fail the test.
    adattatore().eliminaElencoNuovo(nuovo);
}

TEST_F(Adattatore, ScriviAggiornaSoloNelloStessoElenco)
{
    const QString primo = adattatore().elenco("Da smistare");
    const QString secondo = adattatore().elenco("Prossime cose");
    VocePromemoria v;
    v.titolo = "pane";
    v.note = "due";
    // Upper-case scheme and host and the escaped letter are there to show that the address is
    // stored as written, without normalisation.
    v.url = "HTTP://Esempio.IT/%41";
    const QString id = adattatore().scrivi(v, primo);
    v.id = id;
    v.titolo = "pane nero";
    EXPECT_EQ(adattatore().scrivi(v, primo), id);
    EXPECT_EQ(promemoria(id).titolo, "pane nero");
    EXPECT_EQ(promemoria(id).url, "HTTP://Esempio.IT/%41");

    // The entry still carries the identifier of the reminder in the first list. As the target list
    // differs, a new reminder is made and the first one stays where it was.
    const QString altro = adattatore().scrivi(v, secondo);
    EXPECT_NE(altro, id);
    EXPECT_EQ(promemoria(id).elenco, primo);
    EXPECT_EQ(promemoria(altro).elenco, secondo);

    const QString estraneo = promemoriaIn(elencoIn("Spesa", "icloud"), "latte");
    // An identifier from a foreign list must not become a way to overwrite that reminder, so
    // writing makes a new one.
    v.id = estraneo;
    const QString terzo = adattatore().scrivi(v, primo);
    EXPECT_NE(terzo, estraneo);
    EXPECT_EQ(promemoria(estraneo).titolo, "latte");
}

TEST_F(Adattatore, ScadenzeConGiornoSoloOConOra)
{
    const QString elenco = adattatore().elenco("Da smistare");
    const Calendario roma(QTimeZone("Europe/Rome"));
    VocePromemoria v;
    v.titolo = "x";
    // 23:30 UTC on 28 March is 00:30 on 29 March in Rome. The day has to be taken after the
    // conversion, or a due date without a time would land a day early.
    v.scadenza = QDateTime(QDate(2026, 3, 28), QTime(23, 30), Qt::UTC);
    v.haOra = false;
    const QString id = adattatore().scrivi(v, elenco);
    EXPECT_EQ(promemoria(id).scadenza, (ComponentiData{2026, 3, 29, std::nullopt, std::nullopt}));

    v.id = id;
    v.haOra = true;
    adattatore().scrivi(v, elenco);
    EXPECT_EQ(promemoria(id).scadenza, (ComponentiData{2026, 3, 29, 0, 30}));

    // `haOra` stays true here, so this also shows that the flag alone does not produce a due date.
    v.scadenza.reset();
    adattatore().scrivi(v, elenco);
    EXPECT_EQ(promemoria(id).scadenza, std::nullopt);

    // Reading goes from date parts back to an instant. `haOra` follows the presence of an hour
    // even when the date is unusable: month 13 with hour 9 gives no date but true. An hour without
    // minutes counts as on the hour. On 25 October 02:30 occurs twice in Rome, and the first one
    // is taken, 00:30 UTC. Parts that are missing or out of range give no date instead of rolling
    // over, so 30 February does not become 2 March.
    const struct {
        std::optional<ComponentiData> parti;
        std::optional<QDateTime> scadenza;
        bool haOra;
    } letture[] = {
        {ComponentiData{2026, 3, 29, std::nullopt, std::nullopt}, roma.data(2026, 3, 29), false},
        // A wall time the clock skips moves on by the gap, as RFC 5545 reads it.
        {ComponentiData{2026, 3, 29, 2, 30}, roma.data(2026, 3, 29, 3, 30), true},
        {ComponentiData{2026, 10, 25, 2, 30}, QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC), true},
        {ComponentiData{2026, 7, 1, 9, std::nullopt}, roma.data(2026, 7, 1, 9, 0), true},
        {ComponentiData{2026, 2, 30, std::nullopt, std::nullopt}, std::nullopt, false},
        {ComponentiData{2026, 13, 1, 9, 0}, std::nullopt, true},
        {ComponentiData{2026, 3, 1, 25, 61}, std::nullopt, true},
        {ComponentiData{std::nullopt, std::nullopt, std::nullopt, 9, 30}, std::nullopt, true},
        {ComponentiData{2026, std::nullopt, 4, std::nullopt, std::nullopt}, std::nullopt, false},
        {ComponentiData{-2147483647, 1, 1, std::nullopt, std::nullopt}, std::nullopt, false},
        {std::nullopt, std::nullopt, false},
    };
    for (const auto& l : letture) {
        Promemoria p;
        p.id = "a";
        p.scadenza = l.parti;
        const VocePromemoria letta = PromemoriaEventKit::voce(p, roma);
        // The month, or -1 without one, helps to tell which row failed.
        EXPECT_EQ(letta.scadenza, l.scadenza) << (l.parti && l.parti->mese ? *l.parti->mese : -1);
        EXPECT_EQ(letta.haOra, l.haOra);
    }
}

TEST_F(Adattatore, UnEventoNonEUnPromemoria)
{
    Elenco calendario = prova::elenco("Casa", "icloud");
    calendario.eventi = true;
    calendario.promemoria = false;
    const QString cal = banca->scriviElenco(calendario);
    const QString evento = altri.creaEvento(cal, "cena", QDateTime(QDate(2026, 3, 1), QTime(19, 0), Qt::UTC),
                                            QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC));
    const QString nostro = adattatore().elenco("Prossime cose");
    // Here an empty result means that nothing was thrown: an event's identifier is ignored in
    // silence, and the event must still be there afterwards.
    EXPECT_EQ(errorePromemoriaDi([&] { adattatore().completa(evento); }), std::nullopt);
    EXPECT_EQ(errorePromemoriaDi([&] { adattatore().rimuovi(evento); }), std::nullopt);
    EXPECT_EQ(errorePromemoriaDi([&] { adattatore().sposta(evento, nostro); }), std::nullopt);
    EXPECT_EQ(adattatore().dove(evento), std::nullopt);
    EXPECT_TRUE(banca->elemento(evento).has_value());
    EXPECT_EQ(errorePromemoriaDi([&] { aspetta(adattatore().vociDaLeggere(cal)); }),
              ErrorePromemoria::elencoNonImportabile());
    // A list that does not exist gives the same error as one that holds just events.
    EXPECT_EQ(errorePromemoriaDi([&] { aspetta(adattatore().vociDaLeggere("sparito")); }),
              ErrorePromemoria::elencoNonImportabile());
    EXPECT_FALSE(adattatore().adotta(cal));
}

TEST_F(Adattatore, FuoriDaiNostriElenchiNienteSiToccaENienteSiLamenta)
{
    const QString altrui = elencoIn("Spesa", "icloud");
    const QString latte = promemoriaIn(altrui, "latte");
    const QString bloccato = elencoIn("Archivio", "icloud");
    const QString vecchio = promemoriaIn(bloccato, "vecchio");
    altri.rendiSolaLettura(bloccato);
    const QString nostro = adattatore().elenco("Da smistare");

    // Completing and removing are ignored for a reminder in a foreign list, while dove() still
    // reports its place.
    adattatore().completa(latte);
    adattatore().rimuovi(latte);
    EXPECT_FALSE(promemoria(latte).completata);
    EXPECT_EQ(adattatore().dove(latte), (PostoPromemoria{altrui, "Spesa"}));

    // A reminder cannot be taken out of a read-only list, and this too passes without an error.
    adattatore().sposta(vecchio, nostro);
    EXPECT_EQ(promemoria(vecchio).elenco, bloccato);
    // Moving is the way in: a reminder from a writable foreign list may be brought into an own
    // list. From then on completing and removing work on it.
    adattatore().sposta(latte, nostro);
    EXPECT_EQ(adattatore().dove(latte), (PostoPromemoria{nostro, "Da smistare"}));
    adattatore().completa(latte);
    EXPECT_TRUE(promemoria(latte).completata);
    adattatore().rimuovi(latte);
    EXPECT_EQ(adattatore().dove(latte), std::nullopt);
    // This reminder would be skipped quietly if the target were an own list. The error shows that
    // the target is checked before the reminder.
    EXPECT_EQ(errorePromemoriaDi([&] { adattatore().sposta(vecchio, altrui); }), ErrorePromemoria::elencoNonNostro());
}

TEST_F(Adattatore, LeggereSenzaRispostaNonELetto)
{
    const QString nostro = adattatore().elenco("Da smistare");
    promemoriaIn(nostro, "uno");
    // The fault strikes one read and is then used up. Unlike a deleted list, a list whose read
    // failed stays the adapter's own, so the next read works without looking it up again.
    banca->guasti().aggiungi(Operazione::leggi, Errore(CodiceErrore::interno));
    EXPECT_EQ(erroreDiVoci(nostro), ErrorePromemoria::nonLetto());
    const auto voci = aspetta(adattatore().voci(nostro));
    ASSERT_EQ(voci.size(), 1);
    EXPECT_EQ(voci.first().titolo, "uno");
    banca->guasti().aggiungi(Operazione::leggi, Errore(CodiceErrore::interno));
    EXPECT_EQ(errorePromemoriaDi([&] { aspetta(adattatore().vociDaLeggere(nostro)); }), ErrorePromemoria::nonLetto());
}

TEST_F(Adattatore, LeLettureDannoOgniCampoENonCompletateSoloLeAperte)
{
    const QString nostro = adattatore().elenco("Da smistare");
    Promemoria p;
    p.elenco = nostro;
    p.titolo = "conto";
    p.note = "riga\n[Kolva x]";
    p.url = "zelbrani://compito/X";
    p.scadenza = ComponentiData{2026, 4, 2, 9, 15};
    p.creatoIl = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
    const QString id = altri.scrivi(p);
    const QString fatto = promemoriaIn(nostro, "fatto");
    altri.completa(fatto);
    // Has neither title nor notes, which must come out as empty strings.
    const QString senzaTitolo =
        altri.scrivi(Promemoria{{}, nostro, {}, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt});

    const auto tutte = aspetta(adattatore().voci(nostro));
    ASSERT_EQ(tutte.size(), 3);
    // The due time 09:15 is Rome time, two hours ahead of UTC in April, hence 07:15 UTC. The
    // creation time is already an instant and passes unchanged.
    EXPECT_EQ(tutte[0],
              (VocePromemoria{id, "conto", false, QDateTime(QDate(2026, 4, 2), QTime(7, 15), Qt::UTC),
                              "zelbrani://compito/X", "riga\n[Kolva x]", true, p.creatoIl}));
    EXPECT_TRUE(tutte[1].completata);
    EXPECT_EQ(tutte[2].titolo, "");
    EXPECT_EQ(tutte[2].note, "");
    const auto aperte = aspetta(adattatore().vociNonCompletate(nostro));
    ASSERT_EQ(aperte.size(), 2);
    EXPECT_EQ(aperte[1].id, senzaTitolo);
}

TEST_F(Adattatore, SenzaAccessoNienteEDopoLaConcessioneUnNuovoDepositoSenteICambi)
{
    banca->impostaAccesso(prova::kolva, TipoEntita::promemoria, StatoAccesso::nonDeterminato);
    // With this set, a yes to the request leaves the recorded status undetermined, so the adapter
    // has to rely on the grant it got in this session.
    banca->impostaRisposteNonRegistrate(true);
    const QString esistente = elencoIn("Da smistare", "icloud");
    int cambi = 0;
    adattatore().quandoCambia = [&] { ++cambi; };
    // Even completing or locating an unknown identifier must report the missing permission here,
    // although with access the same call would pass quietly.
    for (const auto& operazione : std::initializer_list<std::function<void()>>{
             [&] { adattatore().elenchi("Da smistare"); }, [&] { adattatore().tuttiGliElenchi(); },
             [&] { adattatore().adotta(esistente); }, [&] { adattatore().completa("x"); },
             [&] { adattatore().dove("x"); }, [&] { adattatore().elenchiFuoriDaICloud(); },
             [&] { aspetta(adattatore().vociDaLeggere(esistente)); }})
        EXPECT_EQ(errorePromemoriaDi(operazione), ErrorePromemoria::permessoNegato());

    EXPECT_TRUE(aspetta(adattatore().chiediAccesso()));
    EXPECT_EQ(richiedente.domande, 1);
    EXPECT_EQ(banca->accesso(prova::kolva, TipoEntita::promemoria), StatoAccesso::nonDeterminato);
    EXPECT_EQ(adattatore().elenchi("Da smistare"), QStringList({esistente}));
    EXPECT_TRUE(aspetta(adattatore().chiediAccesso()));
    // The second request is answered from the session's grant, so the question count stays at one.
    EXPECT_EQ(richiedente.domande, 1);

    // Clears notices caused by the steps above, so that the wait below ends just for the change
    // made from outside.
    cambi = 0;
    promemoriaIn(esistente, "dal telefono");
    EXPECT_TRUE(finche([&] { return cambi > 0; }));
}

TEST_F(Adattatore, UnAccessoDatoDalleImpostazioniSostituisceIlDepositoUnaVolta)
{
    banca->impostaAccesso(prova::kolva, TipoEntita::promemoria, StatoAccesso::negato);
    int cambi = 0;
    adattatore().quandoCambia = [&] { ++cambi; };
    // A denied status is answered at once with false, without putting the question to the user.
    EXPECT_FALSE(aspetta(adattatore().chiediAccesso()));
    EXPECT_EQ(richiedente.domande, 0);
    EXPECT_EQ(errorePromemoriaDi([&] { adattatore().elenchi("Da smistare"); }), ErrorePromemoria::permessoNegato());
    banca->impostaAccesso(prova::kolva, TipoEntita::promemoria, StatoAccesso::completo);
    // Works right after the status changed, with no new request in between.
    const QString id = adattatore().elenco("Da smistare");
    EXPECT_EQ(adattatore().tuttiGliElenchi(), QList<ElencoPromemoria>({{id, "Da smistare"}}));
    // Creating the list may have raised notices too, so counting starts again before the outside
    // change.
    cambi = 0;
    promemoriaIn(id, "arrivato");
    EXPECT_TRUE(finche([&] { return cambi > 0; }));
    EXPECT_EQ(aspetta(adattatore().voci(id)).size(), 1);
}

TEST_F(Adattatore, UnaRichiestaCheFallisceArrivaAlChiamante)
{
    banca->impostaAccesso(prova::kolva, TipoEntita::promemoria, StatoAccesso::nonDeterminato);
    richiedente.lancia = true;
    EXPECT_THROW(aspetta(adattatore().chiediAccesso()), std::runtime_error);
    // The failed request leaves nothing behind: the next one asks again and gets an ordinary
    // refusal, after which the lists are still closed.
    richiedente.lancia = false;
    richiedente.risposta = false;
    EXPECT_FALSE(aspetta(adattatore().chiediAccesso()));
    EXPECT_EQ(errorePromemoriaDi([&] { adattatore().elenchi("x"); }), ErrorePromemoria::permessoNegato());
}

TEST_F(Adattatore, ElenchiDiKolvaFuoriDaICloudInOrdineDiNome)
{
    elencoIn("Prossime cose", "icloud");
    elencoIn("Prossime cose", "locale");
    // Written straight to the database so that its source can stay empty; it is then shown under a
    // generic account name.
    banca->scriviElenco(prova::elenco("Kolva · Orto", ""));
    elencoIn("Kolva · Casa 10", "locale");
    elencoIn("Kolva · casa 2", "locale");
    elencoIn("Spesa", "locale");
    // A local source that merely bears the title iCloud. Its list must be reported, so the kind of
    // source decides and not its title.
    Sorgente finta{"finto", TipoSorgente::locale, "iCloud"};
    banca->aggiungiSorgente(finta);
    elencoIn("Da smistare", "finto");
    // Sorting ignores case and compares numbers by value, so \"casa 2\" comes before \"Casa 10\".
    // The list in the real iCloud account and \"Spesa\", whose name is not one the program uses,
    // are left out.
    EXPECT_EQ(adattatore().elenchiFuoriDaICloud(),
              (QList<ElencoFuoriDaICloud>{
                  {"Da smistare", "iCloud"},
                  {"Kolva · casa 2", "Su questo computer"},
                  {"Kolva · Casa 10", "Su questo computer"},
                  {"Kolva · Orto", "un altro account"},
                  {"Prossime cose", "Su questo computer"},
              }));
}

// With no account at all the lists on this computer are the normal state, not a notice.
TEST_F(Adattatore, SenzaAccountNessunElencoEFuori)
{
    elencoIn("Prossime cose", "locale");
    elencoIn("Kolva · Casa", "locale");
    // Shows first that both lists qualify, so the empty result below comes from the missing
    // account and not from their names.
    EXPECT_EQ(adattatore().elenchiFuoriDaICloud().size(), 2);
    banca->togliSorgente(QStringLiteral("icloud"));
    EXPECT_TRUE(adattatore().elenchiFuoriDaICloud().isEmpty());
}

TEST_F(Adattatore, RinominaUnNostroElenco)
{
    const QString id = adattatore().creaElencoNuovo("Kolva · Casa");
    adattatore().rinomina(id, "Kolva · Casa nuova");
    EXPECT_EQ(adattatore().tuttiGliElenchi(), QList<ElencoPromemoria>({{id, "Kolva · Casa nuova"}}));
    altri.rendiSolaLettura(id);
    // The list is still the adapter's own, so the refusal comes from the database and arrives as a
    // failed save with its description.
    EXPECT_EQ(errorePromemoriaDi([&] { adattatore().rinomina(id, "y"); }),
              ErrorePromemoria::nonSalvato(Errore(CodiceErrore::elencoSolaLettura).descrizione()));
}

TEST(Avvolgi, DaErroreDellAgendaAErrorePromemoria)
{
    // Two different codes about missing reminder support become the same error, while the others
    // keep their description as the reason for a failed save.
    const std::pair<Errore, ErrorePromemoria> casi[] = {
        {Errore(CodiceErrore::sorgenteSenzaPromemoria), ErrorePromemoria::accountSenzaPromemoria()},
        {Errore(CodiceErrore::elencoSenzaPromemoria), ErrorePromemoria::accountSenzaPromemoria()},
        {Errore(CodiceErrore::elencoSolaLettura),
         ErrorePromemoria::nonSalvato(Errore(CodiceErrore::elencoSolaLettura).descrizione())},
        {Errore(CodiceErrore::interno, "disco"),
         ErrorePromemoria::nonSalvato(Errore(CodiceErrore::interno, "disco").descrizione())},
    };
    for (const auto& [errore, atteso] : casi)
        EXPECT_EQ(PromemoriaEventKit::avvolgi(errore), atteso);
    // An exception from outside the agenda is wrapped as well, with its what() text.
    EXPECT_EQ(PromemoriaEventKit::avvolgi(std::runtime_error("x")), ErrorePromemoria::nonSalvato("x"));
}

} // namespace
