#pragma once

#include "Piattaforma/Agenda/Banca.h"
#include "Piattaforma/Agenda/Deposito.h"
#include "Piattaforma/Agenda/Richiedente.h"
#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniKit/Calendario/AgendaEventi.h"
#include "ZelbraniKit/Calendario/ErroreAgenda.h"
#include "ZelbraniKit/Modello/MemoriaPreferenze.h"
#include "ZelbraniKit/Permessi/PermessoEventKit.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// A colour as its sRGB components, each 0…1.
struct ComponentiColore {
    double rosso = 0;
    double verde = 0;
    double blu = 0;
    double alfa = 1;
    bool operator==(const ComponentiColore&) const = default;
};

// The events side of the agenda database over one handle: finds or creates the calendar
// "Scadenze", writes, removes and reads back its events, and commits them in one batch.
// The handle is replaced only after a granted request and at the first use of the calendar
// once access came while the handle had none; the change notification follows the current
// handle. The calendar's identifier and colour live in the preferences. Main thread only.
class AgendaEventKit final : public QObject, public AgendaEventi {
    Q_OBJECT
public:
    static inline const QString coloreHex = QStringLiteral("#E8590C");
    static inline const QString chiaveID = QStringLiteral("calendarioScadenzeID");
    static inline const QString chiaveColore = QStringLiteral("calendarioScadenzeColore");
    static inline const QString titoloCalendario = QStringLiteral("Scadenze");

    AgendaEventKit(std::shared_ptr<MemoriaPreferenze> preferenze, std::shared_ptr<agenda::Banca> banca,
                   agenda::Richiedente* richiedente, QString programma = QString::fromUtf8(sistema::sottosistemaApp));
    ~AgendaEventKit() override;

    QCoro::Task<bool> chiediAccesso() override;
    QString calendarioScadenze() override;
    std::map<QString, EventoScadenza> eventiDelCalendario() override;
    QString salva(const EventoScadenza& evento, const std::optional<QString>& id) override;
    void rimuovi(const QString& id) override;
    void conferma() override;
    void dimenticaCalendario() override;
    bool scrittoDalProgramma(const QString& id) override;
    std::optional<QString> uidCondiviso(const QString& id) override;

    const std::shared_ptr<PermessoEventKit>& statoPermesso() const { return accesso; }
    // The stored colour when it parses, else the default.
    QString coloreHexScelto() const;
    // A colour that does not parse throws and stores nothing.
    void cambiaColore(const QString& hex);
    // Exactly "#" and six hexadecimal digits; anything else gives none.
    static std::optional<ComponentiColore> cgColore(const QString& hex);

    // Called on the main loop after changes of events or calendars seen by the current handle,
    // once for all the commits made before it; not for a burst made only by this adapter's own
    // commits while `ignoraPropri` is set, since the pass that wrote them knows what it wrote.
    std::function<void()> quandoCambia;
    bool ignoraPropri = true;
    // Whether a change is known to the database and its notice is yet to come.
    bool avvisoInAttesa() const { return store->avvisoInAttesa(); }
    // The calendar that dates are read and written in, and "today" for the read-back.
    std::function<Calendario()> calendario = [] { return Calendario::corrente(); };
    std::function<QDateTime()> orologio = [] { return QDateTime::currentDateTimeUtc(); };

private:
    QCoro::Task<bool> richiesta();
    void nuovoStore();
    void ascolta();
    agenda::Elenco trovaOCreaCalendario();
    agenda::Elenco creaCalendario();
    std::optional<agenda::Elenco> adotta(const std::optional<QString>& noto);
    QString prefissoMarca() const;
    bool nellAccount(const agenda::Elenco& scelto) const;
    std::optional<agenda::Sorgente> sorgente() const;
    agenda::Evento eventoDaScrivere(const EventoScadenza& evento, const std::optional<QString>& id,
                                    const QString& calendarioID) const;
    // Commits the handle's changes; on failure drops them all.
    void confermaLotto();
    void impostaDate(agenda::Evento& evento, const EventoScadenza& valore) const;
    std::optional<EventoScadenza> letto(const agenda::Evento& evento, const Calendario& calendario) const;
    // The read-back as the database gives it now.
    std::map<QString, EventoScadenza> letturaCompleta(const agenda::Elenco& scadenze, const Calendario& c,
                                                      const QDateTime& oggi) const;
    // What the read-back shows of one event of the calendar, if anything.
    std::optional<EventoScadenza> vistoDi(const agenda::Evento& e, const Calendario& c, const QDateTime& oggi) const;
    // After a commit of this adapter that began at `generazione`: the copy takes what it wrote.
    void aggiornaCopia(quint64 generazione);
    void dimenticaAttese();
    // A failure of the database becomes nonSalvato, logged first with `formato`.
    [[noreturn]] static void rifiutato(const char* formato, const std::exception& errore);

    std::shared_ptr<agenda::Banca> banca_;
    QString programma_;
    agenda::Richiedente* richiedente_;
    std::unique_ptr<agenda::Deposito> store;
    bool accessoAllaCreazione = false;
    std::shared_ptr<PermessoEventKit> accesso;
    std::shared_ptr<MemoriaPreferenze> preferenze_;
    QMetaObject::Connection avvisoStore;
    // A commit made by salva() on its own failed: the batch it dropped held earlier changes,
    // so the next conferma() must fail too rather than report them written.
    std::optional<ErroreAgenda> lottoPerso;
    // The read-back exactly as the database gave it, for as long as nobody else committed: the
    // calendar, handle, calendar of dates and day it was read for, and the database's count.
    struct Copia {
        QString calendario;
        const agenda::Deposito* store = nullptr;
        Calendario calendarioDate;
        QDateTime oggi;
        quint64 generazione = 0;
        std::map<QString, EventoScadenza> eventi;
    };
    std::optional<Copia> copia;
    // What this adapter saved and removed since its last commit.
    std::vector<agenda::Gettone> salvatiInAttesa;
    QStringList toltiInAttesa;
};
