#include "DuePersone.h"

#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/CalDAV/ConversioneIcal.h"
#include "Piattaforma/Agenda/CalDAV/MotoreSincronia.h"
#include "Piattaforma/Agenda/CalDAV/Telefono.h"
#include "Piattaforma/Agenda/CopiaAccount.h"
#include "Supporto/RadicaleProva.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>

using namespace prova;

namespace {

// One person's computer: an agenda file synced with the account.
struct Computer {
    QTemporaryDir cartella;
    std::shared_ptr<agenda::BancaFile> banca;
    std::unique_ptr<agenda::MotoreSincronia> motore;
};

// Both people on one Radicale account, each with the CalDAV backend of their own computer;
// the phone writes to the account's collection straight.
class DuePersoneCalDAV : public DuePersoneProva {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(radicale.pronto()) << radicale.registro().toStdString();
        DuePersoneProva::SetUp();
    }

    std::shared_ptr<agenda::Banca> bancaDi(int chi) override
    {
        Computer& c = computer[chi];
        c.banca = std::make_shared<agenda::BancaFile>(c.cartella.filePath(QStringLiteral("Agenda.sqlite")));
        c.banca->impostaAccesso(kolva, agenda::TipoEntita::promemoria, agenda::StatoAccesso::completo);
        c.motore = std::make_unique<agenda::MotoreSincronia>(c.banca,
                                                             c.cartella.filePath(QStringLiteral("account.json")), rete);
        agenda::RegoleCorsa regole;
        regole.primaAttesa = std::chrono::milliseconds(0);
        regole.massimaAttesa = std::chrono::milliseconds(0);
        c.motore->impostaRegole(regole);
        agenda::ImpostazioniAccount account;
        account.indirizzo = radicale.indirizzo().toString();
        account.utente = RadicaleProva::utente();
        account.password = RadicaleProva::password();
        account.attivo = true;
        EXPECT_FALSE(c.motore->impostaAccount(account));
        sincronizzaConto(c);
        return c.banca;
    }

    void portaLElenco() override
    {
        sincronizza(*anna);
        sincronizza(*bruno);
    }

    void sincronizza(Persona& p) override { sincronizzaConto(computer[p.banca == computer[0].banca ? 0 : 1]); }

    void sincronizzaConto(Computer& c)
    {
        const agenda::EsitoCorsa esito = aspetta(c.motore->sincronizzaOra());
        EXPECT_EQ(esito, agenda::EsitoCorsa::completa)
            << c.banca->statoSincronia(QString::fromLatin1(agenda::BancaFile::idAccount)).problema.toStdString();
    }

    // The shared list's collection on the server.
    QString collezione()
    {
        for (const agenda::ElencoServer& s : agenda::CopiaAccount(*computer[0].banca).elenchiServer()) {
            if (s.id == elenco)
                return s.url;
        }
        ADD_FAILURE() << "the shared list is not on the server";
        return {};
    }

    void telefono(std::mt19937& caso) override
    {
        const QString dove = collezione();
        const QTimeZone zona("Europe/Rome");
        const auto oggetti = telefonino.oggetti(dove);
        switch (mossaDelTelefono(caso, oggetti.isEmpty())) {
        case Mossa::crea: {
            const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
            telefonino.metti(dove, agenda::scriviIcal({}, nuovoDalTelefono(caso), uid, adesso, zona));
            break;
        }
        case Mossa::togli:
            telefonino.togli(oggetti[int(caso() % oggetti.size())].percorso);
            break;
        case Mossa::cambia: {
            const auto& o = oggetti[int(caso() % oggetti.size())];
            const auto letto = agenda::leggiIcal(o.dati, zona);
            ASSERT_TRUE(letto && std::holds_alternative<agenda::Promemoria>(letto->elemento)) << o.dati.toStdString();
            agenda::Promemoria p = std::get<agenda::Promemoria>(letto->elemento);
            cambiaDalTelefono(p, caso);
            telefonino.cambia(o.percorso, agenda::scriviIcal(o.dati, p, letto->uid, adesso, zona));
            break;
        }
        }
    }

    RadicaleProva radicale;
    Telefono telefonino{radicale.indirizzo(), RadicaleProva::utente(), RadicaleProva::password()};
    std::shared_ptr<QNetworkAccessManager> rete = std::make_shared<QNetworkAccessManager>();
    Computer computer[2];
};

TEST_F(DuePersoneCalDAV, LInvitoArrivaDalServerEPortaICompitiConLoroIdentita)
{
    condividi({"Pane", "Latte"});
    ASSERT_TRUE(bruno->progetto);
    EXPECT_EQ(bruno->progetto->nome, "Casa");
    ASSERT_EQ(bruno->compiti().size(), 2u);
    allineaFinoAllaQuiete();
    controllaAccordo();
}

// A short run from a fixed seed, so that every CI run tries the same steps; KOLVA_PASSI makes
// it longer, KOLVA_SEME tries another.
TEST_F(DuePersoneCalDAV, ModificheACasoDaTuttiEDalTelefono)
{
    const char* passi = std::getenv("KOLVA_PASSI");
    aCaso(20261231, passi ? std::stoi(passi) : 25);
}

} // namespace
