#include "Zelbrani/ComandiZelbrani.h"

#include "Zelbrani/Servizi/Aggiornamenti.h"
#include "Zelbrani/Servizi/FinestrellaCattura.h"
#include "Zelbrani/Servizi/ScorciatoiaCattura.h"
#include "Zelbrani/Servizi/StatoAggiunta.h"
#include "Zelbrani/Viste/AnnullaRipeti.h"
#include "Zelbrani/Viste/Scorciatoie.h"
#include "ZelbraniKit/Lavori/SceltaAggiunta.h"
#include "ZelbraniKit/Lingua/Bundle.h"
#include "ZelbraniKit/Vista/PreferenzeVista.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QUrl>

namespace {

QAction* voce(QMenu& menu, const QString& testo, const QKeySequence& tasti, std::function<void()> azione)
{
    QAction* a = menu.addAction(testo);
    a->setShortcut(tasti);
    QObject::connect(a, &QAction::triggered, &menu, std::move(azione));
    return a;
}

// What the editing items may do to the focused widget.
struct StatoTesto {
    bool annulla = false;
    bool ripeti = false;
    bool taglia = false;
    bool copia = false;
    bool incolla = false;
    bool tutto = false;
};

bool appuntiConTesto()
{
    return !QGuiApplication::clipboard()->text().isEmpty();
}

StatoTesto statoDi(const QLineEdit& riga)
{
    const bool scrivibile = !riga.isReadOnly();
    const bool visibile = riga.echoMode() == QLineEdit::Normal;
    const bool scelto = riga.hasSelectedText();
    return {riga.isUndoAvailable(), riga.isRedoAvailable(), scrivibile && visibile && scelto, visibile && scelto,
            scrivibile && appuntiConTesto(), !riga.text().isEmpty()};
}

template <typename Editor>
StatoTesto statoDi(const Editor& editor)
{
    const bool scrivibile = !editor.isReadOnly();
    const bool scelto = editor.textCursor().hasSelection();
    const QTextDocument& documento = *editor.document();
    return {scrivibile && documento.isUndoAvailable(), scrivibile && documento.isRedoAvailable(),
            scrivibile && scelto, scelto, scrivibile && appuntiConTesto(), !documento.isEmpty()};
}

StatoTesto statoDelFuoco(const QWidget* widget)
{
    if (const auto* riga = qobject_cast<const QLineEdit*>(widget))
        return statoDi(*riga);
    if (const auto* testo = qobject_cast<const QTextEdit*>(widget))
        return statoDi(*testo);
    if (const auto* piano = qobject_cast<const QPlainTextEdit*>(widget))
        return statoDi(*piano);
    return {};
}

bool modificabile(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget);
}

} // namespace

ComandiZelbrani::ComandiZelbrani(QMenuBar& menuBar, Parti servizi, Azioni comandi)
    : QObject(&menuBar), barra(menuBar), parti(std::move(servizi)), azioni(std::move(comandi))
{
    costruisciKolva();
    costruisciFile();
    costruisciModifica();
    costruisciAiuto();
}

std::optional<QString> ComandiZelbrani::guida(LinguaModelli lingua, const QString& cartella)
{
    const QString nome = lingua == LinguaModelli::inglese ? QStringLiteral("Tembrix Kolva Guide")
                                                          : QStringLiteral("Guida di Tembrix Kolva");
    const QString percorso = cartella + QLatin1Char('/') + nome + QStringLiteral(".pdf");
    if (!QFileInfo(percorso).isFile())
        return std::nullopt;
    return percorso;
}

std::optional<QString> ComandiZelbrani::guida()
{
    return guida(LinguaModelli::da(QLocale::system().uiLanguages()));
}

QString ComandiZelbrani::cartellaGuide()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kolva"));
}

bool ComandiZelbrani::aggiungendo() const
{
    return parti.vista.strumentiFotoVideo() && parti.aggiunta.qualcunaAperta();
}

QMenu* ComandiZelbrani::menu(const QString& titolo) const
{
    for (QAction* a : barra.actions()) {
        if (a->menu() && a->text() == titolo)
            return a->menu();
    }
    return nullptr;
}

void ComandiZelbrani::costruisciKolva()
{
    QMenu& kolva = *barra.addMenu(localizza("Kolva"));
    voce(kolva, localizza("Informazioni su Kolva"), {}, [this] {
        QMessageBox::about(barra.window(), localizza("Informazioni su Kolva"),
                           localizza("Tembrix Kolva: progetti, task e scadenze."));
    });
    Aggiornamenti& controlli = parti.aggiornamenti;
    aggiornamenti = voce(kolva, localizza("Controlla aggiornamenti…"), {},
                         [&controlli] { controlli.controller().controllaAggiornamenti(); });
    aggiornamenti->setEnabled(controlli.puoControllare());
    connect(&controlli, &Aggiornamenti::puoControllareCambiato, aggiornamenti,
            [a = aggiornamenti, &controlli] { a->setEnabled(controlli.puoControllare()); });
    // Only where no tray takes the item in; Qt tells no change of that, so each opening asks.
    vociBarra = voce(kolva, localizza("Voce nella barra dei menu…"), {}, [this] {
        if (azioni.vociBarra)
            azioni.vociBarra();
    });
    vociBarra->setVisible(!QSystemTrayIcon::isSystemTrayAvailable());
    connect(&kolva, &QMenu::aboutToShow, vociBarra,
            [a = vociBarra] { a->setVisible(!QSystemTrayIcon::isSystemTrayAvailable()); });
    kolva.addSeparator();
    voce(kolva, localizza("Impostazioni…"), tasti(Comando::impostazioni), [this] {
        if (azioni.impostazioni)
            azioni.impostazioni();
    });
    kolva.addSeparator();
    voce(kolva, localizza("Esci da Kolva"), tasti(Comando::esci), [] { QCoreApplication::quit(); });
}

void ComandiZelbrani::costruisciFile()
{
    QMenu& file = *barra.addMenu(localizza("File"));
    FinestrellaCattura& cattura = parti.cattura;
    scrivi = voce(file, {}, {}, [&cattura] { cattura.apri(false); });
    voce(file, localizza("Detta una cosa da fare…"), {}, [&cattura] { cattura.apri(true); });
    connect(&parti.scorciatoia, &ScorciatoiaCattura::sceltaCambiata, this, &ComandiZelbrani::aggiornaScrivi);
    aggiornaScrivi();

    sopraAggiunta = file.addSeparator();
    StatoAggiunta& aggiunta = parti.aggiunta;
    for (SceltaAggiunta caso : casi<SceltaAggiunta>()) {
        aggiungiCome[std::size_t(numero(caso) - 1)] =
            voce(file, localizza("Aggiungi come %@", {nome(caso)}), {},
                 [&aggiunta, caso] { aggiunta.impostaRichiesta(StatoAggiunta::Richiesta::nuova(caso)); });
    }
    file.addSeparator();
    connect(&aggiunta, &StatoAggiunta::aperteCambiate, this, &ComandiZelbrani::aggiornaAggiunta);
    connect(&parti.vista, &PreferenzeVista::versioneCambiata, this, &ComandiZelbrani::aggiornaAggiunta);
    aggiornaAggiunta();
}

// Shown with the photo and video tools on; enabled, and owning Ctrl+1 to Ctrl+3, only while
// a capture form offering a kind is open.
void ComandiZelbrani::aggiornaAggiunta()
{
    const bool strumenti = parti.vista.strumentiFotoVideo();
    const bool attivi = aggiungendo();
    constexpr std::array tastiAggiunta{Comando::aggiungiTask, Comando::aggiungiFoto, Comando::aggiungiVideo};
    sopraAggiunta->setVisible(strumenti);
    for (std::size_t i = 0; i < aggiungiCome.size(); ++i) {
        aggiungiCome[i]->setVisible(strumenti);
        aggiungiCome[i]->setEnabled(attivi);
        aggiungiCome[i]->setShortcut(tasti(tastiAggiunta[i], attivi));
    }
}

// The hot key is shown beside the text and not bound: it belongs to the whole desktop.
void ComandiZelbrani::aggiornaScrivi()
{
    scrivi->setText(conTastiMostrati(localizza("Scrivi o detta…"), sequenza(parti.scorciatoia.scelta())));
}

void ComandiZelbrani::costruisciModifica()
{
    QMenu& modifica = *barra.addMenu(localizza("Modifica"));
    const auto sulFuoco = [this](const char* metodo) {
        return [this, metodo] {
            if (fuoco)
                QMetaObject::invokeMethod(fuoco, metodo);
        };
    };
    annulla = voce(modifica, localizza("Annulla"), tasti(Comando::annulla),
                   [this] { AnnullaRipeti::annulla(parti.gestoreAnnulla); });
    ripeti = voce(modifica, localizza("Ripeti"), tasti(Comando::ripeti),
                  [this] { AnnullaRipeti::ripeti(parti.gestoreAnnulla); });
    modifica.addSeparator();
    taglia = voce(modifica, localizza("Taglia"), tasti(Comando::taglia), sulFuoco("cut"));
    copia = voce(modifica, localizza("Copia"), tasti(Comando::copia), sulFuoco("copy"));
    incolla = voce(modifica, localizza("Incolla"), tasti(Comando::incolla), sulFuoco("paste"));
    selezionaTutto = voce(modifica, localizza("Seleziona tutto"), tasti(Comando::selezionaTutto), sulFuoco("selectAll"));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nuovo) { seguiFuoco(nuovo); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ComandiZelbrani::aggiornaModifica);
    if (parti.gestoreAnnulla)
        connect(parti.gestoreAnnulla, &sistema::GestoreAnnulla::cambiato, this, &ComandiZelbrani::aggiornaModifica);
    seguiFuoco(QApplication::focusWidget());
}

// Follows the focused text widget's own signals, so the states change with its text.
void ComandiZelbrani::seguiFuoco(QWidget* nuovo)
{
    for (QMetaObject::Connection& legame : legami)
        disconnect(legame);
    fuoco = modificabile(nuovo) ? nuovo : nullptr;
    const auto aggiorna = [this] { aggiornaModifica(); };
    if (auto* riga = qobject_cast<QLineEdit*>(fuoco)) {
        legami[0] = connect(riga, &QLineEdit::textChanged, this, aggiorna);
        legami[1] = connect(riga, &QLineEdit::selectionChanged, this, aggiorna);
    } else if (auto* testo = qobject_cast<QTextEdit*>(fuoco)) {
        legami[0] = connect(testo, &QTextEdit::undoAvailable, this, aggiorna);
        legami[1] = connect(testo, &QTextEdit::redoAvailable, this, aggiorna);
        legami[2] = connect(testo, &QTextEdit::copyAvailable, this, aggiorna);
        legami[3] = connect(testo, &QTextEdit::textChanged, this, aggiorna);
    } else if (auto* piano = qobject_cast<QPlainTextEdit*>(fuoco)) {
        legami[0] = connect(piano, &QPlainTextEdit::undoAvailable, this, aggiorna);
        legami[1] = connect(piano, &QPlainTextEdit::redoAvailable, this, aggiorna);
        legami[2] = connect(piano, &QPlainTextEdit::copyAvailable, this, aggiorna);
        legami[3] = connect(piano, &QPlainTextEdit::textChanged, this, aggiorna);
    }
    aggiornaModifica();
}

void ComandiZelbrani::aggiornaModifica()
{
    const StatoTesto stato = statoDelFuoco(fuoco.data());
    const sistema::GestoreAnnulla* gestore = parti.gestoreAnnulla;
    annulla->setEnabled(stato.annulla || (gestore && gestore->puoAnnullare()));
    ripeti->setEnabled(stato.ripeti || (gestore && gestore->puoRipetere()));
    taglia->setEnabled(stato.taglia);
    copia->setEnabled(stato.copia);
    incolla->setEnabled(stato.incolla);
    selezionaTutto->setEnabled(stato.tutto);
}

void ComandiZelbrani::costruisciAiuto()
{
    QMenu& aiuto = *barra.addMenu(localizza("Aiuto"));
    QAction* a = voce(aiuto, QStringLiteral("Guida di Tembrix Kolva"), tasti(Comando::guida), [] {
        if (const std::optional<QString> percorso = guida())
            QDesktopServices::openUrl(QUrl::fromLocalFile(*percorso));
    });
    a->setEnabled(guida().has_value());
    connect(&aiuto, &QMenu::aboutToShow, a, [a] { a->setEnabled(guida().has_value()); });
}
