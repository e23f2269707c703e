/*
 * Checks a list shared between the in-memory databases of several people. Every Persona has a
 * database, a phone that writes straight into it and a Deposito, the handle through which the
 * program reaches the same data under its access state. condividiElenco makes one list visible in
 * a second database under the same id, so the tests write on one side and read on the other. What
 * belongs to the list must cross over, while private lists, defaults, access, colour and write
 * permission must stay with each person.
 */
#include "Aiuti.h"

#include "Piattaforma/Agenda/Attore.h"
#include "Piattaforma/Agenda/BancaMemoria.h"
#include "Piattaforma/Agenda/Deposito.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace agenda;
using prova::aspetta;

namespace {

// The same identifier is used to set access and to open the handle; with two different ones, the
// state set for a Persona would not govern its deposito.
const QString kolva = QStringLiteral("it.tembrix.Zelbrani");

// One person: a database of their own, their program's handle and their phone.
struct Persona {
    explicit Persona(StatoAccesso stato)
    {
        // Both sources are in place before the private list is created in "icloud" and made the
        // default.
        banca->aggiungiSorgente(BancaMemoria::sorgenteLocale());
        banca->aggiungiSorgente(BancaMemoria::sorgenteICloud());
        banca->impostaAccesso(kolva, TipoEntita::promemoria, stato);
        privato = telefono.creaElenco(QStringLiteral("Mie cose"), QStringLiteral("icloud"));
        banca->impostaPredefinito(TipoEntita::promemoria, privato);
        // Made once access is settled: a handle made without it stays blind.
        deposito = std::make_unique<Deposito>(banca, kolva);
    }

    // Reads the database rather than the deposito, so it also works for someone whose program is
    // denied access. The titles are sorted, so comparisons do not depend on the order in which
    // reminders are stored.
    QStringList titoli(const QString& elenco)
    {
        QStringList t;
        for (const Promemoria& p : banca->promemoria({elenco}))
            t << p.titolo;
        t.sort();
        return t;
    }

    // Declared first because telefono is initialised from *banca. Members are destroyed in reverse
    // order, so the phone never outlives the database it refers to.
    std::shared_ptr<BancaMemoria> banca = std::make_shared<BancaMemoria>();
    Attore telefono{*banca};
    std::unique_ptr<Deposito> deposito;
    QString privato;
};

class ElencoCondiviso : public ::testing::Test {
protected:
    // "Pane" is written before the list is shared, so the tests also cover content that existed
    // before the second person joined. The members anna and bruno are fully built, private lists
    // included, when this body runs.
    ElencoCondiviso()
    {
        comune = anna.telefono.creaElenco(QStringLiteral("Casa"), QStringLiteral("icloud"));
        anna.telefono.creaPromemoria(comune, QStringLiteral("Pane"));
        anna.banca->condividiElenco(comune, *bruno.banca, QStringLiteral("icloud"));
    }

    // The two access states differ on purpose: a test that passes for Bruno's database cannot owe
    // its result to his program's permission.
    Persona anna{StatoAccesso::completo};
    Persona bruno{StatoAccesso::negato};
    QString comune;
};

TEST_F(ElencoCondiviso, LElencoComuneArrivaConISuoiPromemoriaEIlRestoRestaDiCiascuno)
{
    EXPECT_EQ(bruno.titoli(comune), QStringList{QStringLiteral("Pane")});
    // The handle hides the list even though the line above has just read its reminder from the
    // same database.
    const auto suo = bruno.deposito->elenco(comune);
    EXPECT_FALSE(suo) << "Bruno's program has no access, though his database holds the list";
    // Id, source and title must match on the same entry, so a list with the right id under another
    // source does not count.
    bool trovato = false;
    for (const Elenco& e : bruno.banca->elenchi())
        trovato =
            trovato || (e.id == comune && e.sorgente == QStringLiteral("icloud") && e.titolo == QStringLiteral("Casa"));
    EXPECT_TRUE(trovato);

    anna.telefono.creaPromemoria(anna.privato, QStringLiteral("Diario"));
    EXPECT_TRUE(bruno.titoli(anna.privato).isEmpty());
    // Looks the reminder up by its id as well, since an empty list alone would not show that the
    // item is missing from Bruno's whole database.
    EXPECT_FALSE(bruno.banca->elemento(anna.banca->promemoria({anna.privato}).first().id));
    // Sharing must leave both the default list and the program's access as each person had them.
    EXPECT_EQ(anna.banca->predefinito(TipoEntita::promemoria), anna.privato);
    EXPECT_EQ(bruno.banca->predefinito(TipoEntita::promemoria), bruno.privato);
    EXPECT_EQ(bruno.banca->accesso(kolva, TipoEntita::promemoria), StatoAccesso::negato);
    EXPECT_EQ(anna.banca->accesso(kolva, TipoEntita::promemoria), StatoAccesso::completo);
}

TEST_F(ElencoCondiviso, CioCheUnoConfermaNellElencoLAltroLoVedeENeSenteIlCambio)
{
    // Attached after the fixture has shared the list, so signals from the set-up are not counted.
    QSignalSpy cambi(bruno.banca.get(), &Banca::cambiato);
    Promemoria p;
    p.elenco = comune;
    p.titolo = QStringLiteral("Latte");
    p.note = QStringLiteral("intero");
    // salva gives back a token, and identificativo turns it into the id that both databases use
    // for the reminder.
    const QString id = anna.deposito->identificativo(anna.deposito->salva(p, true));
    // At least one signal is required, not an exact number, so one save may announce itself more
    // than once.
    EXPECT_GE(cambi.size(), 1);
    // Stops the test here if the reminder did not arrive, because the lines below dereference the
    // result.
    ASSERT_TRUE(bruno.banca->elemento(id));
    EXPECT_EQ(std::get<Promemoria>(*bruno.banca->elemento(id)).note, QStringLiteral("intero"));
    // The creation time must be the same on both sides: the second database may not date the
    // reminder afresh.
    EXPECT_EQ(std::get<Promemoria>(*bruno.banca->elemento(id)).creatoIl,
              std::get<Promemoria>(*anna.banca->elemento(id)).creatoIl);

    // A change to one's private lists is heard by no one else.
    cambi.clear();
    anna.telefono.creaPromemoria(anna.privato, QStringLiteral("Diario"));
    EXPECT_TRUE(cambi.isEmpty());

    anna.deposito->rimuovi(id, true);
    EXPECT_FALSE(bruno.banca->elemento(id));
}

TEST_F(ElencoCondiviso, IlTelefonoDiOgnunoScriveSpostaECancellaPerTutti)
{
    // Bruno's phone uses the id that Anna's database gave the list; it is valid in both.
    const QString uova = bruno.telefono.creaPromemoria(comune, QStringLiteral("Uova"));
    EXPECT_EQ(anna.titoli(comune), (QStringList{QStringLiteral("Pane"), QStringLiteral("Uova")}));
    bruno.telefono.completa(uova);
    EXPECT_TRUE(std::get<Promemoria>(*anna.banca->elemento(uova)).completata);

    // Moved into one's own list, it leaves the others; moved back, it returns.
    bruno.telefono.sposta(uova, bruno.privato);
    EXPECT_EQ(anna.titoli(comune), QStringList{QStringLiteral("Pane")});
    // The title check covers only the shared list; this one shows that the reminder has left
    // Anna's database altogether, not just moved to another of her lists.
    EXPECT_FALSE(anna.banca->elemento(uova));
    bruno.telefono.sposta(uova, comune);
    EXPECT_EQ(anna.titoli(comune), (QStringList{QStringLiteral("Pane"), QStringLiteral("Uova")}));

    // The reminder was created on this phone, moved away and back; its deletion must still reach
    // both databases through the same id.
    bruno.telefono.cancella(uova);
    EXPECT_EQ(anna.titoli(comune), QStringList{QStringLiteral("Pane")});
    EXPECT_EQ(bruno.titoli(comune), QStringList{QStringLiteral("Pane")});
}

TEST_F(ElencoCondiviso, IlTitoloEComuneColoreEScritturaSonoDiCiascunoLaRimozioneDiTutti)
{
    bruno.telefono.rinominaElenco(comune, QStringLiteral("Casa nostra"));
    bruno.telefono.ricoloraElenco(comune, QStringLiteral("#FF0000"));
    bruno.telefono.rendiSolaLettura(comune);
    // Returns a copy of one person's current entry for the list, or nothing if it is gone. It
    // searches again on each call, so it can be used before and after the removal.
    const auto di = [&](Persona& p) {
        for (const Elenco& e : p.banca->elenchi()) {
            if (e.id == comune)
                return std::optional(e);
        }
        return std::optional<Elenco>();
    };
    // All three changes were made on Bruno's phone: the title reaches Anna, while the colour and
    // the read-only mark do not.
    EXPECT_EQ(di(anna)->titolo, QStringLiteral("Casa nostra"));
    EXPECT_NE(di(anna)->colore, QStringLiteral("#FF0000"));
    EXPECT_TRUE(di(anna)->modificabile);
    EXPECT_FALSE(di(bruno)->modificabile);

    anna.telefono.cancellaElenco(comune);
    EXPECT_FALSE(di(bruno));
    EXPECT_TRUE(bruno.titoli(comune).isEmpty());
    // Of Bruno's two lists, "Mie cose" and the shared "Casa", one remains.
    EXPECT_EQ(bruno.banca->elenchi().size(), 1) << "his own list stays";
}

TEST(ElencoCondivisoTraTre, UnaTerzaPersonaVedeCioCheScrivonoLeAltreDue)
{
    // Everyone has full access here, since only the passage between databases is under test.
    Persona anna(StatoAccesso::completo), bruno(StatoAccesso::completo), carla(StatoAccesso::completo);
    const QString comune = anna.telefono.creaElenco(QStringLiteral("Casa"), QStringLiteral("icloud"));
    anna.banca->condividiElenco(comune, *bruno.banca, QStringLiteral("icloud"));
    // Bruno passes on a list he received himself, so Anna and Carla are never linked directly.
    // "Pane" must travel from Anna through to Carla, and "Sale" the other way. Both are written
    // after the sharing, unlike in the fixture.
    bruno.banca->condividiElenco(comune, *carla.banca, QStringLiteral("icloud"));
    anna.telefono.creaPromemoria(comune, QStringLiteral("Pane"));
    carla.telefono.creaPromemoria(comune, QStringLiteral("Sale"));
    for (Persona* p : {&anna, &bruno, &carla})
        EXPECT_EQ(p->titoli(comune), (QStringList{QStringLiteral("Pane"), QStringLiteral("Sale")}));
}

// Sharing an unknown id must fail with nonTrovato and leave the receiver untouched: Bruno still
// has just the private list made in his constructor.
TEST(ElencoCondivisoTraTre, SoloUnElencoCheCeSiCondivide)
{
    Persona anna(StatoAccesso::completo), bruno(StatoAccesso::completo);
    EXPECT_EQ(prova::codiceDi([&] {
                  anna.banca->condividiElenco(QStringLiteral("nessuno"), *bruno.banca, QStringLiteral("icloud"));
              }),
              CodiceErrore::nonTrovato);
    EXPECT_EQ(bruno.banca->elenchi().size(), 1);
}

} // namespace
