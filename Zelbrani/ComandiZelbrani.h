#pragma once

#include "ZelbraniKit/Lingua/LinguaModelli.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class FinestrellaCattura;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class ScorciatoiaCattura;

// The main window's menu bar: "Kolva", "File", "Modifica", "Vista", "Task", "Aiuto". Every
// enabled state is kept current as its source changes, since a shortcut fires with its menu
// closed. Main thread only.
class ComandiZelbrani final : public QObject {
    Q_OBJECT
public:
    struct Azioni {
        std::function<void()> impostazioni;
        std::function<void()> controllaAggiornamenti;
        // Opens the tray item's entries in a window of their own, for desktops without a tray.
        std::function<void()> vociBarra;
    };

    ComandiZelbrani(QMenuBar& barra, FinestrellaCattura& cattura, const ScorciatoiaCattura& scorciatoia,
                    Azioni azioni);

    // Where the guides are installed: share/kolva beside the program's bin folder.
    static QString cartellaGuide();
    // The user guide in the language given, worked out anew at every use; none when its
    // file is missing.
    static std::optional<QString> guida(LinguaModelli lingua, const QString& cartella = cartellaGuide());
    // In the language of the user's preferred languages.
    static std::optional<QString> guida();

    void impostaPuoiControllare(bool puo);

    QMenu* menu(const QString& titolo) const;

private:
    void costruisciKolva();
    void costruisciFile();
    void costruisciModifica();
    void costruisciAiuto();
    void aggiornaScrivi();
    void aggiornaModifica();
    void seguiFuoco(QWidget* nuovo);

    QMenuBar& barra;
    FinestrellaCattura& cattura;
    const ScorciatoiaCattura& scorciatoia;
    Azioni azioni;
    QAction* aggiornamenti = nullptr;
    QAction* vociBarra = nullptr;
    QAction* scrivi = nullptr;
    QAction* annulla = nullptr;
    QAction* ripeti = nullptr;
    QAction* taglia = nullptr;
    QAction* copia = nullptr;
    QAction* incolla = nullptr;
    QAction* selezionaTutto = nullptr;
    QPointer<QWidget> fuoco;
    QMetaObject::Connection legami[4];
};
