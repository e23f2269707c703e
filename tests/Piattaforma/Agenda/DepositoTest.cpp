/*
 * Exercises Deposito over an in-memory BancaMemoria: access rights, reads, immediate and pending
 * writes, notifications and planned failures. Each test opens one or more handles on the same
 * shared banca, while an Attore changes the data from outside, as another program would. Access is
 * written to the banca, so a test can change it before or after a handle is opened and see which
 * moment counts. Writes saved with false stay in their handle until conferma, which makes them
 * visible to the others, or annulla, which drops them. Failures are armed through guasti() and
 * must surface from the operation they name.
 */
#include "Aiuti.h"

#include "Piattaforma/Agenda/Attore.h"
#include "Piattaforma/Agenda/BancaMemoria.h"
#include "Piattaforma/Agenda/Deposito.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace agenda;
using prova::aspetta;
using prova::codiceDi;

namespace {

const QString kolva = QStringLiteral("it.tembrix.Zelbrani");

class DepositoMemoria : public ::testing::Test {
protected:
    // The lists are made through the Attore before any access is granted to the program, so the
    // fixture does not depend on the rights under test. The sources are added in the order in
    // which a later test expects sorgenti() to return them.
    DepositoMemoria()
    {
        banca->aggiungiSorgente(BancaMemoria::sorgenteICloud());
        banca->aggiungiSorgente(BancaMemoria::sorgenteLocale());
        lista = altro.creaElenco(QStringLiteral("Spesa"), QStringLiteral("icloud"));
        calendario = altro.creaElenco(QStringLiteral("Lavoro"), QStringLiteral("icloud"), TipoEntita::evento);
        concedi(StatoAccesso::completo);
    }

    // Writes to the banca, not to a handle, so handles already open are affected as well.
    void concedi(StatoAccesso s)
    {
        banca->impostaAccesso(kolva, TipoEntita::promemoria, s);
        banca->impostaAccesso(kolva, TipoEntita::evento, s);
    }

    // Each call gives a new handle on the same banca, so comparing two of them shows what has been
    // confirmed and what is still private. The requester is a raw pointer: it must outlive the
    // handle, which is why tests declare it first.
    std::unique_ptr<Deposito> apri(Richiedente* r = nullptr) { return std::make_unique<Deposito>(banca, kolva, r); }

    // The identifier stays empty, so saving the result creates a new reminder. It is not written
    // to the banca here.
    Promemoria voce(const QString& titolo) const
    {
        Promemoria p;
        p.elenco = lista;
        p.titolo = titolo;
        return p;
    }

    // Half an hour from 09:00 UTC on the given day of March 2026, which keeps it inside the range
    // marzo() reads.
    Evento evento(const QString& titolo, int giorno) const
    {
        Evento e;
        e.elenco = calendario;
        e.titolo = titolo;
        e.inizio = QDateTime(QDate(2026, 3, giorno), QTime(9, 0), Qt::UTC);
        e.fine = e.inizio.addSecs(1800);
        return e;
    }

    // The last argument names no calendar, and the events of the fixture's calendar are still
    // returned. A recurring event gives one entry for each occurrence in the range.
    QList<Evento> marzo(const Deposito& d) const
    {
        return d.eventi(QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC),
                        QDateTime(QDate(2026, 4, 1), QTime(0, 0), Qt::UTC), {});
    }

    // Must come before the Attore, which is built from it.
    std::shared_ptr<BancaMemoria> banca = std::make_shared<BancaMemoria>();
    Attore altro{*banca};
    QString lista;
    QString calendario;
};

// Access at the handle's creation, access now, and what the handle may then do.
struct CasoAccesso {
    StatoAccesso allaCreazione;
    StatoAccesso adesso;
    bool legge;
    bool scrive;
};

// Reuses the fixture's lists and helpers for every row of the access table.
class AccessoDeposito : public DepositoMemoria, public ::testing::WithParamInterface<CasoAccesso> { };

TEST_P(AccessoDeposito, LetturaEScritturaSeguonoLoStatoDiOgniChiamata)
{
    const CasoAccesso c = GetParam();
    // Written by the Attore, so the item exists whatever the program may do, and an empty read can
    // only come from the access.
    const QString gia = altro.creaPromemoria(lista, QStringLiteral("latte"));
    // The three steps set the two moments apart: the first grant is what the handle finds at
    // creation, the second is what its calls meet.
    concedi(c.allaCreazione);
    auto d = apri();
    concedi(c.adesso);

    EXPECT_EQ(d->elenchi(TipoEntita::promemoria).size() == 1, c.legge);
    EXPECT_EQ(d->elemento(gia).has_value(), c.legge);
    // A read without access still gives a result, an empty list, and does not throw. A write
    // without access does throw.
    EXPECT_EQ(aspetta(d->promemoria({lista}))->size() == 1, c.legge);
    if (c.scrive)
        EXPECT_NO_THROW(d->salva(voce(QStringLiteral("pane")), true));
    else
        EXPECT_EQ(codiceDi([&] { d->salva(voce(QStringLiteral("pane")), true); }), CodiceErrore::accessoNegato);
}

// Reading takes full access at both moments: a handle created before the decision stays blind even
// after the grant, and one created with full access loses it on revocation. The write-only row
// separates the two rights, since that handle may save into a list it cannot see.
INSTANTIATE_TEST_SUITE_P(
    Stati, AccessoDeposito,
    ::testing::Values(CasoAccesso{StatoAccesso::completo, StatoAccesso::completo, true, true},
                      CasoAccesso{StatoAccesso::nonDeterminato, StatoAccesso::completo, false, false},
                      CasoAccesso{StatoAccesso::completo, StatoAccesso::negato, false, false},
                      CasoAccesso{StatoAccesso::completo, StatoAccesso::nonDeterminato, false, false},
                      CasoAccesso{StatoAccesso::completo, StatoAccesso::soloScrittura, false, true},
                      CasoAccesso{StatoAccesso::limitato, StatoAccesso::limitato, false, false},
                      CasoAccesso{StatoAccesso::negato, StatoAccesso::negato, false, false}));

TEST_F(DepositoMemoria, LaRichiestaChiedeSoloFincheNullaEDeciso)
{
    concedi(StatoAccesso::nonDeterminato);
    prova::RichiedenteFinto utente;
    auto d = apri(&utente);

    EXPECT_TRUE(aspetta(d->richiediAccessoCompleto(TipoEntita::promemoria)));
    // The second request is answered from the recorded state, so the user is asked once.
    EXPECT_TRUE(aspetta(d->richiediAccessoCompleto(TipoEntita::promemoria)));
    EXPECT_EQ(utente.domande, 1);
    EXPECT_EQ(d->statoAccesso(TipoEntita::promemoria), StatoAccesso::completo);
    // The answer covers the requested type; the other is still undecided.
    EXPECT_EQ(d->statoAccesso(TipoEntita::evento), StatoAccesso::nonDeterminato);

    // Made before the grant: still blind, as a replaced handle is not.
    EXPECT_FALSE(d->creatoConAccesso(TipoEntita::promemoria));
    EXPECT_TRUE(d->elenchi(TipoEntita::promemoria).isEmpty());
    // Same banca and same recorded access as the line above, but a handle created after the grant,
    // so it sees the list.
    EXPECT_EQ(apri()->elenchi(TipoEntita::promemoria).size(), 1);
}

TEST_F(DepositoMemoria, UnRifiutoNonVieneRichiestoDiNuovo)
{
    concedi(StatoAccesso::nonDeterminato);
    prova::RichiedenteFinto utente;
    // The refusal is recorded as negato, and the second request returns it without another
    // question.
    utente.risposta = false;
    auto d = apri(&utente);

    EXPECT_FALSE(aspetta(d->richiediAccessoCompleto(TipoEntita::evento)));
    EXPECT_FALSE(aspetta(d->richiediAccessoCompleto(TipoEntita::evento)));
    EXPECT_EQ(utente.domande, 1);
    EXPECT_EQ(d->statoAccesso(TipoEntita::evento), StatoAccesso::negato);
}

TEST_F(DepositoMemoria, UnErroreDellaRichiestaArrivaAlChiamanteELasciaLoStato)
{
    concedi(StatoAccesso::nonDeterminato);
    prova::RichiedenteFinto utente;
    utente.lancia = true;
    auto d = apri(&utente);
    // The exception thrown by the requester travels through the awaited result to the caller.
    // Nothing is recorded, so the type remains open to a later request.
    EXPECT_THROW(aspetta(d->richiediAccessoCompleto(TipoEntita::promemoria)), std::runtime_error);
    EXPECT_EQ(d->statoAccesso(TipoEntita::promemoria), StatoAccesso::nonDeterminato);
}

TEST_F(DepositoMemoria, UnaConcessioneNonRegistrataLasciaLoStatoNonDeterminato)
{
    concedi(StatoAccesso::nonDeterminato);
    // From here on the banca does not record the answers, so the request reports true while the
    // state stays nonDeterminato.
    banca->impostaRisposteNonRegistrate(true);
    prova::RichiedenteFinto utente;
    auto d = apri(&utente);
    EXPECT_TRUE(aspetta(d->richiediAccessoCompleto(TipoEntita::promemoria)));
    EXPECT_EQ(d->statoAccesso(TipoEntita::promemoria), StatoAccesso::nonDeterminato);
    EXPECT_EQ(utente.domande, 1);

    // The grant holds for this run all the same: a new handle reads and writes, nobody asks again.
    auto nuovo = apri(&utente);
    EXPECT_EQ(nuovo->elenchi(TipoEntita::promemoria).size(), 1);
    EXPECT_NO_THROW(nuovo->salva(voce(QStringLiteral("pane")), true));
    EXPECT_EQ(aspetta(nuovo->promemoria({lista}))->size(), 1);
    EXPECT_TRUE(aspetta(nuovo->richiediAccessoCompleto(TipoEntita::promemoria)));
    EXPECT_EQ(utente.domande, 1);
    EXPECT_TRUE(apri()->elenchi(TipoEntita::evento).isEmpty()) << "solo il tipo concesso";
    // A recorded refusal outranks the unrecorded grant, even for a handle that was reading a
    // moment ago.
    banca->impostaAccesso(kolva, TipoEntita::promemoria, StatoAccesso::negato);
    EXPECT_TRUE(nuovo->elenchi(TipoEntita::promemoria).isEmpty()) << "una revoca registrata vale subito";
}

TEST_F(DepositoMemoria, UnRifiutoNonRegistratoNonApreNulla)
{
    concedi(StatoAccesso::nonDeterminato);
    banca->impostaRisposteNonRegistrate(true);
    prova::RichiedenteFinto utente;
    utente.risposta = false;
    // The handle is a temporary that lives until the end of the statement, long enough for aspetta
    // to finish the request.
    EXPECT_FALSE(aspetta(apri(&utente)->richiediAccessoCompleto(TipoEntita::promemoria)));
    EXPECT_TRUE(apri()->elenchi(TipoEntita::promemoria).isEmpty());
}

TEST_F(DepositoMemoria, IlCambioDiAccessoVieneAnnunciato)
{
    auto d = apri();
    prova::Contatore spia(d.get(), &Deposito::accessoCambiato);
    concedi(StatoAccesso::negato);
    // The count is read before the event loop runs: the signal must not be emitted from inside the
    // call that changes the access. The wait afterwards lets it arrive.
    EXPECT_EQ(spia.volte, 0);
    EXPECT_TRUE(spia.aspetta());
}

TEST_F(DepositoMemoria, GliAttoriCambianoQuelloCheVedeUnAltroDeposito)
{
    auto d = apri();
    prova::Contatore spia(d.get(), &Deposito::cambiato);
    const QString id = altro.creaPromemoria(lista, QStringLiteral("latte"));
    EXPECT_EQ(spia.volte, 0) << "la notifica arriva dal ciclo principale, non durante la modifica";
    QCoreApplication::processEvents();
    EXPECT_GE(spia.volte, 1);

    const QString cassetto = altro.creaElenco(QStringLiteral("Casa"), QStringLiteral("locale"));
    // After the move and the completion, the query for open reminders must succeed with an empty
    // list, the full query must find the one item, and the old list must have lost it.
    altro.sposta(id, cassetto);
    altro.completa(id);
    auto letti = aspetta(d->promemoriaNonCompletati({cassetto}));
    ASSERT_TRUE(letti);
    EXPECT_TRUE(letti->isEmpty());
    letti = aspetta(d->promemoria({cassetto}));
    ASSERT_EQ(letti->size(), 1);
    EXPECT_TRUE(letti->first().completata);
    EXPECT_TRUE(aspetta(d->promemoria({lista}))->isEmpty());

    altro.rinominaElenco(cassetto, QStringLiteral("Casa nuova"));
    EXPECT_EQ(d->elenco(cassetto)->titolo, QStringLiteral("Casa nuova"));
    altro.cancella(id);
    EXPECT_FALSE(d->elemento(id));
    altro.cancellaElenco(cassetto);
    EXPECT_FALSE(d->elenco(cassetto));
}

TEST_F(DepositoMemoria, AncheLeProprieConfermeVengonoAnnunciate)
{
    auto d = apri();
    prova::Contatore spia(d.get(), &Deposito::cambiato);
    d->salva(evento(QStringLiteral("a"), 3), false);
    d->salva(evento(QStringLiteral("b"), 4), false);
    // Running the event loop first makes the zero meaningful: a queued notification would have
    // been delivered by now.
    QCoreApplication::processEvents();
    EXPECT_EQ(spia.volte, 0) << "nulla è confermato";
    d->conferma();
    EXPECT_TRUE(spia.aspetta());
}

TEST_F(DepositoMemoria, UnaVoceInUnElencoCheNonEsistePiuSiLeggeMaNonSiRiscrive)
{
    auto d = apri();
    Promemoria orfana;
    orfana.elenco = QStringLiteral("SPARITO");
    // A long title outside ASCII, compared in full after the round trip, so truncation or a wrong
    // encoding would show.
    orfana.titolo = QString(100000, QChar(0x00E9));
    // The Attore can write into a list that does not exist, which Deposito refuses; this is how
    // the orphan comes about.
    const QString id = altro.scrivi(orfana);
    const auto tutte = aspetta(d->promemoria({}));
    ASSERT_EQ(tutte->size(), 1);
    EXPECT_EQ(tutte->first().titolo, orfana.titolo);
    Promemoria letta = std::get<Promemoria>(*d->elemento(id));
    letta.completata = true;
    EXPECT_EQ(codiceDi([&] { d->salva(letta, true); }), CodiceErrore::nessunElenco);
    // Removal does not need the list to exist, so an orphan can still be deleted.
    EXPECT_NO_THROW(d->rimuovi(id, true));
}

TEST_F(DepositoMemoria, UnElencoResoDiSolaLetturaRifiutaOgniScrittura)
{
    auto d = apri();
    const QString id = altro.creaPromemoria(lista, QStringLiteral("latte"));
    // A writable list to move into. Without it, the refusal of the move below could be blamed on
    // the destination.
    const QString mio = d->salvaElenco(prova::elenco(QStringLiteral("Mio"), QStringLiteral("locale")));
    altro.rendiSolaLettura(lista);

    Promemoria p = std::get<Promemoria>(*d->elemento(id));
    p.completata = true;
    EXPECT_EQ(codiceDi([&] { d->salva(p, true); }), CodiceErrore::elencoSolaLettura);
    // The item now names a writable list, but the one it is stored in is locked, so salva has to
    // check the stored list as well as the new one.
    p.elenco = mio;
    EXPECT_EQ(codiceDi([&] { d->salva(p, true); }), CodiceErrore::elencoSolaLettura)
        << "non esce da un elenco bloccato";
    EXPECT_EQ(codiceDi([&] { d->rimuovi(id, true); }), CodiceErrore::elencoSolaLettura);
    EXPECT_EQ(codiceDi([&] { d->salva(voce(QStringLiteral("nuovo")), true); }), CodiceErrore::elencoSolaLettura);
    // The third argument is an existing identifier, so this is a rename of the locked list and not
    // a new one.
    EXPECT_EQ(
        codiceDi([&] { d->salvaElenco(prova::elenco(QStringLiteral("Altro nome"), QStringLiteral("icloud"), lista)); }),
        CodiceErrore::elencoSolaLettura);
}

TEST_F(DepositoMemoria, LeScrittureSbagliateDiconoPerche)
{
    auto d = apri();
    const QString evId =
        altro.creaEvento(calendario, QStringLiteral("riunione"), QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC),
                         QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
    // Each value below starts from a valid item and spoils one thing, so the expected code has a
    // single cause.
    Promemoria senzaElenco = voce(QStringLiteral("x"));
    senzaElenco.elenco.clear();
    Promemoria inCalendario = voce(QStringLiteral("x"));
    inCalendario.elenco = calendario;
    Evento inElenco = evento(QStringLiteral("x"), 3);
    inElenco.elenco = lista;
    Evento rovescio = evento(QStringLiteral("x"), 3);
    // Ends at 08:59:59, one second before it starts.
    rovescio.fine = rovescio.inizio.addSecs(-1);
    Promemoria sparito = voce(QStringLiteral("x"));
    sparito.id = QStringLiteral("NESSUNO");
    Promemoria sulloEvento = voce(QStringLiteral("x"));
    // The identifier exists but belongs to an event. Saving a reminder under it counts as not
    // found and does not turn one type into the other.
    sulloEvento.id = evId;

    const QList<std::pair<Elemento, CodiceErrore>> casi{
        {senzaElenco, CodiceErrore::nessunElenco},   {inCalendario, CodiceErrore::elencoSenzaPromemoria},
        {inElenco, CodiceErrore::elencoSenzaEventi}, {rovescio, CodiceErrore::dateNonValide},
        {sparito, CodiceErrore::nonTrovato},         {sulloEvento, CodiceErrore::nonTrovato},
    };
    for (const auto& [elemento, codice] : casi)
        EXPECT_EQ(codiceDi([&] { d->salva(elemento, true); }), codice) << static_cast<int>(codice);
    EXPECT_EQ(codiceDi([&] { d->rimuovi(QStringLiteral("NESSUNO"), true); }), CodiceErrore::nonTrovato);
    // A refused write must leave nothing pending, or the next conferma would try it again.
    EXPECT_FALSE(d->haModifiche());
}

TEST_F(DepositoMemoria, UnaModificaSuUnElementoCancellatoAltroveFallisceAllaConferma)
{
    auto d = apri();
    // The titleless events serve just for their dates, 09:00 and 09:30 UTC on 2 March.
    const QString id = altro.creaEvento(calendario, QStringLiteral("a"), evento({}, 2).inizio, evento({}, 2).fine);
    Evento e = std::get<Evento>(*d->elemento(id));
    e.titolo = QStringLiteral("b");
    // Accepted, because the event still exists at this point. The conflict comes out at conferma,
    // after the Attore has deleted it.
    d->salva(e, false);
    altro.cancella(id);
    EXPECT_EQ(codiceDi([&] { d->conferma(); }), CodiceErrore::nonTrovato);
    // The failed confirmation keeps the change, so it would fail again until annulla drops it;
    // after that conferma has nothing left to object to.
    EXPECT_TRUE(d->haModifiche());
    d->annulla();
    EXPECT_NO_THROW(d->conferma());
}

TEST_F(DepositoMemoria, UnIdentificativoPuoNominareUnEvento)
{
    auto d = apri();
    const QString id =
        altro.creaEvento(calendario, QStringLiteral("riunione"), evento({}, 2).inizio, evento({}, 2).fine);
    const auto e = d->elemento(id);
    ASSERT_TRUE(e);
    EXPECT_TRUE(std::holds_alternative<Evento>(*e));
    // Revoking the events' access hides the item from a handle that is already open, though the
    // reminders' access is untouched.
    banca->impostaAccesso(kolva, TipoEntita::evento, StatoAccesso::negato);
    EXPECT_FALSE(d->elemento(id)) << "senza accesso agli eventi l'evento non si vede";
}

TEST_F(DepositoMemoria, EventiSalvatiSenzaConfermaRestanoNelDeposito)
{
    auto d = apri();
    auto altroDeposito = apri();
    const Gettone g = d->salva(evento(QStringLiteral("scadenza"), 5), false);
    // The identifier is available before confirmation here, and works for reads through this
    // handle but not through the other.
    const QString id = d->identificativo(g);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_TRUE(d->elemento(id));
    EXPECT_EQ(marzo(*d).size(), 1);
    EXPECT_FALSE(altroDeposito->elemento(id));
    EXPECT_TRUE(marzo(*altroDeposito).isEmpty());

    d->annulla();
    EXPECT_FALSE(d->elemento(id));
    EXPECT_TRUE(marzo(*d).isEmpty());

    // Saved afresh after annulla, so the two events seen by the other handle come from these two
    // saves; the dropped one must not return.
    d->salva(evento(QStringLiteral("scadenza"), 5), false);
    d->salva(evento(QStringLiteral("altra"), 6), false);
    d->conferma();
    EXPECT_EQ(marzo(*altroDeposito).size(), 2);
    EXPECT_FALSE(d->haModifiche());
}

TEST_F(DepositoMemoria, LaRimozioneSenzaConfermaSiVedeSoloNelDeposito)
{
    auto d = apri();
    auto altroDeposito = apri();
    const QString id = d->identificativo(d->salva(evento(QStringLiteral("a"), 5), true));
    // Takes effect at once for reads through this handle, while the stored event stays until
    // conferma.
    d->rimuovi(id, false);
    EXPECT_FALSE(d->elemento(id));
    EXPECT_TRUE(altroDeposito->elemento(id));
    d->conferma();
    EXPECT_FALSE(altroDeposito->elemento(id));
}

TEST_F(DepositoMemoria, UnNuovoEventoTogliereSenzaConfermaNonLasciaTracce)
{
    auto d = apri();
    const QString id = d->identificativo(d->salva(evento(QStringLiteral("a"), 5), false));
    // Adding and removing an unconfirmed event cancel out: no pending change is left, rather than
    // a deletion of something that was never stored.
    d->rimuovi(id, false);
    EXPECT_FALSE(d->haModifiche());
    d->conferma();
    EXPECT_TRUE(marzo(*apri()).isEmpty());
}

TEST_F(DepositoMemoria, LIdentificativoPuoArrivareSoloAllaConferma)
{
    // Switches the banca to giving identifiers at confirmation. Until then the token returned by
    // salva is the one link to the new event, and it must stay usable after conferma.
    banca->impostaIdAllaConferma(true);
    auto d = apri();
    const Gettone g = d->salva(evento(QStringLiteral("a"), 5), false);
    EXPECT_TRUE(d->identificativo(g).isEmpty());
    // The event can be read while pending, even though its identifier is still empty.
    ASSERT_EQ(marzo(*d).size(), 1);
    EXPECT_TRUE(marzo(*d).first().id.isEmpty());
    d->conferma();
    const QString id = d->identificativo(g);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(std::get<Evento>(*apri()->elemento(id)).titolo, QStringLiteral("a"));
}

TEST_F(DepositoMemoria, UnaConfermaFallitaTieneLeModificheFinoAlReset)
{
    auto d = apri();
    // Without a Volte argument the failure is used up by one call, so the second conferma below
    // goes through.
    banca->guasti().aggiungi(Operazione::conferma, Errore(CodiceErrore::interno, QStringLiteral("disco pieno")));
    d->salva(evento(QStringLiteral("a"), 5), false);
    EXPECT_EQ(codiceDi([&] { d->conferma(); }), CodiceErrore::interno);
    EXPECT_TRUE(d->haModifiche());
    EXPECT_TRUE(marzo(*apri()).isEmpty());
    // Without this, the event kept by the failed confirmation would be stored by the next one.
    d->annulla();
    d->conferma();
    EXPECT_TRUE(marzo(*apri()).isEmpty());
}

TEST_F(DepositoMemoria, UnaScritturaImmediataFallitaNonFinisceNellaConfermaSuccessiva)
{
    auto d = apri();
    d->salva(evento(QStringLiteral("in attesa"), 5), false);
    // An immediate write passes through confirmation too, so this single plan makes both the save
    // and the removal below fail. The Attore's own write in between is not affected.
    banca->guasti().aggiungi(Operazione::conferma, Errore(CodiceErrore::interno), Volte::sempre);
    EXPECT_THROW(d->salva(voce(QStringLiteral("fallita")), true), Errore);
    EXPECT_THROW(d->rimuovi(altro.creaPromemoria(lista, QStringLiteral("c'è")), true), Errore);
    ASSERT_TRUE(d->haModifiche()) << "la modifica in attesa da prima resta";
    // Once the failure is lifted, conferma must carry out the older pending event alone. The
    // failed reminder must not appear, and the one whose removal failed must still be there.
    banca->guasti().togli(Operazione::conferma);
    d->conferma();
    const auto voci = aspetta(apri()->promemoria({lista}));
    ASSERT_EQ(voci->size(), 1);
    EXPECT_EQ(voci->first().titolo, QStringLiteral("c'è"));
    EXPECT_EQ(marzo(*apri()).size(), 1);
}

TEST_F(DepositoMemoria, LeOccorrenzeDiUnaSerieHannoLoStessoIdentificativo)
{
    auto d = apri();
    Evento e = evento(QStringLiteral("corso"), 2);
    // The repetition carries its own time zone, so occurrences follow the clock in Rome and not a
    // fixed UTC time.
    e.ripetizione = Ripetizione{Ripetizione::Frequenza::settimanale, 1, 10, "Europe/Rome"};
    const QString id = d->identificativo(d->salva(e, true));
    const QList<Evento> occ = marzo(*d);
    // Weekly from 2 March, the range holds the 2nd, 9th, 16th, 23rd and 30th.
    ASSERT_EQ(occ.size(), 5);
    for (const Evento& o : occ)
        EXPECT_EQ(o.id, id);
    // 09:00 UTC on 2 March is 10:00 in Rome, at UTC+1. Summer time starts on 29 March, so on the
    // 30th the same 10:00 is 08:00 UTC.
    EXPECT_EQ(occ.at(4).inizio, QDateTime(QDate(2026, 3, 30), QTime(8, 0), Qt::UTC))
        << "l'ora di Roma resta dopo il cambio d'ora";
}

TEST_F(DepositoMemoria, LeSorgentiSiVedonoComeSono)
{
    banca->aggiungiSorgente(BancaMemoria::sorgenteAltra(QStringLiteral("lavoro"), QStringLiteral("Exchange")));
    auto d = apri();
    const QList<Sorgente> s = d->sorgenti();
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s.at(0).tipo, TipoSorgente::calDAV);
    EXPECT_EQ(s.at(0).titolo, QStringLiteral("iCloud"));
    EXPECT_EQ(s.at(1).tipo, TipoSorgente::locale);
    EXPECT_EQ(s.at(2).tipo, TipoSorgente::altro);

    EXPECT_FALSE(d->elencoPredefinito(TipoEntita::promemoria));
    banca->impostaPredefinito(TipoEntita::promemoria, lista);
    EXPECT_EQ(d->elencoPredefinito(TipoEntita::promemoria)->id, lista);
    // Deleting the default list leaves no default: the setting must not go on pointing at a
    // missing list, nor pass to another.
    altro.cancellaElenco(lista);
    EXPECT_FALSE(d->elencoPredefinito(TipoEntita::promemoria));
}

TEST_F(DepositoMemoria, UnElencoArrivatoSiVedeDopoLAggiornamento)
{
    auto d = apri();
    // The list is held back by the banca until a refresh, so looking it up first must fail.
    banca->aggiungiAlProssimoAggiornamento(
        prova::elenco(QStringLiteral("Da smistare"), QStringLiteral("icloud"), QStringLiteral("E1")));
    EXPECT_FALSE(d->elenco(QStringLiteral("E1")));
    d->aggiornaSorgenti();
    EXPECT_TRUE(d->elenco(QStringLiteral("E1")));
}

TEST_F(DepositoMemoria, UnaSorgenteSenzaPromemoriaRifiutaGliElenchi)
{
    Sorgente s = BancaMemoria::sorgenteAltra(QStringLiteral("solo"), QStringLiteral("Solo eventi"));
    s.accettaPromemoria = false;
    banca->aggiungiSorgente(s);
    auto d = apri();
    EXPECT_EQ(codiceDi([&] { d->salvaElenco(prova::elenco(QStringLiteral("X"), QStringLiteral("solo"))); }),
              CodiceErrore::sorgenteSenzaPromemoria);
    Elenco cal = prova::elenco(QStringLiteral("X"), QStringLiteral("solo"));
    // The same source takes this list because it holds events and no reminders; the refusal
    // depends on what the list is for.
    cal.eventi = true;
    cal.promemoria = false;
    EXPECT_NO_THROW(d->salvaElenco(cal));
}

// Each planned failure must come out of the operation it was planned for, with its code.
struct CasoGuasto {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // characters GoogleTest accepts.
    const char* nome;
    Operazione operazione;
    // Must reach the planned operation each time it is called, because the tests repeat it after a
    // failure. It receives the fixture's list and a reminder already stored in it.
    std::function<void(Deposito&, const QString& lista, const QString& voce)> fai;
};

// Runs both tests below for each planned operation.
class GuastoDeposito : public DepositoMemoria, public ::testing::WithParamInterface<CasoGuasto> { };

TEST_P(GuastoDeposito, UnaVoltaPoiFunziona)
{
    const CasoGuasto& c = GetParam();
    auto d = apri();
    const QString v = altro.creaPromemoria(lista, QStringLiteral("latte"));
    // The code is one that most of these operations would not produce by themselves, so getting it
    // back shows that the planned error arrived unchanged.
    banca->guasti().aggiungi(c.operazione, Errore(CodiceErrore::sorgenteSenzaPromemoria), Volte::una);
    EXPECT_EQ(codiceDi([&] { c.fai(*d, lista, v); }), CodiceErrore::sorgenteSenzaPromemoria);
    EXPECT_NO_THROW(c.fai(*d, lista, v));
}

TEST_P(GuastoDeposito, SempreFincheVieneTolto)
{
    const CasoGuasto& c = GetParam();
    auto d = apri();
    const QString v = altro.creaPromemoria(lista, QStringLiteral("latte"));
    banca->guasti().aggiungi(c.operazione, Errore(CodiceErrore::interno, QStringLiteral("rotto")), Volte::sempre);
    // Two rounds show that the plan is not used up by the first failure. The catch is written out
    // because the description is checked as well as the code.
    for (int i = 0; i < 2; ++i) {
        try {
            c.fai(*d, lista, v);
            ADD_FAILURE() << "nessun errore";
        } catch (const Errore& e) {
            EXPECT_EQ(e.codice(), CodiceErrore::interno);
            EXPECT_TRUE(e.descrizione().endsWith(QStringLiteral("rotto")));
        }
    }
    // Removing the plan must be enough to recover, on the same handle that has just failed twice.
    banca->guasti().togli(c.operazione);
    EXPECT_NO_THROW(c.fai(*d, lista, v));
}

// Each row drives one operation through the public calls of Deposito. Several rows prepare their
// own data, so that a repeated call has real work to do.
INSTANTIATE_TEST_SUITE_P(
    Operazioni, GuastoDeposito,
    ::testing::Values(CasoGuasto{"salva", Operazione::salva,
                                 [](Deposito& d, const QString& l, const QString&) {
                                     Promemoria p;
                                     p.elenco = l;
                                     d.salva(p, true);
                                 }},
                      CasoGuasto{"rimuovi", Operazione::rimuovi,
                                 [](Deposito& d, const QString& l, const QString&) {
                                     Promemoria p;
                                     p.elenco = l;
                                     // Creates the reminder it removes, so a second call does not
                                     // fail for want of an item.
                                     d.rimuovi(d.identificativo(d.salva(p, true)), true);
                                 }},
                      CasoGuasto{"conferma", Operazione::conferma,
                                 [](Deposito& d, const QString&, const QString&) { d.conferma(); }},
                      CasoGuasto{"creaElenco", Operazione::creaElenco,
                                 [](Deposito& d, const QString&, const QString&) {
                                     d.salvaElenco(prova::elenco(QStringLiteral("Nuovo"), QStringLiteral("icloud")));
                                 }},
                      CasoGuasto{"salvaElenco", Operazione::salvaElenco,
                                 [](Deposito& d, const QString& l, const QString&) {
                                     Elenco e = *d.elenco(l);
                                     // The title grows at every call, so the list is saved with a
                                     // real change each time.
                                     e.titolo += u'!';
                                     d.salvaElenco(e);
                                 }},
                      CasoGuasto{"cambiaColore", Operazione::cambiaColore,
                                 [](Deposito& d, const QString& l, const QString&) {
                                     Elenco e = *d.elenco(l);
                                     // Switches between two colours, since saving the colour a
                                     // list already has does not reach this operation.
                                     e.colore = e.colore == QStringLiteral("#2F7DE1") ? QStringLiteral("#E8590C")
                                                                                      : QStringLiteral("#2F7DE1");
                                     d.salvaElenco(e);
                                 }},
                      CasoGuasto{"rimuoviElenco", Operazione::rimuoviElenco,
                                 [](Deposito& d, const QString&, const QString&) {
                                     // Removes a list made on the spot, which leaves the fixture's
                                     // list in place for the next call.
                                     d.rimuoviElenco(
                                         d.salvaElenco(prova::elenco(QStringLiteral("Via"), QStringLiteral("locale"))));
                                 }},
                      CasoGuasto{"richiestaAccesso", Operazione::richiestaAccesso,
                                 [](Deposito& d, const QString&, const QString&) {
                                     // The fixture has already granted access and the handle has
                                     // no requester, yet the planned failure must still come out.
                                     aspetta(d.richiediAccessoCompleto(TipoEntita::promemoria));
                                 }}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(DepositoMemoria, LaCreazioneDiElenchiFallisceSoloNellaSorgenteIndicata)
{
    auto d = apri();
    // The last argument ties the failure to one source, so creating the same list in the other one
    // must work.
    banca->guasti().aggiungi(Operazione::creaElenco, Errore(CodiceErrore::sorgenteSenzaPromemoria), Volte::sempre,
                             QStringLiteral("icloud"));
    EXPECT_EQ(codiceDi([&] { d->salvaElenco(prova::elenco(QStringLiteral("A"), QStringLiteral("icloud"))); }),
              CodiceErrore::sorgenteSenzaPromemoria);
    EXPECT_NO_THROW(d->salvaElenco(prova::elenco(QStringLiteral("A"), QStringLiteral("locale"))));
}

TEST_F(DepositoMemoria, UnColoreUgualeNonToccaIlGuastoDelColore)
{
    auto d = apri();
    // Armed for every call, so any attempt to change the colour would throw. Renaming with the
    // colour untouched must not make one.
    banca->guasti().aggiungi(Operazione::cambiaColore, Errore(CodiceErrore::interno), Volte::sempre);
    Elenco e = *d->elenco(lista);
    e.titolo = QStringLiteral("Rinominato");
    EXPECT_NO_THROW(d->salvaElenco(e));
}

TEST_F(DepositoMemoria, UnaLetturaSenzaRispostaNonPortaNessunElenco)
{
    auto d = apri();
    altro.creaPromemoria(lista, QStringLiteral("latte"));
    banca->guasti().aggiungi(Operazione::leggi, Errore(CodiceErrore::interno), Volte::una);
    // A failed read gives no list at all, which the caller can tell from an empty one; no
    // exception is thrown. The plan covers one read, so the next finds the reminder.
    EXPECT_FALSE(aspetta(d->promemoria({lista})));
    EXPECT_EQ(aspetta(d->promemoria({lista}))->size(), 1);
}

TEST_F(DepositoMemoria, UnaLetturaSopravviveAlDepositoCheLHaChiesta)
{
    auto d = apri();
    auto lettura = d->promemoria({lista});
    // The handle is destroyed while its read is still waiting. The read must then finish without a
    // result instead of leaving aspetta hanging.
    d.reset();
    EXPECT_FALSE(aspetta(std::move(lettura)));
}

} // namespace
