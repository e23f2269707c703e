/*
 * Sets up a server whose rights make one collection read-only and forbid new collections in the
 * home, and checks that the local store refuses such changes at once instead of queueing them. The
 * fixture fills the server before each test body runs. Each test synchronizes first, because the
 * lists and their rights reach the store only with that run, then tries its changes and looks at
 * the error code, the number of pending changes and what the proxy or the phone client sees.
 */
#include "Conto.h"

using namespace agenda;
using namespace prova;

namespace {

// A home the user may only read, with one calendar only to read and one to write, as an
// administrator would set them up; the first rule that matches a path counts.
const QString diritti = QStringLiteral("[bacheca]\nuser: .+\ncollection: {user}/bacheca\npermissions: r\n"
                                       "[calendari]\nuser: .+\ncollection: {user}/[^/]+\npermissions: rw\n"
                                       "[casa]\nuser: .+\ncollection: {user}\npermissions: R\n"
                                       "[radice]\nuser: .+\ncollection:\npermissions: R\n");

class ContoConDiritti : public ContoSincronizzato {
protected:
    ContoConDiritti() : ContoSincronizzato(diritti)
    {
        // Both paths fit the [calendari] pattern, but prova/bacheca meets [bacheca] first and gets
        // r, while prova/spesa falls through to rw.
        radicale.collezione(QStringLiteral("prova/bacheca"), QStringLiteral("Bacheca"), QStringLiteral("VTODO"));
        radicale.oggetto(QStringLiteral("prova/bacheca"), QStringLiteral("avviso.ics"),
                         calendario("VTODO", "UID:avviso-1\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:riunione\r\n"));
        radicale.collezione(QStringLiteral("prova/spesa"), QStringLiteral("Spesa"), QStringLiteral("VTODO"));
    }
};

TEST_F(ContoConDiritti, UnaCollezioneDaLeggereSoltantoNonSiCambiaQui)
{
    sincronizzaBene();
    const QString bacheca = elencoDi(QStringLiteral("/prova/bacheca/"));
    const QString spesa = elencoDi(QStringLiteral("/prova/spesa/"));
    ASSERT_FALSE(bacheca.isEmpty());
    ASSERT_FALSE(spesa.isEmpty());
    EXPECT_FALSE(deposito->elenco(bacheca)->modificabile);
    EXPECT_TRUE(deposito->elenco(spesa)->modificabile);
    const QList<Promemoria> avvisi = voci(bacheca);
    ASSERT_EQ(avvisi.size(), 1);

    Promemoria p = avvisi.first();
    p.titolo = QStringLiteral("riunione spostata");
    EXPECT_EQ(codiceDi([&] { deposito->salva(p, true); }), CodiceErrore::elencoSolaLettura);
    EXPECT_EQ(codiceDi([&] { deposito->rimuovi(p.id, true); }), CodiceErrore::elencoSolaLettura);
    // Neither refused call may leave an entry in the queue, or the next run would try to send it.
    EXPECT_EQ(pendenti(), 0);

    Promemoria nuovo;
    nuovo.elenco = spesa;
    nuovo.titolo = QStringLiteral("latte");
    salva(nuovo);
    sincronizzaBene();
    EXPECT_EQ(telefono.oggetti(QStringLiteral("/prova/spesa/")).size(), 1) << "dove si può scrivere, si scrive";
    EXPECT_EQ(voci(bacheca).first().titolo, QStringLiteral("riunione"));
}

TEST_F(ContoConDiritti, DoveLaCasaNonConcedeDiCreareUnElencoNuovoFallisceSubito)
{
    sincronizzaBene();
    // The error follows the kind still wanted: with events off it concerns reminders, with
    // reminders off it concerns events.
    Elenco e = elenco(QStringLiteral("Lavoro"), account);
    e.eventi = false;
    EXPECT_EQ(codiceDi([&] { deposito->salvaElenco(e); }), CodiceErrore::sorgenteSenzaPromemoria);
    e.eventi = true;
    e.promemoria = false;
    EXPECT_EQ(codiceDi([&] { deposito->salvaElenco(e); }), CodiceErrore::sorgenteSenzaEventi);
    EXPECT_EQ(pendenti(), 0);
    sincronizzaBene();
    // Even the run after the refusals must not ask for a new collection; the two lists are the
    // fixture's own.
    EXPECT_EQ(proxy.contaRichieste("MKCALENDAR"), 0);
    EXPECT_EQ(telefono.elenchi().size(), 2);
}

} // namespace
