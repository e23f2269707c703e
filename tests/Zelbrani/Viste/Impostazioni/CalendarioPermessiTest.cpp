/*
 * Tests the calendar, phone and permission sections of the settings window against a simulated
 * calendar store, banca, and a simulated user, utente, whose answers decide permission requests.
 * The usual order is to prepare the store and the user, build Dati with vera() or diProva(), open
 * the window with apri(), then act on widgets found by object name. Preparation comes first
 * because vera() already runs a mirror pass, which can create the calendar. Results are checked in
 * three places: the widgets, the stored preferences and the store itself.
 */
#include "Sezioni.h"

#include "Zelbrani/Viste/Impostazioni/SezioneCalendario.h"
#include "Zelbrani/Viste/Impostazioni/SezionePermessi.h"
#include "ZelbraniKit/Calendario/AgendaEventKit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QString app = QString::fromLatin1(sistema::sottosistemaApp);

// Finds the calendar by title and returns a copy of the first match, or nullopt if there is none.
// Callers assert that it exists before they dereference the result, and call again after a change
// because an earlier copy would be stale.
std::optional<agenda::Elenco> scadenze(agenda::Banca& banca)
{
    for (const agenda::Elenco& e : banca.elenchi())
        if (e.titolo == AgendaEventKit::titoloCalendario)
            return e;
    return std::nullopt;
}

TEST_F(SezioniProva, SenzaCalendarioSoloLaNota)
{
    apri(diProva());
    EXPECT_EQ(nota("notaCalendario"), "Con i dati di prova il calendario «Scadenze» non si tocca.");
    // findChild returning null means the controls are not built at all with trial data, which is
    // stricter than their being hidden.
    EXPECT_FALSE(finestra->findChild<QComboBox*>(QStringLiteral("coloreCalendario")));
    EXPECT_FALSE(finestra->findChild<QPushButton*>(QStringLiteral("ricreaScadenze")));
}

TEST_F(SezioniProva, IColoriDelCalendarioELaScelta)
{
    Dati& d = vera();
    ASSERT_TRUE(scadenze(*banca)) << "the first pass made the calendar";
    apri(d);
    auto* scelta = trova<QComboBox>("coloreCalendario");
    ASSERT_EQ(scelta->count(), 10);
    EXPECT_EQ(scelta->itemText(0), "Arancio scadenza");
    EXPECT_EQ(scelta->itemData(0).toString(), "#E8590C");
    EXPECT_EQ(scelta->itemText(1), "Blu");
    EXPECT_EQ(scelta->itemData(9).toString(), "#16A2B8");
    EXPECT_FALSE(scelta->itemIcon(1).isNull());
    // Pixel (6, 6) is the middle of the 12 pixel icon, away from the dot's edge; the expected
    // colour is #2F7DE1, the value stored for this entry below.
    EXPECT_EQ(scelta->itemIcon(1).pixmap(12).toImage().pixelColor(6, 6), QColor(0x2F, 0x7D, 0xE1))
        << "a dot in the entry's colour";
    EXPECT_EQ(scelta->currentIndex(), 0) << "nothing stored";

    scegli(scelta, 1);
    EXPECT_EQ(preferenze->testo(AgendaEventKit::chiaveColore), "#2F7DE1");
    EXPECT_EQ(scadenze(*banca)->colore.toUpper(), "#2F7DE1") << "the calendar takes it at once";
    EXPECT_FALSE(trova("problemaCalendario")->isVisible());
    EXPECT_FALSE(trova("ricreaScadenze")->isVisible());

    // Each showing reads the stored choice again, as the adapter reads it.
    const struct {
        const char* salvato;
        int riga;
    } letture[] = {{"#2e9d57", 2}, {"verde", 0}, {"#12345", 0}, {"#16a2b8", 9}};
    // Matching ignores case, so "#2e9d57" selects row 2 and "#16a2b8" row 9. A text that is no
    // listed colour, such as "verde" or the five-digit "#12345", falls back to row 0.
    for (const auto& l : letture) {
        preferenze->scrivi(QString::fromLatin1(l.salvato), AgendaEventKit::chiaveColore);
        finestra->hide();
        finestra->show();
        EXPECT_EQ(scelta->currentIndex(), l.riga) << l.salvato;
    }
}

TEST_F(SezioniProva, UnCalendarioCancellatoSiRicrea)
{
    Dati& d = vera();
    ASSERT_TRUE(scadenze(*banca));
    // Removed after the first pass and before the window opens, so the section meets the loss only
    // when a colour is chosen.
    banca->rimuoviElenco(scadenze(*banca)->id);
    apri(d);
    auto* sezione = trova<SezioneCalendario>("sezioneCalendario");
    scegli(trova<QComboBox>("coloreCalendario"), 3);
    EXPECT_EQ(preferenze->testo(AgendaEventKit::chiaveColore), "#7B4FD6") << "stored all the same";
    EXPECT_EQ(sezione->scelto(), "#7B4FD6");
    EXPECT_EQ(trova<QComboBox>("coloreCalendario")->currentText(), "Viola");
    EXPECT_EQ(nota("problemaCalendario"), ErroreAgenda::calendarioCancellato().descrizione());
    EXPECT_TRUE(trova<Nota>("problemaCalendario")->avviso());
    auto* ricrea = trova<QPushButton>("ricreaScadenze");
    EXPECT_TRUE(ricrea->isVisible());
    int passi = 0;
    // The clock doubles as a counter: the test takes one reading of it as one pass. It is replaced
    // after the failed choice, so that only the click below is counted, and it returns a fixed
    // time.
    d.scadenze->orologio = [&passi] {
        ++passi;
        return QDateTime(QDate(2026, 3, 13), QTime(9, 0), Qt::UTC);
    };
    ricrea->click();
    EXPECT_EQ(passi, 1) << "one pass, that makes the calendar again";
    ASSERT_TRUE(scadenze(*banca)) << "the pass made a new calendar";
    // The new calendar takes the colour stored while none existed, so the earlier choice is not
    // lost.
    EXPECT_EQ(scadenze(*banca)->colore.toUpper(), "#7B4FD6");
    EXPECT_FALSE(ricrea->isVisible());
    EXPECT_FALSE(trova("problemaCalendario")->isVisible());
    EXPECT_FALSE(sezione->problema());
}

TEST_F(SezioniProva, UnColoreRifiutatoDaCalendarioNonOffreDiRicreare)
{
    Dati& d = vera();
    ASSERT_TRUE(scadenze(*banca));
    // Makes a colour change fail with a general error while the calendar still exists. Recreating
    // it would not help, so the sentence appears without the button.
    banca->guasti().aggiungi(agenda::Operazione::cambiaColore, agenda::Errore(agenda::CodiceErrore::interno, "disco"));
    apri(d);
    scegli(trova<QComboBox>("coloreCalendario"), 5);
    EXPECT_TRUE(nota("problemaCalendario").startsWith("Il colore del calendario «Scadenze» non è cambiato."))
        << nota("problemaCalendario").toStdString();
    EXPECT_FALSE(trova("ricreaScadenze")->isVisible());
    // The same choice now succeeds, because the injected failure strikes only the first attempt.
    scegli(trova<QComboBox>("coloreCalendario"), 5);
    EXPECT_FALSE(trova("problemaCalendario")->isVisible()) << "a success clears the sentence";
}

TEST_F(SezioniProva, GliSpecchiPerLIPhone)
{
    apri(diProva());
    EXPECT_FALSE(trova<QCheckBox>("specchi")->isEnabled());
    EXPECT_FALSE(trova<QCheckBox>("specchi")->isChecked());
    EXPECT_EQ(nota("notaIPhoneProva"), "Con i dati di prova Kolva non tocca Promemoria.");
    EXPECT_TRUE(nota("notaIPhone").startsWith("Dal telefono, nella sua app dei promemoria, aggiungi task"));
    EXPECT_FALSE(trova("apriAccount")->isEnabled()) << "no account without the real store";

    Dati& d = vera();
    apri(d);
    auto* interruttore = trova<QCheckBox>("specchi");
    EXPECT_TRUE(interruttore->isEnabled());
    EXPECT_FALSE(interruttore->isChecked()) << "never chosen reads as off";
    EXPECT_FALSE(finestra->findChild<Nota*>(QStringLiteral("notaIPhoneProva")));
    interruttore->click();
    EXPECT_TRUE(interruttore->isChecked());
    EXPECT_TRUE(trova("sezioneIPhone")->isEnabled()) << "the form stays usable meanwhile";
    // Lets the work started by the click run before the service and the stored preference are
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(d.condivisione->specchi(), true);
    EXPECT_EQ(preferenze->testo(Condivisione::chiaveSpecchi), "si");
    interruttore->click();
    EXPECT_EQ(d.condivisione->specchi(), false);
    EXPECT_EQ(preferenze->testo(Condivisione::chiaveSpecchi), "no");
    // Changes the state from the service side, without the checkbox, to test the opposite
    // direction from the clicks above.
    d.condivisione->attivaSpecchi();
    EXPECT_TRUE(interruttore->isChecked()) << "the toggle follows the service";
}

// One expected permission row for a given access state. The two button fields name the single
// button that should be visible with and without the calendar adapter; nullptr means neither
// button shows.
struct RigaAttesa {
    agenda::StatoAccesso stato;
    const char* testo;
    const char* icona;
    const char* bottoneConAdattatore;
    const char* bottoneSenza;
};

// The two button columns differ only for nonDeterminato: asking needs the adapter, so without it
// that row offers nothing. The settings button appears for negato and soloScrittura in both
// columns, and completo alone has the checkmark.
const RigaAttesa righe[] = {
    {agenda::StatoAccesso::nonDeterminato, "Non ancora chiesto", "exclamationmark.triangle.fill", "chiediPermesso",
     nullptr},
    {agenda::StatoAccesso::limitato, "Bloccato da un profilo del sistema", "exclamationmark.triangle.fill", nullptr,
     nullptr},
    {agenda::StatoAccesso::negato, "Permesso negato", "exclamationmark.triangle.fill", "apriImpostazioniSistema",
     "apriImpostazioniSistema"},
    {agenda::StatoAccesso::completo, "Permesso dato", "checkmark.circle.fill", nullptr, nullptr},
    {agenda::StatoAccesso::soloScrittura, "Solo scrittura: non basta", "exclamationmark.triangle.fill",
     "apriImpostazioniSistema", "apriImpostazioniSistema"},
};

// Checks the text, icon and buttons of one row; perche is the purpose that follows the state, as
// in "Permesso negato · per il calendario «Scadenze»".
void controlla(QWidget* riga, const RigaAttesa& attesa, const char* bottone, const QString& perche)
{
    const QString caso = QString::fromUtf8(attesa.testo);
    EXPECT_EQ(riga->findChild<QLabel*>(QStringLiteral("stato"))->text(), caso + " · " + perche);
    EXPECT_EQ(riga->findChild<QLabel*>(QStringLiteral("icona"))->property("icona").toString(), attesa.icona)
        << attesa.testo;
    // Both buttons must exist in the row even when hidden, since each is looked up and asked for
    // its visibility. The null test comes first because qstrcmp() should compare only when a
    // button is expected.
    for (const char* nome : {"chiediPermesso", "apriImpostazioniSistema"})
        EXPECT_EQ(riga->findChild<QPushButton*>(QString::fromLatin1(nome))->isVisible(),
                  bottone && qstrcmp(bottone, nome) == 0)
            << attesa.testo << " " << nome;
}

TEST_F(SezioniProva, LeRigheDeiPermessiConLAdattatore)
{
    utente.risposta = false; // nothing granted during this run
    Dati& d = vera();
    apri(d);
    auto* sezione = trova<SezionePermessi>("sezionePermessi");
    for (const RigaAttesa& r : righe) {
        banca->impostaAccesso(app, agenda::TipoEntita::evento, r.stato);
        banca->impostaAccesso(app, agenda::TipoEntita::promemoria, r.stato);
        // The rows are read again explicitly after each change to the store, so one open window
        // serves the whole table.
        sezione->rileggi();
        controlla(trova("permessoCalendario"), r, r.bottoneConAdattatore, "per il calendario «Scadenze»");
        controlla(trova("permessoPromemoria"), r, r.bottoneConAdattatore,
                  "per «Da smistare» e «Prossime cose» sul telefono");
    }
}

TEST_F(SezioniProva, LeRigheDeiPermessiSenzaAdattatoreLeggonoLoStatoDelSistema)
{
    agenda::StatoAccesso registrato = agenda::StatoAccesso::nonDeterminato;
    Dati::Ambiente a = ambiente();
    // Captured by reference, so each assignment in the loop changes what the section reads at the
    // next rileggi().
    a.accessoRegistrato = [&registrato](agenda::TipoEntita) { return registrato; };
    dati = std::make_unique<Dati>(QStringList{"kolva", "--dati-prova"}, a);
    apri(*dati);
    auto* sezione = trova<SezionePermessi>("sezionePermessi");
    for (const RigaAttesa& r : righe) {
        registrato = r.stato;
        sezione->rileggi();
        controlla(trova("permessoCalendario"), r, r.bottoneSenza, "per il calendario «Scadenze»");
        controlla(trova("permessoPromemoria"), r, r.bottoneSenza, "per «Da smistare» e «Prossime cose» sul telefono");
    }
    // A value outside the table still gets a readable text instead of an empty one.
    EXPECT_EQ(SezionePermessi::descrizione(agenda::StatoAccesso(9)), "Stato sconosciuto");
}

TEST_F(SezioniProva, UnPermessoDatoOraSiVedeDato)
{
    // The user refuses while vera() starts, so that nothing is granted before the button is
    // clicked.
    utente.risposta = false;
    Dati& d = vera();
    // Puts both kinds back to undecided, the only state in which chiediPermesso is shown, whatever
    // the start has left behind.
    banca->impostaAccesso(app, agenda::TipoEntita::evento, agenda::StatoAccesso::nonDeterminato);
    banca->impostaAccesso(app, agenda::TipoEntita::promemoria, agenda::StatoAccesso::nonDeterminato);
    apri(d);
    // From here a request is granted, so the click is what changes the row.
    utente.risposta = true;
    QWidget* calendario = trova("permessoCalendario");
    auto* chiedi = calendario->findChild<QPushButton*>(QStringLiteral("chiediPermesso"));
    ASSERT_TRUE(chiedi->isVisible());
    chiedi->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(calendario->findChild<QLabel*>(QStringLiteral("stato"))->text(),
              "Permesso dato · per il calendario «Scadenze»");
    EXPECT_EQ(calendario->findChild<QLabel*>(QStringLiteral("icona"))->property("icona").toString(),
              "checkmark.circle.fill");
    EXPECT_FALSE(chiedi->isVisible());
    ASSERT_TRUE(scadenze(*banca)) << "granted, the mirror ran its pass";

    // Now the request itself throws instead of being answered. The reminders row is used because
    // it is still undecided, while the calendar row has just been granted.
    utente.lancia = true;
    QWidget* promemoria = trova("permessoPromemoria");
    promemoria->findChild<QPushButton*>(QStringLiteral("chiediPermesso"))->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(promemoria->findChild<QLabel*>(QStringLiteral("stato"))->text(),
              "Non ancora chiesto · per «Da smistare» e «Prossime cose» sul telefono")
        << "a failed request leaves the row as the system has it";
}

TEST_F(SezioniProva, OgniRigaApreLaSuaSezioneDellaPaginaDegliAccessi)
{
    // Two different states are used, and both must lead to the settings button.
    banca->impostaAccesso(app, agenda::TipoEntita::evento, agenda::StatoAccesso::negato);
    banca->impostaAccesso(app, agenda::TipoEntita::promemoria, agenda::StatoAccesso::soloScrittura);
    apri(vera());
    const std::pair<const char*, const char*> casi[] = {{"permessoCalendario", "sezioneEventi"},
                                                        {"permessoPromemoria", "sezionePromemoria"}};
    for (const auto& [riga, sezione] : casi) {
        auto* bottone = trova(riga)->findChild<QPushButton*>(QStringLiteral("apriImpostazioniSistema"));
        ASSERT_TRUE(bottone->isVisible()) << riga;
        bottone->click();
        QWidget* pagina = dati->pagine->finestraAccessi();
        ASSERT_TRUE(pagina) << riga;
        EXPECT_TRUE(pagina->isVisible());
        ASSERT_TRUE(pagina->focusWidget()) << riga;
        // The focused widget tells which section the page was opened at; the page alone would look
        // the same for both rows.
        EXPECT_EQ(pagina->focusWidget()->objectName(), sezione);
        pagina->close();
        // Carries out at once any deletion that close() has scheduled, so the next row does not
        // meet the page left by this one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
