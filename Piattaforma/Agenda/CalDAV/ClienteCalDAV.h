#pragma once

#include "Piattaforma/Agenda/CalDAV/ConnessioneDav.h"

#include <QStringList>

#include <optional>

namespace agenda {

// Where the user's lists live and whether new ones may be made there.
struct CasaDav {
    QString url;
    bool crea = true;
};

// A calendar collection of the home as the server describes it.
struct CollezioneDav {
    QString url;
    QString titolo;
    QString colore;
    QString marca; // Elenco::marca
    bool eventi = true;
    bool promemoria = true;
    bool scrivibile = true;
    QString token;
    QString etichetta;
};

// One object of a collection: its href, its tag and, when fetched, its text.
struct VoceDav {
    QString href;
    QString etag;
    QByteArray dati;
};

// What a sync report says changed since a token.
struct CambiamentiDav {
    QList<VoceDav> cambiati; // without data: fetch them
    QStringList tolti;
    QString token;
};

// What a multiget brought: the data of the objects found, and those the server answered are gone.
struct PresiDav {
    QList<VoceDav> oggetti;
    QStringList tolti;
};

// An answer read into a value, or the request's outcome when it could not be.
template <class T>
struct Letto {
    EsitoHttp http;
    std::optional<T> valore;
};

// The CalDAV requests the account makes, each one read strictly: an answer that is not what it
// should be gives no value, so that nothing is changed on the strength of it.
class ClienteCalDAV {
public:
    explicit ClienteCalDAV(ConnessioneDav& connessione) : c_(connessione) { }

    // /.well-known/caldav (or the address's own path), then the principal, then its home.
    QCoro::Task<Letto<CasaDav>> scopri();
    QCoro::Task<Letto<QList<CollezioneDav>>> collezioni(QString casa);
    // Whether a collection still answers; a 404 is the only evidence that it is gone.
    QCoro::Task<EsitoHttp> esiste(QString url);
    // Changes since `token`; an expired token answers 403 or 409 and no value.
    QCoro::Task<Letto<CambiamentiDav>> cambiamenti(QString collezione, QString token);
    // Every object of a collection with its tag, without data.
    QCoro::Task<Letto<QList<VoceDav>>> elenco(QString collezione);
    // The data of the objects named; one the server answers 404 for is listed as gone, one it
    // leaves out of the answer is in neither list.
    QCoro::Task<Letto<PresiDav>> prendiMolti(QString collezione, QStringList href);
    QCoro::Task<EsitoHttp> prendi(QString href);
    // A new object with If-None-Match: *, a known one with If-Match on its exact tag.
    QCoro::Task<EsitoHttp> metti(QString href, QByteArray dati, QString etag);
    QCoro::Task<EsitoHttp> togli(QString href, QString etag);
    QCoro::Task<EsitoHttp> creaCollezione(QString url, QString titolo, QString colore, bool eventi, QString marca = {});
    QCoro::Task<EsitoHttp> cambiaCollezione(QString url, QString titolo, QString colore);
    QCoro::Task<EsitoHttp> togliCollezione(QString url);

    ConnessioneDav& connessione() { return c_; }

private:
    QCoro::Task<Letto<QString>> hrefDi(QString percorso, QString spazio, QString proprieta, bool seguendo);

    ConnessioneDav& c_;
};

} // namespace agenda
