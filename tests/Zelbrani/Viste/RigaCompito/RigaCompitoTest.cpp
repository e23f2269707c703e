/*
 * Builds single task rows from made-up data and checks what they show, tell assistive tools and
 * accept. riga() wraps a CompitoVista in the model and the widget with a fixed present moment and
 * the Rome calendar, and the tests then look up children by object name. Checks through mostrato()
 * work on a row that was never shown, while those on pixels, keys and positions show it first. The
 * appearance is shared by the whole application, so tests that compare theme colours set it
 * themselves. The mail drop filter is driven by direct calls.
 */
#include "Zelbrani/Viste/RigaCompito/RigaCompito.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Viste/RigaCompito/ModificatoreMail.h"
#include "Zelbrani/Viste/RigaCompito/Pallino.h"
#include "Zelbrani/Viste/RigaCompito/Segni.h"

#include "Zelbrani/Stile/EtichettaTroncata.h"
#include "Zelbrani/Stile/Tema.h"
#include "ZelbraniKit/Widget/Colore.h"

#include <QAccessible>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using viste::RigaCompito;

namespace {

// Made at first use: the calendar needs statics of its own.
const Calendario& roma()
{
    static const Calendario calendario{QTimeZone("Europe/Rome")};
    return calendario;
}
// 09:00 UTC is 10:00 in Rome on this day, before summer time starts, so the deadline of 14 March
// at 9:30 used below falls on the next day.
const QDateTime adesso(QDate(2026, 3, 13), QTime(9, 0), Qt::UTC);

// Fills in only the title, fresh ids and a fixed date; the tests then set just the fields whose
// effect they check.
CompitoVista vista(const QString& titolo)
{
    return CompitoVista(QUuid::createUuid(), titolo, QUuid::createUuid(), 0, std::nullopt, false,
                        QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC), 0, {}, std::nullopt, std::nullopt, {}, {},
                        std::nullopt, 0, {}, 0, 0);
}

std::unique_ptr<RigaCompito> riga(const CompitoVista& c, std::optional<ChipProgetto> chip = std::nullopt,
                                  std::optional<ModoColore> modo = std::nullopt, ModoNote note = ModoNote::niente,
                                  bool strumenti = false)
{
    auto r = std::make_unique<RigaCompito>(
        ModelloRigaCompito(DatiRiga{c, std::move(chip), adesso, modo, note, false, strumenti}, {}, roma()));
    r->resize(520, r->sizeHint().height());
    return r;
}

// Whether a child is there and shows.
template <class T>
T* mostrato(QWidget& w, const char* nome)
{
    // isVisibleTo() tells whether the child would show once the row does, so the row itself need
    // not be on screen. A missing child and a hidden one both give nullptr.
    auto* figlio = w.findChild<T*>(nome);
    return figlio && figlio->isVisibleTo(&w) ? figlio : nullptr;
}

} // namespace

TEST(RigaCompito, TitoliENomiComeTestoSemplice)
{
    // Tags, & and %1 would change if the title were read as rich text, a mnemonic or an arg()
    // pattern; the label and the accessible name must give it back unchanged.
    auto c = vista("<b>grassetto</b> <img src=x> <a href='y'>link</a> & %1");
    auto r = riga(c, ChipProgetto{"#FF0000", "Rossi & Figli <i>"});
    auto* titolo = mostrato<QLabel>(*r, "titolo");
    ASSERT_TRUE(titolo);
    EXPECT_EQ(titolo->textFormat(), Qt::PlainText);
    EXPECT_EQ(titolo->text(), c.titolo);
    auto* progetto = mostrato<QLabel>(*r, "nomeProgetto");
    ASSERT_TRUE(progetto);
    EXPECT_EQ(progetto->textFormat(), Qt::PlainText);
    EXPECT_EQ(progetto->text(), "Rossi & Figli <i>");
    EXPECT_EQ(r->findChild<QToolButton*>("spunta")->accessibleName(), "Segna fatto «" + c.titolo + "»");
}

TEST(RigaCompito, SezioniSecondoIlModello)
{
    auto c = vista("Consegna");
    c.colore = ColoreEtichetta::rosso;
    // With one line of notes the breaks become a dot between the parts, and the empty line in the
    // middle leaves no second dot.
    c.nota = "prima\n\nseconda";
    c.checklistTotali = 2;
    c.checklistFatte = 2;
    c.ruolo = RuoloFattura::pagamento;
    // The mail button depends on the scheme: this file link gives none, while the message: link
    // set further down does.
    c.mailURL = "file:///usr/bin/xterm";
    auto r = riga(c, std::nullopt, ModoColore::pallino, ModoNote::unaRiga, true);
    EXPECT_TRUE(mostrato<Pallino>(*r, "pallinoColore"));
    EXPECT_TRUE(mostrato<SegnoChecklist>(*r, "segnoChecklist"));
    EXPECT_TRUE(mostrato<SegnoFattura>(*r, "segnoFattura"));
    EXPECT_FALSE(mostrato<SegnoMail>(*r, "segnoMail")) << "a link of another scheme shows no button";
    EXPECT_FALSE(mostrato<QWidget>(*r, "chipProgetto"));
    auto* nota = mostrato<EtichettaTroncata>(*r, "nota");
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->testoIntero(), "prima · seconda");
    EXPECT_EQ(r->accessibleDescription(), "Colore rosso");
    EXPECT_EQ(mostrato<QLabel>(*r, "scadenza")->text(), "—");
    EXPECT_EQ(mostrato<QLabel>(*r, "scadenza")->accessibleName(), "senza scadenza");

    c.mailURL = "message:%3Cid@x.it%3E";
    auto conMail = riga(c, std::nullopt, ModoColore::barra, ModoNote::tutto, true);
    EXPECT_TRUE(mostrato<SegnoMail>(*conMail, "segnoMail"));
    EXPECT_FALSE(mostrato<Pallino>(*conMail, "pallinoColore"));
}

TEST(RigaCompito, IPalliniNonSonoNellAlberoDiAccessibilita)
{
    Pallino punto(QStringLiteral("#2F7DE1"), 6);
    EXPECT_EQ(punto.colore(), QColor(0x2F, 0x7D, 0xE1));
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(&punto);
    ASSERT_TRUE(interfaccia);
    // The dot is hidden from assistive tools; the row's own description names the colour instead,
    // as in "Colore rosso".
    EXPECT_TRUE(interfaccia->state().invisible);
    // Text that is no colour falls back to the grey of Colore instead of an invalid QColor.
    const Colore grigio = Colore::grigio();
    EXPECT_EQ(Pallino(QStringLiteral("non un colore"), 6).colore(),
              QColor::fromRgbF(float(grigio.rosso), float(grigio.verde), float(grigio.blu)));
}

TEST(RigaCompito, SiVedeDisegnata)
{
    // Has to come before the row is grabbed, since the expected bar colour is read from the theme
    // in force.
    AspettoApplicazione::applica(Aspetto::chiaro);
    auto c = vista("Preparare il preventivo per la mostra");
    c.colore = ColoreEtichetta::verde;
    c.scadenza = *roma().data(2026, 3, 14, 9, 30);
    c.haOra = true;
    c.checklistTotali = 3;
    c.checklistFatte = 1;
    c.nota = "chiamare Anna\nportare le stampe";
    auto r = riga(c, ChipProgetto{"#E0457B", "Mostra"}, ModoColore::barra, ModoNote::unaRiga);
    r->show();
    const QImage immagine = r->grab().toImage();
    // With KOLVA_PNG set to a folder, the picture is also written there as riga.png; the checks do
    // not depend on it.
    if (const QByteArray dove = qgetenv("KOLVA_PNG"); !dove.isEmpty())
        immagine.save(QString::fromUtf8(dove) + "/riga.png");
    // The bar is painted left of the tick in the label's colour.
    EXPECT_EQ(immagine.pixelColor(RigaCompito::margineSinistro - 6, immagine.height() / 2).rgb(),
              Tema::colore(RuoloColore::verde).rgb());
    for (const char* nome : {"titolo", "nota", "chipProgetto", "scadenza", "segnoChecklist"}) {
        auto* figlio = r->findChild<QWidget*>(nome);
        ASSERT_TRUE(figlio && figlio->isVisible()) << nome;
        EXPECT_GT(figlio->width(), 0) << nome;
    }
}

// A row that stays on screen while the appearance changes keeps its texts readable.
TEST(RigaCompito, ITestiSeguonoIlCambioDiAspetto)
{
    AspettoApplicazione::applica(Aspetto::chiaro);
    auto c = vista("Consegna");
    c.nota = "chiamare Anna";
    auto r = riga(c, ChipProgetto{"#E0457B", "MST"}, std::nullopt, ModoNote::unaRiga);
    // The row was built in the light appearance and nothing here rebuilds it, so its labels must
    // pick up the new colours by themselves.
    AspettoApplicazione::applica(Aspetto::scuro);
    for (const char* nome : {"nomeProgetto", "nota"})
        EXPECT_EQ(r->findChild<QLabel*>(nome)->palette().color(QPalette::WindowText),
                  Tema::colore(RuoloColore::secondario))
            << nome;
    // This is a second change for the row to follow, and it leaves the light appearance in place
    // for tests that run later.
    AspettoApplicazione::applica(Aspetto::chiaro);
    EXPECT_EQ(r->findChild<QLabel*>("nomeProgetto")->palette().color(QPalette::WindowText),
              Tema::colore(RuoloColore::secondario));
}

TEST(ModificatoreMail, SoloAttivoAccettaETrasmette)
{
    QWidget spento;
    EXPECT_EQ(ModificatoreMail::applica(&spento, false, [](const QMimeData&) { return true; }), nullptr);
    EXPECT_FALSE(spento.acceptDrops());

    QWidget acceso;
    int chiamate = 0;
    // Accepts the first drop and refuses the second: the counter goes to 1, which gives true, then
    // to 2, which gives false.
    auto* filtro = ModificatoreMail::applica(&acceso, true, [&](const QMimeData&) { return ++chiamate == 1; });
    EXPECT_TRUE(acceso.acceptDrops());
    QMimeData dati;
    dati.setData("text/uri-list", "message:abc\r\n");
    QDropEvent primo(QPointF(1, 1), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(filtro->eventFilter(&acceso, &primo));
    EXPECT_TRUE(primo.isAccepted());
    QDropEvent secondo(QPointF(1, 1), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
    // A refused drop is still consumed by the filter, so true here goes with an event that is not
    // accepted.
    EXPECT_TRUE(filtro->eventFilter(&acceso, &secondo));
    EXPECT_FALSE(secondo.isAccepted());
    EXPECT_EQ(chiamate, 2);
}

namespace {

// The first line's baseline of a one-line label, in the row's coordinates.
int lineaDiBase(const QWidget& riga, const QLabel& etichetta)
{
    const QRect dentro = etichetta.contentsRect();
    const QFontMetrics misure(etichetta.font());
    // With contents 30 high from 0, a font height of 20 and an ascent of 15, a centred text starts
    // at 5 and has its baseline at 20; aligned to the bottom it starts at 10, baseline 25.
    // QRect::bottom() is 29 there, hence the + 1.
    int cima = dentro.top();
    if (etichetta.alignment() & Qt::AlignVCenter)
        cima += (dentro.height() - misure.height()) / 2;
    else if (etichetta.alignment() & Qt::AlignBottom)
        cima = dentro.bottom() + 1 - misure.height();
    return etichetta.mapTo(&riga, QPoint(0, cima)).y() + misure.ascent();
}

} // namespace

TEST(RigaCompito, SoloLoSpazioSempliceSpunta)
{
    auto r = riga(vista("Consegna"));
    r->show();
    auto* spunta = r->findChild<QToolButton*>("spunta");
    QSignalSpy premuto(spunta, &QToolButton::clicked);
    for (const Qt::KeyboardModifiers tasti :
         {Qt::ControlModifier | Qt::AltModifier, Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
          Qt::KeyboardModifiers(Qt::MetaModifier)})
        QTest::keyClick(spunta, Qt::Key_Space, tasti);
    EXPECT_EQ(premuto.count(), 0);
    QTest::keyClick(spunta, Qt::Key_Space);
    EXPECT_EQ(premuto.count(), 1);
    // A flat button draws no focus of its own: the ring shows where the keyboard is.
    spunta->setFocus(Qt::TabFocusReason);
    auto* anello = spunta->findChild<QWidget*>("anelloFuoco");
    ASSERT_TRUE(anello);
    // Compared with hasFocus() and not with true: setFocus() takes effect only once the window is
    // active, which depends on the platform the test runs on.
    EXPECT_EQ(anello->isVisible(), spunta->hasFocus());
}

// The dot stands on the title line right after the title; the deadline shares the title's baseline.
TEST(RigaCompito, PallinoDopoIlTitoloEScadenzaSullaStessaBase)
{
    auto c = vista("Consegna");
    c.colore = ColoreEtichetta::rosso;
    c.checklistTotali = 3;
    c.scadenza = *roma().data(2026, 3, 14, 9, 30);
    auto r = riga(c, std::nullopt, ModoColore::pallino);
    r->resize(600, r->sizeHint().height());
    r->show();
    // Lets the pending layout settle before positions are read.
    QCoreApplication::processEvents();
    auto* titolo = r->findChild<QLabel*>("titolo");
    auto* punto = r->findChild<Pallino*>("pallinoColore");
    auto* scadenza = r->findChild<QLabel*>("scadenza");
    ASSERT_TRUE(titolo && punto && scadenza);
    // Measures to the end of the text and not of the label, which may be wider than its words.
    const int fineTitolo =
        titolo->mapTo(r.get(), QPoint(0, 0)).x() + titolo->fontMetrics().horizontalAdvance(titolo->text());
    const int inizioPunto = punto->mapTo(r.get(), QPoint(0, 0)).x();
    EXPECT_GE(inizioPunto, fineTitolo);
    EXPECT_LE(inizioPunto - fineTitolo, 12);
    EXPECT_NEAR(lineaDiBase(*r, *scadenza), lineaDiBase(*r, *titolo), 1);

    // A title that fits stays on one line, whatever its words.
    for (const char* testo : {"Book the second photographer", "Prenotare il secondo fotografo", "Wi Wi Wi Wi Wi Wi"}) {
        auto breve = riga(vista(QString::fromUtf8(testo)), std::nullopt, ModoColore::pallino);
        breve->resize(600, breve->sizeHint().height());
        breve->show();
        QCoreApplication::processEvents();
        auto* suo = breve->findChild<QLabel*>("titolo");
        // Below twice the line spacing there is no room for a second line: with a spacing of 20, a
        // height of 40 or more fails.
        EXPECT_LT(suo->height(), 2 * suo->fontMetrics().lineSpacing()) << testo;
    }
}
