/*
 * Checks the signature that sharing gives a task: its fields, cleaned and joined into one text, so
 * that equal content gives equal text. Title, deadline, state and note are always there; a mirror
 * list adds rows for waiting, mail and checklist. The last test writes a task as a reminder and
 * expects the reminder to sign like the task.
 */
#include "Supporto/ArchivioProva.h"

#include "ZelbraniKit/Condivisione/Condivisione.h"
#include "ZelbraniKit/Modello/Attesa.h"

namespace {

// Takes a wall time in Rome and returns the instant in UTC, so a signature that forgot to convert
// back would show the wrong hour.
QDateTime roma(int a, int m, int g, int h, int min)
{
    return QDateTime(QDate(a, m, g), QTime(h, min), QTimeZone("Europe/Rome")).toUTC();
}

QString campi(QStringList parti)
{
    // The separator is a control character, so a field can hold spaces, bars or line breaks
    // without being mistaken for two.
    return parti.join(QChar(0x1F));
}

class Firma : public ArchivioProva {
protected:
    QString firma(const Compito& c) { return Condivisione::firma(c, calendario); }
};

} // namespace

TEST_F(Firma, CampoDellaData)
{
    struct Caso {
        std::optional<QDateTime> scadenza;
        bool haOra;
        QString campo;
    };
    // With no deadline the time flag counts for nothing, and with the flag off the hour is
    // dropped, so noon signs as "-". The last case is 23:30 of 31 October in UTC, which would give
    // the wrong day and month if not converted.
    const std::vector<Caso> casi{
        {std::nullopt, false, "senza"},
        {std::nullopt, true, "senza"},
        {roma(2026, 3, 5, 12, 0), false, "2026-03-05 -"},
        // Midnight with a time signs like a date-only deadline of that day.
        {roma(2026, 3, 5, 0, 0), true, "2026-03-05 -"},
        {roma(2026, 3, 5, 0, 5), true, "2026-03-05 00:05"},
        {roma(2026, 3, 5, 23, 30), true, "2026-03-05 23:30"},
        // The day and time are Rome's, not UTC's.
        {roma(2026, 11, 1, 0, 30), true, "2026-11-01 00:30"},
    };
    for (const auto& caso : casi) {
        auto c = compito("T");
        c->scadenza = caso.scadenza;
        c->haOra = caso.haOra;
        EXPECT_EQ(firma(*c), campi({"T", caso.campo, "aperto", ""})) << caso.campo.toStdString();
    }
}

TEST_F(Firma, SpaziAiBordiEStatoFatto)
{
    auto a = compito("  Chiama Anna \n");
    a->nota = "\tnota ";
    auto b = compito("Chiama Anna");
    b->nota = "nota";
    EXPECT_EQ(firma(*a), firma(*b));
    b->fatto = true;
    EXPECT_EQ(firma(*b), campi({"Chiama Anna", "senza", "fatto", "nota"}));
    // Only the edges are trimmed: a double space inside the title makes a different signature.
    b->titolo = "Chiama  Anna";
    EXPECT_NE(firma(*a), firma(*b));
}

TEST_F(Firma, LeRigheInPiuSoloNegliElenchiSpecchio)
{
    auto p = progetto("P");
    p->elencoCondivisoID = "L1";
    auto c = compito("T", p);
    c->aspettoDal = roma(2026, 3, 3, 9, 0);
    c->aspettoDa = "Anna";
    c->mailURL = "message:%3Cx@y%3E";
    c->impostaChecklist({{QUuid::createUuid(), "uno", true, {}}, {QUuid::createUuid(), "due", false, {}}});
    // The list is shared but not a mirror, so the waiting, the mail and the rows set above leave
    // no trace.
    EXPECT_EQ(firma(*c), campi({"T", "senza", "aperto", ""}));

    p->elencoSpecchio = true;
    EXPECT_EQ(firma(*c),
              campi({"T", "senza", "aperto", "", "⏳ Aspetto Anna dal 3 mar", "✉ message:%3Cx@y%3E", "☑ uno\n☐ due"}));

    // A done task waits for nobody; no mail and no rows leave their fields out.
    c->fatto = true;
    c->mailURL.clear();
    c->impostaChecklist({});
    EXPECT_EQ(firma(*c), campi({"T", "senza", "fatto", ""}));
}

TEST_F(Firma, UnPromemoriaScrittoDalCompitoFirmaComeLui)
{
    struct Caso {
        const char* nome;
        bool specchio;
        bool conRighe;
    };
    for (const Caso& caso :
         {Caso{"condiviso", false, true}, Caso{"specchio", true, true}, Caso{"specchio nudo", true, false}}) {
        SCOPED_TRACE(caso.nome);
        auto p = progetto("P");
        p->elencoCondivisoID = "L1";
        p->elencoSpecchio = caso.specchio;
        auto c = compito("  Chiama Anna ", p);
        // The second line of the note looks like a checklist row. It must stay in the note in all
        // three cases, also where real rows are written after it.
        c->nota = "prima riga\n☐ sembra una casella\n";
        // Midnight with a time has to sign as "2026-03-05 -" from the task and from the reminder
        // alike.
        c->scadenza = roma(2026, 3, 5, 0, 0);
        c->haOra = true;
        if (caso.conRighe) {
            c->aspettoDal = roma(2026, 3, 3, 9, 0);
            c->aspettoDa = "Anna";
            c->mailURL = "message:%3Cx@y%3E";
            c->impostaChecklist({{QUuid::createUuid(), "uno", true, {}}, {QUuid::createUuid(), "due", false, {}}});
        }
        const VocePromemoria v = Condivisione::voce(*c, calendario);
        EXPECT_EQ(v.url, "zelbrani://compito/" + c->id.toString(QUuid::WithoutBraces).toUpper());
        // Rows are split off the note only if the list is a mirror and the task has some;
        // otherwise the lookalike line would be taken for one.
        const bool conChecklist = caso.specchio && caso.conRighe;
        EXPECT_EQ(Condivisione::firma(v, conChecklist, calendario), firma(*c));
        const Attesa::NotaLetta letta = Attesa::separa(v.note, conChecklist);
        EXPECT_EQ(letta.nota.trimmed(), c->nota.trimmed());
        if (!caso.specchio) {
            EXPECT_EQ(v.note.trimmed(), c->nota.trimmed()) << "a shared list carries the user's note alone";
            // Three separators mean four fields, so no extra row got in.
            EXPECT_EQ(firma(*c).count(QChar(0x1F)), 3);
        }
    }
}
