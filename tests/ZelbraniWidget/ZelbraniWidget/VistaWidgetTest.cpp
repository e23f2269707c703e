/*
 * Draws the real VistaWidget at a fixed size and checks its tree of child widgets: ticks, links,
 * texts and their geometry. disegna shows the view and lets Qt handle pending events before a test
 * measures or clicks. A click on a child ends in the fixture's AmbienteFinto, which records it for
 * comparison. That recorder is a fixture member, so it outlives the views, which are locals of the
 * tests.
 */
#include "ZelbraniWidget/Supporto/DintorniProva.h"

#include "ZelbraniWidget/SpuntaIntent/SpuntaCompito.h"
#include "ZelbraniWidget/ZelbraniWidget/BottoneSpunta.h"
#include "ZelbraniWidget/ZelbraniWidget/Collegamento.h"
#include "ZelbraniWidget/ZelbraniWidget/Esempio.h"
#include "ZelbraniWidget/ZelbraniWidget/Testo.h"
#include "ZelbraniWidget/ZelbraniWidget/VistaWidget.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

using widgethost::Famiglia;

// Keeps the calls in the order they came, so a test can compare the whole list; nothing is opened
// or run.
struct AmbienteFinto : widgethost::Ambiente {
    void apri(const QString& url) override { aperti.append(url); }
    void esegui(std::shared_ptr<widgethost::Intento> intento) override { intenti.push_back(std::move(intento)); }

    QStringList aperti;
    std::vector<std::shared_ptr<widgethost::Intento>> intenti;
};

class VistaWidgetTest : public DintorniProva {
public:
    std::unique_ptr<VistaWidget> disegna(const Voce& voce, Famiglia famiglia)
    {
        auto vista = std::make_unique<VistaWidget>(voce, famiglia, ambiente, Calendario(fuso), locale);
        vista->setFixedSize(360, famiglia == Famiglia::grande ? 380 : 170);
        vista->show();
        // Layout work may still be queued after show, and geometry read before it is handled could
        // be stale.
        QCoreApplication::processEvents();
        return vista;
    }

    // Saved for a look when KOLVA_PNG names a folder.
    static void salva(QWidget& vista, const QString& nome)
    {
        const QString cartella = qEnvironmentVariable("KOLVA_PNG");
        if (!cartella.isEmpty())
            vista.grab().save(QDir(cartella).filePath(nome + QStringLiteral(".png")));
    }

    // Collects the text each Testo was given, which stays whole even where the drawing elides it.
    static QStringList testi(const QWidget& vista)
    {
        QStringList tutti;
        for (const Testo* testo : vista.findChildren<Testo*>())
            tutti.append(testo->testo());
        return tutti;
    }

    Istantanea lunga() const
    {
        Istantanea ist = esempio(adesso, Calendario(fuso), {"it"});
        // Too long for two lines, and with %1, & and <b>, which a format or rich text would alter.
        ist.adesso->titolo = QStringLiteral("Un titolo molto lungo che non sta in due righe della scatola %1 & <b> "
                                            "neanche a volerlo, perché continua ancora");
        // Appended, so the example's first project stays at index 0, where the click test looks
        // for it. The three take the list past the four rows of a large widget, which brings up
        // the altri link.
        for (int i = 0; i < 3; ++i)
            ist.progetti.append(
                progetto("Progetto " + QString::number(i), compito("Altro compito", roma(2026, 6, 10, 18), true)));
        return ist;
    }

    AmbienteFinto ambiente;
};

TEST_F(VistaWidgetTest, disegnoPerFamiglia)
{
    const struct {
        const char* nome;
        Famiglia famiglia;
        Istantanea ist;
        // One tick for the box plus one for each row: 1 + 2 in medium, 1 + 4 in large.
        int spunte;
        // Object names in the order findChildren returns them, so a changed order fails as well as
        // a missing link.
        QStringList link;
    } casi[] = {
        {"medio-dati", Famiglia::medio, lunga(), 3, {}},
        {"grande-dati", Famiglia::grande, lunga(), 5, {"altri", "inAttesa", "cattura"}},
        {"medio-vuoto", Famiglia::medio, Istantanea{adesso, std::nullopt, {}, 0, 0, 0}, 0, {}},
        {"grande-vuoto", Famiglia::grande, Istantanea{adesso, std::nullopt, {}, 0, 0, 0}, 0, {"cattura"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        auto vista = disegna(Voce(adesso, caso.ist), caso.famiglia);
        salva(*vista, QString::fromLatin1(caso.nome));
        EXPECT_EQ(vista->findChildren<BottoneSpunta*>().size(), caso.spunte);
        QStringList link;
        for (const Collegamento* c : vista->findChildren<Collegamento*>())
            link.append(c->objectName());
        EXPECT_EQ(link, caso.link);
        // A child's position is relative to its parent, so each one, however deep, is mapped to
        // the view's coordinates before its rectangle is compared.
        for (const QWidget* figlio : vista->findChildren<QWidget*>())
            EXPECT_TRUE(vista->rect().contains(QRect(figlio->mapTo(vista.get(), QPoint(0, 0)), figlio->size())))
                << figlio->objectName().toStdString() << " drawn outside the widget";
    }
}

TEST_F(VistaWidgetTest, messaggioInAlto)
{
    auto vista = disegna(Voce(adesso, QStringLiteral("Apri Kolva per riempire il widget.")), Famiglia::grande);
    salva(*vista, QStringLiteral("grande-messaggio"));
    EXPECT_EQ(testi(*vista), QStringList{"Apri Kolva per riempire il widget."});
    const auto* messaggio = vista->findChild<Testo*>(QStringLiteral("messaggio"));
    ASSERT_NE(messaggio, nullptr);
    // A message centred in the height of 380 would start far lower.
    EXPECT_LT(messaggio->y(), 30);
    EXPECT_TRUE(vista->findChildren<BottoneSpunta*>().isEmpty());
}

TEST_F(VistaWidgetTest, spunteELinkPassanoDallAmbiente)
{
    const Istantanea ist = lunga();
    auto vista = disegna(Voce(adesso, ist), Famiglia::grande);
    // The same upper-case form is the tail of the button's object name and the id in the intent,
    // so one string finds the tick and checks what the click sends.
    const QString id = ist.progetti[0].prossima->id.toString(QUuid::WithoutBraces).toUpper();
    auto* spunta = vista->findChild<BottoneSpunta*>("spunta-" + id);
    ASSERT_NE(spunta, nullptr);
    EXPECT_EQ(spunta->accessibleName(), "Segna fatto: Aggiornare il portfolio");
    QTest::mouseClick(spunta, Qt::LeftButton);
    ASSERT_EQ(ambiente.intenti.size(), 1u);
    const auto* intento = dynamic_cast<const SpuntaCompito*>(ambiente.intenti[0].get());
    ASSERT_NE(intento, nullptr);
    EXPECT_EQ(intento->compitoID, id);

    // The order of these clicks is the order of the URLs expected below; inAttesa and altri both
    // open cruscotto, hence the repeated entry.
    for (const char* nome : {"cattura", "inAttesa", "altri"})
        QTest::mouseClick(vista->findChild<Collegamento*>(nome), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ambiente.aperti, (QStringList{"zelbrani://cattura", "zelbrani://cruscotto", "zelbrani://cruscotto"}));
    EXPECT_TRUE(testi(*vista).contains(ist.adesso->titolo)) << "data texts as typed";
    const auto* titolo = vista->findChild<Testo*>(QStringLiteral("titoloAdesso"));
    ASSERT_NE(titolo, nullptr);
    EXPECT_EQ(titolo->height(), 2 * titolo->fontMetrics().lineSpacing()) << "two lines, the rest elided";
}

} // namespace
