/*
 * Runs the reminders bridge over a real agenda file shared by two processes. The parent test
 * builds Dati, waits until its task has a row in the agenda, then starts this same test program
 * again with a filter that picks the child test. The child finds the file through an environment
 * variable, writes as the phone and prints FATTO; the parent then turns its event loop until both
 * changes have reached the store.
 */
#include "Zelbrani/Servizi/Dati.h"

#include "Piattaforma/Agenda/Aiuti.h"
#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/Deposito.h"
#include "Piattaforma/Sistema/CambioGiorno.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

using namespace agenda;

namespace {

const QString kolva = QStringLiteral("it.tembrix.Zelbrani");
const QString telefono = QStringLiteral("it.esempio.Telefono");
const char* variabileFiglio = "KOLVA_PONTE_FIGLIO";

// Opens the agenda file with full access to reminders for both identities. Each call gives a
// separate BancaFile, so the parent and the child each work through their own.
std::shared_ptr<BancaFile> apri(const QString& percorso)
{
    auto banca = std::make_shared<BancaFile>(percorso);
    banca->impostaAccesso(kolva, TipoEntita::promemoria, StatoAccesso::completo);
    banca->impostaAccesso(telefono, TipoEntita::promemoria, StatoAccesso::completo);
    return banca;
}

// Turns the event loop until the condition holds or ms have passed. The last call matters: a
// condition met during the final turn still counts as success.
bool aspetta(const std::function<bool()>& condizione, int ms = 20000)
{
    QElapsedTimer orologio;
    orologio.start();
    while (!condizione() && orologio.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condizione();
}

// The whole way on the local file: another process writes on the phone's behalf, and only
// the database's change notification wakes the bridge.
TEST(PonteSulFileLocale, UnAltroProcessoAggiungeUnaVoceESpuntaUnaRiga)
{
    QTemporaryDir cartella;
    const QString agenda = cartella.filePath("agenda/Agenda.sqlite");
    apri(agenda);
    sistema::CambioGiorno giorni;
    // Dati gets a pointer to avvisi, so giorni and avvisi are declared first and are destroyed
    // after it.
    sistema::AvvisiSistema avvisi(giorni, false);
    const auto preferenze = std::make_shared<MemoriaInRAM>();
    Dati::Ambiente ambiente{cartella.filePath("Zelbrani"), [preferenze] { return preferenze; },
                            [agenda] { return apri(agenda); }, nullptr, &avvisi};
    Dati dati({"kolva"}, ambiente);
    ASSERT_TRUE(dati.iPhone);
    auto progetto = dati.archivio->nuovoProgetto("Casa", {}, "#2F7DE1", std::nullopt);
    auto compito = dati.archivio->aggiungi("spesa", progetto, std::nullopt, false, {}, Provenienza::mac);
    ASSERT_TRUE(compito);
    // The child expects exactly one reminder in its list, so it must not start before the row is
    // written and the bridge is idle.
    ASSERT_TRUE(aspetta([&] { return dati.iPhone->righe().size() == 1 && !dati.iPhone->lavoroInCorso(); }));

    QProcess figlio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variabileFiglio), agenda);
    figlio.setProcessEnvironment(env);
    figlio.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=FiglioDelPonte.*")});
    // This blocks without turning the loop, so the parent takes in the child's changes afterwards,
    // in the wait below.
    ASSERT_TRUE(figlio.waitForFinished(60000));
    const QByteArray uscita = figlio.readAllStandardOutput();
    // The word is printed last, so a child that skipped or stopped at a failed assertion is caught
    // here, with its output shown.
    ASSERT_TRUE(uscita.contains("FATTO")) << uscita.constData();

    // The new entry and the tick may arrive in separate passes, so the wait asks for both.
    EXPECT_TRUE(aspetta([&] { return dati.archivio->daSmistare().size() == 1 && compito->fatto; }))
        << uscita.constData();
    ASSERT_EQ(dati.archivio->daSmistare().size(), 1u);
    EXPECT_EQ(dati.archivio->daSmistare().front()->testo, "dal telefono");
    EXPECT_EQ(dati.archivio->daSmistare().front()->provenienzaRaw, "iphone");
    EXPECT_TRUE(compito->fatto);
    EXPECT_TRUE(aspetta([&] { return !dati.iPhone->lavoroInCorso(); }));
}

// The other side of the test above; it does nothing unless started by it.
TEST(FiglioDelPonte, ScriveComeIlTelefono)
{
    // In an ordinary run the variable is not set, and the test skips itself.
    const QString percorso = qEnvironmentVariable(variabileFiglio);
    if (percorso.isEmpty())
        GTEST_SKIP() << "solo come processo figlio";
    Deposito d(apri(percorso), telefono);
    QString daSmistare;
    QString prossime;
    for (const Elenco& e : d.elenchi(TipoEntita::promemoria)) {
        if (e.titolo == "Da smistare")
            daSmistare = e.id;
        if (e.titolo == "Prossime cose")
            prossime = e.id;
    }
    ASSERT_FALSE(daSmistare.isEmpty());
    ASSERT_FALSE(prossime.isEmpty());
    Promemoria nuovo;
    nuovo.elenco = daSmistare;
    nuovo.titolo = "dal telefono";
    d.salva(nuovo, true);
    const auto righe = prova::aspetta(d.promemoria({prossime}));
    ASSERT_TRUE(righe && righe->size() == 1);
    // The edit is made on a copy of the reminder just read, so saving it ticks the existing row
    // instead of adding another.
    Promemoria spuntata = righe->first();
    spuntata.completata = true;
    d.salva(spuntata, true);
    std::printf("FATTO\n");
}

} // namespace
