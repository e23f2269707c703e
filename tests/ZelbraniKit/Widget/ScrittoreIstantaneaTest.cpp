/*
 * Drives the snapshot writer against a temporary home: ticks left by the widget are applied to the
 * archive, the snapshot is written, and a reload is requested when a write succeeds. The counter
 * ricariche therefore tells how many writes went through, and problema() what the user would be
 * told. The tests set off passes by saving the archive, calling aggiorna, raising a system notice
 * or changing the watched folder. Failures are provoked for real, by removing the container,
 * putting a folder where a file belongs or throwing from the save hook.
 */
#include "ScrittoreDiProva.h"

#include "Piattaforma/Sistema/Registro.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

using PercorsiCondivisi::strada;

TEST_F(ScrittoreTest, spunteConUnSalvataggioFallito)
{
    creaContenitore();
    const auto p = progetto("Studio");
    const auto primo = compito("Primo", p);
    const auto secondo = compito("Secondo", p);
    const auto terzo = compito("Terzo", p);
    const auto giaFatto = compito("Già fatto", p);
    // The old completion date would show it if a second tick overwrote it.
    giaFatto->fatto = true;
    giaFatto->fattoIl = adesso.addDays(-2);
    terzo->chiusaDaChecklist = true;
    salva();
    // Of these five ticks three lead to a save: primo is save 1, secondo save 2 and terzo save 3.
    // The unknown identifier and the finished task are dropped.
    spunta(primo->id, adesso.addSecs(-3600));
    spunta(secondo->id, adesso);
    spunta(QUuid::createUuid(), adesso);
    spunta(giaFatto->id, adesso);
    spunta(terzo->id, adesso.addSecs(3600));

    int salvataggi = 0;
    // Installed after salva(), so the setup is not counted. Save 2 fails for secondo in the first
    // pass, and save 4 fails for it again on the retry; from save 5 on it goes through.
    archivio.salvataggio = [&salvataggi](persistenza::Contesto& c) {
        ++salvataggi;
        if (salvataggi == 2 || salvataggi == 4)
            throw std::runtime_error("disco pieno");
        c.salva();
    };
    scrittore->avvia(archivio);

    EXPECT_EQ(salvataggi, 3) << "ticks for a missing or a done task save nothing";
    EXPECT_TRUE(primo->fatto);
    EXPECT_EQ(primo->fattoIl, adesso.addSecs(-3600));
    EXPECT_FALSE(secondo->fatto) << "the failed save rolled its tick back";
    EXPECT_TRUE(terzo->fatto) << "the tick after the failed one is still applied";
    EXPECT_EQ(terzo->fattoIl, adesso) << "a tick from the future is done now";
    EXPECT_FALSE(terzo->chiusaDaChecklist);
    EXPECT_EQ(giaFatto->fattoIl, adesso.addDays(-2));
    const QString fallita = "Una spunta dal widget non è stata salvata: "
        + spiega(std::runtime_error("disco pieno"), AmbitoErrore::salvataggio);
    EXPECT_EQ(scrittore->problema(), fallita);
    EXPECT_EQ(ricariche, 3) << "one write per saved tick, then the start's own";
    const QByteArray soloLaFallita = FileSpunte::codifica({Spunta{secondo->id, adesso}});
    EXPECT_EQ(spunteNelFile(), soloLaFallita) << "the tick whose save failed stays for the next try";
    // primo and terzo are done by now, so the one open task left becomes the snapshot's adesso.
    EXPECT_EQ(letta().adesso->titolo, "Secondo");

    scrittore->aggiorna();
    EXPECT_EQ(salvataggi, 4) << "the kept tick is tried again, and only it";
    EXPECT_FALSE(secondo->fatto);
    EXPECT_EQ(spunteNelFile(), soloLaFallita);
    EXPECT_EQ(scrittore->problema(), fallita);
    EXPECT_EQ(ricariche, 4);

    // Removing the container takes the ticks file with it. Both problems are then reported, the
    // folder's first, and nothing is written, so ricariche stays at 4.
    ASSERT_TRUE(QDir(contenitore()).removeRecursively());
    scrittore->aggiorna();
    EXPECT_EQ(scrittore->problema(), sentenzaCartella(contenitore()) + "\n" + fallita);
    EXPECT_EQ(ricariche, 4);

    creaContenitore();
    scrittore->aggiorna();
    EXPECT_EQ(scrittore->problema(), fallita) << "a missing ticks file keeps the problem";
    EXPECT_EQ(ricariche, 5);

    // The lost tick is given again; its save is number 5 and succeeds, which empties the file and
    // clears the problem.
    spunta(secondo->id, adesso);
    scrittore->aggiorna();
    EXPECT_TRUE(secondo->fatto);
    EXPECT_EQ(spunteNelFile(), "[]");
    EXPECT_EQ(scrittore->problema(), std::nullopt) << "a batch without failures clears the problem";
}

// The widget never started is logged once, not at every write; it says so again only
// after the state has changed.
TEST_F(ScrittoreTest, laCartellaAssenteSiAnnotaUnaVoltaPerCambio)
{
    const auto annotate = [](const sistema::CatturaRegistro& cattura) {
        const auto voci = cattura.voci();
        return std::count_if(voci.begin(), voci.end(), [](const sistema::Voce& v) {
            return v.messaggio.startsWith("Cartella del widget non pronta: ");
        });
    };
    {
        // The capture covers the start and five further passes: six attempts against a missing
        // container, one line.
        const sistema::CatturaRegistro cattura;
        scrittore->avvia(archivio);
        for (int i = 0; i < 5; ++i)
            scrittore->aggiorna();
        EXPECT_EQ(annotate(cattura), 1);
    }
    EXPECT_TRUE(scrittore->widgetMaiAvviato());
    // The successful pass in between is what allows the line to be logged again.
    creaContenitore();
    scrittore->aggiorna();
    EXPECT_FALSE(scrittore->widgetMaiAvviato());
    EXPECT_EQ(scrittore->problema(), std::nullopt);
    QDir(contenitore()).removeRecursively();
    const sistema::CatturaRegistro cattura;
    scrittore->aggiorna();
    scrittore->aggiorna();
    EXPECT_EQ(annotate(cattura), 1) << "di nuovo assente: una riga";
    EXPECT_TRUE(scrittore->widgetMaiAvviato());
}

TEST_F(ScrittoreTest, senzaContenitoreNonScriveNulla)
{
    QList<sistema::Voce> voci;
    {
        const sistema::CatturaRegistro cattura;
        scrittore->avvia(archivio);
        voci = cattura.voci();
    }
    EXPECT_EQ(scrittore->problema(), sentenzaCartella(contenitore()));
    EXPECT_EQ(scrittore->ultimaScrittura(), std::nullopt);
    EXPECT_EQ(ricariche, 0);
    EXPECT_TRUE(vociDi(casa).isEmpty()) << "the container is the widget host's to make";
    EXPECT_TRUE(std::any_of(voci.begin(), voci.end(), [](const sistema::Voce& v) {
        return v.categoria == "it.tembrix.Zelbrani.Widget" && v.livello == QtCriticalMsg
            && v.messaggio.startsWith("Cartella del widget non pronta: ");
    }));

    creaContenitore();
    compito("Nuovo", progetto("Studio"));
    // No call to aggiorna: the save alone must bring on the next attempt, although the start
    // failed.
    salva();
    EXPECT_EQ(scrittore->problema(), std::nullopt);
    EXPECT_EQ(scrittore->ultimaScrittura(), adesso);
    EXPECT_EQ(ricariche, 1);
    EXPECT_EQ(letta().adesso->titolo, "Nuovo");
    EXPECT_EQ(permessi(scrittore->cartella()), mode_t(0700));
    EXPECT_EQ(permessi(fileIstantanea()), mode_t(0600));
}

TEST_F(ScrittoreTest, unaScritturaFallitaNonRicarica)
{
    creaContenitore();
    scrittore->avvia(archivio);
    ASSERT_EQ(ricariche, 1);
    const auto scritta = scrittore->ultimaScrittura();
    ASSERT_TRUE(QFile::remove(fileIstantanea()));
    // A folder under the snapshot's name makes the write fail while the container stays in place.
    ASSERT_TRUE(QDir().mkdir(fileIstantanea()));

    // The clock moves on so that an unchanged ultimaScrittura can be told from a new one.
    adesso = adesso.addSecs(60);
    compito("Nuovo", progetto("Studio"));
    salva();
    EXPECT_TRUE(scrittore->problema()->startsWith("Il widget non riceve i dati aggiornati"));
    EXPECT_EQ(scrittore->ultimaScrittura(), scritta);
    EXPECT_EQ(ricariche, 1);

    ASSERT_TRUE(QDir().rmdir(fileIstantanea()));
    scrittore->aggiorna();
    EXPECT_EQ(scrittore->problema(), std::nullopt);
    EXPECT_EQ(scrittore->ultimaScrittura(), adesso);
    EXPECT_EQ(ricariche, 2);
}

TEST_F(ScrittoreTest, laSorveglianzaRiprendeQuandoLaCartellaTorna)
{
    creaContenitore();
    const auto p = progetto("Studio");
    salva();
    // Counted before the start, since the process may hold other inotify descriptors; the
    // difference is what matters.
    const int prima = sorveglianze();
    scrittore->avvia(archivio);
    EXPECT_EQ(sorveglianze(), prima + 1);
    for (const auto& [nome, togli] : modiDiSparire) {
        SCOPED_TRACE(nome);
        const auto c = compito(nome, p);
        salva();
        // Neither a save nor aggiorna follows, so the tick has to arrive through the folder's
        // watch.
        spunta(c->id, adesso);
        EXPECT_TRUE(finche([&] { return c->fatto; })) << "a write in the folder brings the tick in";

        // inotify follows the folder itself and not its name, so after a rename the watch would
        // live on in the moved folder unless the writer closed it.
        ASSERT_TRUE(togli(scrittore->cartella()));
        EXPECT_TRUE(finche([&] { return sorveglianze() == prima; })) << "the old watch is closed";

        const auto dopo = compito(QString(nome) + " dopo", p);
        salva();
        EXPECT_EQ(sorveglianze(), prima + 1) << "the save made the folder again and watches it";
        EXPECT_TRUE(QFile::exists(fileIstantanea()));
        spunta(dopo->id, adesso);
        EXPECT_TRUE(finche([&] { return dopo->fatto; }));
    }
}

TEST_F(ScrittoreTest, gliAvvisiPortanoSpunteEScrittura)
{
    creaContenitore();
    const auto p = progetto("Studio");
    salva();
    scrittore->avvia(archivio);
    const std::pair<const char*, std::function<void()>> avvisiDelSistema[] = {
        {"day change", [this] { emit avvisi.giornoCambiato(); }},
        {"wake", [this] { avvisi.segnalaRisveglio(); }},
        {"activation", [this] { avvisi.segnalaAttivazione(); }},
    };
    for (const auto& [nome, avviso] : avvisiDelSistema) {
        SCOPED_TRACE(nome);
        const auto c = compito(nome, p);
        salva();
        // Taken after the save, whose own write must not count. The checks follow the notice
        // without a wait, so both writes have to happen within that call.
        const int prima = ricariche;
        spunta(c->id, adesso);
        avviso();
        EXPECT_TRUE(c->fatto);
        EXPECT_EQ(ricariche, prima + 2) << "the tick's save writes, then the notification's own pass";
    }
}

TEST_F(ScrittoreTest, senzaArchivioGliAvvisiNonFannoNulla)
{
    creaContenitore();
    auto altro = std::make_unique<Archivio>(std::shared_ptr<persistenza::Contenitore>(contenitoreInMemoria()));
    scrittore->avvia(*altro);
    ASSERT_EQ(ricariche, 1);
    // The writer must cope with its archive going away: the two calls below then do nothing, and
    // ricariche stays at 1.
    altro.reset();

    avvisi.segnalaAttivazione();
    scrittore->aggiorna();
    EXPECT_EQ(ricariche, 1);

    compito("Dall'altro archivio", progetto("Studio"));
    scrittore->archivioCambiato(archivio);
    EXPECT_EQ(ricariche, 2);
    EXPECT_EQ(letta().adesso->titolo, "Dall'altro archivio");
}

TEST_F(ScrittoreTest, conDatiDiProvaUnaCasaFinta)
{
    // Null when the variable was not set; the end of the test uses that to choose between
    // unsetting and restoring.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    const QString temporanei = casa + "/tmp";
    ASSERT_TRUE(QDir().mkdir(temporanei));
    const QString vera = casa + "/vera";
    ASSERT_TRUE(QDir().mkdir(vera));
    qputenv("TMPDIR", QFile::encodeName(temporanei));

    // With false the writer gets a throwaway home under the temporary folder, and vera must stay
    // empty; with true, further down, it gets vera itself.
    const auto finto = ScrittoreIstantanea::perArchivio(
        false, vera, [] {}, avvisi);
    EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(temporanei)
                                   + "/Zelbrani-dati-prova-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$")
                    .match(finto->casa())
                    .hasMatch())
        << finto->casa().toStdString();
    // Climbs from the container up to the temporary folder, which is left out, and asks for 0700
    // at each step.
    for (QString cartella = PercorsiCondivisi::contenitore(strada, finto->casa()); cartella != temporanei;
         cartella = QFileInfo(cartella).path())
        EXPECT_EQ(permessi(cartella), mode_t(0700)) << cartella.toStdString();
    finto->avvia(archivio);
    EXPECT_EQ(finto->problema(), std::nullopt);
    EXPECT_TRUE(QFile::exists(PercorsiCondivisi::istantanea(finto->cartella())));
    EXPECT_TRUE(vociDi(vera).isEmpty());
    // A sample run leaves nothing behind: the throwaway home goes with its writer.
    auto passeggero = ScrittoreIstantanea::perArchivio(
        false, vera, [] {}, avvisi);
    passeggero->archivioCambiato(archivio);
    // Copied now, because the writer can no longer be asked after the reset.
    const QString casaPasseggera = passeggero->casa();
    ASSERT_TRUE(QFile::exists(PercorsiCondivisi::istantanea(passeggero->cartella())));
    passeggero.reset();
    EXPECT_FALSE(QFileInfo::exists(casaPasseggera));
    EXPECT_EQ(ScrittoreIstantanea::perArchivio(
                  true, vera, [] {}, avvisi)
                  ->casa(),
              vera);

    // A file where the temporary folder should be.
    QFile file(casa + "/file");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // No folder can be created below a plain file. A writer is still returned; it reports the
    // missing container and does not fall back on the real home.
    qputenv("TMPDIR", QFile::encodeName(file.fileName()));
    QList<sistema::Voce> voci;
    std::shared_ptr<ScrittoreIstantanea> senzaCasa;
    {
        const sistema::CatturaRegistro cattura;
        senzaCasa = ScrittoreIstantanea::perArchivio(
            false, vera, [] {}, avvisi);
        voci = cattura.voci();
    }
    ASSERT_EQ(voci.size(), 1);
    EXPECT_TRUE(voci[0].messaggio.startsWith("Casa finta non creata: "));
    senzaCasa->archivioCambiato(archivio);
    EXPECT_EQ(senzaCasa->problema(), sentenzaCartella(PercorsiCondivisi::contenitore(strada, senzaCasa->casa())));
    EXPECT_TRUE(vociDi(vera).isEmpty());

    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
}

} // namespace
