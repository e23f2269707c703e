#pragma once

#include "Zelbrani/ModelliVista/VoceMenu.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

class Compito;
class Dati;
class Navigazione;
class Progetto;

// The state band of a paused or archived project.
struct FasciaStato {
    QString testo;
    QString simbolo;
    bool operator==(const FasciaStato&) const = default;
};

// The page of one project: which task is selected, whether the done tasks show, which
// dialog is open and how the last sharing request went, with every text, entry and action
// of the page and its project menu. It changes data only through the store facade, the
// sharing service and the navigation state. Main thread only.
class ModelloDettaglioProgetto final : public QObject {
    Q_OBJECT
public:
    ModelloDettaglioProgetto(Dati& dati, Navigazione& navigazione, const QUuid& progettoID,
                             QObject* genitore = nullptr);

    const QUuid& progettoID() const { return progettoID_; }
    // The project shown; none once it is gone.
    std::shared_ptr<Progetto> progetto() const;

    static constexpr const char* simboloNonTrovato = "questionmark.folder";

    static QString sottotitolo(const Progetto& progetto);
    static std::optional<FasciaStato> fasciaStato(const Progetto& progetto);
    static QString riattiva();
    void riattiva(const std::shared_ptr<Progetto>& progetto) const;
    // The key-date band and the job badge show only with the photo and video tools on.
    bool conLavoro(const Progetto& progetto) const;

    const std::optional<QUuid>& selezione() const { return selezione_; }
    void impostaSelezione(const std::optional<QUuid>& valore);
    bool mostraFatti() const { return mostraFatti_; }
    void impostaMostraFatti(bool valore);

    // The live task of this project the selection names.
    std::shared_ptr<const Compito> compitoScelto(const Progetto& progetto) const;
    // Takes over the task another page asked to open, and consumes the request.
    void scegliDaAprire(const Progetto& progetto);
    bool pannelloAperto(const Progetto& progetto) const { return compitoScelto(progetto) != nullptr; }
    // Closing clears the selection; opening does nothing.
    void impostaPannelloAperto(bool aperto);

    // The page came on screen, or left it.
    void comparsa();
    void scomparsa();

    // The project menu.
    static QString etichettaMenu();
    static QString suggerimentoMenu();
    static constexpr const char* simboloMenu = "ellipsis.circle";
    std::vector<VoceMenu> menuProgetto(const std::shared_ptr<Progetto>& progetto);
    std::vector<VoceMenu> voceLavoro(const std::shared_ptr<Progetto>& progetto);

    // Sharing. A request runs one at a time; its outcome reaches the page only while the
    // page exists.
    void condividi(const std::shared_ptr<Progetto>& progetto);
    bool condivisioneInCorso() const { return condivisioneInCorso_; }
    const std::optional<QString>& elencoCreato() const { return elencoCreato_; }
    const std::optional<QString>& erroreCondivisione() const { return erroreCondivisione_; }
    static QString titoloCreato();
    QString messaggioCreato() const;
    static QString apriPromemoria();
    static QString piuTardi();
    void apriPromemoriaDaAvviso();
    void chiudiCreato();
    static QString titoloErrore();
    static QString ok();
    void chiudiErrore();
    bool chiediStop() const { return chiediStop_; }
    static QString titoloStop(const Progetto& progetto);
    static QString messaggioStop(const Progetto& progetto);
    static QString smettiDiCondividere();
    void confermaStop(const std::shared_ptr<Progetto>& progetto);
    void chiudiStop();

    // The three text dialogs share one field.
    bool rinomina() const { return rinomina_; }
    bool abbrevia() const { return abbrevia_; }
    bool salvaModello() const { return salvaModello_; }
    const QString& testoFoglio() const { return testoFoglio_; }
    void impostaTestoFoglio(const QString& testo);
    // The stored name of another project the field clashes with.
    std::optional<QString> conflitto(const Progetto& progetto) const;
    bool rinominaAbilitata(const Progetto& progetto) const { return !conflitto(progetto); }
    std::optional<QString> notaRinomina(const Progetto& progetto) const;
    void confermaRinomina(const std::shared_ptr<Progetto>& progetto);
    void confermaAbbreviazioni(const std::shared_ptr<Progetto>& progetto);
    bool salvaModelloAbilitato() const;
    void confermaModello(const std::shared_ptr<Progetto>& progetto);
    // Closes whichever text dialog is open, as its cancel button does.
    void chiudiFoglio();

    static QString titoloRinomina();
    static QString campoRinomina();
    static QString pulsanteRinomina();
    static QString titoloAbbreviazioni();
    static QString campoAbbreviazioni();
    static QString messaggioAbbreviazioni();
    static QString titoloModello();
    static QString campoModello();
    static QString messaggioModello();
    static QString salva();
    static QString annulla();

signals:
    void selezioneCambiata();
    void mostraFattiCambiato();
    // A dialog opened or closed, or a sharing request started or ended.
    void dialoghiCambiati();

private:
    std::vector<VoceMenu> vociColore(const std::shared_ptr<Progetto>& progetto);
    std::vector<VoceMenu> vociCondivisione(const std::shared_ptr<Progetto>& progetto);
    std::vector<VoceMenu> vociStato(const std::shared_ptr<Progetto>& progetto);
    void apriFoglio(bool ModelloDettaglioProgetto::*foglio, const QString& testo);
    void finitaCondivisione(const std::optional<QString>& nome, const std::optional<QString>& errore);
    void dopoSalvataggio();

    Dati& dati_;
    Navigazione& navigazione_;
    QUuid progettoID_;
    std::optional<QUuid> selezione_;
    bool mostraFatti_ = false;
    bool rinomina_ = false;
    std::optional<QString> elencoCreato_;
    bool chiediStop_ = false;
    std::optional<QString> erroreCondivisione_;
    bool abbrevia_ = false;
    QString testoFoglio_;
    bool salvaModello_ = false;
    bool condivisioneInCorso_ = false;
};
