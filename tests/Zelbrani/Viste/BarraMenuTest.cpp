/*
 * Checks the tray menu, its icon and the window with the same entries over a store held in memory.
 * Counts of overdue tasks and of items to sort start in the store, are refreshed in `stato` by a
 * save, a day change or a wake-up, and from there reach the entries, the tooltip and the red
 * badge. The store and the day-change hub read the same `adesso`, so a test moves time by
 * assigning it. Tests that look at counts call `avvia` first, and the menu's callbacks leave their
 * trace in `chiamate`.
 */
#include "Zelbrani/Viste/BarraMenu.h"

#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Modello/OsservatoreArchivio.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

namespace {

// An empty store in memory on a fixed clock, with a day-change hub and a hot key of their own.
class BarraMenuProva : public ::testing::Test {
protected:
    // The deletions are saved before the clock is replaced and the project goes in. The project
    // gets no save of its own here, so the first save in a test finds it still pending.
    BarraMenuProva()
    {
        svuota<Compito>();
        svuota<VoceDaSmistare>();
        svuota<Progetto>();
        dati.archivio->contesto().salva();
        dati.archivio->orologio = [this] { return adesso; };
        dati.archivio->calendario = [] { return Calendario(QTimeZone("Europe/Rome")); };
        progetto = std::make_shared<Progetto>();
        dati.archivio->contesto().inserisci(progetto);
        progetto->nome = QStringLiteral("Casa");
    }

    // The test data's samples go, so that the counts are the test's own.
    template <typename T>
    void svuota()
    {
        for (const auto& o : dati.archivio->contesto().tutti<T>())
            dati.archivio->contesto().cancella(o);
    }

    // Whether these tasks are late depends on the clock, not on this method: a due time of
    // `adesso` plus 3600 seconds gives tasks that turn late only once a test moves the clock. They
    // are not saved here, so the caller has to call `scritto()` before expecting the counts to
    // follow. A `quanti` of zero adds nothing.
    void inRitardo(int quanti, const QDateTime& scadenza)
    {
        for (int i = 0; i < quanti; ++i) {
            auto c = std::make_shared<Compito>();
            dati.archivio->contesto().inserisci(c);
            c->titolo = QStringLiteral("task %1").arg(i);
            c->scadenza = scadenza;
            c->haOra = true;
            c->impostaProgetto(progetto);
        }
    }
    // Adds items without saving them, as `inRitardo` does with tasks.
    void daSmistare(int quante)
    {
        for (int i = 0; i < quante; ++i) {
            auto v = std::make_shared<VoceDaSmistare>();
            dati.archivio->contesto().inserisci(v);
            v->testo = QStringLiteral("voce");
            v->arrivataIl = adesso;
        }
    }

    // Makes a new bar on each call, but all of them share `stato`, `scorciatoia` and `chiamate`.
    // One callback serves two entries: its flag decides whether "apri inbox" or "apri" is noted.
    BarraMenu barra()
    {
        return {stato,
                scorciatoia,
                [this] { chiamate << QStringLiteral("scrivi"); },
                [this](bool inbox) { chiamate << (inbox ? QStringLiteral("apri inbox") : QStringLiteral("apri")); },
                [this] { chiamate << QStringLiteral("cruscotto"); },
                [this] { chiamate << QStringLiteral("impostazioni"); }};
    }

    // Separators become a dash, so that comparing lists also checks where they stand. Texts are
    // taken whole, with any tab and keys after them.
    static QStringList testi(const QMenu& menu)
    {
        QStringList t;
        for (const QAction* a : menu.actions())
            t << (a->isSeparator() ? QStringLiteral("—") : a->text());
        return t;
    }

    // The order of these members matters, since they are built from top to bottom: `giorni` reads
    // `adesso`, `avvisi` is given `giorni`, and `scorciatoia` is given `memoria`. The starting
    // time, 09:00 UTC, is 10:00 in Rome, as summer time has not begun on 13 March.
    QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(9, 0), Qt::UTC);
    Dati dati{{QStringLiteral("kolva"), QStringLiteral("--dati-prova")}, Dati::Ambiente{}};
    std::shared_ptr<Progetto> progetto;
    sistema::CambioGiorno giorni{[this] { return adesso; }, [] { return QTimeZone("Europe/Rome"); }};
    sistema::AvvisiSistema avvisi{giorni, false};
    MemoriaInRAM memoria;
    ScorciatoiaCattura scorciatoia{false, [] {}, memoria};
    StatoBarra stato;
    QStringList chiamate;
};

// Runs its action when the store tells it of a save.
class AllaNotifica final : public OsservatoreArchivio {
public:
    explicit AllaNotifica(std::function<void()> f) : azione(std::move(f)) { }
    void archivioCambiato(Archivio&) override { azione(); }

private:
    std::function<void()> azione;
};

TEST_F(BarraMenuProva, DopoUnSalvataggioIlRitardoEQuelloDellIstantaneaDelloScrittore)
{
    // Both tasks are due at 10:00 UTC while the clock says 09:00. The observer's 5400 seconds take
    // it to 10:30, past both.
    inRitardo(2, adesso.addSecs(3600));
    ASSERT_TRUE(dati.archivio->scritto());
    // Between the writer's snapshot and the count an hour and a half passes: a count of its own
    // would find both tasks overdue.
    dati.archivio->aggiungiOsservatore(std::make_shared<AllaNotifica>([this] { adesso = adesso.addSecs(5400); }));
    // Passing the writer is what sets this test apart: with it, the count after a save is the one
    // in the writer's snapshot.
    stato.avvia(dati.archivio, avvisi, dati.scrittore);
    EXPECT_EQ(stato.inRitardo(), 0);
    // The rename touches neither count; it gives the save something to write.
    progetto->nome = QStringLiteral("Casa nuova");
    ASSERT_TRUE(dati.archivio->scritto());
    EXPECT_EQ(stato.inRitardo(), 0) << "the count of the snapshot built in the same save";
    emit avvisi.risveglio();
    EXPECT_EQ(stato.inRitardo(), 2) << "away from a save, a count of its own";
}

TEST_F(BarraMenuProva, iConteggiSeguonoSalvataggiGiornoERisveglio)
{
    inRitardo(2, adesso.addSecs(-3600));
    daSmistare(3);
    ASSERT_TRUE(dati.archivio->scritto());
    stato.avvia(dati.archivio, avvisi);
    EXPECT_EQ(stato.inRitardo(), 2);
    EXPECT_EQ(stato.daSmistare(), 3);
    // The spy starts after `avvia`, so the first count is not among the changes it records.
    QSignalSpy cambi(&stato, &StatoBarra::cambiato);

    // A save that leaves both counts as they were must not emit `cambiato`.
    progetto->nome = QStringLiteral("Casa nuova");
    ASSERT_TRUE(dati.archivio->scritto());
    EXPECT_EQ(cambi.size(), 0);

    // Due in an hour, this task leaves the count at 2 when saved. The clock then moves on two
    // hours with no save, and only the day-change signal brings the recount to 3.
    inRitardo(1, adesso.addSecs(3600));
    ASSERT_TRUE(dati.archivio->scritto());
    EXPECT_EQ(stato.inRitardo(), 2);
    adesso = adesso.addSecs(2 * 3600);
    emit avvisi.giornoCambiato();
    EXPECT_EQ(stato.inRitardo(), 3);

    // One item comes in and one is marked as sorted: 3 + 1 - 1 is still 3, so the wake-up emits
    // nothing and the only change recorded is the overdue count going from 2 to 3.
    daSmistare(1);
    dati.archivio->contesto().tutti<VoceDaSmistare>().front()->smistata = true;
    dati.archivio->contesto().salva();
    emit avvisi.risveglio();
    EXPECT_EQ(stato.daSmistare(), 3);
    EXPECT_EQ(cambi.size(), 1);
    // Taking the mark off makes it 4, which is the second change.
    dati.archivio->contesto().tutti<VoceDaSmistare>().front()->smistata = false;
    dati.archivio->contesto().salva();
    emit avvisi.risveglio();
    EXPECT_EQ(stato.daSmistare(), 4);
    EXPECT_EQ(cambi.size(), 2);
}

TEST_F(BarraMenuProva, leVociSecondoIConteggiELaScorciatoia)
{
    // The numbers are what each case adds, not totals, because all cases run over the same store.
    // The third adds 11 tasks to the 1 of the second and so expects 12, and adds no items, so the
    // 2 stay. With no late task the overdue entry is left out, while the inbox entry shows even
    // its zero.
    struct Caso {
        int ritardo;
        int smistare;
        SceltaScorciatoia scelta;
        QStringList voci;
    };
    const QString trattino = QStringLiteral("—");
    const Caso casi[] = {
        {0,
         0,
         SceltaScorciatoia::opzioneSpazio,
         {QStringLiteral("Scrivi o detta…"), trattino, QStringLiteral("Apri Tembrix Kolva"),
          QStringLiteral("Da smistare (0)"), trattino, QStringLiteral("Impostazioni…"),
          QStringLiteral("Esci\tCtrl+Q")}},
        {1,
         2,
         SceltaScorciatoia::spenta,
         {QStringLiteral("Scrivi o detta…"), trattino, QStringLiteral("Apri Tembrix Kolva"),
          QStringLiteral("Da smistare (2)"), QStringLiteral("1 task in ritardo"), trattino,
          QStringLiteral("Impostazioni…"), QStringLiteral("Esci\tCtrl+Q")}},
        {11,
         0,
         SceltaScorciatoia::controlloOpzioneSpazio,
         {QStringLiteral("Scrivi o detta…"), trattino, QStringLiteral("Apri Tembrix Kolva"),
          QStringLiteral("Da smistare (2)"), QStringLiteral("12 task in ritardo"), trattino,
          QStringLiteral("Impostazioni…"), QStringLiteral("Esci\tCtrl+Q")}},
    };
    stato.avvia(dati.archivio, avvisi);
    for (const Caso& c : casi) {
        inRitardo(c.ritardo, adesso.addDays(-1));
        daSmistare(c.smistare);
        ASSERT_TRUE(dati.archivio->scritto());
        scorciatoia.scegli(c.scelta);
        QMenu menu;
        barra().riempi(menu);
        EXPECT_EQ(testi(menu), c.voci);
        // The keys shown after the tab are text only: no action carries a shortcut of its own.
        for (const QAction* a : menu.actions())
            EXPECT_TRUE(a->shortcut().isEmpty());
    }
}

TEST_F(BarraMenuProva, ogniVoceChiamaIlSuo)
{
    // One late task is needed for the overdue entry to exist; it is the one that calls
    // "cruscotto".
    inRitardo(1, adesso.addDays(-1));
    ASSERT_TRUE(dati.archivio->scritto());
    stato.avvia(dati.archivio, avvisi);
    QMenu menu;
    barra().riempi(menu);
    for (QAction* a : menu.actions()) {
        // The entry for leaving has none of the callbacks given in `barra()`, so it is not
        // triggered.
        if (!a->isSeparator() && !a->text().startsWith(QStringLiteral("Esci")))
            a->trigger();
    }
    EXPECT_EQ(chiamate,
              (QStringList{QStringLiteral("scrivi"), QStringLiteral("apri"), QStringLiteral("apri inbox"),
                           QStringLiteral("cruscotto"), QStringLiteral("impostazioni")}));
}

TEST_F(BarraMenuProva, lIconaPortaIlConteggio)
{
    EXPECT_EQ(IconaBarra::etichetta(0), QStringLiteral("Kolva"));
    EXPECT_EQ(IconaBarra::etichetta(12), QStringLiteral("Kolva, 12 in ritardo"));
    // Counts pixels of exactly the badge's red. Blended pixels at its edge do not match, and more
    // than ten must, so a stray few are not taken for a badge.
    const auto rosso = [](const QPixmap& p) {
        const QImage i = p.toImage();
        int rossi = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                rossi += i.pixelColor(x, y) == QColor(255, 59, 48);
        return rossi > 10;
    };
    EXPECT_FALSE(rosso(IconaBarra::immagine(0, 1)));
    EXPECT_TRUE(rosso(IconaBarra::immagine(1, 1)));
    EXPECT_TRUE(rosso(IconaBarra::immagine(12, 2)));
    EXPECT_EQ(IconaBarra::immagine(12, 2).size(), QSize(44, 44));

    stato.avvia(dati.archivio, avvisi);
    // The icon is made while nothing is late, so the new tooltip and menu entry show that it
    // follows `stato` after it was built.
    IconaBarra icona(barra());
    EXPECT_EQ(icona.toolTip(), QStringLiteral("Kolva"));
    inRitardo(12, adesso.addDays(-1));
    ASSERT_TRUE(dati.archivio->scritto());
    EXPECT_EQ(icona.toolTip(), QStringLiteral("Kolva, 12 in ritardo"));
    EXPECT_TRUE(testi(*icona.menu()).contains(QStringLiteral("12 task in ritardo")));
    scorciatoia.scegli(SceltaScorciatoia::spenta);
    EXPECT_EQ(testi(*icona.menu()).first(), QStringLiteral("Scrivi o detta…"));
}

TEST_F(BarraMenuProva, senzaVassoioUnaFinestraConLeStesseVoci)
{
    stato.avvia(dati.archivio, avvisi);
    FinestraBarra finestra(barra());
    QStringList bottoni;
    // The window has no buttons for separators, and its last text comes without the keys that the
    // menu shows.
    for (const QToolButton* b : finestra.findChildren<QToolButton*>())
        bottoni << b->text();
    EXPECT_EQ(
        bottoni,
        (QStringList{QStringLiteral("Scrivi o detta…"), QStringLiteral("Apri Tembrix Kolva"),
                     QStringLiteral("Da smistare (0)"), QStringLiteral("Impostazioni…"), QStringLiteral("Esci")}));
    daSmistare(2);
    ASSERT_TRUE(dati.archivio->scritto());
    // The buttons are looked up again after the save, so no pointer from before it is used. Index
    // 2 is the inbox entry in the list above.
    finestra.findChildren<QToolButton*>().at(2)->click();
    EXPECT_EQ(chiamate, QStringList{QStringLiteral("apri inbox")});
}

} // namespace
