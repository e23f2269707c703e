/*
 * Exercises the panel that edits one task. Title, note and awaited person are typed into drafts,
 * which reach the archive at set moments such as leaving a field or closing, whereas deadline,
 * project, colour and reminder choices are stored at once. In the other direction seguiArchivio
 * brings outside changes into the drafts, except where the user is typing or has unsaved text. The
 * fixture supplies a waiting task, a movable clock and an observer that counts saves, so tests can
 * also prove that nothing was written.
 */
#include "Zelbrani/ModelliVista/ModelloPannelloCompito.h"

#include "Supporto/ArchivioProva.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QTimeZone>

#include <functional>

namespace {

// Rome time is converted to UTC with the offset of that date: noon is 11:00 UTC on 13 March but
// 10:00 UTC on 2 April, after the change to summer time.
QDateTime aRoma(int mese, int giorno, int ora, int minuto = 0)
{
    return QDateTime(QDate(2026, mese, giorno), QTime(ora, minuto), QTimeZone("Europe/Rome")).toUTC();
}

class PannelloProva : public ArchivioProva {
protected:
    PannelloProva()
    {
        adesso = aRoma(3, 13, 10);
        // Reads the preference at each call, so a test can flip the switch while a panel is open
        // and the archive follows.
        archivio.fatturaAttiva = [this] { return vista.strumentiFotoVideo(); };
        archivio.aggiungiOsservatore(conta);
        navigazione.archivio = &archivio;
        casa = progetto("Casa", 0);
        lavoro = progetto("Lavoro", 1);
        task = compito("Vecchio", casa);
        task->nota = "vecchia";
        // Evening of the 9th against a clock at 10:00 on the 13th: less than four full days, yet
        // four calendar days. Tests of the waiting line rely on this gap.
        task->aspettoDal = aRoma(3, 9, 18);
        task->aspettoDa = "Anna";
        salva();
        // Starts the count after the setup, so what a test finds in it comes from its own steps.
        salvataggi = 0;
    }

    // Builds the panel for the fixture's task unless another is passed, and loads the drafts with
    // carica before handing it over. A test that changes the task directly should do so before
    // this call if the panel is meant to start from the new values.
    std::unique_ptr<ModelloPannelloCompito> pannello(bool soloDettagli = false, std::shared_ptr<Compito> di = nullptr)
    {
        auto m = std::make_unique<ModelloPannelloCompito>(
            archivio, navigazione, vista, (di ? di : task)->id, soloDettagli, [this] { return adesso; },
            [this] { return calendario; });
        m->carica();
        return m;
    }

    PreferenzeVista vista{std::make_shared<MemoriaInRAM>()};
    Navigazione navigazione;
    int salvataggi = 0;
    // Counts through the archive's observer callback, so a choice that changes nothing can be told
    // from one that saves the same value again.
    std::shared_ptr<OsservatoreProva> conta =
        std::make_shared<OsservatoreProva>("conta", nullptr, [this](Archivio&) { ++salvataggi; });
    std::shared_ptr<Progetto> casa;
    std::shared_ptr<Progetto> lavoro;
    std::shared_ptr<Compito> task;
};

// When the texts are written back: moment × form × the field that was edited.
enum class Momento { focoLascia, invio, schermoLasciato, segnaFatto, chiudi, hoSollecitato };

// campo is the field that takes the focus or receives Enter. For the moments that concern the
// whole panel it just names the field whose outcome scritto states.
struct CasoScrittura {
    const char* nome;
    Momento momento;
    bool soloDettagli;
    CampoPannello campo;
    bool scritto;
    friend void PrintTo(const CasoScrittura& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class ScritturaTesti : public PannelloProva, public ::testing::WithParamInterface<CasoScrittura> { };

TEST_P(ScritturaTesti, SoloNeiMomentiDetti)
{
    const CasoScrittura& caso = GetParam();
    auto m = pannello(caso.soloDettagli);
    // All three drafts are changed in every case, so a moment that writes too much is caught as
    // well as one that writes too little. The blanks show that the title is trimmed while the note
    // is stored as typed.
    m->impostaTitolo("  Nuovo titolo\n");
    m->impostaNota("  nota nuova  ");
    m->impostaAspettoDa("Luca");
    switch (caso.momento) {
    case Momento::focoLascia:
        // Entering the field and then leaving it for none is what triggers the write; the drafts
        // of the other fields must stay unsaved.
        m->cambiaCampo(caso.campo);
        m->cambiaCampo(std::nullopt);
        break;
    case Momento::invio:
        m->invio(caso.campo);
        break;
    case Momento::schermoLasciato:
        m->lasciaSchermo();
        break;
    case Momento::segnaFatto:
        m->segnaFattoODaFare();
        break;
    case Momento::chiudi: {
        int chiuso = 0;
        // The callback has to have run once by the time chiudi returns, since the count is checked
        // right after it.
        m->chiudi([&] { ++chiuso; });
        EXPECT_EQ(chiuso, 1);
        break;
    }
    case Momento::hoSollecitato:
        m->hoSollecitato();
        break;
    }
    const bool tutti = caso.momento == Momento::schermoLasciato || caso.momento == Momento::segnaFatto
        || caso.momento == Momento::chiudi;
    // Works out the expected outcome for any field, so each case checks all three and not just the
    // one it names. The details-only rule comes first and overrides the moment: leaving the screen
    // in that form gives false for the note but true for the person.
    const auto scritto = [&](CampoPannello campo) {
        if (caso.soloDettagli && campo != CampoPannello::aspettoDa)
            return false;
        if (caso.momento == Momento::hoSollecitato)
            return campo == CampoPannello::aspettoDa;
        return tutti || campo == caso.campo;
    };
    // Compares the rule above with the answer written by hand in the table, so a mistake in the
    // rule can't pass unnoticed.
    EXPECT_EQ(scritto(caso.campo), caso.scritto) << caso.nome;
    EXPECT_EQ(task->titolo, scritto(CampoPannello::titolo) ? "Nuovo titolo" : "Vecchio") << caso.nome;
    EXPECT_EQ(task->nota, scritto(CampoPannello::nota) ? "  nota nuova  " : "vecchia") << caso.nome;
    // Ticking off ends the wait, party and all.
    const QString persona = caso.momento == Momento::segnaFatto ? ""
        : scritto(CampoPannello::aspettoDa)                     ? "Luca"
                                                                : "Anna";
    EXPECT_EQ(task->aspettoDa, persona) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ScritturaTesti,
    ::testing::Values(
        CasoScrittura{"foco lascia il titolo", Momento::focoLascia, false, CampoPannello::titolo, true},
        CasoScrittura{"foco lascia la nota", Momento::focoLascia, false, CampoPannello::nota, true},
        CasoScrittura{"foco lascia la persona", Momento::focoLascia, false, CampoPannello::aspettoDa, true},
        CasoScrittura{"dettagli: foco lascia la persona", Momento::focoLascia, true, CampoPannello::aspettoDa, true},
        CasoScrittura{"dettagli: il titolo è della scheda", Momento::focoLascia, true, CampoPannello::titolo, false},
        CasoScrittura{"invio nel titolo", Momento::invio, false, CampoPannello::titolo, true},
        CasoScrittura{"invio nella persona", Momento::invio, false, CampoPannello::aspettoDa, true},
        CasoScrittura{"dettagli: invio nella persona", Momento::invio, true, CampoPannello::aspettoDa, true},
        CasoScrittura{"lascia lo schermo", Momento::schermoLasciato, false, CampoPannello::nota, true},
        // The details-only form writes the party when it goes (the card would lose it).
        CasoScrittura{"dettagli: lascia lo schermo, la persona", Momento::schermoLasciato, true,
                      CampoPannello::aspettoDa, true},
        CasoScrittura{"dettagli: lascia lo schermo, la nota no", Momento::schermoLasciato, true, CampoPannello::nota,
                      false},
        CasoScrittura{"segna fatto", Momento::segnaFatto, false, CampoPannello::titolo, true},
        CasoScrittura{"dettagli: segna fatto", Momento::segnaFatto, true, CampoPannello::nota, false},
        CasoScrittura{"chiudi", Momento::chiudi, false, CampoPannello::nota, true},
        CasoScrittura{"dettagli: chiudi", Momento::chiudi, true, CampoPannello::titolo, false},
        CasoScrittura{"ho sollecitato scrive la persona", Momento::hoSollecitato, false, CampoPannello::aspettoDa,
                      true},
        CasoScrittura{"ho sollecitato non scrive il titolo", Momento::hoSollecitato, false, CampoPannello::titolo,
                      false}));

TEST_F(PannelloProva, TitoloVuotoMaiScrittoENotaVuotaSi)
{
    auto m = pannello();
    // A title of blanks is refused but the draft isn't reset, so the field goes on showing what
    // was typed. An empty note, by contrast, is a valid value and accounts for the single save.
    m->impostaTitolo(" \t\n ");
    m->salvaTitolo();
    EXPECT_EQ(task->titolo, "Vecchio");
    EXPECT_EQ(m->titolo(), " \t\n ");
    m->impostaNota("");
    m->salvaNota();
    EXPECT_EQ(task->nota, "");
    EXPECT_EQ(salvataggi, 1);
    // Nothing typed: nothing to write.
    m->salvaTutti();
    EXPECT_EQ(salvataggi, 1);
}

TEST_F(PannelloProva, IlCampoConIlFocoNonPrendeIlTestoSalvato)
{
    auto m = pannello();
    m->cambiaCampo(CampoPannello::titolo);
    m->impostaTitolo("Sto scrivendo");
    // Changes title and note from outside while the title has the focus: the note follows the
    // archive, but the half-typed title must survive.
    archivio.modifica(task, QString("Da un'altra parte"), nullptr, SceltaScadenza::lascia(), std::nullopt,
                      QString("nota d'altri"));
    m->seguiArchivio();
    EXPECT_EQ(m->titolo(), "Sto scrivendo");
    EXPECT_EQ(m->nota(), "nota d'altri");
    archivio.aspetta(task->id, "Carla", adesso);
    m->seguiArchivio();
    EXPECT_EQ(m->aspettoDa(), "Carla");
}

TEST_F(PannelloProva, DettagliNonPrendonoTitoloENotaDellaScheda)
{
    auto m = pannello(true);
    // In the details-only form title and note belong to the card, so these drafts keep what carica
    // loaded, even without focus. The person is edited here and therefore follows the archive.
    archivio.modifica(task, QString("Nuovo"), nullptr, SceltaScadenza::lascia(), std::nullopt, QString("n"));
    archivio.aspetta(task->id, "Carla", adesso);
    m->seguiArchivio();
    EXPECT_EQ(m->titolo(), "Vecchio");
    EXPECT_EQ(m->nota(), "vecchia");
    EXPECT_EQ(m->aspettoDa(), "Carla");
}

TEST_F(PannelloProva, SalvataggioFallitoTieneITestiEPoiRiprova)
{
    auto m = pannello();
    m->impostaTitolo("Nuovo");
    fallisciSalvataggio();
    m->cambiaCampo(CampoPannello::titolo);
    m->cambiaCampo(std::nullopt);
    EXPECT_EQ(task->titolo, "Vecchio");
    EXPECT_TRUE(archivio.ultimoErrore().has_value());
    // The field no longer has the focus, so it is the failed write that protects the draft here.
    // Were it replaced by the stored title, lasciaSchermo would have nothing left to retry.
    m->seguiArchivio();
    EXPECT_EQ(m->titolo(), "Nuovo");
    m->lasciaSchermo();
    EXPECT_EQ(task->titolo, "Nuovo");
}

TEST_F(PannelloProva, CambiareLaPersonaNonFaRipartireIGiorni)
{
    adesso = aRoma(3, 13, 10);
    auto m = pannello();
    EXPECT_EQ(m->rigaStato(), "Da 4 giorni");
    m->impostaAspettoDa("Luca");
    // Changing the person must leave aspettoDal alone; otherwise the line would fall back from
    // four days to today and the reminder would come late.
    m->invio(CampoPannello::aspettoDa);
    EXPECT_EQ(task->aspettoDa, "Luca");
    EXPECT_EQ(task->aspettoDal, aRoma(3, 9, 18));
    EXPECT_EQ(m->rigaStato(), "Da 4 giorni");
}

struct CasoStato {
    int giorni;
    const char* atteso;
};

class RigaStato : public PannelloProva, public ::testing::WithParamInterface<CasoStato> { };

TEST_P(RigaStato, LaNotaDalQuintoGiorno)
{
    // Whole days are taken off the present clock, so the table's number is the number of calendar
    // days waited.
    task->aspettoDal = adesso.addDays(-GetParam().giorni);
    salva();
    EXPECT_EQ(pannello()->rigaStato(), QString::fromUtf8(GetParam().atteso));
}

// The reminder appears on reaching the threshold, not after it: with the default of 5, day 4 shows
// the count alone and day 5 adds the note.
INSTANTIATE_TEST_SUITE_P(Casi, RigaStato,
                         ::testing::Values(CasoStato{0, "Da oggi"}, CasoStato{1, "Da ieri"},
                                           CasoStato{4, "Da 4 giorni"},
                                           CasoStato{5, "Da 5 giorni · è ora di sollecitare"}));

struct CasoSoglia {
    const char* ruolo;
    bool strumenti;
    int propri;
    int soglia;
};

class SogliaSollecito : public PannelloProva, public ::testing::WithParamInterface<CasoSoglia> { };

TEST_P(SogliaSollecito, PerRuoloStrumentiEValoreProprio)
{
    const CasoSoglia& caso = GetParam();
    task->ruoloRaw = caso.ruolo;
    task->sollecitoGiorni = caso.propri;
    salva();
    vista.impostaStrumentiFotoVideo(caso.strumenti);
    EXPECT_EQ(pannello()->sogliaSollecito(), caso.soglia);
}

// The task's own value counts just for a payment with the tools on: 45 gives 45 there, but 5 with
// the tools off or on an invoice. Zero means no own value, so a payment falls back to 30.
INSTANTIATE_TEST_SUITE_P(Casi, SogliaSollecito,
                         ::testing::Values(CasoSoglia{"pagamento", true, 0, 30}, CasoSoglia{"pagamento", true, 45, 45},
                                           CasoSoglia{"pagamento", false, 45, 5}, CasoSoglia{"fattura", true, 45, 5},
                                           CasoSoglia{"", true, 0, 5}));

// The deadline controls: what each one stores, on a task without, with a day, and with a time.
enum class Scadenza { nessuna, soloGiorno, conOra };
// azione is the one control the case operates; dopo and haOra are what the task must hold straight
// afterwards, with no closing or leaving in between.
struct CasoScadenza {
    const char* nome;
    Scadenza prima;
    std::function<void(ModelloPannelloCompito&)> azione;
    std::optional<QDateTime> dopo;
    bool haOra;
    friend void PrintTo(const CasoScadenza& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class ControlliScadenza : public PannelloProva, public ::testing::WithParamInterface<CasoScadenza> { };

TEST_P(ControlliScadenza, ScrivonoSubito)
{
    const CasoScadenza& caso = GetParam();
    // A deadline without a time is stored as noon with haOra false, so the starting states follow
    // the same convention that the controls must keep.
    task->scadenza = caso.prima == Scadenza::nessuna ? std::nullopt
        : caso.prima == Scadenza::soloGiorno         ? std::optional(aRoma(3, 10, 12))
                                                     : std::optional(aRoma(3, 10, 14, 30));
    task->haOra = caso.prima == Scadenza::conOra;
    salva();
    auto m = pannello();
    caso.azione(*m);
    EXPECT_EQ(task->scadenza, caso.dopo) << caso.nome;
    EXPECT_EQ(task->haOra, caso.haOra) << caso.nome;
    // The switches are read again from the same panel, which must agree with what was stored, also
    // when the request was ignored.
    EXPECT_EQ(m->conScadenza(), caso.dopo.has_value()) << caso.nome;
    EXPECT_EQ(m->conOra(), caso.haOra) << caso.nome;
}

// Turning a deadline on gives today at noon, and adding a time gives 09:00. Changing the day keeps
// 14:30 if there was a time and noon if not. Picking 16:15:40 stores 16:15, so seconds are
// dropped. Asking for a time without a deadline changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Casi, ControlliScadenza,
    ::testing::Values(CasoScadenza{"con scadenza: oggi a mezzogiorno", Scadenza::nessuna,
                                   [](auto& m) { m.impostaConScadenza(true); }, aRoma(3, 13, 12), false},
                      CasoScadenza{"senza scadenza", Scadenza::conOra, [](auto& m) { m.impostaConScadenza(false); },
                                   std::nullopt, false},
                      CasoScadenza{"con ora senza scadenza: niente", Scadenza::nessuna,
                                   [](auto& m) { m.impostaConOra(true); }, std::nullopt, false},
                      CasoScadenza{"con ora: le nove", Scadenza::soloGiorno, [](auto& m) { m.impostaConOra(true); },
                                   aRoma(3, 10, 9), true},
                      CasoScadenza{"senza ora: mezzogiorno", Scadenza::conOra, [](auto& m) { m.impostaConOra(false); },
                                   aRoma(3, 10, 12), false},
                      CasoScadenza{"altro giorno tiene l'ora", Scadenza::conOra,
                                   [](auto& m) { m.scegliGiorno(QDate(2026, 3, 12)); }, aRoma(3, 12, 14, 30), true},
                      CasoScadenza{"altro giorno senza ora", Scadenza::soloGiorno,
                                   [](auto& m) { m.scegliGiorno(QDate(2026, 4, 2)); }, aRoma(4, 2, 12), false},
                      CasoScadenza{"altra ora tiene il giorno", Scadenza::conOra,
                                   [](auto& m) { m.scegliOra(QTime(16, 15, 40)); }, aRoma(3, 10, 16, 15), true}));

TEST_F(PannelloProva, UnoStessoGiornoOOraNonSalva)
{
    task->scadenza = aRoma(3, 10, 14, 30);
    task->haOra = true;
    salva();
    salvataggi = 0;
    auto m = pannello();
    EXPECT_EQ(m->giorno(), QDate(2026, 3, 10));
    EXPECT_EQ(m->ora(), QTime(14, 30));
    // Setting a control to the value it already has must not save; the same holds for turning on a
    // deadline that is already there.
    m->scegliGiorno(QDate(2026, 3, 10));
    m->scegliOra(QTime(14, 30));
    m->impostaConScadenza(true);
    EXPECT_EQ(salvataggi, 0);
}

TEST_F(PannelloProva, DidascaliaSecondoLoStatoDelProgetto)
{
    task->scadenza = aRoma(3, 14, 16, 5);
    task->haOra = true;
    salva();
    auto m = pannello();
    EXPECT_EQ(m->didascaliaScadenza(), QString("Nel resoconto: domani 16:05"));
    // A paused project is left out of the report, so the caption gives that reason in place of the
    // day and time, although the deadline itself is unchanged.
    casa->statoRaw = "inPausa";
    salva();
    EXPECT_EQ(m->didascaliaScadenza(), QString("Progetto non attivo: non compare nel resoconto"));
}

TEST_F(PannelloProva, ProgettoArchiviatoSoloSeEIlSuo)
{
    auto vecchio = progetto("Vecchio", 2, "archiviato");
    auto altro = progetto("Archiviato altro", 3, "archiviato");
    auto fermo = progetto("Fermo", 4, "inPausa");
    // Order -1 puts this project first although it was created last, which shows that the list
    // follows the order number.
    auto primo = progetto("Primo", -1);
    task->impostaProgetto(vecchio);
    salva();
    auto m = pannello();
    std::vector<QString> nomi;
    for (const auto& voce : m->progetti())
        nomi.push_back(voce.testo);
    // The archived project stays in the list because the task belongs to it; the other archived
    // one is missing. Paused projects can still be chosen.
    EXPECT_EQ(nomi, (std::vector<QString>{"Primo", "Casa", "Lavoro", "Vecchio", "Fermo"}));
    EXPECT_EQ(m->didascaliaScadenza(), std::nullopt);
    m->scegliProgetto(lavoro->id);
    EXPECT_EQ(task->progetto(), lavoro);
    // An id that matches no project must leave the task where it is.
    m->scegliProgetto(QUuid::createUuid());
    EXPECT_EQ(task->progetto(), lavoro);
}

TEST_F(PannelloProva, ColoreSoloPerUnCambioVero)
{
    auto m = pannello();
    EXPECT_EQ(ModelloPannelloCompito::colori().size(), 8u);
    EXPECT_EQ(ModelloPannelloCompito::colori().front().first, "Nessuno");
    // The task has no colour yet, so choosing none is no change and must not save.
    m->scegliColore(std::nullopt);
    EXPECT_EQ(salvataggi, 0);
    m->scegliColore(ColoreEtichetta::verde);
    EXPECT_EQ(task->colore(), ColoreEtichetta::verde);
    EXPECT_EQ(m->colore(), ColoreEtichetta::verde);
}

TEST_F(PannelloProva, FattoMostraDaFareERigaFattoSenzaAttesa)
{
    auto m = pannello();
    EXPECT_EQ(m->sezioneAttesa(), ModelloPannelloCompito::SezioneAttesa::inAttesa);
    EXPECT_EQ(m->testoFatto(), "Segna fatto");
    EXPECT_EQ(m->fattoIl(), std::nullopt);
    // Ticking off removes the waiting section altogether. Once the task is open again and no
    // longer waiting, the section offers to start a wait instead.
    m->segnaFattoODaFare();
    ASSERT_TRUE(task->fatto);
    EXPECT_EQ(m->sezioneAttesa(), ModelloPannelloCompito::SezioneAttesa::nessuna);
    EXPECT_EQ(m->testoFatto(), "Segna da fare");
    EXPECT_EQ(m->suggerimentoFatto(), "Il task torna tra quelli da fare, con la sua scadenza");
    EXPECT_EQ(m->fattoIl(), QString("oggi 10:00"));
    m->segnaFattoODaFare();
    EXPECT_FALSE(task->fatto);
    m->nonAspettoPiu();
    EXPECT_EQ(m->sezioneAttesa(), ModelloPannelloCompito::SezioneAttesa::aspetto);
}

TEST_F(PannelloProva, SegnaFattoMostraLAvvisoSoloSeSalvato)
{
    auto m = pannello();
    // The first tick fails to save, so the task stays open and no recent tick is announced; a
    // notice here would report something that didn't happen. The second tick goes through and sets
    // both.
    fallisciSalvataggio();
    m->segnaFattoODaFare();
    EXPECT_FALSE(task->fatto);
    EXPECT_FALSE(navigazione.spuntaRecente().has_value());
    m->segnaFattoODaFare();
    EXPECT_TRUE(task->fatto);
    ASSERT_TRUE(navigazione.spuntaRecente().has_value());
    EXPECT_EQ(navigazione.spuntaRecente()->titolo, "Vecchio");
}

TEST_F(PannelloProva, AggiuntoDiceDaDoveEQuando)
{
    // An unknown origin is described as the computer; the second half of the test shows that a
    // known one gets its own words.
    task->provenienzaRaw = "chissà";
    task->creatoIl = aRoma(3, 12, 8, 5);
    salva();
    EXPECT_EQ(pannello()->aggiunto(), "dal computer, ieri 08:05");
    task->provenienzaRaw = "iphone";
    salva();
    EXPECT_EQ(pannello()->aggiunto(), "dal telefono, ieri 08:05");
}

TEST_F(PannelloProva, CompitoCancellatoAltroveNonScriveNiente)
{
    auto m = pannello();
    m->impostaTitolo("Nuovo");
    // The panel outlives its task. From here on every control, and the unsaved title too, must do
    // nothing, as the counter confirms.
    archivio.cancella(task->id);
    EXPECT_FALSE(m->vivo());
    salvataggi = 0;
    m->lasciaSchermo();
    m->impostaConScadenza(true);
    m->scegliColore(ColoreEtichetta::blu);
    m->segnaFattoODaFare();
    EXPECT_EQ(salvataggi, 0);
    EXPECT_EQ(m->sezioneAttesa(), ModelloPannelloCompito::SezioneAttesa::nessuna);
}

TEST_F(PannelloProva, CancellaScriveChiudeECancella)
{
    auto m = pannello();
    m->impostaTitolo("Ultimo");
    QStringList ordine;
    // Records what the archive holds at each save, so the list shows the order of events: the
    // typed title is saved first, then the panel closes, and the task is deleted last. Deleting
    // before closing would leave an open panel on a task that no longer exists.
    archivio.aggiungiOsservatore(std::make_shared<OsservatoreProva>("", nullptr, [&](Archivio&) {
        ordine << (archivio.titolo(task->id) ? *archivio.titolo(task->id) : QString("cancellato"));
    }));
    m->cancella([&] { ordine << "chiudi"; });
    EXPECT_EQ(ordine, (QStringList{"Ultimo", "chiudi", "cancellato"}));
    EXPECT_FALSE(m->vivo());
}

TEST_F(PannelloProva, FatturaEPagamentoConGliStrumenti)
{
    casa->tipoRaw = "foto";
    task->ruoloRaw = "pagamento";
    task->mailURL = "message:%3Cabc@x%3E";
    salva();
    auto m = pannello();
    EXPECT_EQ(m->titoloFattura(), std::nullopt);
    // The same panel gains the payment section as soon as the preference is turned on, with no
    // reload.
    vista.impostaStrumentiFotoVideo(true);
    EXPECT_EQ(m->titoloFattura(), QString("Pagamento"));
    EXPECT_TRUE(m->conSollecito());
    const auto voci = m->vociSollecito();
    ASSERT_EQ(voci.size(), 7u);
    // The first entry stands for no own value: it stores 0 and shows the general threshold in
    // brackets, so choosing it hands the task back to the settings.
    EXPECT_EQ(voci.front(), (std::pair<QString, int>{"Come nelle Impostazioni (30 giorni)", 0}));
    EXPECT_EQ(voci.back(), (std::pair<QString, int>{"90 giorni", 90}));
    m->scegliSollecito(45);
    EXPECT_EQ(task->sollecitoGiorni, 45);
    m->scegliSollecito(0);
    EXPECT_EQ(task->sollecitoGiorni, 0);
    EXPECT_TRUE(m->mostraMail());
    EXPECT_EQ(m->linkDaAprire(), QString("message:%3Cabc@x%3E"));
    m->togliMail();
    EXPECT_EQ(task->mailURL, "");
    EXPECT_FALSE(m->mostraMail());
    // An invoice keeps the section under its own title but has no reminder choice, in line with
    // the thresholds tested above.
    task->ruoloRaw = "fattura";
    salva();
    EXPECT_EQ(m->titoloFattura(), QString("Fattura"));
    EXPECT_FALSE(m->conSollecito());
}

TEST_F(PannelloProva, UnLinkDiAltroTipoSiVedeMaNonSiApre)
{
    casa->tipoRaw = "foto";
    vista.impostaStrumentiFotoVideo(true);
    task->ruoloRaw = "fattura";
    // The link is still shown, so the user can see and remove it, but linkDaAprire gives nothing
    // to open for this scheme.
    task->mailURL = "file:///usr/bin/xterm";
    salva();
    auto m = pannello();
    EXPECT_TRUE(m->mostraMail());
    EXPECT_EQ(m->linkDaAprire(), std::nullopt);
    // The right scheme isn't enough: with nothing after the colon there is no message to open.
    task->mailURL = "message:";
    salva();
    EXPECT_EQ(m->linkDaAprire(), std::nullopt);
}

} // namespace
