#pragma once

#include "Piattaforma/Sistema/FineLavoro.h"

#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Date/InizioGiorni.h"
#include "ZelbraniKit/Modello/CompitoVista.h"
#include "ZelbraniKit/Modello/OsservatoreArchivio.h"
#include "ZelbraniKit/Promemoria/ElenchiPromemoria.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Archivio;
class Compito;
class MemoriaPreferenze;

// What wakes the bridge besides saves and requests: the system's activation (the process's
// hub when none is given) and the period of its timer. Tests bring their own.
struct SvegliePonte {
    sistema::AvvisiSistema* avvisi = nullptr;
    std::chrono::milliseconds periodo{60000};
};

// The bridge to the phone through two lists: what the user adds to "Da smistare" becomes
// inbox items, and "Prossime cose" shows each active project's next task, ticked off there
// to mark it done. One check at a time; requests during a check make one more. Checks come
// at start, after every save, on activation, every minute and whenever someone asks.
// Owned through a shared_ptr (the store holds its observers so); main thread only.
class PonteIPhone final : public QObject, public OsservatoreArchivio, public std::enable_shared_from_this<PonteIPhone> {
    Q_OBJECT
public:
    enum class Azione { apriImpostazioni };
    // The persisted map: reminder identifier -> task identifier as upper-case text.
    using RigheSalvate = QMap<QString, QString>;
    using SalvaRighe = std::function<void(const RigheSalvate&)>;

    static inline const QString elencoDaSmistare = QStringLiteral("Da smistare");
    static inline const QString elencoProssimeCose = QStringLiteral("Prossime cose");
    static inline const QString chiaveRighe = QStringLiteral("promemoriaRigheSpecchio");
    static inline const QString prefissoLink = QStringLiteral("zelbrani://compito/");
    static const QString& notaSpecchio();
    static const QString& avvisoDoppioDaSmistare();
    static const QString& avvisoRigheEstranee();
    static const QRegularExpression& reSegno();

    using Sveglie = SvegliePonte;

    PonteIPhone(std::shared_ptr<ElenchiPromemoria> elenchi, std::function<Calendario()> calendario,
                std::function<QDateTime()> adesso, bool sorvegliaApp, RigheSalvate righeSalvate, SalvaRighe salvaRighe,
                Sveglie sveglie = {});
    // A check that joined the loop learns that it will not go on.
    ~PonteIPhone() override;

    // The map kept under chiaveRighe: a JSON object of texts; any other shape reads as empty.
    static RigheSalvate righeIn(const MemoriaPreferenze& memoria);
    static SalvaRighe salvaIn(std::shared_ptr<MemoriaPreferenze> memoria);

    // Observes the store, and with sorvegliaApp the activation and the timer; asks for
    // access, then runs the first check when it was given. The store is not owned.
    QCoro::Task<> avvia(Archivio& archivio);
    void richiediControllo();
    void archivioCambiato(Archivio& archivio) override;
    // Runs a check, or joins the one running; ends when the loop of checks has ended.
    QCoro::Task<> controllaNovita();
    // Six bytes that tell this computer from the others of the account in the markers it writes;
    // by default from the machine's identity.
    void impostaComputer(const QByteArray& sei) { computer_ = sei.left(6).leftJustified(6, '\0'); }
    static QByteArray computerDiQuestaMacchina();
    // Hides the warning about rows of other people until the program restarts.
    void nascondiAvviso();

    const std::optional<QString>& problema() const { return problema_; }
    const std::optional<Azione>& azione() const { return azione_; }
    const std::optional<QString>& avviso() const { return avviso_; }
    // The notice names lists of Kolva's that stay off the account: the page of lists moves them.
    bool elenchiFuoriDallAccount() const { return !fuoriDaICloud.isEmpty(); }
    const std::optional<QDateTime>& ultimoControllo() const { return ultimoControllo_; }
    bool lavoroInCorso() const { return lavoro; }
    // A check is running or asked for and not yet started.
    bool inAttesa() const { return lavoro || chiesto; }
    // How many checks ran since the bridge was made.
    int controlli() const { return controlli_; }
    const QHash<QString, QUuid>& righe() const { return righe_; }
    const QTimer* orologio() const { return orologio_; }

    // The key of the first marker in the notes: "kolva:" and its identifier.
    static std::optional<QString> segno(const QString& note);
    // The notes, trimmed, with the marker of the key as their last line.
    static QString note(const QString& note, const QString& segno);
    // The task of a link read as written: scheme "zelbrani", host "compito", a UUID last.
    static std::optional<QUuid> compitoDelLink(const QString& url);
    // The task a reminder shows: by its link, then by a link in its notes, then by righe().
    std::optional<QUuid> compitoDi(const VocePromemoria& voce) const;
    // The row "Prossime cose" should show for a task.
    VocePromemoria riga(const CompitoVista& compito, const QString& progetto) const;
    // Rows that differ only in identifier, time flag or creation date count as unchanged.
    static bool uguali(const VocePromemoria& a, const VocePromemoria& b);

signals:
    void problemaCambiato();
    void azioneCambiata();
    void avvisoCambiato();
    void ultimoControlloCambiato();
    // The loop of checks has ended; a call that joined it returns.
    void lavoroFinito();

private:
    QCoro::Task<> giro();
    void segnala(const std::exception& errore);
    void mostra(QStringList messaggi);
    void aggiornaAvviso();
    QCoro::Task<QStringList> entrata(QPointer<Archivio> archivio, QStringList elenchi);
    QCoro::Task<QStringList> specchio(QPointer<Archivio> archivio, QString elenco);
    // The stages of one pass over "Prossime cose", defined beside specchio.
    struct Candidati;
    struct Voluta;
    struct PianoSpecchio;
    static Candidati candidati(const std::vector<std::shared_ptr<const Compito>>& compiti);
    QSet<QString> applicaSpunte(Archivio& archivio, const QList<VocePromemoria>& lette, QStringList& messaggi);
    std::vector<Voluta> volute(const Candidati& c) const;
    static VocePromemoria riga(const CompitoVista& compito, const QString& progetto, InizioGiorni& giorni);
    PianoSpecchio pianifica(const QList<VocePromemoria>& lette, const Candidati& c, const QSet<QString>& spunteFallite);
    bool restaDiversa(const VocePromemoria& letta, const VocePromemoria& desiderata) const;
    bool diUnAltroComputer(const VocePromemoria& r, const QUuid& compito, const Candidati& c) const;
    QString nuovoSegno() const;
    bool segnoAltrui(const QString& chiave) const;
    QHash<QString, VocePromemoria> esegui(const PianoSpecchio& piano, const QString& elenco, QStringList& messaggi);
    void ricorda(const QList<VocePromemoria>& lette, QHash<QString, VocePromemoria> scritte,
                 const QSet<QString>& riscritte);
    void impostaProblema(std::optional<QString> valore);
    void impostaAzione(std::optional<Azione> valore);
    void impostaAvviso(std::optional<QString> valore);
    void impostaUltimoControllo(std::optional<QDateTime> valore);

    std::optional<QString> problema_;
    std::optional<Azione> azione_;
    std::optional<QString> avviso_;
    std::optional<QDateTime> ultimoControllo_;
    std::shared_ptr<ElenchiPromemoria> elenchi_;
    std::function<Calendario()> calendario_;
    std::function<QDateTime()> adesso_;
    bool sorvegliaApp_;
    Sveglie sveglie_;
    QPointer<Archivio> archivio_;
    bool accessoChiesto = false;
    bool lavoro = false;
    const std::shared_ptr<FineLavoro> fine_ = std::make_shared<FineLavoro>();
    bool ancora = false;
    bool chiesto = false;
    int controlli_ = 0;
    QTimer* orologio_ = nullptr;
    QHash<QString, QUuid> righe_;
    RigheSalvate righeSalvate_;
    // The rows as they were when righeSalvate_ was last compared with them.
    std::optional<QHash<QString, QUuid>> righeConfrontate;
    SalvaRighe salvaRighe_;
    bool estraneeViste = false;
    bool ciSonoEstranee = false;
    bool daSmistareDoppio = false;
    QList<ElencoFuoriDaICloud> fuoriDaICloud;
    QHash<QString, VocePromemoria> scrittePrima;
    QHash<QString, VocePromemoria> lettePrima;
    QByteArray computer_ = computerDiQuestaMacchina();
    // The marker this program wrote into each reminder it took since it started.
    QHash<QString, QString> presi_;
};
