/*
 * Plays out conflicts over one reminder that the phone and this computer both hold, and checks
 * which change survives and what the user is told. The fixture puts the reminder on the server as
 * the phone, brings it down with a complete run and keeps the local copy in qui. Tests then change
 * it on one side or both, some with a fault set on the proxy, run the engine and compare lassu()
 * with what deposito holds. Changes not yet sent wait in a journal: pendenti() counts them and
 * rimanda() moves the time of the next attempt.
 */
#include "Conto.h"

using namespace agenda;
using namespace prova;

namespace {

// An item both sides know, in a list both sides know.
class ConflittoConto : public ContoSincronizzato {
protected:
    // The phone's list and item must exist before the run, because elencoDi() can find the local
    // list only once a run has brought the collection down. The size is asserted before first(),
    // which needs a list that is not empty.
    void SetUp() override
    {
        ContoSincronizzato::SetUp();
        collezione = telefono.creaElenco(QStringLiteral("Spesa"));
        oggetto = telefono.metti(collezione,
                                 calendario("VTODO",
                                            "UID:latte-1\r\nSUMMARY:latte\r\nDESCRIPTION:due litri\r\n"
                                            "DUE;VALUE=DATE:20260310\r\nX-APPLE-SORT-ORDER:7\r\n"));
        sincronizzaBene();
        lista = elencoDi(collezione);
        ASSERT_EQ(voci(lista).size(), 1);
        qui = voci(lista).first();
    }

    // Reads from the server directly and not through the proxy, so faults set for the engine don't
    // touch it. The collection must hold at least one object and the first must be a reminder:
    // std::get throws on an event.
    Promemoria lassu() { return std::get<Promemoria>(sulTelefono(collezione).first()); }

    QString collezione;
    QString oggetto;
    QString lista;
    Promemoria qui;
};

// Both sides start from "latte", "due litri" and 10 March. The title changes on both sides, so the
// server's wins; the notes change only on the phone and come down; the due date changes only here
// and goes up as 12 March.
TEST_F(ConflittoConto, UnConflittoSiUnisceProprietaPerProprieta)
{
    // The phone writes without If-Match, as python3-caldav does: the tag changes under us.
    telefono.cambia(oggetto,
                    calendario("VTODO",
                               "UID:latte-1\r\nSUMMARY:latte fresco\r\nDESCRIPTION:tre litri\r\n"
                               "DUE;VALUE=DATE:20260310\r\nX-APPLE-SORT-ORDER:7\r\n"));
    qui.titolo = QStringLiteral("latte intero");
    qui.scadenza = ComponentiData{2026, 3, 12, std::nullopt, std::nullopt};
    deposito->salva(qui, true);
    sincronizzaBene();
    // The phone's own writes bypass the proxy, so these are the engine's alone: one refused
    // because the tag is old, then at least one more with the merged item.
    EXPECT_GE(proxy.contaRichieste("PUT"), 2) << "la prima scrittura trova il 412";
    const Promemoria visto = lassu();
    EXPECT_EQ(visto.titolo, QStringLiteral("latte fresco")) << "cambiato da tutti e due: vince il server";
    EXPECT_EQ(visto.note, QStringLiteral("tre litri")) << "cambiato solo lassù";
    EXPECT_EQ(visto.scadenza, (ComponentiData{2026, 3, 12, std::nullopt, std::nullopt})) << "cambiato solo qui";
    // The sort order was edited by neither side and must come through the merged write untouched.
    EXPECT_TRUE(telefono.oggetti(collezione).first().dati.contains("X-APPLE-SORT-ORDER:7"));
    const Promemoria locale = std::get<Promemoria>(*deposito->elemento(qui.id));
    EXPECT_EQ(locale.titolo, visto.titolo);
    EXPECT_EQ(locale.note, visto.note);
    EXPECT_EQ(locale.scadenza, visto.scadenza);
    EXPECT_EQ(pendenti(), 0);
}

// The program's marker line meets a phone that edits the same reminder before the marker is
// up: the merge keeps the phone's change and the marker both.
TEST_F(ConflittoConto, IlSegnoDelProgrammaResisteAUnaModificaDelTelefono)
{
    struct Caso {
        const char* nome;
        QByteArray righe;
        QString titolo;
        QString nota;
        ProxyGuasti::Guasto guasto;
    };
    // The placeholder takes one digit, which brings the identifier to the 36 characters that
    // righeProprie asks for. A tenth case would make it 37 and the line would no longer match.
    const QString segno = QStringLiteral("[Kolva 0A1B2C3D-0000-4000-8000-00000000000%1]");
    const Caso casi[] = {
        {"nota, server in errore", "SUMMARY:latte\r\nDESCRIPTION:tre litri\r\n", "latte", "tre litri",
         ProxyGuasti::Guasto::errore500},
        {"nota, scritta intanto", "SUMMARY:latte\r\nDESCRIPTION:quattro litri\r\n", "latte", "quattro litri",
         ProxyGuasti::Guasto::intanto},
        {"titolo, server in errore", "SUMMARY:latte fresco\r\nDESCRIPTION:due litri\r\n", "latte fresco", "due litri",
         ProxyGuasti::Guasto::errore500},
        {"titolo, scritto intanto", "SUMMARY:latte intero\r\nDESCRIPTION:due litri\r\n", "latte intero", "due litri",
         ProxyGuasti::Guasto::intanto},
    };
    RegoleCorsa regole = RadicaleProva::senzaAttese();
    // Tells the engine which note lines are the program's own. Such a line is merged apart from
    // the text around it: "tre litri" from the phone and marker 1 from here become "tre litri", a
    // line break and marker 1.
    regole.righeProprie = QRegularExpression(QStringLiteral("^\\[Kolva [0-9A-F-]{36}\\]$"));
    motore->impostaRegole(regole);
    int n = 0;
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const QString mio = segno.arg(++n);
        const QByteArray suo = calendario("VTODO", "UID:latte-1\r\n" + caso.righe + "DUE;VALUE=DATE:20260310\r\n");
        const auto telefonoScrive = [&] { telefono.cambia(oggetto, suo); };
        // The previous round changed the stored reminder, so each case starts from a fresh copy
        // and not from the one SetUp() read.
        qui = std::get<Promemoria>(*deposito->elemento(qui.id));
        qui.note = *qui.note + u'\n' + mio;
        // The two faults place the phone's write at different moments. With intanto the proxy gets
        // it as a callback, to be run around the engine's PUT; with errore500 the phone writes
        // before the run, and the first PUT fails as well.
        if (caso.guasto == ProxyGuasti::Guasto::intanto) {
            proxy.aggiungi({"PUT", "", caso.guasto, 1, {}, telefonoScrive});
        } else {
            proxy.aggiungi({"PUT", "", caso.guasto, 1});
            telefonoScrive();
        }
        deposito->salva(qui, true);
        // This run meets the fault, so its outcome is left unchecked; the next one must end
        // complete and leave nothing pending.
        sincronizza();
        sincronizzaBene();
        const Promemoria visto = lassu();
        EXPECT_EQ(visto.titolo, caso.titolo);
        EXPECT_EQ(visto.note, caso.nota + u'\n' + mio);
        EXPECT_EQ(std::get<Promemoria>(*deposito->elemento(qui.id)).note, visto.note);
        EXPECT_EQ(pendenti(), 0);
        proxy.pulisci();
        // The next case starts from the phone's notes alone.
        telefono.cambia(oggetto,
                        calendario("VTODO",
                                   "UID:latte-1\r\nSUMMARY:latte\r\nDESCRIPTION:due litri\r\n"
                                   "DUE;VALUE=DATE:20260310\r\n"));
        sincronizzaBene();
    }
}

// Answers 500 are a failing server, never an account up to date: the state says it with a
// sentence until a run ends well again.
TEST_F(ConflittoConto, UnServerCheRispondeCinquecentoNonEAggiornato)
{
    // Each method fails in turn, since a run can break while looking for changes, reading them or
    // writing. The local edit gives every round something to send, without which no PUT would go
    // out.
    for (const QByteArray& metodo : {QByteArray("PROPFIND"), QByteArray("REPORT"), QByteArray("PUT")}) {
        SCOPED_TRACE(metodo.toStdString());
        proxy.aggiungi({metodo, "", ProxyGuasti::Guasto::errore500});
        qui.titolo = QStringLiteral("latte ") + QString::fromLatin1(metodo);
        deposito->salva(qui, true);
        EXPECT_NE(sincronizza(), EsitoCorsa::completa);
        const StatoSincronia s = banca->statoSincronia(account);
        EXPECT_EQ(s.fase, FaseSincronia::erroreServer);
        EXPECT_EQ(s.problema,
                  QStringLiteral("Il server ha risposto con un errore: le modifiche aspettano qui e Kolva "
                                 "riprova tra poco."));
        proxy.pulisci();
        // The guard is needed because first() must not be called on an empty journal. Moving the
        // attempt to time 0 makes the entry due now, whatever wait the failed run gave it.
        if (pendenti() > 0)
            copia().giornale().rimanda(copia().giornale().voci(account).first(), 0);
        sincronizzaBene();
        EXPECT_EQ(banca->statoSincronia(account).fase, FaseSincronia::aggiornata);
        EXPECT_TRUE(banca->statoSincronia(account).problema.isEmpty());
    }
}

// An edit beats a removal. The local delete is dropped, the phone's version comes back under the
// identifier it had before, and nothing stays pending.
TEST_F(ConflittoConto, UnaRimozioneCheIncontraUnaModificaLassuTieneLaModifica)
{
    telefono.cambia(oggetto, calendario("VTODO", "UID:latte-1\r\nSUMMARY:latte e burro\r\n"));
    deposito->rimuovi(qui.id, true);
    sincronizzaBene();
    ASSERT_EQ(sulTelefono(collezione).size(), 1);
    const auto tornato = deposito->elemento(qui.id);
    ASSERT_TRUE(tornato) << "stesso identificativo";
    EXPECT_EQ(std::get<Promemoria>(*tornato).titolo, QStringLiteral("latte e burro"));
    EXPECT_EQ(pendenti(), 0);
}

// The mirror case: the object is gone from the server but was edited here, so it is put back
// there. The local list must still hold one item with the same identifier, not a second copy.
TEST_F(ConflittoConto, UnaModificaQuiSopravviveAUnaRimozioneLassu)
{
    telefono.togli(oggetto);
    qui.titolo = QStringLiteral("latte, non cancellarlo");
    deposito->salva(qui, true);
    sincronizzaBene();
    ASSERT_EQ(sulTelefono(collezione).size(), 1);
    EXPECT_EQ(lassu().titolo, QStringLiteral("latte, non cancellarlo"));
    EXPECT_EQ(voci(lista).size(), 1);
    EXPECT_EQ(voci(lista).first().id, qui.id);
}

// A refusal is final, unlike a 500: the change leaves the journal, the server's title returns and
// the account state names the refused item.
TEST_F(ConflittoConto, UnRifiutoDuraturoRiportaLaVersioneDelServerEDiceCosaEAccaduto)
{
    prova::Contatore avvisi(banca.get(), &Banca::cambiato);
    proxy.aggiungi({"PUT", "", ProxyGuasti::Guasto::vietato});
    qui.titolo = QStringLiteral("latte rifiutato");
    deposito->salva(qui, true);
    sincronizza();
    EXPECT_EQ(std::get<Promemoria>(*deposito->elemento(qui.id)).titolo, QStringLiteral("latte"));
    EXPECT_EQ(pendenti(), 0);
    EXPECT_GE(avvisi.volte, 1);
    EXPECT_EQ(
        banca->statoSincronia(account).rifiuto,
        QStringLiteral("Il server ha rifiutato la modifica a «latte rifiutato»: ora c'è di nuovo la sua versione."));
    EXPECT_EQ(lassu().titolo, QStringLiteral("latte"));

    // The PUT fault has no count and is still in force, so this new reminder is refused too. The
    // server has no version to go back to, so the local item disappears.
    Promemoria nuovo;
    nuovo.elenco = lista;
    nuovo.titolo = QStringLiteral("mai nato");
    nuovo.id = salva(nuovo);
    sincronizza();
    EXPECT_FALSE(deposito->elemento(nuovo.id)) << "la versione del server di una voce nuova è nessuna";
}

TEST_F(ConflittoConto, UnErroreDelServerOUnaReteAssenteLascianoLaModificaInAttesa)
{
    // These rules replace the fixture's rules without waits: with a first wait of 60 seconds, a
    // second run right after the failure must find the entry not yet due.
    RegoleCorsa regole;
    regole.primaAttesa = std::chrono::seconds(60);
    motore->impostaRegole(regole);
    proxy.aggiungi({"PUT", "", ProxyGuasti::Guasto::errore500, 1});
    qui.titolo = QStringLiteral("latte, riprova");
    deposito->salva(qui, true);
    sincronizza();
    EXPECT_EQ(pendenti(), 1);
    EXPECT_EQ(lassu().titolo, QStringLiteral("latte"));
    const VoceGiornale v = copia().giornale().voci(account).first();
    EXPECT_EQ(v.tentativi, 1);
    EXPECT_GT(v.prossimo, QDateTime::currentMSecsSinceEpoch()) << "riprova più tardi, non subito";
    sincronizza();
    // The count is still the one from the failed run, which proves that the second run sent
    // nothing.
    EXPECT_EQ(proxy.contaRichieste("PUT"), 1) << "prima della sua ora non riparte";
    copia().giornale().rimanda(v, 0);
    sincronizzaBene();
    EXPECT_EQ(pendenti(), 0);
    EXPECT_EQ(lassu().titolo, QStringLiteral("latte, riprova"));

    // Here the server itself stops while the proxy stays up. The edit must remain readable locally
    // and count as pending until the server is back.
    radicale.ferma();
    qui.titolo = QStringLiteral("latte, senza rete");
    deposito->salva(qui, true);
    EXPECT_EQ(sincronizza(), EsitoCorsa::nonRaggiungibile);
    const StatoSincronia s = banca->statoSincronia(account);
    EXPECT_EQ(s.fase, FaseSincronia::nonRaggiungibile);
    EXPECT_EQ(s.pendenti, 1);
    EXPECT_FALSE(s.problema.isEmpty());
    EXPECT_EQ(std::get<Promemoria>(*deposito->elemento(qui.id)).titolo, QStringLiteral("latte, senza rete"));
    ASSERT_TRUE(radicale.riavvia());
    copia().giornale().rimanda(copia().giornale().voci(account).first(), 0);
    sincronizzaBene();
    EXPECT_EQ(pendenti(), 0);
    EXPECT_EQ(lassu().titolo, QStringLiteral("latte, senza rete"));
}

} // namespace
