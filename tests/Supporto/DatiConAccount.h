#pragma once

#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/CalDAV/MotoreSincronia.h"
#include "Piattaforma/Agenda/CalDAV/Telefono.h"
#include "Supporto/AmbienteDati.h"
#include "Supporto/Finche.h"
#include "Supporto/RadicaleProva.h"
#include "Zelbrani/Servizi/AspettoApplicazione.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

// The data side over an agenda file where Kolva made its lists and its «Scadenze», with one
// deadline in it, before any account; then a Radicale account turned on and synced once.
// The views under test show in the light appearance.
class DatiConAccount : public ::testing::Test, public AmbienteDati {
public:
    DatiConAccount() { AspettoApplicazione::applica(Aspetto::chiaro); }
    void TearDown() override { chiudi(dati); }

    static inline const QStringList nostri{QStringLiteral("Da smistare"), QStringLiteral("Prossime cose"),
                                           QStringLiteral("Scadenze")};
    static inline const QString scadenza = QStringLiteral("Consegna del preventivo");

    // With `specchi` the project has its own mirror list on this computer too.
    void avvia(bool specchi = false)
    {
        ASSERT_TRUE(radicale.pronto()) << radicale.registro().toStdString();
        Dati::Ambiente a = ambiente();
        a.apriAgenda = [this] {
            file = std::make_shared<agenda::BancaFile>(agenda.filePath(QStringLiteral("Agenda.sqlite")));
            for (agenda::TipoEntita t : {agenda::TipoEntita::evento, agenda::TipoEntita::promemoria})
                file->impostaAccesso(QString::fromUtf8(sistema::sottosistemaApp), t, agenda::StatoAccesso::completo);
            return file;
        };
        dati = std::make_unique<Dati>(QStringList{"kolva"}, a);
        ASSERT_TRUE(dati->motore && dati->spostamento);
        auto p = dati->archivio->nuovoProgetto(QStringLiteral("Casa"), {}, QStringLiteral("#2F7DE1"), std::nullopt);
        auto c = dati->archivio->aggiungi(scadenza, p, QDateTime::currentDateTimeUtc().addDays(3), false, {},
                                          Provenienza::mac);
        ASSERT_TRUE(finche([&] { return c->eventoCalendarioID.has_value() && locali() == nostri.size(); }));
        progetto = p;
        if (specchi) {
            const auto accendi = [this]() -> QCoro::Task<bool> {
                co_await dati->condivisione->attivaSpecchi();
                co_return true;
            };
            ASSERT_TRUE(prova::aspetta(accendi()));
            ASSERT_TRUE(finche([&] { return !p->elencoCondivisoID.isEmpty(); }));
        }
        ASSERT_FALSE(dati->motore->impostaAccount(RadicaleProva::account(radicale.indirizzo())));
        ASSERT_EQ(prova::aspetta(dati->motore->sincronizzaOra()), agenda::EsitoCorsa::completa);
        ASSERT_TRUE(finche([&] { return dati->iPhone->elenchiFuoriDallAccount(); }));
    }

    // A move runs one sync per list: longer than finche's two seconds.
    bool spostamentoFinito() const
    {
        QElapsedTimer orologio;
        orologio.start();
        while (dati->spostamento->inCorso() && orologio.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return !dati->spostamento->inCorso();
    }

    // Kolva's lists and calendar on this computer.
    qsizetype locali() const
    {
        const QList<agenda::Elenco> elenchi = file->elenchi();
        return std::count_if(elenchi.begin(), elenchi.end(), [](const agenda::Elenco& e) {
            return nostri.contains(e.titolo) && e.sorgente != QLatin1String(agenda::BancaFile::idAccount);
        });
    }

    // What the phone reads in its lists of that name; empty when it has none.
    QByteArray sulTelefono(const QString& nome) const
    {
        QByteArray letto;
        for (const QJsonValue& v : telefono.elenchi()) {
            if (v.toObject().value(QStringLiteral("nome")).toString() != nome)
                continue;
            letto += "[" + nome.toUtf8() + "]";
            for (const Telefono::Oggetto& o :
                 telefono.oggetti(QUrl(v.toObject().value(QStringLiteral("url")).toString()).path()))
                letto += o.dati;
        }
        return letto;
    }

    RadicaleProva radicale;
    Telefono telefono{radicale.indirizzo(), RadicaleProva::utente(), RadicaleProva::password()};
    QTemporaryDir agenda;
    std::shared_ptr<agenda::BancaFile> file;
    std::unique_ptr<Dati> dati;
    std::shared_ptr<Progetto> progetto;
};
