#pragma once

#include "Piattaforma/Agenda/Accesso.h"
#include "Piattaforma/Agenda/Cambio.h"
#include "Piattaforma/Agenda/Elenco.h"
#include "Piattaforma/Agenda/Guasti.h"
#include "Piattaforma/Agenda/Modifica.h"
#include "Piattaforma/Agenda/Sorgente.h"
#include "Piattaforma/Agenda/StatoSincronia.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <array>
#include <functional>
#include <optional>

namespace agenda {

// The committed data that every handle of one database sees: in memory, in a local file,
// or (later) on a CalDAV server. Handles add access rules and uncommitted changes on top.
class Banca : public QObject {
    Q_OBJECT
public:
    explicit Banca(QObject* parent = nullptr);

    // Marks every notice of a commit made while it lives as the work of one handle.
    class Firma {
    public:
        Firma(Banca& banca, const void* autore);
        ~Firma();
        Firma(const Firma&) = delete;
        Firma& operator=(const Firma&) = delete;

    private:
        Banca& banca_;
        const void* prima_;
    };

    // Counts the notices that touched one kind so far: a reader that kept what it read knows
    // whether anyone committed to it since.
    quint64 generazione(Cambio::Genere genere) const;
    // Looks now for commits of other processes, which notify at once when there are some.
    virtual void rileva();

    virtual QList<Sorgente> sorgenti() = 0;
    virtual QList<Elenco> elenchi() = 0;
    virtual std::optional<QString> predefinito(TipoEntita tipo) = 0;
    virtual void aggiornaSorgenti() = 0;
    // A list without identifier is created; returns its identifier. Throws Errore.
    virtual QString salvaElenco(const Elenco& e) = 0;
    virtual void rimuoviElenco(const QString& id) = 0;

    virtual std::optional<Elemento> elemento(const QString& id) = 0;
    // Every reminder of the given lists; an empty selection means every list.
    virtual QList<Promemoria> promemoria(const QStringList& elenchi) = 0;
    // Every event that may have an occurrence in [da, a), not yet expanded.
    virtual QList<Evento> eventi(const QDateTime& da, const QDateTime& a) = 0;
    // The occurrences of one event in [da, a), each with its identifier: a backend that holds
    // fuller rules than an event tells expands them itself.
    virtual QList<Evento> occorrenzeDi(const Evento& serie, const QDateTime& da, const QDateTime& a);
    // Applies every change or none; returns the identifiers given to new items by token.
    virtual QHash<Gettone, QString> applica(const QList<Modifica>& modifiche) = 0;

    virtual StatoAccesso accesso(const QString& programma, TipoEntita tipo) = 0;
    virtual void impostaAccesso(const QString& programma, TipoEntita tipo, StatoAccesso stato) = 0;
    virtual QList<Accesso> accessi() = 0;
    // What the user answered when asked.
    virtual void registraRisposta(const QString& programma, TipoEntita tipo, bool concesso);
    // A grant the user gave while this program runs counts even where the recorded state
    // stays undecided, as the system honours it whatever it reports.
    void ricordaConcessione(const QString& programma, TipoEntita tipo);
    // The recorded state, or full access when it is undecided and a grant was remembered.
    StatoAccesso accessoInVigore(const QString& programma, TipoEntita tipo);

    // A backend that fails on purpose raises here; the others do nothing.
    virtual void controlla(Operazione op, const QString& sorgente);
    // Whether new items get their identifier only when committed.
    virtual bool idAllaConferma() const;
    // How a source stands with its server; up to date for a source without one.
    virtual StatoSincronia statoSincronia(const QString& sorgente);
    // The UID the item goes by on its account's server, alike on every computer of the
    // account: an item the server has not yet had will go by its own identifier.
    virtual QString uid(const QString& id);

    // Where creation dates come from; a test sets its own.
    std::function<QDateTime()> orologio = [] { return QDateTime::currentDateTimeUtc(); };
    // Whether an account is set up whose first complete sync has not come yet: the lists and
    // calendars a program makes for itself wait for it rather than land on this computer.
    std::function<bool()> attesaAccount = [] { return false; };

protected:
    // A reminder is created when first committed; later saves keep that date.
    void datiCreazione(Elemento& e, const std::optional<Elemento>& attuale) const;
    // The notice of a commit that changed `generi`, by the handle committing now if any.
    Cambio cambioDi(unsigned generi) const { return {generi, autore_}; }
    static unsigned generiDi(const Elenco& e);
    static unsigned generiDi(const QList<Modifica>& modifiche);

signals:
    // Committed data changed, by this process or another; may come in bursts. A notice
    // given without a change says that anything may have changed, from outside.
    void cambiato(const agenda::Cambio& cambio = agenda::Cambio());
    void accessiCambiati();
    // A source's sync state changed, in this process or another.
    void sincroniaCambiata();

private:
    QSet<QPair<QString, int>> concessi_;
    const void* autore_ = nullptr;
    std::array<quint64, 3> generazioni_{};
};

} // namespace agenda
