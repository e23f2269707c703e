/*
 * Checks whole synchronization runs between the local store, a CalDAV server and a second client
 * on the same account. A test writes on one side, runs the engine and reads the other side back:
 * deposito shows the local store, telefono what the other client sees, and pendenti how many local
 * changes still wait. Nothing crosses before a run, so the order of writes and runs is part of
 * what each test states. elencoDi leads from a server path to the local list and collezioneDi the
 * other way, because the two sides name lists differently.
 */
#include "Conto.h"

using namespace agenda;
using namespace prova;

namespace {

// By title: the server lists its objects in no order of its own.
QList<Promemoria> perTitolo(QList<Promemoria> voci)
{
    // The argument is a copy, so the caller's list keeps its order. std::sort does not keep equal
    // titles in order, so titles within a list should differ when a test relies on positions.
    std::sort(voci.begin(), voci.end(), [](const Promemoria& a, const Promemoria& b) { return a.titolo < b.titolo; });
    return voci;
}

QStringList titoli(const QList<Promemoria>& voci)
{
    QStringList t;
    for (const Promemoria& p : perTitolo(voci))
        t.append(p.titolo);
    return t;
}

TEST_F(ContoSincronizzato, IlPrimoGiroCompletoMostraLAccountConIlContenutoDelTelefono)
{
    const QString spesa = telefono.creaElenco(QStringLiteral("Spesa"));
    telefono.metti(spesa, calendario("VTODO", "UID:latte-1\r\nSUMMARY:latte\r\nDUE;VALUE=DATE:20260310\r\n"));
    EXPECT_EQ(deposito->sorgenti().size(), 1) << "prima del primo giro l'account non c'è";

    sincronizzaBene();
    const QList<Sorgente> sorgenti = deposito->sorgenti();
    ASSERT_EQ(sorgenti.size(), 2);
    // The account's source comes after the one that was there before the first run.
    EXPECT_EQ(sorgenti.last().tipo, TipoSorgente::calDAV);
    EXPECT_EQ(sorgenti.last().titolo, QStringLiteral("iCloud"));
    const QString lista = elencoDi(spesa);
    ASSERT_FALSE(lista.isEmpty());
    const Elenco e = *deposito->elenco(lista);
    EXPECT_EQ(e.titolo, QStringLiteral("Spesa"));
    EXPECT_EQ(e.sorgente, account);
    EXPECT_TRUE(e.promemoria);
    EXPECT_FALSE(e.eventi);
    const QList<Promemoria> qui = voci(lista);
    ASSERT_EQ(qui.size(), 1);
    EXPECT_EQ(qui.first().titolo, QStringLiteral("latte"));
    // A DATE value has no time of day, so hour and minute must stay empty rather than become
    // midnight.
    EXPECT_EQ(qui.first().scadenza, (ComponentiData{2026, 3, 10, std::nullopt, std::nullopt}));
    const StatoSincronia s = banca->statoSincronia(account);
    EXPECT_EQ(s.fase, FaseSincronia::aggiornata);
    EXPECT_TRUE(s.ultima);
    EXPECT_EQ(s.pendenti, 0);
}

TEST_F(ContoSincronizzato, CioCheSiScriveQuiArrivaAlTelefono)
{
    sincronizzaBene();
    // The ampersand has to be escaped in the XML that creates the collection and come back as one
    // character. The comma, semicolon and line break below test the same for iCalendar text.
    const QString lista = listaAccount(QStringLiteral("Casa & lavoro"));
    Promemoria p;
    p.elenco = lista;
    p.titolo = QStringLiteral("bolletta, luce; gas");
    p.note = QStringLiteral("scade\nvenerdì");
    p.url = QStringLiteral("zelbrani://progetto/ABC");
    p.scadenza = ComponentiData{2026, 3, 13, 18, 30};
    // The id is kept because the later save and removal must hit this same reminder, and because
    // the object's name on the server is built from it.
    p.id = salva(p);
    // One change for the new list and one for the reminder in it.
    EXPECT_EQ(pendenti(), 2);
    sincronizzaBene();
    EXPECT_EQ(pendenti(), 0);

    const QString collezione = collezioneDi(lista);
    ASSERT_FALSE(collezione.isEmpty());
    bool trovato = false;
    for (const QJsonValue& v : telefono.elenchi()) {
        if (QUrl(v.toObject().value(QStringLiteral("url")).toString()).path() == collezione) {
            trovato = true;
            EXPECT_EQ(v.toObject().value(QStringLiteral("nome")).toString(), QStringLiteral("Casa & lavoro"));
        }
    }
    // Without the flag, a list missing from the phone would skip the name check in the loop and go
    // unnoticed.
    EXPECT_TRUE(trovato);
    const QList<Elemento> lassu = sulTelefono(collezione);
    ASSERT_EQ(lassu.size(), 1);
    Promemoria visto = std::get<Promemoria>(lassu.first());
    EXPECT_EQ(visto.titolo, p.titolo);
    EXPECT_EQ(visto.note, p.note);
    EXPECT_EQ(visto.url, p.url);
    EXPECT_EQ(visto.scadenza, p.scadenza);
    const QList<Telefono::Oggetto> grezzi = telefono.oggetti(collezione);
    EXPECT_TRUE(grezzi.first().percorso.endsWith(p.id + QStringLiteral(".ics"))) << "il nome viene dall'UID";
    // The colon straight after DUE shows that no TZID parameter was written.
    EXPECT_TRUE(grezzi.first().dati.contains("DUE:20260313T183000")) << "un'ora senza fuso resta fluttuante";

    p.completata = true;
    deposito->salva(p, true);
    sincronizzaBene();
    EXPECT_TRUE(std::get<Promemoria>(sulTelefono(collezione).first()).completata);
    deposito->rimuovi(p.id, true);
    sincronizzaBene();
    EXPECT_TRUE(telefono.oggetti(collezione).isEmpty());
}

// A run every fifteen seconds, so a phone item comes in quickly; a failing server is asked
// less often, twice as late after each failure in a row, and a good run brings the pace back.
TEST_F(ContoSincronizzato, OgniQuindiciSecondiEPiuDiRadoSeIlServerSbaglia)
{
    EXPECT_EQ(ImpostazioniAccount().intervalloSecondi, 15);
    sincronizzaBene();
    // With no run scheduled this gives -1, which fails the lower bounds below.
    const auto tra = [&] { return motore->prossimaTra().value_or(std::chrono::milliseconds(-1)).count(); };
    // Timers may fire up to 5% late.
    EXPECT_GT(tra(), 5000);
    EXPECT_LE(tra(), 15750);
    // The rule has no limit, so every run fails until pulisci. The ranges are 15, 30 and 60
    // seconds plus 5%: 15750, 31500 and 63000 ms. Each lower bound is the upper one of the step
    // before, so a pace that did not double cannot pass.
    proxy.aggiungi({"PROPFIND", "", ProxyGuasti::Guasto::errore500});
    sincronizza();
    EXPECT_GT(tra(), 15750);
    EXPECT_LE(tra(), 31500);
    sincronizza();
    EXPECT_GT(tra(), 31500);
    EXPECT_LE(tra(), 63000);
    proxy.pulisci();
    sincronizzaBene();
    EXPECT_LE(tra(), 15750);
}

// A program's mark on a calendar lives on the server: another computer of the account, or this
// one with a new agenda file, reads it back.
TEST_F(ContoSincronizzato, IlSegnoDiUnCalendarioArrivaAUnAltroComputer)
{
    sincronizzaBene();
    Elenco e = elenco(QStringLiteral("Scadenze"), account);
    e.eventi = true;
    e.promemoria = false;
    e.marca = QStringLiteral("programma scadenze 2026-03-13T09:00:00.000Z 1");
    const QString qui = deposito->salvaElenco(e);
    sincronizzaBene();
    // Read back from the store rather than reusing e, so that the save changes the list as it
    // stands after the run.
    Elenco rinominato = *deposito->elenco(qui);
    rinominato.titolo = QStringLiteral("Scadenze di casa");
    rinominato.marca.clear();
    deposito->salvaElenco(rinominato);
    sincronizzaBene();
    EXPECT_EQ(deposito->elenco(qui)->marca, e.marca) << "a save without the mark keeps it";

    // The second engine has its own folder and an empty database, so the mark can only come from
    // the server. The folder is declared first and therefore removed last, after the engine and
    // database that use it.
    QTemporaryDir altrove;
    auto suaBanca = std::make_shared<BancaFile>(altrove.filePath(QStringLiteral("Agenda.sqlite")));
    MotoreSincronia suo(suaBanca, altrove.filePath(QStringLiteral("account.json")), rete);
    ASSERT_FALSE(suo.impostaAccount(impostazioni()));
    ASSERT_EQ(aspetta(suo.sincronizzaOra()), EsitoCorsa::completa);
    QStringList marche;
    // Lists without events are left out, and comparing the whole list also proves that the
    // calendar arrived once.
    for (const Elenco& l : suaBanca->elenchi()) {
        if (l.eventi)
            marche.append(l.titolo + u'|' + l.marca);
    }
    EXPECT_EQ(marche, QStringList({QStringLiteral("Scadenze di casa|") + e.marca}));
}

TEST_F(ContoSincronizzato, LeModificheDelTelefonoArrivanoConGliStessiIdentificativi)
{
    const QString spesa = telefono.creaElenco(QStringLiteral("Spesa"));
    const QString latte = telefono.metti(spesa, calendario("VTODO", "UID:latte-1\r\nSUMMARY:latte\r\n"));
    const QString pane = telefono.metti(spesa, calendario("VTODO", "UID:pane-1\r\nSUMMARY:pane\r\n"));
    sincronizzaBene();
    const QString lista = elencoDi(spesa);
    const QList<Promemoria> prima = perTitolo(voci(lista));
    ASSERT_EQ(prima.size(), 2);

    // The UID stays the same while title and status change, so the store must update the reminder
    // it has, not replace it. Together with the removal and the new object, one run brings a
    // change, a deletion and an addition.
    telefono.cambia(latte, calendario("VTODO", "UID:latte-1\r\nSUMMARY:latte intero\r\nSTATUS:COMPLETED\r\n"));
    telefono.togli(pane);
    telefono.metti(spesa, calendario("VTODO", "UID:uova-1\r\nSUMMARY:uova\r\n"));
    sincronizzaBene();
    const QList<Promemoria> dopo = perTitolo(voci(lista));
    EXPECT_EQ(titoli(dopo), (QStringList{QStringLiteral("latte intero"), QStringLiteral("uova")}));
    // "latte" sorts before "pane", and "latte intero" before "uova", so the first entry is the
    // same reminder before and after.
    const QString idLatte = prima.first().id;
    EXPECT_EQ(dopo.first().id, idLatte);
    EXPECT_TRUE(dopo.first().completata);

    // A restart, a lost token: nothing comes twice and nothing changes name.
    apri();
    CopiaAccount c = copia();
    ElencoServer s = c.elenchiServer().first();
    // The stored token is swapped for one the server did not issue, so asking for changes since
    // then cannot work and the list must be read afresh. Objects already known have to be
    // recognized, or they would appear twice or under new ids.
    s.token = QStringLiteral("http://radicale.org/ns/sync/scaduto");
    c.aggiornaLettura(s);
    sincronizzaBene();
    const QList<Promemoria> ancora = perTitolo(voci(lista));
    ASSERT_EQ(ancora.size(), 2);
    EXPECT_EQ(ancora.first().id, idLatte);
    EXPECT_EQ(titoli(ancora), titoli(dopo));
}

TEST_F(ContoSincronizzato, UnaSerieDelTelefonoSiEspandeConLaSuaRegolaInteraAncheDopoUnaModificaQui)
{
    const QString corsi = telefono.creaElenco(QStringLiteral("Corsi"), QStringLiteral("VEVENT"));
    telefono.metti(
        corsi,
        calendario("VEVENT",
                   "UID:corso-1\r\nSUMMARY:corso\r\nDTSTART;TZID=Europe/Rome:20260105T180000\r\n"
                   "DTEND;TZID=Europe/Rome:20260105T190000\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE;UNTIL=20260121T170000Z\r\n"
                   "EXDATE;TZID=Europe/Rome:20260107T180000\r\n",
                   "BEGIN:VEVENT\r\nUID:corso-1\r\nRECURRENCE-ID;TZID=Europe/Rome:20260112T180000\r\n"
                   "SUMMARY:corso spostato\r\nDTSTART;TZID=Europe/Rome:20260113T200000\r\n"
                   "DTEND;TZID=Europe/Rome:20260113T210000\r\nEND:VEVENT\r\n"));
    sincronizzaBene();
    const QString lista = elencoDi(corsi);
    const QDateTime da(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime a(QDate(2026, 2, 1), QTime(0, 0), Qt::UTC);
    const auto occorrenze = [&] {
        QStringList fuori;
        QSet<QString> id;
        for (const Evento& e : deposito->eventi(da, a, {lista})) {
            fuori.append(e.inizio.toTimeZone(QTimeZone("Europe/Rome")).toString(QStringLiteral("dd HH:mm "))
                         + e.titolo);
            id.insert(e.id);
        }
        EXPECT_EQ(id.size(), 1) << "ogni occorrenza porta l'identificativo della serie";
        return fuori;
    };
    // Mondays and Wednesdays from 5 January give 5, 7, 12, 14, 19 and 21. EXDATE removes the 7th,
    // and the override moves the 12th to the 13th at 20:00. The 21st still counts, because UNTIL
    // at 17:00 UTC is 18:00 in Rome in winter and the limit is inclusive.
    EXPECT_EQ(occorrenze(),
              (QStringList{QStringLiteral("05 18:00 corso"), QStringLiteral("13 20:00 corso spostato"),
                           QStringLiteral("14 18:00 corso"), QStringLiteral("19 18:00 corso"),
                           QStringLiteral("21 18:00 corso")}));

    // eventi returns single occurrences; their common id leads to the series itself, which is what
    // must be saved to rename them all.
    Evento serie = std::get<Evento>(*deposito->elemento(deposito->eventi(da, a, {lista}).first().id));
    serie.titolo = QStringLiteral("corso avanzato");
    deposito->salva(serie, true);
    sincronizzaBene();
    // The moved occurrence has a SUMMARY of its own, so it keeps its title. The gap on the 7th and
    // the last date show that the exception and the end of the rule survived the save.
    EXPECT_EQ(occorrenze(),
              (QStringList{QStringLiteral("05 18:00 corso avanzato"), QStringLiteral("13 20:00 corso spostato"),
                           QStringLiteral("14 18:00 corso avanzato"), QStringLiteral("19 18:00 corso avanzato"),
                           QStringLiteral("21 18:00 corso avanzato")}))
        << "la regola intera resta sul server e torna da lì";
}

} // namespace
