#pragma once

#include "Piattaforma/Agenda/Banca.h"
#include "Piattaforma/Agenda/Deposito.h"
#include "Piattaforma/Agenda/Richiedente.h"
#include "ZelbraniKit/Date/Calendario.h"
#include "ZelbraniKit/Permessi/PermessoEventKit.h"
#include "ZelbraniKit/Promemoria/ElenchiPromemoria.h"
#include "ZelbraniKit/Promemoria/ErrorePromemoria.h"

#include <QObject>
#include <QSet>

#include <exception>
#include <functional>
#include <memory>

// The reminders contract over one handle on the agenda database. The handle is replaced
// once, when access arrives after it was made (a handle made without access stays blind).
// "iCloud" is a CalDAV account titled exactly so; every other account keeps the lists away
// from the phone. Logs to the category "Promemoria". Main thread only.
class PromemoriaEventKit final : public QObject, public ElenchiPromemoria {
    Q_OBJECT
public:
    static constexpr agenda::TipoEntita tipo = agenda::TipoEntita::promemoria;

    PromemoriaEventKit(std::shared_ptr<agenda::Banca> banca, QString programma,
                       agenda::Richiedente* richiedente = nullptr, QObject* genitore = nullptr);

    // Called on the main loop after changes of reminders or lists, once for all the commits
    // made before it; not for a burst made only by this adapter's own commits while
    // `ignoraPropri` is set, since the pass that wrote them knows what it wrote.
    std::function<void()> quandoCambia;
    bool ignoraPropri = true;
    // Whether a change is known to the database and its notice is yet to come.
    bool avvisoInAttesa() const { return store->avvisoInAttesa(); }
    // The calendar that due dates are read and written in.
    std::function<Calendario()> calendario = [] { return Calendario::corrente(); };

    PermessoEventKit& statoPermesso() { return *accesso; }

    QCoro::Task<bool> chiediAccesso() override;
    QString elenco(const QString& nome) override;
    QStringList elenchi(const QString& nome) override;
    QCoro::Task<QList<VocePromemoria>> voci(QString elenco) override;
    QCoro::Task<QList<VocePromemoria>> vociNonCompletate(QString elenco) override;
    void completa(const QString& id) override;
    QString scrivi(const VocePromemoria& voce, const QString& elenco) override;
    void rimuovi(const QString& id) override;
    QList<ElencoPromemoria> tuttiGliElenchi() override;
    QCoro::Task<QList<VocePromemoria>> vociDaLeggere(QString elenco) override;
    bool adotta(const QString& elenco) override;
    QString creaElencoNuovo(const QString& nome) override;
    void eliminaElencoNuovo(const QString& elenco) override;
    QList<ElencoFuoriDaICloud> elenchiFuoriDaICloud() override;
    std::optional<PostoPromemoria> dove(const QString& id) override;
    void sposta(const QString& id, const QString& in) override;
    void rinomina(const QString& elenco, const QString& in) override;

    // Due-date parts that form no date give no deadline; haOra follows the hour part alone.
    static VocePromemoria voce(const agenda::Promemoria& promemoria, const Calendario& calendario);
    // Year, month and day, with hour and minute only for a timed date; no time zone.
    static agenda::ComponentiData componenti(const QDateTime& data, bool haOra, const Calendario& calendario);
    static bool diICloud(const agenda::Elenco& elenco, const QList<agenda::Sorgente>& sorgenti);
    // A refusal by a list or an account that holds no reminders becomes
    // accountSenzaPromemoria; any other failure nonSalvato with its description.
    static ErrorePromemoria avvolgi(const std::exception& errore);

private:
    void nuovoStore();
    void ascolta();
    void permesso();
    QList<agenda::Elenco> conNome(const QString& nome) const;
    agenda::Elenco creaElenco(const QString& nome);
    QList<agenda::Sorgente> sorgenti() const;
    agenda::Elenco nostro(const QString& id);
    std::optional<agenda::Promemoria> promemoria(const QString& id) const;
    QString salva(const agenda::Promemoria& promemoria);
    QCoro::Task<QList<VocePromemoria>> leggi(QString elenco, bool soloAperte);

    std::shared_ptr<agenda::Banca> banca_;
    QString programma_;
    agenda::Richiedente* richiedente_;
    agenda::Deposito* store = nullptr;
    bool accessoAllaCreazione = false;
    std::shared_ptr<PermessoEventKit> accesso;
    QSet<QString> nostri;
    // Those of nostri that creaElencoNuovo made.
    QSet<QString> nuovi;
    QMetaObject::Connection avviso;
};
