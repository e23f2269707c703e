#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QVersionNumber>

#include <chrono>
#include <memory>

class QNetworkReply;

// A check-only updater: reads a small JSON feed over HTTPS ({"versione": "2.1"}) and says
// whether it names a newer version than ours. Nothing is downloaded or run; installing is the
// package manager's job. The feed's address is a setting with no default. Main thread only.
namespace sistema::aggiornamenti {

inline constexpr const char* dominio = "Aggiornamenti";

// Why a check was aborted: the error's code in the domain above.
enum class Codice {
    nessunFeed = 1,
    indirizzoNonSicuro = 2,
    rete = 3,
    tempoScaduto = 4,
    rispostaTroppoGrande = 5,
    rispostaIlleggibile = 6,
};

// The updater's events, answered by its owner.
class Delegato {
public:
    virtual ~Delegato() = default;
    virtual void trovata(const QString& versione) = 0;
    virtual void nessunaNovita() = 0;
    virtual void interrotto(const QString& dominio, int codice) = 0;
    // Every check ends here, after one of the three above.
    virtual void cicloFinito() = 0;
};

// How a check the user asked for ended, for the window that shows it.
struct Esito {
    enum class Tipo { trovata, nessunaNovita, nonRiuscito };
    Tipo tipo;
    QString versione;
};

class Controllore final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* chiaveFeed = "aggiornamenti/feed";
    static constexpr const char* chiaveAutomatici = "aggiornamenti/controlliAutomatici";
    static constexpr qint64 rispostaMassima = 64 * 1024;

    // Created stopped. The settings are the user's; the version is the one we run.
    Controllore(Delegato& delegato, std::shared_ptr<QSettings> impostazioni, QVersionNumber nostra,
                std::chrono::milliseconds attesa = std::chrono::seconds(20), QObject* genitore = nullptr);

    // False until started, and while a check runs.
    bool puoControllare() const { return puo_; }
    // The user's choice, on unless set off ("true" or "false"; anything else reads as on).
    bool controlliAutomatici() const;
    void impostaControlliAutomatici(bool attivi);

    void avvia();
    void controllaInBackground();
    // Like a background check, and its outcome goes to esitoPerUtente as well.
    void controllaAggiornamenti();

signals:
    void puoControllareCambiato(bool puo);
    void esitoPerUtente(const sistema::aggiornamenti::Esito& esito);

private:
    void controlla(bool perUtente);
    void impostaPuo(bool valore);
    void leggiRisposta(QNetworkReply* risposta);
    void chiudi(QNetworkReply* risposta, const std::optional<Codice>& errore);
    void concludi(const Esito& esito, const std::optional<Codice>& errore);

    Delegato& delegato_;
    std::shared_ptr<QSettings> impostazioni_;
    const QVersionNumber nostra_;
    const std::chrono::milliseconds attesa_;
    QNetworkAccessManager rete;
    bool avviato = false;
    bool puo_ = false;
    bool perUtente_ = false;
};

} // namespace sistema::aggiornamenti
