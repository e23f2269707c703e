#pragma once

#include "Piattaforma/Agenda/CalDAV/CorsaSincronia.h"
#include "Piattaforma/Agenda/CalDAV/ImpostazioniAccount.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// Debian's Radicale on a free loopback port, with a configuration of its own: storage in a
// temporary folder, plain htpasswd users, owner-only rights unless the test gives its own rules.
// Header-only, so that the benchmarks use the same server as the tests.
class RadicaleProva {
public:
    static QString utente() { return QStringLiteral("prova"); }
    static QString password() { return QStringLiteral("Segreto-di-prova-7"); }
    static QString altroUtente() { return QStringLiteral("altro"); }

    // `diritti`: the text of a rights file of Radicale's "from_file" kind; empty for owner_only.
    explicit RadicaleProva(const QString& diritti = {})
    {
        scrivi(QStringLiteral("utenti"),
               utente() + u':' + password() + u'\n' + altroUtente() + QStringLiteral(":altra-parola\n"));
        if (!diritti.isEmpty())
            scrivi(QStringLiteral("diritti"), diritti);
        // A port found free may be taken before Radicale binds it: try another one then.
        for (int tentativo = 0; tentativo < 5 && !pronto_; ++tentativo)
            pronto_ = avvia(!diritti.isEmpty());
    }

    ~RadicaleProva() { ferma(); }

    RadicaleProva(const RadicaleProva&) = delete;
    RadicaleProva& operator=(const RadicaleProva&) = delete;

    // The account a program is given for the test user, on this server or a proxy before it.
    static agenda::ImpostazioniAccount account(const QUrl& dove, bool attivo = true)
    {
        agenda::ImpostazioniAccount a;
        a.indirizzo = dove.toString();
        a.utente = utente();
        a.password = password();
        a.attivo = attivo;
        return a;
    }

    // A sync's rules that try again at once after a failure: a test waits out no back-off.
    static agenda::RegoleCorsa senzaAttese()
    {
        agenda::RegoleCorsa regole;
        regole.primaAttesa = std::chrono::milliseconds(0);
        regole.massimaAttesa = std::chrono::milliseconds(0);
        return regole;
    }

    bool pronto() const { return pronto_; }
    quint16 porta() const { return porta_; }
    QUrl indirizzo() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(porta_)); }
    QString cartella() const { return cartella_.path(); }
    QString registro() const
    {
        QFile f(cartella_.filePath(QStringLiteral("radicale.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Puts a collection straight into the storage, as an administrator would: one the user may
    // be unable to create, such as a read-only one.
    void collezione(const QString& percorso, const QString& titolo, const QString& componente)
    {
        const QString dir = cartella_.filePath(QStringLiteral("archivio/collection-root/") + percorso);
        QDir().mkpath(dir);
        QFile f(dir + QStringLiteral("/.Radicale.props"));
        f.open(QIODevice::WriteOnly);
        f.write(
            QStringLiteral(R"({"tag": "VCALENDAR", "C:supported-calendar-component-set": "%1", "D:displayname": "%2"})")
                .arg(componente, titolo)
                .toUtf8());
    }

    // An object put straight into a collection of the storage, where the user may not write.
    void oggetto(const QString& collezione, const QString& nome, const QByteArray& testo)
    {
        QFile f(cartella_.filePath(QStringLiteral("archivio/collection-root/") + collezione + u'/' + nome));
        f.open(QIODevice::WriteOnly);
        f.write(testo);
    }

    // Stops the server, as a network outage would; `riavvia` brings it back on the same port.
    void ferma()
    {
        if (!processo_)
            return;
        processo_->terminate();
        if (!processo_->waitForFinished(10000)) {
            processo_->kill();
            processo_->waitForFinished(5000);
        }
        processo_.reset();
    }

    bool riavvia() { return avviaSu(porta_, QFile::exists(cartella_.filePath(QStringLiteral("diritti")))); }

private:
    void scrivi(const QString& nome, const QString& testo)
    {
        QFile f(cartella_.filePath(nome));
        f.open(QIODevice::WriteOnly);
        f.write(testo.toUtf8());
    }

    static quint16 portaLibera()
    {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        return s.serverPort();
    }

    bool avvia(bool conDiritti) { return avviaSu(portaLibera(), conDiritti); }

    bool avviaSu(quint16 porta, bool conDiritti)
    {
        porta_ = porta;
        const QString diritti = conDiritti
            ? QStringLiteral("type = from_file\nfile = %1\n").arg(cartella_.filePath(QStringLiteral("diritti")))
            : QStringLiteral("type = owner_only\n");
        scrivi(QStringLiteral("config"),
               QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n[auth]\ntype = htpasswd\nhtpasswd_filename = %2\n"
                              "htpasswd_encryption = plain\ndelay = 0\n[rights]\n%3[storage]\nfilesystem_folder = %4\n"
                              "[logging]\nlevel = warning\nmask_passwords = True\n")
                   .arg(porta_)
                   .arg(cartella_.filePath(QStringLiteral("utenti")), diritti,
                        cartella_.filePath(QStringLiteral("archivio"))));
        processo_ = std::make_unique<QProcess>();
        processo_->setStandardOutputFile(cartella_.filePath(QStringLiteral("radicale.log")), QIODevice::Append);
        processo_->setStandardErrorFile(cartella_.filePath(QStringLiteral("radicale.log")), QIODevice::Append);
        // Debian's own Python: another one earlier on PATH may lack the module.
        processo_->start(QStringLiteral("/usr/bin/python3"),
                         {QStringLiteral("-m"), QStringLiteral("radicale"), QStringLiteral("--config"),
                          cartella_.filePath(QStringLiteral("config"))});
        if (!processo_->waitForStarted(10000))
            return false;
        QDeadlineTimer scadenza(30000);
        while (!scadenza.hasExpired() && processo_->state() == QProcess::Running) {
            QTcpSocket prova;
            prova.connectToHost(QHostAddress::LocalHost, porta_);
            if (prova.waitForConnected(200))
                return true;
            processo_->waitForFinished(50);
        }
        ferma();
        return false;
    }

    QTemporaryDir cartella_;
    std::unique_ptr<QProcess> processo_;
    quint16 porta_ = 0;
    bool pronto_ = false;
};
