#include "Zelbrani/Viste/FinestraPrincipale.h"

#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(9, 30), QTimeZone("Europe/Rome")).toUTC();

// The sample data in a main window of its own, on one page, grabbed with its open sheet.
struct Finestra {
    explicit Finestra(const std::function<void(Navigazione&, Archivio&)>& porta)
    {
        navigazione.archivio = dati.archivio.get();
        contenuto = new FinestraPrincipale(dati, navigazione, finestra, impostazioni, orologio);
        finestra.resize(1100, 760);
        finestra.show();
        porta(navigazione, *dati.archivio);
        assesta();
    }

    static void assesta()
    {
        for (int giro = 0; giro < 3; ++giro) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    QImage foto()
    {
        if (QWidget* fuoco = QApplication::focusWidget())
            fuoco->clearFocus();
        assesta();
        QImage immagine = finestra.grab().toImage();
        for (QDialog* foglio : finestra.findChildren<QDialog*>()) {
            if (foglio->isVisible())
                immagine = unisci(immagine, *foglio);
        }
        return immagine;
    }

    static QImage unisci(const QImage& sotto, QDialog& foglio)
    {
        const QImage sopra = foglio.grab().toImage();
        QImage tutto(std::max(sotto.width(), sopra.width()), sotto.height() + sopra.height(), QImage::Format_ARGB32);
        tutto.fill(Qt::transparent);
        for (int y = 0; y < sotto.height(); ++y)
            for (int x = 0; x < sotto.width(); ++x)
                tutto.setPixel(x, y, sotto.pixel(x, y));
        for (int y = 0; y < sopra.height(); ++y)
            for (int x = 0; x < sopra.width(); ++x)
                tutto.setPixel(x, sotto.height() + y, sopra.pixel(x, y));
        return tutto;
    }

    QTemporaryDir cartella;
    Dati dati{{"kolva", "--dati-prova"}, Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
    Navigazione navigazione;
    OrologioMinuti orologio{[] { return adesso; }};
    QSettings impostazioni{cartella.filePath("kolva.conf"), QSettings::IniFormat};
    QMainWindow finestra;
    FinestraPrincipale* contenuto = nullptr;
};

// The first open task of the sample data, with its project.
std::shared_ptr<Compito> aperto(Archivio& archivio)
{
    for (const auto& progetto : archivio.progettiAttivi()) {
        for (const auto& compito : progetto->compiti()) {
            if (!compito->fatto)
                return compito;
        }
    }
    return nullptr;
}

struct Caso {
    const char* nome;
    std::function<void(Navigazione&, Archivio&)> porta;
};

void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.nome;
}

class CambioAspetto : public ::testing::TestWithParam<Caso> {
protected:
    ~CambioAspetto() override { AspettoApplicazione::applica(Aspetto::chiaro); }
};

// Where two grabs differ first, and what is drawn there.
std::string differenza(const QImage& attesa, const QImage& vista, QWidget& radice)
{
    if (attesa.size() != vista.size())
        return "sizes differ";
    for (int y = 0; y < attesa.height(); ++y) {
        for (int x = 0; x < attesa.width(); ++x) {
            if (attesa.pixel(x, y) == vista.pixel(x, y))
                continue;
            QWidget* li = radice.childAt(x, y);
            for (QDialog* foglio : radice.findChildren<QDialog*>()) {
                if (foglio->isVisible() && y >= radice.height())
                    li = foglio->childAt(x, y - radice.height());
            }
            QString chi = li ? QString::fromLatin1(li->metaObject()->className()) + " " + li->objectName() : "?";
            for (QWidget* su = li ? li->parentWidget() : nullptr; su && su != &radice; su = su->parentWidget())
                chi += " < " + su->objectName();
            return QStringLiteral("(%1,%2) %3 instead of %4 in %5")
                .arg(x)
                .arg(y)
                .arg(QColor(vista.pixel(x, y)).name(), QColor(attesa.pixel(x, y)).name(), chi)
                .toStdString();
        }
    }
    return {};
}

// A page shown in one appearance and switched to the other looks as if it had been made in
// the second one: every colour, icon, chip and badge follows at once, in both directions.
TEST_P(CambioAspetto, LaPaginaSegueSubito)
{
    for (const auto& [prima, dopo] :
         {std::pair{Aspetto::chiaro, Aspetto::scuro}, std::pair{Aspetto::scuro, Aspetto::chiaro}}) {
        AspettoApplicazione::applica(dopo);
        Finestra nata(GetParam().porta);
        const QImage attesa = nata.foto();

        AspettoApplicazione::applica(prima);
        Finestra cambiata(GetParam().porta);
        cambiata.foto();
        AspettoApplicazione::applica(dopo);
        const QImage vista = cambiata.foto();
        if (const QByteArray dove = qgetenv("KOLVA_PNG"); !dove.isEmpty()) {
            attesa.save(QString::fromUtf8(dove) + "/aspetto-" + GetParam().nome + "-nata.png");
            vista.save(QString::fromUtf8(dove) + "/aspetto-" + GetParam().nome + "-cambiata.png");
        }
        EXPECT_EQ(differenza(attesa, vista, cambiata.finestra), "")
            << (dopo == Aspetto::scuro ? "to dark" : "to light");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pagine, CambioAspetto,
    ::testing::Values(
        Caso{"cruscotto", [](Navigazione&, Archivio&) {}},
        Caso{"progetto",
             [](Navigazione& n, Archivio& a) {
                 const auto compito = aperto(a);
                 n.impostaPercorso({Navigazione::Pagina::progetto(compito->progetto()->id)});
                 n.impostaCompitoScelto(compito->id);
             }},
        Caso{"daSmistare", [](Navigazione& n, Archivio&) { n.impostaPercorso({Navigazione::Pagina::daSmistare()}); }},
        Caso{"liste", [](Navigazione& n, Archivio&) { n.impostaPercorso({Navigazione::Pagina::liste()}); }},
        Caso{"schedaGrande", [](Navigazione& n, Archivio& a) { n.impostaSchedaAperta(aperto(a)->id); }}),
    [](const ::testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nome); });

} // namespace
