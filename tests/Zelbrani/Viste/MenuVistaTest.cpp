/*
 * Checks the menus that VociVista and VociColore fill, the widgets that host them, and the
 * shortcut table. righe() flattens a built menu into comparable rows, while azione() finds one
 * entry by its text so that a test can trigger it. The fixture holds one Dati and a project id;
 * triggered entries write to dati.vista or dati.archivio, and the tests read the result back from
 * there. The last two tests need no data, only the drawn dot and the list from scorciatoie().
 */
#include "Zelbrani/Viste/MenuVista.h"

#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Viste/Scorciatoie.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QActionGroup>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// One row of a built menu: what a user sees of an item.
struct Riga {
    QString testo;
    bool segnata;
    bool abilitata;
    QKeySequence tasti;

    bool operator==(const Riga&) const = default;
};

std::vector<Riga> righe(const QMenu& menu)
{
    std::vector<Riga> tutte;
    for (const QAction* a : menu.actions()) {
        // A separator with a text, as QMenu::addSection() makes, takes the other branch and keeps
        // its text; only a bare one becomes a dash row.
        if (a->isSeparator() && a->text().isEmpty())
            tutte.push_back({QStringLiteral("—"), false, true, {}});
        else
            tutte.push_back({a->text(), a->isChecked(), a->isEnabled(), a->shortcut()});
    }
    return tutte;
}

// Matches the whole text and returns the first hit, or nullptr when no entry has it, which one
// test uses to show that an entry is left out.
QAction* azione(const QMenu& menu, const QString& testo)
{
    for (QAction* a : menu.actions()) {
        if (a->text() == testo)
            return a;
    }
    return nullptr;
}

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Riga; failed
// comparisons then print readable rows.
void PrintTo(const Riga& r, std::ostream* os)
{
    *os << r.testo.toStdString() << (r.segnata ? " ✓" : "") << (r.abilitata ? "" : " (spenta) ")
        << r.tasti.toString().toStdString();
}

class MenuVistaProva : public ::testing::Test {
protected:
    Dati dati{{QStringLiteral("kolva"), QStringLiteral("--dati-prova")}, Dati::Ambiente{}};
    // GoogleTest builds the fixture anew for each test, so each one starts with a project that has
    // no choices stored and shows the defaults.
    QUuid progetto = QUuid::createUuid();
};

TEST_F(MenuVistaProva, leVociDellaVistaConESenzaTasti)
{
    dati.vista->imposta(Raggruppamento::mesi, progetto);
    dati.vista->imposta(ModoNote::tutto, progetto);
    const QKeySequence nessuno;
    QMenu barra;
    // The last argument decides on shortcuts: true gives the keys and the extra "Cambia le note"
    // entry, false leaves out both, as the second menu shows.
    VociVista{*dati.vista, progetto, true}.aggiungiA(barra);
    const std::vector<Riga> attese{
        {QStringLiteral("Raggruppa"), false, true, nessuno},
        {QStringLiteral("Per urgenza"), false, true, QKeySequence(QStringLiteral("Ctrl+Meta+1"))},
        {QStringLiteral("Per mese di consegna"), true, true, QKeySequence(QStringLiteral("Ctrl+Meta+2"))},
        {QStringLiteral("Mostra"), false, true, nessuno},
        {QStringLiteral("Colori dei task"), true, true, QKeySequence(QStringLiteral("Ctrl+Meta+C"))},
        {QStringLiteral("Note: niente"), false, true, nessuno},
        {QStringLiteral("Note: una riga"), false, true, nessuno},
        {QStringLiteral("Note: tutto il testo"), true, true, nessuno},
        {QStringLiteral("Cambia le note"), false, true, QKeySequence(QStringLiteral("Ctrl+Meta+N"))},
    };
    EXPECT_EQ(righe(barra), attese);

    QMenu contesto;
    VociVista{*dati.vista, progetto, false}.aggiungiA(contesto);
    EXPECT_EQ(azione(contesto, QStringLiteral("Cambia le note")), nullptr);
    for (const Riga& r : righe(contesto))
        EXPECT_TRUE(r.tasti.isEmpty()) << r.testo.toStdString();
}

// The grouping and the notes are each one exclusive choice, drawn with radio marks.
TEST_F(MenuVistaProva, LeSceltePerGruppoSonoEsclusive)
{
    QMenu menu;
    VociVista{*dati.vista, progetto, true}.aggiungiA(menu);
    const QStringList gruppi[] = {{"Per urgenza", "Per mese di consegna"},
                                  {"Note: niente", "Note: una riga", "Note: tutto il testo"}};
    for (const QStringList& gruppo : gruppi) {
        QActionGroup* insieme = azione(menu, gruppo.first())->actionGroup();
        ASSERT_TRUE(insieme) << gruppo.first().toStdString();
        EXPECT_TRUE(insieme->isExclusive());
        QStringList testi;
        for (const QAction* a : insieme->actions())
            testi.append(a->text());
        EXPECT_EQ(testi, gruppo);
    }
    // The colour switch stands outside both groups, so it can be ticked and cleared without
    // touching the grouping or the notes.
    EXPECT_EQ(azione(menu, "Colori dei task")->actionGroup(), nullptr);
}

TEST_F(MenuVistaProva, sceglierePassaPerLePreferenze)
{
    QMenu menu;
    VociVista{*dati.vista, progetto, true}.aggiungiA(menu);
    const int versione = dati.vista->versione();

    // A fresh project already groups by urgency and shows one line of notes, so choosing these
    // again changes nothing and must not raise the version.
    azione(menu, QStringLiteral("Per urgenza"))->trigger();
    azione(menu, QStringLiteral("Note: una riga"))->trigger();
    EXPECT_EQ(dati.vista->versione(), versione);

    azione(menu, QStringLiteral("Per mese di consegna"))->trigger();
    azione(menu, QStringLiteral("Colori dei task"))->trigger();
    EXPECT_EQ(dati.vista->raggruppamento(progetto), Raggruppamento::mesi);
    EXPECT_FALSE(dati.vista->colori(progetto));

    // The cycle starts from the one line of notes still in force: unaRiga goes to tutto, then to
    // niente, then back to unaRiga, each step through the same entry of a menu built once.
    const ModoNote giro[] = {ModoNote::tutto, ModoNote::niente, ModoNote::unaRiga};
    for (ModoNote attesa : giro) {
        azione(menu, QStringLiteral("Cambia le note"))->trigger();
        EXPECT_EQ(dati.vista->note(progetto), attesa);
    }
}

TEST_F(MenuVistaProva, ilBottoneDellaBarraNonHaTasti)
{
    MenuVista bottone(progetto, dati);
    EXPECT_EQ(bottone.text(), QStringLiteral("Vista"));
    EXPECT_EQ(bottone.toolTip(), QStringLiteral("Per urgenza o per mese, colori, note"));
    QMenu* menu = bottone.menu();
    ASSERT_NE(menu, nullptr);
    // Emitting the signal by hand stands for opening the menu. Eight rows after the second opening
    // mean that the entries were replaced, as adding them again would give sixteen, and the
    // cleared tick shows the preference changed in between.
    emit menu->aboutToShow();
    dati.vista->impostaColori(false, progetto);
    emit menu->aboutToShow();
    EXPECT_EQ(righe(*menu).size(), 8u);
    EXPECT_FALSE(azione(*menu, QStringLiteral("Colori dei task"))->isChecked());
    for (const Riga& r : righe(*menu))
        EXPECT_TRUE(r.tasti.isEmpty()) << r.testo.toStdString();
}

TEST_F(MenuVistaProva, iColoriSegnanoEColorano)
{
    auto compito = std::make_shared<Compito>();
    dati.archivio->contesto().inserisci(compito);
    compito->titolo = QStringLiteral("Preventivo");
    ASSERT_TRUE(dati.archivio->scritto());

    QMenu senza;
    VociColore{compito->id, std::nullopt, dati.archivio, true}.aggiungiA(senza);
    const std::vector<Riga> r = righe(senza);
    ASSERT_EQ(r.size(), 9u);
    const char* nomi[] = {"Rosso", "Arancione", "Giallo", "Verde", "Blu", "Viola", "Grigio"};
    // Rows 0 to 6 are the colours with Alt+1 to Alt+7, since the key is the index plus one. Row 8
    // clears the colour with Alt+0 and is disabled here because the menu was built without a
    // current colour.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(r[std::size_t(i)],
                  (Riga{QString::fromUtf8(nomi[i]), false, true, QKeySequence(QStringLiteral("Alt+%1").arg(i + 1))}));
    }
    EXPECT_EQ(r[8], (Riga{QStringLiteral("Nessun colore"), false, false, QKeySequence(QStringLiteral("Alt+0"))}));

    azione(senza, QStringLiteral("Verde"))->trigger();
    EXPECT_EQ(dati.archivio->colore(compito->id), ColoreEtichetta::verde);

    MenuColore sottomenu(compito->id, ColoreEtichetta::verde, false, dati);
    EXPECT_EQ(sottomenu.title(), QStringLiteral("Colore"));
    EXPECT_TRUE(azione(sottomenu, QStringLiteral("Verde"))->isChecked());
    EXPECT_TRUE(azione(sottomenu, QStringLiteral("Verde"))->shortcut().isEmpty());
    // Choosing the colour that is already set keeps it; it does not act as a switch. The last
    // entry takes it away.
    azione(sottomenu, QStringLiteral("Verde"))->trigger();
    EXPECT_EQ(dati.archivio->colore(compito->id), ColoreEtichetta::verde);
    azione(sottomenu, QStringLiteral("Nessun colore"))->trigger();
    EXPECT_EQ(dati.archivio->colore(compito->id), std::nullopt);
}

TEST(VociColore, ilPallinoHaIlSuoColoreAOgniRapporto)
{
    for (qreal rapporto : {1.0, 2.0}) {
        const QPixmap immagine = VociColore::pallino(ColoreEtichetta::blu, rapporto).pixmap(QSize(12, 12), rapporto);
        const QImage pixel = immagine.toImage();
        // The size is in device pixels, 12 by 12 at ratio 1 and 24 by 24 at ratio 2. The corner is
        // transparent because the dot is round.
        EXPECT_EQ(pixel.size(), QSize(12, 12) * rapporto);
        EXPECT_EQ(pixel.pixelColor(pixel.width() / 2, pixel.height() / 2), QColor(0, 122, 255));
        EXPECT_EQ(pixel.pixelColor(0, 0).alpha(), 0);
    }
}

TEST(Scorciatoie, unTastoPerComandoEPochiInComune)
{
    // Only the capture kinds share keys, with the View menu's first two pages: one set is
    // enabled at a time. Every other key belongs to one command.
    QHash<QKeySequence, QList<Comando>> perTasto;
    for (const Scorciatoia& s : scorciatoie()) {
        ASSERT_FALSE(s.tasti.isEmpty());
        perTasto[s.tasti].append(s.comando);
    }
    for (auto it = perTasto.cbegin(); it != perTasto.cend(); ++it) {
        if (it->size() == 1)
            continue;
        // Comparing sets makes the order of the commands irrelevant; a third command on a shared
        // key still fails, as does one command listed twice.
        const QSet<Comando> insieme(it->cbegin(), it->cend());
        const bool cambio = insieme == QSet<Comando>{Comando::aggiungiTask, Comando::cruscotto}
            || insieme == QSet<Comando>{Comando::aggiungiFoto, Comando::daSmistare};
        EXPECT_TRUE(cambio) << it.key().toString().toStdString();
    }
    const QKeySequence desktop[] = {
        QKeySequence(QStringLiteral("Ctrl+Alt+L")),   QKeySequence(QStringLiteral("Ctrl+Alt+T")),
        QKeySequence(QStringLiteral("Ctrl+Alt+Del")), QKeySequence(QStringLiteral("Meta+L")),
        QKeySequence(QStringLiteral("Alt+Tab")),      QKeySequence(QStringLiteral("Alt+F4"))};
    for (const QKeySequence& k : desktop)
        EXPECT_FALSE(perTasto.contains(k)) << k.toString().toStdString();
    // Only Meta held alone is refused: Ctrl+Meta+1 carries two modifiers and passes, while Meta+L
    // would fail. The first loop has already ruled out empty sequences, so index 0 exists.
    for (const Scorciatoia& s : scorciatoie())
        EXPECT_NE(s.tasti[0].keyboardModifiers(), Qt::MetaModifier) << s.tasti.toString().toStdString();
}

} // namespace
