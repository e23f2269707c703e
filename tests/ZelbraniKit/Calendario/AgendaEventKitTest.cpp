/*
 * Tests AgendaEventKit against an in-memory calendar database, covering how it finds or creates
 * its calendar, writes and reads deadlines, handles colours and asks for access. The adapter keeps
 * the calendar's identifier and colour in preferenze, while altro changes the same database from
 * outside, as another program would. Writes go through salva and rimuovi, which normally wait
 * until conferma commits them as a batch; the tests inject faults at each step to see what is lost
 * and what is reported. Database changes come back through quandoCambia, which needs the event
 * loop to run.
 */
#include "AgendaProva.h"

#include "Supporto/Finche.h"

#include <random>

using agenda::BancaMemoria;
using agenda::Errore;
using agenda::Operazione;
using agenda::Sorgente;
using agenda::StatoAccesso;
using agenda::TipoEntita;
using agenda::TipoSorgente;
using prova::aspetta;

namespace {

struct CasoSorgente {
    const char* nome;
    QList<Sorgente> sorgenti;
    // The source of the default calendar, when there is one.
    QString predefinita;
    // The source chosen; empty: there is none.
    QString scelta;
};

// Prints just the name, so a failing case is recognised without a dump of its sources.
void PrintTo(const CasoSorgente& c, std::ostream* os)
{
    *os << c.nome;
}

const Sorgente icloud = BancaMemoria::sorgenteICloud();
const Sorgente locale = BancaMemoria::sorgenteLocale();
// The title ends in a space: only an exact "iCloud" counts, so this source loses to the local one.
const Sorgente quasiICloud{"quasi", TipoSorgente::calDAV, "iCloud "};
// The right title with the wrong type; both must match for the source to be taken as iCloud.
const Sorgente altroICloud{"altro", TipoSorgente::altro, "iCloud"};
const Sorgente lavoro{"lavoro", TipoSorgente::calDAV, "Lavoro"};
const Sorgente exchange{"exchange", TipoSorgente::altro, "Exchange"};

class SceltaSorgente : public AgendaMemoria, public ::testing::WithParamInterface<CasoSorgente> { };

TEST_P(SceltaSorgente, ICloudPoiQuestoComputerPoiIlCalendarioPredefinito)
{
    const CasoSorgente c = GetParam();
    // The standard sources go first, so that the database holds only those of the case, in the
    // order the case lists them.
    banca->togliSorgente(icloud.id);
    banca->togliSorgente(locale.id);
    for (const Sorgente& s : c.sorgenti)
        banca->aggiungiSorgente(s);
    // This puts a second calendar in the database, which is why the created one is looked up by
    // identifier below.
    if (!c.predefinita.isEmpty())
        banca->impostaPredefinito(TipoEntita::evento, altro.creaElenco("Casa", c.predefinita, TipoEntita::evento));

    // Without a usable source the call fails and stores no identifier, so a later call starts from
    // scratch.
    if (c.scelta.isEmpty()) {
        EXPECT_EQ(erroreDi([&] { agendaEventi().calendarioScadenze(); }), ErroreAgenda::nessunaSorgente());
        EXPECT_EQ(preferenze->testo(AgendaEventKit::chiaveID), std::nullopt);
        return;
    }
    const QString id = agendaEventi().calendarioScadenze();
    const QList<agenda::Elenco> elenchi = banca->elenchi();
    const auto creato =
        std::find_if(elenchi.begin(), elenchi.end(), [&](const agenda::Elenco& e) { return e.id == id; });
    ASSERT_NE(creato, elenchi.end());
    EXPECT_EQ(creato->sorgente, c.scelta);
    EXPECT_EQ(creato->titolo, "Scadenze");
    EXPECT_TRUE(creato->eventi);
    EXPECT_FALSE(creato->promemoria);
    EXPECT_EQ(preferenze->testo(AgendaEventKit::chiaveID), id);
}

// iCloud wins wherever it stands in the list, then the first local source, then the source of the
// default calendar. With lavoro and exchange only, a default calendar in exchange selects
// exchange; without a default calendar nothing is chosen, although two sources exist.
INSTANTIATE_TEST_SUITE_P(
    Sorgenti, SceltaSorgente,
    ::testing::Values(CasoSorgente{"iCloud e locale", {icloud, locale}, {}, "icloud"},
                      CasoSorgente{"locale prima di iCloud", {locale, icloud}, {}, "icloud"},
                      CasoSorgente{"titolo quasi uguale", {quasiICloud, locale}, {}, "locale"},
                      CasoSorgente{"iCloud di altro tipo", {altroICloud, locale}, {}, "locale"},
                      CasoSorgente{"solo locale", {locale}, "locale", "locale"},
                      CasoSorgente{
                          "due locali", {locale, Sorgente{"secondo", TipoSorgente::locale, "Altro"}}, {}, "locale"},
                      CasoSorgente{"dal calendario predefinito", {lavoro, exchange}, "exchange", "exchange"},
                      CasoSorgente{"nessun predefinito", {lavoro, exchange}, {}, {}},
                      CasoSorgente{"nessuna sorgente", {}, {}, {}}));

TEST_F(AgendaMemoria, IlCalendarioNuovoPrendeIlColoreSceltoEDiceDove)
{
    preferenze->scrivi("#12ab34", AgendaEventKit::chiaveColore);
    sistema::CatturaRegistro registro;
    const QString id = agendaEventi().calendarioScadenze();
    // The stored text is lower case; the calendar gets the normalised form, "#12ab34" becoming
    // "#12AB34".
    EXPECT_EQ(banca->elenchi().last().colore, "#12AB34");
    EXPECT_EQ(agendaEventi().calendarioScadenze(), id) << "found again, not created twice";
    EXPECT_EQ(banca->elenchi().size(), 1);
    EXPECT_TRUE(registro.voci().contains(
        (sistema::Voce{"it.tembrix.Zelbrani.Calendario", QtInfoMsg, "Calendario «Scadenze» creato in iCloud"})));
}

TEST_F(AgendaMemoria, UnColoreIllegibileDaIlColorePredefinito)
{
    // Text that is not a colour is no error here: both the new calendar and the getter fall back
    // to the default.
    preferenze->scrivi("arancio", AgendaEventKit::chiaveColore);
    agendaEventi().calendarioScadenze();
    EXPECT_EQ(banca->elenchi().last().colore, "#E8590C");
    EXPECT_EQ(agendaEventi().coloreHexScelto(), "#E8590C");
}

// An identifier stored for a calendar that was never made would later read as a deleted calendar
// and block each operation, so it may be written only after the creation succeeds.
TEST_F(AgendaMemoria, UnCalendarioNonCreatoNonLasciaIdentificativo)
{
    banca->guasti().aggiungi(Operazione::creaElenco, Errore(agenda::CodiceErrore::interno, "disco pieno"));
    sistema::CatturaRegistro registro;
    const auto errore = erroreDi([&] { agendaEventi().calendarioScadenze(); });
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->caso(), ErroreAgenda::Caso::nonSalvato);
    EXPECT_EQ(preferenze->testo(AgendaEventKit::chiaveID), std::nullopt);
    ASSERT_FALSE(registro.voci().isEmpty());
    EXPECT_TRUE(registro.voci().last().messaggio.startsWith("Calendario non creato: "));
}

// A stored identifier whose calendar is gone, with no marked calendar left, means that the user
// deleted it. Reading, writing and removing then fail with one error, and only dimenticaCalendario
// opens the way to a new calendar.
TEST_F(AgendaMemoria, UnCalendarioCancellatoFallisceTuttoFinoADimenticarlo)
{
    const QString primo = agendaEventi().calendarioScadenze();
    const QString scritto = agendaEventi().salva(tuttoIlGiorno("A", {2026, 3, 20}), std::nullopt);
    agendaEventi().conferma();
    altro.cancellaElenco(primo);

    const auto cancellato = ErroreAgenda::calendarioCancellato();
    EXPECT_EQ(erroreDi([&] { agendaEventi().calendarioScadenze(); }), cancellato);
    EXPECT_EQ(erroreDi([&] { agendaEventi().eventiDelCalendario(); }), cancellato);
    EXPECT_EQ(erroreDi([&] { agendaEventi().salva(tuttoIlGiorno("A", {2026, 3, 20}), scritto); }), cancellato);
    EXPECT_EQ(erroreDi([&] { agendaEventi().rimuovi(scritto); }), cancellato);
    EXPECT_EQ(erroreDi([&] { agendaEventi().calendarioScadenze(); }), cancellato) << "never re-created on its own";
    // Nothing waits, because the refused calls added nothing to the batch; committing therefore
    // succeeds even without a calendar.
    EXPECT_NO_THROW(agendaEventi().conferma());
    EXPECT_EQ(banca->elenchi().size(), 0);

    agendaEventi().dimenticaCalendario();
    const QString nuovo = agendaEventi().calendarioScadenze();
    EXPECT_NE(nuovo, primo);
    EXPECT_EQ(preferenze->testo(AgendaEventKit::chiaveID), nuovo);
}

// The settings file lost or damaged the identifier: the calendar made earlier is found by its
// mark, and its events stay the only ones.
TEST_F(AgendaMemoria, UnIdentificativoPersoRitrovaIlCalendarioFattoPrima)
{
    const QString primo = agendaEventi().calendarioScadenze();
    // Two kinds of loss: no identifier at all, and one that matches nothing. In both, the marked
    // calendar is found and its identifier is written back.
    for (const std::optional<QString>& perso : {std::optional<QString>(), std::optional<QString>("ZZZ-rovinato")}) {
        preferenze->scrivi(perso, AgendaEventKit::chiaveID);
        // A new adapter has nothing in memory, so the calendar can be found only through the
        // settings and the database.
        adattatore = nuovoAdattatore();
        EXPECT_EQ(agendaEventi().calendarioScadenze(), primo);
        EXPECT_EQ(preferenze->testo(AgendaEventKit::chiaveID), primo);
        EXPECT_EQ(banca->elenchi().size(), 1);
    }
    // Same title and same source as ours but no mark. After forgetting, it must not be adopted, or
    // the app would write into a calendar the user made by hand.
    const QString aMano = altro.creaElenco("Scadenze", "icloud", TipoEntita::evento);
    altro.cancellaElenco(primo);
    agendaEventi().dimenticaCalendario();
    const QString nuovo = agendaEventi().calendarioScadenze();
    EXPECT_NE(nuovo, aMano) << "a calendar without the mark is not ours";
    EXPECT_NE(nuovo, primo);
}

// Two computers of one account each made a calendar before seeing the other's: both keep the
// first made and remove the other.
TEST_F(AgendaMemoria, DiDueCalendariFattiDaDueComputerRestaIlPrimo)
{
    const QString primo = agendaEventi().calendarioScadenze();
    // A copy of the first calendar with its identifier cleared, so that saving it makes a second
    // one instead of rewriting the first.
    agenda::Elenco suo = banca->elenchi().first();
    suo.id.clear();
    // The mark carries the creation time. The year 2099 makes this calendar the later one, so it
    // has to give way.
    suo.marca = kolva + " scadenze 2099-01-01T00:00:00.000Z altro";
    const QString secondo = banca->salvaElenco(suo);
    auto altrePreferenze = std::make_shared<MemoriaInRAM>();
    altrePreferenze->scrivi(secondo, AgendaEventKit::chiaveID);
    AgendaEventKit altroComputer(altrePreferenze, banca, &utente);
    // The other computer has a valid identifier for its own calendar and still moves to the first
    // one. Both sides must reach the same choice without talking to each other, or each could
    // remove the calendar the other keeps.
    EXPECT_EQ(altroComputer.calendarioScadenze(), primo);
    EXPECT_EQ(altrePreferenze->testo(AgendaEventKit::chiaveID), primo);
    EXPECT_EQ(agendaEventi().calendarioScadenze(), primo);
    ASSERT_EQ(banca->elenchi().size(), 1);
    EXPECT_EQ(banca->elenchi().first().id, primo);
}

// Halfway through its move into the account the calendar is there twice with one mark: the
// deadlines go to the account's copy, and the one still on this computer is the move's to remove.
TEST_F(AgendaMemoria, UnCalendarioAMetaDelloSpostamentoScriveNellAccount)
{
    // Without iCloud the calendar is made in the local source; iCloud then returns, which is the
    // situation a move starts from.
    banca->togliSorgente(icloud.id);
    const QString qui = agendaEventi().calendarioScadenze();
    banca->aggiungiSorgente(icloud);
    agenda::Elenco copia = banca->elenchi().first();
    ASSERT_EQ(copia.sorgente, locale.id);
    // Only the identifier and the source change. The copy keeps the mark, and that tells a move in
    // progress from two calendars made separately, where the later one is removed.
    copia.id.clear();
    copia.sorgente = icloud.id;
    const QString lassu = banca->salvaElenco(copia);
    EXPECT_EQ(agendaEventi().calendarioScadenze(), lassu);
    EXPECT_EQ(preferenze->testo(AgendaEventKit::chiaveID), lassu);
    EXPECT_EQ(banca->elenchi().size(), 2) << "the copy on this computer waits for the move";
    altro.cancellaElenco(qui);
    EXPECT_EQ(agendaEventi().calendarioScadenze(), lassu);
}

TEST_F(AgendaMemoria, UnIdentificativoCheNonEUnCalendarioDiEventiValeComeCancellato)
{
    // A list for reminders exists in the database but cannot hold events, so its identifier is
    // worth as much as an unknown one. No marked calendar is there to fall back on, hence the
    // error; the final count shows that nothing was created instead.
    const QString lista = altro.creaElenco("Spesa", "icloud", TipoEntita::promemoria);
    for (const QString& id : {lista, QString(), QStringLiteral("'; DROP TABLE elenchi; --")}) {
        preferenze->scrivi(id, AgendaEventKit::chiaveID);
        EXPECT_EQ(erroreDi([&] { agendaEventi().calendarioScadenze(); }), ErroreAgenda::calendarioCancellato())
            << qPrintable(id);
    }
    EXPECT_EQ(banca->elenchi().size(), 1);
}

// Each call that needs the calendar is refused. Committing with nothing waiting and forgetting the
// calendar still work, since neither has to touch it.
TEST_F(AgendaMemoria, SenzaPermessoOgniOperazioneSulCalendarioERifiutata)
{
    concedi(StatoAccesso::negato);
    const auto negato = ErroreAgenda::permessoNegato();
    EXPECT_EQ(erroreDi([&] { agendaEventi().calendarioScadenze(); }), negato);
    EXPECT_EQ(erroreDi([&] { agendaEventi().eventiDelCalendario(); }), negato);
    EXPECT_EQ(erroreDi([&] { agendaEventi().salva(tuttoIlGiorno("A", {2026, 3, 20}), std::nullopt); }), negato);
    EXPECT_EQ(erroreDi([&] { agendaEventi().rimuovi("x"); }), negato);
    EXPECT_NO_THROW(agendaEventi().conferma());
    EXPECT_NO_THROW(agendaEventi().dimenticaCalendario());
    EXPECT_TRUE(banca->elenchi().isEmpty());
}

TEST_F(AgendaMemoria, ConOraUnEventoDiMezzoraSenzaOraUnGiornoIntero)
{
    auto& a = agendaEventi();
    // The alarms are offsets in seconds, negative before the start: -21600 is six hours and
    // -108000 is thirty hours earlier.
    const QString conOraID =
        a.salva(conOra("Preventivo · Casa", {2026, 3, 14}, {15, 0}, {-6 * 3600., -30 * 3600.}), std::nullopt);
    const QString giornoID = a.salva(tuttoIlGiorno("Bollo", {2026, 3, 29}), std::nullopt);
    a.conferma();

    const auto timed = evento(conOraID);
    ASSERT_TRUE(timed);
    EXPECT_FALSE(timed->tuttoIlGiorno);
    EXPECT_EQ(timed->titolo, "Preventivo · Casa");
    EXPECT_EQ(timed->inizio, aRoma(2026, 3, 14, 15));
    // A deadline has no length of its own, so a timed one is written as half an hour, here 15:00
    // to 15:30.
    EXPECT_EQ(timed->fine, aRoma(2026, 3, 14, 15, 30));
    EXPECT_EQ(timed->avvisi, (QList<double>{-6 * 3600., -30 * 3600.}));
    EXPECT_EQ(timed->note,
              "Scritto dall'app Kolva. Se sposti questo evento, la nuova data diventa la scadenza del task.");

    const auto intero = evento(giornoID);
    ASSERT_TRUE(intero);
    EXPECT_TRUE(intero->tuttoIlGiorno);
    EXPECT_EQ(intero->giornoInizio, QDate(2026, 3, 29));
    // The end day is exclusive: a deadline on the 29th ends on the 30th. All-day events carry days
    // and no instants, which keeps them independent of the time zone.
    EXPECT_EQ(intero->giornoFine, QDate(2026, 3, 30));
    EXPECT_FALSE(intero->inizio.isValid());
    EXPECT_TRUE(intero->avvisi.isEmpty());
}

TEST_F(AgendaMemoria, UnOrarioSaltatoPrendeIlPrimoValido)
{
    // On 29 March 2026 clocks in Rome jump from 02:00 to 03:00, so 02:30 does not exist and the
    // event starts at 03:00.
    const QString id = agendaEventi().salva(conOra("A", {2026, 3, 29}, {2, 30}), std::nullopt);
    agendaEventi().conferma();
    EXPECT_EQ(evento(id)->inizio, aRoma(2026, 3, 29, 3));
}

// Saving over an existing identifier replaces the whole content and not just the changed parts:
// two alarms become one, the standard note gives way to the given one, and the switch to a full
// day clears the alarms. The identifier stays the same and no second event appears.
TEST_F(AgendaMemoria, RiscriveLoStessoEventoCambiandoloDaGiornoInteroAOrarioEGliAvvisi)
{
    auto& a = agendaEventi();
    const QString id = a.salva(conOra("A", {2026, 3, 14}, {15, 0}, {-3600., -7200.}), std::nullopt);
    a.conferma();
    EventoScadenza conNota = conOra("B", {2026, 3, 15}, {9, 30}, {60.});
    conNota.nota = "Nota mia";
    EXPECT_EQ(a.salva(conNota, id), id);
    a.conferma();
    EXPECT_EQ(evento(id)->avvisi, QList<double>{60.});
    EXPECT_EQ(evento(id)->note, "Nota mia");
    EXPECT_EQ(evento(id)->inizio, aRoma(2026, 3, 15, 9, 30));

    EXPECT_EQ(a.salva(tuttoIlGiorno("B", {2026, 3, 16}), id), id);
    a.conferma();
    const auto intero = evento(id);
    EXPECT_TRUE(intero->tuttoIlGiorno);
    EXPECT_TRUE(intero->avvisi.isEmpty()) << "no alarms clears them";
    EXPECT_EQ(intero->giornoInizio, QDate(2026, 3, 16));
    EXPECT_EQ(eventiIn(a.calendarioScadenze()).size(), 1);
}

// An identifier that belongs to another calendar, or to a reminder, is treated as unknown: salva
// makes a new event and rimuovi does nothing. This keeps a wrong stored identifier from
// overwriting or deleting the user's own entries.
TEST_F(AgendaMemoria, UnEventoDiUnAltroCalendarioNonVieneMaiRiusato)
{
    const QString elencoLavoro = altro.creaElenco("Lavoro", "icloud", TipoEntita::evento);
    const QString suo = altro.creaEvento(elencoLavoro, "Riunione", aRoma(2026, 3, 14, 10), aRoma(2026, 3, 14, 11));
    const QString promemoria = altro.creaPromemoria(altro.creaElenco("Spesa", "icloud"), "Latte");
    // The whole event is kept for comparison, so a change to any of its compared fields would
    // show.
    const auto prima = evento(suo);

    auto& a = agendaEventi();
    const QString nuovo = a.salva(tuttoIlGiorno("A", {2026, 3, 20}), suo);
    const QString terzo = a.salva(tuttoIlGiorno("B", {2026, 3, 21}), promemoria);
    a.rimuovi(suo);
    a.rimuovi(promemoria);
    a.conferma();

    EXPECT_NE(nuovo, suo);
    EXPECT_NE(terzo, promemoria);
    EXPECT_EQ(evento(suo), prima);
    EXPECT_TRUE(banca->elemento(promemoria));
    EXPECT_EQ(eventiIn(a.calendarioScadenze()).size(), 2);
}

TEST_F(AgendaMemoria, TogliereUnEventoCheNonCeRiesceSenzaFareNiente)
{
    auto& a = agendaEventi();
    const QString id = a.salva(tuttoIlGiorno("A", {2026, 3, 20}), std::nullopt);
    a.conferma();
    a.rimuovi(id);
    EXPECT_TRUE(evento(id)) << "removals wait for the commit";
    a.conferma();
    EXPECT_FALSE(evento(id));
    // Removing what is already gone counts as success, so a caller may repeat a removal without
    // checking first.
    EXPECT_NO_THROW(a.rimuovi(id));
    EXPECT_NO_THROW(a.rimuovi("mai visto"));
}

TEST_F(AgendaMemoria, SalvataggiERimozioniRifiutatiDiventanoNonSalvatoEVengonoScritti)
{
    auto& a = agendaEventi();
    const QString id = a.salva(tuttoIlGiorno("A", {2026, 3, 20}), std::nullopt);
    a.conferma();
    const Errore rifiuto(agenda::CodiceErrore::interno, "server giù");
    // Each fault hits one operation. The refusal must reach the caller as nonSalvato with the
    // database's own text, and leave one log line that says whether a save or a removal failed.
    banca->guasti().aggiungi(Operazione::salva, rifiuto);
    banca->guasti().aggiungi(Operazione::rimuovi, rifiuto);
    sistema::CatturaRegistro registro;
    EXPECT_EQ(erroreDi([&] {
                  a.salva(tuttoIlGiorno("B", {2026, 3, 21}), std::nullopt);
              }),
              ErroreAgenda::nonSalvato(rifiuto.descrizione()));
    EXPECT_EQ(erroreDi([&] { a.rimuovi(id); }), ErroreAgenda::nonSalvato(rifiuto.descrizione()));
    ASSERT_EQ(registro.voci().size(), 2);
    EXPECT_EQ(registro.voci()[0].messaggio, "Evento non salvato: " + rifiuto.descrizione());
    EXPECT_EQ(registro.voci()[1].messaggio, "Evento non tolto: " + rifiuto.descrizione());
}

TEST_F(AgendaMemoria, UnCalendarioDiSolaLetturaRifiutaLeScritture)
{
    auto& a = agendaEventi();
    const QString id = a.salva(tuttoIlGiorno("A", {2026, 3, 20}), std::nullopt);
    a.conferma();
    altro.rendiSolaLettura(a.calendarioScadenze());
    EXPECT_EQ(erroreDi([&] {
                  a.salva(tuttoIlGiorno("A", {2026, 3, 21}), id);
              })->caso(),
              ErroreAgenda::Caso::nonSalvato);
    EXPECT_EQ(erroreDi([&] { a.rimuovi(id); })->caso(), ErroreAgenda::Caso::nonSalvato);
    // The refused calls left nothing in the batch, so the commit passes and the event keeps its
    // day.
    EXPECT_NO_THROW(a.conferma());
    EXPECT_EQ(evento(id)->giornoInizio, QDate(2026, 3, 20));
}

TEST_F(AgendaMemoria, GliIdentificativiDatiSoloAllaConferma)
{
    // The database now gives a new event its identifier only at commit. Because salva has to
    // return one, it commits by itself for new events; rewriting an event with a known identifier
    // still waits for conferma.
    banca->impostaIdAllaConferma(true);
    auto& a = agendaEventi();
    const QString id = a.salva(tuttoIlGiorno("A", {2026, 3, 20}), std::nullopt);
    EXPECT_FALSE(id.isEmpty());
    EXPECT_TRUE(evento(id)) << "committed to get its identifier";
    EXPECT_EQ(a.salva(tuttoIlGiorno("A", {2026, 3, 21}), id), id) << "an existing event keeps its identifier";
    a.conferma();
    EXPECT_EQ(evento(id)->giornoInizio, QDate(2026, 3, 21));
}

TEST_F(AgendaMemoria, UnaConfermaFallitaButtaIlLottoESiScrive)
{
    auto& a = agendaEventi();
    const QString id = a.salva(tuttoIlGiorno("A", {2026, 3, 20}), std::nullopt);
    const Errore rifiuto(agenda::CodiceErrore::interno, "server giù");
    banca->guasti().aggiungi(Operazione::conferma, rifiuto);
    sistema::CatturaRegistro registro;
    EXPECT_EQ(erroreDi([&] { a.conferma(); }), ErroreAgenda::nonSalvato(rifiuto.descrizione()));
    ASSERT_EQ(registro.voci().size(), 1);
    EXPECT_EQ(registro.voci()[0].messaggio, "Modifiche al calendario non confermate: " + rifiuto.descrizione());
    // A failed commit empties the batch. The next one has nothing to write and succeeds, and the
    // caller must save again whatever it still wants.
    EXPECT_NO_THROW(a.conferma());
    EXPECT_FALSE(evento(id)) << "the dropped change does not come back with the next commit";
}

// Ids given only at commit make salva commit on its own; when that commit fails, it drops
// the changes saved before it, and the closing commit must not report the batch written.
TEST_F(AgendaMemoria, UnLottoPersoDaUnaConfermaInternaFaFallireLaConfermaFinale)
{
    auto& a = agendaEventi();
    const QString esistente = a.salva(tuttoIlGiorno("A", {2026, 3, 20}), std::nullopt);
    a.conferma();
    banca->impostaIdAllaConferma(true);
    // This move to the 25th waits in the batch and is what the failing commit inside the next new
    // save takes down with it.
    a.salva(tuttoIlGiorno("A", {2026, 3, 25}), esistente);
    const Errore rifiuto(agenda::CodiceErrore::interno, "server giù");
    banca->guasti().aggiungi(Operazione::conferma, rifiuto);
    EXPECT_EQ(erroreDi([&] {
                  a.salva(tuttoIlGiorno("B", {2026, 3, 21}), std::nullopt);
              }),
              ErroreAgenda::nonSalvato(rifiuto.descrizione()));
    const QString dopo = a.salva(tuttoIlGiorno("C", {2026, 3, 22}), std::nullopt);
    EXPECT_TRUE(evento(dopo)) << "a later write commits on its own as before";
    a.salva(tuttoIlGiorno("C", {2026, 3, 23}), dopo);

    // The final commit reports the loss of the move to the 25th, although the fault itself is long
    // past, and drops the waiting move of C to the 23rd. So A stays on the 20th and C on the 22nd,
    // where its own commit had put it.
    EXPECT_EQ(erroreDi([&] { a.conferma(); }), ErroreAgenda::nonSalvato(rifiuto.descrizione()));
    EXPECT_EQ(evento(esistente)->giornoInizio, QDate(2026, 3, 20)) << "the earlier change was lost";
    EXPECT_EQ(evento(dopo)->giornoInizio, QDate(2026, 3, 22)) << "the failed commit drops what waited";
    EXPECT_NO_THROW(a.conferma()) << "a lost batch fails one commit only";
}

TEST_F(AgendaMemoria, UnaConfermaInternaFallitaSenzaAltroInAttesaNonPerdeNiente)
{
    banca->impostaIdAllaConferma(true);
    auto& a = agendaEventi();
    // The calendar is made beforehand, so the injected fault meets a save with nothing else
    // waiting.
    a.calendarioScadenze();
    banca->guasti().aggiungi(Operazione::conferma, Errore(agenda::CodiceErrore::interno, "server giù"));
    EXPECT_TRUE(erroreDi([&] { a.salva(tuttoIlGiorno("B", {2026, 3, 21}), std::nullopt); }));
    EXPECT_NO_THROW(a.conferma()) << "only the failed write itself was lost, and its caller knows";
}

class FinestreDiLettura : public AgendaMemoria {
protected:
    FinestreDiLettura()
    {
        // One calendar is made by the adapter and one from outside; reading back must return
        // events of the first only.
        scadenze = agendaEventi().calendarioScadenze();
        lavoro = altro.creaElenco("Lavoro", "icloud", TipoEntita::evento);
    }

    // Writes a one-day event from outside, ending on the following day because the end is
    // exclusive, and returns its identifier.
    QString giorno(const QString& elenco, const QString& titolo, QDate d)
    {
        agenda::Evento e;
        e.elenco = elenco;
        e.titolo = titolo;
        e.tuttoIlGiorno = true;
        e.giornoInizio = d;
        e.giornoFine = d.addDays(1);
        return altro.scrivi(e);
    }

    QString scadenze;
    QString lavoro;
};

TEST_F(FinestreDiLettura, DodiciAnniDaQuattroAnniFaUnaVoltaPerEvento)
{
    // All-day events begin at the process's own midnights: two days keep clear of the edges.
    const QString vecchio = giorno(scadenze, "troppo vecchio", {2022, 3, 10});
    // The readable span goes from four years before the current day to eight years after it. These
    // dates lie a few days on either side of its two ends: 10 March 2022 is out and 15 March is
    // in, 10 March 2034 is in and 15 March is out.
    const QString primoGiorno = giorno(scadenze, "primo giorno", {2022, 3, 15});
    const QString ultimoGiorno = giorno(scadenze, "ultimo giorno", {2034, 3, 10});
    const QString lontano = giorno(scadenze, "troppo lontano", {2034, 3, 15});
    const QString altrove = giorno(lavoro, "altrove", {2026, 3, 14});
    // Over the border of two windows: read once.
    agenda::Evento lungo;
    lungo.elenco = scadenze;
    lungo.titolo = "a cavallo";
    lungo.inizio = aRoma(2026, 3, 12, 23);
    lungo.fine = aRoma(2026, 3, 13, 1);
    const QString cavallo = altro.scrivi(lungo);
    // Every week from a year ago: many occurrences, one entry, the first one read.
    agenda::Evento serie;
    serie.elenco = scadenze;
    serie.titolo = "ogni settimana";
    serie.inizio = aRoma(2025, 3, 10, 15);
    serie.fine = serie.inizio.addSecs(1800);
    serie.avvisi = {-600.};
    serie.ripetizione =
        agenda::Ripetizione{agenda::Ripetizione::Frequenza::settimanale, 1, std::nullopt, "Europe/Rome"};
    const QString settimanale = altro.scrivi(serie);

    const auto letti = agendaEventi().eventiDelCalendario();
    // The two days inside the span, the event over the border and the weekly series: four entries,
    // one per identifier however many windows or occurrences touch it.
    EXPECT_EQ(letti.size(), 4u);
    EXPECT_TRUE(letti.contains(primoGiorno));
    EXPECT_TRUE(letti.contains(ultimoGiorno));
    EXPECT_FALSE(letti.contains(vecchio));
    EXPECT_FALSE(letti.contains(lontano));
    EXPECT_FALSE(letti.contains(altrove));
    ASSERT_TRUE(letti.contains(cavallo));
    // The event lasts two hours, yet it equals a value built from day and time alone: reading back
    // keeps the start and not the length.
    EXPECT_EQ(letti.at(cavallo), conOra("a cavallo", {2026, 3, 12}, {23, 0}));
    ASSERT_TRUE(letti.contains(settimanale));
    // The series stands for its first occurrence in the span, 10 March 2025, and not for the one
    // nearest to the current day.
    EXPECT_EQ(letti.at(settimanale), conOra("ogni settimana", {2025, 3, 10}, {15, 0}, {-600.}));
    EXPECT_EQ(letti.at(primoGiorno), tuttoIlGiorno("primo giorno", {2022, 3, 15}));
}

TEST_F(FinestreDiLettura, UnGiornoInteroRestaLoStessoGiornoInOgniFusoUnOrarioNo)
{
    const QString intero = giorno(scadenze, "intero", {2026, 3, 14});
    agenda::Evento sera;
    sera.elenco = scadenze;
    sera.titolo = "sera";
    sera.inizio = aRoma(2026, 3, 14, 23, 30);
    sera.fine = sera.inizio.addSecs(1800);
    const QString tardi = altro.scrivi(sera);

    // Only the app's zone changes after the events are written. 23:30 in Rome on the 14th is 22:30
    // UTC and 07:30 on the 15th in Tokyo, so the timed deadline changes day while the all-day one
    // stays on the 14th.
    calendario = Calendario(QTimeZone("Asia/Tokyo"));
    const auto letti = agendaEventi().eventiDelCalendario();
    EXPECT_EQ(letti.at(intero).giorno, QDate(2026, 3, 14));
    EXPECT_EQ(letti.at(intero).ora, std::nullopt);
    EXPECT_EQ(letti.at(tardi).giorno, QDate(2026, 3, 15));
    EXPECT_EQ(letti.at(tardi).ora, QTime(7, 30));
}

TEST_F(FinestreDiLettura, LeNoteNonSiLeggonoEGliEventiSenzaIdentificativoNoNemmeno)
{
    banca->impostaIdAllaConferma(true);
    const QString id = giorno(scadenze, "con nota", {2026, 3, 14});
    agenda::Evento e = *evento(id);
    e.note = "qualcosa";
    altro.scrivi(e);
    // The event has a note in the database, but the value read back has none. A comparison between
    // a read value and a saved one must therefore not take a missing note for a change.
    EXPECT_EQ(agendaEventi().eventiDelCalendario().at(id).nota, std::nullopt);
}

struct CasoColore {
    QString testo;
    // Empty when the text is not a valid colour; the test takes this as the switch between its two
    // outcomes.
    std::optional<ComponentiColore> componenti;
};

// The quotes make leading spaces and trailing line breaks visible in the case's name.
void PrintTo(const CasoColore& c, std::ostream* os)
{
    *os << '"' << c.testo.toStdString() << '"';
}

class Colori : public AgendaMemoria, public ::testing::WithParamInterface<CasoColore> { };

TEST_P(Colori, SoloCancellettoESeiCifreEsadecimali)
{
    const CasoColore c = GetParam();
    EXPECT_EQ(AgendaEventKit::cgColore(c.testo), c.componenti);
    preferenze->scrivi(c.testo, AgendaEventKit::chiaveColore);
    EXPECT_EQ(agendaEventi().coloreHexScelto(), c.componenti ? c.testo : "#E8590C");
    // Clears what was stored directly above, so that the checks below see only what cambiaColore
    // writes.
    preferenze->valori.clear();
    if (c.componenti) {
        EXPECT_NO_THROW(agendaEventi().cambiaColore(c.testo));
        EXPECT_EQ(preferenze->testo(AgendaEventKit::chiaveColore), c.testo);
        return;
    }
    EXPECT_EQ(erroreDi([&] { agendaEventi().cambiaColore(c.testo); }),
              ErroreAgenda::nonSalvato("il colore «" + c.testo + "» non è valido."));
    // The text is checked before it is stored: a refused colour leaves the settings as they were.
    EXPECT_EQ(preferenze->testo(AgendaEventKit::chiaveColore), std::nullopt);
    EXPECT_EQ(ErroreAgenda::nonSalvato("il colore «" + c.testo + "» non è valido.").descrizione(),
              "Calendario non ha accettato la modifica: il colore «" + c.testo + "» non è valido.");
}

// "#E8590C" splits into 232, 89 and 12 over 255, with full opacity. Several bad texts have the
// right length of seven and fail on content: signs that number parsers accept, a space in front, a
// line break at the end, full-width digits. A check by length plus a lenient conversion would let
// some of them through.
INSTANTIATE_TEST_SUITE_P(Testi, Colori,
                         ::testing::Values(CasoColore{"#E8590C",
                                                      ComponentiColore{0xE8 / 255., 0x59 / 255., 0x0C / 255., 1}},
                                           CasoColore{"#ffffff", ComponentiColore{1, 1, 1, 1}},
                                           CasoColore{"#000000", ComponentiColore{0, 0, 0, 1}},
                                           CasoColore{"#12345", std::nullopt}, CasoColore{"12345678", std::nullopt},
                                           CasoColore{"#1234567", std::nullopt}, CasoColore{"#GG0000", std::nullopt},
                                           CasoColore{"#+12345", std::nullopt}, CasoColore{"#-12345", std::nullopt},
                                           CasoColore{" #12345", std::nullopt}, CasoColore{"#12345\n", std::nullopt},
                                           CasoColore{"#１２３４５６", std::nullopt}, CasoColore{"", std::nullopt}));

// The chosen colour is stored first and the calendar follows when it can. Without a calendar or
// without permission only the setting changes, and this is no error; a refusal by the database and
// a deleted calendar are reported.
TEST_F(AgendaMemoria, CambiareColoreRicoloraIlCalendarioSoloSeCeEConPermesso)
{
    agendaEventi().cambiaColore("#112233");
    EXPECT_TRUE(banca->elenchi().isEmpty()) << "without a calendar the colour is only stored";
    const QString id = agendaEventi().calendarioScadenze();
    EXPECT_EQ(banca->elenchi().last().colore, "#112233");
    agendaEventi().cambiaColore("#445566");
    EXPECT_EQ(banca->elenchi().last().colore, "#445566");

    concedi(StatoAccesso::negato);
    agendaEventi().cambiaColore("#778899");
    EXPECT_EQ(banca->elenchi().last().colore, "#445566");
    EXPECT_EQ(agendaEventi().coloreHexScelto(), "#778899");

    concedi(StatoAccesso::completo);
    banca->guasti().aggiungi(Operazione::cambiaColore, Errore(agenda::CodiceErrore::interno, "no"));
    sistema::CatturaRegistro registro;
    EXPECT_EQ(erroreDi([&] { agendaEventi().cambiaColore("#AABBCC"); })->caso(), ErroreAgenda::Caso::nonSalvato);
    EXPECT_TRUE(registro.voci().last().messaggio.startsWith("Colore del calendario non cambiato: "));

    altro.cancellaElenco(id);
    EXPECT_EQ(erroreDi([&] { agendaEventi().cambiaColore("#010203"); }), ErroreAgenda::calendarioCancellato());
}

TEST_F(AgendaMemoria, OgniCambioDelDatabaseChiamaQuandoCambia)
{
    int chiamate = 0;
    agendaEventi().quandoCambia = [&] { ++chiamate; };
    const QString id = agendaEventi().calendarioScadenze();
    // Creating the calendar is a change too. Its notice is delivered here and the count reset, so
    // that only the outside change is counted below.
    QCoreApplication::processEvents();
    chiamate = 0;
    altro.creaEvento(id, "a mano", aRoma(2026, 3, 14, 10), aRoma(2026, 3, 14, 11));
    EXPECT_EQ(chiamate, 0) << "delivered by the main loop";
    EXPECT_TRUE(finche([&] { return chiamate == 1; }));
}

// Access given after the adapter was made: its handle is blind until replaced at first use.
TEST_F(AgendaMemoria, UnPermessoArrivatoDopoApreUnNuovoStoreAllaPrimaUso)
{
    // The adapter is fetched while access is undecided, so it starts on a handle that sees
    // nothing; access arrives only after the callback is set.
    concedi(StatoAccesso::nonDeterminato);
    auto& a = agendaEventi();
    int chiamate = 0;
    a.quandoCambia = [&] { ++chiamate; };
    concedi(StatoAccesso::completo);
    const QString id = a.calendarioScadenze();
    a.salva(tuttoIlGiorno("A", {2026, 3, 20}), std::nullopt);
    a.conferma();
    EXPECT_EQ(a.eventiDelCalendario().size(), 1u);
    QCoreApplication::processEvents();
    chiamate = 0;
    altro.creaEvento(id, "a mano", aRoma(2026, 3, 14, 10), aRoma(2026, 3, 14, 11));
    EXPECT_TRUE(finche([&] { return chiamate >= 1; }));
    // Gives a second notice the chance to arrive. If the replaced handle were still subscribed,
    // the count would be two.
    QCoreApplication::processEvents();
    EXPECT_EQ(chiamate, 1) << "one subscription, on the current handle";
}

TEST_F(AgendaMemoria, UnaConcessioneApreUnNuovoStoreEIlVecchioTace)
{
    concedi(StatoAccesso::nonDeterminato);
    // The database keeps reporting undetermined access even after a yes. The adapter has to
    // remember the grant itself for this run, or it would ask the user again and refuse to work.
    banca->impostaRisposteNonRegistrate(true);
    auto& a = agendaEventi();
    int chiamate = 0;
    a.quandoCambia = [&] { ++chiamate; };
    EXPECT_EQ(a.statoPermesso()->azione(), AzionePermesso::chiedi);

    EXPECT_TRUE(aspetta(a.chiediAccesso()));
    EXPECT_EQ(utente.domande, 1);
    EXPECT_TRUE(a.statoPermesso()->concessoInSessione());
    EXPECT_EQ(a.statoPermesso()->statoMostrato(), StatoAccesso::completo);
    EXPECT_EQ(banca->accesso(kolva, TipoEntita::evento), StatoAccesso::nonDeterminato);
    // Works although the database still says undetermined: the grant remembered in the session is
    // what counts.
    const QString id = a.calendarioScadenze();
    EXPECT_TRUE(aspetta(a.chiediAccesso()));
    EXPECT_EQ(utente.domande, 1) << "a grant of this run is not asked again";

    QCoreApplication::processEvents();
    chiamate = 0;
    altro.creaEvento(id, "a mano", aRoma(2026, 3, 14, 10), aRoma(2026, 3, 14, 11));
    EXPECT_TRUE(finche([&] { return chiamate >= 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(chiamate, 1);
}

// Three ways to get no access: the user says no, which returns false; the question itself throws,
// which passes through; the database fails, which arrives as its own Errore. None may leave a
// remembered grant, so the calendar stays refused.
TEST_F(AgendaMemoria, UnaRichiestaRifiutataOFallitaNonCambiaNiente)
{
    concedi(StatoAccesso::nonDeterminato);
    auto& a = agendaEventi();
    utente.risposta = false;
    banca->impostaRisposteNonRegistrate(true);
    EXPECT_FALSE(aspetta(a.chiediAccesso()));
    EXPECT_FALSE(a.statoPermesso()->concessoInSessione());
    utente.lancia = true;
    EXPECT_THROW(aspetta(a.chiediAccesso()), std::runtime_error);
    EXPECT_FALSE(a.statoPermesso()->concessoInSessione());
    banca->guasti().aggiungi(Operazione::richiestaAccesso, Errore(agenda::CodiceErrore::interno, "no"));
    utente.lancia = false;
    EXPECT_THROW(aspetta(a.chiediAccesso()), Errore);
    EXPECT_EQ(erroreDi([&] { a.calendarioScadenze(); }), ErroreAgenda::permessoNegato());
}

TEST_F(AgendaMemoria, UnAccessoGiaDecisoNonChiedeNiente)
{
    for (const StatoAccesso s :
         {StatoAccesso::completo, StatoAccesso::negato, StatoAccesso::limitato, StatoAccesso::soloScrittura}) {
        concedi(s);
        // Only full access counts as a yes. Limited and write-only access return false like a
        // denial, and no question is put because the system has already decided.
        EXPECT_EQ(aspetta(agendaEventi().chiediAccesso()), s == StatoAccesso::completo);
    }
    EXPECT_EQ(utente.domande, 0);
}

} // namespace

namespace {

// Own saves, moves and removals mixed with another device's, over days near the edges of the
// read-back's windows and past them: the copy kept in memory must read as a fresh handle does.
TEST_F(AgendaMemoria, LaLetturaDallaCopiaEUgualeAUnaLetturaNuovaDopoOgniCambio)
{
    // A fixed seed makes a failure repeatable with the same standard library; the distribution's
    // results may differ between libraries.
    std::mt19937 caso(36);
    const auto tra = [&](int da, int a) { return std::uniform_int_distribution<int>(da, a)(caso); };
    AgendaEventKit& a = agendaEventi();
    const QString scadenze = a.calendarioScadenze();
    const QString ufficio = altro.creaElenco("Lavoro", "icloud", agenda::TipoEntita::evento);
    // Identifiers are never taken out, so later rounds also pick events that are already removed
    // or that lie in the other calendar.
    std::vector<QString> noti;
    const auto qualcuno = [&]() -> std::optional<QString> {
        if (noti.empty())
            return std::nullopt;
        return noti[std::size_t(tra(0, int(noti.size()) - 1))];
    };
    const auto valore = [&](int n) {
        // Four years back are about 1461 days and eight years ahead about 2922, so this range
        // passes both ends of the readable span.
        const QDate giorno = QDate(2026, 3, 13).addDays(tra(-1500, 3000));
        return tra(0, 1) ? conOra(QStringLiteral("voce %1").arg(n), giorno, QTime(tra(0, 23), tra(0, 59)))
                         : tuttoIlGiorno(QStringLiteral("voce %1").arg(n), giorno);
    };
    for (int giro = 0; giro < 200; ++giro) {
        SCOPED_TRACE(giro);
        switch (tra(0, 7)) {
        case 0:
            noti.push_back(a.salva(valore(giro), std::nullopt));
            a.conferma();
            break;
        case 1:
            // One batch with a rewrite, a removal and a new event. The removal may pick the event
            // just rewritten, so the order within the batch matters.
            if (const auto id = qualcuno()) {
                a.salva(valore(giro), *id);
                a.rimuovi(qualcuno().value_or(*id));
                a.salva(valore(giro + 1000), std::nullopt);
                a.conferma();
            }
            break;
        case 2:
            // Another device moves an event by up to 400 days, possibly into or out of the span.
            // Both the instants and the days are shifted; for either kind of event the pair it
            // doesn't use stays invalid.
            if (const auto id = qualcuno(); id && evento(*id)) {
                auto e = *evento(*id);
                e.inizio = e.inizio.addDays(tra(-400, 400));
                e.fine = e.inizio.addSecs(1800);
                e.giornoInizio = e.giornoInizio.addDays(tra(-400, 400));
                e.giornoFine = e.giornoInizio.addDays(1);
                altro.scrivi(e);
            }
            break;
        case 3:
            if (const auto id = qualcuno())
                altro.cancella(*id);
            break;
        case 4: {
            agenda::Evento e;
            // One event in four goes to the other calendar, where it must not show up in the
            // reading.
            e.elenco = tra(0, 3) ? scadenze : ufficio;
            e.titolo = QStringLiteral("da fuori %1").arg(giro);
            e.inizio = aRoma(2026, 3, 13, 9).addDays(tra(-1500, 3000));
            e.fine = e.inizio.addSecs(3600);
            // One in five repeats weekly without end, so an event that begins before the span can
            // still have occurrences inside it.
            if (tra(0, 4) == 0)
                e.ripetizione =
                    agenda::Ripetizione{agenda::Ripetizione::Frequenza::settimanale, 1, std::nullopt, "Europe/Rome"};
            noti.push_back(altro.scrivi(e));
            break;
        }
        case 5:
            if (const auto id = qualcuno()) {
                a.rimuovi(*id);
                a.conferma();
            }
            break;
        case 6:
            // Moving the clock shifts both ends of the span with no change in the database, so a
            // copy refreshed only on changes would go stale.
            adesso = adesso.addDays(tra(0, 40));
            break;
        // Nothing happens in this round: reading twice in a row must give the same result.
        default:
            break;
        }
        // A new adapter has no copy and reads the database directly, which makes it the reference.
        // Checking after each round stops at the first step that breaks the copy, and the trace
        // names that round.
        ASSERT_EQ(a.eventiDelCalendario(), nuovoAdattatore()->eventiDelCalendario());
    }
}

} // namespace
