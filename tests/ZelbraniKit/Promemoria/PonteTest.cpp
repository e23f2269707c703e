/*
 * Drives the bridge as a whole: when checks run, how requests made meanwhile are merged, and what
 * the user is shown as problem, action and warning. Requests come from direct calls, saves, the
 * timer and the activation of the app. A check is a coroutine that waits for the bank, so the
 * tests turn the event loop with finisci and finche, and controlliPuliti counts the checks that
 * ended clean. The tables near the end need no started bridge: they cover the reading of markers,
 * notes, links and saved rows.
 */
#include "Ponte.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"

#include <QCoroTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace agenda;
using prova::finisci;

namespace {

class PonteIPhoneProva : public prova::Ponte { };

TEST_F(PonteIPhoneProva, DieciRichiesteDuranteUnControlloNeFannoUnAltroSolo)
{
    avvia();
    ASSERT_EQ(controlliPuliti, 1);
    auto lavoro = ponte->controllaNovita();
    ASSERT_TRUE(ponte->lavoroInCorso()) << "il controllo aspetta la lettura degli elenchi";
    // Ten requests fall into a running check and are remembered as one. The total is 3: the check
    // at the start, the running one and a single repeat.
    for (int i = 0; i < 10; ++i)
        ponte->richiediControllo();
    finisci(std::move(lavoro));
    EXPECT_EQ(controlliPuliti, 3);
    EXPECT_FALSE(ponte->lavoroInCorso());
    // One more turn of the event loop would let a leftover request run and push the count past 3.
    QCoreApplication::processEvents();
    EXPECT_EQ(controlliPuliti, 3);
}

TEST_F(PonteIPhoneProva, UnControlloCheAspettaIlPrimoFinisceSeIlPonteSeNeVa)
{
    avvia();
    auto primo = ponte->controllaNovita();
    ASSERT_TRUE(ponte->lavoroInCorso());
    // The second call doesn't start a check of its own; it waits for the loop that the first is
    // running.
    auto secondo = ponte->controllaNovita();
    ASSERT_FALSE(secondo.isReady());
    // Both coroutines are suspended when the last owner in the test lets go. Each still has to
    // finish, or whoever awaits it would hang.
    ponte.reset();
    EXPECT_TRUE(finche([&] { return secondo.isReady(); })) << "nobody is left to end the loop it waits for";
    EXPECT_TRUE(finche([&] { return primo.isReady(); }));
}

TEST_F(PonteIPhoneProva, DueRichiesteNelloStessoGiroNeFannoDue)
{
    avvia();
    // The bridge is idle here, so the first request starts a check at once and the second already
    // counts as made during it. That gives one repeat, and 3 with the check at the start.
    ponte->richiediControllo();
    ponte->richiediControllo();
    EXPECT_TRUE(finche([&] { return controlliPuliti == 3 && !ponte->lavoroInCorso(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(controlliPuliti, 3);
}

// Keeps the access question open until the test answers it.
class RichiedenteInAttesa : public agenda::Richiedente {
public:
    QCoro::Task<bool> chiedi(QString, agenda::TipoEntita) override
    {
        // Waits in short sleeps so that the event loop keeps turning; a blocking wait would keep
        // the test from reaching rispondi.
        while (!risposto)
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        co_return true;
    }
    void rispondi() { risposto = true; }
    bool risposto = false;
};

TEST_F(PonteIPhoneProva, PrimaDellaRispostaSullAccessoLeRichiesteNonFannoNiente)
{
    RichiedenteInAttesa richiedente;
    banca().impostaAccesso(prova::kolva, TipoEntita::promemoria, StatoAccesso::nonDeterminato);
    auto adattatore = std::make_shared<PromemoriaEventKit>(agenda.banca, prova::kolva, &richiedente);
    // Built by hand because crea uses the fixture's own adapter, which has another requester. The
    // clock stands still here, so the time of the check can be compared with adesso exactly.
    ponte = std::make_shared<PonteIPhone>(
        adattatore, [this] { return calendario; }, [this] { return adesso; }, false, PonteIPhone::RigheSalvate(),
        [](const auto&) {});
    auto avvio = ponte->avvia(archivio);
    ponte->richiediControllo();
    finisci(ponte->controllaNovita());
    archivio.aggiungiDaSmistare("nota", Provenienza::mac, std::nullopt, adesso, std::nullopt, false);
    QCoreApplication::processEvents();
    // A request, a direct check and a save have all come while the question was open. None may
    // create a list or leave a time.
    EXPECT_TRUE(banca().elenchi().isEmpty());
    EXPECT_EQ(ponte->ultimoControllo(), std::nullopt);
    richiedente.rispondi();
    finisci(std::move(avvio));
    EXPECT_EQ(ponte->ultimoControllo(), adesso);
    EXPECT_EQ(banca().elenchi().size(), 2);
}

TEST_F(PonteIPhoneProva, LAttivazioneEIlTimerChiedonoUnControllo)
{
    // A period of a minute is too long for the timer to fire during the test, so the second check
    // can only come from the activation.
    crea({}, true, std::chrono::milliseconds(60000));
    avvia();
    ASSERT_NE(ponte->orologio(), nullptr);
    EXPECT_EQ(ponte->orologio()->interval(), 60000);
    EXPECT_TRUE(ponte->orologio()->isActive());
    avvisi.segnalaAttivazione();
    EXPECT_TRUE(finche([&] { return controlliPuliti == 2; }));
}

TEST_F(PonteIPhoneProva, IlTimerScandisceIControlli)
{
    // No one asks for a check here, so the count can pass 1 only through the timer.
    crea({}, true, std::chrono::milliseconds(5));
    avvia();
    EXPECT_TRUE(finche([&] { return controlliPuliti >= 3; }));
}

TEST_F(PonteIPhoneProva, SenzaSorveglianzaNeTimerNeAttivazione)
{
    avvia();
    EXPECT_EQ(ponte->orologio(), nullptr);
    avvisi.segnalaAttivazione();
    // Two turns give a wrongly queued check the chance to start and to be counted.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(controlliPuliti, 1);
}

TEST_F(PonteIPhoneProva, OgniSalvataggioChiedeUnControllo)
{
    avvia();
    // Surveillance is off in this bridge, which shows that saves ask for a check without it.
    archivio.aggiungiDaSmistare("nota", Provenienza::mac, std::nullopt, adesso, std::nullopt, false);
    EXPECT_TRUE(finche([&] { return controlliPuliti == 2; }));
}

TEST_F(PonteIPhoneProva, AvvisiInOrdine)
{
    agenda.altri.creaElenco("Da smistare", "locale");
    agenda.altri.creaElenco("Da smistare", "icloud");
    avvia();
    // Both warnings apply at once: one list lies outside iCloud and the name exists twice. They
    // are joined by a line break, the misplaced list first, and they aren't a problem.
    EXPECT_EQ(ponte->avviso(),
              ElencoFuoriDaICloud::avviso({{"Da smistare", "Su questo computer"}}).value() + "\n"
                  + PonteIPhone::avvisoDoppioDaSmistare());
    EXPECT_EQ(ponte->problema(), std::nullopt);
}

TEST_F(PonteIPhoneProva, SenzaPermessoLaFraseELAzioneAOgniControllo)
{
    // The doubled list gives the bridge a warning before access is taken away, so the test can see
    // that a failed check leaves it in place.
    agenda.altri.creaElenco("Da smistare", "locale");
    agenda.altri.creaElenco("Da smistare", "icloud");
    avvia();
    const auto avviso = ponte->avviso();
    ASSERT_TRUE(avviso);
    banca().impostaAccesso(prova::kolva, TipoEntita::promemoria, StatoAccesso::negato);
    sistema::CatturaRegistro registro;
    controlla();
    const QString frase = spiega(ErrorePromemoria::permessoNegato(), AmbitoErrore::promemoria);
    EXPECT_EQ(ponte->problema(), frase);
    EXPECT_EQ(ponte->azione(), PonteIPhone::Azione::apriImpostazioni);
    EXPECT_EQ(ponte->avviso(), avviso);
    // The log gets the error's own description, while the user reads the sentence made by spiega.
    EXPECT_TRUE(
        registro.voci().contains(sistema::Voce{"it.tembrix.Zelbrani.Promemoria", QtCriticalMsg,
                                               "Promemoria: " + ErrorePromemoria::permessoNegato().descrizione()}));
    // The same failure again must leave sentence and action standing, even though nothing has
    // changed since the last check.
    controlla();
    EXPECT_EQ(ponte->problema(), frase);
    EXPECT_EQ(ponte->azione(), PonteIPhone::Azione::apriImpostazioni);

    banca().impostaAccesso(prova::kolva, TipoEntita::promemoria, StatoAccesso::completo);
    const auto prima = ponte->ultimoControllo();
    controlla();
    EXPECT_EQ(ponte->problema(), std::nullopt);
    EXPECT_EQ(ponte->azione(), std::nullopt);
    // The bridge's clock moves at each read, so a new clean check can't end with the old time.
    EXPECT_NE(ponte->ultimoControllo(), prima);
}

TEST_F(PonteIPhoneProva, AccessoRifiutatoOFallito)
{
    banca().impostaAccesso(prova::kolva, TipoEntita::promemoria, StatoAccesso::nonDeterminato);
    // The user says no to the question itself, unlike the test above, where access is withdrawn
    // later. Sentence and action are the same, and no check has left a time.
    agenda.richiedente.risposta = false;
    avvia();
    EXPECT_EQ(ponte->problema(), spiega(ErrorePromemoria::permessoNegato(), AmbitoErrore::promemoria));
    EXPECT_EQ(ponte->azione(), PonteIPhone::Azione::apriImpostazioni);
    EXPECT_EQ(ponte->ultimoControllo(), std::nullopt);
}

// While the account's first sync is to come, the bridge makes no list and tells no problem:
// the account's own state is what the user sees; once synced, the lists come.
TEST_F(PonteIPhoneProva, InAttesaDellAccountNonCreaElenchiNeSegnalaProblemi)
{
    bool attesa = true;
    // The bank asks this function for its state, so changing the local variable is enough to end
    // the wait.
    banca().attesaAccount = [&] { return attesa; };
    const auto elenchi = [&] { return banca().elenchi().size(); };
    avvia();
    EXPECT_EQ(ponte->problema(), std::nullopt);
    EXPECT_TRUE(problemi.isEmpty());
    EXPECT_EQ(elenchi(), 0);
    EXPECT_EQ(ponte->ultimoControllo(), std::nullopt);

    attesa = false;
    // No new start is needed after the wait: an ordinary check creates the two lists.
    controlla();
    EXPECT_FALSE(daSmistare().isEmpty());
    EXPECT_FALSE(prossime().isEmpty());
    EXPECT_EQ(ponte->problema(), std::nullopt);
    EXPECT_TRUE(ponte->ultimoControllo());
}

TEST_F(PonteIPhoneProva, UnaRichiestaDiAccessoCheFalliscePortaAlleImpostazioni)
{
    banca().impostaAccesso(prova::kolva, TipoEntita::promemoria, StatoAccesso::nonDeterminato);
    // The question breaks off with an exception instead of an answer. It is explained with a scope
    // of its own, richiestaPromemoria, but leads to the settings just like a refusal.
    agenda.richiedente.lancia = true;
    sistema::CatturaRegistro registro;
    avvia();
    EXPECT_EQ(ponte->problema(), spiega(std::runtime_error("richiesta interrotta"), AmbitoErrore::richiestaPromemoria));
    EXPECT_EQ(ponte->azione(), PonteIPhone::Azione::apriImpostazioni);
    EXPECT_TRUE(registro.voci().contains(sistema::Voce{"it.tembrix.Zelbrani.Promemoria", QtCriticalMsg,
                                                       "Richiesta di accesso non riuscita: richiesta interrotta"}));
}

TEST_F(PonteIPhoneProva, UnControlloConMessaggiLasciaLOraDellUltimoPulito)
{
    avvia();
    const auto pulito = ponte->ultimoControllo();
    ASSERT_TRUE(pulito);
    // With the list gone, the next check has to create it again, and there it meets the failure
    // set below.
    agenda.altri.cancellaElenco(prossime());
    banca().guasti().aggiungi(Operazione::creaElenco, Errore(CodiceErrore::sorgenteSenzaPromemoria), Volte::sempre);
    controlla();
    EXPECT_EQ(ponte->problema(), spiega(ErrorePromemoria::accountSenzaPromemoria(), AmbitoErrore::promemoria));
    // Permission is in order, so the settings have nothing to offer and no action is shown.
    EXPECT_EQ(ponte->azione(), std::nullopt);
    // The time shown is that of the last clean check, not of the last attempt.
    EXPECT_EQ(ponte->ultimoControllo(), pulito);
    banca().guasti().togli(Operazione::creaElenco);
    controlla();
    EXPECT_EQ(ponte->problema(), std::nullopt);
    EXPECT_NE(ponte->ultimoControllo(), pulito);
}

const QString id = QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");

TEST(SegniDiKolva, Segno)
{
    // The first complete marker wins. It needs the exact word, one space, 36 characters with
    // capital hex digits and the closing bracket; small letters, braces or 35 characters give
    // nothing. The long row of brackets is a run of false starts, of which only the last one opens
    // a marker.
    const std::pair<QString, std::optional<QString>> casi[] = {
        {"prima\n[Kolva " + id + "]\ndopo", "kolva:" + id},
        {"[Kolva " + id + "][Kolva 00000000-0000-0000-0000-000000000000]", "kolva:" + id},
        {"[Kolva " + id.toLower() + "]", std::nullopt},
        {"[Kolva" + id + "]", std::nullopt},
        {"[kolva " + id + "]", std::nullopt},
        {"[Kolva " + id.left(35) + "]", std::nullopt},
        {"[Kolva {" + id + "}]", std::nullopt},
        {"[Kolva " + id, std::nullopt},
        {QString(200000, u'[') + "Kolva " + id + "]", "kolva:" + id},
        {"", std::nullopt},
    };
    for (const auto& [note, atteso] : casi)
        EXPECT_EQ(PonteIPhone::segno(note), atteso) << note.left(80).toStdString();
}

TEST(SegniDiKolva, NoteConSegno)
{
    const QString segno = "kolva:" + id;
    const QString marcatore = "[Kolva " + id + "]";
    // The note is trimmed before the marker goes on a line of its own at the end. A note of blanks
    // alone leaves just the marker, with no empty line above it.
    const std::pair<QString, QString> casi[] = {
        {"  parola \n", "parola\n" + marcatore},
        {"", marcatore},
        {" \n\t ", marcatore},
        {"due\nrighe", "due\nrighe\n" + marcatore},
    };
    for (const auto& [note, attese] : casi)
        EXPECT_EQ(PonteIPhone::note(note, segno), attese);
    // The prefix of the key may be in capitals; the marker comes out the same.
    EXPECT_EQ(PonteIPhone::note("x", "KOLVA:" + id), "x\n" + marcatore);
}

class CompitoDi : public prova::Ponte { };

TEST_F(CompitoDi, LinkPoiNotePoiRighe)
{
    const QUuid dalLink = QUuid::createUuid();
    const QUuid dalleNote = QUuid::createUuid();
    const QUuid dalleRighe = QUuid::createUuid();
    crea({{"riga", persistenza::testoUUID(dalleRighe)}, {"rotta", "non un id"}});
    // A saved row whose value isn't a UUID is dropped when the bridge is created, so "rotta" can't
    // lead to a task later.
    EXPECT_EQ(ponte->righe().size(), 1);
    const QString link = "zelbrani://compito/" + persistenza::testoUUID(dalLink);
    const QString nelleNote = "nota\nzelbrani://compito/" + persistenza::testoUUID(dalleNote) + "\naltro";
    const auto voce = [](std::optional<QString> url, QString note, std::optional<QString> chi = std::nullopt) {
        VocePromemoria v;
        v.id = std::move(chi);
        v.url = std::move(url);
        v.note = std::move(note);
        return v;
    };
    const QString idLink = persistenza::testoUUID(dalLink);
    // The sources are tried in turn: link, notes, then the saved row of the reminder's id. One
    // that gives no valid id passes on to the next, so a link cut to 35 characters ends at
    // dalleRighe. In a link the last part of the path is the id, and port, query and closing slash
    // don't matter; "a/b/" before it is skipped. Scheme and host must be in small letters and
    // unescaped, while the id itself may be in either case.
    const std::pair<VocePromemoria, std::optional<QUuid>> casi[] = {
        {voce(link, nelleNote, "riga"), dalLink},
        {voce(link + "/", ""), dalLink},
        {voce(link + "?x=1#y", ""), dalLink},
        {voce("zelbrani://compito/" + idLink.toLower(), ""), dalLink},
        {voce("zelbrani://compito/a/b/" + idLink, ""), dalLink},
        {voce("zelbrani://compito:80/" + idLink, ""), dalLink},
        {voce("ZELBRANI://compito/" + idLink, nelleNote), dalleNote},
        {voce("Zelbrani://compito/" + idLink, ""), std::nullopt},
        {voce("zelbrani://COMPITO/" + idLink, ""), std::nullopt},
        {voce("zelbrani://comp%69to/" + idLink, ""), std::nullopt},
        {voce("https://compito/" + idLink, ""), std::nullopt},
        {voce("zelbrani:compito/" + idLink, ""), std::nullopt},
        {voce("zelbrani://cruscotto/" + idLink, nelleNote, "riga"), dalleNote},
        {voce("zelbrani://compito/" + idLink.left(35), "", "riga"), dalleRighe},
        {voce(std::nullopt, "zelbrani://compito/", "riga"), dalleRighe},
        {voce(std::nullopt, "fine: zelbrani://compito/" + idLink.left(20), "riga"), dalleRighe},
        {voce(std::nullopt, "ZELBRANI://COMPITO/" + idLink), std::nullopt},
        {voce(std::nullopt, "", "rotta"), std::nullopt},
        {voce(std::nullopt, "", "altra"), std::nullopt},
        {voce("::::", "", std::nullopt), std::nullopt},
        {voce("", ""), std::nullopt},
    };
    for (const auto& [v, atteso] : casi)
        EXPECT_EQ(ponte->compitoDi(v), atteso) << v.url.value_or("-").toStdString() << " | " << v.note.toStdString();
}

TEST(RigheSalvate, SoloUnOggettoDiTesti)
{
    MemoriaInRAM memoria;
    // It is all or nothing: the number in {"a":"b","c":1} loses the good pair "a" as well. Missing
    // text, an array, a bare string and broken JSON give no rows either, and none of them is an
    // error.
    const std::pair<std::optional<QString>, PonteIPhone::RigheSalvate> casi[] = {
        {std::nullopt, {}},
        {"", {}},
        {"[\"a\",\"b\"]", {}},
        {"{\"a\":\"b\",\"c\":1}", {}},
        {"{\"a\":\"b\",\"c\":\"d\"}", {{"a", "b"}, {"c", "d"}}},
        {"{\"a\":\"b\"", {}},
        {"\"a\"", {}},
    };
    for (const auto& [testo, attese] : casi) {
        memoria.scrivi(testo, PonteIPhone::chiaveRighe);
        EXPECT_EQ(PonteIPhone::righeIn(memoria), attese) << testo.value_or("-").toStdString();
    }
    auto condivisa = std::make_shared<MemoriaInRAM>();
    // salvaIn returns a function that writes the rows to the memory given to it, in the form of
    // the saver that the bridge receives.
    PonteIPhone::salvaIn(condivisa)({{"x", "Y"}, {"a", "b"}});
    // The keys come out sorted, "a" before "x" although given the other way round, so equal rows
    // give equal text.
    EXPECT_EQ(condivisa->testo(PonteIPhone::chiaveRighe), "{\"a\":\"b\",\"x\":\"Y\"}");
    EXPECT_EQ(PonteIPhone::righeIn(*condivisa), (PonteIPhone::RigheSalvate{{"x", "Y"}, {"a", "b"}}));
}

} // namespace
