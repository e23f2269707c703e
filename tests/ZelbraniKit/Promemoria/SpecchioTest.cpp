/*
 * Tests the bridge that keeps one row in «Prossime cose» for the next task of each active project
 * and turns a tick on such a row into a finished task. A typical test builds projects and tasks,
 * calls salva and then controlla, edits the list through agenda.altri as the phone would, and
 * calls controlla again. The bridge's map from row id to task id ties the two sides together, and
 * salvate records the versions of it that were saved. The hook set in Specchio counts writes,
 * which lets tests prove that nothing was rewritten.
 */
#include "Ponte.h"

#include "Piattaforma/Persistenza/Valore.h"
#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Errori/Spiega.h"

#include <gtest/gtest.h>

using namespace agenda;

namespace {

class Specchio : public prova::Ponte {
protected:
    Specchio()
    {
        // Set before avvia, so writes made while the bridge starts are counted too. The element
        // comes by reference, which lets trasforma change what ends up stored.
        banca().allaConferma = [this](Elemento& e) {
            ++scritture;
            if (trasforma)
                trasforma(e);
        };
        avvia();
    }

    // Each task is created one second after the one before, starting at 999 seconds before adesso,
    // and has a higher manual order. Undated tasks of a project therefore rank in the order the
    // test adds them. Without a deadline haOra is forced to false.
    std::shared_ptr<Compito> compitoIn(const std::shared_ptr<Progetto>& p, const QString& titolo,
                                       std::optional<QDateTime> scadenza = std::nullopt, bool haOra = false)
    {
        auto c = compito(titolo, p);
        c->scadenza = scadenza;
        c->haOra = scadenza && haOra;
        c->creatoIl = adesso.addSecs(-1000 + ++creati);
        c->ordineManuale = creati;
        return c;
    }

    static QString link(const Compito& c) { return "zelbrani://compito/" + persistenza::testoUUID(c.id); }

    // Returns the whole list, including rows that others wrote.
    QList<Promemoria> righe() { return agenda.promemoriaIn(prossime()); }

    // Looks only at the URL and stops at the first match, so a row whose URL was wiped is not
    // found and a duplicate goes unnoticed.
    std::optional<Promemoria> rigaDi(const Compito& c)
    {
        for (const Promemoria& r : righe()) {
            if (r.url == link(c))
                return r;
        }
        return std::nullopt;
    }

    QStringList titoli()
    {
        QStringList t;
        for (const Promemoria& r : righe())
            t.append(r.titolo);
        return t;
    }

    int scritture = 0;
    int creati = 0;
    std::function<void(Elemento&)> trasforma;
};

// One project's one task already on «Prossime cose», for the cases where the phone edits its row.
class RigaSulTelefono : public Specchio {
protected:
    // Must run before a test uses uno or riga. It dereferences the result of rigaDi, so it relies
    // on the check having written the row.
    void prepara(std::optional<QDateTime> scadenza = std::nullopt)
    {
        uno = compitoIn(progetto("Casa"), "uno", scadenza);
        salva();
        controlla();
        riga = rigaDi(*uno)->id;
    }

    std::shared_ptr<Compito> uno;
    QString riga;
};

// In Casa the 14 March task beats the one of 20 March and the undated one. Paused and archived
// projects get no row, nor does Attesa, whose tasks are waiting or done, while an unknown state
// counts as active. Rows follow the project number, then the name with capitals first: Strano,
// Zeta, beta.
TEST_F(Specchio, UnaRigaPerOgniProgettoAttivoConIlSuoProssimoCompito)
{
    auto a = progetto("Casa", 1);
    compitoIn(a, "dopo", calendario.data(2026, 3, 20));
    auto primo = compitoIn(a, "prima", calendario.data(2026, 3, 14, 14, 37, 42), true);
    compitoIn(a, "senza data");
    auto pausa = progetto("Pausa", 0, "inPausa");
    compitoIn(pausa, "fermo");
    auto archiviato = progetto("Vecchio", 0, "archiviato");
    compitoIn(archiviato, "chiuso");
    auto attesa = progetto("Attesa", 2);
    compitoIn(attesa, "aspetto")->aspettoDal = adesso;
    auto fatto = compitoIn(attesa, "fatto");
    fatto->fatto = true;
    auto zeta = progetto("Zeta", 3);
    auto beta = progetto("beta", 3);
    auto strano = progetto("Strano", 3, "sconosciuto");
    auto giorno = compitoIn(zeta, "giorno", calendario.data(2026, 3, 16, 12, 0), false);
    compitoIn(beta, "b");
    compitoIn(strano, "s");
    salva();
    controlla();
    EXPECT_EQ(titoli(), QStringList({"prima · Casa", "s · Strano", "giorno · Zeta", "b · beta"}));
    const auto riga = rigaDi(*primo);
    ASSERT_TRUE(riga);
    EXPECT_EQ(riga->note, "Elenco scritto dall'app Kolva: le cose nuove vanno in «Da smistare».\n" + link(*primo));
    // The seconds are dropped: 14:37:42 is written as 14:37.
    EXPECT_EQ(riga->scadenza, (ComponentiData{2026, 3, 14, 14, 37}));
    EXPECT_FALSE(riga->completata);
    EXPECT_EQ(rigaDi(*giorno)->scadenza, (ComponentiData{2026, 3, 16, std::nullopt, std::nullopt}));
    EXPECT_EQ(ponte->righe().size(), 4);
    EXPECT_EQ(ponte->righe().value(riga->id), primo->id);
    // Four new rows still cost a single save of the map.
    EXPECT_EQ(salvate.size(), 1);
    EXPECT_EQ(ponte->problema(), std::nullopt);
}

TEST_F(Specchio, LaRigaVolutaDiUnCompito)
{
    crea();
    const QUuid id = QUuid::createUuid();
    const auto vista = [&](std::optional<QDateTime> scadenza, bool haOra) {
        // The title carries quotation marks and a format-like sequence, which must come through
        // unchanged.
        return CompitoVista{
            id,           "Chiama «Ugo» %@", QUuid(),   0,         scadenza,     haOra, adesso,    0, QString(),
            std::nullopt, std::nullopt,      QString(), QString(), std::nullopt, 0,     QString(), 0, 0};
    };
    const QString link = "zelbrani://compito/" + persistenza::testoUUID(id);
    const VocePromemoria oraria =
        ponte->riga(vista(QDateTime(QDate(2026, 3, 14), QTime(13, 37, 42, 500), Qt::UTC), true), "Casa");
    EXPECT_EQ(oraria,
              (VocePromemoria{std::nullopt, "Chiama «Ugo» %@ · Casa", false,
                              QDateTime(QDate(2026, 3, 14), QTime(13, 37), Qt::UTC), link,
                              PonteIPhone::notaSpecchio() + "\n" + link, true, std::nullopt}));
    // A deadline without a time loses its noon hour and becomes the plain date.
    const VocePromemoria giorno = ponte->riga(vista(calendario.data(2026, 3, 29, 12, 0), false), "Casa");
    EXPECT_EQ(giorno.scadenza, calendario.data(2026, 3, 29));
    EXPECT_FALSE(giorno.haOra);
    // Asking for a time without a deadline must not leave haOra set.
    const VocePromemoria senza = ponte->riga(vista(std::nullopt, true), "Casa");
    EXPECT_EQ(senza.scadenza, std::nullopt);
    EXPECT_FALSE(senza.haOra);
    EXPECT_EQ(senza.note.count(u'\n'), 1);

    // The id, haOra and the creation date do not take part in the comparison. Each change in the
    // loop below is applied alone to a new copy, so each of those fields is shown to matter by
    // itself.
    VocePromemoria diversa = oraria;
    diversa.id = "x";
    diversa.haOra = false;
    diversa.creataIl = adesso;
    EXPECT_TRUE(PonteIPhone::uguali(oraria, diversa));
    for (const auto& cambia : std::initializer_list<std::function<void(VocePromemoria&)>>{
             [](VocePromemoria& v) { v.titolo += " "; }, [](VocePromemoria& v) { v.completata = true; },
             [](VocePromemoria& v) { v.scadenza = v.scadenza->addSecs(60); },
             [](VocePromemoria& v) { v.scadenza.reset(); }, [](VocePromemoria& v) { v.url.reset(); },
             [](VocePromemoria& v) { v.note.clear(); }}) {
        VocePromemoria altra = oraria;
        cambia(altra);
        EXPECT_FALSE(PonteIPhone::uguali(oraria, altra));
    }
}

TEST_F(Specchio, UnaSpuntaSullIPhoneTogliLaRigaEScriveLaProssimaNelloStessoGiro)
{
    auto p = progetto("Casa");
    auto primo = compitoIn(p, "primo");
    auto secondo = compitoIn(p, "secondo");
    primo->chiusaDaChecklist = true;
    salva();
    controlla();
    const QString riga = rigaDi(*primo)->id;
    // Emptied so that first() below is the map saved by the check that handles the tick.
    salvate.clear();
    agenda.altri.completa(riga);
    controlla();
    EXPECT_TRUE(primo->fatto);
    EXPECT_EQ(primo->fattoIl, adesso);
    EXPECT_FALSE(primo->chiusaDaChecklist);
    EXPECT_EQ(titoli(), QStringList({"secondo · Casa"}));
    ASSERT_FALSE(salvate.isEmpty());
    // The first map saved after the tick already holds the second task's row and no longer the
    // first one's, so there was no save in between with an empty map.
    EXPECT_EQ(salvate.first(), (PonteIPhone::RigheSalvate{{rigaDi(*secondo)->id, persistenza::testoUUID(secondo->id)}}))
        << "la riga nuova nasce nel giro della spunta";
    EXPECT_EQ(salvate.size(), 1);
}

TEST_F(Specchio, SpuntatoLUltimoApertoIlProgettoRestaSenzaRiga)
{
    auto p = progetto("Casa");
    auto aperto = compitoIn(p, "aperto");
    // A waiting task cannot take the place of the finished one, so the project is left without a
    // row.
    compitoIn(p, "attesa")->aspettoDal = adesso;
    salva();
    controlla();
    agenda.altri.completa(rigaDi(*aperto)->id);
    controlla();
    EXPECT_TRUE(aperto->fatto);
    EXPECT_TRUE(righe().isEmpty());
    EXPECT_TRUE(ponte->righe().isEmpty());
}

TEST_F(Specchio, UnaSpuntaNonSalvataLasciaLaRigaSpuntataENessunAltraDelProgetto)
{
    auto p = progetto("Casa");
    auto primo = compitoIn(p, "primo");
    auto secondo = compitoIn(p, "secondo");
    salva();
    controlla();
    const QString riga = rigaDi(*primo)->id;
    agenda.altri.completa(riga);
    Promemoria copia = agenda.promemoria(riga);
    // With its id cleared, the copy is stored as a new row, here an open one pointing at the
    // project's second task.
    copia.id.clear();
    copia.completata = false;
    copia.url = link(*secondo);
    copia.note = link(*secondo);
    const QString altra = agenda.altri.scrivi(copia);
    fallisciSalvataggio();
    controlla();
    EXPECT_FALSE(primo->fatto);
    EXPECT_EQ(
        ponte->problema(),
        "Non sono riuscito a segnare fatto «primo · Casa», spuntato sul telefono: riprovo al prossimo controllo.");
    // The tick has to stay on the row, because the next check reads it again to retry the save.
    EXPECT_TRUE(agenda.promemoria(riga).completata);
    EXPECT_FALSE(banca().elemento(altra)) << "l'altra riga del progetto se ne va";
    EXPECT_EQ(righe().size(), 1);

    controlla();
    EXPECT_TRUE(primo->fatto);
    EXPECT_EQ(titoli(), QStringList({"secondo · Casa"}));
    EXPECT_EQ(ponte->problema(), std::nullopt);
}

// A link to a task is not enough: a ticked row counts only if the bridge wrote it. The foreign
// rows point at a task that is not next, one in a paused project and the next task itself, the
// last with its link only in the notes.
TEST_F(Specchio, SoloUnaRigaScrittaDaKolvaSegnaFattoIlSuoCompito)
{
    auto p = progetto("Casa");
    auto prossimo = compitoIn(p, "prossimo");
    auto altro = compitoIn(p, "altro");
    auto fermo = progetto("Ferma", 1, "inPausa");
    auto inPausa = compitoIn(fermo, "in pausa");
    salva();
    controlla();
    const auto scritta = [&](const Compito& c) {
        Promemoria r;
        r.elenco = prossime();
        r.titolo = "spunta di un altro";
        r.url = link(c);
        r.completata = true;
        return agenda.altri.scrivi(r);
    };
    scritta(*altro);
    scritta(*inPausa);
    const QString nelleNote = scritta(*prossimo);
    Promemoria soloNote = agenda.promemoria(nelleNote);
    soloNote.url.reset();
    soloNote.note = "guarda zelbrani://compito/" + persistenza::testoUUID(prossimo->id);
    agenda.altri.scrivi(soloNote);
    controlla();
    EXPECT_FALSE(altro->fatto);
    EXPECT_FALSE(inPausa->fatto);
    EXPECT_FALSE(prossimo->fatto);
    EXPECT_EQ(titoli(), QStringList({"prossimo · Casa"}));
}

TEST_F(Specchio, LeRigheDegliAltriRestanoEAvvisano)
{
    auto p = progetto("Casa");
    compitoIn(p, "uno");
    salva();
    controlla();
    const QString aperta = agenda.altri.creaPromemoria(prossime(), "a mano");
    const QString spuntata = agenda.altri.creaPromemoria(prossime(), "fatta a mano");
    agenda.altri.completa(spuntata);
    controlla();
    EXPECT_EQ(agenda.promemoria(aperta).titolo, "a mano");
    EXPECT_TRUE(agenda.promemoria(spuntata).completata);
    EXPECT_EQ(ponte->avviso(), PonteIPhone::avvisoRigheEstranee());
    ponte->nascondiAvviso();
    EXPECT_EQ(ponte->avviso(), std::nullopt);
    agenda.altri.creaElenco("Da smistare", "locale");
    controlla();
    EXPECT_EQ(ponte->avviso(),
              ElencoFuoriDaICloud::avviso({{"Da smistare", "Su questo computer"}}).value() + "\n"
                  + PonteIPhone::avvisoDoppioDaSmistare());
    // Both foreign rows are now ticked. After the restart only the notices about lists remain, so
    // the missing line about foreign rows is not due to the earlier nascondiAvviso.
    agenda.altri.completa(aperta);
    crea();
    avvia();
    EXPECT_EQ(ponte->avviso(),
              ElencoFuoriDaICloud::avviso({{"Da smistare", "Su questo computer"}}).value() + "\n"
                  + PonteIPhone::avvisoDoppioDaSmistare())
        << "una riga altrui spuntata non avvisa";
}

TEST_F(Specchio, VannoViaLeRigheDiProgettiFermiCompitiSparitiONonPiuProssimi)
{
    auto a = progetto("A", 0);
    auto b = progetto("B", 1);
    auto c = progetto("C", 2);
    auto d = progetto("D", 3);
    auto ta = compitoIn(a, "a");
    compitoIn(b, "b");
    compitoIn(c, "c");
    auto td = compitoIn(d, "d");
    salva();
    controlla();
    ASSERT_EQ(righe().size(), 4);
    const QString rigaA = rigaDi(*ta)->id;
    // Its date puts it ahead of the undated task, so project A changes its next task while the old
    // one is still open.
    auto urgente = compitoIn(a, "urgente", calendario.data(2026, 3, 13, 18, 0), true);
    b->statoRaw = "inPausa";
    c->statoRaw = "archiviato";
    archivio.cancella(td);
    salva();
    controlla();
    EXPECT_EQ(titoli(), QStringList({"urgente · A"}));
    // The old row is removed and another takes its place; its id is not reused for the new task.
    EXPECT_FALSE(banca().elemento(rigaA));
    EXPECT_EQ(ponte->righe().size(), 1);
    EXPECT_EQ(salvate.last(), (PonteIPhone::RigheSalvate{{rigaDi(*urgente)->id, persistenza::testoUUID(urgente->id)}}));
}

TEST_F(RigaSulTelefono, DueRigheDelloStessoCompitoNeRestaUna)
{
    prepara();
    const QString prima = riga;
    Promemoria doppia = agenda.promemoria(prima);
    doppia.id.clear();
    const QString seconda = agenda.altri.scrivi(doppia);
    controlla();
    // Both rows carry the same link, and the one that stays is the row the bridge wrote first.
    EXPECT_TRUE(banca().elemento(prima));
    EXPECT_FALSE(banca().elemento(seconda));
}

TEST_F(RigaSulTelefono, UnaRigaSvuotataSulTelefonoSiRiconoscePerIlSuoIdentificativo)
{
    prepara();
    Promemoria svuotata = agenda.promemoria(riga);
    svuotata.url.reset();
    svuotata.note.reset();
    agenda.altri.scrivi(svuotata);
    controlla();
    EXPECT_EQ(righe().size(), 1);
    // With the URL and notes gone only the id in the map still identifies the row. The bridge
    // fills the link in again and does not take the row for a foreign one.
    EXPECT_EQ(agenda.promemoria(riga).url, link(*uno));
    EXPECT_EQ(ponte->avviso(), std::nullopt);
}

TEST_F(RigaSulTelefono, UnaRigaCheDifferisceSoloPerLOraResta)
{
    prepara(calendario.data(2026, 3, 20, 12, 0));
    Promemoria conOra = agenda.promemoria(riga);
    // Midnight of the same day equals a deadline without a time, since the comparison ignores
    // haOra.
    conOra.scadenza = ComponentiData{2026, 3, 20, 0, 0};
    agenda.altri.scrivi(conOra);
    // Reset after the phone's edit, so that only writes made by the check count.
    scritture = 0;
    controlla();
    EXPECT_EQ(scritture, 0);
    EXPECT_EQ(agenda.promemoria(riga).scadenza, conOra.scadenza);
}

TEST_F(Specchio, UnaRigaSalvataDiversaSiRiscriveDueVolteAlPiuPoiResta)
{
    // Stores titles in capitals, so what is read back differs from what the bridge asked for,
    // however often it writes.
    trasforma = [](Elemento& e) {
        if (auto* p = std::get_if<Promemoria>(&e))
            p->titolo = p->titolo.toUpper();
    };
    auto p = progetto("Casa");
    auto uno = compitoIn(p, "uno");
    salva();
    sistema::CatturaRegistro registro;
    const auto registrate = [&] {
        int n = 0;
        for (const auto& v : registro.voci())
            n += v.messaggio == "Riga di «Prossime cose» diversa da quella scritta: non la riscrivo";
        return n;
    };
    // Saves bring checks of their own: count what many checks did, not what each did.
    for (int i = 0; i < 5; ++i)
        controlla();
    // The two are the first write and one rewrite; the remaining checks only log.
    EXPECT_EQ(scritture, 2);
    const int dopoCinque = registrate();
    EXPECT_GE(dopoCinque, 2);
    controlla();
    EXPECT_EQ(scritture, 2);
    EXPECT_EQ(registrate(), dopoCinque + 1) << "la riga resta, con la sua riga di registro a ogni controllo";
    EXPECT_EQ(titoli(), QStringList({"UNO · CASA"}));

    uno->titolo = "due";
    salva();
    for (int i = 0; i < 5; ++i)
        controlla();
    EXPECT_EQ(titoli(), QStringList({"DUE · CASA"}));
    // A new title starts the count again, giving two more writes on top of the first two.
    EXPECT_EQ(scritture, 4);
}

TEST_F(Specchio, LaMappaSiSalvaSoloQuandoCambia)
{
    auto p = progetto("Casa");
    auto uno = compitoIn(p, "uno");
    salva();
    controlla();
    ASSERT_EQ(salvate.size(), 1);
    controlla();
    controlla();
    EXPECT_EQ(salvate.size(), 1);
    // The replacement row gets another id, so the map changes although the task is the same.
    agenda.altri.cancella(rigaDi(*uno)->id);
    controlla();
    ASSERT_EQ(salvate.size(), 2);
    EXPECT_EQ(salvate.last(), (PonteIPhone::RigheSalvate{{rigaDi(*uno)->id, persistenza::testoUUID(uno->id)}}));
}

TEST_F(RigaSulTelefono, UnaMappaSalvataRiconosceLeRigheDopoUnRiavvio)
{
    prepara();
    Promemoria svuotata = agenda.promemoria(riga);
    svuotata.url.reset();
    svuotata.note.reset();
    svuotata.completata = true;
    agenda.altri.scrivi(svuotata);
    // Restarts the bridge with the saved map. The row has neither URL nor notes, so its id in that
    // map is the only way to connect the tick to the task.
    crea(salvate.last());
    avvia();
    EXPECT_TRUE(uno->fatto);
}

TEST_F(Specchio, ScrittureERimozioniNonRiusciteDiconoPerche)
{
    auto p = progetto("Casa");
    auto uno = compitoIn(p, "uno");
    compitoIn(p, "due");
    salva();
    controlla();
    const QString primaRiga = rigaDi(*uno)->id;
    uno->fatto = true;
    // Both the removal of the old row and the writing of the new one fail with the same error, so
    // the sentence could come up twice. The later check meets no fault and finishes both.
    banca().guasti().aggiungi(Operazione::rimuovi, Errore(CodiceErrore::interno, "no"));
    banca().guasti().aggiungi(Operazione::salva, Errore(CodiceErrore::interno, "no"));
    salva();
    controlla();
    const QString frase =
        spiega(PromemoriaEventKit::avvolgi(Errore(CodiceErrore::interno, "no")), AmbitoErrore::promemoria);
    EXPECT_EQ(problemi, QStringList(frase)) << "la stessa frase si mostra una volta";
    controlla();
    EXPECT_EQ(titoli(), QStringList({"due · Casa"}));
    EXPECT_FALSE(banca().elemento(primaRiga));
    EXPECT_EQ(ponte->problema(), std::nullopt);
    EXPECT_EQ(ponte->righe().size(), 1);
}

TEST_F(Specchio, LaStessaFraseDaiDueStadiSiMostraUnaVolta)
{
    // The fault lasts for the whole test, so each stage that reads meets it; problema must still
    // hold the sentence once, not two joined copies.
    banca().guasti().aggiungi(Operazione::leggi, Errore(CodiceErrore::interno), Volte::sempre);
    controlla();
    EXPECT_EQ(ponte->problema(), spiega(ErrorePromemoria::nonLetto(), AmbitoErrore::promemoria));
}

TEST_F(Specchio, SenzaCompitiLettiNienteSiScriveONienteSiTogli)
{
    auto p = progetto("Casa");
    auto uno = compitoIn(p, "uno");
    salva();
    controlla();
    const int salvatePrima = salvate.size();
    uno->titolo = "cambiato";
    salva();
    scritture = 0;
    // High enough that the reads of the check keep failing. An unreadable task store must not look
    // like an empty one, or the row would be removed; setting 0 later ends the failures and the
    // pending title is written once.
    contesto().fallisciLetture(1000);
    controlla();
    EXPECT_TRUE(ponte->problema());
    EXPECT_EQ(scritture, 0);
    EXPECT_EQ(salvate.size(), salvatePrima);
    contesto().fallisciLetture(0);
    controlla();
    EXPECT_EQ(scritture, 1);
    EXPECT_EQ(titoli(), QStringList({"cambiato · Casa"}));
}

TEST_F(Specchio, NessunProgettoAttivoTogliLeRigheDiKolvaELasciaLeAltre)
{
    auto p = progetto("Casa");
    compitoIn(p, "uno");
    salva();
    controlla();
    agenda.altri.creaPromemoria(prossime(), "a mano");
    p->statoRaw = "archiviato";
    salva();
    controlla();
    // The handmade row is absent from the bridge's map, so it outlives the removal of the
    // project's row.
    EXPECT_EQ(titoli(), QStringList({"a mano"}));
    EXPECT_TRUE(ponte->righe().isEmpty());
}

} // namespace
