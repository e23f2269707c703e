/*
 * Checks the texts, colours and border of a project card. A helper builds the card from a state, a
 * place and a list of open tasks, taking the first task as the next thing to do and the list's
 * size as the count. The tests then compare the footer, the place in its written and spoken forms,
 * the nearest due date and the highlight of a drop target. All of them use the same fixed moment
 * in Rome time, so day words and overdue colours do not depend on when they run.
 */
#include "Zelbrani/ModelliVista/ModelloSchedaProgetto.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

const Calendario& roma()
{
    static const Calendario calendario{QTimeZone("Europe/Rome")};
    return calendario;
}

QDateTime aRoma(int giorno, int ora, int minuto = 0)
{
    return QDateTime(QDate(2026, 3, giorno), QTime(ora, minuto), QTimeZone("Europe/Rome")).toUTC();
}

// Ten in the morning in Rome, so a due time of 18:30 on the 13th is still ahead and the 12th is
// past.
const QDateTime adesso = aRoma(13, 10);

CompitoVista compito(const QString& titolo, std::optional<QDateTime> scadenza = std::nullopt, bool haOra = false)
{
    // Positional values again, with the waiting fields left empty: the number of waiting tasks
    // reaches the card as a separate count.
    return CompitoVista{QUuid::createUuid(),
                        titolo,
                        QUuid::createUuid(),
                        0,
                        scadenza,
                        haOra,
                        aRoma(1, 9),
                        0,
                        {},
                        std::nullopt,
                        std::nullopt,
                        {},
                        {},
                        std::nullopt,
                        0,
                        {},
                        0,
                        0};
}

ModelloSchedaProgetto scheda(StatoProgetto stato, std::optional<int> posto, std::vector<CompitoVista> aperti,
                             int attese = 0, bool bersaglio = false)
{
    VistaProgetto p{QUuid::createUuid(), "Matrimonio", "#2F7DE1",         0, stato,
                    TipoLavoro::foto,    false,        {"#2F7DE1", "Mat"}};
    // The next thing is the first task in the list, without any sorting here, so a test with
    // several tasks must put the intended one first. An empty list gives no next task.
    const std::optional<CompitoVista> prossima = aperti.empty() ? std::nullopt : std::optional(aperti.front());
    return ModelloSchedaProgetto(
        DatiScheda{p, posto, prossima, int(aperti.size()), adesso, attese, bersaglio, false, false}, roma());
}

std::vector<CompitoVista> quanti(int n)
{
    std::vector<CompitoVista> elenco;
    for (int i = 0; i < n; ++i)
        elenco.push_back(compito(QString("Task %1").arg(i)));
    return elenco;
}

} // namespace

TEST(ModelloSchedaProgetto, IlPiedePerStatoTaskEAttese)
{
    struct Caso {
        StatoProgetto stato;
        int aperti;
        int attese;
        QString piede;
    };
    // An active card already shows one task, so its footer counts the others: 5 open give "altri 4
    // task", and 2 give the singular "altro 1 task". A paused card counts every open task, so 1 is
    // "1 task fermo" and 0 takes the plural. The waiting part is added only when its count is
    // above 0.
    const std::vector<Caso> casi{
        {StatoProgetto::attivo, 0, 0, "nessun task"},
        {StatoProgetto::attivo, 1, 0, "nessun altro task"},
        {StatoProgetto::attivo, 2, 0, "altro 1 task"},
        {StatoProgetto::attivo, 3, 0, "altri 2 task"},
        {StatoProgetto::attivo, 5, 0, "altri 4 task"},
        {StatoProgetto::attivo, 0, 3, "nessun task · 3 in attesa"},
        {StatoProgetto::attivo, 2, 1, "altro 1 task · 1 in attesa"},
        {StatoProgetto::inPausa, 0, 0, "0 task fermi"},
        {StatoProgetto::inPausa, 1, 0, "1 task fermo"},
        {StatoProgetto::inPausa, 4, 0, "4 task fermi"},
        {StatoProgetto::inPausa, 1, 2, "1 task fermo · 2 in attesa"},
    };
    for (const auto& caso : casi) {
        const auto m = scheda(caso.stato, 1, quanti(caso.aperti), caso.attese);
        EXPECT_EQ(m.piede(), caso.piede) << int(caso.stato) << " " << caso.aperti << " " << caso.attese;
    }
}

TEST(ModelloSchedaProgetto, IlPostoDettoEScritto)
{
    struct Caso {
        int posto;
        QString scritto;
        QString detto;
    };
    // Places are spoken as ordinal words up to ten. From the 11 tested here the spoken form
    // changes to "posto numero" with the figure, while the written form keeps the same pattern.
    const std::vector<Caso> casi{
        {1, "1°", "primo posto"},    {2, "2°", "secondo posto"},     {3, "3°", "terzo posto"},
        {4, "4°", "quarto posto"},   {5, "5°", "quinto posto"},      {6, "6°", "sesto posto"},
        {7, "7°", "settimo posto"},  {8, "8°", "ottavo posto"},      {9, "9°", "nono posto"},
        {10, "10°", "decimo posto"}, {11, "11°", "posto numero 11"},
    };
    for (const auto& caso : casi) {
        const auto m = scheda(StatoProgetto::attivo, caso.posto, {});
        EXPECT_EQ(m.testoPosto(), caso.scritto);
        EXPECT_EQ(m.accessibilePosto(), caso.detto);
    }
}

TEST(ModelloSchedaProgetto, InPausaAMetaOpacitaSenzaScadenza)
{
    // With no place to show, both the written and the spoken text give the state instead. The due
    // date is hidden and the card is drawn at half opacity, against 1.0 for an active one.
    const auto m = scheda(StatoProgetto::inPausa, std::nullopt, {});
    EXPECT_EQ(m.testoPosto(), "in pausa");
    EXPECT_EQ(m.accessibilePosto(), "in pausa");
    EXPECT_EQ(m.prossimaCosa(), "Niente da fare");
    EXPECT_TRUE(m.prossimaSecondaria());
    EXPECT_FALSE(m.mostraScadenza());
    EXPECT_EQ(m.piede(), "0 task fermi");
    EXPECT_DOUBLE_EQ(m.opacita(), 0.5);
    EXPECT_DOUBLE_EQ(scheda(StatoProgetto::attivo, 1, {}).opacita(), 1.0);
}

TEST(ModelloSchedaProgetto, LaProssimaCosaELaScadenzaPiuVicina)
{
    // A task without a due date still fills the next thing in the normal colour; it is the due
    // text that turns secondary.
    const auto senza = scheda(StatoProgetto::attivo, 1, {compito("Bozze")});
    EXPECT_EQ(senza.prossimaCosa(), "Bozze");
    EXPECT_FALSE(senza.prossimaSecondaria());
    EXPECT_EQ(senza.etichettaScadenza(), "SCADENZA PIÙ VICINA");
    EXPECT_EQ(senza.etichettaProssima(), "PROSSIMA COSA");
    EXPECT_EQ(senza.testoScadenza(), "nessuna");
    EXPECT_EQ(senza.coloreScadenza(), RuoloColore::secondario);
    EXPECT_FALSE(senza.scadenzaMarcata());

    // Due later the same day: the time is shown because haOra is true, and the colour is orange,
    // not the red of an overdue date.
    const auto oggi = scheda(StatoProgetto::attivo, 1, {compito("Consegna", aRoma(13, 18, 30), true)});
    EXPECT_EQ(oggi.testoScadenza(), "oggi 18:30");
    EXPECT_TRUE(oggi.scadenzaMarcata());
    EXPECT_EQ(oggi.coloreScadenza(), RuoloColore::arancione);
    // haOra is left false, so noon on the 12th shows as a plain day name without an hour, in red
    // because that day is past.
    const auto ieri = scheda(StatoProgetto::attivo, 1, {compito("Consegna", aRoma(12, 12))});
    EXPECT_EQ(ieri.testoScadenza(), "ieri");
    EXPECT_EQ(ieri.coloreScadenza(), RuoloColore::rosso);
}

TEST(ModelloSchedaProgetto, IlBordoDelBersaglioEIlSegnoDelLavoro)
{
    // A drop target changes both the colour and the thickness of the border, from a separator of 1
    // to an accent of 2.
    const auto bersaglio = scheda(StatoProgetto::attivo, 1, {}, 0, true);
    EXPECT_EQ(bersaglio.coloreBordo(), RuoloColore::accento);
    EXPECT_EQ(bersaglio.spessoreBordo(), 2);
    const auto altra = scheda(StatoProgetto::attivo, 1, {});
    EXPECT_EQ(altra.coloreBordo(), RuoloColore::separatore);
    EXPECT_EQ(altra.spessoreBordo(), 1);
    // Tools off: no job badge.
    EXPECT_EQ(altra.segnoLavoro(), std::nullopt);
    // auto makes a copy of the data, so the flag is changed without touching the first card, and a
    // second card is built from it. The project is a photo job in both; the flag alone makes the
    // badge appear.
    auto dati = altra.dati();
    dati.strumentiFotoVideo = true;
    EXPECT_EQ(ModelloSchedaProgetto(dati, roma()).segnoLavoro(), TipoLavoro::foto);
}
