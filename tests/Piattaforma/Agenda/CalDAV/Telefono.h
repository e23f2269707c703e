/*
 * Runs a Python script once for each operation and turns its output into Qt values, so that tests
 * can change and inspect the server through a client independent of the agenda's code. Every
 * operation goes through esegui, which blocks until the script ends. Callers deal in server paths:
 * url makes them absolute for the script, and percorso cuts its answers back to paths. Only the
 * address and credentials are kept between calls.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUrl>

#include <gtest/gtest.h>

// Another client on the same account, as the user's phone: Debian's python3-caldav driven by a
// small script of the test, run with Debian's own Python.
class Telefono {
public:
    Telefono(QUrl indirizzo, QString utente, QString password)
        : indirizzo_(std::move(indirizzo))
        , utente_(std::move(utente))
        , password_(std::move(password))
    {
    }

    QJsonValue esegui(const QString& comando, const QStringList& argomenti = {}) const
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                QStringList{QStringLiteral(QT_TESTCASE_SOURCEDIR "/Piattaforma/Agenda/CalDAV/telefono.py"),
                            indirizzo_.toString(), utente_, password_, comando}
                    + argomenti);
        // Waits up to two minutes without running the event loop, so an address served from this
        // same thread, as by a ProxyGuasti living there, would get no answer. A failure is
        // recorded without stopping the test, and callers then get an empty string or list.
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            ADD_FAILURE() << "telefono " << comando.toStdString() << ": " << p.readAllStandardError().toStdString();
            return {};
        }
        // The brackets let a bare string or null be parsed as an array element; no output gives an
        // empty array and an undefined value.
        return QJsonDocument::fromJson("[" + p.readAllStandardOutput() + "]").array().first();
    }

    QString creaElenco(const QString& nome, const QString& componente = QStringLiteral("VTODO")) const
    {
        return percorso(esegui(QStringLiteral("crea_elenco"), {nome, componente}).toString());
    }
    QString metti(const QString& collezione, const QByteArray& ics) const
    {
        return percorso(esegui(QStringLiteral("metti"), {url(collezione), QString::fromUtf8(ics)}).toString());
    }
    void cambia(const QString& oggetto, const QByteArray& ics) const
    {
        esegui(QStringLiteral("cambia"), {url(oggetto), QString::fromUtf8(ics)});
    }
    void togli(const QString& oggetto) const { esegui(QStringLiteral("togli"), {url(oggetto)}); }
    void togliElenco(const QString& collezione) const { esegui(QStringLiteral("togli_elenco"), {url(collezione)}); }

    struct Oggetto {
        QString percorso;
        QString etag;
        QByteArray dati;
    };
    QList<Oggetto> oggetti(const QString& collezione) const
    {
        QList<Oggetto> fuori;
        for (const QJsonValue& v : esegui(QStringLiteral("oggetti"), {url(collezione)}).toArray()) {
            const QJsonObject o = v.toObject();
            fuori.append({percorso(o.value(QStringLiteral("url")).toString()),
                          o.value(QStringLiteral("etag")).toString(),
                          o.value(QStringLiteral("data")).toString().toUtf8()});
        }
        return fuori;
    }
    // Name and components of every calendar, by path.
    QJsonArray elenchi() const { return esegui(QStringLiteral("elenchi")).toArray(); }

private:
    QString url(const QString& percorso) const { return indirizzo_.resolved(QUrl(percorso)).toString(); }
    // Percent escapes are kept, so a path can go back through url unchanged.
    static QString percorso(const QString& url) { return QUrl(url).path(QUrl::FullyEncoded); }

    QUrl indirizzo_;
    QString utente_;
    QString password_;
};
