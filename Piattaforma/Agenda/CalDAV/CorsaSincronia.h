#pragma once

#include "Piattaforma/Agenda/CalDAV/ClienteCalDAV.h"
#include "Piattaforma/Agenda/CalDAV/ImpostazioniAccount.h"
#include "Piattaforma/Agenda/CopiaAccount.h"

#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <chrono>
#include <optional>

namespace agenda {

enum class EsitoCorsa {
    completa, // every change pushed or parked, every collection read
    parziale, // the server answered, but not for everything
    nonRaggiungibile,
    credenzialiRifiutate,
    interrotta, // an address, a certificate or a redirect that is never followed
};

// How hard a run pushes; tests shorten the waits.
struct RegoleCorsa {
    int inVolo = 6; // requests at once, as many as Qt opens to one host
    int lotto = 100; // objects per multiget
    int tentativiConflitto = 3;
    std::chrono::milliseconds primaAttesa{5000}; // after the first transient failure, doubled after each
    std::chrono::milliseconds massimaAttesa{10 * 60 * 1000};
    // Lines of a reminder's notes that the program keeps as its own field in a merge.
    std::optional<QRegularExpression> righeProprie;
};

// One sync of the account: the journal pushed, then every collection read, in that order, so
// that a change made here meets the server's only through a merge.
class CorsaSincronia {
public:
    CorsaSincronia(std::shared_ptr<BancaFile> banca, ImpostazioniAccount impostazioni,
                   std::shared_ptr<QNetworkAccessManager> rete, RegoleCorsa regole);

    QCoro::Task<EsitoCorsa> esegui();

private:
    enum class Genere { riuscito, conflitto, assente, rifiuto, credenziali, passeggero, rete, fermo };
    static Genere genereDi(const EsitoHttp& e);

    // What one collection's reading brought, applied only once every collection was read.
    struct Lettura {
        ElencoServer elenco;
        QList<VoceDav> oggetti;
        QStringList tolti;
    };

    QCoro::Task<bool> scopri();
    void fallito(const EsitoHttp& e);

    QCoro::Task<> spingi();
    QCoro::Task<> lavora(std::shared_ptr<QList<VoceGiornale>> coda);
    QCoro::Task<> spingiElenco(VoceGiornale v);
    QCoro::Task<> spingiElemento(VoceGiornale v);
    QCoro::Task<> scriviSulServer(VoceGiornale v, Elemento locale, QString elenco, QString url);
    QCoro::Task<> togliDalServer(VoceGiornale v, ElementoServer server, bool spostato);
    QCoro::Task<bool> risolviConflitto(VoceGiornale v, Elemento* attuale, ElementoServer* server);
    void ripristina(const VoceGiornale& v, const Elemento& locale, const std::optional<ElementoServer>& server);
    // A failure that leaves the change waiting; false when the answer was of another kind.
    bool passeggero(const VoceGiornale& v, const EsitoHttp& e);
    void rimanda(const VoceGiornale& v);
    void registraScritto(const VoceGiornale& v, const ElementoServer& s);

    QCoro::Task<bool> tira();
    void aggiornaElenchi(const QList<CollezioneDav>& collezioni);
    QCoro::Task<bool> togliElenchiSpariti(QList<CollezioneDav> collezioni);
    QCoro::Task<std::optional<Lettura>> leggi(CollezioneDav c, ElencoServer noto);
    QCoro::Task<std::optional<Lettura>> leggiTutto(CollezioneDav c, ElencoServer noto);
    QCoro::Task<bool> prendi(QString url, QStringList href, Lettura* dove);
    void applica(const QList<Lettura>& letture);
    void applicaOggetto(const ElencoServer& elenco, const VoceDav& v, const QSet<QString>& tolti,
                        QSet<QString>& legati);
    void applicaTolto(const QString& href, const QSet<QString>& legati);

    std::optional<ElencoServer> elencoServer(const QString& id);
    std::optional<Elemento> letto(const QByteArray& oggetto);
    QString titoloDi(const Elemento& e) const;

    std::shared_ptr<BancaFile> banca_;
    ImpostazioniAccount impostazioni_;
    RegoleCorsa regole_;
    CopiaAccount copia_;
    ConnessioneDav connessione_;
    ClienteCalDAV cliente_;
    QTimeZone zona_ = QTimeZone::systemTimeZone();
    std::optional<EsitoCorsa> fermo_;
    bool parziale_ = false;
    bool erroreServer_ = false;
    QString problema_;
    QString rifiuto_;
    QString casa_;
    bool crea_ = true;
};

} // namespace agenda
