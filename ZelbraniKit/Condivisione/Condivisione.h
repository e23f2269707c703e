#pragma once

#include "Piattaforma/Sistema/FineLavoro.h"

#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Modello/OsservatoreArchivio.h"
#include "ZelbraniKit/Promemoria/ElenchiPromemoria.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Archivio;
class Compito;
class MemoriaPreferenze;
class Progetto;

// Sharing of projects through Reminders lists: lists the user shares with other people
// and, when the user wants them, a private mirror list for every active project. One pass
// at a time; requests during a pass make one more. Passes come at start, after every save
// not made by a pass, and whenever someone asks. Owned through a shared_ptr (the store holds
// its observers so); main thread only. Logs to the category "Condivisione".
class Condivisione final : public QObject,
                           public OsservatoreArchivio,
                           public std::enable_shared_from_this<Condivisione> {
    Q_OBJECT
public:
    // A list of the program's that no project uses.
    struct Invito {
        QString id;
        QString nome;
        // The title without the prefix.
        QString progetto() const;
        bool operator==(const Invito&) const = default;
    };

    // A notice the user can dismiss.
    struct Avviso {
        QString id;
        QString testo;
        bool operator==(const Avviso&) const = default;
    };

    // The reminders the pass read, by project.
    using VociLette = std::map<QUuid, QList<VocePromemoria>>;

    static inline const QString prefisso = QStringLiteral("Kolva · ");
    static inline const QString chiaveSpecchi = QStringLiteral("condivisione.specchi");
    static inline const QString chiaveIgnorati = QStringLiteral("condivisione.ignorati");
    static inline const QString coloreNuovo = QStringLiteral("#2F7DE1");

    Condivisione(std::shared_ptr<ElenchiPromemoria> elenchi, std::shared_ptr<MemoriaPreferenze> memoria,
                 std::function<QDateTime()> adesso);
    // A pass that joined the loop learns that it will not go on.
    ~Condivisione() override;

    // The list title of a project: the prefix, then the name without blanks around it.
    static QString nomeElenco(const QString& nome);
    // "zelbrani://compito/" and the task's identifier.
    static QString collegamento(const Compito& compito);
    // The task's state as its list last received it: fields joined by U+001F. The mirror
    // lists' extra lines (waiting, mail, checklist) count only for tasks of mirror lists.
    static QString firma(const Compito& compito, const Calendario& calendario = Calendario::corrente());
    // The same for a reminder, its notes read back into their parts.
    static QString firma(const VocePromemoria& voce, bool conChecklist,
                         const Calendario& calendario = Calendario::corrente());
    // The reminder that shows a task.
    static VocePromemoria voce(const Compito& compito, const Calendario& calendario = Calendario::corrente());

    // Keeps the store (not owned), observes it and asks for the first pass.
    void avvia(Archivio& archivio);
    void richiedi();
    void archivioCambiato(Archivio& archivio) override;
    // Runs the pass loop, or joins it; ends once a pass that started after the call has ended.
    QCoro::Task<> allinea();
    void nascondiAvviso(const QString& id);

    // The user's operations.
    QCoro::Task<QString> condividi(std::shared_ptr<Progetto> progetto);
    void smettiDiCondividere(const std::shared_ptr<Progetto>& progetto);
    void ignora(const QString& id);
    QCoro::Task<std::optional<QUuid>> accetta(Invito invito);
    // A list moved into another account under a new identifier: its projects follow it.
    void elencoSpostato(const QString& da, const QString& a);
    QCoro::Task<> attivaSpecchi();
    void spegniSpecchi();
    void rimandaSpecchi();
    void riproponiSpecchi();

    const std::optional<QString>& problema() const { return problema_; }
    const QList<Invito>& invitiNuovi() const { return invitiNuovi_; }
    const std::optional<QDateTime>& ultimoAllineamento() const { return ultimoAllineamento_; }
    const QList<Avviso>& avvisi() const { return avvisi_; }
    const std::optional<bool>& specchi() const { return specchi_; }
    bool piuTardi() const { return piuTardi_; }
    const QStringList& proposta() const { return proposta_; }
    bool mostraProposta() const { return !specchi_ && !piuTardi_ && !proposta_.isEmpty(); }
    bool lavoroInCorso() const { return lavoro; }
    // A pass is running or asked for and not yet started.
    bool inAttesa() const { return lavoro || chiesto; }
    // How many passes ran since sharing was made.
    int giri() const { return giri_; }
    bool dentroIlGiro() const { return dentroIlGiro_; }

signals:
    void problemaCambiato();
    void invitiNuoviCambiati();
    void ultimoAllineamentoCambiato();
    void avvisiCambiati();
    void specchiCambiato();
    void piuTardiCambiato();
    void propostaCambiata();
    // The pass loop is idle again.
    void lavoroFinito();

private:
    // Keeps dentroIlGiro set while a writing stage runs, by error too. Never held across a
    // suspension: a save the user makes while a pass waits asks for one more pass.
    class Giro {
    public:
        explicit Giro(Condivisione& c) : condivisione(c) { condivisione.dentroIlGiro_ = true; }
        ~Giro() { condivisione.dentroIlGiro_ = false; }
        Giro(const Giro&) = delete;
        Giro& operator=(const Giro&) = delete;

    private:
        Condivisione& condivisione;
    };

    static const QLoggingCategory& registro();
    QCoro::Task<> giro();
    void segnala(const std::exception& errore);
    void avvisa(const QString& id, const QString& testo);
    QSet<QString> ignorati() const;

    // The active projects without a list, by name: the mirror lists' proposal.
    static QStringList senzaElenco(const std::vector<std::shared_ptr<Progetto>>& progetti);
    QList<Invito> inviti(const std::vector<std::shared_ptr<Progetto>>& progetti,
                         const QList<ElencoPromemoria>& tutti) const;
    bool daLeggere(const Progetto& progetto) const;
    // Present among the lists and adopted by the reminders layer.
    bool adottabile(const QString& elenco, const QList<ElencoPromemoria>& tutti);
    // The reminders layer's answer; an error counts as no.
    bool adottato(const QString& elenco);

    // The stages of a pass.
    void rinominaSpecchi(const std::vector<std::shared_ptr<Progetto>>& progetti, QList<ElencoPromemoria>& tutti,
                         QStringList& messaggi);
    void creaSpecchi(const std::vector<std::shared_ptr<Progetto>>& progetti, QList<ElencoPromemoria>& tutti,
                     QStringList& messaggi, Archivio& archivio);
    void togliSpecchiNonSalvati(const QStringList& creati, QList<ElencoPromemoria>& tutti, QStringList& messaggi);
    void gestisciSpostamenti(const std::vector<std::shared_ptr<Progetto>>& letti, VociLette& vociLette,
                             Archivio& archivio);
    QCoro::Task<> allinea(std::shared_ptr<Progetto> progetto, QPointer<Archivio> archivio,
                          std::optional<QList<VocePromemoria>> vociLette);
    void allineaLette(const std::shared_ptr<Progetto>& progetto, Archivio& archivio, const QSet<QString>& rimossi,
                      const QList<VocePromemoria>& lette);
    void applica(const VocePromemoria& voce, const std::shared_ptr<Compito>& compito, Archivio& archivio);
    void stacca(Progetto& progetto);
    // Puts a moved reminder back into the project's list; a failure is logged.
    bool rimetti(const QString& promemoria, const Progetto& in);
    // Where a reminder is; `letto` false when the database could not tell.
    std::optional<PostoPromemoria> posto(const QString& promemoria, bool& letto);
    // Unbinds the mirror projects whose list is gone from Reminders, with one save.
    void staccaSpecchiSpariti(Archivio& archivio);

    static std::optional<QString> rigaAttesa(const Compito& compito, const Calendario& calendario);
    static std::optional<QString> rigaMail(const Compito& compito);
    static QStringList righeChecklist(const Compito& compito);

    void impostaProblema(std::optional<QString> valore);
    void impostaInvitiNuovi(QList<Invito> valore);
    void impostaUltimoAllineamento(std::optional<QDateTime> valore);
    void impostaSpecchi(std::optional<bool> valore);
    void impostaPiuTardi(bool valore);
    void impostaProposta(QStringList valore);

    std::optional<QString> problema_;
    QList<Invito> invitiNuovi_;
    std::optional<QDateTime> ultimoAllineamento_;
    QList<Avviso> avvisi_;
    std::optional<bool> specchi_;
    bool piuTardi_ = false;
    QStringList proposta_;
    std::shared_ptr<ElenchiPromemoria> elenchi_;
    QPointer<Archivio> archivio_;
    std::shared_ptr<MemoriaPreferenze> memoria_;
    std::function<QDateTime()> adesso_;
    bool lavoro = false;
    const std::shared_ptr<FineLavoro> fine_ = std::make_shared<FineLavoro>();
    bool ancora = false;
    bool chiesto = false;
    int giri_ = 0;
    bool dentroIlGiro_ = false;
    QSet<QString> avvisiNascosti;
    // The link identifiers given to new tasks in this pass.
    QSet<QUuid> uuidDati;
};
