#pragma once

#include "Zelbrani/Servizi/Navigazione.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class AvvisoSpunta;
class QAction;
class Cruscotto;
struct AzioniCruscotto;
class Dati;
class OrologioMinuti;
class PilaPagine;
class QDialog;
class QLabel;
class QMainWindow;
class QMessageBox;
class QSettings;
class QToolBar;
class QToolButton;
class ScorciatoiaCattura;

// The content of the main window "principale": the notice strip above the stack of pages,
// the toolbar it adds to its window, the check-off toast floating above both, the two
// questions and the three sheets. It keeps no state of its own: every page, request and
// sheet follows the navigation state, and it changes data only through it.
class FinestraPrincipale final : public QWidget {
    Q_OBJECT
public:
    // Becomes the central widget of `finestra` and adds its toolbar there. `impostazioni`
    // are the application's settings, where the import proposal is remembered.
    FinestraPrincipale(Dati& dati, Navigazione& navigazione, QMainWindow& finestra, QSettings& impostazioni,
                       OrologioMinuti& orologio);

    // Whether the Reminders importer exists (not with sample data nor a store held in
    // memory); without it nothing is ever proposed.
    std::function<bool()> conImportatore;
    // The capture hot key's setting, named on the empty inbox page; none until the
    // application hands it over.
    const ScorciatoiaCattura* scorciatoia = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    AzioniCruscotto azioniCruscotto();
    void costruisciBarra(QMainWindow& finestra);
    QWidget* creaPagina(const QString& chiave);
    void richiediAggiornamento();
    void aggiorna();
    void aggiornaBarra();
    void posaMarchio();
    void seguiPercorso();
    void seguiTitolo();
    void seguiAvviso();
    void seguiCancella();
    void seguiAspetto();
    void seguiScheda();
    void seguiNuovoProgetto();
    void seguiImporta();
    void proponiImportazione();
    std::optional<qint64> contaProgetti() const;

    Dati& dati_;
    Navigazione& navigazione_;
    QSettings& impostazioni_;
    OrologioMinuti& orologio_;
    Cruscotto* radice = nullptr;
    PilaPagine* pila = nullptr;
    AvvisoSpunta* avviso = nullptr;
    QToolBar* barra = nullptr;
    QLabel* marchio = nullptr;
    QToolButton* indietro = nullptr;
    QAction* azioneIndietro = nullptr;
    std::array<QToolButton*, 3> pulsanti{};
    QList<QAction*> azioniPagina;
    QPointer<QMessageBox> domandaCancella;
    QPointer<QDialog> domandaAspetto;
    QPointer<QDialog> scheda;
    QPointer<QDialog> nuovoProgetto;
    QPointer<QDialog> importa;
    bool aggiornamentoAtteso = false;
};
