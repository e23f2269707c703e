/*
 * Drives a deadline mirror between an in-memory store and an in-memory calendar, and checks what
 * its passes write, remove, link back and report. Once the mirror is started, saving the store
 * sets off a pass, and aggiorna() asks for one directly. A spy in front of the adapter records the
 * calls since it was last cleared, altro edits the calendar from outside, and banca->guasti()
 * makes chosen operations fail. The last tests put two mirrors, each with its own store, over one
 * calendar.
 */
#include "SpecchioProva.h"

#include "Supporto/Finche.h"
#include "ZelbraniKit/Errori/Spiega.h"

#include <QSignalSpy>

using agenda::Errore;
using agenda::Operazione;
using agenda::StatoAccesso;
using agenda::Volte;

namespace {

// The refusal injected into the database. Its description travels inside the nonSalvato error, so
// the expected sentences are built from it.
const Errore rifiuto(agenda::CodiceErrore::interno, "server giù");

// Builds the expected sentence with spiega itself, so the tests check which error and which
// context were reported without fixing the wording.
QString frase(const std::exception& e, AmbitoErrore ambito = AmbitoErrore::calendario)
{
    return spiega(e, ambito);
}

TEST_F(SpecchioProva, OgniScadenzaApertaHaIlSuoEventoECollegato)
{
    auto casa = progetto("Casa");
    auto conOra = compito("Preventivo", casa, aRoma(2026, 3, 14, 15), true);
    auto senzaOra = compito("Bollo", nullptr, aRoma(2026, 3, 20, 12), false);
    auto senzaData = compito("Idea", casa, std::nullopt, false);
    auto fatto = compito("Fatto", casa, aRoma(2026, 3, 16, 12), false);
    // This task has a date like the others, so only its being done keeps it out of the calendar.
    fatto->fatto = true;
    salva();
    avvia();

    ASSERT_EQ(eventiScadenze().size(), 2);
    const auto timed = eventoDi(*conOra);
    ASSERT_TRUE(timed);
    EXPECT_EQ(timed->titolo, "Preventivo · Casa");
    EXPECT_EQ(timed->inizio, aRoma(2026, 3, 14, 15));
    // The start is 15:00, so six hours before is nine the same day and thirty hours before is nine
    // on 13 March.
    EXPECT_EQ(timed->avvisi, (QList<double>{-6 * 3600., -30 * 3600.}));
    const auto intero = eventoDi(*senzaOra);
    ASSERT_TRUE(intero);
    EXPECT_EQ(intero->titolo, "Bollo");
    EXPECT_EQ(intero->giornoInizio, QDate(2026, 3, 20));
    EXPECT_FALSE(senzaData->eventoCalendarioID);
    EXPECT_FALSE(fatto->eventoCalendarioID);
    EXPECT_EQ(specchio->problema(), std::nullopt);
    // Exact equality holds because the clock is the fixture's adesso, which does not move by
    // itself.
    EXPECT_EQ(specchio->ultimaSincronizzazione(), adesso);
}

TEST_F(SpecchioProva, UnPassoSenzaCambiNonScriveNiente)
{
    compito("Preventivo", progetto("Casa"), aRoma(2026, 3, 14, 15), true);
    compito("Bollo", nullptr, aRoma(2026, 3, 20, 12), false);
    salva();
    avvia();
    // Drops what the first pass recorded, so the counts below belong to the second pass alone.
    spia->azzera();
    specchio->aggiorna();
    EXPECT_TRUE(spia->scritti.isEmpty());
    EXPECT_TRUE(spia->rimossi.isEmpty());
    // A pass with nothing to write or remove still commits once.
    EXPECT_EQ(spia->conferme, 1);
}

TEST_F(SpecchioProva, DueRichiesteDuranteUnPassoNeFannoUnoSolo)
{
    salva();
    avvia();
    int richieste = 0;
    spia->primaDellaRicerca = [&] {
        // The hook runs inside the lookup of a pass under way. The counter lets it ask only the
        // first time; otherwise each pass would request another and they would not end.
        if (richieste++ == 0) {
            specchio->aggiorna();
            specchio->archivioCambiato(*archivio);
        }
    };
    spia->azzera();
    specchio->aggiorna();
    // One lookup for the pass asked for here and one for the two requests made during it, which
    // merge: 2, not 3.
    EXPECT_EQ(spia->ricerche, 2);
}

TEST_F(SpecchioProva, FinoAllaRispostaSullAccessoIlCalendarioNonSiTocca)
{
    auto c = compito("Preventivo", nullptr, aRoma(2026, 3, 14, 15), true);
    // The id has no event behind it in the database; what counts is that deleting the task turns
    // its link into a pending removal.
    c->eventoCalendarioID = QStringLiteral("evento-vecchio");
    salva();
    specchio = nuovoSpecchio();
    spia->trattieniAccesso = true;
    // The task is kept, not waited for: with the answer on access held back, waiting here would
    // block, and the save and the deletion below must happen in the meantime.
    auto avvio = specchio->avvia(*archivio);
    salva();
    archivio->cancella(c);

    EXPECT_EQ(spia->chiamate(), 0);
    EXPECT_EQ(specchio->rimozioni(), QStringList{"evento-vecchio"});
    EXPECT_EQ(salvataggiRimozioni, QList<QStringList>{{"evento-vecchio"}}) << "persisted at once";
    EXPECT_EQ(specchio->problema(), std::nullopt);

    // The release has to come before waitFor, since the start is suspended until this signal
    // arrives.
    emit spia->accessoRilasciato();
    QCoro::waitFor(avvio);
    EXPECT_EQ(spia->rimossi, QStringList{"evento-vecchio"});
    EXPECT_TRUE(specchio->rimozioni().isEmpty());
    // The saved list is emptied as well, after the removal has gone through, so that a restart
    // does not try it again.
    EXPECT_EQ(salvataggiRimozioni.last(), QStringList{});
}

TEST_F(SpecchioProva, AccessoRifiutatoAllAvvio)
{
    concedi(StatoAccesso::negato);
    salva();
    avvia();
    EXPECT_EQ(spia->chiamate(), 0) << "no pass after a refusal";
    EXPECT_EQ(specchio->problema(), ErroreAgenda::permessoNegato().descrizione());
    EXPECT_EQ(specchio->azione(), SincronizzatoreScadenze::Azione::apriImpostazioni);
    EXPECT_EQ(specchio->ultimaSincronizzazione(), std::nullopt);

    specchio->problemaCambiato();
    salva();
    EXPECT_EQ(spia->ricerche, 1) << "the next save meets the refusal in the lookup";
    EXPECT_EQ(specchio->problema(), ErroreAgenda::permessoNegato().descrizione());
    EXPECT_EQ(specchio->azione(), SincronizzatoreScadenze::Azione::apriImpostazioni);
}

TEST_F(SpecchioProva, RichiestaDiAccessoFallita)
{
    // With access still undetermined the adapter has to ask the person, which is where the fake
    // requester throws.
    concedi(StatoAccesso::nonDeterminato);
    utente.lancia = true;
    sistema::CatturaRegistro registro;
    avvia();
    // The expected sentence is built from an exception with no text, while the real one says
    // "richiesta interrotta": the person's sentence does not depend on that detail, which goes to
    // the log.
    EXPECT_EQ(specchio->problema(), frase(std::runtime_error(""), AmbitoErrore::richiestaCalendario));
    EXPECT_EQ(specchio->azione(), SincronizzatoreScadenze::Azione::apriImpostazioni);
    EXPECT_TRUE(registro.voci().contains(sistema::Voce{"it.tembrix.Zelbrani.Calendario", QtCriticalMsg,
                                                       "Richiesta di accesso non riuscita: richiesta interrotta"}));
    EXPECT_EQ(spia->chiamate(), 0);
}

TEST_F(SpecchioProva, LeRimozioniInSospesoSopravvivonoAlRiavvio)
{
    auto c = compito("Preventivo", nullptr, aRoma(2026, 3, 14, 15), true);
    salva();
    avvia();
    // Copied now, because the task that holds the link is deleted below.
    const QString id = *c->eventoCalendarioID;
    // Volte::sempre keeps removals failing until togli() is called, so no pass in between can
    // clear the pending one.
    banca->guasti().aggiungi(Operazione::rimuovi, rifiuto, Volte::sempre);
    archivio->cancella(c);
    EXPECT_EQ(specchio->rimozioni(), QStringList{id});
    EXPECT_EQ(specchio->problema(), frase(ErroreAgenda::nonSalvato(rifiuto.descrizione())));
    EXPECT_TRUE(evento(id));

    banca->guasti().togli(Operazione::rimuovi);
    riavvia();
    EXPECT_EQ(spia->rimossi, QStringList{id}) << "retried by a mirror built from the saved list";
    EXPECT_FALSE(evento(id));
    EXPECT_TRUE(specchio->rimozioni().isEmpty());
    // Checks the stored text too, not just the mirror's memory: an id left there would be tried
    // again at each restart.
    EXPECT_EQ(SincronizzatoreScadenze::rimozioniDaTesto(preferenze->testo(SincronizzatoreScadenze::chiaveRimozioni)),
              QStringList{});
}

TEST_F(SpecchioProva, UnaRimozioneNonConfermataRestaInSospeso)
{
    auto c = compito("Preventivo", nullptr, aRoma(2026, 3, 14, 15), true);
    salva();
    avvia();
    const QString id = *c->eventoCalendarioID;
    // Without Volte::sempre the fault strikes once: the removal's commit fails here, and the next
    // pass succeeds.
    banca->guasti().aggiungi(Operazione::conferma, rifiuto);
    archivio->cancella(c);
    EXPECT_EQ(specchio->rimozioni(), QStringList{id}) << "dropped only after a commit";
    EXPECT_TRUE(evento(id));
    specchio->aggiorna();
    EXPECT_TRUE(specchio->rimozioni().isEmpty());
    EXPECT_FALSE(evento(id));
}

TEST_F(SpecchioProva, LeRimozioniSalvateSiLegganoSoloComeElencoDiTesti)
{
    EXPECT_EQ(SincronizzatoreScadenze::rimozioniDaTesto(R"(["a","b"])"), (QStringList{"a", "b"}));
    // One bad entry rejects the whole list: ["a",1] gives nothing rather than "a". Plain lines, an
    // object, cut-off JSON and a null string are refused the same way.
    for (const QString& male :
         {QString(R"(["a",1])"), QString("a\nb"), QString(R"({"a":"b"})"), QString("[\"a\""), QString()})
        EXPECT_EQ(SincronizzatoreScadenze::rimozioniDaTesto(male), QStringList{}) << qPrintable(male);
    EXPECT_EQ(SincronizzatoreScadenze::rimozioniDaTesto(std::nullopt), QStringList{});
    // Quotes, backslashes, line breaks and SQL text must come back unchanged from a write and a
    // read.
    const QStringList strani{"virgolette \" e \\", "a capo\n", "'; DROP TABLE elementi; --"};
    EXPECT_EQ(SincronizzatoreScadenze::rimozioniDaTesto(SincronizzatoreScadenze::testoDiRimozioni(strani)), strani);
}

TEST_F(SpecchioProva, UnEventoFattoAManoVaViaMaNonSeLaLetturaFallisce)
{
    salva();
    avvia();
    const QString aMano = altro.creaEvento(idCalendario(), "Mio", aRoma(2026, 3, 14, 10), aRoma(2026, 3, 14, 11));
    // While the calendar cannot be read, the mirror does not remove strays: the handmade event
    // survives this pass and goes with the first one that reads again.
    spia->letturaFallisce = ErroreAgenda::nonSalvato("lettura non riuscita");
    specchio->aggiorna();
    EXPECT_TRUE(evento(aMano));
    EXPECT_EQ(specchio->problema(), frase(ErroreAgenda::nonSalvato("lettura non riuscita")));
    spia->letturaFallisce.reset();
    specchio->aggiorna();
    EXPECT_FALSE(evento(aMano));
    EXPECT_EQ(specchio->problema(), std::nullopt);
}

// The other computer of the same account writes its own tasks' events into the same calendar:
// they stay, and no pass rewrites or removes them.
TEST_F(SpecchioProva, GliEventiDellAltroComputerRestano)
{
    compito("Preventivo", progetto("Casa"), aRoma(2026, 3, 14, 15), true);
    salva();
    avvia();
    const auto dellAltro = [&](const QString& titolo, const QString& nota) {
        agenda::Evento e;
        e.elenco = idCalendario();
        e.titolo = titolo;
        e.note = nota;
        e.tuttoIlGiorno = true;
        e.giornoInizio = QDate(2026, 3, 20);
        e.giornoFine = QDate(2026, 3, 21);
        return altro.scrivi(e);
    };
    const QString scadenza = dellAltro(
        "Bollo · Auto", "Scritto dall'app Kolva. Se sposti questo evento, la nuova data diventa la scadenza del task.");
    const QString dataChiave =
        dellAltro("Riprese: Matrimonio",
                  "Scritto dall'app Kolva: data chiave del lavoro. Per cambiarla apri il lavoro in Kolva.");
    // Same title and same day as the first event, with a different note: the note alone decides
    // that this one is a stray while the other stays.
    const QString aMano = dellAltro("Bollo · Auto", "a mano");
    spia->azzera();
    specchio->aggiorna();
    specchio->aggiorna();
    EXPECT_TRUE(evento(scadenza));
    EXPECT_TRUE(evento(dataChiave));
    EXPECT_FALSE(evento(aMano));
    EXPECT_EQ(spia->scritti.size(), 0);
    // The task's own event plus the two that carry the app's note.
    EXPECT_EQ(eventiScadenze().size(), 3);
}

TEST_F(SpecchioProva, AlRiavvioGliEventiGiustiNonSiRiscrivono)
{
    auto c = compito("Preventivo", progetto("Casa"), aRoma(2026, 3, 14, 15), true);
    compito("Bollo", nullptr, aRoma(2026, 3, 20, 12), false);
    salva();
    avvia();
    agenda::Evento e = *eventoDi(*c);
    e.note = "appunti miei";
    // Swaps the two alarms, keeping their values: alarms are compared without regard to order.
    e.avvisi = {e.avvisi[1], e.avvisi[0]};
    altro.scrivi(e);

    // The new mirror has to judge the event as it finds it in the calendar. If it took the edited
    // note for a difference, it would overwrite the person's text.
    riavvia();
    EXPECT_TRUE(spia->scritti.isEmpty()) << "other notes and reordered alarms still match";
    specchio->aggiorna();
    EXPECT_TRUE(spia->scritti.isEmpty());
    EXPECT_EQ(eventoDi(*c)->note, "appunti miei");
}

TEST_F(SpecchioProva, UnEventoSenzaCollegamentoCheCorrispondeVieneAdottato)
{
    salva();
    avvia();
    // Both events are made after the last pass and before the task is saved. A pass in between
    // would find no task for them and delete both as strays.
    const QString gia =
        altro.creaEvento(idCalendario(), "Preventivo · Casa", aRoma(2026, 3, 14, 15), aRoma(2026, 3, 14, 15, 30));
    const QString diverso =
        altro.creaEvento(idCalendario(), "Preventivo", aRoma(2026, 3, 14, 15), aRoma(2026, 3, 14, 15, 30));
    // Title and project give "Preventivo · Casa", which together with the start matches the first
    // event; the second lacks the project part.
    auto c = compito("Preventivo", progetto("Casa"), aRoma(2026, 3, 14, 15), true);
    salva();
    EXPECT_EQ(c->eventoCalendarioID, gia);
    EXPECT_FALSE(evento(diverso)) << "the one that does not match is a stray";
    EXPECT_EQ(eventiScadenze().size(), 1);
    // The adopted event was created without alarms, and a match does not need them; the pass adds
    // them afterwards.
    EXPECT_EQ(eventoDi(*c)->avvisi, (QList<double>{-6 * 3600., -30 * 3600.})) << "then written as wanted";
}

TEST_F(SpecchioProva, UnTitoloCambiatoInCalendarioSiRiscriveSoloQuandoLaCacheNonBastaPiu)
{
    auto c = compito("Preventivo", nullptr, aRoma(2026, 3, 14, 15), true);
    salva();
    avvia();
    agenda::Evento e = *eventoDi(*c);
    e.titolo = "Altro titolo";
    altro.scrivi(e);
    spia->azzera();
    specchio->aggiorna();
    EXPECT_TRUE(spia->scritti.isEmpty()) << "not a move, and the cache equals the wanted event";
    EXPECT_TRUE(specchio->spostamenti().isEmpty());
    // Now the wanted event differs from the remembered one, so the event is written again and the
    // title typed in Calendar is lost.
    c->titolo = "Preventivo firmato";
    salva();
    EXPECT_EQ(eventoDi(*c)->titolo, "Preventivo firmato");
}

TEST_F(SpecchioProva, UnProgettoRinominatoRiscriveGliEventiDeiSuoiTask)
{
    auto casa = progetto("Casa");
    auto c = compito("Preventivo", casa, aRoma(2026, 3, 14, 15), true);
    salva();
    avvia();
    casa->nome = "Casa al mare";
    salva();
    EXPECT_EQ(eventoDi(*c)->titolo, "Preventivo · Casa al mare");
    // Leaving the project shortens the title to the task's own, with no separator left behind.
    c->impostaProgetto(nullptr);
    salva();
    EXPECT_EQ(eventoDi(*c)->titolo, "Preventivo");
    // The scadenza itself is untouched; changing haOra alone must turn the timed event into a
    // whole-day one.
    c->haOra = false;
    salva();
    EXPECT_TRUE(eventoDi(*c)->tuttoIlGiorno);
}

TEST_F(SpecchioProva, UnEventoCancellatoInCalendarioTornaSoloQuandoIlCompitoCambia)
{
    auto c = compito("Preventivo", nullptr, aRoma(2026, 3, 14, 15), true);
    salva();
    avvia();
    const QString id = *c->eventoCalendarioID;
    altro.cancella(id);
    specchio->aggiorna();
    EXPECT_TRUE(eventiScadenze().isEmpty());
    // The link stays although its event is gone, and the task is not written again until it
    // changes.
    EXPECT_EQ(c->eventoCalendarioID, id);
    c->scadenza = aRoma(2026, 3, 15, 15);
    salva();
    ASSERT_EQ(eventiScadenze().size(), 1);
    EXPECT_EQ(eventoDi(*c)->inizio, aRoma(2026, 3, 15, 15));
    // The event that returns is a new one with a new id, so the link has to be replaced.
    EXPECT_NE(c->eventoCalendarioID, id);
}

TEST_F(SpecchioProva, UnaDataChiaveCancellataInCalendarioTornaSubito)
{
    auto p = lavoro("Matrimonio", aRoma(2026, 5, 2, 12), aRoma(2026, 6, 1, 12));
    salva();
    avvia();
    ASSERT_TRUE(p->eventoRiprese);
    ASSERT_TRUE(p->eventoConsegna);
    const auto riprese = *evento(*p->eventoRiprese);
    EXPECT_EQ(riprese.titolo, "Riprese · Matrimonio");
    EXPECT_EQ(riprese.giornoInizio, QDate(2026, 5, 2));
    EXPECT_EQ(riprese.note, "Scritto dall'app Kolva: data chiave del lavoro. Per cambiarla apri il lavoro in Kolva.");
    EXPECT_EQ(evento(*p->eventoConsegna)->titolo, "Consegna · Matrimonio");

    // Kept aside because the pass below replaces the link with the id of the new event.
    const QString vecchio = *p->eventoConsegna;
    altro.cancella(vecchio);
    // The job has not changed, and its key date returns all the same, unlike a task's deadline,
    // which stays deleted until the task changes.
    specchio->aggiorna();
    ASSERT_TRUE(p->eventoConsegna);
    EXPECT_NE(*p->eventoConsegna, vecchio);
    EXPECT_EQ(evento(*p->eventoConsegna)->giornoInizio, QDate(2026, 6, 1));
}

TEST_F(SpecchioProva, StrumentiSpentiTolgonoLeDateChiave)
{
    auto p = lavoro("Matrimonio", aRoma(2026, 5, 2, 12), aRoma(2026, 6, 1, 12));
    auto normale = progetto("Casa");
    // Has a shooting date but is made as a plain project, so only its not being a job keeps it
    // out.
    normale->riprese = aRoma(2026, 5, 3, 12);
    salva();
    avvia();
    EXPECT_EQ(eventiScadenze().size(), 2) << "a project that is no job has no key dates in the calendar";
    // Nothing is saved after the switch; a pass alone has to notice it, remove the events and
    // clear both links.
    strumenti = false;
    specchio->aggiorna();
    EXPECT_TRUE(eventiScadenze().isEmpty());
    EXPECT_FALSE(p->eventoRiprese);
    EXPECT_FALSE(p->eventoConsegna);
}

TEST_F(SpecchioProva, UnLavoroCancellatoLasciaEventiEstraneiCheVannoVia)
{
    auto p = lavoro("Matrimonio", aRoma(2026, 5, 2, 12), std::nullopt);
    salva();
    avvia();
    ASSERT_EQ(eventiScadenze().size(), 1);
    // The link goes with the deleted job, so its event can be recognised only as one that nothing
    // in the store claims.
    archivio->contesto().cancella(p);
    salva();
    EXPECT_TRUE(eventiScadenze().isEmpty());
}

TEST_F(SpecchioProva, SpuntatoOArchiviatoToglieLEventoEIlCollegamento)
{
    auto casa = progetto("Casa");
    auto a = compito("A", casa, aRoma(2026, 3, 14, 15), true);
    auto b = compito("B", casa, aRoma(2026, 3, 15, 15), true);
    auto c = compito("C", nullptr, aRoma(2026, 3, 16, 15), true);
    salva();
    avvia();
    ASSERT_EQ(eventiScadenze().size(), 3);
    // Ticking the task off reaches the calendar without a salva() here, and so do the changes of
    // project state below.
    archivio->spunta(c->id);
    EXPECT_EQ(eventiScadenze().size(), 2);
    EXPECT_FALSE(c->eventoCalendarioID);
    archivio->cambiaStato(casa, StatoProgetto::archiviato);
    EXPECT_TRUE(eventiScadenze().isEmpty());
    EXPECT_FALSE(a->eventoCalendarioID);
    EXPECT_FALSE(b->eventoCalendarioID);
    archivio->cambiaStato(casa, StatoProgetto::inPausa);
    // A and B are written again, as their tasks are open and the project is only paused; C stays
    // out because it is done.
    EXPECT_EQ(eventiScadenze().size(), 2) << "a paused project's deadlines are mirrored";
}

TEST_F(SpecchioProva, UnCalendarioCancellatoOffreDiRicrearloEPoiRiscriveTutto)
{
    auto c = compito("Preventivo", nullptr, aRoma(2026, 3, 14, 15), true);
    auto p = lavoro("Matrimonio", aRoma(2026, 5, 2, 12), std::nullopt);
    salva();
    avvia();
    const QString vecchio = idCalendario();
    // The whole calendar is deleted, not just its events. The mirror does not make a new one by
    // itself: it reports the loss and offers the action.
    altro.cancellaElenco(vecchio);
    specchio->aggiorna();
    EXPECT_EQ(specchio->problema(), ErroreAgenda::calendarioCancellato().descrizione());
    EXPECT_EQ(specchio->azione(), SincronizzatoreScadenze::Azione::ricreaCalendario);

    specchio->ricreaCalendario();
    EXPECT_NE(idCalendario(), vecchio);
    // The task and the job are both written again, although neither changed: what was remembered
    // about the old calendar must not count for the new one.
    EXPECT_EQ(eventiScadenze().size(), 2);
    EXPECT_TRUE(eventoDi(*c));
    EXPECT_TRUE(evento(*p->eventoRiprese));
    EXPECT_EQ(specchio->problema(), std::nullopt);
    EXPECT_EQ(specchio->azione(), std::nullopt);
}

TEST_F(SpecchioProva, RicreareIlCalendarioRiscriveAncheCiòCheNonECambiato)
{
    compito("Preventivo", nullptr, aRoma(2026, 3, 14, 15), true);
    lavoro("Matrimonio", aRoma(2026, 5, 2, 12), std::nullopt);
    salva();
    avvia();
    altro.cancellaElenco(idCalendario());
    spia->azzera();
    // Called with no pass since the deletion, so the mirror has not yet met the missing calendar
    // when it is told to make another.
    specchio->ricreaCalendario();
    EXPECT_EQ(spia->scritti.size(), 2);
}

TEST_F(SpecchioProva, SenzaSorgenteNessunPulsante)
{
    // With both sources gone there is nowhere to create a calendar, and since no button could
    // help, the problem comes without an action.
    banca->togliSorgente("icloud");
    banca->togliSorgente("locale");
    salva();
    avvia();
    EXPECT_EQ(specchio->problema(), ErroreAgenda::nessunaSorgente().descrizione());
    EXPECT_EQ(specchio->azione(), std::nullopt);
}

TEST_F(SpecchioProva, UnaConfermaFallitaNonCollegaNienteERiscriveAlPassoDopo)
{
    auto a = compito("A", nullptr, aRoma(2026, 3, 14, 15), true);
    salva();
    avvia();
    const QString idA = *a->eventoCalendarioID;
    auto b = compito("B", nullptr, aRoma(2026, 3, 15, 15), true);
    // The commit and the write fail with the same refusal, so one pass meets the same sentence
    // twice.
    banca->guasti().aggiungi(Operazione::conferma, rifiuto);
    banca->guasti().aggiungi(Operazione::salva, rifiuto);
    const auto ultima = specchio->ultimaSincronizzazione();
    // Moves the clock so that a wrongly updated time of last synchronisation would show; with it
    // standing still, old and new would be equal.
    adesso = adesso.addSecs(60);
    salva();
    // No link may be kept for an event whose commit failed, or the task would point at something
    // the calendar does not hold.
    EXPECT_FALSE(b->eventoCalendarioID);
    EXPECT_EQ(specchio->problema(), frase(ErroreAgenda::nonSalvato(rifiuto.descrizione())))
        << "the same sentence twice is shown once";
    EXPECT_EQ(specchio->azione(), std::nullopt);
    EXPECT_EQ(specchio->ultimaSincronizzazione(), ultima);
    EXPECT_EQ(eventiScadenze().size(), 1);

    spia->azzera();
    specchio->aggiorna();
    // Only B is written: A's event was already committed, and the failed pass must not cause it to
    // be written again.
    EXPECT_EQ(spia->scritti.size(), 1);
    EXPECT_TRUE(b->eventoCalendarioID);
    EXPECT_EQ(a->eventoCalendarioID, idA);
    EXPECT_EQ(eventiScadenze().size(), 2);
    EXPECT_EQ(specchio->ultimaSincronizzazione(), adesso);
}

// A deadline changed in the store whose event a failed commit left at the old place: the
// next pass writes it there, and does not take the old place for a move made in Calendar.
TEST_F(SpecchioProva, DopoUnaConfermaFallitaUnaScadenzaCambiataNonTornaIndietro)
{
    auto a = compito("A", nullptr, aRoma(2026, 3, 14, 15), true);
    auto p = lavoro("Matrimonio", aRoma(2026, 5, 2, 12), std::nullopt);
    salva();
    avvia();
    a->scadenza = aRoma(2026, 3, 16, 15);
    p->riprese = aRoma(2026, 5, 9, 12);
    banca->guasti().aggiungi(Operazione::conferma, rifiuto);
    salva();
    // The refused commit leaves the calendar at 14 March while the store says 16 March, which
    // looks just like an event dragged in Calendar.
    EXPECT_EQ(eventoDi(*a)->inizio, aRoma(2026, 3, 14, 15));

    specchio->aggiorna();
    EXPECT_EQ(a->scadenza, aRoma(2026, 3, 16, 15));
    EXPECT_EQ(p->riprese, aRoma(2026, 5, 9, 12));
    // Had the old place been read as a move, the deadline would have gone back to 14 March and
    // been listed here.
    EXPECT_TRUE(specchio->spostamenti().isEmpty());
    EXPECT_EQ(eventoDi(*a)->inizio, aRoma(2026, 3, 16, 15));
    EXPECT_EQ(evento(*p->eventoRiprese)->giornoInizio, QDate(2026, 5, 9));
}

// Ids given at commit make each new event commit on its own; when that fails, it drops the
// pass's earlier writes, and the mirror must not believe them written.
TEST_F(SpecchioProva, UnLottoPersoDuranteIlPassoSiRiscriveAlPassoDopo)
{
    salva();
    avvia();
    banca->impostaIdAllaConferma(true);
    auto esistente = compito("Esistente", nullptr, aRoma(2026, 3, 13, 15), true);
    salva();
    // Mixes a change to an event already committed with two new ones. The change is among the
    // earlier writes that a failed commit of a new event would throw away.
    esistente->scadenza = aRoma(2026, 3, 14, 15);
    compito("Nuovo 1", nullptr, aRoma(2026, 3, 15, 15), true);
    compito("Nuovo 2", nullptr, aRoma(2026, 3, 16, 15), true);
    banca->guasti().aggiungi(Operazione::conferma, rifiuto);
    salva();
    // The fault has already struck, so this pass commits and has to bring the lost writes back.
    specchio->aggiorna();

    QStringList titoli;
    for (const auto& e : eventiScadenze())
        titoli << e.titolo + ' ' + e.inizio.toString(Qt::ISODate);
    titoli.sort();
    // Times are in UTC, one hour behind Rome in March before the clocks change: 15:00 shows as
    // 14:00Z. The exact list also rules out doubles left by the second attempt.
    EXPECT_EQ(titoli,
              (QStringList{"Esistente 2026-03-14T14:00:00Z", "Nuovo 1 2026-03-15T14:00:00Z",
                           "Nuovo 2 2026-03-16T14:00:00Z"}));
    for (const auto& c : archivio->tuttiICompiti())
        EXPECT_TRUE(eventoDi(*c)) << qPrintable(c->titolo);
}

TEST_F(SpecchioProva, LaLetturaDelloStoreFallita)
{
    salva();
    avvia();
    archivio->contesto().fallisciLetture();
    sistema::CatturaRegistro registro;
    spia->azzera();
    specchio->aggiorna();
    // When the tasks cannot be read the pass stops before touching the calendar; going on with an
    // empty list would make the events look like strays.
    EXPECT_EQ(spia->chiamate(), 0);
    EXPECT_EQ(specchio->problema(), frase(std::runtime_error(""), AmbitoErrore::letturaTaskCalendario));
    const QList<sistema::Voce> voci = registro.voci();
    // Compares only the start of the message, since what follows is the detail of the failure.
    EXPECT_TRUE(std::any_of(voci.begin(), voci.end(), [](const sistema::Voce& v) {
        return v.categoria == "it.tembrix.Zelbrani.Calendario" && v.messaggio.startsWith("Compiti non letti: ");
    }));
}

TEST_F(SpecchioProva, ProblemiDiversiUnoPerRigaNellOrdine)
{
    auto a = compito("A", nullptr, aRoma(2026, 3, 14, 15), true);
    salva();
    avvia();
    a->scadenza = aRoma(2026, 3, 15, 15);
    // The same error that offers to recreate the calendar when the lookup meets it comes from the
    // reading here, and then it is just one line among the pass's problems.
    spia->letturaFallisce = ErroreAgenda::calendarioCancellato();
    banca->guasti().aggiungi(Operazione::salva, rifiuto);
    salva();
    // The reading failure comes first and the write failure second, joined by a line break.
    EXPECT_EQ(specchio->problema(),
              ErroreAgenda::calendarioCancellato().descrizione() + '\n'
                  + frase(ErroreAgenda::nonSalvato(rifiuto.descrizione())));
    EXPECT_EQ(specchio->azione(), std::nullopt) << "problems of a pass offer no button";
}

TEST_F(SpecchioProva, GliOsservabiliAnnuncianoSoloICambiVeri)
{
    salva();
    avvia();
    // Attached after the start, so the signals of the first pass are not counted.
    QSignalSpy problemi(specchio.get(), &SincronizzatoreScadenze::problemaCambiato);
    QSignalSpy azioni(specchio.get(), &SincronizzatoreScadenze::azioneCambiata);
    QSignalSpy ultime(specchio.get(), &SincronizzatoreScadenze::ultimaSincronizzazioneCambiata);
    QSignalSpy spostamenti(specchio.get(), &SincronizzatoreScadenze::spostamentiCambiati);
    specchio->aggiorna();
    // The clock has not moved, so even the time of last synchronisation is the same value and is
    // not announced.
    EXPECT_EQ(problemi.count() + azioni.count() + ultime.count() + spostamenti.count(), 0);
    adesso = adesso.addSecs(60);
    specchio->aggiorna();
    EXPECT_EQ(ultime.count(), 1);
    concedi(StatoAccesso::negato);
    specchio->aggiorna();
    specchio->aggiorna();
    // Two passes meet the same refusal, but the problem and the action change only at the first.
    EXPECT_EQ(problemi.count(), 1);
    EXPECT_EQ(azioni.count(), 1);
    EXPECT_EQ(specchio->property("problema").value<std::optional<QString>>(), specchio->problema());
}

// Deadlines of whole days are days: a new zone leaves them, and moves only timed events.
TEST_F(SpecchioProva, UnNuovoFusoSpostaSoloGliEventiConOra)
{
    auto conOra = compito("Chiamata", nullptr, aRoma(2026, 3, 14, 15), true);
    auto intero = compito("Bollo", nullptr, aRoma(2026, 3, 20, 12), false);
    salva();
    avvia();
    calendario = Calendario(QTimeZone("America/New_York"));
    spia->azzera();
    specchio->aggiorna();
    ASSERT_EQ(spia->scritti.size(), 1);
    EXPECT_EQ(spia->scritti[0].titolo, "Chiamata");
    EXPECT_EQ(eventoDi(*conOra)->inizio, aRoma(2026, 3, 14, 15)) << "the same instant";
    // 15:00 in Rome is 14:00Z, which is 10:00 in New York, already on summer time on 14 March;
    // nine there is 3600 seconds earlier.
    EXPECT_EQ(eventoDi(*conOra)->avvisi[0], -3600.) << "nine in New York, an hour before its start";
    EXPECT_EQ(eventoDi(*intero)->giornoInizio, QDate(2026, 3, 20));
    EXPECT_TRUE(specchio->spostamenti().isEmpty());
    // A further pass in the same zone writes nothing, so the change of zone is settled after one
    // rewrite.
    spia->azzera();
    specchio->aggiorna();
    EXPECT_TRUE(spia->scritti.isEmpty());
}

TEST_F(SpecchioProva, IdentificativiDatiSoloAllaConferma)
{
    banca->impostaIdAllaConferma(true);
    auto a = compito("A", nullptr, aRoma(2026, 3, 14, 15), true);
    auto b = compito("B", nullptr, aRoma(2026, 3, 15, 12), false);
    salva();
    avvia();
    // The links must hold the ids given at the commit; one taken earlier would find no event here
    // and would have the events written again below.
    ASSERT_TRUE(eventoDi(*a));
    ASSERT_TRUE(eventoDi(*b));
    spia->azzera();
    specchio->aggiorna();
    EXPECT_TRUE(spia->scritti.isEmpty());
}

TEST_F(SpecchioProva, LAttivazioneChiedeUnPasso)
{
    sistema::CambioGiorno giorni([this] { return adesso; }, [] { return QTimeZone("Europe/Rome"); });
    sistema::AvvisiSistema avvisi(giorni, false);
    // This test builds its own adapter, spy and mirror, because the source of system notices is
    // passed to the mirror's constructor.
    auto vera = std::shared_ptr<AgendaEventKit>(nuovoAdattatore());
    spia = std::make_shared<AgendaSpia>(vera);
    specchio = std::make_shared<SincronizzatoreScadenze>(
        spia, [this] { return calendario; }, QStringList{}, [](const QStringList&) {}, true, &avvisi);
    QCoro::waitFor(specchio->avvia(*archivio));
    spia->azzera();
    avvisi.segnalaAttivazione();
    EXPECT_EQ(spia->ricerche, 1);
}

} // namespace

namespace {

// Anyone with the account can write anything into "Scadenze": the pass reads it as values,
// skips what it cannot place, and goes on.
TEST_F(SpecchioProva, QualunqueCosaNelCalendarioNonFermaIlPasso)
{
    auto c = compito("Preventivo", nullptr, aRoma(2026, 3, 14, 15), true);
    auto lontano = compito("Lontanissimo", nullptr, QDateTime(QDate(9999, 12, 31), QTime(22, 0), Qt::UTC), true);
    auto antico = compito("Antico", nullptr, QDateTime(QDate(-4000, 1, 1), QTime(12, 0), Qt::UTC), false);
    salva();
    avvia();
    const QString cal = idCalendario();
    // This name hides the fixture's evento(), which is why the lookups below go through this->.
    const auto evento = [&](const QString& titolo, auto&& cambia) {
        agenda::Evento e;
        e.elenco = cal;
        e.titolo = titolo;
        e.inizio = aRoma(2026, 3, 15, 10);
        e.fine = e.inizio.addSecs(3600);
        cambia(e);
        return altro.scrivi(e);
    };
    const QString lungo = evento(QString(200000, u'x'), [](agenda::Evento& e) { e.note = QString(100000, u'y'); });
    const QString allarmi = evento("allarmi", [](agenda::Evento& e) {
        // Not a number, infinity and a huge negative offset: none is a usable distance from the
        // start, and none may stop the pass.
        e.avvisi = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -1e300};
    });
    const QString piuGiorni = evento("ferie", [](agenda::Evento& e) {
        e.tuttoIlGiorno = true;
        // Clears the hours set by the lambda, so the event has only its days.
        e.inizio = e.fine = QDateTime();
        e.giornoInizio = {2026, 3, 1};
        e.giornoFine = {2026, 9, 1};
    });
    const QString sempre = evento("ogni giorno da secoli", [](agenda::Evento& e) {
        // A daily rule from the year 1200 has some three hundred thousand repetitions before 2026.
        e.inizio = QDateTime(QDate(1200, 1, 1), QTime(9, 0), Qt::UTC);
        e.fine = e.inizio.addSecs(60);
        e.ripetizione =
            agenda::Ripetizione{agenda::Ripetizione::Frequenza::giornaliera, 1, std::nullopt, "Nessun/Luogo"};
    });
    const QString rotto = evento("senza date", [](agenda::Evento& e) { e.inizio = e.fine = QDateTime(); });
    const QString rovescio = evento("fine prima dell'inizio", [](agenda::Evento& e) { e.fine = e.inizio.addDays(-3); });
    // The task's own event, given absurd alarms by hand.
    agenda::Evento suo = *eventoDi(*c);
    suo.avvisi = {std::numeric_limits<double>::quiet_NaN(), -1e300};
    altro.scrivi(suo);

    specchio->aggiorna();
    // The second pass meets what the first one left behind, and must go through just as well.
    specchio->aggiorna();
    for (const QString& id : {lungo, allarmi, piuGiorni, rovescio})
        EXPECT_FALSE(this->evento(id)) << "a stray, deleted: " << qPrintable(this->evento(id)->titolo.left(30));
    EXPECT_TRUE(this->evento(rotto)) << "never read back, so never judged";
    EXPECT_TRUE(this->evento(sempre)) << "its rule runs out of steps centuries before the windows";
    EXPECT_TRUE(eventoDi(*c));
    EXPECT_TRUE(eventoDi(*lontano)) << "written, though no window ever reads it back";
    // A day in the year -4000 gives no event, so its task stays unlinked, without a problem being
    // reported.
    EXPECT_FALSE(antico->eventoCalendarioID);
    // The absurd alarms on the task's own event are no move, as its start has not changed.
    EXPECT_TRUE(specchio->spostamenti().isEmpty());
    EXPECT_EQ(specchio->problema(), std::nullopt);

    riavvia();
    EXPECT_EQ(eventoDi(*c)->avvisi, (QList<double>{-6 * 3600., -30 * 3600.})) << "alarms of no use are written anew";
}

TEST_F(SpecchioProva, UnCalendarioDiSolaLetturaDiceCheNonSalvaEPoiRiprende)
{
    auto c = compito("Preventivo", nullptr, aRoma(2026, 3, 14, 15), true);
    salva();
    avvia();
    altro.rendiSolaLettura(idCalendario());
    c->scadenza = aRoma(2026, 3, 15, 15);
    salva();
    // The text of the refusal plays no part in the sentence, so an empty one is enough to build
    // it.
    EXPECT_EQ(specchio->problema(), frase(ErroreAgenda::nonSalvato("")));
    // The store keeps the new deadline although the calendar still shows the old one.
    EXPECT_EQ(c->scadenza, aRoma(2026, 3, 15, 15));
    altro.rendiSolaLettura(idCalendario(), false);
    // The task is not touched again: the write refused earlier is still owed, and the next pass
    // makes it.
    specchio->aggiorna();
    EXPECT_EQ(eventoDi(*c)->inizio, aRoma(2026, 3, 15, 15));
    EXPECT_EQ(specchio->problema(), std::nullopt);
}

// The winner is the computer whose event id sorts first. The first two values choose whether it
// passes before or after the other; the third leaves only the local calendar.
enum class Conto { vincitorePrima, perdentePrima, senzaAccount };

// A second computer of the person: a store of its own with the same shared task, and its
// mirror over the same calendar, whose first pass cannot read the calendar yet.
class DueComputer : public SpecchioProva, public ::testing::WithParamInterface<Conto> {
protected:
    void avviaSuo()
    {
        suo.calendario = [this] { return calendario; };
        auto casa = std::make_shared<Progetto>();
        suo.contesto().inserisci(casa);
        casa->nome = "Casa";
        suoCompito = std::make_shared<Compito>();
        suo.contesto().inserisci(suoCompito);
        suoCompito->titolo = "Preventivo";
        suoCompito->impostaProgetto(casa);
        suoCompito->scadenza = aRoma(2026, 3, 14, 15);
        suoCompito->haOra = true;
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(suo.scritto());
        suaSpia = std::make_shared<AgendaSpia>(std::shared_ptr<AgendaEventKit>(nuovoAdattatore()));
        // Hides the first computer's event from this first pass; otherwise the mirror could adopt
        // it and there would be no second event to settle.
        suaSpia->letturaFallisce = ErroreAgenda::nonSalvato("non ancora sincronizzato");
        suoSpecchio = std::make_shared<SincronizzatoreScadenze>(
            suaSpia, [this] { return calendario; }, QStringList(), [](const QStringList&) {}, false);
        suoSpecchio->orologio = [this] { return adesso; };
        QCoro::waitFor(suoSpecchio->avvia(suo));
        // From here on the second computer reads the calendar, and so sees both events.
        suaSpia->letturaFallisce.reset();
    }

    Archivio suo{std::shared_ptr<persistenza::Contenitore>(contenitoreInMemoria())};
    std::shared_ptr<Compito> suoCompito;
    std::shared_ptr<AgendaSpia> suaSpia;
    std::shared_ptr<SincronizzatoreScadenze> suoSpecchio;
};

// Both computers write the task's event before either has seen the other's. In an account
// the event whose UID comes first stays and both link to it, whichever computer passes first;
// in a calendar of this computer alone nothing changes. Nothing is written once all is quiet.
TEST_P(DueComputer, LaStessaScadenzaScrittaDaDueComputerPrimaDiVedersi)
{
    // Has to come before the first start, while there is no calendar yet, so that the local source
    // is the one used.
    if (GetParam() == Conto::senzaAccount)
        banca->togliSorgente(agenda::BancaMemoria::sorgenteICloud().id);
    auto mio = compito("Preventivo", progetto("Casa"), aRoma(2026, 3, 14, 15), true);
    salva();
    avvia();
    avviaSuo();
    ASSERT_EQ(eventiScadenze().size(), 2);
    const QString mioEvento = *mio->eventoCalendarioID;
    const QString suoEvento = *suoCompito->eventoCalendarioID;
    ASSERT_NE(mioEvento, suoEvento);
    const bool vinceIlMio = mioEvento < suoEvento;

    std::vector<SincronizzatoreScadenze*> ordine{specchio.get(), suoSpecchio.get()};
    // Swaps when the order does not match the case. If mine wins and the winner goes first, both
    // sides are true and mine stays in front; if the loser goes first, they differ and mine moves
    // to second place.
    if (vinceIlMio != (GetParam() == Conto::vincitorePrima))
        std::swap(ordine[0], ordine[1]);
    // Two rounds let each computer pass again after the other has acted, whichever of them began.
    for (int giro = 0; giro < 2; ++giro) {
        for (SincronizzatoreScadenze* s : ordine)
            s->aggiorna();
    }
    if (GetParam() == Conto::senzaAccount) {
        EXPECT_EQ(eventiScadenze().size(), 2);
        EXPECT_EQ(mio->eventoCalendarioID, mioEvento);
        EXPECT_EQ(suoCompito->eventoCalendarioID, suoEvento);
    } else {
        // The same rule the mirrors follow, a plain comparison of the ids: both reach the same
        // choice without speaking to each other.
        const QString primo = std::min(mioEvento, suoEvento);
        ASSERT_EQ(eventiScadenze().size(), 1);
        EXPECT_EQ(eventiScadenze().front().id, primo);
        EXPECT_EQ(eventiScadenze().front().inizio, aRoma(2026, 3, 14, 15));
        EXPECT_EQ(mio->eventoCalendarioID, primo);
        EXPECT_EQ(suoCompito->eventoCalendarioID, primo);
    }
    spia->azzera();
    suaSpia->azzera();
    for (SincronizzatoreScadenze* s : ordine)
        s->aggiorna();
    // Neither mirror may write or remove once they agree; otherwise two computers could go on
    // answering each other's changes.
    for (const auto& s : {spia, suaSpia}) {
        EXPECT_TRUE(s->scritti.isEmpty());
        EXPECT_TRUE(s->rimossi.isEmpty());
    }
    EXPECT_EQ(specchio->problema(), std::nullopt);
    EXPECT_EQ(suoSpecchio->problema(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Conti, DueComputer,
                         ::testing::Values(Conto::vincitorePrima, Conto::perdentePrima, Conto::senzaAccount));

} // namespace
