#pragma once

#include "Piattaforma/Sistema/GestoreAnnulla.h"
#include "Zelbrani/Viste/GuidaSenzaLettore.h"
#include "ZelbraniKit/Lingua/LinguaModelli.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class Aggiornamenti;
class Archivio;
class FinestrellaCattura;
class Navigazione;
class PreferenzeVista;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class ScorciatoiaCattura;
class StatoAggiunta;

// The main window's menu bar: "Kolva", "File", "Modifica", "Vista", "Task", "Aiuto". Every
// enabled state and every key's owner is kept current as its source changes, since a
// shortcut fires with its menu closed. Main thread only.
class ComandiZelbrani final : public QObject {
    Q_OBJECT
public:
    // The services the items act on; each outlives the menu bar.
    struct Parti {
        FinestrellaCattura& cattura;
        const ScorciatoiaCattura& scorciatoia;
        Aggiornamenti& aggiornamenti;
        StatoAggiunta& aggiunta;
        PreferenzeVista& vista;
        // The window's undo manager, after the focused text field.
        QPointer<sistema::GestoreAnnulla> gestoreAnnulla;
        Navigazione& navigazione;
        std::shared_ptr<Archivio> archivio;
    };
    struct Azioni {
        std::function<void()> impostazioni;
        // Opens the tray item's entries in a window of their own, for desktops without a tray.
        std::function<void()> vociBarra;
        // Brings the main window forward, or opens one.
        std::function<void()> mostraPrincipale;
    };

    // The task focused in a project page's list, which the main window publishes as a
    // property of this name (a QUuid, or nothing).
    static constexpr const char* compitoInLista = "compitoInLista";

    // The Help item looks for the user guides in `guide`, in the first of `lingue` that it
    // knows, asked anew at every use.
    ComandiZelbrani(QMenuBar& barra, Parti parti, Azioni azioni, QString guide = cartellaGuide(),
                    std::function<QStringList()> lingue = linguePreferite);

    // Where the guides are installed: share/kolva beside the program's bin folder (the
    // build renders them to the same place beside the program it builds).
    static QString cartellaGuide();
    // The user guide in the language given, worked out anew at every use; none when its
    // file is missing.
    static std::optional<QString> guida(LinguaModelli lingua, const QString& cartella = cartellaGuide());
    // The user's preferred languages, as the desktop session gives them.
    static QStringList linguePreferite();
    // In the first of this menu bar's languages that it knows, in its folder.
    std::optional<QString> guidaPreferita() const;
    // Whether a program opens the guide's PDF; without one Help shows the file's path.
    std::function<bool()> cèUnLettorePdf = GuidaSenzaLettore::cèUnLettore;

    // The photo and video tools are on and a capture form offering a kind is open: Ctrl+1,
    // Ctrl+2 and Ctrl+3 then choose the form's kind.
    bool aggiungendo() const;

    QMenu* menu(const QString& titolo) const;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisciKolva();
    void costruisciFile();
    void costruisciModifica();
    void costruisciVista();
    void costruisciTask();
    void costruisciAiuto();
    void aggiornaVista();
    void aggiornaTask();
    std::optional<QUuid> compitoScelto() const;
    void mostra();
    void aggiornaScrivi();
    void aggiornaAggiunta();
    void aggiornaModifica();
    void seguiFuoco(QWidget* nuovo);

    QMenuBar& barra;
    Parti parti;
    Azioni azioni;
    QString cartellaGuide_;
    std::function<QStringList()> lingue_;
    QAction* aggiornamenti = nullptr;
    QAction* vociBarra = nullptr;
    QAction* scrivi = nullptr;
    QAction* sopraAggiunta = nullptr;
    std::array<QAction*, 3> aggiungiCome{};
    QAction* annulla = nullptr;
    QAction* ripeti = nullptr;
    QAction* taglia = nullptr;
    QAction* copia = nullptr;
    QAction* incolla = nullptr;
    QAction* selezionaTutto = nullptr;
    QAction* cruscotto = nullptr;
    QAction* daSmistare = nullptr;
    QAction* liste = nullptr;
    QAction* nascondiDettagli = nullptr;
    QMenu* vociVista = nullptr;
    QMenu* task = nullptr;
    QPointer<QWidget> fuoco;
    QMetaObject::Connection legami[4];
};
