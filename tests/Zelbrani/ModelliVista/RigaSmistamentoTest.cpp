/*
 * Checks RigaSmistamento, the editable row built from a proposal or from an inbox item and turned
 * back into a proposal by bozza(). The row keeps the day and the hour flag apart from the switch
 * that says whether there is a date, and bozza() combines them only when it is called. Further
 * tests cover row identity, rivalida(), which drops projects that no longer exist, and the
 * due-date label with its accessible text.
 */
#include "Zelbrani/ModelliVista/RigaSmistamento.h"

#include "Supporto/ArchivioProva.h"
#include "ZelbraniKit/AI/Proposte.h"

#include <QSet>

namespace {

class RigaProva : public ArchivioProva {
protected:
    QDateTime oggi() const { return calendario.inizioGiorno(adesso); }
    // The calendar's answer is dereferenced directly, so ask only for hours that exist on that day
    // of March 2026.
    QDateTime alle(int giorno, int ora) const { return *calendario.data(2026, 3, giorno, ora, 0); }
};

TEST_F(RigaProva, DaUnaPropostaERitorno)
{
    const QUuid p = QUuid::createUuid();
    // conData, giorno and haOra are what the row must hold; scadenzaLetta is what bozza() must
    // give back from them.
    struct Caso {
        const char* nome;
        PropostaBozza proposta;
        bool conData;
        QDateTime giorno;
        bool haOra;
        std::optional<QDateTime> scadenzaLetta;
    };
    // Without a date the row's day falls back to the start of today, yet the draft has no due
    // date. In the last case the row keeps 15:00 on the 16th, but with the hour flag off the draft
    // goes back to the start of that day.
    const std::vector<Caso> casi{
        {"con ora", {"Album", p, alle(16, 15), true, "n"}, true, alle(16, 15), true, alle(16, 15)},
        {"senza ora", {"Album", p, alle(16, 0), false, ""}, true, alle(16, 0), false, alle(16, 0)},
        {"ora senza data", {"Album", p, std::nullopt, true, ""}, false, oggi(), false, std::nullopt},
        {"una data con l'ora ma senza il flag",
         {"Album", p, alle(16, 15), false, ""},
         true,
         alle(16, 15),
         false,
         calendario.inizioGiorno(alle(16, 15))},
    };
    for (const auto& caso : casi) {
        const RigaSmistamento riga(caso.proposta, adesso, calendario);
        EXPECT_EQ(riga.titolo, caso.proposta.titolo) << caso.nome;
        EXPECT_EQ(riga.progettoID, caso.proposta.progettoID) << caso.nome;
        EXPECT_EQ(riga.conData, caso.conData) << caso.nome;
        EXPECT_EQ(riga.giorno, caso.giorno) << caso.nome;
        EXPECT_EQ(riga.haOra, caso.haOra) << caso.nome;
        EXPECT_TRUE(riga.inclusa) << caso.nome;
        const PropostaBozza letta = riga.bozza(calendario);
        EXPECT_EQ(letta.scadenza, caso.scadenzaLetta) << caso.nome;
        // The row may keep its hour flag without a date; the draft may not.
        EXPECT_EQ(letta.haOra, caso.conData && caso.haOra) << caso.nome;
        EXPECT_EQ(letta.nota, caso.proposta.nota) << caso.nome;
    }
}

TEST_F(RigaProva, DaUnaVoceDelPromemoria)
{
    struct Caso {
        const char* nome;
        std::optional<QDateTime> scadenza;
        bool haOra;
    };
    for (const Caso& caso : {Caso{"senza scadenza", std::nullopt, false}, Caso{"solo giorno", alle(20, 9), false},
                             Caso{"con ora", alle(20, 9), true}}) {
        // The outer spaces stay in the row, where the title is still being edited, and go only
        // when bozza() is made.
        auto v = voce("  Chiamare Anna  ", adesso);
        v->scadenzaPromemoria = caso.scadenza;
        v->scadenzaPromemoriaHaOra = caso.haOra;
        const RigaSmistamento riga(*v, adesso, calendario);
        EXPECT_EQ(riga.titolo, "  Chiamare Anna  ") << caso.nome;
        EXPECT_FALSE(riga.progettoID) << caso.nome;
        EXPECT_EQ(riga.conData, caso.scadenza.has_value()) << caso.nome;
        EXPECT_EQ(riga.giorno, caso.scadenza.value_or(oggi())) << caso.nome;
        EXPECT_EQ(riga.haOra, caso.haOra) << caso.nome;
        // The reserve note accompanies a due date taken from the reminder; without one the note is
        // empty.
        EXPECT_EQ(riga.nota, caso.scadenza ? Proposte::notaScadenzaDiRiserva() : QString()) << caso.nome;
        const PropostaBozza letta = riga.bozza(calendario);
        EXPECT_EQ(letta.titolo, "Chiamare Anna") << caso.nome;
        // With an hour the due date passes unchanged; without it, 09:00 on the 20th becomes the
        // start of the 20th.
        EXPECT_EQ(letta.scadenza,
                  caso.scadenza ? std::optional(caso.haOra ? *caso.scadenza : calendario.inizioGiorno(*caso.scadenza))
                                : std::nullopt)
            << caso.nome;
    }
}

TEST_F(RigaProva, SpegnereLaDataTieneGiornoEOra)
{
    RigaSmistamento riga(PropostaBozza{"Album", std::nullopt, alle(16, 15), true, ""}, adesso, calendario);
    // Switching the date off only hides it from the draft. The day and the hour flag stay in the
    // row, so switching it on again brings back the 16th at 15:00.
    riga.conData = false;
    EXPECT_FALSE(riga.bozza(calendario).scadenza);
    EXPECT_FALSE(riga.bozza(calendario).haOra);
    riga.conData = true;
    EXPECT_EQ(riga.bozza(calendario).scadenza, alle(16, 15));
    EXPECT_TRUE(riga.bozza(calendario).haOra);
}

TEST_F(RigaProva, UgualiNelContenutoMaNonComeRighe)
{
    const PropostaBozza proposta{"Album", QUuid::createUuid(), alle(16, 0), false, ""};
    const RigaSmistamento a(proposta, adesso, calendario);
    const RigaSmistamento b(proposta, adesso, calendario);
    // Each construction gives the row its own identity, so two rows from one proposal differ while
    // their drafts are equal. A copy keeps the identity, but equality also looks at the content:
    // changing inclusa is enough to break it.
    EXPECT_NE(a, b);
    EXPECT_EQ(a.bozza(calendario), b.bozza(calendario));
    EXPECT_EQ(QSet<RigaSmistamento>({a, b}).size(), 2);
    RigaSmistamento copia = a;
    EXPECT_EQ(copia, a);
    copia.inclusa = false;
    EXPECT_NE(copia, a);
}

TEST_F(RigaProva, UnTitoloDiSoliSpaziNonSiConferma)
{
    const RigaSmistamento riga(PropostaBozza{"   ", QUuid::createUuid(), std::nullopt, false, ""}, adesso, calendario);
    // The trimmed title is empty, and that prevents confirmation even though a project is chosen.
    EXPECT_EQ(riga.bozza(calendario).titolo, "");
    EXPECT_FALSE(riga.bozza(calendario).confermata());
}

TEST_F(RigaProva, Rivalida)
{
    const QUuid tenuto = QUuid::createUuid();
    const QUuid sparito = QUuid::createUuid();
    // Builds new rows at each call, so one case never sees the changes made by another.
    const auto righe = [&] {
        return std::vector<RigaSmistamento>{
            RigaSmistamento(PropostaBozza{"a", tenuto, std::nullopt, false, ""}, adesso, calendario),
            RigaSmistamento(PropostaBozza{"b", sparito, std::nullopt, false, ""}, adesso, calendario),
            RigaSmistamento(PropostaBozza{"c", std::nullopt, std::nullopt, false, ""}, adesso, calendario),
        };
    };
    std::vector<RigaSmistamento> vuote;
    EXPECT_FALSE(rivalida(vuote, {tenuto}));

    auto tutte = righe();
    const auto prima = tutte;
    EXPECT_FALSE(rivalida(tutte, {tenuto, sparito}));
    EXPECT_EQ(tutte, prima);

    auto una = righe();
    const QUuid stessa = una[1].id;
    // rivalida() takes the ids of the projects that still exist, clears the others in place and
    // returns whether it cleared one. The row's id must survive, so that it remains the same row
    // after losing its project.
    EXPECT_TRUE(rivalida(una, {tenuto}));
    EXPECT_EQ(una[0].progettoID, tenuto);
    EXPECT_FALSE(una[1].progettoID);
    EXPECT_EQ(una[1].id, stessa);

    auto nessuna = righe();
    EXPECT_TRUE(rivalida(nessuna, {}));
    for (const auto& r : nessuna)
        EXPECT_FALSE(r.progettoID);

    // A row that had no project is not a change, even against an empty set.
    std::vector<RigaSmistamento> senzaProgetto{righe()[2]};
    EXPECT_FALSE(rivalida(senzaProgetto, {}));
}

TEST_F(RigaProva, EtichettaDellaScadenza)
{
    RigaSmistamento riga(PropostaBozza{"Album", std::nullopt, alle(13, 15), true, ""}, adesso, calendario);
    // The hour shows only with its flag on; without a date both texts are empty, and the
    // accessible one loses its prefix too.
    EXPECT_EQ(testoScadenza(riga, adesso, calendario), "oggi 15:00");
    EXPECT_EQ(accessibileScadenza(riga, adesso, calendario), "Scadenza oggi 15:00");
    riga.haOra = false;
    EXPECT_EQ(testoScadenza(riga, adesso, calendario), "oggi");
    riga.conData = false;
    EXPECT_EQ(testoScadenza(riga, adesso, calendario), "");
    EXPECT_EQ(accessibileScadenza(riga, adesso, calendario), "");
}

} // namespace
