/*
 * Checks the import of a reminders list into the tasks of a project: which lists are offered, what
 * the preview counts, what the import saves and which errors come back. The tests fill a bank in
 * memory, call anteprima and importa on a list and compare the results with the store. A task
 * remembers its reminder in promemoriaID, and that link, or the same title on the same day, keeps
 * a reminder from being imported again. The conversion of one reminder into a task is a static
 * function, tested apart with a table.
 */
#include "Agenda.h"

#include "Supporto/ArchivioProva.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Promemoria/ImportatorePromemoria.h"

#include <gtest/gtest.h>

using namespace agenda;
using prova::aspetta;
using prova::errorePromemoriaDi;

namespace {

class Importatore : public ArchivioProva {
protected:
    QString elenco(const QString& nome, const QString& id = {})
    {
        Elenco e = prova::elenco(nome, "icloud", id);
        return agenda.banca->scriviElenco(e);
    }

    QString promemoria(const QString& in, const QString& titolo, const QString& note = {},
                       std::optional<ComponentiData> scadenza = std::nullopt, bool fatto = false)
    {
        Promemoria p;
        p.elenco = in;
        p.titolo = titolo;
        p.note = note;
        p.scadenza = scadenza;
        p.completata = fatto;
        return agenda.altri.scrivi(p);
    }

    prova::AgendaProva agenda;
    ImportatorePromemoria importatore{agenda.condiviso(), archivio};
};

TEST_F(Importatore, ElenchiImportabiliFiltratiEInOrdine)
{
    // The first three are the bridge's own and stay hidden: two exact names and the prefix "Kolva
    // · ". The match is strict, so "da smistare" in small letters and "Kolva Casa" without the dot
    // are ordinary lists.
    elenco("Da smistare");
    elenco("Prossime cose");
    elenco("Kolva · Casa");
    elenco("Casa 10", "c");
    elenco("casa 2", "d");
    elenco("da smistare", "e");
    elenco("Casa 2", "b");
    elenco("Kolva Casa", "f");
    elenco("Àrea", "g");
    elenco("Area", "h");
    QStringList visti;
    for (const ElencoPromemoria& e : importatore.elenchiImportabili())
        visti.append(e.nome + "/" + e.id);
    // The order ignores case and compares numbers by value, so "casa 2" comes before "Casa 10";
    // the plain "Area" goes before the accented one.
    EXPECT_EQ(visti,
              QStringList({"Area/h", "Àrea/g", "Casa 2/b", "casa 2/d", "Casa 10/c", "da smistare/e", "Kolva Casa/f"}));
}

TEST_F(Importatore, GliElenchiDelPonteNonSiImportano)
{
    for (const QString& nome :
         {QStringLiteral("Da smistare"), QStringLiteral("Prossime cose"), QStringLiteral("Kolva · Orto")}) {
        const QString id = elenco(nome);
        // With a reminder inside, the refusal can only come from the list and not from having
        // nothing to import.
        promemoria(id, "x");
        EXPECT_EQ(errorePromemoriaDi([&] { aspetta(importatore.anteprima(id)); }),
                  ErrorePromemoria::elencoNonImportabile());
        EXPECT_EQ(errorePromemoriaDi([&] { aspetta(importatore.importa(id, "Nuovo", "#2F7DE1")); }),
                  ErrorePromemoria::elencoNonImportabile());
    }
    // A list that no longer exists gets the same error as one that may not be imported.
    EXPECT_EQ(errorePromemoriaDi([&] { aspetta(importatore.anteprima("sparito")); }),
              ErrorePromemoria::elencoNonImportabile());
    // The refused imports asked for a project "Nuovo"; none may be left behind.
    EXPECT_TRUE(contesto().tutti<Progetto>().empty());
}

TEST(ImportatoreCompito, DaPromemoriaACompito)
{
    const auto voce = [](QString titolo, QString note, std::optional<QString> url = std::nullopt) {
        VocePromemoria v;
        v.titolo = std::move(titolo);
        v.note = std::move(note);
        v.url = std::move(url);
        return v;
    };
    const struct {
        VocePromemoria voce;
        std::optional<std::pair<QString, QString>> attesi;
    } casi[] = {
        {voce("  Titolo \n", "  nota  "), std::pair{"Titolo", "nota"}},
        {voce("", "prima riga\nseconda riga"), std::pair{"prima riga", "seconda riga"}},
        {voce(" ", "\t prima \t\n\n  dopo\n"), std::pair{"prima", "dopo"}},
        {voce("", "sola"), std::pair{"sola", ""}},
        {voce("", "prima\r\nseconda"), std::pair{"prima", "seconda"}},
        {voce("", " \n "), std::nullopt},
        {voce("", ""), std::nullopt},
        {voce("T", "vedi https://x.it/a", "https://x.it/a"), std::pair{"T", "vedi https://x.it/a"}},
        {voce("T", "", "HTTP://X.IT/%7E"), std::pair{"T", "HTTP://X.IT/%7E"}},
        {voce("T", "nota", "message:<a@b>"), std::pair{"T", "nota\nmessage:<a@b>"}},
        {voce("T", "nota", ""), std::pair{"T", "nota"}},
        {voce("", "", "https://solo.link"), std::nullopt},
    };
    for (const auto& c : casi) {
        const auto fatto = ImportatorePromemoria::compito(c.voce, "id");
        ASSERT_EQ(fatto.has_value(), c.attesi.has_value()) << c.voce.note.toStdString();
        if (!fatto)
            continue;
        EXPECT_EQ(fatto->titolo, c.attesi->first);
        EXPECT_EQ(fatto->nota, c.attesi->second);
        EXPECT_EQ(fatto->promemoriaID, "id");
    }
    VocePromemoria senzaData = voce("T", "");
    // A time of day means something only together with a date, so the flag is dropped until
    // scadenza is set.
    senzaData.haOra = true;
    EXPECT_FALSE(ImportatorePromemoria::compito(senzaData, "id")->haOra);
    senzaData.scadenza = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
    EXPECT_TRUE(ImportatorePromemoria::compito(senzaData, "id")->haOra);
    EXPECT_EQ(ImportatorePromemoria::compito(senzaData, "id")->scadenza, senzaData.scadenza);
}

TEST_F(Importatore, AnteprimaEImportazioneContano)
{
    auto casa = progetto("Casa");
    auto vecchio = compito("già qui", casa);
    vecchio->promemoriaID = "altrove";
    vecchio->scadenza = calendario.data(2026, 3, 20, 12, 0);
    const QString lista = elenco("Spesa");
    promemoria(lista, "pane");
    const QString fatto = promemoria(lista, "fatto", {}, std::nullopt, true);
    // Differs from the task above in case, spaces and hour, but has the same title once trimmed
    // and the same day, so it counts as already here.
    promemoria(lista, " Già qui ", {}, ComponentiData{2026, 3, 20, std::nullopt, std::nullopt});
    const QString importato = promemoria(lista, "preso prima");
    promemoria(lista, "", "");
    promemoria(lista, "", "dalle note\naltro");
    // The two "latte" share title and day and differ only in the hour. The preview offers both,
    // since neither is in the store yet; during the import the first one saved shuts out the
    // second.
    promemoria(lista, "latte", {}, ComponentiData{2026, 3, 21, 9, 0});
    promemoria(lista, "latte", {}, ComponentiData{2026, 3, 21, 18, 0});
    // Tasks with other titles can still hold a reminder's identifier, as after a rename.
    compito("fatto prima", casa)->promemoriaID = fatto;
    compito("preso prima", casa)->promemoriaID = importato;
    salva();

    const AnteprimaImportazione attesa{4, 2, 1, {"pane", "dalle note", "latte", "latte"}};
    EXPECT_EQ(aspetta(importatore.anteprima(lista)), attesa);
    EXPECT_EQ(aspetta(importatore.importa(lista, casa)), 3) << "l'archivio prende un solo «latte» di quel giorno";
    int presi = 0;
    for (const auto& c : casa->compiti()) {
        if (c->provenienzaRaw == "promemoria") {
            ++presi;
            EXPECT_TRUE(c->promemoriaID);
        }
    }
    EXPECT_EQ(presi, 3);
    // The four offered before have joined the two already here, which makes six. The second
    // "latte" is among them although it was never saved, because its twin now matches it.
    EXPECT_EQ(aspetta(importatore.anteprima(lista)), (AnteprimaImportazione{0, 6, 1, {}}));
    EXPECT_EQ(aspetta(importatore.importa(lista, casa)), 0);
    // With nothing left to import no project is created, so the result has a null progetto and the
    // store still has one project.
    const auto nuovo = aspetta(importatore.importa(lista, "Spesa", "#FF0000"));
    EXPECT_EQ(nuovo.progetto, nullptr);
    EXPECT_EQ(nuovo.importati, 0);
    EXPECT_EQ(contesto().tutti<Progetto>().size(), 1);
}

TEST_F(Importatore, InUnProgettoNuovo)
{
    const QString lista = elenco("Lavoro");
    promemoria(lista, "uno");
    promemoria(lista, "due");
    const auto esito = aspetta(importatore.importa(lista, "Lavoro", "#00FF00"));
    ASSERT_TRUE(esito.progetto);
    EXPECT_EQ(esito.progetto->nome, "Lavoro");
    EXPECT_EQ(esito.progetto->coloreHex, "#00FF00");
    EXPECT_EQ(esito.importati, 2);
}

TEST_F(Importatore, UnProgettoSparitoOUnSalvataggioFallitoNonImportano)
{
    const QString lista = elenco("Lavoro");
    const QString vuota = elenco("Vuota");
    promemoria(lista, "uno");
    auto sparito = progetto("Sparito");
    salva();
    // The test still holds the object after the store has deleted it, as a window with an old
    // choice would.
    contesto().cancella(sparito);
    salva();
    EXPECT_EQ(errorePromemoriaDi([&] { aspetta(importatore.importa(lista, sparito)); }),
              ErrorePromemoria::importazioneNonSalvata("il progetto scelto non c'è più."));
    // An empty list gives 0 even for a deleted project: the project matters only when there is
    // something to save.
    EXPECT_EQ(aspetta(importatore.importa(vuota, sparito)), 0);

    auto casa = progetto("Casa");
    salva();
    fallisciSalvataggio();
    const auto errore = errorePromemoriaDi([&] { aspetta(importatore.importa(lista, casa)); });
    ASSERT_TRUE(errore);
    EXPECT_EQ(errore->caso(), ErrorePromemoria::Caso::importazioneNonSalvata);
    EXPECT_EQ(errore->dettaglio(), archivio.ultimoErrore());
    // A failed save must take back the tasks already attached to the project in memory, not just
    // report the error.
    EXPECT_TRUE(casa->compiti().empty());
    fallisciSalvataggio();
    EXPECT_EQ(errorePromemoriaDi([&] { aspetta(importatore.importa(lista, "Nuovo", "#2F7DE1")); }),
              ErrorePromemoria::importazioneNonSalvata(*archivio.ultimoErrore()));
    // The new project goes away along with its tasks; only "Casa" is left.
    EXPECT_EQ(contesto().tutti<Progetto>().size(), 1);
}

TEST_F(Importatore, QuelliToltiDallaPuliziaContanoComeImportati)
{
    auto memoria = std::make_shared<MemoriaInRAM>();
    archivio.memoriaPulizia = memoria;
    const QString lista = elenco("Lavoro");
    const QString pulito = promemoria(lista, "vecchio");
    // The identifier is in the cleaning's memory and no task has it. The preview still counts the
    // reminder as already here, so a task that was cleared away doesn't return with the next
    // import.
    memoria->scrivi(pulito, "pulizia.promemoriaID");
    EXPECT_EQ(aspetta(importatore.anteprima(lista)), (AnteprimaImportazione{0, 1, 0, {}}));
}

TEST_F(Importatore, IGuastiDiPromemoriaPassanoComeSono)
{
    const QString lista = elenco("Lavoro");
    agenda.banca->guasti().aggiungi(Operazione::leggi, Errore(CodiceErrore::interno));
    EXPECT_EQ(errorePromemoriaDi([&] { aspetta(importatore.anteprima(lista)); }), ErrorePromemoria::nonLetto());
    // Without permission, reading the lists throws, while asking for access answers false.
    agenda.banca->impostaAccesso(prova::kolva, TipoEntita::promemoria, StatoAccesso::negato);
    EXPECT_EQ(errorePromemoriaDi([&] { importatore.elenchiImportabili(); }), ErrorePromemoria::permessoNegato());
    EXPECT_FALSE(aspetta(importatore.chiediAccesso()));
}

TEST_F(Importatore, UnArchivioIlleggibileNonImportaNiente)
{
    const QString lista = elenco("Lavoro");
    promemoria(lista, "uno");
    // Unlike the bank's failures above, this one comes from the store and has no fixed type here;
    // what counts is that the preview doesn't return numbers.
    contesto().fallisciLetture(1);
    EXPECT_THROW(aspetta(importatore.anteprima(lista)), std::exception);
}

} // namespace
