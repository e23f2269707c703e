#pragma once

#include "Zelbrani/ModelliVista/ModelloDettaglioProgetto.h"
#include "ZelbraniKit/Modello/TipoLavoro.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <optional>

class Dati;
class ElencoCompiti;
class FasciaLavoro;
class Navigazione;
class OrologioMinuti;
class PannelloLaterale;
class QDialog;
class QLabel;
class QMessageBox;
class QSplitter;
class QWidgetAction;

// The page of one project: its name and subtitle, the state band of a paused or archived
// project, the key-date band of a job, the task list with the add-a-task row under it and
// the task panel beside it. Its name and job badge, the "Vista" menu and the project menu
// are actions the window's toolbar takes while the page shows. A project that is gone turns
// the page into "Progetto non trovato".
class DettaglioProgetto final : public QWidget {
    Q_OBJECT
public:
    // The window property the Task menu reads the selected task from.
    static constexpr const char* proprietaSelezione = "compitoInLista";

    DettaglioProgetto(Dati& dati, Navigazione& navigazione, const QUuid& progettoID, OrologioMinuti& orologio,
                      QWidget* genitore = nullptr);
    ~DettaglioProgetto() override;

    ModelloDettaglioProgetto& modello() { return modello_; }
    ElencoCompiti* elenco() const { return elenco_; }

    // Draws the page from the store now.
    void aggiorna();

protected:
    void showEvent(QShowEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void richiediAggiornamento();
    void costruisciCorpo();
    void costruisciNonTrovato();
    void costruisciAzioni();
    void aggiornaTestata(const Progetto& progetto);
    void aggiornaLavoro(const Progetto& progetto);
    void aggiornaPannello(const Progetto& progetto);
    void pubblicaSelezione();
    void seguiDialoghi();
    void seguiFoglio(const std::shared_ptr<Progetto>& progetto);

    Dati& dati_;
    Navigazione& navigazione_;
    OrologioMinuti& orologio_;
    ModelloDettaglioProgetto modello_;
    QWidget* corpo = nullptr;
    QWidget* nonTrovato = nullptr;
    QLabel* titolo = nullptr;
    QLabel* sottotitolo = nullptr;
    QWidget* fascia = nullptr;
    QLabel* iconaFascia = nullptr;
    QLabel* testoFascia = nullptr;
    QWidget* postoLavoro = nullptr;
    FasciaLavoro* fasciaLavoro = nullptr;
    std::optional<TipoLavoro> tipoFascia;
    QSplitter* divisore = nullptr;
    ElencoCompiti* elenco_ = nullptr;
    PannelloLaterale* pannello = nullptr;
    bool pannelloMisurato = false;
    QWidgetAction* azioneNome = nullptr;
    QLabel* nomeLavoro = nullptr;
    QWidget* segnoLavoro = nullptr;
    std::optional<TipoLavoro> tipoSegno;
    QWidgetAction* azioneVista = nullptr;
    QWidgetAction* azioneMenu = nullptr;
    QPointer<QDialog> foglio;
    QPointer<QMessageBox> avvisoCreato;
    QPointer<QMessageBox> avvisoErrore;
    QPointer<QMessageBox> domandaStop;
    bool aggiornamentoAtteso = false;
    bool mostrata = false;
};
