/*
 * Follows a reminder from the phone into the store as an inbox entry, and back to the phone when
 * the sorted entry gets the reminder ticked. The fixture starts the bridge in its constructor; the
 * tests then write through agenda.altri, run controlla and pair entries with reminders by the key
 * in the notes. Several tests make the reminders bank or the archive fail at one step, then check
 * that a later run takes up the work without a second entry for the same reminder.
 */
#include "Ponte.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Errori/Spiega.h"

#include <gtest/gtest.h>

using namespace agenda;

namespace {

const QString idA = QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");
const QString idB = QStringLiteral("11111111-2222-3333-4444-555555555555");

class Entrata : public prova::Ponte {
protected:
    Entrata() { avvia(); }

    // A reminder written on the phone into a list ("Da smistare" unless said).
    QString telefono(const QString& titolo, const QString& note = {}, std::optional<QString> elenco = std::nullopt)
    {
        Promemoria p;
        p.elenco = elenco ? *elenco : daSmistare();
        p.titolo = titolo;
        p.note = note;
        return agenda.altri.scrivi(p);
    }

    std::vector<std::shared_ptr<VoceDaSmistare>> voci() { return contesto().tutti<VoceDaSmistare>(); }

    // Gives null when no entry has the key, so the tests use it both to find an entry and to prove
    // that there is none.
    std::shared_ptr<VoceDaSmistare> voceCon(const QString& chiave)
    {
        for (const auto& v : voci()) {
            if (v->promemoriaID == chiave)
                return v;
        }
        return nullptr;
    }

    // The key the reminder's notes carry now.
    QString chiaveDi(const QString& id)
    {
        // A reminder without a note and one without a marker both give an empty string, which the
        // tests read as "not marked yet".
        return PonteIPhone::segno(agenda.promemoria(id).note.value_or("")).value_or("");
    }

    QStringList righeDelRegistro(const sistema::CatturaRegistro& registro)
    {
        QStringList righe;
        for (const auto& v : registro.voci()) {
            // Other parts of the program may log during a check as well, so only the bridge's own
            // category counts.
            if (v.categoria == "it.tembrix.Zelbrani.Promemoria")
                righe.append(v.messaggio);
        }
        return righe;
    }
};

TEST_F(Entrata, LaVitaDiUnPromemoriaTraUnControlloELAltro)
{
    Promemoria p;
    p.elenco = daSmistare();
    p.titolo = "  pane \n";
    p.creatoIl = QDateTime(QDate(2026, 3, 10), QTime(7, 0), Qt::UTC);
    p.scadenza = ComponentiData{2026, 3, 20, std::nullopt, std::nullopt};
    const QString id = agenda.altri.scrivi(p);
    controlla();
    const QString chiave = chiaveDi(id);
    ASSERT_TRUE(chiave.startsWith("kolva:"));
    // The key is "kolva:" plus the UUID, and the notes show the same UUID in brackets; mid(6)
    // drops the six characters of the prefix.
    EXPECT_EQ(agenda.promemoria(id).note, "[Kolva " + chiave.mid(6) + "]");
    ASSERT_EQ(voci().size(), 1);
    const auto voce = voci().front();
    EXPECT_EQ(voce->testo, "pane");
    EXPECT_EQ(voce->provenienzaRaw, "iphone");
    EXPECT_EQ(voce->promemoriaID, chiave);
    // The entry arrives at the time the reminder was created, not at the time of the check that
    // found it.
    EXPECT_EQ(voce->arrivataIl, p.creatoIl);
    EXPECT_EQ(voce->scadenzaPromemoria, calendario.data(2026, 3, 20));
    EXPECT_FALSE(voce->scadenzaPromemoriaHaOra);
    EXPECT_FALSE(agenda.promemoria(id).completata);

    // A check with nothing new has to change nothing: same single entry, same key, no tick.
    controlla();
    EXPECT_EQ(voci().size(), 1);
    EXPECT_FALSE(agenda.promemoria(id).completata);
    EXPECT_EQ(chiaveDi(id), chiave);

    // Sorting the entry is what gets the reminder ticked, and only at the following check. The
    // entry itself stays in the store afterwards.
    voce->smistata = true;
    salva();
    controlla();
    EXPECT_TRUE(agenda.promemoria(id).completata);
    controlla();
    EXPECT_EQ(voci().size(), 1);
    EXPECT_EQ(ponte->problema(), std::nullopt);
}

TEST_F(Entrata, IlTestoDellaVoceDaTitoloENote)
{
    // Where testo is nullopt no entry may come in. Title and notes are trimmed and joined by a
    // line break, and a marker is cut out wherever it stands: " prima [Kolva ...] dopo " becomes
    // "prima  dopo", with the spaces from both sides of the cut. A marker in small letters isn't
    // recognised and stays as ordinary text.
    const struct {
        QString titolo;
        QString note;
        std::optional<QString> testo;
    } casi[] = {
        {"  parola  ", "", "parola"},
        {"Titolo", "una nota\n[Kolva " + idA + "]", "Titolo\nuna nota"},
        {"", "[Kolva " + idB + "]", std::nullopt},
        {"", "  solo nota ", "solo nota"},
        {" \n ", "\t", std::nullopt},
        {"T", " prima [Kolva 00000000-0000-0000-0000-00000000000A] dopo ", "T\nprima  dopo"},
        {"T", "[Kolva " + idA.toLower() + "]", "T\n[Kolva " + idA.toLower() + "]"},
        {"'); DROP TABLE voci; --", "%@ %1 zelbrani://compito/", "'); DROP TABLE voci; --\n%@ %1 zelbrani://compito/"},
    };
    QStringList id;
    for (const auto& c : casi)
        id.append(telefono(c.titolo, c.note));
    controlla();
    // The reminders were written in the order of the table, so one index serves both lists.
    for (int i = 0; i < id.size(); ++i) {
        const auto voce = voceCon(chiaveDi(id[i]));
        EXPECT_EQ(voce ? std::optional(voce->testo) : std::nullopt, casi[i].testo) << i;
        EXPECT_FALSE(agenda.promemoria(id[i]).completata);
    }
    EXPECT_EQ(agenda.promemoria(id[2]).note, "[Kolva " + idB + "]");
    // Eight cases, less the two that have no text once trimmed and freed of the marker.
    EXPECT_EQ(voci().size(), 6);
}

TEST_F(Entrata, SenzaDataDiCreazioneArrivaAllOraDelPonteEConLOraLaScadenzaLaTiene)
{
    Promemoria p;
    p.elenco = daSmistare();
    p.titolo = "chiamare";
    p.scadenza = ComponentiData{2026, 3, 20, 9, 30};
    const QString id = agenda.altri.scrivi(p);
    // The bridge's clock gives adesso plus one second more at each read. An arrival later than the
    // reads counted so far was therefore read during this check and not kept from the start.
    const int primaDelControllo = letture;
    controlla();
    const auto voce = voceCon(chiaveDi(id));
    ASSERT_TRUE(voce);
    EXPECT_GT(voce->arrivataIl, adesso.addSecs(primaDelControllo));
    EXPECT_EQ(voce->scadenzaPromemoria, calendario.data(2026, 3, 20, 9, 30));
    EXPECT_TRUE(voce->scadenzaPromemoriaHaOra);
}

TEST_F(Entrata, UnaLetturaFallitaNonCambiaNiente)
{
    const QString id = telefono("latte");
    banca().guasti().aggiungi(Operazione::leggi, Errore(CodiceErrore::interno));
    controlla();
    EXPECT_EQ(ponte->problema(), spiega(ErrorePromemoria::nonLetto(), AmbitoErrore::promemoria));
    EXPECT_TRUE(voci().empty());
    // The notes must be free of a marker too, so that the reminder is still a plain new one at the
    // next check.
    EXPECT_EQ(agenda.promemoria(id).note, "");
}

TEST_F(Entrata, LArchivioIlleggibileNonCambiaNiente)
{
    const QString id = telefono("latte");
    // Without the entries already in the store, the check can't tell a new reminder from one taken
    // in before, so it must stop before it writes anything.
    contesto().fallisciLetture(1);
    controlla();
    ASSERT_TRUE(ponte->problema());
    EXPECT_TRUE(voci().empty());
    EXPECT_EQ(agenda.promemoria(id).note, "");
}

TEST_F(Entrata, UnSegnoNonScrittoTieneIlPromemoriaPerIlSuoIdentificativo)
{
    const QString id = telefono("uova");
    const QString dopo = telefono("sale");
    banca().guasti().aggiungi(Operazione::salva, Errore(CodiceErrore::interno, "rete"), Volte::sempre);
    controlla();
    // Both reminders fail to take their marker, but the same sentence is shown once.
    EXPECT_EQ(problemi,
              QStringList(spiega(PromemoriaEventKit::avvolgi(Errore(CodiceErrore::interno, "rete")),
                                 AmbitoErrore::promemoria)));
    // With no marker to rely on, the entry is filed under the reminder's own identifier.
    ASSERT_TRUE(voceCon(id));
    EXPECT_EQ(voceCon(id)->testo, "uova");
    EXPECT_EQ(agenda.promemoria(id).note, "");
    EXPECT_TRUE(voceCon(agenda.promemoria(dopo).id));
    EXPECT_EQ(voci().size(), 2);

    banca().guasti().togli(Operazione::salva);
    // The entry is sorted while it still has the provisional key. The next check must write the
    // marker, move this same entry to the new key with its smistata intact, and tick the reminder.
    voceCon(id)->smistata = true;
    salva();
    controlla();
    const QString chiave = chiaveDi(id);
    ASSERT_FALSE(chiave.isEmpty());
    EXPECT_EQ(voceCon(id), nullptr);
    ASSERT_TRUE(voceCon(chiave));
    EXPECT_TRUE(voceCon(chiave)->smistata);
    EXPECT_TRUE(agenda.promemoria(id).completata);
    EXPECT_EQ(voci().size(), 2);
}

TEST_F(Entrata, UnaChiaveNonSpostataFermaLEntrataENonRaddoppiaLaVoce)
{
    const QString id = telefono("uova");
    banca().guasti().aggiungi(Operazione::salva, Errore(CodiceErrore::interno, "rete"), Volte::sempre);
    controlla();
    banca().guasti().togli(Operazione::salva);
    ASSERT_TRUE(voceCon(id));
    const QString dopo = telefono("sale");
    // The marker can now be written, but the store refuses the entry's move to the new key. Notes
    // and entry disagree from here until the next check, which has to match them by identifier;
    // going by the key alone would bring "uova" in twice.
    fallisciSalvataggio();
    controlla();
    EXPECT_FALSE(chiaveDi(id).isEmpty()) << "il segno è già scritto";
    EXPECT_TRUE(voceCon(id)) << "la voce resta sotto l'identificativo";
    EXPECT_FALSE(voceCon(chiaveDi(dopo))) << "i promemoria dopo aspettano";

    controlla();
    EXPECT_EQ(voci().size(), 2);
    EXPECT_EQ(voceCon(id), nullptr);
    ASSERT_TRUE(voceCon(chiaveDi(id)));
    EXPECT_EQ(voceCon(chiaveDi(id))->testo, "uova");
    EXPECT_TRUE(voceCon(chiaveDi(dopo)));
}

TEST_F(Entrata, UnaSpuntaNonRiuscitaNonFermaGliAltri)
{
    const QString id = telefono("uova");
    controlla();
    voceCon(chiaveDi(id))->smistata = true;
    salva();
    const QString dopo = telefono("sale");
    // The tick of the first reminder and the marker of the second both need a save in the bank, so
    // both fail. Neither may end the check: the second still comes in under its identifier.
    banca().guasti().aggiungi(Operazione::salva, Errore(CodiceErrore::elencoSolaLettura), Volte::sempre);
    controlla();
    EXPECT_EQ(problemi,
              QStringList(spiega(PromemoriaEventKit::avvolgi(Errore(CodiceErrore::elencoSolaLettura)),
                                 AmbitoErrore::promemoria)));
    EXPECT_FALSE(agenda.promemoria(id).completata);
    EXPECT_TRUE(voceCon(agenda.promemoria(dopo).id)) << "il segno non si scrive, la voce entra lo stesso";
    banca().guasti().togli(Operazione::salva);
    controlla();
    EXPECT_TRUE(agenda.promemoria(id).completata);
    EXPECT_EQ(ponte->problema(), std::nullopt);
}

TEST_F(Entrata, UnaVoceNonSalvataFermaLEntrataFinoAlProssimoControllo)
{
    const QString primo = telefono("uova");
    const QString secondo = telefono("sale");
    fallisciSalvataggio();
    sistema::CatturaRegistro registro;
    controlla();
    EXPECT_TRUE(voci().empty());
    EXPECT_TRUE(
        righeDelRegistro(registro).contains("Voce da Promemoria non salvata: si riprova al prossimo controllo"));
    // The marker is written before the entry is saved, so the first reminder is marked with no
    // entry behind it. The second has none, which shows that the check stopped at the failure. The
    // next one must accept a marked reminder that has no entry yet.
    EXPECT_FALSE(chiaveDi(primo).isEmpty());
    EXPECT_TRUE(chiaveDi(secondo).isEmpty());
    controlla();
    EXPECT_EQ(voci().size(), 2);
    EXPECT_TRUE(voceCon(chiaveDi(primo)));
    EXPECT_TRUE(voceCon(chiaveDi(secondo)));
}

TEST_F(Entrata, DuePromemoriaConUnSegnoSoloDannoUnaVoce)
{
    const QString segno = "[Kolva " + idA + "]";
    telefono("primo", segno);
    telefono("secondo", segno);
    const QString terzo = telefono("terzo");
    sistema::CatturaRegistro registro;
    controlla();
    // The store refuses a second entry with the same key and the check stops there, before
    // "terzo". It comes in all the same, because saving "primo" had already asked for another
    // check.
    EXPECT_TRUE(
        righeDelRegistro(registro).contains("Voce da Promemoria non salvata: si riprova al prossimo controllo"));
    ASSERT_EQ(voci().size(), 2) << "il salvataggio della prima ha chiesto un altro controllo";
    EXPECT_EQ(voceCon("kolva:" + idA)->testo, "primo");
    ASSERT_TRUE(voceCon(chiaveDi(terzo)));
    EXPECT_EQ(voceCon(chiaveDi(terzo))->testo, "terzo");
}

TEST_F(Entrata, PiuElenchiInOrdineICloudPrima)
{
    // Taken while a single list has this name; once the local twin exists, the name alone would no
    // longer tell them apart.
    const QString icloud = daSmistare();
    const QString locale = agenda.altri.creaElenco("Da smistare", "locale");
    telefono("dal Mac", {}, locale);
    telefono("da iCloud", {}, icloud);
    controlla();
    auto tutte = voci();
    // These reminders have no creation date, so each arrival comes from the bridge's clock, which
    // moves forward at each read. Sorting by arrival thus shows the order in which the lists were
    // read, the reverse of the order of writing above.
    std::sort(tutte.begin(), tutte.end(), [](const auto& a, const auto& b) { return a->arrivataIl < b->arrivataIl; });
    ASSERT_EQ(tutte.size(), 2);
    EXPECT_EQ(tutte[0]->testo, "da iCloud");
    EXPECT_EQ(tutte[1]->testo, "dal Mac");
}

TEST_F(Entrata, UnPromemoriaGiaSpuntatoNonDiventaVoce)
{
    const QString id = telefono("fatto");
    agenda.altri.completa(id);
    controlla();
    EXPECT_TRUE(voci().empty());
    // A reminder ticked before the bridge saw it is left as it is, without even a marker.
    EXPECT_EQ(agenda.promemoria(id).note, "");
}

} // namespace
