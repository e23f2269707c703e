/*
 * Checks the work strip of a project: which templates it offers, whether it has tasks, and how
 * setting or removing a date moves the deadlines tied to it. The fixture saves one video project
 * and counts saves through an archive observer, so tests can tell a real change from a no-op. A
 * strip is built from the project's id and goes on answering from the current archive, which lets
 * a test keep one strip while data changes under it.
 */
#include "Zelbrani/ModelliVista/ModelloFasciaLavoro.h"

#include "Supporto/ArchivioProva.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QTimeZone>

namespace {

// Rome wall-clock time turned into UTC, with the year first among the arguments.
QDateTime aRoma(int anno, int mese, int giorno, int ora)
{
    return QDateTime(QDate(anno, mese, giorno), QTime(ora, 0), QTimeZone("Europe/Rome")).toUTC();
}

class FasciaProva : public ArchivioProva {
protected:
    FasciaProva()
    {
        adesso = aRoma(2026, 3, 13, 10);
        // The observer is in place before the first salva(), so that save is counted too; the
        // counter goes back to zero at the end and tests start from a clean count.
        archivio.aggiungiOsservatore(conta);
        lavoro = progetto("Matrimonio");
        lavoro->tipoRaw = "video";
        salva();
        salvataggi = 0;
    }
    // Clock, calendar and language are handed over as functions. The first two read the fixture's
    // fields when called; lingua is captured by value because the parameter is gone once this
    // method returns.
    ModelloFasciaLavoro fascia(TipoLavoro tipo = TipoLavoro::video, LinguaModelli lingua = LinguaModelli::italiano)
    {
        return ModelloFasciaLavoro(
            archivio, vista, lavoro->id, tipo, [this] { return adesso; }, [this] { return calendario; },
            [lingua] { return lingua; });
    }
    static QStringList nomi(const std::vector<ModelloLavoro>& modelli)
    {
        QStringList n;
        for (const auto& m : modelli)
            n << m.nome;
        return n;
    }
    // Ties the task to the shooting date with an offset in days. The deadline starts at 1 January
    // 2026, a day that no offset used here produces, so a test can see whether the task was moved
    // or left alone.
    std::shared_ptr<Compito> ancorato(const QString& titolo, int giorni, bool fatto = false)
    {
        auto c = compito(titolo, lavoro);
        c->relativoA = "riprese";
        c->relativoGiorni = giorni;
        c->fatto = fatto;
        c->scadenza = aRoma(2026, 1, 1, 12);
        return c;
    }

    PreferenzeVista vista{std::make_shared<MemoriaInRAM>()};
    int salvataggi = 0;
    std::shared_ptr<OsservatoreProva> conta =
        std::make_shared<OsservatoreProva>("conta", nullptr, [this](Archivio&) { ++salvataggi; });
    std::shared_ptr<Progetto> lavoro;
};

TEST_F(FasciaProva, ModelliPerTipoELingua)
{
    // The order of the names is part of the check, since front() is used elsewhere as the first
    // template offered.
    EXPECT_EQ(nomi(fascia(TipoLavoro::video).modelliDiPartenza()), (QStringList{"Video", "Evento con riprese"}));
    EXPECT_EQ(nomi(fascia(TipoLavoro::foto).modelliDiPartenza()),
              (QStringList{"Catalogo prodotti", "Lavoro foto", "Evento con riprese"}));
    EXPECT_EQ(nomi(fascia(TipoLavoro::foto, LinguaModelli::inglese).modelliDiPartenza()),
              (QStringList{"Product catalog", "Photo job", "Event coverage"}));
    EXPECT_EQ(nomi(fascia(TipoLavoro::video, LinguaModelli::inglese).modelliDiPartenza()),
              (QStringList{"Video", "Event coverage"}));
    EXPECT_EQ(ModelloFasciaLavoro::suggerimentoModello(fascia().modelliDiPartenza().front()),
              QString::fromUtf8("Crea i task di «Video», con le scadenze che seguono le date di riprese e consegna"));
}

TEST_F(FasciaProva, LOffertaFinoAlPrimoTaskVivoAncheFatto)
{
    // The same strip is asked three times, so haTask() must look at the current tasks and not at
    // those present when it was built. A done task counts; a deleted one does not.
    auto f = fascia();
    EXPECT_FALSE(f.haTask());
    auto c = compito("Fatto", lavoro);
    c->fatto = true;
    salva();
    EXPECT_TRUE(f.haTask());
    archivio.cancella(c->id);
    EXPECT_FALSE(f.haTask());
}

TEST_F(FasciaProva, IMieiModelliInOrdine)
{
    auto f = fascia();
    EXPECT_TRUE(f.modelliMiei().empty());
    // The list is changed after the strip was built, and modelliMiei() must show it. The name
    // holds markup characters, which must not stop its single step from becoming a task.
    vista.impostaModelliMiei(
        {ModelloLavoro{"a1", "Mio & <b>lavoro</b>", {PassoModello{"Uno", std::nullopt, 0, false}}}});
    ASSERT_EQ(f.modelliMiei().size(), 1u);
    f.applica(f.modelliMiei().front());
    ASSERT_EQ(lavoro->compiti().size(), 1u);
    EXPECT_EQ(lavoro->compiti().front()->titolo, "Uno");
    EXPECT_TRUE(f.haTask());
}

TEST_F(FasciaProva, ChipSenzaDataEConData)
{
    auto f = fascia();
    EXPECT_EQ(f.data(DataChiave::riprese), std::nullopt);
    EXPECT_EQ(ModelloFasciaLavoro::etichettaVuota(DataChiave::riprese), "+ Riprese");
    EXPECT_EQ(f.suggerimento(DataChiave::riprese), "Aggiungi la data di riprese (facoltativa)");
    EXPECT_EQ(f.testoConferma(DataChiave::riprese), "Metti la data");
    // With no date saved, the picker starts from today by the fixed clock; once one is saved it
    // starts from that date, as checked at the end.
    EXPECT_EQ(f.sceltaIniziale(DataChiave::riprese), QDate(2026, 3, 13));
    f.metti(DataChiave::consegna, QDate(2027, 1, 8));
    // A chosen day is stored as noon in Rome, here 11:00 UTC. Midnight in Rome would fall on the
    // previous day in UTC.
    EXPECT_EQ(lavoro->consegna, aRoma(2027, 1, 8, 12));
    EXPECT_EQ(f.testoData(DataChiave::consegna), "ven 8 gen 2027");
    EXPECT_EQ(f.suggerimento(DataChiave::consegna), "Cambia o togli la data di consegna");
    EXPECT_EQ(f.testoConferma(DataChiave::consegna), "Cambia");
    EXPECT_EQ(f.sceltaIniziale(DataChiave::consegna), QDate(2027, 1, 8));
}

TEST_F(FasciaProva, CambiaSulGiornoSalvatoNonSalva)
{
    auto f = fascia();
    f.metti(DataChiave::riprese, QDate(2026, 4, 18));
    EXPECT_EQ(salvataggi, 1);
    // Confirming the day already saved must not reach the archive, so the counter stays at 1.
    f.metti(DataChiave::riprese, QDate(2026, 4, 18));
    EXPECT_EQ(salvataggi, 1);
}

TEST_F(FasciaProva, TogliereLasciaLeScadenzeRimetterleSpostaGliAperti)
{
    auto aperto = ancorato("Montaggio", 5);
    auto fatto = ancorato("Sopralluogo", -2, true);
    salva();
    auto f = fascia();
    f.metti(DataChiave::riprese, QDate(2026, 4, 18));
    // 18 April plus 5 days is 23 April. The done task has an offset of -2, which would give 16
    // April, but finished work keeps its old deadline.
    EXPECT_EQ(aperto->scadenza, aRoma(2026, 4, 23, 12));
    EXPECT_EQ(fatto->scadenza, aRoma(2026, 1, 1, 12));
    // Removing the date clears it on the project only. The task keeps both its deadline and its
    // link to "riprese", and that link is what lets the next date move it: 2 May plus 5 days is 7
    // May.
    f.togli(DataChiave::riprese);
    EXPECT_EQ(lavoro->riprese, std::nullopt);
    EXPECT_EQ(aperto->scadenza, aRoma(2026, 4, 23, 12));
    EXPECT_EQ(aperto->relativoA, "riprese");
    f.metti(DataChiave::riprese, QDate(2026, 5, 2));
    EXPECT_EQ(aperto->scadenza, aRoma(2026, 5, 7, 12));
    EXPECT_EQ(fatto->scadenza, aRoma(2026, 1, 1, 12));
}

TEST_F(FasciaProva, ModelloSenzaDatePoiLaDataDaLeScadenze)
{
    auto f = fascia();
    f.applica(f.modelliDiPartenza().front());
    // The list holds pointers to the tasks, so the second loop sees the deadlines that metti()
    // writes after this line.
    const auto compiti = lavoro->compiti();
    ASSERT_FALSE(compiti.empty());
    for (const auto& c : compiti)
        EXPECT_EQ(c->scadenza, std::nullopt) << c->titolo.toStdString();
    f.metti(DataChiave::riprese, QDate(2026, 4, 18));
    int conScadenza = 0;
    // Adds 1 for a task that is tied to the shooting date and now has a deadline. Tasks tied to
    // something else are left out of the count, and at least one match is required.
    for (const auto& c : compiti)
        conScadenza += c->relativoA == "riprese" && c->scadenza.has_value();
    EXPECT_GT(conScadenza, 0);
}

TEST_F(FasciaProva, SalvataggioFallitoLasciaTutto)
{
    auto f = fascia();
    fallisciSalvataggio();
    f.metti(DataChiave::riprese, QDate(2026, 4, 18));
    // After a failed save the new date must not linger in memory: the strip reads as before, and
    // the error is found in ultimoErrore().
    EXPECT_EQ(f.data(DataChiave::riprese), std::nullopt);
    EXPECT_TRUE(archivio.ultimoErrore().has_value());
    // Armed again so that applying a template fails as well; none of its tasks may remain.
    fallisciSalvataggio();
    f.applica(f.modelliDiPartenza().front());
    EXPECT_FALSE(f.haTask());
}

TEST_F(FasciaProva, ProgettoCancellatoNonCambiaNiente)
{
    auto f = fascia();
    contesto().cancella(lavoro);
    salva();
    // Clears the count left by saving the deletion, so any later save would come from the three
    // calls below. The strip was built while the project existed, and each call must do nothing
    // once its id no longer leads to one.
    salvataggi = 0;
    f.metti(DataChiave::riprese, QDate(2026, 4, 18));
    f.togli(DataChiave::consegna);
    f.applica(ModelloLavoro{"x", "X", {PassoModello{"Uno", std::nullopt, 0, false}}});
    EXPECT_EQ(salvataggi, 0);
    EXPECT_FALSE(f.haTask());
}

} // namespace
