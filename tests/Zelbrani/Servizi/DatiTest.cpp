/*
 * Checks how Dati puts the services together at start-up and what sets them going later. On the
 * real store the deadline mirror, the reminders bridge and then sharing start from the event loop,
 * after the constructor has returned; with trial data, a fallback store or an agenda that fails to
 * open, those services stay null. The tests share one in-memory agenda and one set of preferences
 * with Dati, seed them before building it, and watch them for the effects. Effects that need the
 * loop are awaited with finche, while a direct check right after a call means the work was done
 * inside that call.
 */
#include "Zelbrani/Servizi/Dati.h"

#include "Piattaforma/Agenda/Attore.h"
#include "Piattaforma/Linguaggio/ModelloScriptato.h"
#include "Supporto/AmbienteDati.h"
#include "Supporto/Finche.h"
#include "Zelbrani/ModelliVista/StatoServizi.h"
#include "ZelbraniKit/AI/DivisoreApple.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using agenda::BancaMemoria;

// Adds to the shared setup a view of what the services leave behind, and a second actor on the
// same agenda.
class DatiProva : public ::testing::Test, public AmbienteDati {
protected:
    // The calendar id saved in the preferences, or empty. The tests use the change from empty to
    // filled as the sign that the mirror has started.
    QString calendario() const { return preferenze->testo(AgendaEventKit::chiaveID).value_or(QString()); }

    // Kolva may use reminders too; the id of the list the bridge made, once its first check ran.
    void conPromemoria()
    {
        // Access is given under the app's own identifier, and the tests call this before building
        // Dati, so the bridge finds it already granted.
        banca->impostaAccesso(QString::fromUtf8(sistema::sottosistemaApp), agenda::TipoEntita::promemoria,
                              agenda::StatoAccesso::completo);
    }
    QString elenco(const QString& titolo) const
    {
        // Takes the first list with this title and gives an empty id when there is none, which
        // callers can test for.
        for (const agenda::Elenco& e : banca->elenchi()) {
            if (e.titolo == titolo)
                return e.id;
        }
        return {};
    }

    // A check of the iPhone bridge that the test's end cut short waits on a read that answers
    // on the next turn of the loop: that turn lets it end, with its handle gone, and free itself.
    void TearDown() override
    {
        for (int giro = 0; giro < 3; ++giro)
            QCoreApplication::processEvents();
    }

    // Writes to the same agenda as somebody other than the app, so its edits reach the services as
    // outside changes.
    agenda::Attore altro{*banca};
};

TEST_F(DatiProva, SullArchivioVeroLoSpecchioPartePocoDopo)
{
    Dati dati({"kolva"}, ambiente());
    EXPECT_TRUE(dati.archivioVero);
    EXPECT_FALSE(dati.datiDiProva);
    ASSERT_TRUE(dati.agenda);
    ASSERT_TRUE(dati.scadenze);
    EXPECT_EQ(aperture, 1);
    EXPECT_TRUE(calendario().isEmpty()) << "the mirror starts once the start-up is done";
    // The services start from the event loop, so the tests wait for the calendar id before relying
    // on the mirror.
    ASSERT_TRUE(finche([&] { return !calendario().isEmpty(); }));

    auto c = std::make_shared<Compito>();
    dati.archivio->contesto().inserisci(c);
    c->titolo = "Preventivo";
    c->scadenza = QDateTime(QDate(2026, 3, 14), QTime(14, 0), Qt::UTC);
    c->haOra = true;
    ASSERT_TRUE(dati.archivio->scritto());
    // The loop does not turn between the save and this check, so the event must have been made
    // while scritto() ran.
    ASSERT_TRUE(c->eventoCalendarioID);
    EXPECT_TRUE(banca->elemento(*c->eventoCalendarioID));
}

// The program's own start: the agenda's services wait for the window's first paint, then
// start in their order.
TEST_F(DatiProva, InAttesaDelPrimoDisegnoSpecchioEPonteAspettano)
{
    conPromemoria();
    Dati dati({"kolva"}, ambiente());
    // The hold has to be set before the loop first turns, or the start already queued would run.
    dati.attendiPrimoDisegno();
    // A few turns give a queued start its chance, so an empty calendar afterwards means the start
    // was held and not merely late.
    for (int giro = 0; giro < 3; ++giro)
        QCoreApplication::processEvents();
    EXPECT_TRUE(calendario().isEmpty()) << "the mirror waits for the window";
    EXPECT_FALSE(dati.iPhone->ultimoControllo()) << "the bridge waits too";
    dati.primoDisegnoFatto();
    ASSERT_TRUE(finche([&] { return !calendario().isEmpty(); }));
    ASSERT_TRUE(finche([&] { return dati.iPhone->ultimoControllo().has_value(); }));
}

TEST_F(DatiProva, ConIDatiDiProvaNessunaAgendaSiApre)
{
    bool preferenzeLette = false;
    auto a = ambiente();
    // The opener of the preferences is wrapped to record that it was called, which shows more than
    // finding the settings unchanged.
    a.preferenze = [&] {
        preferenzeLette = true;
        return preferenze;
    };
    Dati dati({"kolva", "--dati-prova"}, a);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dati.datiDiProva);
    EXPECT_FALSE(dati.archivioVero);
    EXPECT_FALSE(dati.agenda);
    EXPECT_FALSE(dati.scadenze);
    EXPECT_FALSE(dati.promemoria);
    EXPECT_FALSE(dati.iPhone);
    EXPECT_FALSE(dati.importatore);
    EXPECT_EQ(aperture, 0);
    EXPECT_TRUE(banca->elenchi().isEmpty());
    EXPECT_FALSE(preferenzeLette) << "the user's settings stay untouched";
    // Trial data leaves no store file in the data folder either.
    EXPECT_FALSE(QFile::exists(cartella.filePath("Zelbrani.store")));
}

TEST_F(DatiProva, SullArchivioDiRiservaNessunaAgenda)
{
    // The unreadable file must be in place before Dati is built, since the constructor is what
    // tries to open it.
    QFile file(cartella.filePath("Zelbrani.store"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'z'));
    file.close();
    Dati dati({"kolva"}, ambiente());
    EXPECT_FALSE(dati.archivioVero);
    EXPECT_TRUE(dati.problemaArchivio());
    EXPECT_FALSE(dati.agenda);
    EXPECT_FALSE(dati.promemoria);
    EXPECT_FALSE(dati.iPhone);
    EXPECT_FALSE(dati.importatore);
    // The agenda is not even opened here: a fallback store would have nothing lasting to mirror.
    EXPECT_EQ(aperture, 0);
}

TEST_F(DatiProva, UnAgendaCheNonSiApreLasciaLaAppSenzaCalendario)
{
    auto a = ambiente();
    // The opener throws instead of returning null; Dati has to catch this and keep the real store
    // working without the agenda.
    a.apriAgenda = []() -> std::shared_ptr<agenda::Banca> { throw agenda::Errore(agenda::CodiceErrore::interno); };
    Dati dati({"kolva"}, a);
    EXPECT_TRUE(dati.archivioVero);
    EXPECT_FALSE(dati.agenda);
    EXPECT_FALSE(dati.scadenze);
    EXPECT_FALSE(dati.promemoria);
    EXPECT_FALSE(dati.iPhone);
    ASSERT_TRUE(dati.problemaAgenda());
    EXPECT_TRUE(dati.problemaAgenda()->startsWith("Non riesco ad aprire l'agenda: il calendario «Scadenze»"));
    EXPECT_TRUE(dati.problemaAgenda()->contains("Progetti, task e widget funzionano e si salvano"));
    EXPECT_TRUE(dati.problemaAgenda()->endsWith(agenda::Errore(agenda::CodiceErrore::interno).descrizione()))
        << "with the agenda's own reason";
    // The status shown to the user carries the very same text, so the two cannot drift apart.
    EXPECT_EQ(StatoServizi::di(dati).problemaAgenda, dati.problemaAgenda());
}

TEST_F(DatiProva, CambiDelDatabaseFusoEAttivazioneChiedonoUnPasso)
{
    Dati dati({"kolva"}, ambiente());
    ASSERT_TRUE(finche([&] { return !calendario().isEmpty(); }));
    // Puts an event that belongs to no task into the app's own calendar. A mirror pass removes
    // such an event, so its disappearance is the proof that a pass ran.
    const auto aMano = [&] {
        return altro.creaEvento(calendario(), "a mano", QDateTime(QDate(2026, 3, 14), QTime(9, 0), Qt::UTC),
                                QDateTime(QDate(2026, 3, 14), QTime(10, 0), Qt::UTC));
    };

    const QString primo = aMano();
    EXPECT_TRUE(finche([&] { return !banca->elemento(primo); })) << "the change notification runs a pass";

    // From here the checks do not turn the loop. If they did, the change notification for the new
    // event could remove it too, and the signal under test would prove nothing.
    const QString secondo = aMano();
    avvisi.segnalaCambioFuso();
    EXPECT_FALSE(banca->elemento(secondo)) << "a time-zone change runs a pass at once";

    const QString terzo = aMano();
    avvisi.segnalaAttivazione();
    EXPECT_FALSE(banca->elemento(terzo)) << "so does activation";
}

TEST_F(DatiProva, LeRimozioniInSospesoSalvateSiRiprovano)
{
    const QString scadenze = altro.creaElenco("Scadenze", "locale", agenda::TipoEntita::evento);
    // Saving the id under the app's key makes this list the calendar Dati finds at start-up.
    preferenze->scrivi(scadenze, AgendaEventKit::chiaveID);
    const QString vecchio =
        altro.creaEvento(scadenze, "di un task cancellato", QDateTime(QDate(2026, 3, 14), QTime(9, 0), Qt::UTC),
                         QDateTime(QDate(2026, 3, 14), QTime(10, 0), Qt::UTC));
    // One id still has an event and the other has none, so the retry meets both cases.
    preferenze->scrivi(SincronizzatoreScadenze::testoDiRimozioni({vecchio, "già andato"}),
                       SincronizzatoreScadenze::chiaveRimozioni);
    Dati dati({"kolva"}, ambiente());
    // The list is read back while Dati is being built, before a pass has had a chance to shorten
    // it.
    EXPECT_EQ(dati.scadenze->rimozioni(), (QStringList{vecchio, "già andato"}));
    ASSERT_TRUE(finche([&] { return !banca->elemento(vecchio); }));
    // Both ids are gone: the removed event and the one that was already missing each count as
    // settled.
    EXPECT_EQ(preferenze->testo(SincronizzatoreScadenze::chiaveRimozioni), "[]");
}

TEST_F(DatiProva, RimozioniSalvateDiAltraFormaSiLegganoVuote)
{
    // Lines of plain text are not the bracketed form the app writes, so the result is an empty
    // list and not two ids.
    preferenze->scrivi("evento-1\nevento-2", SincronizzatoreScadenze::chiaveRimozioni);
    Dati dati({"kolva"}, ambiente());
    EXPECT_TRUE(dati.scadenze->rimozioni().isEmpty());
}

TEST_F(DatiProva, LeDateChiaveSeguonoGliStrumentiFotoVideo)
{
    Dati dati({"kolva"}, ambiente());
    ASSERT_TRUE(finche([&] { return !calendario().isEmpty(); }));
    auto p = std::make_shared<Progetto>();
    dati.archivio->contesto().inserisci(p);
    p->nome = "Matrimonio";
    p->impostaTipo(TipoLavoro::foto);
    p->consegna = QDateTime(QDate(2026, 6, 1), QTime(10, 0), Qt::UTC);
    ASSERT_TRUE(dati.archivio->scritto());
    // Saved while the photo and video tools are off, the delivery date gets no event, even though
    // the project is of type foto.
    EXPECT_FALSE(p->eventoConsegna);
    dati.vista->impostaStrumentiFotoVideo(true);
    // The pass is asked for by hand, so the test does not depend on the setting starting one.
    dati.scadenze->aggiorna();
    EXPECT_TRUE(p->eventoConsegna);
}

TEST_F(DatiProva, IlPonteParteEUnCambioDiPromemoriaPortaLeVociNellArchivio)
{
    conPromemoria();
    // One entry maps to a well-formed UUID and the other to x. Loading keeps the first and drops
    // the second without losing the whole map.
    preferenze->scrivi("{\"vecchia\":\"0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0\",\"rotta\":\"x\"}",
                       PonteIPhone::chiaveRighe);
    Dati dati({"kolva"}, ambiente());
    ASSERT_TRUE(dati.promemoria && dati.iPhone && dati.importatore);
    EXPECT_EQ(dati.iPhone->righe().keys(), QStringList({"vecchia"}));
    EXPECT_EQ(aperture, 1) << "one database for events and reminders";
    // The list looked up next is made by the bridge's first check, so its id is not available
    // before this wait ends.
    ASSERT_TRUE(finche([&] { return dati.iPhone->ultimoControllo().has_value(); }));
    const QString daSmistare = elenco("Da smistare");
    ASSERT_FALSE(daSmistare.isEmpty());
    altro.creaPromemoria(daSmistare, "comprare il pane");
    EXPECT_TRUE(finche([&] { return dati.archivio->daSmistare().size() == 1; }));
    EXPECT_EQ(dati.archivio->daSmistare().front()->testo, "comprare il pane");
    EXPECT_EQ(preferenze->testo(PonteIPhone::chiaveRighe), "{}") << "the row that is gone leaves the map";
}

TEST_F(DatiProva, UnCambioDiFusoChiedeUnControlloDelPonte)
{
    conPromemoria();
    Dati dati({"kolva"}, ambiente());
    // Waiting for the bridge to be idle as well keeps a check still under way from picking up the
    // reminder added below.
    ASSERT_TRUE(finche([&] { return dati.iPhone->ultimoControllo().has_value() && !dati.iPhone->lavoroInCorso(); }));
    // With the handler removed, a new reminder no longer wakes the bridge, which leaves the
    // time-zone signal as the cause of the import.
    dati.promemoria->quandoCambia = nullptr;
    altro.creaPromemoria(elenco("Da smistare"), "arrivato in silenzio");
    QCoreApplication::processEvents();
    EXPECT_TRUE(dati.archivio->daSmistare().empty());
    avvisi.segnalaCambioFuso();
    EXPECT_TRUE(finche([&] { return dati.archivio->daSmistare().size() == 1; }));
}

TEST_F(DatiProva, LaCondivisioneParteDopoIlPonteEAscoltaPromemoriaFusoEAttivazione)
{
    conPromemoria();
    banca->aggiungiSorgente(BancaMemoria::sorgenteICloud());
    Dati dati({"kolva"}, ambiente());
    ASSERT_TRUE(dati.condivisione);
    EXPECT_FALSE(dati.condivisione->ultimoAllineamento()) << "not before the bridge has started";
    ASSERT_TRUE(finche([&] { return dati.condivisione->ultimoAllineamento().has_value(); }));
    // Sharing has aligned by now, so the bridge must already have made its first check: this is
    // the order the start has to keep.
    EXPECT_TRUE(dati.iPhone->ultimoControllo());
    ASSERT_TRUE(finche([&] { return !dati.condivisione->lavoroInCorso(); }));

    // Makes a list in the iCloud source, runs the given trigger and waits for an invitation with
    // that title. Each call needs a title of its own, or an invitation from an earlier call would
    // satisfy it.
    const auto invitiDopo = [&](const QString& titolo, const std::function<void()>& chiedi) {
        altro.creaElenco(titolo, QStringLiteral("icloud"));
        chiedi();
        return finche([&] {
            const auto inviti = dati.condivisione->invitiNuovi();
            return std::any_of(inviti.cbegin(), inviti.cend(), [&](const auto& i) { return i.nome == titolo; });
        });
    };
    EXPECT_TRUE(invitiDopo("Kolva · Uno", [] {})) << "the database's change notification";
    // The first call leaves its trigger empty to test the notification; with that cut off here,
    // the next two must succeed through their signals alone.
    dati.promemoria->quandoCambia = nullptr;
    EXPECT_TRUE(invitiDopo("Kolva · Due", [&] { avvisi.segnalaCambioFuso(); }));
    EXPECT_TRUE(invitiDopo("Kolva · Tre", [&] { avvisi.segnalaAttivazione(); }));
}

TEST_F(DatiProva, ConIDatiDiProvaNessunaCondivisione)
{
    Dati dati({"kolva", "--dati-prova"}, ambiente());
    // The loop turns once so that a start queued by the constructor would have run before the
    // check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(dati.condivisione);
}

} // namespace

namespace {

TEST_F(DatiProva, IlModelloDelleImpostazioniDiventaQuelloDelProcesso)
{
    EXPECT_TRUE(Dati::Ambiente::diSistema().modello) << "the program reads its model from the settings";
    auto scriptato = std::make_shared<linguaggio::ModelloScriptato>();
    Dati::Ambiente a = ambiente();
    a.modello = [scriptato] { return scriptato; };
    Dati dati({"kolva", "--dati-prova"}, a);
    // Addresses are compared, so this must be the very object the setup returned. Trial data does
    // not prevent the model from being installed.
    EXPECT_EQ(&DivisoreApple::modello(), scriptato.get());
    // The model is shared by the whole process, so it is cleared here; otherwise later tests would
    // still be using the scripted one.
    DivisoreApple::usaModello(nullptr);
}

} // namespace
