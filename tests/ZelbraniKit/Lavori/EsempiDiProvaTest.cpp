/*
 * Fills an archive with the sample data and checks the resulting projects, tasks and unsorted
 * entries in Italian and in English. The language is the test parameter, so one table of expected
 * rows serves both runs. Tasks are read back project by project in manual order and matched to the
 * table by position, so moving a row there changes what is checked. Two further tests make a
 * chosen save fail and check what the filling still leaves behind.
 */
#include "Supporto/ArchivioProva.h"

#include "ZelbraniKit/Lavori/EsempiDiProva.h"

#include <gtest/gtest.h>

namespace {

// Takes Rome wall-clock time and returns UTC. The offset depends on the date: noon on 12 March is
// 11:00 UTC, noon on 7 April is 10:00 UTC. The default is noon because deadlines without a time
// are expected at midday in Rome.
QDateTime roma(int m, int g, int h = 12)
{
    return QDateTime(QDate(2026, m, g), QTime(h, 0), QTimeZone("Europe/Rome")).toUTC();
}

// progetto is an index into the projects as the archive lists them, and an empty string stands for
// no note or no label. When haOra is false, the hour in scadenza is just the noon placeholder.
struct CompitoAtteso {
    int progetto;
    const char* italiano;
    const char* inglese;
    std::optional<QDateTime> scadenza;
    bool haOra;
    const char* notaIt;
    const char* notaEn;
    const char* provenienza;
    const char* colore;
};

// The fixture's today is Friday 13 March 2026 in Rome; summer time starts on the 29th.
const CompitoAtteso compitiAttesi[] = {
    {0, "Confermare la scaletta con gli sposi", "Confirm the timeline with the couple", roma(3, 12), false, "", "",
     "mac", "rosso"},
    {0, "Mandare la proposta dell'album ai Valdessi", "Send the album proposal to the Valdessis", roma(3, 18), false,
     "Prima confermare il formato.", "Confirm the size first.", "iphone", ""},
    {0, "Preparare lista attrezzatura", "Prepare the equipment list", std::nullopt, false, "", "", "mac", ""},
    {0, "Chiedere l'acconto agli sposi", "Ask the couple for the deposit", roma(3, 28), false,
     "30% del totale, con il numero del preventivo nella causale.",
     "30% of the total, with the quote number in the payment reference.", "mac", "verde"},
    {0, "Prenotare il secondo fotografo", "Book the second photographer", roma(4, 7), false,
     "Dalle 14 alle 22, ritrovo in chiesa.", "From 2 pm to 10 pm, meet at the church.", "mac", "blu"},
    {0, "Fattura del videomaker", "Videographer's invoice", roma(5, 3), false, "", "", "mac", ""},
    {1, "Consegnare le foto del catalogo", "Deliver the catalogue photos", roma(3, 15), false, "", "", "mac", ""},
    {1, "Chiamata con il cliente", "Call with the client", roma(3, 21, 15), true, "", "", "mac", ""},
    {2, "Aggiornare il portfolio", "Update the portfolio", std::nullopt, false, "", "", "mac", ""},
    {2, "Scrivere la pagina contatti", "Write the contact page", std::nullopt, false, "", "", "mac", ""},
};

class EsempiDiProvaTest : public ArchivioProva, public ::testing::WithParamInterface<LinguaModelli> {
protected:
    bool inglese() const { return GetParam() == LinguaModelli::inglese; }
    QString testo(const char* it, const char* en) const { return QString::fromUtf8(inglese() ? en : it); }

    // Lines up the tasks as the expected table does: projects in archive order, then ordineManuale
    // within a project. std::sort doesn't keep ties in place, so the result is defined only while
    // tasks of one project have distinct ordineManuale values.
    std::vector<std::shared_ptr<Compito>> compitiInOrdine()
    {
        std::vector<std::shared_ptr<Compito>> tutti;
        for (const auto& p : archivio.tuttiIProgetti()) {
            auto compiti = p->compiti();
            std::sort(compiti.begin(), compiti.end(),
                      [](auto& a, auto& b) { return a->ordineManuale < b->ordineManuale; });
            tutti.insert(tutti.end(), compiti.begin(), compiti.end());
        }
        return tutti;
    }
};

TEST_P(EsempiDiProvaTest, InsiemeCompleto)
{
    EsempiDiProva::riempi(archivio, GetParam());

    const auto progetti = archivio.tuttiIProgetti();
    ASSERT_EQ(progetti.size(), 3u);
    const QStringList nomi = {testo("Matrimonio Valdessi", "Valdessi wedding"),
                              testo("Catalogo primavera", "Spring catalogue"),
                              testo("Sito personale", "Personal website")};
    const QStringList sigle = {"VLD", "CAT", testo("sito", "site")};
    const QStringList colori = {"#2F7DE1", "#5D6B7A", "#D65A8F"};
    for (std::size_t i = 0; i < progetti.size(); ++i) {
        EXPECT_EQ(progetti[i]->nome, nomi[i]);
        EXPECT_EQ(progetti[i]->abbreviazioni, QStringList{sigle[i]});
        EXPECT_EQ(progetti[i]->coloreHex, colori[i]);
        EXPECT_EQ(progetti[i]->tipoRaw, "");
        EXPECT_EQ(progetti[i]->riprese, std::nullopt);
        EXPECT_EQ(progetti[i]->consegna, std::nullopt);
        EXPECT_EQ(progetti[i]->condiviso(), i == 0);
    }
    EXPECT_EQ(progetti[0]->elencoCondiviso, "Kolva · " + nomi[0]);
    EXPECT_EQ(progetti[0]->elencoCondivisoID, "esempio");

    const auto compiti = compitiInOrdine();
    ASSERT_EQ(compiti.size(), std::size(compitiAttesi));
    for (std::size_t i = 0; i < compiti.size(); ++i) {
        const auto& c = *compiti[i];
        const auto& a = compitiAttesi[i];
        EXPECT_EQ(c.progetto(), progetti[a.progetto]);
        EXPECT_EQ(c.titolo, testo(a.italiano, a.inglese));
        EXPECT_EQ(c.scadenza, a.scadenza) << a.italiano;
        EXPECT_EQ(c.haOra, a.haOra);
        EXPECT_EQ(c.nota, testo(a.notaIt, a.notaEn));
        EXPECT_EQ(c.provenienzaRaw, a.provenienza);
        EXPECT_EQ(c.coloreRaw, a.colore) << a.italiano;
        EXPECT_EQ(c.relativoA, "");
        EXPECT_EQ(c.ruoloRaw, "");
        EXPECT_EQ(c.aspettoDal, std::nullopt);
        EXPECT_EQ(c.checklistJSON, "");
        EXPECT_FALSE(c.fatto);
    }

    const auto voci = archivio.daSmistare();
    ASSERT_EQ(voci.size(), 2u);
    const QStringList testi = {testo("Chiedere al cliente le specifiche del catalogo entro venerdì",
                                     "Ask the client for the catalogue specs by Friday"),
                               testo("Foto di backstage per il sito e per i Valdessi",
                                     "Backstage photos for the website and for the Valdessis")};
    const QStringList provenienze = {"iphone", "mac"};
    // The order of the entries isn't part of the check, so they are found by their text. indexOf
    // gives -1 for an unknown text, and the ASSERT stops before that could index provenienze.
    for (const auto& v : voci) {
        const auto i = testi.indexOf(v->testo);
        ASSERT_GE(i, 0) << v->testo.toStdString();
        EXPECT_EQ(v->provenienzaRaw, provenienze[i]);
        EXPECT_FALSE(v->smistata);
        EXPECT_EQ(v->promemoriaID, std::nullopt);
        EXPECT_EQ(v->scadenzaPromemoria, std::nullopt);
        EXPECT_FALSE(v->scadenzaPromemoriaHaOra);
        EXPECT_EQ(v->arrivataIl, adesso);
    }
    EXPECT_EQ(archivio.ultimoErrore(), std::nullopt);

    // nomi gives catalogue, wedding and website, then their abbreviations in the same order, which
    // differs from the archive order. The three titles must equal those of the stored tasks at
    // rows 0, 3 and 6.
    const auto n = EsempiDiProva::nomi(GetParam());
    EXPECT_EQ(n, (EsempiDiProva::Nomi{nomi[1], nomi[0], nomi[2], "CAT", "VLD", sigle[2]}));
    EXPECT_EQ(EsempiDiProva::titoloScaduto(GetParam()), compiti[0]->titolo);
    EXPECT_EQ(EsempiDiProva::titoloAcconto(GetParam()), compiti[3]->titolo);
    EXPECT_EQ(EsempiDiProva::titoloConsegna(GetParam()), compiti[6]->titolo);
}

TEST_P(EsempiDiProvaTest, ProgettoNonSalvatoSenzaCompiti)
{
    // The first save is the wedding project's. Its failure must take that project's six tasks
    // along, while the other two projects keep their 2 + 2 tasks and both entries still arrive.
    fallisciSalvataggio();
    EsempiDiProva::riempi(archivio, GetParam());

    const auto progetti = archivio.tuttiIProgetti();
    ASSERT_EQ(progetti.size(), 2u);
    EXPECT_EQ(progetti[0]->nome, testo("Catalogo primavera", "Spring catalogue"));
    EXPECT_FALSE(progetti[0]->conElenco());
    EXPECT_EQ(archivio.tuttiICompiti().size(), 4u);
    EXPECT_EQ(archivio.daSmistare().size(), 2u);
}

TEST_P(EsempiDiProvaTest, EtichettaSoloSulCompitoSalvato)
{
    // Saves: three projects, task 1, its label, tasks 2 and 3; the fourth task's fails.
    int salvataggi = 0;
    // Takes the place of the archive's save step, so it has to call salva itself or nothing would
    // be stored. The eighth call arms the failure just before saving.
    archivio.salvataggio = [&](persistenza::Contesto& c) {
        if (++salvataggi == 8)
            c.fallisciSalvataggi();
        c.salva();
    };
    EsempiDiProva::riempi(archivio, GetParam());

    const auto compiti = compitiInOrdine();
    ASSERT_EQ(compiti.size(), 9u);
    QStringList etichette;
    for (const auto& c : compiti)
        etichette << c->coloreRaw;
    // The refused fourth task is the one labelled "verde". The label must vanish with it and not
    // land on the task saved before, so row 2 stays empty and "blu" moves up from row 4 to row 3.
    EXPECT_EQ(etichette, QStringList({"rosso", "", "", "blu", "", "", "", "", ""}));
    EXPECT_EQ(compiti[3]->titolo, testo("Prenotare il secondo fotografo", "Book the second photographer"));
}

// The lambda supplies the readable end of the test name, as in InsiemeCompleto/inglese. GoogleTest
// needs these endings to be unique.
INSTANTIATE_TEST_SUITE_P(Lingue, EsempiDiProvaTest, ::testing::Values(LinguaModelli::italiano, LinguaModelli::inglese),
                         [](const auto& caso) {
                             return caso.param == LinguaModelli::inglese ? "inglese" : "italiano";
                         });

} // namespace
