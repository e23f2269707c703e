/*
 * Plays a user moving deadlines in the calendar and checks what the mirror does with them: it
 * adopts the new date into the store, lists the move with the date before it, and can undo or hide
 * it. One fixture covers a plain task, the other a project's key dates with a task anchored to
 * them. Each starts the mirror on saved data and then zeroes the spy, so writes seen in a test
 * come after that first pass. The parameterised cases at the end check the conversion from event
 * to deadline alone, without store or mirror.
 */
#include "SpecchioProva.h"

#include "Supporto/ArchivioProva.h"
#include "ZelbraniKit/Calendario/ScadenzaDaEvento.h"

using agenda::StatoAccesso;

namespace {

class Spostamenti : public SpecchioProva {
protected:
    // A task due 10 March at 15:00, already in the calendar.
    Spostamenti()
    {
        preventivo = compito("Preventivo", progetto("Casa"), aRoma(2026, 3, 10, 15), true);
        // Saving comes before the start so that the first pass finds the task and gives it an
        // event; idEvento() dereferences that id without checking.
        salva();
        avvia();
        spia->azzera();
    }

    QString idEvento() const { return *preventivo->eventoCalendarioID; }

    std::shared_ptr<Compito> preventivo;
};

TEST_F(Spostamenti, TrascinatoDueVolteEAnnullatoTornaAllaPrimaData)
{
    trascina(idEvento(), aRoma(2026, 3, 12, 9, 30));
    specchio->aggiorna();
    EXPECT_EQ(preventivo->scadenza, aRoma(2026, 3, 12, 9, 30));
    EXPECT_TRUE(preventivo->haOra);
    ASSERT_EQ(specchio->spostamenti().size(), 1);
    const SpostamentoScadenza primo = specchio->spostamenti()[0];
    // The last two fields stay empty for a plain task; they name the key date and the project when
    // one of those is moved.
    EXPECT_EQ(primo,
              (SpostamentoScadenza{preventivo->id, "Preventivo", aRoma(2026, 3, 12, 9, 30), true,
                                   aRoma(2026, 3, 10, 15), true, std::nullopt, std::nullopt}));
    EXPECT_TRUE(spia->scritti.isEmpty()) << "the pass the adoption's save ran wrote nothing";
    EXPECT_EQ(evento(idEvento())->inizio, aRoma(2026, 3, 12, 9, 30));

    // A second move before any undo updates the same entry: the new date becomes 14 March while
    // the earlier one stays 10 March at 15:00, so a single undo goes back past both moves.
    trascina(idEvento(), aRoma(2026, 3, 14, 9, 30));
    specchio->aggiorna();
    ASSERT_EQ(specchio->spostamenti().size(), 1);
    EXPECT_EQ(specchio->spostamenti()[0].nuova, aRoma(2026, 3, 14, 9, 30));
    EXPECT_EQ(specchio->spostamenti()[0].prima, aRoma(2026, 3, 10, 15));
    EXPECT_TRUE(spia->scritti.isEmpty());

    // No aggiorna() follows: the undo has to bring the event back to 10 March by itself.
    specchio->annullaSpostamento(preventivo->id);
    EXPECT_TRUE(specchio->spostamenti().isEmpty());
    EXPECT_EQ(preventivo->scadenza, aRoma(2026, 3, 10, 15));
    EXPECT_TRUE(preventivo->haOra);
    EXPECT_EQ(evento(idEvento())->inizio, aRoma(2026, 3, 10, 15)) << "the save's pass writes it back";
    EXPECT_TRUE(specchio->spostamenti().isEmpty()) << "and takes that for no move";
}

// Entries are ordered by their latest move, not their first. The moves run Preventivo, Bollo,
// Preventivo, so the third one puts Preventivo behind Bollo.
TEST_F(Spostamenti, DueCompitiSpostatiSiElencanoDalPiuVecchio)
{
    auto altroCompito = compito("Bollo", nullptr, aRoma(2026, 3, 20, 12), false);
    // Saved first so that Bollo has an event id by the time it is dereferenced below.
    salva();
    trascina(idEvento(), aRoma(2026, 3, 12, 9, 30));
    specchio->aggiorna();
    trascinaAlGiorno(*altroCompito->eventoCalendarioID, {2026, 3, 21});
    specchio->aggiorna();
    trascina(idEvento(), aRoma(2026, 3, 13, 9, 30));
    specchio->aggiorna();
    ASSERT_EQ(specchio->spostamenti().size(), 2);
    EXPECT_EQ(specchio->spostamenti()[0].id, altroCompito->id);
    EXPECT_EQ(specchio->spostamenti()[1].id, preventivo->id);
}

TEST_F(Spostamenti, DaOrarioAGiornoInteroEIndietro)
{
    trascinaAlGiorno(idEvento(), {2026, 3, 20});
    specchio->aggiorna();
    // An all-day event carries no time, so the deadline becomes noon in Rome, with haOra false to
    // mark that the hour means nothing.
    EXPECT_EQ(preventivo->scadenza, aRoma(2026, 3, 20, 12));
    EXPECT_FALSE(preventivo->haOra);
    EXPECT_TRUE(spia->scritti.isEmpty());

    // Written by hand because trascina() leaves tuttoIlGiorno as it finds it, and this step has to
    // turn an all-day event back into a timed one.
    agenda::Evento e = *evento(idEvento());
    e.tuttoIlGiorno = false;
    e.giornoInizio = e.giornoFine = QDate();
    e.inizio = aRoma(2026, 3, 21, 11);
    e.fine = e.inizio.addSecs(3600);
    altro.scrivi(e);
    specchio->aggiorna();
    EXPECT_EQ(preventivo->scadenza, aRoma(2026, 3, 21, 11));
    EXPECT_TRUE(preventivo->haOra);
    ASSERT_EQ(specchio->spostamenti().size(), 1);
    EXPECT_EQ(specchio->spostamenti()[0].prima, aRoma(2026, 3, 10, 15));
    // Whether the first date had a time is kept too. Without it, an undo after the all-day step
    // could not tell 15:00 from a bare day.
    EXPECT_TRUE(specchio->spostamenti()[0].primaHaOra);
}

TEST_F(Spostamenti, NascondereLasciaLaDataAdottata)
{
    trascina(idEvento(), aRoma(2026, 3, 12, 9, 30));
    specchio->aggiorna();
    // Hiding drops the entry and keeps 12 March, where an undo would have restored 10 March.
    specchio->nascondiSpostamento(preventivo->id);
    EXPECT_TRUE(specchio->spostamenti().isEmpty());
    EXPECT_EQ(preventivo->scadenza, aRoma(2026, 3, 12, 9, 30));
}

TEST_F(Spostamenti, AnnullareDopoCheIlCompitoEAndatoToglieSoloLaVoce)
{
    trascina(idEvento(), aRoma(2026, 3, 12, 9, 30));
    specchio->aggiorna();
    archivio->cancella(preventivo);
    // Taken after the deletion, so the comparison covers only what the undo does: it must neither
    // bring the task back nor touch anything else.
    const auto prima = StatoArchivio::di(archivio->contesto());
    specchio->annullaSpostamento(preventivo->id);
    EXPECT_TRUE(specchio->spostamenti().isEmpty());
    EXPECT_EQ(StatoArchivio::di(archivio->contesto()), prima);
    // An id that was never listed must be ignored; the test passes here simply by not failing.
    specchio->annullaSpostamento(QUuid::createUuid());
}

TEST_F(Spostamenti, UnaScadenzaToltaDallAnnulloSeNonCeraPrima)
{
    // The deadline is cleared through the store, not by a drag. Its event goes with it, and an
    // undo for that id must not bring 10 March back.
    archivio->modificaEScrivi(preventivo, std::nullopt, nullptr, SceltaScadenza::togli(), false, std::nullopt);
    EXPECT_TRUE(eventiScadenze().isEmpty());
    specchio->annullaSpostamento(preventivo->id);
    EXPECT_EQ(preventivo->scadenza, std::nullopt);
}

class SpostamentiChiave : public SpecchioProva {
protected:
    SpostamentiChiave()
    {
        matrimonio = lavoro("Matrimonio", aRoma(2026, 5, 2, 12), aRoma(2026, 6, 1, 12));
        // 29 May is already three days before the 1 June delivery, so the task starts in step with
        // its anchor.
        album = compito("Album", matrimonio, aRoma(2026, 5, 29, 12), false);
        album->relativoA = raw(DataChiave::consegna);
        album->relativoGiorni = -3;
        salva();
        avvia();
        spia->azzera();
    }

    std::shared_ptr<Progetto> matrimonio;
    std::shared_ptr<Compito> album;
};

TEST_F(SpostamentiChiave, UnaConsegnaSpostataPortaConSeITaskAncorati)
{
    // A key date has no id of its own in the list, so one is derived from the project's id and the
    // key; the undo below takes that same id.
    const QUuid id = SpostamentoScadenza::idChiave(matrimonio->id, DataChiave::consegna);
    trascinaAlGiorno(*matrimonio->eventoConsegna, {2026, 6, 5});
    specchio->aggiorna();
    EXPECT_EQ(matrimonio->consegna, aRoma(2026, 6, 5, 12));
    EXPECT_EQ(album->scadenza, aRoma(2026, 6, 2, 12)) << "the anchored task follows";
    // Only the delivery is listed. The task moved as a consequence, from 29 May to 5 June minus 3
    // days, which is 2 June, so it gets no entry of its own.
    ASSERT_EQ(specchio->spostamenti().size(), 1);
    EXPECT_EQ(specchio->spostamenti()[0],
              (SpostamentoScadenza{id, "Consegna · Matrimonio", aRoma(2026, 6, 5, 12), false, aRoma(2026, 6, 1, 12),
                                   false, DataChiave::consegna, matrimonio->id}));
    ASSERT_EQ(spia->scritti.size(), 1) << "the key date's event stays where it was dragged";
    EXPECT_EQ(spia->scritti[0].titolo, "Album · Matrimonio");
    EXPECT_EQ(eventoDi(*album)->giornoInizio, QDate(2026, 6, 2));

    trascinaAlGiorno(*matrimonio->eventoConsegna, {2026, 6, 8});
    specchio->aggiorna();
    ASSERT_EQ(specchio->spostamenti().size(), 1);
    EXPECT_EQ(specchio->spostamenti()[0].prima, aRoma(2026, 6, 1, 12));

    // Undoing the delivery is enough to return the task to 29 May, since its date is worked out
    // again from the anchor.
    specchio->annullaSpostamento(id);
    EXPECT_EQ(matrimonio->consegna, aRoma(2026, 6, 1, 12));
    EXPECT_EQ(album->scadenza, aRoma(2026, 5, 29, 12));
    EXPECT_EQ(evento(*matrimonio->eventoConsegna)->giornoInizio, QDate(2026, 6, 1));
    EXPECT_TRUE(specchio->spostamenti().isEmpty());
}

TEST_F(SpostamentiChiave, LeDueChiaviHannoIdentificativiPropriDiversiDalProgetto)
{
    const QUuid riprese = SpostamentoScadenza::idChiave(matrimonio->id, DataChiave::riprese);
    const QUuid consegna = SpostamentoScadenza::idChiave(matrimonio->id, DataChiave::consegna);
    EXPECT_NE(riprese, consegna);
    EXPECT_NE(riprese, matrimonio->id);
    EXPECT_EQ(riprese.toRfc4122().left(15), matrimonio->id.toRfc4122().left(15));
    // The first 15 bytes are the project's and the last is XORed with a mask per key: a final 0x10
    // becomes 0x4A for riprese and 0xB5 for consegna. The masks differ and neither is zero, so the
    // three ids can't coincide. The casts matter because a plain char may be signed, and bytes
    // from 0x80 up would then compare as negative.
    EXPECT_EQ(quint8(riprese.toRfc4122()[15]), quint8(matrimonio->id.toRfc4122()[15]) ^ 0x5A);
    EXPECT_EQ(quint8(consegna.toRfc4122()[15]), quint8(matrimonio->id.toRfc4122()[15]) ^ 0xA5);

    trascinaAlGiorno(*matrimonio->eventoRiprese, {2026, 5, 3});
    specchio->aggiorna();
    ASSERT_EQ(specchio->spostamenti().size(), 1);
    EXPECT_EQ(specchio->spostamenti()[0].id, riprese);
    EXPECT_EQ(specchio->spostamenti()[0].titolo, "Riprese · Matrimonio");
}

TEST_F(SpostamentiChiave, AnnullareDopoCheIlProgettoEAndatoToglieSoloLaVoce)
{
    const QUuid id = SpostamentoScadenza::idChiave(matrimonio->id, DataChiave::consegna);
    trascinaAlGiorno(*matrimonio->eventoConsegna, {2026, 6, 5});
    specchio->aggiorna();
    archivio->contesto().cancella(matrimonio);
    salva();
    // Taken after the save, so any change made by the pass that the save sets off is already in
    // the snapshot and not blamed on the undo.
    const auto prima = StatoArchivio::di(archivio->contesto());
    specchio->annullaSpostamento(id);
    EXPECT_TRUE(specchio->spostamenti().isEmpty());
    EXPECT_EQ(StatoArchivio::di(archivio->contesto()), prima);
}

// One row of the conversion table; an empty `scadenza` means the event must yield no deadline at
// all.
struct CasoData {
    const char* nome;
    EventoScadenza evento;
    std::optional<ScadenzaDaEvento::Scadenza> scadenza;
};

// GoogleTest finds this by argument-dependent lookup, so it has to share a namespace with
// CasoData; failures then show the case's name instead of raw bytes.
void PrintTo(const CasoData& c, std::ostream* os)
{
    *os << c.nome;
}

// Rome wall time in 2026, returned in UTC: noon on 20 March gives 11:00, while 3:00 on 29 March,
// already in summer time, gives 01:00.
QDateTime roma(int m, int g, int h, int min = 0)
{
    return QDateTime(QDate(2026, m, g), QTime(h, min), QTimeZone("Europe/Rome")).toUTC();
}

class DataDaEvento : public ::testing::TestWithParam<CasoData> { };

TEST_P(DataDaEvento, MezzogiornoPerIlGiornoInteroLInizioPerLOrario)
{
    EXPECT_EQ(ScadenzaDaEvento::nuova(GetParam().evento, Calendario(QTimeZone("Europe/Rome"))), GetParam().scadenza);
}

// On 29 March 2026 Rome's clocks jump from 2:00 to 3:00, so 2:30 does not exist; the expected
// result is 3:00, the first moment after the gap, and not 3:30. The year 12000 case expects no
// deadline instead of a clamped date.
INSTANTIATE_TEST_SUITE_P(Eventi, DataDaEvento,
                         ::testing::Values(CasoData{"giorno intero",
                                                    {"A", {2026, 3, 20}, std::nullopt, {}, std::nullopt},
                                                    ScadenzaDaEvento::Scadenza{roma(3, 20, 12), false}},
                                           CasoData{"orario",
                                                    {"A", {2026, 3, 20}, QTime(9, 30), {}, std::nullopt},
                                                    ScadenzaDaEvento::Scadenza{roma(3, 20, 9, 30), true}},
                                           CasoData{"orario saltato",
                                                    {"A", {2026, 3, 29}, QTime(2, 30), {}, std::nullopt},
                                                    ScadenzaDaEvento::Scadenza{roma(3, 29, 3), true}},
                                           CasoData{"giorno fuori dal calendario",
                                                    {"A", QDate(12000, 1, 1), std::nullopt, {}, std::nullopt},
                                                    std::nullopt}));

} // namespace
