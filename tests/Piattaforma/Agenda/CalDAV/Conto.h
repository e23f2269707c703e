/*
 * Sets up everything a sync test needs: a CalDAV server, a proxy in front of it, a phone client
 * and the program's own store and engine on files in a temporary folder. SetUp() waits for the
 * server, opens the program with apri() and points its account at the proxy. A test then changes
 * things through deposito or telefono, calls sincronizza() or sincronizzaBene(), and looks at the
 * local side with voci() and at the server side with sulTelefono().
 */
#pragma once

#include "../Aiuti.h"
#include "ProxyGuasti.h"
#include "Supporto/Finche.h"
#include "Supporto/RadicaleProva.h"
#include "Telefono.h"

#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/CalDAV/ComponenteIcal.h"
#include "Piattaforma/Agenda/CalDAV/ConversioneIcal.h"
#include "Piattaforma/Agenda/CalDAV/MotoreSincronia.h"
#include "Piattaforma/Agenda/CopiaAccount.h"
#include "Piattaforma/Agenda/Deposito.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace prova {

// The same identity is granted access and opens the store in apri(), so the two must stay equal.
inline const QString kolva = QStringLiteral("it.tembrix.Zelbrani");
inline const QString account = QString::fromLatin1(agenda::BancaFile::idAccount);

// Every line in righe must end with CR LF, because END follows directly, and the UID must be among
// them since none is added. What goes in dopo are whole components placed after the first.
inline QByteArray calendario(const QByteArray& componente, const QByteArray& righe, const QByteArray& dopo = {})
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Telefono//IT\r\nBEGIN:" + componente + "\r\n" + righe
        + "END:" + componente + "\r\n" + dopo + "END:VCALENDAR\r\n";
}

// A local agenda file whose CalDAV account is a Radicale on loopback, reached through a proxy
// that breaks what a test asks it to; the phone talks to Radicale directly.
class ContoSincronizzato : public ::testing::Test {
protected:
    // `diritti`: Radicale's rights file; empty for owner-only.
    explicit ContoSincronizzato(const QString& diritti = {}) : radicale(diritti) { }

    void SetUp() override
    {
        ASSERT_TRUE(radicale.pronto()) << radicale.registro().toStdString();
        apri();
        ASSERT_FALSE(motore->impostaAccount(impostazioni()));
    }

    // The address is the proxy's, so the engine's requests can be counted and broken.
    agenda::ImpostazioniAccount impostazioni() const { return RadicaleProva::account(proxy.indirizzo()); }

    // This computer's program, started afresh on the same files.
    void apri()
    {
        // The old engine and store go before new ones are made, so two engines never work on the
        // same account.json.
        motore.reset();
        deposito.reset();
        banca = std::make_shared<agenda::BancaFile>(cartella.filePath(QStringLiteral("Agenda.sqlite")));
        for (agenda::TipoEntita t : {agenda::TipoEntita::evento, agenda::TipoEntita::promemoria})
            banca->impostaAccesso(kolva, t, agenda::StatoAccesso::completo);
        deposito = std::make_unique<agenda::Deposito>(banca, kolva);
        motore =
            std::make_unique<agenda::MotoreSincronia>(banca, cartella.filePath(QStringLiteral("account.json")), rete);
        motore->impostaRegole(RadicaleProva::senzaAttese());
    }

    agenda::EsitoCorsa sincronizza() { return aspetta(motore->sincronizzaOra()); }

    // GoogleTest's ASSERT macros need a function that returns void. A failure leaves only this
    // helper, and the caller's next lines still run.
    void sincronizzaBene()
    {
        const agenda::EsitoCorsa e = sincronizza();
        ASSERT_EQ(e, agenda::EsitoCorsa::completa) << banca->statoSincronia(account).problema.toStdString();
    }

    // A list holds one kind only: with the default type, eventi is false and promemoria true.
    QString listaAccount(const QString& titolo, agenda::TipoEntita tipo = agenda::TipoEntita::promemoria)
    {
        agenda::Elenco e = elenco(titolo, account);
        e.eventi = tipo == agenda::TipoEntita::evento;
        e.promemoria = !e.eventi;
        return deposito->salvaElenco(e);
    }

    // Returns the identifier the store knows the item by, which a new item doesn't have
    // beforehand.
    QString salva(const agenda::Elemento& e) { return deposito->identificativo(deposito->salva(e, true)); }

    // Built at each call, so it works on the current banca even after apri() has replaced it.
    agenda::CopiaAccount copia() { return agenda::CopiaAccount(*banca); }
    QString collezioneDi(const QString& elenco)
    {
        for (const agenda::ElencoServer& s : copia().elenchiServer()) {
            if (s.id == elenco)
                return s.url;
        }
        return {};
    }
    // The local list that holds a collection of the server.
    QString elencoDi(const QString& collezione)
    {
        for (const agenda::ElencoServer& s : copia().elenchiServer()) {
            if (s.url == collezione)
                return s.id;
        }
        return {};
    }
    // A read that gives no value looks like an empty list, so check the size before calling
    // first().
    QList<agenda::Promemoria> voci(const QString& elenco)
    {
        return aspetta(deposito->promemoria({elenco})).value_or(QList<agenda::Promemoria>());
    }
    int pendenti() { return banca->statoSincronia(account).pendenti; }

    // The phone's objects of a collection as the layer reads them.
    QList<agenda::Elemento> sulTelefono(const QString& collezione)
    {
        QList<agenda::Elemento> fuori;
        for (const Telefono::Oggetto& o : telefono.oggetti(collezione)) {
            const auto l = agenda::leggiIcal(o.dati, QTimeZone::systemTimeZone());
            // An object that can't be read fails the test with its text and is left out, so the
            // result may be shorter than the collection.
            EXPECT_TRUE(l) << o.dati.toStdString();
            if (l)
                fuori.append(l->elemento);
        }
        return fuori;
    }

    // Members are built in this order and destroyed in reverse: the proxy needs the server's port
    // and the phone its address, while the engine, store and file must go before the folder they
    // live in.
    RadicaleProva radicale;
    ProxyGuasti proxy{radicale.porta()};
    Telefono telefono{radicale.indirizzo(), RadicaleProva::utente(), RadicaleProva::password()};
    QTemporaryDir cartella;
    std::shared_ptr<QNetworkAccessManager> rete = std::make_shared<QNetworkAccessManager>();
    std::shared_ptr<agenda::BancaFile> banca;
    std::unique_ptr<agenda::Deposito> deposito;
    std::unique_ptr<agenda::MotoreSincronia> motore;
};

} // namespace prova
