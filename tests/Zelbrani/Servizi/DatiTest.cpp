#include "Zelbrani/Servizi/Dati.h"

#include "Piattaforma/Agenda/Aiuti.h"
#include "Piattaforma/Agenda/Attore.h"
#include "Piattaforma/Agenda/BancaMemoria.h"
#include "Piattaforma/Sistema/CambioGiorno.h"
#include "Supporto/Finche.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace agenda;

namespace {

const QString kolva = QStringLiteral("it.tembrix.Zelbrani");

class DatiProva : public ::testing::Test {
protected:
    DatiProva()
    {
        banca->aggiungiSorgente(BancaMemoria::sorgenteICloud());
        banca->impostaAccesso(kolva, TipoEntita::promemoria, StatoAccesso::completo);
    }

    Dati::Ambiente ambiente(QStringList argomenti = {})
    {
        Dati::Ambiente a;
        a.argomenti = std::move(argomenti);
        a.cartella = cartella.filePath("Zelbrani");
        a.agenda = [this] {
            ++aperture;
            return banca;
        };
        a.richiedente = &richiedente;
        a.preferenze = preferenze;
        a.avvisi = &avvisi;
        return a;
    }

    // The list the bridge made, once its first check ran.
    QString elenco(const QString& titolo)
    {
        for (const Elenco& e : banca->elenchi()) {
            if (e.titolo == titolo)
                return e.id;
        }
        return {};
    }

    QTemporaryDir cartella;
    std::shared_ptr<BancaMemoria> banca = std::make_shared<BancaMemoria>();
    Attore altri{*banca};
    prova::RichiedenteFinto richiedente;
    std::shared_ptr<MemoriaInRAM> preferenze = std::make_shared<MemoriaInRAM>();
    QByteArray zona = "Europe/Rome";
    sistema::CambioGiorno giorni{[] { return QDateTime::currentDateTimeUtc(); }, [this] { return QTimeZone(zona); }};
    sistema::AvvisiSistema avvisi{giorni, false};
    int aperture = 0;
};

TEST_F(DatiProva, ConIDatiDiProvaNienteParlaConPromemoria)
{
    Dati dati(ambiente({"kolva", "--dati-prova"}));
    EXPECT_TRUE(dati.datiDiProva);
    EXPECT_FALSE(dati.archivioVero);
    EXPECT_FALSE(dati.promemoria);
    EXPECT_FALSE(dati.iPhone);
    EXPECT_FALSE(dati.importatore);
    QCoreApplication::processEvents();
    EXPECT_EQ(aperture, 0);
    EXPECT_TRUE(banca->elenchi().isEmpty());
    EXPECT_FALSE(QFile::exists(cartella.filePath("Zelbrani/Zelbrani.store")));
}

TEST_F(DatiProva, ConLArchivioInMemoriaDopoUnFallimentoNiente)
{
    QFile bloccante(cartella.filePath("Zelbrani"));
    ASSERT_TRUE(bloccante.open(QIODevice::WriteOnly));
    bloccante.close();
    Dati dati(ambiente());
    EXPECT_FALSE(dati.archivioVero);
    EXPECT_TRUE(dati.problemaArchivio);
    EXPECT_FALSE(dati.promemoria);
    EXPECT_FALSE(dati.iPhone);
    EXPECT_FALSE(dati.importatore);
    EXPECT_EQ(aperture, 0);
}

TEST_F(DatiProva, UnAgendaCheNonSiApreLasciaISoliServiziDiPromemoriaAssenti)
{
    Dati::Ambiente a = ambiente();
    a.agenda = []() -> std::shared_ptr<Banca> { throw Errore(CodiceErrore::interno, "file rotto"); };
    Dati dati(a);
    EXPECT_TRUE(dati.archivioVero);
    EXPECT_FALSE(dati.promemoria);
    EXPECT_FALSE(dati.iPhone);
}

TEST_F(DatiProva, IlPonteParteEUnCambioDiPromemoriaPortaLeVociNellArchivio)
{
    preferenze->scrivi("{\"vecchia\":\"0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0\",\"rotta\":\"x\"}", PonteIPhone::chiaveRighe);
    Dati dati(ambiente());
    ASSERT_TRUE(dati.archivioVero);
    ASSERT_TRUE(dati.promemoria && dati.iPhone && dati.importatore);
    EXPECT_EQ(dati.iPhone->righe().keys(), QStringList({"vecchia"}));
    EXPECT_EQ(aperture, 1);
    ASSERT_TRUE(finche([&] { return dati.iPhone->ultimoControllo().has_value(); }));
    const QString daSmistare = elenco("Da smistare");
    ASSERT_FALSE(daSmistare.isEmpty());
    altri.creaPromemoria(daSmistare, "comprare il pane");
    EXPECT_TRUE(finche([&] { return dati.archivio->daSmistare().size() == 1; }));
    EXPECT_EQ(dati.archivio->daSmistare().front()->testo, "comprare il pane");
    EXPECT_EQ(preferenze->testo(PonteIPhone::chiaveRighe), "{}") << "la riga che non c'è più esce dalla mappa";
}

TEST_F(DatiProva, UnCambioDiFusoChiedeUnControllo)
{
    Dati dati(ambiente());
    ASSERT_TRUE(finche([&] { return dati.iPhone->ultimoControllo().has_value() && !dati.iPhone->lavoroInCorso(); }));
    dati.promemoria->quandoCambia = nullptr;
    altri.creaPromemoria(elenco("Da smistare"), "arrivato in silenzio");
    QCoreApplication::processEvents();
    EXPECT_TRUE(dati.archivio->daSmistare().empty());
    zona = "Asia/Tokyo";
    giorni.riarma();
    EXPECT_TRUE(finche([&] { return dati.archivio->daSmistare().size() == 1; }));
}

} // namespace
