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
#include <memory>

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

    const std::shared_ptr<PermessoEventKit>& statoPermesso() const { return accesso; }
    // The stored colour when it parses, else the default.
    QString coloreHexScelto() const;
    // A colour that does not parse throws and stores nothing.
    void cambiaColore(const QString& hex);
    // Exactly "#" and six hexadecimal digits; anything else gives none.
    static std::optional<ComponentiColore> cgColore(const QString& hex);

    // Called on the main loop after every change of the database seen by the current handle.
    std::function<void()> quandoCambia;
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
    std::optional<agenda::Sorgente> sorgente() const;
    agenda::Evento eventoDaScrivere(const EventoScadenza& evento, const std::optional<QString>& id,
                                    const QString& calendarioID) const;
    // Commits the handle's changes; on failure drops them all.
    void confermaLotto();
    void impostaDate(agenda::Evento& evento, const EventoScadenza& valore) const;
    std::optional<EventoScadenza> letto(const agenda::Evento& evento, const Calendario& calendario) const;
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
};
