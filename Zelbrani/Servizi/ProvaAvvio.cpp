/*
 * Checks the running program and ends the process with a verdict on standard output. A timer set
 * by avvia starts esegui, which waits for a main window, calls controlla and, when the environment
 * asks for it, controllaAggiornamenti, then leaves through esci. The single checks add to a shared
 * list of problems and do not stop at the first, so one run reports everything they found. Each
 * result pairs the problems, if any, with a summary that is printed either way.
 */
#include "Zelbrani/Servizi/ProvaAvvio.h"

#include "ZelbraniKit/Errori/ErroreKolva.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Widget/CodificaJson.h"
#include "ZelbraniKit/Widget/Istantanea.h"
#include "ZelbraniKit/Widget/ScrittoreIstantanea.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace ProvaAvvio {

namespace {

// Only the part after the last "::" is kept, so "agenda::PaginaAccessi" gives "PaginaAccessi".
QString nomeClasse(const QObject& oggetto)
{
    return QString::fromLatin1(oggetto.metaObject()->className()).section(QStringLiteral("::"), -1);
}

QString descrizione(const QWidget& finestra)
{
    // A dash marks a window without an object name, so the field is not left blank in the message.
    const QString id = finestra.objectName().isEmpty() ? QStringLiteral("-") : finestra.objectName();
    return nomeClasse(finestra) + QStringLiteral(" id=") + id + QStringLiteral(" visibile=")
        + (finestra.isVisible() ? QStringLiteral("true") : QStringLiteral("false"));
}

// A menu text as shown, without its mnemonic marks.
QString senzaMnemonici(QString testo)
{
    // A doubled mark stands for a real ampersand, so it is parked as a control character while the
    // single marks are removed. "&Apri && chiudi" becomes "Apri & chiudi".
    testo.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    testo.remove(QLatin1Char('&'));
    testo.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return testo;
}

// The program's own error types are asked for their description first; what() serves for the
// others.
QString descrizioneErrore(const std::exception& errore)
{
    if (const auto* kolva = dynamic_cast<const ErroreKolva*>(&errore))
        return kolva->descrizione();
    if (const auto* json = dynamic_cast<const CodificaJson::Errore*>(&errore))
        return json->descrizione();
    return QString::fromUtf8(errore.what());
}

QString unisci(const QStringList& parti)
{
    return parti.join(QStringLiteral("; "));
}

std::optional<QString> presenti(const QStringList& problemi)
{
    // No value means that the check passed: esci chooses the verdict and the exit status by this
    // alone.
    if (problemi.isEmpty())
        return std::nullopt;
    return unisci(problemi);
}

void controllaFinestra(const QList<QWidget*>& principali, QStringList& problemi)
{
    if (!principali.isEmpty()) {
        // The title must match the translated text in full, which ties a passing run to sample
        // data. Only the first main window is looked at.
        const QString atteso = localizza("Tembrix Kolva — PROVA · dati di esempio");
        const QString titolo = principali.first()->windowTitle();
        if (titolo != atteso)
            problemi << QStringLiteral("il titolo della finestra non dice che sono dati di prova (titolo: «") + titolo
                    + QStringLiteral("»)");
        return;
    }
    // With no main window, the message lists every top-level window, hidden ones too, to show what
    // was there instead.
    QStringList tutte;
    for (const QWidget* finestra : QApplication::topLevelWidgets())
        tutte << descrizione(*finestra);
    problemi << QStringLiteral("la finestra principale non è aperta (finestre dell'app: ")
            + tutte.join(QStringLiteral(" | ")) + QStringLiteral(")");
}

struct Menu {
    QStringList titoli;
    QStringList vociTask;
};

Menu controllaMenu(const QList<QWidget*>& principali, QStringList& problemi)
{
    // Without a main window there is no bar to search, so this is reported as a second problem
    // next to the missing window.
    const QMenuBar* barra = principali.isEmpty() ? nullptr : principali.first()->findChild<QMenuBar*>();
    if (!barra) {
        problemi << QStringLiteral("il menu principale non c'è");
        return {};
    }
    Menu menu;
    const QMenu* task = nullptr;
    for (const QAction* voce : barra->actions()) {
        menu.titoli << senzaMnemonici(voce->text());
        // The comparison uses the text without mnemonics, so "&Task" matches too. The entry must
        // have a submenu, and the first match wins.
        if (!task && voce->menu() && menu.titoli.last() == QStringLiteral("Task"))
            task = voce->menu();
    }
    if (!task) {
        problemi << QStringLiteral("manca il menu «Task» (menu: ") + menu.titoli.join(QStringLiteral(", "))
                + QStringLiteral(")");
        // The titles found so far are still returned, because the summary counts them.
        return menu;
    }
    for (const QAction* voce : task->actions()) {
        if (!voce->isSeparator())
            menu.vociTask << senzaMnemonici(voce->text());
    }
    QStringList mancano;
    // Extra entries in the menu are accepted; only missing ones are a problem.
    for (const QString& attesa : vociTaskAttese()) {
        if (!menu.vociTask.contains(attesa))
            mancano << attesa;
    }
    if (!mancano.isEmpty())
        problemi << QStringLiteral("nel menu «Task» mancano: ") + mancano.join(QStringLiteral(", "));
    return menu;
}

bool barraPresente(const Parti& parti)
{
    const QSystemTrayIcon* icona = parti.icona ? parti.icona() : nullptr;
    // All three are required: a system tray, an icon, and that icon visible. An empty icona
    // function counts as no icon.
    return QSystemTrayIcon::isSystemTrayAvailable() && icona && icona->isVisible();
}

std::optional<qsizetype> controllaIstantanea(ScrittoreIstantanea& scrittore, QStringList& problemi)
{
    // The snapshot is written afresh and then read back from disk, so both directions are tested.
    // The result is the number of projects read, or nothing when either step failed.
    scrittore.aggiorna();
    if (const std::optional<QString> problema = scrittore.problema()) {
        problemi << QStringLiteral("istantanea del widget non scritta: ") + *problema;
        return std::nullopt;
    }
    try {
        // A read failure arrives as an exception and becomes a problem, so the remaining report is
        // still printed.
        return Istantanea::leggi(scrittore.cartella() + QStringLiteral("/istantanea.json")).progetti.size();
    } catch (const std::exception& errore) {
        problemi << QStringLiteral("l'istantanea del widget non si legge: ") + descrizioneErrore(errore);
        return std::nullopt;
    }
}

// Our update window, named "aggiornamenti", and the update frameworks' by their classes.
bool finestraAggiornamenti(const QWidget& finestra)
{
    const QString classe = nomeClasse(finestra);
    return finestra.objectName() == QStringLiteral("aggiornamenti") || classe.contains(QStringLiteral("SU"))
        || classe.contains(QStringLiteral("Updat"));
}

bool foglioAperto(const QList<QWidget*>& principali)
{
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        // A sheet here is a visible modal dialog whose parent lies in a main window; window()
        // leads from a nested parent up to its top-level window.
        const auto* dialogo = qobject_cast<QDialog*>(finestra);
        if (dialogo && dialogo->isVisible() && dialogo->isModal() && dialogo->parentWidget()
            && principali.contains(dialogo->parentWidget()->window()))
            return true;
    }
    return false;
}

[[noreturn]] void esci(const std::optional<QString>& problemi, const QString& riassunto)
{
    const QString riga = problemi
        ? QStringLiteral("PROVA AVVIO FALLITA: ") + *problemi + QStringLiteral(" [") + riassunto + QStringLiteral("]")
        : QStringLiteral("PROVA AVVIO OK: ") + riassunto;
    std::fputs(riga.toUtf8().append('\n').constData(), stdout);
    // _Exit runs no destructors or exit handlers and need not write out buffered output, so
    // without this flush the verdict could be lost.
    std::fflush(stdout);
    std::_Exit(problemi ? 1 : 0);
}

// The check ends quietly when the services it reads went first, as a test's services may.
QCoro::Task<bool> attendi(std::chrono::milliseconds durata, const QPointer<ScrittoreIstantanea>& servizi)
{
    // The services may be destroyed during the wait. On false the caller must return at once,
    // because parti.scrittore would then refer to an object that is gone.
    co_await QCoro::sleepFor(durata);
    co_return !servizi.isNull();
}

// Parti is taken by value so that the coroutine owns its functions across the waits; the writer
// inside is still only a reference, watched through the QPointer.
QCoro::Task<> esegui(Parti parti)
{
    using namespace std::chrono_literals;
    const QPointer<ScrittoreIstantanea> servizi(&parti.scrittore);
    // Up to ten waits of one second. Once a window is there the remaining rounds pass without
    // waiting, and if none appears the check goes on and controlla reports it.
    for (int tentativo = 0; tentativo < 10; ++tentativo) {
        if (!finestrePrincipali().isEmpty())
            continue;
        std::printf("attesa finestra %d: %lld finestre\n", tentativo,
                    static_cast<long long>(QApplication::topLevelWidgets().size()));
        if (!co_await attendi(1s, servizi))
            co_return;
    }
    Risultato risultato = controlla(parti);
    if (provaAggiornamenti()) {
        // Waits up to 30 seconds for the first finished update cycle, the same limit that the
        // message in controllaAggiornamenti names.
        for (int tentativo = 1; tentativo <= 30 && parti.terminati() == 0; ++tentativo)
            if (!co_await attendi(1s, servizi))
                co_return;
        const Risultato aggiornamenti = controllaAggiornamenti(parti);
        if (aggiornamenti.problemi) {
            QStringList tutti;
            // The earlier problems come first, so the update check adds to them and does not
            // replace them.
            if (risultato.problemi)
                tutti << *risultato.problemi;
            tutti << *aggiornamenti.problemi;
            risultato.problemi = unisci(tutti);
        }
        risultato.riassunto += aggiornamenti.riassunto;
    }
    esci(risultato.problemi, risultato.riassunto);
}

} // namespace

QStringList vociTaskAttese()
{
    // Translated like the menu's own texts, because controllaMenu compares whole strings. The
    // ellipsis is part of the last one.
    return {
        localizza("Segna fatto"),
        localizza("Rimanda"),
        localizza("Sposta in"),
        localizza("Cancella…"),
    };
}

bool provaAggiornamenti()
{
    return qEnvironmentVariableIsSet("KOLVA_PROVA_AGGIORNAMENTI");
}

QList<QWidget*> finestrePrincipali()
{
    QList<QWidget*> trovate;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (finestra->objectName().startsWith(QStringLiteral("principale")) && finestra->windowType() != Qt::Tool
            && finestra->isVisible())
            trovate << finestra;
    }
    return trovate;
}

Risultato controlla(const Parti& parti)
{
    QStringList problemi;
    const QList<QWidget*> principali = finestrePrincipali();
    // The window list is taken once and passed on, so the title, the menu and the count in the
    // summary all speak of the same windows.
    controllaFinestra(principali, problemi);
    const Menu menu = controllaMenu(principali, problemi);
    const bool barra = barraPresente(parti);
    if (!barra)
        problemi << QStringLiteral("la voce nella barra dei menu non c'è");
    const std::optional<qsizetype> progetti = controllaIstantanea(parti.scrittore, problemi);
    // Built even when checks failed: without a main window it reads 0 windows, 0 menus and 0 Task
    // entries.
    const QString riassunto = QStringLiteral("finestre aperte: ") + QString::number(principali.size())
        + QStringLiteral("; menu in alto: ") + QString::number(menu.titoli.size())
        + QStringLiteral("; voci del menu Task: ") + QString::number(menu.vociTask.size())
        + QStringLiteral("; barra dei menu: ") + (barra ? QStringLiteral("presente") : QStringLiteral("assente"))
        + QStringLiteral("; istantanea del widget: ")
        + (progetti ? QStringLiteral("letta (") + QString::number(*progetti) + QStringLiteral(" progetti)")
                    : QStringLiteral("non letta"));
    return {presenti(problemi), riassunto};
}

Risultato controllaAggiornamenti(const Parti& parti)
{
    const QString esito = parti.esito();
    const QList<QWidget*> principali = finestrePrincipali();
    bool finestra = false;
    for (const QWidget* w : QApplication::topLevelWidgets())
        finestra = finestra || (w->isVisible() && finestraAggiornamenti(*w));
    QStringList problemi;
    // Still zero after the wait in esegui means that no cycle ended in time.
    if (parti.terminati() == 0)
        problemi << QStringLiteral("il controllo degli aggiornamenti non è finito in 30 secondi");
    if (finestra || foglioAperto(principali))
        problemi << QStringLiteral("il controllo degli aggiornamenti ha mostrato una finestra senza rete");
    // This check is meant to run without a network, so an update check that succeeds is a problem
    // too. Only the start of the outcome is compared; details may follow it.
    if (!esito.startsWith(QStringLiteral("non riuscito, in silenzio")))
        problemi << QStringLiteral("il controllo senza rete doveva fallire in silenzio (esito: ") + esito
                + QStringLiteral(")");
    return {presenti(problemi),
            QStringLiteral("; aggiornamenti senza rete: ") + esito + QStringLiteral(", nessuna finestra")};
}

// The first wait is a timer of the services' own, so services that end sooner leave nothing behind.
void avvia(Parti parti)
{
    using namespace std::chrono_literals;
    ScrittoreIstantanea* servizi = &parti.scrittore;
    // The lambda passes esegui a copy of parti, which lives on in the coroutine after the timer
    // has dropped the lambda.
    QTimer::singleShot(5s, servizi, [parti = std::move(parti)] { esegui(parti); });
}

} // namespace ProvaAvvio
