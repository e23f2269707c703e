/*
 * Drives the import sheet against a scripted importer and a test archive: load the lists, tick
 * some, read their previews, choose names or destinations, then import and read the result lines.
 * The importer's calls are coroutines that a test can hold back by name, which makes intermediate
 * phases and late answers visible. Since they finish on the event loop, tests wait with finche()
 * for a phase or a row to change before checking it. The fixture's destructor releases any call
 * still held.
 */
#include "Zelbrani/ModelliVista/ModelloImporta.h"

#include "Supporto/ArchivioProva.h"
#include "Supporto/Finche.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Promemoria/ErrorePromemoria.h"

#include <QCoroTimer>
#include <QTest>

#include <chrono>

namespace {

using Fase = ModelloImporta::Fase;
using Destinazione = ModelloImporta::Destinazione;

// An importer whose calls end when the test lets them: a call named in `trattenute` waits
// until it is taken out. Reads are named "<list>#<n>", the n-th read of that list.
class ImportatoreFinto {
public:
    explicit ImportatoreFinto(Archivio& archivio) : archivio_(&archivio) { }

    // The functions capture this, so the fake must outlive the calls made through them and stay at
    // the same address. Assigning a new value to it is fine, because the address does not change.
    ChiamateImportatore chiamate()
    {
        return {
            [this]() -> QCoro::Task<bool> { return accesso(); },
            [this] {
                if (erroreElenchi)
                    throw *erroreElenchi;
                return elenchi;
            },
            [this](QString elenco) { return anteprima(std::move(elenco)); },
            [this](QString elenco, std::shared_ptr<Progetto> in) {
                return importaIn(std::move(elenco), std::move(in));
            },
            [this](QString elenco, QString nome, QString colore) {
                return importaNuovo(std::move(elenco), std::move(nome), std::move(colore));
            },
        };
    }

    // Notes the call at its start, then checks its name again after each 1 ms sleep for as long as
    // it is held. The key is taken by value because the coroutine reads it after suspending, when
    // a caller's temporary could be gone. A call that is not held goes straight through.
    QCoro::Task<> aspetta(QString chiave)
    {
        chiamate_.append(chiave);
        ++inAttesa;
        while (trattenute.contains(chiave))
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        --inAttesa;
    }

    QCoro::Task<bool> accesso()
    {
        // The answer is chosen after the wait, so a test can change concesso or the error while
        // the call is held.
        co_await aspetta(QStringLiteral("accesso"));
        if (erroreAccesso)
            throw *erroreAccesso;
        co_return concesso;
    }

    QCoro::Task<AnteprimaImportazione> anteprima(QString elenco)
    {
        // The number is fixed before the wait, so a held read keeps its own name while later ones
        // overtake it. The first read of L1 finds a counter of 0 and becomes "L1#1".
        const QString chiave = elenco + u'#' + QString::number(++letture[elenco]);
        co_await aspetta(chiave);
        if (errori.contains(chiave))
            throw ErrorePromemoria::elencoNonImportabile();
        // A preview stored for this exact read wins over the one for the whole list, so two reads
        // of the same list can give different answers.
        co_return anteprime.value(chiave, anteprime.value(elenco));
    }

    QCoro::Task<int> importaIn(QString elenco, std::shared_ptr<Progetto> in)
    {
        co_await aspetta(QStringLiteral("importa:") + elenco);
        if (nonImportabili.contains(elenco))
            throw ErrorePromemoria::importazioneNonSalvata(QStringLiteral("disco pieno."));
        destinazioni.append(in->nome);
        // nuoviAdesso stands for what is new at import time and may differ from the preview;
        // without an entry the preview's number is used.
        co_return nuoviAdesso.value(elenco, anteprime.value(elenco).nuovi);
    }

    QCoro::Task<EsitoImportaNuovo> importaNuovo(QString elenco, QString nome, QString colore)
    {
        co_await aspetta(QStringLiteral("importa:") + elenco);
        if (nonImportabili.contains(elenco))
            throw ErrorePromemoria::importazioneNonSalvata(QStringLiteral("disco pieno."));
        const int quanti = nuoviAdesso.value(elenco, anteprime.value(elenco).nuovi);
        // With nothing new, it returns before a project is made or a colour noted.
        if (quanti == 0)
            co_return EsitoImportaNuovo{};
        colori.append(colore);
        co_return EsitoImportaNuovo{archivio_->nuovoProgetto(nome, {}, colore, std::nullopt), quanti};
    }

    Archivio* archivio_;
    bool concesso = true;
    std::optional<ErrorePromemoria> erroreAccesso;
    std::optional<ErrorePromemoria> erroreElenchi;
    QList<ElencoPromemoria> elenchi{{"L1", "Casa"}, {"L2", "Lavoro & co"}};
    QHash<QString, AnteprimaImportazione> anteprime;
    QHash<QString, int> nuoviAdesso;
    QSet<QString> errori;
    QSet<QString> nonImportabili;
    QSet<QString> trattenute;
    QHash<QString, int> letture;
    int inAttesa = 0;
    QStringList chiamate_;
    QStringList colori;
    QStringList destinazioni;
};

class ImportaProva : public ArchivioProva {
protected:
    // No call is left waiting when a test ends.
    ~ImportaProva() override
    {
        // Held coroutines still use finto, which is destroyed after this body ends, so they are
        // released and waited for here, while it is still alive.
        finto.trattenute.clear();
        finche([&] { return finto.inAttesa == 0; });
    }

    ImportaProva()
    {
        // The three numbers are new tasks, tasks already imported and completed tasks; the first
        // one feeds the totals.
        finto.anteprime.insert("L1", {2, 1, 0, {"Latte", "Pane"}});
        finto.anteprime.insert("L2", {1, 0, 0, {"Offerta"}});
    }

    // Replaces any earlier sheet with a new one that has not loaded anything yet.
    ModelloImporta& foglio()
    {
        modello = std::make_unique<ModelloImporta>(finto.chiamate(), archivio);
        return *modello;
    }

    ModelloImporta& caricato()
    {
        foglio();
        modello->carica();
        EXPECT_TRUE(finche([&] { return modello->fase() == Fase::scelta; }));
        return *modello;
    }

    // Returns the first row with that id, which matters when a list appears twice. The result
    // refers to a row inside the model, so copy it if it must survive a reload.
    const ModelloImporta::Scelta& riga(const QString& id) const
    {
        for (const auto& s : modello->scelte())
            if (s.id == id)
                return s;
        throw std::runtime_error("nessuna riga");
    }

    // Waits until the row has a preview or an error. Tests that need to look at a row while its
    // read is running call modello->spunta() directly.
    void spunta(const QString& id)
    {
        modello->spunta(id, true);
        EXPECT_TRUE(finche([&] { return riga(id).anteprima || riga(id).errore; })) << id.toStdString();
    }

    bool importa()
    {
        modello->importa();
        return finche([&] { return modello->fase() == Fase::fatto; });
    }

    // Puts "!" before error lines, so one comparison checks both the text and the error flag.
    QStringList righe() const
    {
        QStringList testi;
        for (const auto& r : modello->risultati())
            testi.append((r.errore ? "!" : "") + r.riga);
        return testi;
    }

    ImportatoreFinto finto{archivio};
    std::unique_ptr<ModelloImporta> modello;
};

TEST_F(ImportaProva, SenzaImportatoreNonSiToccaNiente)
{
    // Without an importer, carica() returns with the sheet still in its starting phase.
    ModelloImporta spento(std::nullopt, archivio);
    spento.carica();
    EXPECT_FALSE(spento.conImportatore());
    EXPECT_EQ(spento.fase(), Fase::caricamento);
}

TEST_F(ImportaProva, AccessoNegatoOLetturaFallita)
{
    // Holding the access request keeps the loading phase in view; the refusal is set while the
    // call is waiting.
    finto.trattenute.insert("accesso");
    foglio().carica();
    EXPECT_EQ(modello->fase(), Fase::caricamento);
    finto.concesso = false;
    finto.trattenute.clear();
    ASSERT_TRUE(finche([&] { return modello->fase() == Fase::senzaPermesso; }));

    // Access would now be granted, so only the thrown error can lead to the no-permission phase.
    finto.concesso = true;
    finto.erroreAccesso = ErrorePromemoria::permessoNegato();
    modello->carica();
    ASSERT_TRUE(finche([&] { return modello->fase() == Fase::senzaPermesso; }));

    finto.erroreAccesso.reset();
    // Access succeeds and reading the lists fails, which leads to a different phase with an
    // explained error. The same sheet then recovers on the next carica().
    finto.erroreElenchi = ErrorePromemoria::nonLetto();
    modello->carica();
    ASSERT_TRUE(finche([&] { return modello->fase() == Fase::errore; }));
    EXPECT_EQ(modello->erroreFase(), spiega(ErrorePromemoria::nonLetto(), AmbitoErrore::letturaElenchi));

    finto.erroreElenchi.reset();
    modello->carica();
    ASSERT_TRUE(finche([&] { return modello->fase() == Fase::scelta; }));
    EXPECT_EQ(modello->scelte().size(), 2u);
}

TEST_F(ImportaProva, UnaRicaricaTieneLeRighe)
{
    caricato();
    EXPECT_EQ(riga("L1").nomeNuovo, "Casa");
    EXPECT_FALSE(riga("L1").importa);
    spunta("L1");
    modello->impostaNomeNuovo("L1", "Spesa");
    // A copy, because the reload below may replace the rows.
    const auto prima = riga("L1");
    // A reload follows the new order but keeps the known L1 row as it was, with its tick, typed
    // name, preview and even its old list name. The repeated id still gets a row of its own, hence
    // three rows.
    finto.elenchi = {{"L3", "Altro"}, {"L1", "Casa rinominata"}, {"L1", "Doppio"}};
    modello->carica();
    ASSERT_TRUE(finche([&] { return modello->fase() == Fase::scelta; }));
    ASSERT_EQ(modello->scelte().size(), 3u);
    EXPECT_EQ(modello->scelte()[0].id, "L3");
    EXPECT_EQ(modello->scelte()[1], prima);
    EXPECT_EQ(riga("L1").nome, "Casa");
}

TEST_F(ImportaProva, SpuntaETogliLaSpunta)
{
    caricato();
    spunta("L1");
    EXPECT_EQ(riga("L1").anteprima, (AnteprimaImportazione{2, 1, 0, {"Latte", "Pane"}}));
    modello->spunta("L1", false);
    // Unticking keeps the preview, while ticking again clears it and starts a second read. Holding
    // "L1#2" makes that cleared state visible.
    EXPECT_TRUE(riga("L1").anteprima);
    finto.trattenute.insert("L1#2");
    modello->spunta("L1", true);
    EXPECT_FALSE(riga("L1").anteprima);
    finto.trattenute.clear();
    ASSERT_TRUE(finche([&] { return riga("L1").anteprima.has_value(); }));
    EXPECT_EQ(finto.letture.value("L1"), 2);
}

TEST_F(ImportaProva, UnaLetturaVecchiaNonCopreLaNuova)
{
    caricato();
    // The first read of each list is held while the rows are unticked and ticked again, so the
    // second reads finish first. When released, "L1#1" brings 9 tasks and "L2#1" an error, and
    // neither may replace the newer answers.
    finto.trattenute = {"L1#1", "L2#1"};
    finto.anteprime.insert("L1#1", {9, 0, 0, {"Vecchia"}});
    finto.anteprime.insert("L1#2", {3, 0, 0, {"Nuova"}});
    finto.errori.insert("L2#1");
    modello->spunta("L1", true);
    modello->spunta("L2", true);
    modello->spunta("L1", false);
    modello->spunta("L2", false);
    modello->spunta("L1", true);
    modello->spunta("L2", true);
    ASSERT_TRUE(finche([&] { return riga("L1").anteprima && riga("L2").anteprima; }));
    finto.trattenute.clear();
    // The five calls are the access request and two reads for each list. They are noted when they
    // start, so the short pause that follows is what gives the released reads time to end.
    ASSERT_TRUE(finche([&] { return finto.chiamate_.size() == 5; }));
    QTest::qWait(20);
    EXPECT_EQ(riga("L1").anteprima->titoli, QStringList{"Nuova"});
    EXPECT_FALSE(riga("L2").errore);
    // 3 new tasks from the second read of L1 plus 1 from L2.
    EXPECT_EQ(modello->totale(), 4);
}

TEST_F(ImportaProva, UnaLetturaSbagliataSiMostraERiprovaSpuntandoDiNuovo)
{
    caricato();
    // Only the first read fails; unticking and ticking starts "L1#2", which succeeds and must
    // clear the error.
    finto.errori.insert("L1#1");
    spunta("L1");
    EXPECT_EQ(riga("L1").errore, spiega(ErrorePromemoria::elencoNonImportabile(), AmbitoErrore::letturaElenco));
    EXPECT_FALSE(modello->pronto());
    modello->spunta("L1", false);
    spunta("L1");
    EXPECT_FALSE(riga("L1").errore);
    EXPECT_TRUE(modello->pronto());
}

TEST_F(ImportaProva, ProntoERiepilogo)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        bool pronto;
        QString riepilogo;
    };
    // Ready means that something new is ticked, no read is running and each needed name is usable.
    // Two lists with 2 and 1 new tasks give "3 task da 2 elenchi"; with L2 at 0 the sentence
    // counts one list. A name of spaces and a tab blocks the import, while a lone line break does
    // not.
    const std::vector<Caso> casi{
        {"nessuna spunta", [] {}, false, "Nessun elenco spuntato."},
        {"una spunta", [&] { spunta("L1"); }, true, "Entreranno 2 task da 1 elenco."},
        {"due spunte", [&] { spunta("L1"), spunta("L2"); }, true, "Entreranno 3 task da 2 elenchi."},
        {"uno solo nuovo", [&] { finto.anteprime["L2"].nuovi = 0, spunta("L1"), spunta("L2"); }, true,
         "Entreranno 2 task da 1 elenco."},
        {"niente di nuovo",
         [&] {
             finto.anteprime["L1"] = {0, 3, 2, {}}, spunta("L1");
         },
         false, "Negli elenchi spuntati non c'è niente di nuovo da importare."},
        {"nome di soli spazi", [&] { spunta("L1"), modello->impostaNomeNuovo("L1", " \t "); }, false,
         "Entreranno 2 task da 1 elenco."},
        {"nome con un a capo", [&] { spunta("L1"), modello->impostaNomeNuovo("L1", "\n"); }, true,
         "Entreranno 2 task da 1 elenco."},
        {"in un progetto",
         [&] {
             // With an existing project as destination the empty name no longer matters. The
             // random id belongs to no project, yet the sheet is ready: whether the project exists
             // is settled during the import.
             spunta("L1"), modello->impostaNomeNuovo("L1", ""),
                 modello->impostaDestinazione("L1", Destinazione{QUuid::createUuid()});
         },
         true, "Entreranno 2 task da 1 elenco."},
        {"una lettura in corso", [&] { finto.trattenute.insert("L1#1"), modello->spunta("L1", true); }, false,
         "Entreranno 0 task da 0 elenchi."},
    };
    for (const auto& caso : casi) {
        // A fresh importer resets the read counters, so the first read in each case is "#1" again,
        // and undoes changes to the previews.
        finto = ImportatoreFinto(archivio);
        finto.anteprime.insert("L1", {2, 1, 0, {"Latte", "Pane"}});
        finto.anteprime.insert("L2", {1, 0, 0, {"Offerta"}});
        caricato();
        caso.prepara();
        EXPECT_EQ(modello->pronto(), caso.pronto) << caso.nome;
        if (caso.nome != std::string("una lettura in corso")) {
            EXPECT_EQ(modello->riepilogo(), caso.riepilogo) << caso.nome;
        }
    }
}

TEST_F(ImportaProva, DescrizioniDelleAnteprime)
{
    // Parts that are zero are left out, except the first: {1, 0, 0} gives one part, {0, 3, 2}
    // gives all three.
    EXPECT_EQ(ModelloImporta::descrizione({1, 0, 0, {}}), "1 task da importare");
    EXPECT_EQ(ModelloImporta::descrizione({0, 3, 2, {}}),
              "0 task da importare · 3 già importati, restano fuori · 2 completati, restano fuori");
    // At most five titles are listed; with seven the rest becomes an ellipsis, with two nothing is
    // added.
    EXPECT_EQ(ModelloImporta::titoli({7, 0, 0, {"a", "b", "c", "d", "e", "f", "g"}}), "a · b · c · d · e · …");
    EXPECT_EQ(ModelloImporta::titoli({2, 0, 0, {"a", "b"}}), "a · b");
}

TEST_F(ImportaProva, ColoriDeiNuoviProgettiControQuelliUsati)
{
    auto esistente = progetto("Vecchio");
    // Written in lower case to check that a colour counts as used whatever its letter case. The
    // first new project therefore gets "#2E9D57", and the second must also avoid that one and gets
    // "#7B4FD6".
    esistente->coloreHex = "#2f7de1";
    salva();
    caricato();
    spunta("L1");
    spunta("L2");
    // The spaces around the typed name are dropped: the project and the result line both say
    // "Lavoro".
    modello->impostaNomeNuovo("L2", "  Lavoro  ");
    ASSERT_TRUE(importa());
    EXPECT_EQ(finto.colori, (QStringList{"#2E9D57", "#7B4FD6"}));
    EXPECT_EQ(righe(), (QStringList{"«Casa» → Casa: 2 task importati.", "«Lavoro & co» → Lavoro: 1 task importato."}));
    EXPECT_EQ(archivio.progettoConNome("Lavoro"), "Lavoro");
}

TEST_F(ImportaProva, TuttiIColoriUsati)
{
    // With all nine colours in use there is no free one, so both new projects fall back to the
    // first instead of failing.
    int posto = 0;
    for (const auto& colore :
         {"#2F7DE1", "#2E9D57", "#7B4FD6", "#D65A8F", "#C98A1B", "#5D6B7A", "#D9822B", "#C0392B", "#16A2B8"}) {
        progetto(QString::number(posto), posto)->coloreHex = colore;
        ++posto;
    }
    salva();
    caricato();
    spunta("L1");
    spunta("L2");
    ASSERT_TRUE(importa());
    EXPECT_EQ(finto.colori, (QStringList{"#2F7DE1", "#2F7DE1"}));
}

TEST_F(ImportaProva, IlGiroDiImportazione)
{
    auto scelto = progetto("Scelto");
    auto sparito = progetto("Sparito", 1);
    salva();
    // One list for each outcome. The previews promise one new task for A to E, but at import time
    // D and E find none and C fails. F has nothing new in its preview, so it gets no result line:
    // six ticks, five results.
    finto.elenchi = {{"A", "Va"},        {"B", "Sparisce"},  {"C", "Fallisce"},
                     {"D", "Vuoto ora"}, {"E", "Vuoto qui"}, {"F", "Niente"}};
    for (const char* id : {"A", "B", "C", "D", "E"})
        finto.anteprime.insert(id, {1, 0, 0, {"x"}});
    finto.anteprime.insert("F", {0, 1, 0, {}});
    finto.nuoviAdesso = {{"D", 0}, {"E", 0}};
    finto.nonImportabili = {"C"};
    caricato();
    for (const char* id : {"A", "B", "C", "D", "E", "F"})
        spunta(id);
    modello->impostaDestinazione("A", Destinazione{scelto->id});
    modello->impostaDestinazione("B", Destinazione{sparito->id});
    modello->impostaDestinazione("E", Destinazione{scelto->id});
    ASSERT_TRUE(modello->pronto());
    // Holding the first import keeps the sheet in its import phase and leaves time to delete B's
    // destination before B's turn.
    finto.trattenute.insert("importa:A");
    modello->importa();
    EXPECT_EQ(modello->fase(), Fase::importazione);
    EXPECT_EQ(modello->riepilogo(), "Importo…");
    EXPECT_FALSE(modello->pronto());
    archivio.contesto().cancella(sparito);
    salva();
    finto.trattenute.clear();
    ASSERT_TRUE(finche([&] { return modello->fase() == Fase::fatto; }));
    EXPECT_EQ(righe(),
              (QStringList{
                  "«Va» → Scelto: 1 task importato.",
                  "!«Sparisce»: il progetto scelto non c'è più, non ho importato niente.",
                  "!«Fallisce»: non importato. "
                      + spiega(ErrorePromemoria::importazioneNonSalvata("disco pieno."), AmbitoErrore::importazione),
                  "«Vuoto ora»: niente di nuovo da importare, nessun progetto creato.",
                  "«Vuoto qui» → Scelto: niente di nuovo da importare.",
              }));
    // A and E reach the importer with "Scelto", even though E brings nothing. B is stopped before
    // the call because its project is gone, and one failing list does not stop those after it.
    EXPECT_EQ(finto.destinazioni, (QStringList{"Scelto", "Scelto"}));
    EXPECT_FALSE(archivio.progettoConNome("Vuoto ora"));
    // The colour of a project that was not made stays free.
    EXPECT_TRUE(finto.colori.isEmpty());
    EXPECT_EQ(modello->risultati()[1].id, "B");
}

TEST_F(ImportaProva, LeDestinazioniSonoIProgettiNonArchiviati)
{
    // Created out of order, so the positions 0 and 1 must decide the order. The archived project
    // is left out, and the destinations are available without calling carica().
    progetto("B", 1);
    progetto("A", 0);
    progetto("Z", 2, "archiviato");
    salva();
    foglio();
    ASSERT_EQ(modello->destinabili().size(), 2u);
    EXPECT_EQ(modello->destinabili()[0].nome, "A");
    EXPECT_EQ(modello->destinabili()[1].nome, "B");
}

} // namespace
