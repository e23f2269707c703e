#pragma once

#include "Piattaforma/Agenda/Banca.h"

#include <QMap>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

namespace agenda {

// A database held in memory for tests. Several handles open the same instance; the methods
// below that no handle has let a test play other devices and people, change access and
// plan failures. Each of those changes is notified like a commit.
class BancaMemoria : public Banca {
    Q_OBJECT
public:
    using Banca::Banca;

    static Sorgente sorgenteICloud(QString id = QStringLiteral("icloud"));
    static Sorgente sorgenteLocale(QString id = QStringLiteral("locale"));
    static Sorgente sorgenteAltra(QString id, QString titolo);

    QList<Sorgente> sorgenti() override;
    QList<Elenco> elenchi() override;
    std::optional<QString> predefinito(TipoEntita tipo) override;
    void aggiornaSorgenti() override;
    QString salvaElenco(const Elenco& e) override;
    void rimuoviElenco(const QString& id) override;
    std::optional<Elemento> elemento(const QString& id) override;
    QList<Promemoria> promemoria(const QStringList& elenchi) override;
    QList<Evento> eventi(const QDateTime& da, const QDateTime& a) override;
    QHash<Gettone, QString> applica(const QList<Modifica>& modifiche) override;
    StatoAccesso accesso(const QString& programma, TipoEntita tipo) override;
    void impostaAccesso(const QString& programma, TipoEntita tipo, StatoAccesso stato) override;
    QList<Accesso> accessi() override;
    void registraRisposta(const QString& programma, TipoEntita tipo, bool concesso) override;
    void controlla(Operazione op, const QString& sorgente) override;
    bool idAllaConferma() const override { return idAllaConferma_; }
    StatoSincronia statoSincronia(const QString& sorgente) override;

    Guasti& guasti() { return guasti_; }
    // A server that stores what it is given its own way: each item a handle commits passes
    // through here before it is kept.
    std::function<void(Elemento&)> allaConferma;
    void impostaIdAllaConferma(bool si) { idAllaConferma_ = si; }
    // The user's answer is given but the recorded state stays "not determined".
    void impostaRisposteNonRegistrate(bool si) { risposteNonRegistrate_ = si; }

    void aggiungiSorgente(const Sorgente& s);
    // Plays a server's account: its sync state as the page would see it.
    void impostaStatoSincronia(const QString& sorgente, const StatoSincronia& stato);
    void togliSorgente(const QString& id);
    void impostaPredefinito(TipoEntita tipo, std::optional<QString> elenco);
    // Shows up only after the next refresh of the sources.
    void aggiungiAlProssimoAggiornamento(const Elenco& e);
    // Written as another device would: no checks at all.
    QString scriviElenco(Elenco e);
    QString scrivi(Elemento e);
    void togli(const QString& id);
    // Removes a list with its items, read-only or not.
    void togliElenco(const QString& id);
    // Another person's database joins one of this database's lists, shared with them: it holds
    // the list under the same identifier in its source `sorgente`, and whatever any of them
    // commits to the list's items or title, or its removal, the others see. Each keeps the
    // rest of their own: other lists, default lists, access, the list's colour and whether
    // they may write to it.
    void condividiElenco(const QString& id, BancaMemoria& altra, const QString& sorgente);

private:
    using Gruppo = QList<QPointer<BancaMemoria>>;

    QString nuovoId() const;
    // Hands every shared list as it stands here to the other databases that hold it.
    void diffondi();
    void ricevi(const QString& id, const std::optional<Elenco>& elenco, const QList<Elemento>& elementi);

    QList<Sorgente> sorgenti_;
    QList<Elenco> elenchi_;
    QList<Elenco> inArrivo_;
    QList<Elemento> elementi_;
    std::array<std::optional<QString>, 2> predefiniti_;
    QMap<QPair<QString, int>, StatoAccesso> accessi_;
    Guasti guasti_;
    QHash<QString, StatoSincronia> sincronie_;
    bool idAllaConferma_ = false;
    bool risposteNonRegistrate_ = false;
    // By shared list, every database that holds it, this one too.
    QHash<QString, std::shared_ptr<Gruppo>> condivisi_;
};

} // namespace agenda
