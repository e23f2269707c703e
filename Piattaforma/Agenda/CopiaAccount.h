#pragma once

#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/Giornale.h"
#include "Piattaforma/Agenda/StatoServer.h"

namespace agenda {

// The sync engine's hold on an account's copy inside the local file: what the handles never
// see (the source while hidden, the journal, the server's state) and the writes that come
// from the server, which go in without a journal entry of their own.
class CopiaAccount {
public:
    explicit CopiaAccount(BancaFile& banca, QString sorgente = QString::fromLatin1(BancaFile::idAccount));

    QString sorgente() const { return sorgente_; }
    QString percorsoFile() const;
    // Makes ready the copy of the account `chiave` (its server and user): its source exists,
    // hidden until the first complete sync. A copy made for another account is dropped first.
    void prepara(const QString& chiave);
    QString chiave();
    bool completa();
    // The first complete sync shows the source; an account turned off hides it, its copy kept.
    void segnaCompleta(const QDateTime& quando);
    void mostra(bool visibile);
    // Whether the server lets this user make new lists in the account.
    void impostaCreazione(bool si);

    // The server's lists as the copy knows them.
    QList<ElencoServer> elenchiServer();
    // A list as the server has it; a new one (no identifier) gets one, which is returned.
    QString scriviElencoServer(Elenco e, ElencoServer s);
    // Only how far the collection was read.
    void aggiornaLettura(const ElencoServer& s);
    // The list is gone from the server, with everything in it.
    void togliElencoServer(const QString& id);
    // The home: where new lists go.
    QString casa();
    void impostaCasa(const QString& url);

    std::optional<ElementoServer> elementoServer(const QString& id);
    std::optional<ElementoServer> perHref(const QString& href);
    // The item of the account with this UID, in whatever collection.
    std::optional<ElementoServer> perUid(const QString& uid);
    QList<ElementoServer> elementiServer(const QString& elenco);
    // An item as the server has it, written with its server state.
    void scriviRemoto(const Elemento& e, const ElementoServer& s);
    // The server's state of an item after a push; the item itself stays as it is here.
    void registraServer(const ElementoServer& s);
    // The server removed the item: gone here too.
    void togliRemoto(const QString& id);
    // The server no longer holds the item; it stays here when it still lives here.
    void dimenticaServer(const QString& id);
    // The local value of an item, hidden source or not.
    std::optional<Elemento> elemento(const QString& id);
    std::optional<Elenco> elenco(const QString& id);

    // The account's list that a list of this computer is moving into; empty when none is.
    QString spostamento(const QString& elenco);
    void annotaSpostamento(const QString& elenco, const QString& destinazione);

    // Runs `f` in one transaction and tells every handle once it is committed.
    template <class F>
    void inTransazione(F&& f)
    {
        {
            Transazione t(banca_.db_);
            f();
            t.conferma();
        }
        banca_.segnala();
    }

    void impostaFase(FaseSincronia fase);
    void impostaProblema(const QString& problema);
    void impostaRifiuto(const QString& rifiuto);
    Giornale giornale() { return Giornale(banca_.db_); }

private:
    void svuota();
    void avvisaStato();

    BancaFile& banca_;
    QString sorgente_;
};

} // namespace agenda
