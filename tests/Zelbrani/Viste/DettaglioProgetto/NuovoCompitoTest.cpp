/*
 * Exercises the row that adds a task to a project, from the keys and clicks a user gives it to the
 * tasks that end up in the store. The fixture builds one project, puts the row in a real window
 * under a second line edit, and waits for the window to be active, since focus is part of what is
 * checked. Tests find the row's fields by object name, act on them, then read both the project's
 * tasks and what the row shows. The store's clock and calendar are fixed before the row is built,
 * so its default day is known.
 */
#include "Zelbrani/Viste/DettaglioProgetto/NuovoCompito.h"

#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Stile/Tema.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimeZone>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// 10:00 in Rome on 13 March is winter time, one hour ahead of UTC, so this holds 09:00 UTC. The
// expected default day in the date test comes from it.
const QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(10, 0), QTimeZone("Europe/Rome")).toUTC();

class RigaProva : public ::testing::Test {
protected:
    // The clock and calendar must be in place before the row exists, and the project before that
    // too, since the row is given its id. The window goes last because focus can be tested only
    // once it is active.
    RigaProva()
    {
        AspettoApplicazione::applica(Aspetto::chiaro);
        dati.archivio->orologio = [] { return adesso; };
        dati.archivio->calendario = [] { return Calendario(QTimeZone("Europe/Rome")); };
        progetto = dati.archivio->nuovoProgetto("Casa", {}, "#2F7DE1", std::nullopt);
        auto* colonna = new QVBoxLayout(&finestra);
        // A second place for the focus: tests park it here to see whether the row takes it back or
        // leaves it alone.
        altro = new QLineEdit(&finestra);
        colonna->addWidget(altro);
        riga = new NuovoCompito(dati, navigazione, progetto->id, &finestra);
        colonna->addWidget(riga);
        finestra.resize(760, 120);
        finestra.show();
        finestra.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
        titolo = riga->findChild<QLineEdit*>("titoloNuovo");
    }
    template <class T>
    T* trova(const char* nome) const
    {
        return riga->findChild<T*>(nome);
    }

    // Order matters here: the folder's path is needed to build dati, and the window, declared
    // after the store and the navigation, is destroyed before them along with the row it owns.
    QTemporaryDir cartella;
    Dati dati{{"kolva", "--dati-prova"}, Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
    Navigazione navigazione;
    std::shared_ptr<Progetto> progetto;
    QWidget finestra;
    QLineEdit* altro;
    NuovoCompito* riga;
    QLineEdit* titolo;
};

TEST_F(RigaProva, InvioAggiungeSvuotaETieneIlFoco)
{
    EXPECT_EQ(titolo->placeholderText(), "Aggiungi un task");
    EXPECT_FALSE(trova<QPushButton>("aggiungi")->isEnabled());
    titolo->setFocus();
    // The blanks at both ends are typed on purpose: the saved title must come out as "Chiama
    // Anna".
    QTest::keyClicks(titolo, "  Chiama Anna  ");
    EXPECT_TRUE(trova<QPushButton>("aggiungi")->isEnabled());
    QTest::keyClick(titolo, Qt::Key_Return);
    ASSERT_EQ(progetto->compiti().size(), 1u);
    EXPECT_EQ(progetto->compiti().front()->titolo, "Chiama Anna");
    EXPECT_EQ(titolo->text(), "");
    EXPECT_TRUE(titolo->hasFocus());
    EXPECT_FALSE(trova<QPushButton>("aggiungi")->isEnabled());
}

// A title well beyond the 32,767 characters a plain field keeps, pasted whole, is saved whole.
TEST_F(RigaProva, UnTitoloIncollatoLunghissimoSiSalvaIntero)
{
    // 1 << 20 is 1,048,576, so with "fine" the title has 1,048,580 characters; the four at the end
    // would be the first lost to a cut.
    const QString lungo = QString(1 << 20, u'x') + QStringLiteral("fine");
    QGuiApplication::clipboard()->setText(lungo);
    titolo->setFocus();
    // Pasting by key goes through the field's own handling of input and its length limit, as a
    // user's paste does.
    QTest::keyClick(titolo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(titolo->text().size(), lungo.size());
    QTest::keyClick(titolo, Qt::Key_Return);
    ASSERT_EQ(progetto->compiti().size(), 1u);
    EXPECT_EQ(progetto->compiti().front()->titolo, lungo);
}

// After a submit Ctrl+Z has no typing of the field to bring back, so two titles never merge.
TEST_F(RigaProva, DopoLInvioAnnullaNonRiportaIlTitoloNelCampo)
{
    titolo->setFocus();
    QTest::keyClicks(titolo, "M");
    QTest::keyClick(titolo, Qt::Key_Return);
    EXPECT_FALSE(titolo->isUndoAvailable());
    // If the submitted "M" came back here, the "MM" typed next would be added to it and the second
    // task would not be titled "MM".
    QTest::keyClick(titolo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(titolo->text(), "");
    QTest::keyClicks(titolo, "MM");
    QTest::keyClick(titolo, Qt::Key_Return);
    std::vector<QString> titoli;
    for (const auto& c : progetto->compiti())
        titoli.push_back(c->titolo);
    // Sorting keeps the check free of the order in which the project returns its tasks.
    std::sort(titoli.begin(), titoli.end());
    EXPECT_EQ(titoli, (std::vector<QString>{"M", "MM"}));
    QTest::keyClicks(titolo, "Z");
    QTest::keyClick(titolo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(titolo->text(), "") << "the field's own typing is still undone";
}

TEST_F(RigaProva, SoloSpaziNonAggiungeENonSpostaIlFoco)
{
    altro->setFocus();
    titolo->setText("   ");
    // QLineEdit::setText does not emit textEdited, so the signal is sent by hand to make the row
    // believe the user typed. Emitting returnPressed as well submits without giving the field the
    // focus, which must stay on the other field.
    emit titolo->textEdited("   ");
    emit titolo->returnPressed();
    EXPECT_TRUE(progetto->compiti().empty());
    EXPECT_TRUE(altro->hasFocus());
}

TEST_F(RigaProva, SalvataggioFallitoTieneTitoloEFoco)
{
    titolo->setFocus();
    QTest::keyClicks(titolo, "Preventivo");
    altro->setFocus();
    // Saves fail from here on. The focus is elsewhere and click() does not move it, so finding it
    // on the title afterwards shows that the row put it there, ready for another try.
    dati.archivio->contesto().fallisciSalvataggi();
    trova<QPushButton>("aggiungi")->click();
    EXPECT_TRUE(progetto->compiti().empty());
    EXPECT_EQ(titolo->text(), "Preventivo");
    EXPECT_TRUE(titolo->hasFocus());
    EXPECT_TRUE(dati.archivio->ultimoErrore().has_value());
}

TEST_F(RigaProva, DataEOraSiMostranoESiTengono)
{
    // isVisibleTo asks whether the widget would show if the row did, so the answer depends on the
    // row's own hiding.
    EXPECT_FALSE(trova<QDateEdit>("giornoNuovo")->isVisibleTo(riga));
    EXPECT_FALSE(trova<QCheckBox>("conOraNuovo")->isVisibleTo(riga));
    trova<QCheckBox>("conData")->click();
    EXPECT_TRUE(trova<QDateEdit>("giornoNuovo")->isVisibleTo(riga));
    EXPECT_EQ(trova<QDateEdit>("giornoNuovo")->date(), QDate(2026, 3, 13));
    trova<QCheckBox>("conOraNuovo")->click();
    EXPECT_TRUE(trova<QTimeEdit>("oraNuova")->isVisibleTo(riga));
    EXPECT_EQ(trova<QTimeEdit>("oraNuova")->time(), QTime(9, 0));
    trova<QDateEdit>("giornoNuovo")->setDate(QDate(2026, 3, 15));
    trova<QTimeEdit>("oraNuova")->setTime(QTime(14, 35));
    // Unticking the date hides the time too, but forgets nothing: ticking it again brings back the
    // time box still checked, and the task below gets the day and hour set before.
    trova<QCheckBox>("conData")->click();
    EXPECT_FALSE(trova<QTimeEdit>("oraNuova")->isVisibleTo(riga));
    trova<QCheckBox>("conData")->click();
    EXPECT_TRUE(trova<QCheckBox>("conOraNuovo")->isChecked());
    titolo->setText("Scatti");
    emit titolo->textEdited("Scatti");
    trova<QPushButton>("aggiungi")->click();
    ASSERT_EQ(progetto->compiti().size(), 1u);
    // 14:35 in Rome on 15 March is still winter time, so the stored instant is 13:35 UTC.
    EXPECT_EQ(progetto->compiti().front()->scadenza,
              QDateTime(QDate(2026, 3, 15), QTime(14, 35), QTimeZone("Europe/Rome")).toUTC());
    EXPECT_TRUE(progetto->compiti().front()->haOra);
}

TEST_F(RigaProva, LaRichiestaDiNuovoTaskDaIlFoco)
{
    altro->setFocus();
    // The request is a number, and adding one to its current value makes it a new request whatever
    // it was before.
    navigazione.impostaRichiestaNuovoTask(navigazione.richiestaNuovoTask() + 1);
    EXPECT_TRUE(titolo->hasFocus());
}

// Writes a picture to look at when KOLVA_PNG names a folder; it makes no check of its own.
TEST_F(RigaProva, Immagine)
{
    trova<QCheckBox>("conData")->click();
    trova<QCheckBox>("conOraNuovo")->click();
    titolo->setText("Preventivo & <b>firma</b>");
    if (const QByteArray dove = qgetenv("KOLVA_PNG"); !dove.isEmpty())
        finestra.grab().save(QString::fromUtf8(dove) + "/nuovo-compito.png");
}

} // namespace
