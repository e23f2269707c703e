/*
 * Checks how the state of the background services becomes what the user reads: the notice rows at
 * the top, the status footers and the texts of the offer boxes. Most tests start from quieto(),
 * where the services are present and silent, set one or more fields of StatoServizi, and compare
 * the row or footer computed from it. Notices and footers read the same state, so several tests
 * check that they agree, for example that a footer turns red and points to the notice above. The
 * later tests cover the splitting of abbreviations and the new project form, which is checked
 * against projects in a test store.
 */
#include "Zelbrani/ModelliVista/ModelloAvvisiArchivio.h"
#include "Zelbrani/ModelliVista/ModelloNuovoProgetto.h"
#include "Zelbrani/ModelliVista/ModelloPiedi.h"
#include "Zelbrani/ModelliVista/ModelloRiquadri.h"

#include "Supporto/ArchivioProva.h"
#include "Zelbrani/ModelliVista/Tavolozza.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using Azione = SincronizzatoreScadenze::Azione;

const Calendario& roma()
{
    static const Calendario calendario{QTimeZone("Europe/Rome")};
    return calendario;
}

// The day is always in March 2026 and the time is Rome's wall time. The clocks change on the 29th,
// so 14:05 on the 13th is 13:05 UTC, while 21:07 on the 30th is 19:07 UTC.
QDateTime aRoma(int giorno, int ora, int minuto = 0)
{
    return QDateTime(QDate(2026, 3, giorno), QTime(ora, minuto), QTimeZone("Europe/Rome")).toUTC();
}

// The services a real store starts with, all quiet.
StatoServizi quieto()
{
    // A default state has these three services absent, which the footers report as switched off.
    // Here they are present but empty, which also lets the tests write through the arrow to their
    // fields.
    StatoServizi s;
    s.scadenze = StatoServizi::Scadenze{};
    s.iPhone = StatoServizi::IPhone{};
    s.condivisione = StatoServizi::Condivise{};
    return s;
}

// Keeps the order of the rows, so that tests can compare the sequence and not just which notices
// are there.
std::vector<QualeAvviso> quali(const StatoServizi& stato)
{
    std::vector<QualeAvviso> fuori;
    for (const auto& r : ModelloAvvisiArchivio::righe(stato))
        fuori.push_back(r.quale);
    return fuori;
}

} // namespace

TEST(ModelloAvvisiArchivio, SenzaProblemiNienteRigheNeSfondo)
{
    // Absent services and silent ones both give no notice. The background is then nullopt, meaning
    // none at all, and not an opacity of zero.
    for (const StatoServizi& stato : {StatoServizi{}, quieto()}) {
        EXPECT_FALSE(ModelloAvvisiArchivio::ciSonoAvvisi(stato));
        EXPECT_TRUE(ModelloAvvisiArchivio::righe(stato).empty());
        EXPECT_EQ(ModelloAvvisiArchivio::opacitaSfondo(stato), std::nullopt);
    }
}

// Each service state gives its row, its colour and its remedy.
TEST(ModelloAvvisiArchivio, UnaRigaPerStatoConIlSuoRimedio)
{
    // prepara changes a quiet state just enough to raise one notice; the other fields describe the
    // single row that must follow.
    struct Caso {
        const char* nome;
        std::function<void(StatoServizi&)> prepara;
        QualeAvviso quale;
        const char* simbolo;
        RuoloColore colore;
        std::optional<Rimedio> rimedio;
        const char* pulsante;
    };
    // A line break, markup, an ampersand and a placeholder: the row must carry the service's
    // message unchanged, neither filled in nor escaped.
    const QString testo = QStringLiteral("Riga uno\nRiga <b>due</b> & %1");
    const std::vector<Caso> casi{
        {"archivio", [&](StatoServizi& s) { s.problemaArchivio = testo; }, QualeAvviso::archivio,
         "exclamationmark.triangle", RuoloColore::arancione, std::nullopt, ""},
        {"agenda", [&](StatoServizi& s) { s.problemaAgenda = testo; }, QualeAvviso::agenda, "exclamationmark.triangle",
         RuoloColore::arancione, std::nullopt, ""},
        {"errore", [&](StatoServizi& s) { s.ultimoErrore = testo; }, QualeAvviso::errore, "exclamationmark.triangle",
         RuoloColore::rosso, Rimedio::nascondiErrore, "Ho capito"},
        {"calendario senza azione", [&](StatoServizi& s) { s.scadenze->problema = testo; }, QualeAvviso::calendario,
         "calendar.badge.exclamationmark", RuoloColore::rosso, Rimedio::aggiornaCalendario, "Riprova"},
        {"calendario senza permesso",
         [&](StatoServizi& s) {
             // The problem alone would offer "Riprova". The action next to it changes only the
             // remedy and its button, while the kind of row, symbol and colour stay the same.
             s.scadenze->problema = testo;
             s.scadenze->azione = Azione::apriImpostazioni;
         },
         QualeAvviso::calendario, "calendar.badge.exclamationmark", RuoloColore::rosso,
         Rimedio::apriImpostazioniCalendari, "Apri gli accessi"},
        {"calendario cancellato",
         [&](StatoServizi& s) {
             s.scadenze->problema = testo;
             // A different action on the same problem gives a third remedy, so the button follows
             // the action and not the message.
             s.scadenze->azione = Azione::ricreaCalendario;
         },
         QualeAvviso::calendario, "calendar.badge.exclamationmark", RuoloColore::rosso, Rimedio::ricreaCalendario,
         "Ricrea «Scadenze»"},
        {"condivisione", [&](StatoServizi& s) { s.condivisione->problema = testo; }, QualeAvviso::condivisione,
         "person.2.slash", RuoloColore::rosso, Rimedio::richiediCondivisione, "Riprova"},
        {"iPhone", [&](StatoServizi& s) { s.iPhone->problema = testo; }, QualeAvviso::problemaIPhone, "checklist",
         RuoloColore::rosso, Rimedio::richiediControllo, "Riprova"},
        {"iPhone senza permesso",
         [&](StatoServizi& s) {
             // As with the calendar, a missing permission replaces the retry with the way to the
             // settings, here those of the reminders.
             s.iPhone->problema = testo;
             s.iPhone->azione = PonteIPhone::Azione::apriImpostazioni;
         },
         QualeAvviso::problemaIPhone, "checklist", RuoloColore::rosso, Rimedio::apriImpostazioniPromemoria,
         "Apri gli accessi"},
        {"avviso iPhone", [&](StatoServizi& s) { s.iPhone->avviso = testo; }, QualeAvviso::avvisoIPhone, "checklist",
         RuoloColore::arancione, Rimedio::nascondiAvvisoIPhone, "Ho capito"},
        {"elenchi fuori dall'account",
         [&](StatoServizi& s) {
             // The flag turns the same orange notice from one that can be hidden into one that
             // opens the lists.
             s.iPhone->avviso = testo;
             s.iPhone->elenchiFuori = true;
         },
         QualeAvviso::avvisoIPhone, "checklist", RuoloColore::arancione, Rimedio::apriElenchi, "Apri Elenchi"},
        {"scorciatoia rifiutata", [&](StatoServizi& s) { s.problemaScorciatoia = testo; }, QualeAvviso::scorciatoia,
         "exclamationmark.triangle", RuoloColore::arancione, Rimedio::apriImpostazioni, "Cambia…"},
        {"account irraggiungibile",
         [&](StatoServizi& s) {
             // The three failing phases below differ in cause but share one row and one remedy,
             // the account window; only the service's text tells them apart.
             s.account = {agenda::FaseSincronia::nonRaggiungibile, testo};
         },
         QualeAvviso::account, "exclamationmark.triangle", RuoloColore::rosso, Rimedio::apriAccount, "Account CalDAV…"},
        {"account con password rifiutata",
         [&](StatoServizi& s) {
             s.account = {agenda::FaseSincronia::credenzialiRifiutate, testo};
         },
         QualeAvviso::account, "exclamationmark.triangle", RuoloColore::rosso, Rimedio::apriAccount, "Account CalDAV…"},
        {"account con server in errore",
         [&](StatoServizi& s) {
             s.account = {agenda::FaseSincronia::erroreServer, testo};
         },
         QualeAvviso::account, "exclamationmark.triangle", RuoloColore::rosso, Rimedio::apriAccount, "Account CalDAV…"},
    };
    for (const Caso& caso : casi) {
        // A new quiet state for each case, so nothing set by an earlier one can add a second row.
        StatoServizi stato = quieto();
        caso.prepara(stato);
        const auto righe = ModelloAvvisiArchivio::righe(stato);
        // Must stop the test when it fails, because front() on an empty vector is undefined.
        ASSERT_EQ(righe.size(), 1u) << caso.nome;
        const RigaAvviso& r = righe.front();
        EXPECT_EQ(r.quale, caso.quale) << caso.nome;
        EXPECT_EQ(r.simbolo, caso.simbolo) << caso.nome;
        EXPECT_EQ(r.testo, testo) << caso.nome << ": the service's text whole";
        EXPECT_EQ(r.colore, caso.colore) << caso.nome;
        EXPECT_EQ(r.rimedio, caso.rimedio) << caso.nome;
        EXPECT_EQ(r.pulsante, caso.pulsante) << caso.nome;
        // Only the button that hides the iPhone notice has a tooltip. A row without a remedy
        // compares as different from that one, so it too must have an empty tooltip.
        EXPECT_EQ(r.suggerimento.isEmpty(), caso.rimedio != Rimedio::nascondiAvvisoIPhone)
            << caso.nome << ": the hide button says what it hides";
        EXPECT_TRUE(ModelloAvvisiArchivio::ciSonoAvvisi(stato)) << caso.nome;
        // The store notice has a much stronger background, 0.28 against 0.08 for the other kinds.
        EXPECT_EQ(ModelloAvvisiArchivio::opacitaSfondo(stato), caso.quale == QualeAvviso::archivio ? 0.28 : 0.08)
            << caso.nome;
    }
}

// Only the lists outside the account have a second button, the move of all of them.
TEST(ModelloAvvisiArchivio, GliElenchiFuoriDallAccountSiSpostanoTuttiInUnPasso)
{
    StatoServizi stato = quieto();
    stato.iPhone->avviso = QStringLiteral("Questi elenchi non sono nell'account CalDAV");
    // The flag is switched on the same state, so the second button must also go away when the
    // lists are back in the account.
    for (const bool fuori : {true, false}) {
        stato.iPhone->elenchiFuori = fuori;
        const auto righe = ModelloAvvisiArchivio::righe(stato);
        ASSERT_EQ(righe.size(), 1u);
        EXPECT_EQ(righe.front().secondo, fuori ? std::optional(Rimedio::spostaNellAccount) : std::nullopt);
        EXPECT_EQ(righe.front().pulsanteSecondo, fuori ? "Sposta tutto nell'account" : "");
    }
    // The notice is removed first so that the problem is the only row, and front() is surely the
    // one meant.
    stato.iPhone->avviso.reset();
    stato.iPhone->problema = QStringLiteral("Promemoria non risponde");
    EXPECT_EQ(ModelloAvvisiArchivio::righe(stato).front().secondo, std::nullopt);
}

// An account up to date or syncing says nothing; one that fails turns both footers red, so no
// normal time stands beside a failure.
TEST(ModelloAvvisiArchivio, LAccountCheNonSiSincronizzaSiVedeNeiPiedi)
{
    StatoServizi stato = quieto();
    // Both services have a good last run, so without the account their footers would show a normal
    // time; this is what the failure below has to override.
    stato.scadenze->ultimaSincronizzazione = aRoma(13, 9);
    stato.iPhone->ultimoControllo = aRoma(13, 9);
    // In these two phases the account stays silent, and the footers keep their neutral colour.
    for (const auto fase : {agenda::FaseSincronia::aggiornata, agenda::FaseSincronia::inCorso}) {
        stato.account = {fase, {}};
        EXPECT_FALSE(ModelloAvvisiArchivio::ciSonoAvvisi(stato));
        EXPECT_EQ(ModelloPiedi::calendario(stato, roma()).colore, RuoloColore::secondario);
        EXPECT_EQ(ModelloPiedi::promemoria(stato, roma()).colore, RuoloColore::secondario);
    }
    // The phase alone raises the notice. With no text from the service the row falls back to a
    // general sentence, where the table above has the service's own text shown whole.
    stato.account = {agenda::FaseSincronia::erroreServer, {}};
    ASSERT_EQ(ModelloAvvisiArchivio::righe(stato).size(), 1u);
    EXPECT_EQ(ModelloAvvisiArchivio::righe(stato).front().testo, "L'account CalDAV non si sincronizza.");
    // Neither service has a problem of its own here: the red and the wording come only from the
    // account.
    const PiedeStato calendario = ModelloPiedi::calendario(stato, roma());
    EXPECT_EQ(calendario.testo, "Calendario «Scadenze» non sincronizzato con l'account CalDAV: vedi l'avviso in cima.");
    EXPECT_EQ(calendario.colore, RuoloColore::rosso);
    const PiedeStato promemoria = ModelloPiedi::promemoria(stato, roma());
    EXPECT_EQ(promemoria.testo, "Promemoria non sincronizzati con l'account CalDAV: vedi l'avviso in cima.");
    EXPECT_EQ(promemoria.colore, RuoloColore::rosso);
}

TEST(ModelloAvvisiArchivio, LOrdineEFissoQualunqueCosaSiaSuccessaPrima)
{
    // The fields are set in an order unlike that of the rows: sharing, notice, error go in, and
    // error, sharing, notice come out.
    StatoServizi stato = quieto();
    stato.condivisione->problema = QStringLiteral("condivisione");
    stato.iPhone->avviso = QStringLiteral("righe");
    stato.ultimoErrore = QStringLiteral("errore");
    EXPECT_EQ(quali(stato), (std::vector{QualeAvviso::errore, QualeAvviso::condivisione, QualeAvviso::avvisoIPhone}));
    // Four more problems slot in around the first three without changing their relative order. The
    // iPhone's problem and its notice are separate rows and can stand together.
    stato.problemaArchivio = QStringLiteral("in memoria");
    stato.problemaAgenda = QStringLiteral("agenda");
    stato.iPhone->problema = QStringLiteral("iPhone");
    stato.scadenze->problema = QStringLiteral("calendario");
    EXPECT_EQ(quali(stato),
              (std::vector{QualeAvviso::archivio, QualeAvviso::agenda, QualeAvviso::errore, QualeAvviso::calendario,
                           QualeAvviso::condivisione, QualeAvviso::problemaIPhone, QualeAvviso::avvisoIPhone}));
    // One store notice is enough for the strong background, even with six weaker ones beside it.
    EXPECT_EQ(ModelloAvvisiArchivio::opacitaSfondo(stato), 0.28);
}

// The sample data: only the store notice, whatever the absent services would say.
TEST(ModelloAvvisiArchivio, ConIDatiDiProvaSoloLAvvisoDellArchivio)
{
    StatoServizi stato;
    stato.problemaArchivio = QStringLiteral("Dati di esempio");
    EXPECT_EQ(quali(stato), std::vector{QualeAvviso::archivio});
    EXPECT_EQ(ModelloAvvisiArchivio::opacitaSfondo(stato), 0.28);
    // Absent services turn their footers orange, since being switched off with this data is not a
    // failure, and they add no row of their own.
    EXPECT_EQ(ModelloPiedi::calendario(stato).colore, RuoloColore::arancione);
    EXPECT_EQ(ModelloPiedi::promemoria(stato).colore, RuoloColore::arancione);
}

TEST(ModelloPiedi, IlPrimoStatoCheValeInOgniPiede)
{
    // piede picks which of the three footers a case reads, so one loop can serve them all.
    struct Caso {
        const char* nome;
        std::function<void(StatoServizi&)> prepara;
        std::function<PiedeStato(const StatoServizi&)> piede;
        PiedeStato atteso;
    };
    // The three readers fix the calendar to Rome, so the expected times do not depend on the zone
    // of the machine.
    const auto w = [](const StatoServizi& s) { return ModelloPiedi::widget(s, roma()); };
    const auto c = [](const StatoServizi& s) { return ModelloPiedi::calendario(s, roma()); };
    const auto p = [](const StatoServizi& s) { return ModelloPiedi::promemoria(s, roma()); };
    const auto nulla = [](StatoServizi&) {};
    const QString guasto = QStringLiteral("Cartella <i>sparita</i>");
    // The cases show which state wins. An absent service comes out orange, a problem beats the
    // last good time, and without either the footer shows that time or says it is still waiting. A
    // mere notice is not a problem: the reminders' footer with only an avviso still reads as
    // waiting for permission, in the neutral colour.
    const std::vector<Caso> casi{
        {"widget mai scritto", nulla, w, {"Widget non ancora aggiornato.", RuoloColore::secondario, std::nullopt}},
        {"widget scritto",
         [](StatoServizi& s) { s.scrittore.ultimaScrittura = aRoma(13, 14, 5); },
         w,
         {"Widget aggiornato alle 14:05.", RuoloColore::secondario, std::nullopt}},
        {"widget guasto, scritto prima",
         [&](StatoServizi& s) {
             // A write did succeed earlier, yet the footer shows the problem and not 14:05. This
             // footer carries the message itself, markup included, with a warning symbol.
             s.scrittore.ultimaScrittura = aRoma(13, 14, 5);
             s.scrittore.problema = guasto;
         },
         w,
         {guasto, RuoloColore::rosso, QString("exclamationmark.triangle")}},
        {"widget mai avviato",
         [&](StatoServizi& s) {
             // The message is the same as in the case before, but a writer that never started is
             // not a failure: neutral colour and no symbol.
             s.scrittore.problema = guasto;
             s.scrittore.maiAvviato = true;
         },
         w,
         {guasto, RuoloColore::secondario, std::nullopt}},
        {"calendario spento",
         [](StatoServizi& s) { s.scadenze.reset(); },
         c,
         {"Calendario «Scadenze» spento: con questi dati l'app non scrive nel tuo Calendario.", RuoloColore::arancione,
          std::nullopt}},
        {"calendario guasto",
         [](StatoServizi& s) {
             // Unlike the widget's footer, this one does not repeat the message; it sends the
             // reader to the notice at the top, which has it whole.
             s.scadenze->problema = QStringLiteral("negato");
             s.scadenze->ultimaSincronizzazione = aRoma(13, 9);
         },
         c,
         {"Calendario «Scadenze» non aggiornato: vedi l'avviso in cima.", RuoloColore::rosso, std::nullopt}},
        {"calendario mai passato",
         nulla,
         c,
         {"Calendario «Scadenze» in attesa del permesso di Calendario.", RuoloColore::secondario, std::nullopt}},
        {"calendario passato, ora legale",
         [](StatoServizi& s) { s.scadenze->ultimaSincronizzazione = aRoma(30, 21, 7); },
         c,
         {"Calendario «Scadenze» aggiornato alle 21:07.", RuoloColore::secondario, std::nullopt}},
        {"promemoria spenti",
         [](StatoServizi& s) { s.iPhone.reset(); },
         p,
         {"Promemoria spento: con questi dati l'app non legge né scrive i tuoi Promemoria.", RuoloColore::arancione,
          std::nullopt}},
        {"promemoria guasti",
         [](StatoServizi& s) { s.iPhone->problema = QStringLiteral("x"); },
         p,
         {"Promemoria non aggiornato: vedi l'avviso in cima.", RuoloColore::rosso, std::nullopt}},
        {"promemoria con solo un avviso",
         [](StatoServizi& s) { s.iPhone->avviso = QStringLiteral("x"); },
         p,
         {"Promemoria in attesa del permesso.", RuoloColore::secondario, std::nullopt}},
        {"promemoria controllati",
         [](StatoServizi& s) { s.iPhone->ultimoControllo = aRoma(13, 8, 0); },
         p,
         {"«Da smistare» e «Prossime cose» controllati alle 08:00.", RuoloColore::secondario, std::nullopt}},
    };
    for (const Caso& caso : casi) {
        StatoServizi stato = quieto();
        caso.prepara(stato);
        // Compares the whole footer at once, so a stray symbol or a wrong colour fails just like a
        // wrong text.
        EXPECT_EQ(caso.piede(stato), caso.atteso) << caso.nome;
    }
}

TEST(ModelloRiquadri, TestiDeiRiquadri)
{
    const QDateTime adesso = aRoma(13, 10);
    // Monday the 16th is three days ahead, so the day reads "lun 16", and the flag after the date
    // adds 09:30. The title holds a placeholder that must survive the filling of the sentence.
    SpostamentoScadenza conOra{QUuid::createUuid(), "Preventivo %1", aRoma(16, 9, 30), true,
                               std::nullopt,        false,           std::nullopt,     std::nullopt};
    // With the flag off the hour is left out, although the date holds noon, and the 14th reads as
    // "domani".
    SpostamentoScadenza senzaOra{QUuid::createUuid(), "Bollo", aRoma(14, 12), false,
                                 aRoma(13, 12),       false,   std::nullopt,  std::nullopt};
    EXPECT_EQ(ModelloRiquadri::testoSpostamento(conOra, adesso, roma()),
              "Scadenza di «Preventivo %1» spostata a lun 16 09:30 da Calendario");
    EXPECT_EQ(ModelloRiquadri::testoSpostamento(senzaOra, adesso, roma()),
              "Scadenza di «Bollo» spostata a domani da Calendario");
    // One name gives the singular "1 elenco"; the next call, with two, gives "2 elenchi" and joins
    // the names with commas.
    EXPECT_EQ(ModelloRiquadri::testoProposta({"Casa"}),
              "Per sistemare i task dal telefono, Kolva crea tra i promemoria un elenco per ogni progetto attivo (1 "
              "elenco: Casa).");
    EXPECT_EQ(ModelloRiquadri::testoProposta({"Casa", "Orto %@"}),
              "Per sistemare i task dal telefono, Kolva crea tra i promemoria un elenco per ogni progetto attivo (2 "
              "elenchi: Casa, Orto %@).");
    // The shared list's title starts with the application's name, which is dropped so that only
    // the project's name is shown.
    EXPECT_EQ(ModelloRiquadri::testoInvito({"x", "Kolva · Festa"}), "«Festa» è stato condiviso con te in Promemoria.");
    const QList<Condivisione::Invito> inviti{{"a", "Kolva · A"}, {"b", "Kolva · B"}};
    // The invitation is looked up by its identifier, not its title; one that is no longer in the
    // list is no longer on offer.
    EXPECT_TRUE(ModelloRiquadri::ancoraOfferto(inviti, "b"));
    EXPECT_FALSE(ModelloRiquadri::ancoraOfferto(inviti, "c"));
    EXPECT_EQ(ModelloRiquadri::annulla(), "Annulla");
}

TEST(DividiAbbreviazioni, VirgoleDoppieESpazi)
{
    // Only commas separate, so "a b" stays one piece. Pieces are trimmed and empty ones dropped,
    // but repeats are kept: "ROS" comes out twice, in its original place.
    const std::vector<std::pair<QString, QStringList>> casi{
        {"", {}},    {"ROS, sposi", {"ROS", "sposi"}}, {" ROS ,, \tsposi\t, ,ROS", {"ROS", "sposi", "ROS"}},
        {",,,", {}}, {"a b, c", {"a b", "c"}},
    };
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(dividiAbbreviazioni(testo), atteso) << testo.toStdString();
}

class ModelloNuovoProgettoProva : public ArchivioProva { };

TEST_F(ModelloNuovoProgettoProva, NomiVuotiDoppiEAndateACapo)
{
    progetto("Matrimonio Rossi");
    // An archived project still occupies its name, which the "vecchio" case below relies on.
    progetto("Vecchio", 1, "archiviato");
    salva();
    // The model gets the list of projects when it is built, so they must be stored by then. The
    // loop then changes only the name, and the answers must follow it each time.
    ModelloNuovoProgetto m(archivio.tuttiIProgetti(), false);
    struct Caso {
        QString nome;
        bool confermabile;
        std::optional<QString> usato;
    };
    // Names are compared trimmed and without regard to case, and the answer gives the stored
    // spelling: "  matrimonio ROSSI" finds "Matrimonio Rossi". A blank name cannot be confirmed
    // either, but it is not reported as taken.
    const std::vector<Caso> casi{
        {"", false, std::nullopt},
        {"   \t", false, std::nullopt},
        {"\n\r\n", false, std::nullopt},
        {"  matrimonio ROSSI \t", false, QString("Matrimonio Rossi")},
        {"vecchio", false, QString("Vecchio")},
        {"Nuovo", true, std::nullopt},
    };
    for (const Caso& caso : casi) {
        m.nome = caso.nome;
        EXPECT_EQ(m.confermabile(), caso.confermabile) << caso.nome.toStdString();
        EXPECT_EQ(m.nomeUsato(), caso.usato) << caso.nome.toStdString();
        // The note appears exactly when the name is taken, and a project to create exists exactly
        // when the form can be confirmed, so a caller must test nuovo() before using it.
        EXPECT_EQ(m.nota().has_value(), caso.usato.has_value());
        EXPECT_EQ(m.nuovo().has_value(), caso.confermabile);
    }
    m.nome = "\n  Festa\t\n";
    m.abbreviazioni = "FE, , fst";
    m.colore = "#D65A8F";
    // Line breaks and tabs around the name are removed, and the blank abbreviation between the two
    // commas is dropped. There is no job type, because the model was built without the tools.
    EXPECT_EQ(m.nuovo(), (ModelloNuovoProgetto::Nuovo{"Festa", {"FE", "fst"}, "#D65A8F", std::nullopt}));
}

TEST_F(ModelloNuovoProgettoProva, IlTipoSoloConGliStrumenti)
{
    ModelloNuovoProgetto spenti({}, false);
    spenti.nome = "Sposi";
    // A choice made while the tools are off is ignored: the title stays generic and no type
    // reaches the new project.
    spenti.scelta = SceltaAggiunta::foto;
    EXPECT_EQ(spenti.titoloConferma(), "Crea progetto");
    EXPECT_EQ(spenti.nuovo()->tipo, std::nullopt);
    ModelloNuovoProgetto accesi({}, true);
    // Turning the tools on is not enough: the title names a job only once a type has been chosen.
    // The name must be set as well, because nuovo() is dereferenced below and has a value only for
    // a usable name.
    accesi.nome = "Sposi";
    EXPECT_EQ(accesi.titoloConferma(), "Crea progetto");
    accesi.scelta = SceltaAggiunta::video;
    EXPECT_EQ(accesi.titoloConferma(), "Crea lavoro Video");
    EXPECT_EQ(accesi.nuovo()->tipo, TipoLavoro::video);
}

namespace {

// The agenda did not open: its notice, and the footers of the services it stopped point at it.
TEST(ModelloAvvisiArchivio, UnAgendaChiusaHaLaSuaRigaEIPiediLaIndicano)
{
    // The services are absent here too, as with the sample data, but the agenda's problem changes
    // the reason in their footers. The colour stays orange and the notice has the weak background,
    // because the store itself is fine.
    StatoServizi stato;
    stato.problemaAgenda = QStringLiteral("Non riesco ad aprire l'agenda");
    EXPECT_EQ(quali(stato), std::vector{QualeAvviso::agenda});
    EXPECT_EQ(ModelloAvvisiArchivio::opacitaSfondo(stato), 0.08);
    for (const PiedeStato& piede : {ModelloPiedi::calendario(stato), ModelloPiedi::promemoria(stato)}) {
        EXPECT_TRUE(piede.testo.contains(QStringLiteral("l'agenda non si apre, vedi l'avviso in cima")))
            << piede.testo.toStdString();
        EXPECT_EQ(piede.colore, RuoloColore::arancione);
    }
}

} // namespace
