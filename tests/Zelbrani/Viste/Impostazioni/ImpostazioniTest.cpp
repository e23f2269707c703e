/*
 * Exercises the Settings window and its shortcut, login, appearance and permissions sections
 * through their widgets, found by object name and driven with clicks, picker choices and key
 * presses. Most tests stand on the SezioniProva fixture: diProva() or vera() makes the data side,
 * apri() puts a new window over it, and the expectations read widget texts, stored preferences or
 * files in the temporary config folder. Some sections are built alone instead, over a shortcut or
 * a login item whose answers the test decides. Where an effect comes only with later events, such
 * as a new layout or a deferred deletion, the test runs those events before it looks.
 */
#include "Aperture.h"
#include "Sezioni.h"

#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Viste/Impostazioni/SezioneAspetto.h"
#include "Zelbrani/Viste/Impostazioni/SezioneAvvio.h"
#include "Zelbrani/Viste/Impostazioni/SezionePermessi.h"
#include "Zelbrani/Viste/Impostazioni/SezioneScorciatoia.h"
#include "Zelbrani/ZelbraniApp.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTest>
#include <QTranslator>

#include <system_error>

namespace {

using Stato = SezioneAvvio::Stato;

TEST_F(SezioniProva, NoveSezioniNellOrdineConLeLoroIntestazioni)
{
    Impostazioni& f = apri(diProva());
    EXPECT_EQ(f.windowTitle(), "Impostazioni");
    EXPECT_TRUE(f.isWindow());
    EXPECT_FALSE(f.isModal());
    // Row i is compared with item i of the column, so the order here is part of what is tested. A
    // nullptr heading means the group must have no "intestazione" label at all, not an empty one.
    const std::pair<const char*, const char*> attese[] = {
        {"sezioneScorciatoia", "Scorciatoia"},
        {"sezioneAvvio", "Avvio"},
        {"sezioneAspetto", nullptr},
        {"sezioneStrumenti", nullptr},
        {"sezioneVistaProgetti", "Vista dei progetti"},
        {"sezionePulizia", "Task fatti"},
        {"sezioneCalendario", "Calendario"},
        {"sezioneIPhone", "Telefono"},
        {"sezionePermessi", "Permessi"},
    };
    QLayout* colonna = f.findChild<QWidget*>(QStringLiteral("contenuto"))->layout();
    // Stops the test on a wrong count, because the loop calls itemAt(i) up to 8 and that gives
    // null past the last item.
    ASSERT_EQ(colonna->count(), 9);
    for (int i = 0; i < 9; ++i) {
        QWidget* gruppo = colonna->itemAt(i)->widget();
        ASSERT_TRUE(gruppo);
        EXPECT_EQ(gruppo->objectName(), QStringLiteral("gruppo-") + attese[i].first);
        EXPECT_TRUE(gruppo->findChild<QWidget*>(attese[i].first));
        // The label may be null. The ternary below turns a missing heading into an empty string,
        // so the test fails with the section's name rather than crashing.
        const auto* intestazione = gruppo->findChild<QLabel*>(QStringLiteral("intestazione"));
        if (attese[i].second)
            EXPECT_EQ(intestazione ? intestazione->text() : QString(), attese[i].second) << attese[i].first;
        else
            EXPECT_FALSE(intestazione) << attese[i].first;
    }
    EXPECT_EQ(f.width(), Impostazioni::larghezza);
    // An equal minimum and maximum is how Qt holds a height fixed.
    EXPECT_EQ(f.minimumHeight(), f.maximumHeight()) << "fixed in height";
    // The expected height comes from the same static function the next test checks with numbers,
    // fed with this screen's real geometry, so the check holds on any screen size.
    EXPECT_EQ(f.height(),
              Impostazioni::altezzaFinestra(colonna->totalHeightForWidth(Impostazioni::larghezza),
                                            f.screen()->availableGeometry()))
        << "every section shows, up to the screen's height";
}

// A screen of 768 or 900 pixels holds the window, whose sections then scroll.
TEST(AltezzaImpostazioni, MaiPiuAltaDelloSchermo)
{
    // In these rows the limit is the screen's height less 40: content of 964 on 768 gives 728, and
    // on 900 gives 860. Content of 500 is under the limit and keeps its own height, and 860 on 900
    // sits exactly on the edge.
    const struct {
        int contenuto;
        int schermo;
        int attesa;
    } casi[] = {{964, 768, 728}, {964, 900, 860}, {500, 768, 500}, {860, 900, 860}};
    for (const auto& c : casi)
        EXPECT_EQ(Impostazioni::altezzaFinestra(c.contenuto, QRect(0, 0, 1366, c.schermo)), c.attesa)
            << c.contenuto << " su " << c.schermo;
}

TEST_F(SezioniProva, SuUnoSchermoBassoLeSezioniScorronoFinoAiPermessi)
{
    Impostazioni& f = apri(diProva());
    // One pass may post further layout requests, as wrapped notes learn their width and then their
    // height, so a few rounds are run before measuring.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    ASSERT_LE(f.height(), f.screen()->availableGeometry().height());
    auto* scorrimento = f.findChild<QScrollArea*>(QStringLiteral("scorrimento"));
    ASSERT_TRUE(scorrimento);
    auto* permessi = f.findChild<QWidget*>(QStringLiteral("gruppo-sezionePermessi"));
    scorrimento->ensureWidgetVisible(permessi);
    // The group's lowest pixel row, in window coordinates. Rows count from 0, hence height() - 1;
    // using height() would test a point just below the group.
    const QPoint inFinestra = permessi->mapTo(&f, QPoint(0, permessi->height() - 1));
    EXPECT_TRUE(f.rect().contains(inFinestra)) << "the last section can be brought into view";
    const QWidget* contenuto = f.findChild<QWidget*>(QStringLiteral("contenuto"));
    // QRect::bottom() is top + height - 1, so both terms name a last pixel row and their
    // difference is the space under the group. For example, with content 1000 high and a group at
    // 800 that is 180 high, 999 - 979 leaves 20, which must equal the layout's bottom margin.
    EXPECT_EQ(contenuto->height() - 1 - permessi->geometry().bottom(), contenuto->layout()->contentsMargins().bottom())
        << "the column ends with the last section: the wrapped notes ask no more height than they use";
}

TEST_F(SezioniProva, EscECtrlWChiudono)
{
    // The first sequence uses up its window, so each one gets a new window from apri().
    for (const QKeySequence& tasti : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        Impostazioni& f = apri(diProva());
        // Becomes null if closing deletes the window, which lets the check below tell a deleted
        // window from a hidden one without touching freed memory.
        QPointer<Impostazioni> aperta(&f);
        // Window shortcuts answer only in the active window, so without this the keys could go
        // unheard.
        QApplication::setActiveWindow(&f);
        QTest::keySequence(&f, tasti);
        // A deleteLater() waits for an event loop to come round, and none does inside a test body,
        // so the pending deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!aperta || !aperta->isVisible()) << tasti.toString().toStdString();
        if (!aperta)
            finestra = nullptr;
    }
}

TEST_F(SezioniProva, LaFinestraSeguiLAltezzaDelleSueRighe)
{
    Impostazioni& f = apri(diProva());
    const auto assesta = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    assesta();
    QWidget* contenuto = f.findChild<QWidget*>(QStringLiteral("contenuto"));
    // Computed at each call, since the height the layout asks for changes as the rows come and go.
    const auto voluta = [&] {
        return Impostazioni::altezzaFinestra(contenuto->layout()->totalHeightForWidth(Impostazioni::larghezza),
                                             f.screen()->availableGeometry());
    };
    const int prima = contenuto->layout()->totalHeightForWidth(Impostazioni::larghezza);
    // Set on the preferences and not through the toggle: the window has to follow a change that
    // did not start from its own widgets.
    dati->vista->impostaStrumentiFotoVideo(true);
    assesta();
    EXPECT_GT(contenuto->layout()->totalHeightForWidth(Impostazioni::larghezza), prima)
        << "the tools' rows make it taller";
    EXPECT_EQ(f.height(), voluta());
    EXPECT_EQ(f.width(), Impostazioni::larghezza);
    dati->vista->impostaStrumentiFotoVideo(false);
    assesta();
    // Equal to the first measure, not merely smaller: hidden rows must leave no spacing behind.
    EXPECT_EQ(contenuto->layout()->totalHeightForWidth(Impostazioni::larghezza), prima);
    EXPECT_EQ(f.height(), voluta());
}

TEST_F(SezioniProva, LaNotaDellaScorciatoia)
{
    diProva();
    MemoriaInRAM spenta;
    // Stored before the shortcuts over this memory are built, so that they start with the choice
    // already off.
    spenta.scrivi(QStringLiteral("spenta"), QString::fromLatin1(ScorciatoiaCattura::chiave));
    MemoriaInRAM vuota;
    // Inactive and off at once. The table expects the same note as for a plain inactive shortcut,
    // so being inactive wins over the stored choice.
    ScorciatoiaCattura inattivaSpenta(
        false, [] {}, spenta);
    ScorciatoiaCattura rifiutata(
        true, [] {}, vuota); // offscreen: no key can be grabbed
    ScorciatoiaCattura senza(
        true, [] {}, spenta);
    // The table below dereferences this optional, which is undefined when it is empty, so the test
    // stops here if nothing was refused.
    ASSERT_TRUE(rifiutata.problema());
    const struct {
        const char* caso;
        // A reference, so each row works on the live shortcut declared above and not on a copy.
        ScorciatoiaCattura& tasti;
        QString testo;
        bool avviso;
    } casi[] = {
        {"inactive", scorciatoia,
         "Con i dati di prova la scorciatoia vale solo quando Kolva è in primo piano: da ovunque resta alla copia "
         "vera.",
         false},
        {"inactive and off", inattivaSpenta,
         "Con i dati di prova la scorciatoia vale solo quando Kolva è in primo piano: da ovunque resta alla copia "
         "vera.",
         false},
        {"refused", rifiutata, *rifiutata.problema(), true},
        {"off", senza, "Nessuna scorciatoia: «Scrivi o detta…» resta nell'icona del pannello e nel menu File.", false},
    };
    for (const auto& c : casi) {
        SezioneScorciatoia sezione(c.tasti);
        const auto* n = sezione.findChild<Nota*>(QStringLiteral("notaScorciatoia"));
        EXPECT_EQ(n->text(), c.testo) << c.caso;
        EXPECT_EQ(n->avviso(), c.avviso) << c.caso;
        // The picker stays usable in every state, or a refused or switched-off shortcut could not
        // be changed from here.
        EXPECT_TRUE(sezione.findChild<QComboBox*>(QStringLiteral("sceltaScorciatoia"))->isEnabled()) << c.caso;
    }

    // Refused, then off: the note follows the choice as it is registered.
    SezioneScorciatoia sezione(rifiutata);
    auto* scelta = sezione.findChild<QComboBox*>(QStringLiteral("sceltaScorciatoia"));
    // Row 3, the last of four, is the "off" choice used next.
    ASSERT_EQ(scelta->count(), 4);
    scegli(scelta, 3);
    EXPECT_EQ(rifiutata.scelta(), SceltaScorciatoia::spenta);
    EXPECT_EQ(vuota.testo(QString::fromLatin1(ScorciatoiaCattura::chiave)), "spenta");
    EXPECT_EQ(sezione.findChild<Nota*>(QStringLiteral("notaScorciatoia"))->text(),
              "Nessuna scorciatoia: «Scrivi o detta…» resta nell'icona del pannello e nel menu File.");
    // Choosing a key again makes a new attempt, which fails offscreen as the first did, so the
    // orange note has to replace the "off" sentence.
    scegli(scelta, 1);
    EXPECT_TRUE(sezione.findChild<Nota*>(QStringLiteral("notaScorciatoia"))->avviso()) << "refused again";
}

// A login item whose answers the test decides.
struct LoginFinto {
    Stato stato = Stato::nonRegistrato;
    bool fallisce = false;
    int letture = 0;
    int aperture = 0;

    // The functions returned keep this object's address, so it must be alive and in the same place
    // whenever one of them is called.
    SezioneAvvio::ElementoLogin elemento()
    {
        // The throw comes before the assignment: a refused change leaves stato as it was, and that
        // is what the section finds when it reads again.
        const auto prova = [this](Stato dopo) {
            if (fallisce)
                throw std::system_error(EACCES, std::generic_category(), "autostart");
            stato = dopo;
        };
        // The order is that of ElementoLogin's members: read the state, turn on, turn off, open
        // the system's panel. Reads and openings are counted for the tests.
        return {[this] {
                    ++letture;
                    return stato;
                },
                [prova] { prova(Stato::attivo); }, [prova] { prova(Stato::nonRegistrato); }, [this] { ++aperture; }};
    }
};

TEST_F(SezioniProva, LaNotaDellAvvioAllAccesso)
{
    const QString prova = "Con i dati di prova l'avvio all'accesso non si cambia: vale per la copia vera.";
    const QString approvazione =
        "Il sistema aspetta la tua conferma: premi «Apri avvio automatico» e controlla la voce di Kolva.";
    const QString attivo = "All'accesso Kolva si apre da sola; chiudendo la finestra (Ctrl+W) esce del tutto.";
    const QString spento = "Spento: dopo un riavvio Kolva va aperta a mano.";
    // Test data comes before the state: the toggle shows the real value but is disabled, and the
    // note is the test-data one. Waiting for approval counts as on, while "not registered" and
    // "not found" look the same to the user.
    const struct {
        const char* caso;
        bool datiDiProva;
        Stato stato;
        bool acceso;
        QString testo;
        bool avviso;
        bool bottone;
    } casi[] = {
        {"test data", true, Stato::attivo, true, prova, false, false},
        {"approval", false, Stato::richiedeApprovazione, true, approvazione, true, true},
        {"enabled", false, Stato::attivo, true, attivo, false, false},
        {"off", false, Stato::nonRegistrato, false, spento, false, false},
        {"not found", false, Stato::nonTrovato, false, spento, false, false},
    };
    for (const auto& c : casi) {
        LoginFinto login{c.stato};
        SezioneAvvio sezione(c.datiDiProva, login.elemento());
        // isVisible() is false for a child whose parent is not shown, so without this the button
        // check could not succeed in the approval case.
        sezione.show();
        const auto* interruttore = sezione.findChild<QCheckBox*>(QStringLiteral("apriAllAccesso"));
        EXPECT_EQ(interruttore->isChecked(), c.acceso) << c.caso;
        EXPECT_EQ(interruttore->isEnabled(), !c.datiDiProva) << c.caso;
        const auto* n = sezione.findChild<Nota*>(QStringLiteral("notaAvvio"));
        EXPECT_EQ(n->text(), c.testo) << c.caso;
        EXPECT_EQ(n->avviso(), c.avviso) << c.caso;
        EXPECT_EQ(sezione.findChild<QPushButton*>(QStringLiteral("apriElementiLogin"))->isVisible(), c.bottone)
            << c.caso;
    }

    // A refusal: the system's sentence in orange with the button, the toggle back off.
    LoginFinto login{Stato::nonRegistrato, true};
    SezioneAvvio sezione(false, login.elemento());
    sezione.show();
    auto* interruttore = sezione.findChild<QCheckBox*>(QStringLiteral("apriAllAccesso"));
    // The click checks the box, turning on throws, and the state read afterwards is still
    // nonRegistrato, so the box goes back to unchecked.
    interruttore->click();
    const auto* n = sezione.findChild<Nota*>(QStringLiteral("notaAvvio"));
    EXPECT_TRUE(n->text().startsWith("Il sistema non ha accettato l'avvio all'accesso:")) << n->text().toStdString();
    EXPECT_TRUE(n->avviso());
    EXPECT_FALSE(interruttore->isChecked()) << "the state read again";
    auto* bottone = sezione.findChild<QPushButton*>(QStringLiteral("apriElementiLogin"));
    EXPECT_TRUE(bottone->isVisible());
    bottone->click();
    EXPECT_EQ(login.aperture, 1);
    // The same click now succeeds: stato becomes attivo, and the refusal sentence and its button
    // must not linger.
    login.fallisce = false;
    interruttore->click();
    EXPECT_EQ(n->text(), attivo) << "the next use clears the sentence";
    EXPECT_FALSE(bottone->isVisible());
}

TEST_F(SezioniProva, LAvvioAllAccessoScriveLaVoceNelleConfigurazioniDellUtente)
{
    // Collects the addresses handed to the desktop, so the last click can be checked without
    // opening anything. It has to exist before that click.
    Aperture desktop;
    // The real store is needed here, because with test data the toggle is disabled.
    apri(vera());
    auto* interruttore = trova<QCheckBox>("apriAllAccesso");
    ASSERT_TRUE(interruttore->isEnabled());
    EXPECT_FALSE(interruttore->isChecked());
    // The fixture points XDG_CONFIG_HOME at this temporary folder, so the user's own autostart
    // entries are not touched.
    const QString voce = config.filePath("autostart/it.tembrix.Zelbrani.desktop");
    interruttore->click();
    EXPECT_TRUE(QFile::exists(voce));
    EXPECT_TRUE(interruttore->isChecked());
    EXPECT_EQ(nota("notaAvvio"), "All'accesso Kolva si apre da sola; chiudendo la finestra (Ctrl+W) esce del tutto.");
    interruttore->click();
    EXPECT_FALSE(QFile::exists(voce));
    EXPECT_FALSE(interruttore->isChecked());

    // Tests run as root, where modes stop nothing: a plain file where the folder goes.
    ASSERT_TRUE(QDir(config.filePath("autostart")).removeRecursively());
    QFile pieno(config.filePath("autostart"));
    ASSERT_TRUE(pieno.open(QIODevice::WriteOnly));
    pieno.close();
    interruttore->click();
    EXPECT_FALSE(interruttore->isChecked());
    EXPECT_TRUE(trova<Nota>("notaAvvio")->avviso());
    EXPECT_TRUE(nota("notaAvvio").contains("Apri avvio automatico"));
    // Called directly because the toggle is off by now and a click would ask to turn on; this is
    // the way to reach the failing removal.
    trova<SezioneAvvio>("sezioneAvvio")->cambia(false);
    EXPECT_TRUE(nota("notaAvvio").startsWith("Il sistema non ha tolto l'avvio all'accesso."))
        << "the removal fails too";
    trova<QPushButton>("apriElementiLogin")->click();
    ASSERT_EQ(desktop.aperti.size(), 1);
    // The folder is opened, not the entry, which does not exist at this point.
    EXPECT_EQ(desktop.aperti.first(), QUrl::fromLocalFile(config.filePath("autostart")));
}

TEST_F(SezioniProva, LoStatoSiRileggeAdOgniCambioDiAttivazioneMaNonAllaPrimaApertura)
{
    LoginFinto login;
    Impostazioni& f = apri(vera(), login.elemento());
    f.activateWindow();
    // The first activation must have arrived before the count is read, or a count of 1 would prove
    // nothing about the opening.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QCoreApplication::processEvents();
    EXPECT_EQ(login.letture, 1) << "only when the view was made";
    auto* permessi = trova<SezionePermessi>("sezionePermessi");
    EXPECT_EQ(permessi->rilettura(), 0);

    login.stato = Stato::attivo;
    // Stands for the user leaving and coming back. sendEvent delivers it at once, so the counts
    // can be checked on the next lines with no event loop.
    QEvent cambio(QEvent::ActivationChange);
    QApplication::sendEvent(&f, &cambio);
    EXPECT_EQ(login.letture, 2);
    EXPECT_EQ(permessi->rilettura(), 1);
    EXPECT_TRUE(trova<QCheckBox>("apriAllAccesso")->isChecked()) << "approved elsewhere, seen on coming back";
}

TEST_F(SezioniProva, LAspettoSiApplicaSubito)
{
    // Taken before anything changes the palette, as the colour that must return once the first row
    // is chosen again.
    const QColor finestraAllInizio = AspettoApplicazione::palette(Aspetto::comeIlMac).color(QPalette::Window);
    apri(diProva());
    auto* scelta = trova<QComboBox>("aspetto");
    ASSERT_EQ(scelta->count(), 3);
    EXPECT_EQ(scelta->itemText(0), "Come il sistema");
    EXPECT_EQ(scelta->itemText(2), "Scuro");
    EXPECT_EQ(scelta->currentIndex(), 0);
    // One choice has to reach both the stored preference and the running application's palette,
    // with no restart or confirmation.
    scegli(scelta, 2);
    EXPECT_EQ(dati->vista->aspetto(), Aspetto::scuro);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              AspettoApplicazione::palette(Aspetto::scuro).color(QPalette::Window));
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
    scegli(scelta, 0);
    EXPECT_EQ(dati->vista->aspetto(), Aspetto::comeIlMac);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), finestraAllInizio);
    const auto* etichetta = scelta->parentWidget()->findChild<QLabel*>();
    EXPECT_EQ(etichetta->text(), "Aspetto");
}

// In English the theme's label is not the waiting-for button, though both are "Aspetto".
TEST(SezioneAspetto, LEtichettaDelTemaHaLaSuaTraduzione)
{
    QTranslator tabella;
    ASSERT_TRUE(tabella.load(":/lingua/zelbrani_en.qm"));
    // The third argument is Qt's disambiguation: the table holds the same source text twice, and a
    // lookup without it lands on the button's word.
    EXPECT_EQ(tabella.translate(Bundle::contesto, "Aspetto", SezioneAspetto::commentoEtichetta), "Appearance");
    EXPECT_EQ(tabella.translate(Bundle::contesto, "Aspetto"), "Wait");
}

TEST_F(SezioniProva, LApplicazioneApreUnaFinestraSolaEGiaRifattaAOgniApertura)
{
    ZelbraniApp app({"kolva", "--dati-prova"}, ambiente());
    app.apriImpostazioni();
    // Watches the window without owning it, so that its deletion after close() can be seen.
    QPointer<QWidget> prima = app.finestraImpostazioni();
    ASSERT_TRUE(prima);
    EXPECT_EQ(prima->objectName(), "impostazioni");
    EXPECT_TRUE(prima->isVisible());
    app.apriImpostazioni();
    // The same pointer, so the second call made no second window.
    EXPECT_EQ(app.finestraImpostazioni(), prima) << "opened again, it comes forward";
    prima->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(prima) << "closed, it is gone with its view state";
    app.apriImpostazioni();
    EXPECT_TRUE(app.finestraImpostazioni());
    // Closed and deleted while app still exists, since app goes at the end of this body.
    app.finestraImpostazioni()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
