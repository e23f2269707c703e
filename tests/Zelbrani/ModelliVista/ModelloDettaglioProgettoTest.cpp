/*
 * Checks the project detail page: its menu, its name, abbreviation and template sheets, the side
 * panel for the chosen task, and sharing. Most tests take an entry from a newly built menu, run
 * its action and look at the project or the page. The chosen task is held in step with
 * Navigazione, which hears of the archive's saves as an observer. Sharing runs in the background
 * over an in-memory list database, so those tests wait with finche() and can hold a request
 * midway.
 */
#include "Zelbrani/ModelliVista/ModelloDettaglioProgetto.h"

#include "Supporto/Finche.h"
#include "Zelbrani/ModelliVista/Tavolozza.h"
#include "Zelbrani/Servizi/Dati.h"
#include "Zelbrani/Servizi/Navigazione.h"
#include "ZelbraniKit/Condivisione/Servizio.h"
#include "ZelbraniKit/Lavori/ModelliDiPartenza.h"
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Progetto.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Looks at one level only and returns null when no title matches. The pointer goes into the given
// list, so with a temporary menu() it lasts until the end of that statement: calling azione or
// copying voci there is fine, keeping the pointer is not.
const VoceMenu* trova(const std::vector<VoceMenu>& voci, const QString& titolo)
{
    for (const auto& v : voci)
        if (v.titolo == titolo)
            return &v;
    return nullptr;
}

// Separators appear as a dash, so a test can compare their position along with the titles.
std::vector<QString> titoli(const std::vector<VoceMenu>& voci)
{
    std::vector<QString> fuori;
    for (const auto& v : voci)
        fuori.push_back(v.tipo == VoceMenu::Tipo::separatore ? QStringLiteral("—") : v.titolo);
    return fuori;
}

// An entry that cannot be ticked has no value in segnata and counts as not ticked. Only the first
// ticked title is returned.
std::optional<QString> segnata(const std::vector<VoceMenu>& voci)
{
    for (const auto& v : voci)
        if (v.segnata.value_or(false))
            return v.titolo;
    return std::nullopt;
}

// The sample-data services with a project of our own and its page.
class Pagina : public ::testing::Test, public prova::AgendaProva {
protected:
    Pagina()
    {
        // Navigation needs the archive before the page is built, as the page works through both.
        navigazione.archivio = dati.archivio.get();
        // Told of every save, as the services container registers it; owned by the test.
        dati.archivio->aggiungiOsservatore(std::shared_ptr<OsservatoreArchivio>(&navigazione, [](auto*) {}));
        p = dati.archivio->nuovoProgetto("Matrimonio", {"ROS", "sposi"}, "#2F7DE1", std::nullopt);
        altro = dati.archivio->nuovoProgetto("Catalogo", {}, "#2F7DE1", std::nullopt);
        vecchio = dati.archivio->nuovoProgetto("Archivio Vecchio", {}, "#2F7DE1", std::nullopt);
        // Archived but still there, so that the renaming test can check that its name stays taken.
        dati.archivio->cambiaStato(vecchio, StatoProgetto::archiviato);
        compito = aggiungi("Preventivo", p);
        // The page is given only the project's id, so the project has to exist by now.
        pagina = std::make_unique<ModelloDettaglioProgetto>(dati, navigazione, p->id);
    }
    // A sharing request may still be running when a test ends, and it works on the archive inside
    // dati. Waiting here lets it finish before the members are destroyed; tests without sharing
    // skip it.
    ~Pagina() override
    {
        if (dati.condivisione)
            finche([&] { return !dati.condivisione->lavoroInCorso(); });
    }

    std::shared_ptr<Compito> aggiungi(const QString& titolo, const std::shared_ptr<Progetto>& in)
    {
        return dati.archivio->aggiungi(titolo, in, std::nullopt, false, {}, Provenienza::mac);
    }

    // Sharing over the memory database, started on this store.
    prova::ElenchiProva& conCondivisione()
    {
        elenchi = std::make_shared<prova::ElenchiProva>(condiviso());
        dati.condivisione = std::make_shared<Condivisione>(elenchi, std::make_shared<MemoriaInRAM>(),
                                                           [] { return QDateTime::currentDateTimeUtc(); });
        dati.condivisione->avvia(*dati.archivio);
        // Starting the service sets off work of its own. It must be over before the test goes on,
        // or a test that holds or breaks a request could catch that work and not its own.
        EXPECT_TRUE(finche([&] { return !dati.condivisione->lavoroInCorso(); }));
        return *elenchi;
    }

    // Built anew at each call, because the entries reflect the project's state at that moment.
    std::vector<VoceMenu> menu() { return pagina->menuProgetto(p); }

    QTemporaryDir cartella;
    // cartella has to be declared above, since its path is used here. pagina is declared last and
    // so is destroyed first, before the services and the navigation it was built on.
    Dati dati{{"kolva", "--dati-prova"}, Dati::Ambiente{cartella.path(), {}, {}, nullptr, nullptr}};
    Navigazione navigazione;
    std::shared_ptr<Progetto> p;
    std::shared_ptr<Progetto> altro;
    std::shared_ptr<Progetto> vecchio;
    std::shared_ptr<Compito> compito;
    std::shared_ptr<prova::ElenchiProva> elenchi;
    std::unique_ptr<ModelloDettaglioProgetto> pagina;
};

// An active project shows its abbreviations and has no status band. For the other two states the
// subtitle names the state, and the band gets its own symbol and text.
TEST_F(Pagina, SottotitoloEFasciaPerStato)
{
    EXPECT_EQ(ModelloDettaglioProgetto::sottotitolo(*p), "ROS, sposi");
    EXPECT_FALSE(ModelloDettaglioProgetto::fasciaStato(*p));
    p->abbreviazioni.clear();
    EXPECT_EQ(ModelloDettaglioProgetto::sottotitolo(*p), "");
    p->impostaStato(StatoProgetto::inPausa);
    EXPECT_EQ(ModelloDettaglioProgetto::sottotitolo(*p), "In pausa");
    EXPECT_EQ(ModelloDettaglioProgetto::fasciaStato(*p)->simbolo, "pause.circle");
    EXPECT_TRUE(ModelloDettaglioProgetto::fasciaStato(*p)->testo.startsWith("In pausa: "));
    p->impostaStato(StatoProgetto::archiviato);
    EXPECT_EQ(ModelloDettaglioProgetto::sottotitolo(*p), "Archiviato");
    EXPECT_EQ(ModelloDettaglioProgetto::fasciaStato(*p)->simbolo, "archivebox");
    pagina->riattiva(p);
    EXPECT_EQ(p->stato(), StatoProgetto::attivo);
}

// There are two stages. Once the task is deleted the panel counts as closed, though the selection
// still holds its id; when the save is announced, both the page and the navigation let go of it.
// Without the first stage the panel would show a deleted task until the save.
TEST_F(Pagina, IlTaskSceltoCancellatoChiudeSubitoEPoiLaScelta)
{
    pagina->impostaSelezione(compito->id);
    EXPECT_TRUE(pagina->pannelloAperto(*p));
    EXPECT_EQ(navigazione.compitoScelto(), compito->id);
    dati.archivio->contesto().cancella(compito);
    EXPECT_FALSE(pagina->pannelloAperto(*p)) << "closed before the save";
    EXPECT_TRUE(pagina->selezione());
    ASSERT_TRUE(dati.archivio->scritto());
    EXPECT_FALSE(pagina->selezione());
    EXPECT_FALSE(navigazione.compitoScelto());
}

// Here the task still exists but belongs to another project, which is reason enough for this page
// to drop it.
TEST_F(Pagina, IlTaskSceltoSpostatoAltroveLasciaLaScelta)
{
    pagina->impostaSelezione(compito->id);
    ASSERT_TRUE(dati.archivio->sposta(compito->id, altro->id));
    EXPECT_FALSE(pagina->selezione());
    EXPECT_FALSE(pagina->pannelloAperto(*p));
}

// Opening the panel by this call changes nothing, since it is the selection that decides; closing
// it clears the selection.
TEST_F(Pagina, PannelloChiusoDaFuoriEDaDentro)
{
    pagina->impostaSelezione(compito->id);
    pagina->impostaPannelloAperto(true);
    EXPECT_EQ(pagina->selezione(), compito->id);
    pagina->impostaPannelloAperto(false);
    EXPECT_FALSE(pagina->selezione());
    pagina->impostaSelezione(compito->id);
    // The request to close is a counter, and what the page reacts to is its change. Adding one
    // makes each request a change, even right after another.
    navigazione.impostaRichiestaChiudiPannello(navigazione.richiestaChiudiPannello() + 1);
    EXPECT_FALSE(pagina->selezione());
}

// A task to open is used up as soon as the page appears, even if it belongs to another project and
// is not selected. Otherwise it would come back at a later appearance.
TEST_F(Pagina, IlTaskDaAprireDiQuestoEDiUnAltroProgetto)
{
    const auto fuori = aggiungi("Altrove", altro);
    navigazione.impostaCompitoDaAprire(fuori->id);
    pagina->comparsa();
    EXPECT_FALSE(navigazione.compitoDaAprire()) << "consumed";
    EXPECT_FALSE(pagina->selezione());

    navigazione.impostaCompitoDaAprire(compito->id);
    pagina->comparsa();
    EXPECT_FALSE(navigazione.compitoDaAprire());
    EXPECT_EQ(pagina->selezione(), compito->id);
    EXPECT_TRUE(pagina->pannelloAperto(*p));
    // Leaving the page clears the choice in the navigation, so it does not outlast the page that
    // made it.
    pagina->scomparsa();
    EXPECT_FALSE(navigazione.compitoScelto());
}

// Names are compared without case and without white space at the ends, and archived projects count
// too. The project's own name is free in any spelling, so "MATRIMONIO" is allowed while "
// Catalogo\n" is not.
TEST_F(Pagina, RinominaConEConflitti)
{
    // The menu action opens the sheet and fills its text with the current name.
    trova(menu(), "Rinomina…")->azione();
    EXPECT_TRUE(pagina->rinomina());
    EXPECT_EQ(pagina->testoFoglio(), "Matrimonio");
    const std::vector<std::pair<QString, bool>> casi{
        {"  matrimonio ", true}, {"MATRIMONIO", true},        {"catalogo", false},
        {" Catalogo\n", false},  {"archivio vecchio", false}, {"Nuovo nome", true},
    };
    for (const auto& [testo, libero] : casi) {
        pagina->impostaTestoFoglio(testo);
        EXPECT_EQ(pagina->rinominaAbilitata(*p), libero) << testo.toStdString();
        EXPECT_EQ(pagina->notaRinomina(*p).has_value(), !libero) << testo.toStdString();
    }
    // The note quotes the existing project as it is stored, not as it was typed here.
    pagina->impostaTestoFoglio("archivio VECCHIO");
    EXPECT_EQ(pagina->notaRinomina(*p), "C'è già un progetto «Archivio Vecchio» (anche tra gli archiviati)");

    pagina->impostaTestoFoglio("\n Nozze Rossi \t\n");
    pagina->confermaRinomina(p);
    EXPECT_FALSE(pagina->rinomina());
    EXPECT_EQ(p->nome, "Nozze Rossi") << "every white space trimmed, line breaks too";

    trova(menu(), "Rinomina…")->azione();
    pagina->impostaTestoFoglio(" \n ");
    pagina->confermaRinomina(p);
    EXPECT_EQ(p->nome, "Nozze Rossi") << "a blank name is ignored";
    trova(menu(), "Rinomina…")->azione();
    // The confirm step checks for a clash itself; it does not count on the button having been
    // disabled.
    pagina->impostaTestoFoglio("Catalogo");
    pagina->confermaRinomina(p);
    EXPECT_EQ(p->nome, "Nozze Rossi");
}

TEST_F(Pagina, AbbreviazioniNelCampoESalvate)
{
    trova(menu(), "Abbreviazioni…")->azione();
    EXPECT_TRUE(pagina->abbrevia());
    EXPECT_EQ(pagina->testoFoglio(), "ROS, sposi");
    // Split at the commas this gives " a ", "", " b\t", " " and "c ". The pieces are trimmed and
    // the blank ones dropped, which leaves a, b, c.
    pagina->impostaTestoFoglio(" a ,, b\t, ,c ");
    pagina->confermaAbbreviazioni(p);
    EXPECT_EQ(p->abbreviazioni, (QStringList{"a", "b", "c"}));
    trova(menu(), "Abbreviazioni…")->azione();
    // An empty field is a valid answer here and removes all abbreviations, unlike the blank name
    // in the renaming sheet.
    pagina->impostaTestoFoglio("");
    pagina->confermaAbbreviazioni(p);
    EXPECT_TRUE(p->abbreviazioni.isEmpty());
    EXPECT_FALSE(pagina->abbrevia());
}

// The state entries are the last group in the menu and offer only moves that make sense: an
// archived project can only be reactivated.
TEST_F(Pagina, VociDiStato)
{
    const auto ultime = [&] {
        const auto voci = menu();
        // Searching from the end finds the last separator, and base() of that reverse iterator is
        // the entry just after it. The range is therefore the last group without its separator.
        const auto sep = std::find_if(voci.rbegin(), voci.rend(),
                                      [](const VoceMenu& v) { return v.tipo == VoceMenu::Tipo::separatore; });
        return titoli(std::vector<VoceMenu>(sep.base(), voci.end()));
    };
    EXPECT_EQ(ultime(), (std::vector<QString>{"Metti in pausa", "Archivia"}));
    trova(menu(), "Metti in pausa")->azione();
    EXPECT_EQ(p->stato(), StatoProgetto::inPausa);
    EXPECT_EQ(ultime(), (std::vector<QString>{"Riattiva", "Archivia"}));
    trova(menu(), "Archivia")->azione();
    EXPECT_EQ(ultime(), (std::vector<QString>{"Riattiva"}));
    trova(menu(), "Riattiva")->azione();
    EXPECT_EQ(p->stato(), StatoProgetto::attivo);
}

// The ticked colour is found without regard to case, as the first one is stored in lower case
// here. A colour outside the palette adds a ticked "Altro" at the end, which goes away once a
// palette colour is chosen.
TEST_F(Pagina, ColoreDentroEFuoriDallaTavolozza)
{
    const QString primo = Tavolozza::colori().front().hex;
    dati.archivio->modificaProgetto(p, std::nullopt, std::nullopt, primo.toLower());
    // Copies the submenu, since the menu it comes from is gone after this line.
    auto colori = trova(menu(), "Colore")->voci;
    EXPECT_EQ(colori.size(), Tavolozza::colori().size()) << "no Altro";
    EXPECT_EQ(segnata(colori), Tavolozza::colori().front().nome);

    dati.archivio->modificaProgetto(p, std::nullopt, std::nullopt, "#123abc");
    colori = trova(menu(), "Colore")->voci;
    EXPECT_EQ(colori.back().titolo, "Altro");
    EXPECT_EQ(segnata(colori), "Altro");
    colori[1].azione();
    // Colours are stored in upper case, however the palette writes them.
    EXPECT_EQ(p->coloreHex, Tavolozza::colori()[1].hex.toUpper());
    colori = trova(menu(), "Colore")->voci;
    EXPECT_FALSE(trova(colori, "Altro"));
    EXPECT_EQ(segnata(colori), Tavolozza::colori()[1].nome);
}

// The job type stays on the project while the tools are off, but nothing of it may show: no type
// entry, no templates, no job section.
TEST_F(Pagina, StrumentiSpentiNienteTipoNeModelli)
{
    dati.archivio->impostaTipo(p, TipoLavoro::foto);
    EXPECT_FALSE(trova(menu(), "Tipo"));
    EXPECT_FALSE(trova(menu(), "Aggiungi le fasi di un modello"));
    EXPECT_FALSE(trova(menu(), "Salva come modello…"));
    EXPECT_FALSE(pagina->conLavoro(*p));
}

// The tools make the type entry appear, while the template entries also need the project to be a
// photo or video job. The same menu is therefore checked before and after the type is set.
TEST_F(Pagina, TipoEModelliConGliStrumenti)
{
    dati.vista->impostaStrumentiFotoVideo(true);
    auto tipo = trova(menu(), "Tipo")->voci;
    EXPECT_EQ(titoli(tipo), (std::vector<QString>{"Progetto normale", "Lavoro Foto", "Lavoro Video"}));
    EXPECT_EQ(segnata(tipo), "Progetto normale");
    EXPECT_FALSE(trova(menu(), "Aggiungi le fasi di un modello"));
    EXPECT_FALSE(trova(menu(), "Salva come modello…"));

    tipo[1].azione();
    EXPECT_EQ(p->tipo(), TipoLavoro::foto);
    EXPECT_TRUE(pagina->conLavoro(*p));
    EXPECT_EQ(segnata(trova(menu(), "Tipo")->voci), "Lavoro Foto");
    const auto modelli = trova(menu(), "Aggiungi le fasi di un modello")->voci;
    // The expected titles are read from the built-in templates for the current language, so the
    // test holds in any of them.
    std::vector<QString> attesi;
    for (const auto& m : ModelliDiPartenza::per(TipoLavoro::foto, LinguaModelli::corrente()))
        attesi.push_back(m.nome);
    EXPECT_EQ(titoli(modelli), attesi) << "no divider without templates of one's own";
    EXPECT_TRUE(trova(menu(), "Salva come modello…")->abilitata);

    // The template's phases are added to the tasks already there, so the count has to grow from
    // this starting value.
    const std::size_t prima = p->compitiLetti().size();
    modelli.front().azione();
    EXPECT_GT(p->compitiLetti().size(), prima);
}

// A job without tasks has nothing to save, so its entry is there but disabled. p has the one task
// made by the fixture, which is enough to enable it.
TEST_F(Pagina, SalvaComeModelloDisabilitatoSenzaTaskEModelliMiei)
{
    dati.vista->impostaStrumentiFotoVideo(true);
    auto vuoto = dati.archivio->nuovoProgetto("Vuoto", {}, "#2F7DE1", TipoLavoro::video);
    EXPECT_FALSE(trova(pagina->menuProgetto(vuoto), "Salva come modello…")->abilitata);

    dati.archivio->impostaTipo(p, TipoLavoro::foto);
    trova(menu(), "Salva come modello…")->azione();
    EXPECT_TRUE(pagina->salvaModello());
    EXPECT_EQ(pagina->testoFoglio(), "");
    // A template name of nothing but white space, line breaks included, keeps the button disabled.
    for (const QString& blank : {QString(), QString(" \t"), QString("\n\n")}) {
        pagina->impostaTestoFoglio(blank);
        EXPECT_FALSE(pagina->salvaModelloAbilitato()) << blank.toStdString();
    }
    pagina->impostaTestoFoglio("Il mio");
    EXPECT_TRUE(pagina->salvaModelloAbilitato());
    pagina->confermaModello(p);
    EXPECT_FALSE(pagina->salvaModello());
    ASSERT_EQ(dati.vista->modelliMiei().size(), 1U);
    EXPECT_EQ(dati.vista->modelliMiei().front().nome, "Il mio");

    const auto modelli = trova(pagina->menuProgetto(vuoto), "Aggiungi le fasi di un modello")->voci;
    ASSERT_GE(modelli.size(), 2U);
    // One's own templates come after the built-in ones, with a separator between. With a single
    // one saved, the separator is the last entry but one.
    EXPECT_EQ(modelli[modelli.size() - 2].tipo, VoceMenu::Tipo::separatore);
    EXPECT_EQ(modelli.back().titolo, "Il mio") << "a photo job's template offered for a video job too";
}

// Without the service the sharing entries stay visible but disabled, and calling condividi()
// directly does nothing either. For a project already shared, the list's name and the way to the
// lists page remain, while stopping is disabled.
TEST_F(Pagina, SenzaServizioLeAzioniDiCondivisioneSonoSpente)
{
    ASSERT_FALSE(dati.condivisione);
    EXPECT_FALSE(trova(menu(), "Condividi con altre persone…")->abilitata);
    pagina->condividi(p);
    EXPECT_FALSE(pagina->condivisioneInCorso());

    // The list's name and id are set by hand, as if the project had been shared earlier, because
    // no service is there to do it.
    p->elencoCondiviso = "Kolva · Matrimonio";
    p->elencoCondivisoID = "x";
    const auto voci = menu();
    EXPECT_TRUE(trova(voci, "Condiviso in Promemoria: «Kolva · Matrimonio»"));
    EXPECT_EQ(trova(voci, "Condiviso in Promemoria: «Kolva · Matrimonio»")->tipo, VoceMenu::Tipo::testo);
    EXPECT_TRUE(trova(voci, "Apri la pagina Elenchi")->abilitata);
    EXPECT_FALSE(trova(voci, "Smetti di condividere…")->abilitata);
    EXPECT_FALSE(trova(voci, "Condividi con altre persone…"));
}

// A mirror list is made for the phone, not for other people. The menu words it differently and
// still offers sharing, in the entry right after.
TEST_F(Pagina, SpecchioMostraIlSuoElenco)
{
    p->elencoCondiviso = "Kolva · Matrimonio";
    p->elencoCondivisoID = "x";
    p->elencoSpecchio = true;
    const auto voci = titoli(menu());
    const auto testo = std::find(voci.begin(), voci.end(), "Elenco per il telefono: «Kolva · Matrimonio»");
    ASSERT_NE(testo, voci.end());
    EXPECT_EQ(*(testo + 1), "Condividi con altre persone…");
}

// Goes through sharing from start to end: the request runs in the background, the page then names
// the new list until the message is closed, and the project counts as shared. Stopping takes two
// steps, as the menu entry only asks the question and confermaStop() does the work.
TEST_F(Pagina, CondivisioneRiuscita)
{
    conCondivisione();
    trova(menu(), "Condividi con altre persone…")->azione();
    // The name appears once the request has finished, so waiting for it makes the checks below
    // meaningful.
    EXPECT_TRUE(finche([&] { return pagina->elencoCreato().has_value(); }));
    EXPECT_EQ(pagina->elencoCreato(), "Kolva · Matrimonio");
    EXPECT_TRUE(pagina->messaggioCreato().contains("«Kolva · Matrimonio»"));
    EXPECT_TRUE(p->condiviso());
    EXPECT_FALSE(pagina->condivisioneInCorso());
    pagina->chiudiCreato();
    EXPECT_FALSE(pagina->elencoCreato());

    const auto voci = menu();
    trova(voci, "Smetti di condividere…")->azione();
    EXPECT_TRUE(pagina->chiediStop());
    EXPECT_EQ(ModelloDettaglioProgetto::titoloStop(*p), "Smettere di condividere «Matrimonio»?");
    EXPECT_TRUE(ModelloDettaglioProgetto::messaggioStop(*p).contains("«Kolva · Matrimonio»"));
    pagina->confermaStop(p);
    EXPECT_FALSE(pagina->chiediStop());
    EXPECT_FALSE(p->conElenco());
}

// The creation of the list is made to fail. The page must show a sentence, stop reporting work in
// progress and leave the project unshared, so that sharing can be tried again.
TEST_F(Pagina, CondivisioneNonRiuscitaMostraLaFraseComE)
{
    conCondivisione().guasti.insert("creaElencoNuovo");
    pagina->condividi(p);
    EXPECT_TRUE(finche([&] { return pagina->erroreCondivisione().has_value(); }));
    EXPECT_FALSE(pagina->erroreCondivisione()->isEmpty());
    EXPECT_FALSE(pagina->condivisioneInCorso());
    EXPECT_FALSE(p->condiviso());
    pagina->chiudiErrore();
    EXPECT_FALSE(pagina->erroreCondivisione());
}

TEST_F(Pagina, UnaSecondaRichiestaMentreLaPrimaCorreNonFaNiente)
{
    auto& elenchiProva = conCondivisione();
    // From here the list database holds the request midway, and trattenuta tells when it has got
    // there. That gives the test a moment at which the first request is surely still running.
    elenchiProva.trattieni = true;
    pagina->condividi(p);
    ASSERT_TRUE(finche([&] { return elenchiProva.trattenuta; }));
    EXPECT_TRUE(pagina->condivisioneInCorso());
    // The entry may be missing or disabled while the request runs; either is accepted, as long as
    // it cannot be used.
    EXPECT_FALSE(trova(menu(), "Condividi con altre persone…")
                 && trova(menu(), "Condividi con altre persone…")->abilitata);
    // Counted while the first request is held. A list made by the second would push the number up
    // after the release.
    const int elenchiPrima = int(elenchiProva.tuttiGliElenchi().size());
    pagina->condividi(p);
    elenchiProva.rilascia();
    EXPECT_TRUE(finche([&] { return pagina->elencoCreato().has_value(); }));
    EXPECT_EQ(int(elenchiProva.tuttiGliElenchi().size()), elenchiPrima) << "one list only";
}

// The answer arrives when the page no longer exists, so it must not touch it. The request belongs
// to the service, and the project ends up shared all the same.
TEST_F(Pagina, LaPaginaChiusaPrimaDellaFineNonRiceveNiente)
{
    auto& elenchiProva = conCondivisione();
    elenchiProva.trattieni = true;
    pagina->condividi(p);
    ASSERT_TRUE(finche([&] { return elenchiProva.trattenuta; }));
    pagina.reset();
    elenchiProva.rilascia();
    // With the page gone, the service itself is the only place left to see when the work is over.
    EXPECT_TRUE(finche([&] { return !dati.condivisione->lavoroInCorso(); }));
    EXPECT_TRUE(p->condiviso()) << "the request itself went through";
}

} // namespace
