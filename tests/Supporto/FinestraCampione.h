/*
 * Opens the main window over sample data at one fixed instant and turns a chosen page into an
 * image. A Finestra builds the services and the window, lets a callback set the navigation, and
 * runs the event loop for a few rounds; foto then grabs the window and its visible dialogs into
 * one picture. The cases from pagine pair a name with such a callback.
 */
#pragma once

#include "Zelbrani/ModelliVista/OrologioMinuti.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "Zelbrani/Viste/FinestraPrincipale.h"
#include "ZelbraniKit/Modello/Archivio.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace finestra_campione {

// Rome is at UTC+1 on this date, so the stored instant is 08:30 UTC.
inline const QDateTime adesso = QDateTime(QDate(2026, 3, 13), QTime(9, 30), QTimeZone("Europe/Rome")).toUTC();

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

    // The sample data made at the pages' own instant, so that every window shows one time.
    static Dati::Ambiente ambiente(const QString& cartella)
    {
        Dati::Ambiente a{cartella, {}, {}, nullptr, nullptr};
        a.orologio = [] { return adesso; };
        return a;
    }

    static void assesta()
    {
        // Handling an event can post more, such as a layout after a resize, so one round may not
        // be enough.
        for (int giro = 0; giro < 3; ++giro) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    QImage foto()
    {
        // Without focus no blinking text cursor gets into the picture, where it would make two
        // grabs of one page differ.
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
        // The sheet goes below the window: 1100 x 760 with a 500 x 400 sheet gives 1100 x 1160,
        // the sheet starting at row 760. The area beside the narrower image stays transparent.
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

    // Comes first because dati and impostazioni take their paths from it; it is therefore also
    // destroyed last.
    QTemporaryDir cartella;
    Dati dati{{"kolva", "--dati-prova"}, ambiente(cartella.path())};
    Navigazione navigazione;
    OrologioMinuti orologio{[] { return adesso; }};
    QSettings impostazioni{cartella.filePath("kolva.conf"), QSettings::IniFormat};
    // Declared after the services, so it is destroyed before them.
    QMainWindow finestra;
    FinestraPrincipale* contenuto = nullptr;
};

// The first open task of the sample data, with its project.
inline std::shared_ptr<Compito> aperto(Archivio& archivio)
{
    for (const auto& progetto : archivio.progettiAttivi()) {
        for (const auto& compito : progetto->compiti()) {
            if (!compito->fatto)
                return compito;
        }
    }
    // Null when no active project has an open task; the callbacks in pagine use the result
    // unchecked and so need sample data with one.
    return nullptr;
}

struct Caso {
    const char* nome;
    std::function<void(Navigazione&, Archivio&)> porta;
};

// GoogleTest finds this function through the type's namespace and prints the case name in place of
// raw bytes.
inline void PrintTo(const Caso& caso, std::ostream* os)
{
    *os << caso.nome;
}

// The main window's pages as a person opens them: the dashboard, a project with a chosen
// task, the inbox, the lists and the large card.
inline std::vector<Caso> pagine()
{
    // The first callback is empty because a new window already stands on the dashboard.
    return {
        Caso{"cruscotto", [](Navigazione&, Archivio&) {}},
        Caso{"progetto",
             [](Navigazione& n, Archivio& a) {
                 const auto compito = aperto(a);
                 n.impostaPercorso({Navigazione::Pagina::progetto(compito->progetto()->id)});
                 n.impostaCompitoScelto(compito->id);
             }},
        Caso{"daSmistare", [](Navigazione& n, Archivio&) { n.impostaPercorso({Navigazione::Pagina::daSmistare()}); }},
        Caso{"liste", [](Navigazione& n, Archivio&) { n.impostaPercorso({Navigazione::Pagina::liste()}); }},
        Caso{"schedaGrande", [](Navigazione& n, Archivio& a) { n.impostaSchedaAperta(aperto(a)->id); }},
    };
}

} // namespace finestra_campione
