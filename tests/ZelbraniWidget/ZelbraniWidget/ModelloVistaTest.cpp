/*
 * Builds widget models from hand-made snapshots and compares them field by field, with no widget
 * drawn. The fixture turns a snapshot into an entry, passes it to ModelloVista::da with a fixed
 * clock, time zone and locale, and hands back the part the tests read. Tables of cases then vary
 * the family, the number of projects, the deadline or the colour text. The expectations place the
 * fixed present on 10 June 2026, between 09:00 and 15:05, and words such as ieri or domani are
 * counted from there unless a test passes another date.
 */
#include "ZelbraniWidget/Supporto/DintorniProva.h"

#include "ZelbraniWidget/ZelbraniWidget/Formato.h"
#include "ZelbraniWidget/ZelbraniWidget/ModelloVista.h"

namespace {

using ModelloVista::Tinta;
using widgethost::Famiglia;

class ModelloVistaTest : public DintorniProva {
protected:
    // The entry's date is separate from the time stored in the snapshot, so data can show an old
    // snapshot at a later moment; without it the entry is dated adesso.
    ModelloVista::Widget modello(const Istantanea& ist, Famiglia famiglia, std::optional<QDateTime> data = {}) const
    {
        return ModelloVista::da(Voce(data.value_or(adesso), ist), famiglia, Calendario(fuso), locale);
    }

    // Reads the optional without a check, so it suits entries that carry a snapshot and not a
    // message. It returns by value because the model is a temporary that ends with this statement.
    ModelloVista::Istantanea vista(const Istantanea& ist, Famiglia famiglia, std::optional<QDateTime> data = {}) const
    {
        return *modello(ist, famiglia, data).istantanea;
    }

    // Gives quanti projects named 0, 1, 2 and so on, each with an undated task, plus one project
    // with no next task, so the list is one longer than quanti.
    Istantanea conProgetti(int quanti, qint64 inAttesa = 0) const
    {
        Istantanea ist{adesso, std::nullopt, {}, 0, 0, inAttesa};
        for (int i = 0; i < quanti; ++i)
            ist.progetti.append(progetto(QString::number(i), compito("C" + QString::number(i), std::nullopt)));
        // Second place puts it among the projects a widget would show: with five the order is 0,
        // Senza prossima, 1, 2, 3, 4. The minimum covers the empty list, where index 1 would be
        // past the end.
        ist.progetti.insert(std::min<qsizetype>(1, ist.progetti.size()), progetto("Senza prossima", std::nullopt));
        return ist;
    }
};

TEST_F(ModelloVistaTest, messaggioSoltanto)
{
    const auto m = ModelloVista::da(Voce(adesso, QStringLiteral("Apri Kolva per riempire il widget.")),
                                    Famiglia::grande, Calendario(fuso), locale);
    EXPECT_EQ(m.messaggio, "Apri Kolva per riempire il widget.");
    EXPECT_FALSE(m.istantanea.has_value());
}

// Medium stops at two rows and large at four, and only large tells what is left out. The project
// without a next task isn't counted there either: five with a task leave 5 - 4 = 1, hence "un
// altro progetto", though the snapshot holds six.
TEST_F(ModelloVistaTest, righeELineePerFamiglia)
{
    const struct {
        const char* nome;
        Famiglia famiglia;
        int progetti;
        qint64 inAttesa;
        int righe;
        // No value means that the link must be absent, not that its text is blank.
        std::optional<QString> altri;
        std::optional<QString> attesa;
    } casi[] = {
        {"medio con cinque", Famiglia::medio, 5, 3, 2, {}, {}},
        {"grande con sei", Famiglia::grande, 6, 0, 4, "e altri 2 progetti", {}},
        {"grande con cinque", Famiglia::grande, 5, 3, 4, "e un altro progetto", "3 in attesa"},
        {"grande con quattro", Famiglia::grande, 4, 1, 4, {}, "1 in attesa"},
        {"grande vuoto", Famiglia::grande, 0, 0, 0, {}, {}},
        {"medio vuoto", Famiglia::medio, 0, 0, 0, {}, {}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Istantanea ist = conProgetti(caso.progetti, caso.inAttesa);
        const auto v = vista(ist, caso.famiglia);
        const bool grande = caso.famiglia == Famiglia::grande;
        EXPECT_EQ(v.grande, grande);
        EXPECT_EQ(v.spaziatura, grande ? 10 : 6);
        ASSERT_EQ(v.righe.size(), caso.righe);
        // The taskless project is second in the snapshot, so a row made for it would stand here in
        // place of project 1.
        if (caso.righe > 1) {
            EXPECT_EQ(v.righe[1].nome, "1") << "a project without a next task adds no row";
        }
        EXPECT_EQ(v.altri.has_value(), caso.altri.has_value());
        if (caso.altri) {
            EXPECT_EQ(*v.altri, (ModelloVista::Collegamento{*caso.altri, "zelbrani://cruscotto"}));
        }
        EXPECT_EQ(v.inAttesa.has_value(), caso.attesa.has_value());
        if (caso.attesa) {
            EXPECT_EQ(*v.inAttesa, (ModelloVista::Collegamento{*caso.attesa, "zelbrani://cruscotto"}));
        }
        EXPECT_EQ(v.cattura.has_value(), grande);
        if (grande) {
            EXPECT_EQ(*v.cattura,
                      (ModelloVista::Collegamento{QStringLiteral("＋ Scrivi o detta…"), "zelbrani://cattura"}));
        }
        // conProgetti leaves the urgent task unset, so the box shows its empty text even when
        // there are rows.
        EXPECT_EQ(v.adesso.vuoto, "Niente da fare adesso");
    }
}

// The heading gives the state or the day without a time, and the subtitle joins the project and
// the deadline. Past deadlines are red, today and the next few days orange. At seven days the tint
// is secondary again and the month replaces the weekday: 13 June is "sab 13", 17 June is "17 giu".
TEST_F(ModelloVistaTest, riquadroAdessoPerScadenza)
{
    const struct {
        const char* nome;
        std::optional<QDateTime> scadenza;
        // Tells whether the time of day in scadenza counts: noon with false prints just "oggi",
        // 15:05 with true prints "oggi 15:05".
        bool haOra;
        QString intestazione;
        Tinta tinta;
        QString sottotitolo;
    } casi[] = {
        {"senza scadenza", {}, false, "Adesso", Tinta::secondario, "Sito"},
        {"ieri senza ora", roma(2026, 6, 9), false, "Adesso · In ritardo", Tinta::rosso, "Sito · ieri"},
        {"stamattina", roma(2026, 6, 10, 8), true, "Adesso · In ritardo", Tinta::rosso, "Sito · oggi 08:00"},
        {"oggi senza ora", roma(2026, 6, 10, 12), false, "Adesso · Oggi", Tinta::arancione, "Sito · oggi"},
        {"oggi più tardi", roma(2026, 6, 10, 15, 5), true, "Adesso · Oggi", Tinta::arancione, "Sito · oggi 15:05"},
        {"domani", roma(2026, 6, 11), false, "Adesso · domani", Tinta::arancione, "Sito · domani"},
        {"tra tre giorni", roma(2026, 6, 13), false, "Adesso · sab 13", Tinta::arancione, "Sito · sab 13"},
        {"tra sette giorni", roma(2026, 6, 17, 9), true, "Adesso · 17 giu", Tinta::secondario, "Sito · 17 giu 09:00"},
        {"l'anno prossimo", roma(2027, 1, 4), false, "Adesso · 4 gen", Tinta::secondario, "Sito · 4 gen"},
        {"appena prima di mezzanotte", roma(2026, 6, 10, 23, 59, 59), true, "Adesso · Oggi", Tinta::arancione,
         "Sito · oggi 23:59"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // %1 is a marker of QString::arg and %@ the one testoWidget fills, so a title with both
        // shows that typed text isn't taken for a format.
        const RigaCompito r = compito("Titolo %1 %@", caso.scadenza, caso.haOra);
        const auto box = vista(Istantanea{adesso, r, {}, 0, 0, 0}, Famiglia::medio).adesso;
        EXPECT_FALSE(box.vuoto.has_value());
        EXPECT_EQ(box.intestazione, caso.intestazione);
        EXPECT_EQ(box.tintaIntestazione, caso.tinta);
        EXPECT_EQ(box.sottotitolo, caso.sottotitolo);
        EXPECT_EQ(box.titolo, "Titolo %1 %@");
        EXPECT_EQ(
            box.spunta,
            (ModelloVista::Spunta{r.id.toString(QUuid::WithoutBraces).toUpper(), "Segna fatto: Titolo %1 %@", true}));
    }
}

// Pins the limit between near and far: six days ahead is still orange with a weekday, seven is
// secondary with a month. Semibold goes with red and orange in these cases.
TEST_F(ModelloVistaTest, scadenzeDelleRighe)
{
    const struct {
        const char* nome;
        std::optional<QDateTime> scadenza;
        bool haOra;
        QString testo;
        // Differs from testo just where there is no deadline: the dash on screen becomes words
        // that can be spoken.
        QString parlato;
        Tinta tinta;
        bool semigrassetto;
    } casi[] = {
        {"senza scadenza", {}, false, "—", "senza scadenza", Tinta::secondario, false},
        {"due giorni fa", roma(2026, 6, 8), false, "8 giu", "8 giu", Tinta::rosso, true},
        {"ieri", roma(2026, 6, 9), false, "ieri", "ieri", Tinta::rosso, true},
        {"oggi, ora passata", roma(2026, 6, 10, 9), true, "oggi 09:00", "oggi 09:00", Tinta::rosso, true},
        {"tra sei giorni", roma(2026, 6, 16, 18), true, "mar 16 18:00", "mar 16 18:00", Tinta::arancione, true},
        {"tra sette giorni", roma(2026, 6, 17), false, "17 giu", "17 giu", Tinta::secondario, false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const RigaCompito c = compito("C", caso.scadenza, caso.haOra);
        // The colour is padded with spaces, yet the dot must equal the colour parsed from the bare
        // text.
        const RigaProgetto p = progetto("Proj", c, QStringLiteral(" #2E9D57 "));
        const auto righe = vista(Istantanea{adesso, c, {p}, 0, 0, 0}, Famiglia::grande).righe;
        ASSERT_EQ(righe.size(), 1);
        const auto& riga = righe[0];
        EXPECT_EQ(riga.id, p.id);
        EXPECT_EQ(riga.nome, "Proj");
        EXPECT_EQ(riga.titolo, "C");
        EXPECT_EQ(riga.scadenza, caso.testo);
        EXPECT_EQ(riga.scadenzaParlata, caso.parlato);
        EXPECT_EQ(riga.tinta, caso.tinta);
        EXPECT_EQ(riga.semigrassetto, caso.semigrassetto);
        EXPECT_EQ(riga.spunta.grande, false);
        EXPECT_EQ(riga.pallino, Colore::esadecimale("#2E9D57"));
    }
}

TEST_F(ModelloVistaTest, vocheDiMezzanotteDiceOggi)
{
    const RigaCompito c = compito("C", roma(2026, 6, 11, 9), true);
    const Istantanea ist{adesso, c, {progetto("P", c)}, 0, 0, 0};
    EXPECT_EQ(vista(ist, Famiglia::medio).righe[0].scadenza, "domani 09:00");
    // Same snapshot, entry dated 11 June at 00:00. The deadline of 11 June 09:00 goes from
    // "domani" to "oggi" because days are counted from the entry's date, not from the time in the
    // snapshot.
    const auto mezzanotte = vista(ist, Famiglia::medio, roma(2026, 6, 11, 0));
    EXPECT_EQ(mezzanotte.righe[0].scadenza, "oggi 09:00");
    EXPECT_EQ(mezzanotte.adesso.intestazione, "Adesso · Oggi");
}

TEST_F(ModelloVistaTest, pallini)
{
    const Istantanea base{adesso, std::nullopt, {}, 0, 0, 0};
    // The hash is optional, lower case is accepted and outer spaces are ignored.
    for (const char* hex : {"#2F7DE1", "2f7de1", " #2F7DE1 "}) {
        Istantanea ist = base;
        ist.progetti = {progetto("P", compito("C", std::nullopt), hex)};
        // Channels are fractions of 255, so 0x2F gives 47 / 255, about 0.184.
        EXPECT_EQ(vista(ist, Famiglia::medio).righe[0].pallino, (Colore{0x2F / 255.0, 0x7D / 255.0, 0xE1 / 255.0, 1}))
            << hex;
    }
    // Text that isn't six hex digits falls back to grey, be it a stray G, five digits or eight.
    for (const char* hex : {"#2F7DEG", "", "#2F7DE", "#2F7DE1FF"}) {
        Istantanea ist = base;
        ist.progetti = {progetto("P", compito("C", std::nullopt), hex)};
        EXPECT_EQ(vista(ist, Famiglia::medio).righe[0].pallino, Colore::grigio()) << hex;
    }
}

// Among these are locales whose own time format has a 12-hour clock, which must not show through.
// Just the end is compared, since the day part varies with the locale.
TEST_F(ModelloVistaTest, oraSempreA24Ore)
{
    const QDateTime pomeriggio = roma(2026, 6, 13, 15, 5);
    for (const char* luogo : {"en_US", "en_GB", "it_IT", "en_AU"}) {
        const QString testo = Formato::scadenza(pomeriggio, true, adesso, Calendario(fuso), QString::fromLatin1(luogo));
        EXPECT_TRUE(testo.endsWith(" 15:05")) << luogo << ": " << testo.toStdString();
        EXPECT_FALSE(testo.contains("PM")) << luogo;
    }
    // The hour keeps its leading zero, and "oggi" stays Italian under en_US: the locale argument
    // doesn't choose the language of the words.
    EXPECT_EQ(Formato::scadenza(roma(2026, 6, 10, 7, 3), true, adesso, Calendario(fuso), "en_US"), "oggi 07:03");
}

} // namespace
