#include "Zelbrani/Servizi/Dati.h"

#include "Piattaforma/Agenda/Attore.h"
#include "Supporto/AmbienteDati.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// How many times each pass ran so far.
struct Conti {
    int specchio = 0;
    int ponte = 0;
    int condivisione = 0;
    bool operator==(const Conti&) const = default;
};

void PrintTo(const Conti& c, std::ostream* os)
{
    *os << "specchio " << c.specchio << ", ponte " << c.ponte << ", condivisione " << c.condivisione;
}

// The mirror, the bridge and sharing on a memory database where Kolva may use both kinds.
class Banco : public AmbienteDati {
public:
    Banco()
    {
        banca->aggiungiSorgente(agenda::BancaMemoria::sorgenteICloud());
        banca->impostaAccesso(QString::fromUtf8(sistema::sottosistemaApp), agenda::TipoEntita::promemoria,
                              agenda::StatoAccesso::completo);
    }
    ~Banco() { chiudi(dati); }

    // With `saltaPropri` off every notice of the program's own commits starts its passes again.
    void avvia(bool saltaPropri = true)
    {
        dati = std::make_unique<Dati>(QStringList{"kolva"}, ambiente());
        dati->agenda->ignoraPropri = saltaPropri;
        dati->promemoria->ignoraPropri = saltaPropri;
        quiete();
        ASSERT_TRUE(dati->scadenze->ultimaSincronizzazione());
        ASSERT_TRUE(dati->iPhone->ultimoControllo());
        ASSERT_TRUE(dati->condivisione->ultimoAllineamento());
    }

    // Until no pass runs, none is asked for and no notice waits, for a few turns in a row.
    void quiete()
    {
        int calmi = 0;
        for (int giro = 0; giro < 2000 && calmi < 5; ++giro) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const bool calmo = dati->scadenze->ultimaSincronizzazione() && dati->iPhone->ultimoControllo()
                && dati->condivisione->ultimoAllineamento() && !dati->iPhone->inAttesa()
                && !dati->condivisione->inAttesa() && !dati->agenda->avvisoInAttesa()
                && !dati->promemoria->avvisoInAttesa();
            calmi = calmo ? calmi + 1 : 0;
        }
        ASSERT_EQ(calmi, 5) << "i passi non finiscono";
    }

    Conti conti() const { return {dati->scadenze->passi(), dati->iPhone->controlli(), dati->condivisione->giri()}; }
    Conti dopo(const std::function<void()>& fai)
    {
        const Conti prima = conti();
        fai();
        quiete();
        const Conti ora = conti();
        return {ora.specchio - prima.specchio, ora.ponte - prima.ponte, ora.condivisione - prima.condivisione};
    }

    std::shared_ptr<Compito> compito(const QString& titolo, int traGiorni, const std::shared_ptr<Progetto>& progetto)
    {
        const QDateTime quando(QDate::currentDate().addDays(traGiorni), QTime(10, 0), Qt::UTC);
        return dati->archivio->aggiungi(titolo, progetto, quando, true, {}, Provenienza::mac);
    }

    QString elenco(const QString& titolo) const
    {
        for (const agenda::Elenco& e : banca->elenchi())
            if (e.titolo == titolo)
                return e.id;
        return {};
    }

    // What the user sees in the three places, without identifiers and dates of ticking.
    QStringList stato() const
    {
        QStringList righe;
        for (const auto& c : dati->archivio->tuttiICompiti())
            righe.append(QStringLiteral("compito %1 %2 %3 %4")
                             .arg(c->titolo, c->scadenza ? c->scadenza->toString(Qt::ISODate) : QString(),
                                  c->fatto ? "fatto" : "aperto", c->eventoCalendarioID ? "con evento" : "senza"));
        for (const agenda::Evento& e : banca->eventi({}, {}))
            righe.append(QStringLiteral("evento %1 %2 %3")
                             .arg(e.titolo, e.inizio.toString(Qt::ISODate), e.note.value_or(QString())));
        for (const agenda::Elenco& l : banca->elenchi())
            for (const agenda::Promemoria& p : banca->promemoria({l.id}))
                righe.append(
                    QStringLiteral("promemoria %1: %2 %3 %4")
                        .arg(l.titolo, p.titolo, p.note.value_or(QString()), p.completata ? "fatto" : "aperto"));
        // Identifiers differ from one run to the next: links name the task by its title.
        for (const auto& c : dati->archivio->tuttiICompiti())
            righe.replaceInStrings(c->id.toString(QUuid::WithoutBraces).toUpper(), c->titolo);
        std::sort(righe.begin(), righe.end());
        return righe;
    }

    std::unique_ptr<Dati> dati;
    agenda::Attore altro{*banca};

    // A day of work: ticks, an edit, a move made in the calendar by another device and a tick
    // on the phone. Answers what is left at its end and how many passes ran.
    std::pair<QStringList, int> giornata(bool saltaPropri)
    {
        avvia(saltaPropri);
        const auto progetto = dati->archivio->nuovoProgetto("Casa", {}, "#2F7DE1", std::nullopt);
        const auto bollette = compito("Bollette", 2, progetto);
        const auto tetto = compito("Tetto", 4, progetto);
        const auto cantina = compito("Cantina", 6, progetto);
        quiete();
        dati->archivio->spunta(bollette->id);
        quiete();
        tetto->titolo = "Tetto e grondaie";
        tetto->scadenza = tetto->scadenza->addDays(3);
        dati->archivio->scritto();
        quiete();
        auto evento = std::get<agenda::Evento>(*banca->elemento(*cantina->eventoCalendarioID));
        evento.inizio = evento.inizio.addDays(2);
        evento.fine = evento.fine.addDays(2);
        altro.scrivi(evento);
        quiete();
        for (const agenda::Promemoria& p : banca->promemoria({elenco(PonteIPhone::elencoProssimeCose)}))
            altro.completa(p.id);
        quiete();
        return {stato(), dati->scadenze->passi() + dati->iPhone->controlli() + dati->condivisione->giri()};
    }
};

class PassiDopoUnCambio : public ::testing::Test, public Banco { };

TEST_F(PassiDopoUnCambio, UnaSpuntaFaUnPassoDelloSpecchioENessunoPerLeScrittureDelProgramma)
{
    avvia();
    const auto progetto = dati->archivio->nuovoProgetto("Casa", {}, "#2F7DE1", std::nullopt);
    const auto primo = compito("Bollette", 2, progetto);
    compito("Tetto", 4, progetto);
    quiete();
    EXPECT_EQ(dopo([&] { dati->archivio->spunta(primo->id); }), (Conti{1, 1, 1}))
        << "the save's own passes only: the mirror inside it, one check and one sharing pass it asks for";
}

TEST_F(PassiDopoUnCambio, UnEventoScrittoDaFuoriFaSoloUnPassoDelloSpecchio)
{
    avvia();
    const QString lavoro = altro.creaElenco("Lavoro", "icloud", agenda::TipoEntita::evento);
    quiete();
    const QDateTime inizio = QDateTime::currentDateTimeUtc().addDays(1);
    EXPECT_EQ(dopo([&] { altro.creaEvento(lavoro, "Riunione", inizio, inizio.addSecs(3600)); }), (Conti{1, 0, 0}));
}

TEST_F(PassiDopoUnCambio, UnPromemoriaSpuntatoDaFuoriFaUnControlloEUnAllineamentoESenzaSpecchio)
{
    avvia();
    const QString spesa = altro.creaElenco("Spesa", "icloud");
    const QString latte = altro.creaPromemoria(spesa, "latte");
    quiete();
    EXPECT_EQ(dopo([&] { altro.completa(latte); }), (Conti{0, 1, 1}));
}

// The same day of work with and without skipping the notices of the program's own writes.
TEST(SaltoDelleProprieScritture, NonCambiaNullaDiCioCheResta)
{
    Banco conSalto;
    Banco senzaSalto;
    const auto [fineConSalto, passiConSalto] = conSalto.giornata(true);
    const auto [fineSenzaSalto, passiSenzaSalto] = senzaSalto.giornata(false);
    EXPECT_EQ(fineConSalto.join('\n').toStdString(), fineSenzaSalto.join('\n').toStdString());
    EXPECT_LT(passiConSalto, passiSenzaSalto) << "the skip must have skipped something";
    EXPECT_EQ(fineConSalto.filter(QRegularExpression("^compito .* fatto ")).size(), 2)
        << "the tick in the program and the one on the phone: " << fineConSalto.join('\n').toStdString();
    EXPECT_TRUE(std::any_of(fineConSalto.cbegin(), fineConSalto.cend(),
                            [](const QString& r) { return r.startsWith("compito Tetto e grondaie"); }));
}

} // namespace
