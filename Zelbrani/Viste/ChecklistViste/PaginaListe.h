#pragma once

#include "Zelbrani/ModelliVista/ModelloPaginaListe.h"

#include <QPointer>
#include <QWidget>

class CampoCrescente;
class Dati;
class QAction;
class QDialog;
class QLabel;
class QListWidget;
class QMenu;
class QMessageBox;
class QPushButton;
class QStackedWidget;
class QToolButton;
class RigheRiordinabili;

// The page of reusable checklists: the kits on the left, the items of the current one on
// the right, where they are added, edited, removed and dragged into order. Kits are
// created, renamed, duplicated and deleted through its menus and its toolbar button,
// which joins the window's toolbar while the page shows. It draws afresh after every save
// and every change of wording.
class PaginaListe final : public QWidget {
    Q_OBJECT
public:
    explicit PaginaListe(Dati& dati, QWidget* genitore = nullptr);

    const ModelloPaginaListe& modello() const { return modello_; }
    void aggiorna();

private:
    QWidget* creaDettaglio();
    QWidget* creaVuoto();
    void aggiornaElenco();
    void aggiornaDettaglio();
    void aggiornaTesti();
    void riempiMenu(QMenu& menu, const QUuid& kit);
    void apriNome();
    void apriElimina();
    void aggiungi();

    ModelloPaginaListe modello_;
    QAction* azioneNuovo = nullptr;
    QListWidget* elenco = nullptr;
    QStackedWidget* destra = nullptr;
    QLabel* nomeKit = nullptr;
    QToolButton* menuKit = nullptr;
    RigheRiordinabili* voci = nullptr;
    CampoCrescente* nuovaVoce = nullptr;
    QLabel* vuotoTitolo = nullptr;
    QLabel* vuotoDescrizione = nullptr;
    QPushButton* vuotoNuovo = nullptr;
    QPointer<QDialog> domandaNome;
    QPointer<QMessageBox> domandaElimina;
};
