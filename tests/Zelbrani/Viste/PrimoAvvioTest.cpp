/*
 * Plays a first start of the main window against an in-memory bank and records which windows open,
 * in what order and how many at once. Three Deposito objects share one bank and one dialogue, and
 * their access requests are made before the main window exists. A timer then watches the visible
 * windows, notes each new one and answers the questions, which lets the queue move on. Each Caso
 * gives the starting state and the object names expected.
 */
#include "Piattaforma/Agenda/BancaMemoria.h"
#include "Piattaforma/Agenda/Deposito.h"
#include "Piattaforma/Agenda/Interfaccia/RichiedenteDialogo.h"
#include "Supporto/Finche.h"
#include "Zelbrani/ModelliVista/ModelloFinestra.h"
#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Viste/FinestraPrincipale.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

using namespace agenda;

namespace {

const QString kolva = QStringLiteral("it.tembrix.Zelbrani");

struct Caso {
    const char* nome;
    // Empty means that access was never asked for; a value is stored in the bank for both entity
    // types before the requests.
    std::optional<StatoAccesso> accesso;
    bool propostaFatta;
    QStringList finestre;
};

void PrintTo(const Caso& caso, std::ostream* fuori)
{
    *fuori << caso.nome;
}

// Takes the Deposito by reference, so that object must outlive the coroutine. The answer is
// dropped, because the test looks only at the windows.
QCoro::Task<> chiedi(Deposito& d, TipoEntita tipo)
{
    co_await d.richiediAccessoCompleto(tipo);
}

// The windows of a first start, in the order they come: the access questions one at a time,
// then the import proposal, never a sheet under a question or two questions at once.
class PrimoAvvio : public ::testing::TestWithParam<Caso> { };

TEST_P(PrimoAvvio, LeFinestreInOrdine)
{
    const Caso& caso = GetParam();
    QTemporaryDir cartella;
    RichiedenteDialogo dialogo;
    Dati::Ambiente ambiente{cartella.path(), {}, {}, nullptr, nullptr};
    ambiente.domande = &dialogo;
    Dati dati{{"kolva", "--dati-prova"}, ambiente};
    // The start is tested with no projects at all, so whatever Dati brought is removed and written
    // first.
    for (const auto& p : dati.archivio->tuttiIProgetti())
        dati.archivio->contesto().cancella(p);
    dati.archivio->scritto();
    auto banca = std::make_shared<BancaMemoria>();
    for (const TipoEntita tipo : {TipoEntita::evento, TipoEntita::promemoria})
        if (caso.accesso)
            banca->impostaAccesso(kolva, tipo, *caso.accesso);
    Deposito calendario(banca, kolva, &dialogo);
    Deposito ponte(banca, kolva, &dialogo);
    Deposito condivisione(banca, kolva, &dialogo);
    // Three requests but at most two questions: both requests for promemoria are settled by one
    // window, which is why the never-asked cases expect domanda twice.
    auto a = chiedi(calendario, TipoEntita::evento);
    auto b = chiedi(ponte, TipoEntita::promemoria);
    auto c = chiedi(condivisione, TipoEntita::promemoria);

    QSettings impostazioni(cartella.filePath("kolva.conf"), QSettings::IniFormat);
    if (caso.propostaFatta)
        impostazioni.setValue(ModelloFinestra::chiaveImportazione, "true");
    Navigazione navigazione;
    OrologioMinuti orologio{[] { return QDateTime::currentDateTimeUtc(); }};
    QMainWindow finestra;
    auto* contenuto = new FinestraPrincipale(dati, navigazione, finestra, impostazioni, orologio);
    contenuto->conImportatore = [] { return true; };
    dialogo.impostaFinestra(&finestra);

    QStringList viste;
    QObject* ultima = nullptr;
    int insieme = 0;
    QTimer sonda;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        QList<QWidget*> aperte;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (qobject_cast<QMessageBox*>(w) || w->objectName() == QStringLiteral("importa")))
                aperte.append(w);
        // Keeps the highest count seen in one tick, so an overlap that ends before the checks
        // still fails the test.
        insieme = std::max(insieme, int(aperte.size()));
        for (QWidget* w : aperte) {
            if (w == ultima)
                continue;
            ultima = w;
            viste.append(w->objectName());
            // Only questions are answered. The import window stays open, so a question arriving
            // after it would be counted as an overlap.
            if (auto* box = qobject_cast<QMessageBox*>(w))
                box->findChild<QPushButton*>(QStringLiteral("consenti"))->click();
        }
    });
    sonda.start(5);
    finestra.show();
    // With an empty expected list this can hold at once, as 0 >= 0, so for that case the turns
    // below are what catches an unwanted window.
    finche([&] { return viste.size() >= caso.finestre.size() && dialogo.coda().vuota(); });
    // A window that would come late still shows within these turns of the loop.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(viste, caso.finestre) << caso.nome;
    EXPECT_LE(insieme, 1) << caso.nome << ": one window at a time";
    EXPECT_TRUE(dialogo.coda().vuota()) << caso.nome;
}

const QString domanda = QStringLiteral("richiestaAccesso");
const QString importa = QStringLiteral("importa");

INSTANTIATE_TEST_SUITE_P(
    Casi, PrimoAvvio,
    ::testing::Values(Caso{"mai chiesto, proposta da fare", std::nullopt, false, {domanda, domanda, importa}},
                      Caso{"mai chiesto, proposta fatta", std::nullopt, true, {domanda, domanda}},
                      Caso{"consentito, proposta da fare", StatoAccesso::completo, false, {importa}},
                      Caso{"negato, proposta da fare", StatoAccesso::negato, false, {importa}},
                      Caso{"negato, proposta fatta", StatoAccesso::negato, true, {}}),
    [](const auto& parametri) {
        // GoogleTest allows only letters, digits and underscores here, so "mai chiesto, proposta
        // fatta" becomes maichiestopropostafatta. Names must still differ after the stripping.
        QString nome = QString::fromUtf8(parametri.param.nome);
        nome.replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QString());
        return nome.toStdString();
    });

} // namespace
