/*
 * Checks the model's entities on their own and through a persistence container: default values,
 * properties derived from raw text or from several fields, and the link between tasks and
 * projects. The longest test fills every kind of entity, saves to disk, closes the container and
 * compares what a second container reads back. Raw text fields hold what is stored, and the typed
 * getters interpret it, so several tests write odd raw text and look at the getter.
 */
#include "ZelbraniKit/Modello/Compito.h"
#include "ZelbraniKit/Modello/Contenitori.h"
#include "ZelbraniKit/Modello/Kit.h"
#include "ZelbraniKit/Modello/Progetto.h"
#include "ZelbraniKit/Modello/Provenienza.h"
#include "ZelbraniKit/Modello/VoceDaSmistare.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QDateTime ms(qint64 v)
{
    return QDateTime::fromMSecsSinceEpoch(v, Qt::UTC);
}

// Accepts a difference of under five seconds either way, because default timestamps are taken when
// the object is built, shortly before the check.
bool adesso(const QDateTime& t)
{
    return std::llabs(t.msecsTo(QDateTime::currentDateTimeUtc())) < 5000;
}

} // namespace

TEST(Modello, ValoriPredefiniti)
{
    Progetto p;
    EXPECT_FALSE(p.id.isNull());
    EXPECT_EQ(p.nome, "");
    EXPECT_EQ(p.coloreHex, "#2F7DE1");
    EXPECT_EQ(p.posto, 0);
    EXPECT_EQ(p.statoRaw, "attivo");
    EXPECT_TRUE(p.abbreviazioni.isEmpty());
    EXPECT_TRUE(p.condivisiDaTogliere.isEmpty());
    EXPECT_FALSE(p.conElenco());
    // Joined with "or", so the check fails if even one of these optional fields starts with a
    // value.
    EXPECT_FALSE(p.riprese || p.consegna || p.eventoRiprese || p.eventoConsegna);
    EXPECT_TRUE(p.compiti().empty());
    EXPECT_EQ(p.tipoRaw, "");

    Compito c;
    EXPECT_FALSE(c.id.isNull());
    EXPECT_NE(c.id, Compito().id);
    EXPECT_EQ(c.provenienzaRaw, "mac");
    EXPECT_TRUE(adesso(c.creatoIl));
    EXPECT_FALSE(c.scadenza || c.fattoIl || c.eventoCalendarioID || c.promemoriaID || c.condivisoID || c.aspettoDal);
    EXPECT_FALSE(c.haOra || c.fatto || c.chiusaDaChecklist);
    EXPECT_EQ(c.ordineManuale + c.relativoGiorni + c.sollecitoGiorni, 0);
    EXPECT_EQ(c.progetto(), nullptr);

    VoceDaSmistare v;
    EXPECT_EQ(v.testo, "");
    EXPECT_EQ(v.provenienzaRaw, "mac");
    EXPECT_TRUE(adesso(v.arrivataIl));
    EXPECT_FALSE(v.smistata || v.promemoriaID || v.smistataIl || v.scadenzaPromemoria || v.scadenzaPromemoriaHaOra);

    Kit k;
    EXPECT_EQ(k.nome, "");
    EXPECT_EQ(k.vociJSON, "");
    EXPECT_EQ(k.posto, 0);
    EXPECT_TRUE(adesso(k.creatoIl));
}

TEST(Modello, ElencoSpecchioContaSoloConUnElenco)
{
    struct Caso {
        QString id;
        bool specchio, conElenco, eSpecchio, condiviso;
    };
    // The mirror flag counts only together with a list id. With an empty id all three answers are
    // false whatever the flag says; with "E1" the project is either a mirror or shared, not both.
    for (const auto& c : {Caso{"", true, false, false, false}, Caso{"", false, false, false, false},
                          Caso{"E1", false, true, false, true}, Caso{"E1", true, true, true, false}}) {
        Progetto p;
        p.elencoCondivisoID = c.id;
        p.elencoSpecchio = c.specchio;
        EXPECT_EQ(p.conElenco(), c.conElenco);
        EXPECT_EQ(p.specchio(), c.eSpecchio);
        EXPECT_EQ(p.condiviso(), c.condiviso);
    }
}

TEST(Modello, InAttesa)
{
    Compito c;
    EXPECT_FALSE(c.inAttesa());
    // A date thirty days ahead still counts: waiting depends on the date being set, not on it
    // having passed.
    c.aspettoDal = QDateTime::currentDateTimeUtc().addDays(30);
    EXPECT_TRUE(c.inAttesa());
    // Completion wins over waiting, even though the waiting date is still there.
    c.fatto = true;
    EXPECT_FALSE(c.inAttesa());
}

TEST(Modello, Provenienza)
{
    EXPECT_EQ(provenienzaOMac("iphone"), Provenienza::iphone);
    EXPECT_EQ(provenienzaOMac("promemoria"), Provenienza::promemoria);
    // Unknown text, including a different case such as "iPhone", falls back to mac. The plain
    // daRaw below gives no value instead, so the fallback belongs to provenienzaOMac.
    for (const char* t : {"", "Mac", "iPhone", "altro"})
        EXPECT_EQ(provenienzaOMac(t), Provenienza::mac) << t;
    EXPECT_FALSE(daRaw<Provenienza>("IPHONE"));
}

TEST(Modello, OgniEntitaTornaUgualeDalDisco)
{
    QTemporaryDir cartella;
    const QString file = cartella.filePath("Zelbrani.store");
    // These plain copies outlive the first container and serve as the expected values after the
    // second one has read the file.
    DatiProgetto progetto;
    DatiCompito compito;
    DatiVoceDaSmistare voce;
    DatiKit kit;
    {
        // The first container is destroyed at the end of this block, so the later reads cannot be
        // served from its objects.
        auto c = contenitoreSuDisco(file);
        auto& ctx = c->contesto();
        auto p = std::make_shared<Progetto>();
        ctx.inserisci(p);
        p->nome = "Matrimonio «Villa»";
        p->abbreviazioni = {"mv", "villa"};
        p->coloreHex = "#123456";
        p->posto = 3;
        p->statoRaw = "inPausa";
        p->elencoCondiviso = "Kolva · Matrimonio";
        p->elencoCondivisoID = "ELENCO-1";
        p->condivisiDaTogliere = {"R1", "R2"};
        p->elencoSpecchio = true;
        p->tipoRaw = "video";
        p->riprese = ms(1780000000000);
        // The odd half second, like the single milliseconds further down, shows up any rounding of
        // dates to whole seconds.
        p->consegna = ms(1790000000500);
        p->eventoRiprese = "EV-R";
        // An empty text in an optional field differs from no value, and the comparison after
        // reloading tells them apart.
        p->eventoConsegna = "";
        // Copies just the data part of the entity. It must come after the last assignment, or the
        // expected values would lack the later fields.
        progetto = *p;

        auto t = std::make_shared<Compito>();
        ctx.inserisci(t);
        t->impostaProgetto(p);
        t->titolo = "Montaggio";
        t->scadenza = ms(1781000000000);
        t->haOra = true;
        t->nota = "nota\nsu due righe";
        t->fatto = true;
        t->fattoIl = ms(1782000000001);
        t->creatoIl = ms(1700000000999);
        t->provenienzaRaw = "promemoria";
        t->ordineManuale = -7;
        t->eventoCalendarioID = "EV";
        t->promemoriaID = "";
        t->condivisoID = "C1";
        t->condivisoFirma = "firma";
        t->coloreRaw = "blu";
        t->aspettoDal = ms(1700000000000);
        t->aspettoDa = "Luca";
        t->relativoA = "consegna";
        t->relativoGiorni = -3;
        t->ruoloRaw = "fattura";
        t->sollecitoGiorni = 14;
        t->mailURL = "message:%3Cabc%40x%3E";
        t->collegatoID = "ALTRO";
        t->checklistJSON = "[]";
        t->kitCollegatiRaw = "A,B";
        t->chiusaDaChecklist = true;
        compito = *t;

        auto v = std::make_shared<VoceDaSmistare>();
        ctx.inserisci(v);
        v->testo = "chiamare il fotografo";
        v->provenienzaRaw = "iphone";
        v->arrivataIl = ms(1760000000000);
        v->promemoriaID = "P1";
        v->smistata = true;
        v->smistataIl = ms(1760000001000);
        v->scadenzaPromemoria = ms(1760100000000);
        v->scadenzaPromemoriaHaOra = true;
        voce = *v;

        auto k = std::make_shared<Kit>();
        ctx.inserisci(k);
        k->nome = "Borsa";
        k->vociJSON = R"([{"id":"X","testo":"batterie"}])";
        k->posto = 2;
        k->creatoIl = ms(1650000000000);
        kit = *k;
        ctx.salva();
    }
    auto c = contenitoreSuDisco(file);
    auto& ctx = c->contesto();
    const auto progetti = ctx.tutti<Progetto>();
    const auto compiti = ctx.tutti<Compito>();
    const auto voci = ctx.tutti<VoceDaSmistare>();
    const auto kits = ctx.tutti<Kit>();
    // The counts must stop the test when wrong, because the lines below read element 0 of each
    // list.
    ASSERT_EQ(progetti.size(), 1u);
    ASSERT_EQ(compiti.size(), 1u);
    ASSERT_EQ(voci.size(), 1u);
    ASSERT_EQ(kits.size(), 1u);
    // The cast picks the comparison of the stored data, so every field that comparison covers is
    // checked in one go.
    EXPECT_TRUE(static_cast<const DatiProgetto&>(*progetti[0]) == progetto);
    EXPECT_TRUE(static_cast<const DatiCompito&>(*compiti[0]) == compito);
    EXPECT_TRUE(static_cast<const DatiVoceDaSmistare&>(*voci[0]) == voce);
    EXPECT_TRUE(static_cast<const DatiKit&>(*kits[0]) == kit);
    // The link is checked from both ends, and by pointer: the task must lead to the same project
    // object that the query returned.
    EXPECT_EQ(compiti[0]->progetto(), progetti[0]);
    EXPECT_EQ(progetti[0]->compiti().size(), 1u);
}

TEST(Modello, SpostareUnCompitoTraProgetti)
{
    auto c = contenitoreInMemoria();
    auto& ctx = c->contesto();
    auto a = std::make_shared<Progetto>();
    auto b = std::make_shared<Progetto>();
    auto t = std::make_shared<Compito>();
    ctx.inserisci(a);
    ctx.inserisci(b);
    ctx.inserisci(t);
    t->impostaProgetto(a);
    ctx.salva();
    t->impostaProgetto(b);
    // Both projects' lists must follow the move at once, before another save.
    EXPECT_TRUE(a->compiti().empty());
    ASSERT_EQ(b->compiti().size(), 1u);
    EXPECT_EQ(b->compiti()[0], t);
    // Deleting the task must also take it out of its project's list without waiting for a save.
    ctx.cancella(t);
    EXPECT_TRUE(b->compiti().empty());
}

TEST(Modello, IContenitoriInMemoriaSonoIndipendenti)
{
    auto uno = contenitoreInMemoria();
    uno->contesto().inserisci(std::make_shared<Kit>());
    uno->contesto().salva();
    EXPECT_EQ(uno->contesto().tutti<Kit>().size(), 1u);
    // A container made after the first one's save must start empty, so the in-memory stores share
    // no data.
    EXPECT_TRUE(contenitoreInMemoria()->contesto().tutti<Kit>().empty());
}

TEST(Modello, StatoTipoEColoreDaTesto)
{
    Progetto p;
    // Text that is not an exact state, the empty one included, reads as attivo, so a project has a
    // state in any case.
    for (const char* t : {"Attivo", "archiviata", ""}) {
        p.statoRaw = t;
        EXPECT_EQ(p.stato(), StatoProgetto::attivo) << t;
    }
    p.statoRaw = "inPausa";
    EXPECT_EQ(p.stato(), StatoProgetto::inPausa);
    p.impostaStato(StatoProgetto::archiviato);
    EXPECT_EQ(p.statoRaw, "archiviato");

    // Type and colour have no such fallback: "Foto" with a capital gives no type, and "Rosso"
    // below gives no colour.
    p.tipoRaw = "Foto";
    EXPECT_FALSE(p.tipo());
    p.impostaTipo(TipoLavoro::video);
    EXPECT_EQ(p.tipoRaw, "video");
    // Setting no value stores empty text, the same as the default of a new project.
    p.impostaTipo(std::nullopt);
    EXPECT_EQ(p.tipoRaw, "");

    Compito c;
    c.coloreRaw = "Rosso";
    EXPECT_FALSE(c.colore());
    c.impostaColore(ColoreEtichetta::verde);
    EXPECT_EQ(c.coloreRaw, "verde");
    EXPECT_EQ(c.colore(), ColoreEtichetta::verde);
    c.impostaColore(std::nullopt);
    EXPECT_EQ(c.coloreRaw, "");
}
