/*
 * Starts the whole set of services once for each row of a table and checks what the command line
 * and the state of the store file decide: which store is used, which notice is shown, and which
 * services exist. A row holds the arguments and the expected outcome, and one parameterised test
 * reads it. Observers are checked twice, right after construction and again once the start-up
 * tasks have run, because those tasks may add more. The second half drives the deadline migration
 * directly on a store in memory, following the flag that says whether it has already been done.
 */
#include "Zelbrani/Servizi/Servizi.h"

#include "Piattaforma/Sistema/Registro.h"
#include "Supporto/AmbienteDati.h"
#include "Supporto/Finche.h"
#include "Zelbrani/Servizi/ModoProvaAvvio.h"
#include "Zelbrani/Servizi/UnaSolaCopia.h"
#include "ZelbraniKit/AI/CodaDaSmistare.h"
#include "ZelbraniKit/Condivisione/Condivisione.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Contenitori.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString avvisoProva = "Dati di prova: niente viene salvato; il widget sulla scrivania, il calendario "
                            "«Scadenze» e Promemoria non cambiano.";
const QString inizioAvvisoGuasto = "Non riesco ad aprire l'archivio.";

struct Situazione {
    const char* nome;
    QStringList argomenti;
    bool fileGuasto;
    bool archivioVero;
    bool datiDiProva;
    bool provaAvvio;
    // The single-instance lock is taken before the services.
    bool lucchetto;
    // The settings given by the system are read (else the store in memory is used).
    bool preferenzeDelSistema;
    bool migrazione;
    bool esempi;
    // Every save tells the store's observers in this order, once the start-up tasks ran.
    QStringList osservatori;
};

// These four are registered by the time the Servizi constructor returns, in each row of the table.
const QStringList primi{"CodaDaSmistare", "ScrittoreIstantanea", "Navigazione", "StatoBarra"};
// The three extra observers come after the first four, and only in the rows that open the real
// store. The lists are compared as a whole, so a change in registration order fails the test.
const QStringList conSpecchio = primi + QStringList{"SincronizzatoreScadenze", "PonteIPhone", "Condivisione"};

// Turns the observers into names, in registration order, so that a failure prints a readable list.
// An observer of a type not listed becomes "altro", which no expected list contains, so a newly
// added one must be named here and in the table.
QStringList nomi(const Archivio& archivio)
{
    QStringList fuori;
    for (const auto& o : archivio.osservatori())
        fuori.append(dynamic_cast<CodaDaSmistare*>(o.get())                ? "CodaDaSmistare"
                         : dynamic_cast<ScrittoreIstantanea*>(o.get())     ? "ScrittoreIstantanea"
                         : dynamic_cast<Navigazione*>(o.get())             ? "Navigazione"
                         : dynamic_cast<StatoBarra::Osservatore*>(o.get()) ? "StatoBarra"
                         : dynamic_cast<SincronizzatoreScadenze*>(o.get()) ? "SincronizzatoreScadenze"
                         : dynamic_cast<PonteIPhone*>(o.get())             ? "PonteIPhone"
                         : dynamic_cast<Condivisione*>(o.get())            ? "Condivisione"
                                                                           : "altro");
    return fuori;
}

// Values are positional and follow the field order of Situazione. Two rows show how options
// combine: --prova-avvio alone behaves like no option at all, with the real store and provaAvvio
// false, and adding --dati-veri to the other two turns provaAvvio off while the data stay test
// data.
const Situazione situazioni[] = {
    {"nessunaOpzione", {"kolva"}, false, true, false, false, true, true, true, false, conSpecchio},
    {"datiDiProva", {"kolva", "--dati-prova"}, false, false, true, false, false, false, false, true, primi},
    {"archivioGuasto", {"kolva"}, true, false, false, false, true, true, false, false, primi},
    {"soloProvaAvvio", {"kolva", "--prova-avvio"}, false, true, false, false, true, true, true, false, conSpecchio},
    {"tutteETre",
     {"kolva", "--prova-avvio", "--dati-prova", "--dati-veri"},
     false,
     false,
     true,
     false,
     false,
     false,
     false,
     true,
     primi},
    {"provaAvvio",
     {"kolva", "--dati-prova", "--prova-avvio"},
     false,
     false,
     true,
     true,
     false,
     false,
     false,
     true,
     primi},
};

class AvvioSituazioni : public ::testing::TestWithParam<Situazione>, public AmbienteDati { };

TEST_P(AvvioSituazioni, OgniSituazioneDecideArchivioAvvisoEServizi)
{
    const Situazione& s = GetParam();
    // Kept in a variable because the end of the test compares the file with these same bytes.
    const QByteArray guasto(4096, 'z');
    if (s.fileGuasto) {
        // The broken file must be on disk before Servizi is built. Leaving the block destroys the
        // QFile, which flushes and closes it.
        QFile file(cartella.filePath("Zelbrani.store"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(guasto);
    }
    // Capturing starts before the services are built, so that a message logged while the store is
    // opened is caught too.
    sistema::CatturaRegistro registro;
    Servizi servizi(s.argomenti, ambiente(), std::make_shared<MemoriaInRAM>());
    Dati& dati = *servizi.dati;
    // Must come before anything that lets events run, otherwise the start-up tasks could already
    // have added their observers.
    EXPECT_EQ(nomi(*dati.archivio), primi) << "the start-up tasks run only after the services are built";
    EXPECT_TRUE(finche([&] { return nomi(*dati.archivio) == s.osservatori; }))
        << nomi(*dati.archivio).join(' ').toStdString();

    EXPECT_EQ(dati.archivioVero, s.archivioVero);
    EXPECT_EQ(dati.datiDiProva, s.datiDiProva);
    EXPECT_EQ(modoProvaAvvio(s.argomenti), s.provaAvvio);
    EXPECT_EQ(UnaSolaCopia::serveLucchetto(s.argomenti), s.lucchetto);
    // Depends on the test data alone: in the row with the broken file the hot key is still active.
    EXPECT_EQ(servizi.scorciatoia->attiva, !s.datiDiProva) << "with test data the hot key is never registered";
    EXPECT_FALSE(servizi.cattura->pannello());
    servizi.navigazione->apri("zelbrani://cattura");
    ASSERT_TRUE(servizi.cattura->pannello()) << "the link opens the capture panel";
    servizi.cattura->pannello()->close();
    // In the row with the broken file the system's settings are read although the migration leaves
    // no flag, so these two expectations are separate columns.
    EXPECT_EQ(letturePreferenze > 0, s.preferenzeDelSistema);
    EXPECT_EQ(preferenze->testo(Dati::chiaveMigrazione).has_value(), s.migrazione);
    EXPECT_EQ(!dati.archivio->progettiAttivi().empty(), s.esempi);
    // These services touch things outside the store, so they exist only when the real one was
    // opened; a broken file leaves them out just as test data do.
    EXPECT_EQ(bool(dati.agenda), s.archivioVero);
    EXPECT_EQ(bool(dati.scadenze), s.archivioVero);
    EXPECT_EQ(bool(dati.promemoria), s.archivioVero);
    EXPECT_EQ(bool(dati.iPhone), s.archivioVero);
    EXPECT_EQ(bool(dati.importatore), s.archivioVero);
    ASSERT_TRUE(dati.aggiunta);
    EXPECT_EQ(aperture, s.archivioVero ? 1 : 0);
    ASSERT_TRUE(dati.smistatore);
    ASSERT_TRUE(dati.pulizia && dati.pulizia->orologio()) << "the cleanup is started";
    ASSERT_TRUE(dati.scrittore);
    // The writer exists in all rows; what changes is the folder it writes to.
    EXPECT_EQ(dati.scrittore->casa() == casa.path(), s.archivioVero) << "only the real store writes the real widget";
    // With the broken file it exists because the test wrote it, and in the other rows without test
    // data because the store was created there. Test data must leave no file behind.
    EXPECT_EQ(QFile::exists(cartella.filePath("Zelbrani.store")), !s.datiDiProva);

    // An absent notice becomes an empty string here, so the last branch asks the optional itself.
    const QString avviso = dati.problemaArchivio().value_or(QString());
    if (s.datiDiProva)
        EXPECT_EQ(avviso, avvisoProva);
    else if (s.fileGuasto)
        EXPECT_TRUE(avviso.startsWith(inizioAvvisoGuasto)) << avviso.toStdString();
    else
        EXPECT_FALSE(dati.problemaArchivio());

    // Compared for equality below, so the critical line must appear with the broken file and must
    // be missing in the other rows.
    bool righaGuasto = false;
    for (const sistema::Voce& voce : registro.voci())
        righaGuasto |= voce.categoria == "it.tembrix.Zelbrani.Dati" && voce.livello == QtCriticalMsg
            && voce.messaggio.startsWith("Archivio su disco non aperto: ");
    EXPECT_EQ(righaGuasto, s.fileGuasto);
    if (s.fileGuasto) {
        QFile file(cartella.filePath("Zelbrani.store"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), guasto) << "the file that did not open is left as it was";
    }
}

// The nome of a row becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(Tabella, AvvioSituazioni, ::testing::ValuesIn(situazioni),
                         [](const auto& caso) { return std::string(caso.param.nome); });

class MigrazioneProva : public ::testing::Test {
protected:
    // Saves a task whose deadline is midnight UTC with haOra false, the shape the migration looks
    // for. The returned pointer lets a test see the moved deadline without fetching the task
    // again.
    std::shared_ptr<Compito> senzaOra()
    {
        auto c = std::make_shared<Compito>();
        archivio.contesto().inserisci(c);
        c->titolo = "Consegna";
        c->scadenza = QDateTime(QDate(2026, 3, 14), QTime(0, 0), Qt::UTC);
        c->haOra = false;
        archivio.contesto().salva();
        return c;
    }

    // Category, level and whole text must match, so the number at the end of the message is
    // checked as well.
    bool vociDati(QtMsgType livello, const QString& messaggio) const
    {
        for (const sistema::Voce& voce : registro.voci())
            if (voce.categoria == "it.tembrix.Zelbrani.Dati" && voce.livello == livello && voce.messaggio == messaggio)
                return true;
        return false;
    }

    Archivio archivio{std::shared_ptr<persistenza::Contenitore>(contenitoreInMemoria())};
    MemoriaInRAM preferenze;
    sistema::CatturaRegistro registro;
};

TEST_F(MigrazioneProva, NessunaScadenzaDaSpostareScriveComunqueIlSegno)
{
    Dati::migraScadenzeSenzaOra(archivio, preferenze);
    EXPECT_EQ(preferenze.testo(Dati::chiaveMigrazione), "true");
    EXPECT_TRUE(vociDati(QtInfoMsg, "Scadenze senza ora portate a mezzogiorno: 0"));
}

TEST_F(MigrazioneProva, UnSalvataggioFallitoLasciaIlSegnoPerLaProssimaVolta)
{
    const auto c = senzaOra();
    // Set after senzaOra has saved its task, so the failure hits the migration's own save.
    archivio.contesto().fallisciSalvataggi();
    Dati::migraScadenzeSenzaOra(archivio, preferenze);
    // The missing flag is what lets the second call below do the work again.
    EXPECT_FALSE(preferenze.testo(Dati::chiaveMigrazione));
    EXPECT_TRUE(vociDati(QtCriticalMsg, "Migrazione delle scadenze senza ora non salvata: riprovo al prossimo avvio"));

    Dati::migraScadenzeSenzaOra(archivio, preferenze);
    EXPECT_EQ(preferenze.testo(Dati::chiaveMigrazione), "true");
    EXPECT_TRUE(vociDati(QtInfoMsg, "Scadenze senza ora portate a mezzogiorno: 1"));
    EXPECT_NE(c->scadenza->toUTC().time(), QTime(0, 0));
}

// The flag is a boolean: only "true" counts, so a flag of any other shape runs it again.
TEST_F(MigrazioneProva, SoloIlSegnoVeroFermaLaMigrazione)
{
    const auto c = senzaOra();
    // A value is present but is not "true", so the migration must still run.
    preferenze.scrivi("sì", Dati::chiaveMigrazione);
    Dati::migraScadenzeSenzaOra(archivio, preferenze);
    EXPECT_NE(c->scadenza->toUTC().time(), QTime(0, 0));

    // Back to midnight, so that a second run would have something to move. The flag written by the
    // first run must stop it.
    c->scadenza = QDateTime(QDate(2026, 3, 14), QTime(0, 0), Qt::UTC);
    archivio.contesto().salva();
    Dati::migraScadenzeSenzaOra(archivio, preferenze);
    EXPECT_EQ(c->scadenza->toUTC().time(), QTime(0, 0)) << "once done it never runs again";
}

} // namespace
