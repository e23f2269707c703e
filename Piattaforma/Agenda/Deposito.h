#pragma once

#include "Piattaforma/Agenda/Banca.h"
#include "Piattaforma/Agenda/Pendenti.h"
#include "Piattaforma/Agenda/Richiedente.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <array>
#include <memory>

namespace agenda {

// One program's handle on the database, used on the main thread. Access is read afresh at
// every call; a handle made while a kind of item was not granted stays blind to that kind
// (replace it once access is given, even when only this run knows of the grant). Saves and
// removals wait in the handle until committed.
class Deposito : public QObject {
    Q_OBJECT
public:
    Deposito(std::shared_ptr<Banca> banca, QString programma, Richiedente* richiedente = nullptr,
             QObject* parent = nullptr);

    QString programma() const { return programma_; }
    // As recorded, which a grant of this run may leave undecided.
    StatoAccesso statoAccesso(TipoEntita tipo) const;
    bool creatoConAccesso(TipoEntita tipo) const;
    // Asks the user only while nothing was decided; throws what the asking throws.
    QCoro::Task<bool> richiediAccessoCompleto(TipoEntita tipo);

    QList<Sorgente> sorgenti() const;
    QList<Elenco> elenchi(TipoEntita tipo) const;
    std::optional<Elenco> elenco(const QString& id) const;
    std::optional<Elenco> elencoPredefinito(TipoEntita tipo) const;
    // Creates (no identifier) or changes a list at once; returns its identifier.
    QString salvaElenco(const Elenco& e);
    void rimuoviElenco(const QString& id);
    void aggiornaSorgenti();

    // Whatever the identifier names, reminder or event, own uncommitted changes included.
    std::optional<Elemento> elemento(const QString& id) const;
    // Completion brings no list when the database gives no answer. Empty selection: every list.
    QCoro::Task<std::optional<QList<Promemoria>>> promemoria(QStringList elenchi);
    QCoro::Task<std::optional<QList<Promemoria>>> promemoriaNonCompletati(QStringList elenchi);
    // Occurrences meeting [da, a), ordered by start; a repeating event gives one per occurrence.
    QList<Evento> eventi(const QDateTime& da, const QDateTime& a, const QStringList& elenchi) const;

    // With `conferma` the change and every waiting one are committed now; when that fails the
    // handle is left as it was before the call.
    Gettone salva(const Elemento& e, bool conferma);
    void rimuovi(const QString& id, bool conferma);
    // Writes every waiting change at once; on failure they keep waiting.
    void conferma();
    // Drops every waiting change.
    void annulla();
    bool haModifiche() const { return !pendenti_.vuoto(); }
    // The identifier of a saved item; empty until the database gave one.
    QString identificativo(Gettone g) const { return gettoni_.value(g); }

    // Whether a notice of this handle has been given by the database and not yet delivered.
    bool avvisoInAttesa() const { return inAttesa_.has_value(); }
    // Whether every change of a notice was committed through this handle.
    bool nostro(const Cambio& cambio) const { return cambio.autore == this; }

signals:
    // Later on the main loop, once for every commit made before it was delivered: the kinds
    // of all of them, and an author only when every one of them had it.
    void cambiato(const agenda::Cambio& cambio);
    void accessoCambiato();

private:
    void accoda(const Cambio& cambio);
    void consegna();
    StatoAccesso inVigore(TipoEntita tipo) const;
    bool leggibile(TipoEntita tipo) const;
    bool scrivibile(TipoEntita tipo) const;
    void confermaORipristina(const Pendenti& prima);
    std::optional<Elemento> visibile(const QString& id) const;
    QCoro::Task<std::optional<QList<Promemoria>>> leggi(QStringList elenchi, bool soloAperti);
    QList<Promemoria> promemoriaVisibili(const QStringList& elenchi, bool soloAperti) const;
    template <class T>
    QList<T> conPendenti(QList<T> base) const;

    std::shared_ptr<Banca> banca_;
    QString programma_;
    Richiedente* richiedente_;
    std::array<StatoAccesso, 2> allaCreazione_;
    Pendenti pendenti_;
    QHash<Gettone, QString> gettoni_;
    Gettone prossimo_ = 1;
    std::optional<Cambio> inAttesa_;
};

} // namespace agenda
