/*
 * Checks the row shown for a task that is waiting on someone: how many days it has waited, when
 * the reminder action appears, and how the wait and the due date read. The first tests build a
 * task view by hand, pair it with a fixed current time and the Rome calendar, and compare the
 * resulting numbers and texts. The last two use the row's callbacks, one writing to a test
 * archive, the other leaving the archive callback unset. The row works from the view it was given,
 * so after a write a new view and a new row are needed to see the change.
 */
#include "Zelbrani/ModelliVista/ModelloRigaAttesa.h"

#include "Supporto/ArchivioProva.h"

#include <QTimeZone>

namespace {

const Calendario& roma()
{
    // Built on the first call and then shared, so no time zone is looked up during static
    // initialisation.
    static const Calendario calendario{QTimeZone("Europe/Rome")};
    return calendario;
}

QDateTime aRoma(int mese, int giorno, int ora, int minuto = 0)
{
    // The arguments are Rome wall-clock time in 2026 and the result is UTC, so cases near midnight
    // test the Rome day boundary: 8 March 23:50 becomes 22:50 UTC.
    return QDateTime(QDate(2026, mese, giorno), QTime(ora, minuto), QTimeZone("Europe/Rome")).toUTC();
}

CompitoVista inAttesa(const QDateTime& dal, const QString& da = "Anna")
{
    // Values are matched to fields by position, so a field added to or moved within CompitoVista
    // must be mirrored here.
    return CompitoVista{QUuid::createUuid(),
                        "Conferma location",
                        QUuid::createUuid(),
                        0,
                        std::nullopt,
                        false,
                        aRoma(1, 1, 9),
                        0,
                        {},
                        std::nullopt,
                        dal,
                        da,
                        {},
                        std::nullopt,
                        0,
                        {},
                        0,
                        0};
}

ModelloRigaAttesa riga(const CompitoVista& c, const QDateTime& adesso, bool strumenti = false, int pagamenti = 30,
                       AzioniRigaAttesa azioni = {})
{
    return ModelloRigaAttesa(DatiRigaAttesa{c, std::nullopt, adesso, strumenti, pagamenti}, std::move(azioni), roma());
}

} // namespace

// The threshold is 5 days unless the task is a payment and the tools are on; then its own value
// applies, or the preference when that value is 0. Days are counted by calendar date: 8 March
// 23:50 to 13 March 10:00 is under four and a half days elapsed but counts as 5, which reaches the
// threshold and shows the action. A start in the future gives 0, not a negative count.
TEST(ModelloRigaAttesa, LaSogliaEIlGiornoDelSollecito)
{
    const QDateTime adesso = aRoma(3, 13, 10);
    struct Caso {
        const char* nome;
        std::optional<RuoloFattura> ruolo;
        int propri;
        bool strumenti;
        QDateTime dal;
        QDateTime quando;
        int soglia;
        int giorni;
        bool menu;
    };
    const std::vector<Caso> casi{
        {"ordinario il quarto giorno", std::nullopt, 0, false, aRoma(3, 9, 18), adesso, 5, 4, false},
        {"ordinario il quinto giorno", std::nullopt, 0, false, aRoma(3, 8, 23, 50), adesso, 5, 5, true},
        {"ordinario con gli strumenti", std::nullopt, 14, true, aRoma(3, 8, 9), adesso, 5, 5, true},
        {"pagamento, soglia dalle preferenze, il giorno prima", RuoloFattura::pagamento, 0, true, aRoma(2, 12, 9),
         adesso, 30, 29, false},
        {"pagamento, soglia dalle preferenze, raggiunta", RuoloFattura::pagamento, 0, true, aRoma(2, 11, 9), adesso, 30,
         30, true},
        {"pagamento con soglia propria, il giorno prima", RuoloFattura::pagamento, 14, true, aRoma(2, 28, 9), adesso,
         14, 13, false},
        {"pagamento con soglia propria, raggiunta", RuoloFattura::pagamento, 14, true, aRoma(2, 27, 9), adesso, 14, 14,
         true},
        {"pagamento senza strumenti", RuoloFattura::pagamento, 14, false, aRoma(3, 8, 9), adesso, 5, 5, true},
        {"fattura con gli strumenti", RuoloFattura::fattura, 14, true, aRoma(3, 9, 9), adesso, 5, 4, false},
        // Summer time starts on 29 March: 4 days and 23 hours are 5 calendar days.
        {"ora legale, raggiunta", std::nullopt, 0, false, aRoma(3, 28, 10, 30), aRoma(4, 2, 10), 5, 5, true},
        {"ora legale, il giorno prima", std::nullopt, 0, false, aRoma(3, 29, 0, 30), aRoma(4, 2, 23, 59), 5, 4, false},
        {"iniziata nel futuro", std::nullopt, 0, false, adesso.addDays(2), adesso, 5, 0, false},
    };
    for (const auto& caso : casi) {
        auto c = inAttesa(caso.dal);
        c.ruolo = caso.ruolo;
        // Some cases set a threshold that must be ignored: 14 on an ordinary task or an invoice
        // still gives 5.
        c.sollecitoGiorni = caso.propri;
        const auto m = riga(c, caso.quando, caso.strumenti);
        EXPECT_EQ(m.soglia(), caso.soglia) << caso.nome;
        EXPECT_EQ(m.giorni(), caso.giorni) << caso.nome;
        EXPECT_EQ(m.mostraSollecito(), caso.menu) << caso.nome;
    }
}

TEST(ModelloRigaAttesa, LaPreferenzaDeiPagamentiCambiaLaSoglia)
{
    // From 27 February to 13 March is 14 days, so a preference of 14 instead of 30 is enough to
    // show the action. The task's own threshold stays 0, otherwise the preference would not be
    // consulted.
    auto c = inAttesa(aRoma(2, 27, 9));
    c.ruolo = RuoloFattura::pagamento;
    EXPECT_EQ(riga(c, aRoma(3, 13, 10), true, 14).soglia(), 14);
    EXPECT_TRUE(riga(c, aRoma(3, 13, 10), true, 14).mostraSollecito());
    EXPECT_EQ(riga(c, aRoma(3, 13, 10), true, 14).suggerimentoSollecito(),
              "Aspetti da 14 giorni o più: «Ho sollecitato» fa ripartire il conteggio da oggi");
}

TEST(ModelloRigaAttesa, ChiSiAspettaEDaQuando)
{
    const QDateTime adesso = aRoma(3, 13, 10);
    EXPECT_EQ(riga(inAttesa(aRoma(3, 8, 9)), adesso).testoAttesa(), "Anna · da 5 giorni");
    // A name made of blanks counts as no name, and the separator goes with it. The wait began only
    // 12 hours earlier, but on the previous date, so it reads as yesterday.
    EXPECT_EQ(riga(inAttesa(aRoma(3, 12, 22), "  "), adesso).testoAttesa(), "da ieri");
    EXPECT_EQ(riga(inAttesa(aRoma(3, 13, 8), ""), adesso).testoAttesa(), "da oggi");
    // A wait with no start counts from now.
    auto senzaData = inAttesa(aRoma(3, 1, 9));
    senzaData.attesaDal.reset();
    EXPECT_EQ(riga(senzaData, adesso).giorni(), 0);
    EXPECT_FALSE(riga(senzaData, adesso).mostraSollecito());
}

TEST(ModelloRigaAttesa, LaScadenzaDiceScadutaSoloInRitardo)
{
    const QDateTime adesso = aRoma(3, 13, 10);
    struct Caso {
        const char* nome;
        std::optional<QDateTime> scadenza;
        bool haOra;
        QString atteso;
    };
    // A due date without a time shows no hour, although the stored value here is noon. With haOra
    // true the time decides within the day: at 10:00, 08:15 is overdue and 18:00 is not.
    const std::vector<Caso> casi{
        {"nessuna", std::nullopt, false, ""},
        {"solo data, ieri", aRoma(3, 12, 12), false, "scaduta ieri"},
        {"solo data, oggi", aRoma(3, 13, 12), false, "oggi"},
        {"con ora, passata oggi", aRoma(3, 13, 8, 15), true, "scaduta oggi 08:15"},
        {"con ora, più tardi oggi", aRoma(3, 13, 18), true, "oggi 18:00"},
        {"con ora, domani", aRoma(3, 14, 9, 5), true, "domani 09:05"},
    };
    for (const auto& caso : casi) {
        auto c = inAttesa(aRoma(3, 10, 9));
        c.scadenza = caso.scadenza;
        c.haOra = caso.haOra;
        EXPECT_EQ(riga(c, adesso).etichettaScadenza(), caso.atteso) << caso.nome;
    }
}

class RigaAttesaArchivio : public ArchivioProva { };

TEST_F(RigaAttesaArchivio, HoSollecitatoFaRipartireIlConteggio)
{
    const auto p = progetto("Matrimonio");
    const auto c = compito("Conferma location", p);
    c->aspettoDal = adesso.addDays(-9);
    c->aspettoDa = "Anna";
    salva();
    AzioniRigaAttesa azioni;
    azioni.riga.archivio = [this] { return &archivio; };
    const auto vista = inAttesa(*c->aspettoDal);
    auto prima = vista;
    // inAttesa makes a random id, so the stored task's id has to replace it or the row would point
    // at no task in the archive.
    prima.id = c->id;
    const auto m = riga(prima, adesso, false, 30, azioni);
    ASSERT_TRUE(m.mostraSollecito());
    m.hoSollecitato();
    // The start moves to the current time and is not cleared: the task goes on waiting for Anna,
    // counting from day 0.
    ASSERT_EQ(c->aspettoDal, adesso);
    auto dopo = prima;
    dopo.attesaDal = c->aspettoDal;
    const auto nuova = riga(dopo, adesso, false, 30, azioni);
    EXPECT_FALSE(nuova.mostraSollecito());
    EXPECT_EQ(nuova.testoAttesa(), "Anna · da oggi");

    // The older row still works although its view holds the old start, because the action changes
    // the stored task.
    m.nonAspettoPiu();
    EXPECT_FALSE(c->aspettoDal.has_value());
    EXPECT_FALSE(archivio.inAttesa(c->id));
}

TEST_F(RigaAttesaArchivio, ApriPassaIlCompitoESenzaArchivioNonSuccedeNulla)
{
    std::optional<QUuid> aperto;
    AzioniRigaAttesa azioni;
    azioni.apri = [&](const CompitoVista& v) { aperto = v.id; };
    const auto vista = inAttesa(adesso.addDays(-9));
    const auto m = riga(vista, adesso, false, 30, azioni);
    // No archive callback is set, so both calls have to return without effect. Opening depends on
    // its own callback and still works.
    m.hoSollecitato();
    m.nonAspettoPiu();
    m.apri();
    EXPECT_EQ(aperto, vista.id);
}
