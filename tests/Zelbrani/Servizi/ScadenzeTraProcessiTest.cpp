/*
 * Checks that an event moved by another process in a shared agenda file becomes the task's new due
 * date. The parent test saves a task, takes the ID of its event and starts this same executable
 * filtered to the child test, passing file, event and new start in environment variables. The
 * child opens the file under the user's calendar name, moves the event and prints a word. The
 * parent looks for that word, then waits for the due date to follow.
 */
#include "Zelbrani/Servizi/Dati.h"

#include "Piattaforma/Agenda/Aiuti.h"
#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/Deposito.h"
#include "Supporto/Finche.h"
#include "ZelbraniKit/Modello/Compito.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

// Read by the child test as well. A non-empty file variable is also what tells that test to run
// instead of skipping.
const char* variabileFile = "KOLVA_SCADENZE_FILE";
const char* variabileEvento = "KOLVA_SCADENZE_EVENTO";
const char* variabileInizio = "KOLVA_SCADENZE_INIZIO";

// The user's calendar program, a process of its own with its own access.
const QString calendarioUtente = QStringLiteral("org.esempio.Calendario");

// Allows up to ten waits of finche and stops at the first that succeeds, for changes that may take
// longer than one wait.
bool aspettaFinche(const std::function<bool()>& condizione)
{
    for (int volte = 0; volte < 10; ++volte)
        if (finche(condizione))
            return true;
    return false;
}

// Takes Rome wall-clock time in 2026 and returns UTC. 12 March at 9:30 falls before summer time,
// so it gives 8:30 UTC.
QDateTime aRoma(int mese, int giorno, int ora, int minuto = 0)
{
    return QDateTime(QDate(2026, mese, giorno), QTime(ora, minuto), QTimeZone("Europe/Rome")).toUTC();
}

TEST(ScadenzeTraProcessi, UnEventoTrascinatoDaUnAltroProcessoDiventaLaNuovaScadenza)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("Zelbrani/Agenda.sqlite");
    auto preferenze = std::make_shared<MemoriaInRAM>();
    prova::RichiedenteFinto utente;
    sistema::CambioGiorno giorni{[] { return QDateTime::currentDateTimeUtc(); },
                                 [] { return QTimeZone("Europe/Rome"); }};
    sistema::AvvisiSistema avvisi{giorni, false};
    // The callbacks capture by reference and two members are plain pointers, so all they refer to
    // is declared before dati and outlives it.
    Dati::Ambiente ambiente{cartella.path(), [&] { return preferenze; },
                            [&] {
                                auto banca = std::make_shared<agenda::BancaFile>(percorso);
                                banca->impostaAccesso(QString::fromUtf8(sistema::sottosistemaApp),
                                                      agenda::TipoEntita::evento, agenda::StatoAccesso::completo);
                                return banca;
                            },
                            &utente, &avvisi};
    Dati dati({"kolva"}, ambiente);
    // The task must wait until the calendar's ID is in the preferences, the sign that the agenda
    // side is set up.
    ASSERT_TRUE(aspettaFinche([&] { return preferenze->testo(AgendaEventKit::chiaveID).has_value(); }));

    auto preventivo = std::make_shared<Compito>();
    dati.archivio->contesto().inserisci(preventivo);
    preventivo->titolo = "Preventivo";
    preventivo->scadenza = aRoma(3, 10, 15);
    preventivo->haOra = true;
    ASSERT_TRUE(dati.archivio->scritto());
    // The child finds the event by this ID, so the save must already have produced it.
    ASSERT_TRUE(preventivo->eventoCalendarioID);

    QProcess figlio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(variabileFile, percorso);
    env.insert(variabileEvento, *preventivo->eventoCalendarioID);
    env.insert(variabileInizio, aRoma(3, 12, 9, 30).toString(Qt::ISODateWithMs));
    figlio.setProcessEnvironment(env);
    figlio.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=FiglioDelleScadenze.Trascina"});
    ASSERT_TRUE(figlio.waitForFinished(60000));
    ASSERT_EQ(figlio.exitCode(), 0) << figlio.readAllStandardOutput().toStdString();
    // Exit code 0 is not enough: a skipped test or a filter that matches nothing also ends with 0.
    // The word is printed only at the child's end, after its assertions.
    ASSERT_TRUE(figlio.readAllStandardOutput().contains("TRASCINATO"));

    EXPECT_TRUE(aspettaFinche([&] { return preventivo->scadenza == aRoma(3, 12, 9, 30); }));
    EXPECT_TRUE(preventivo->haOra);
    // Exactly one move is expected, holding both the old and the new date.
    ASSERT_EQ(dati.scadenze->spostamenti().size(), 1);
    EXPECT_EQ(dati.scadenze->spostamenti()[0].prima, aRoma(3, 10, 15));
    EXPECT_EQ(dati.scadenze->spostamenti()[0].nuova, aRoma(3, 12, 9, 30));
    // The iPhone bridge's check ends before the test goes: no read is left waiting.
    EXPECT_TRUE(aspettaFinche([&] { return !dati.iPhone || !dati.iPhone->lavoroInCorso(); }));
}

// Skips in a normal run of the suite; does its work only when the parent has set the variables.
TEST(FiglioDelleScadenze, Trascina)
{
    if (qEnvironmentVariableIsEmpty(variabileFile))
        GTEST_SKIP() << "solo come processo figlio";
    auto banca = std::make_shared<agenda::BancaFile>(qEnvironmentVariable(variabileFile));
    banca->impostaAccesso(calendarioUtente, agenda::TipoEntita::evento, agenda::StatoAccesso::completo);
    agenda::Deposito calendario(banca, calendarioUtente);
    const auto elemento = calendario.elemento(qEnvironmentVariable(variabileEvento));
    ASSERT_TRUE(elemento && std::holds_alternative<agenda::Evento>(*elemento));
    agenda::Evento evento = std::get<agenda::Evento>(*elemento);
    // Measured before the start changes, so that the end moves with it and the event keeps its
    // length.
    const qint64 durata = evento.inizio.secsTo(evento.fine);
    evento.inizio = QDateTime::fromString(qEnvironmentVariable(variabileInizio), Qt::ISODateWithMs);
    evento.fine = evento.inizio.addSecs(durata);
    calendario.salva(evento, true);
    std::printf("TRASCINATO\n");
}

} // namespace
