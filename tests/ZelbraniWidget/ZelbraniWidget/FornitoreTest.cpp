/*
 * Checks the entries that the widget's provider hands to its host as timeline, snapshot and
 * placeholder. The provider reads istantanea.json in the fixture's folder, and an entry carries
 * either the snapshot read, the built-in sample or a message for the user. The tests write the
 * file, or leave it out or spoil it, then ask the provider and compare dates and contents, using
 * the helpers that unwrap the host's entry. The fixture's clock and time zone decide which dates
 * are expected.
 */
#include "ZelbraniWidget/Supporto/DintorniProva.h"

#include "Piattaforma/Sistema/Registro.h"
#include "ZelbraniWidget/ZelbraniWidget/Esempio.h"
#include "ZelbraniWidget/ZelbraniWidget/Fornitore.h"

#include <QDir>
#include <QFile>

namespace {

using widgethost::Contesto;
using widgethost::Famiglia;

// Two different states: the first text is for a file that is not there, the second for one that is
// there but cannot be read.
const QString nessunFile = QStringLiteral("Apri Kolva per riempire il widget.");
const QString illeggibile = QStringLiteral("Il widget non riesce a leggere i dati. Apri Kolva: lo riempie lei.");

class FornitoreTest : public DintorniProva {
public:
    // A new provider for each request, so nothing it might hold passes from one to the next, and
    // changes to the fixture's fields are picked up.
    Fornitore fornitore() const { return Fornitore(dintorni()); }

    void scrivi(const Istantanea& ist) const
    {
        QDir().mkpath(cartella());
        ist.scrivi(file("istantanea.json"));
    }

    // Goes round the snapshot's own encoding, to put in the file bytes that it would not produce.
    void scriviGrezzo(const QByteArray& dati) const
    {
        QDir().mkpath(cartella());
        QFile f(file("istantanea.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dati);
    }

    Istantanea conAdesso(std::optional<RigaCompito> urgente, QList<RigaProgetto> progetti = {}) const
    {
        return Istantanea{adesso, std::move(urgente), std::move(progetti), 0, 0, 0};
    }

    // The callback writes to locals, so it must run before getTimeline returns; the count catches
    // a provider that answers twice or not at all.
    widgethost::Timeline timeline(Contesto contesto = {}) const
    {
        widgethost::Timeline risultato;
        int chiamate = 0;
        fornitore().getTimeline(contesto, [&](widgethost::Timeline t) {
            risultato = std::move(t);
            ++chiamate;
        });
        EXPECT_EQ(chiamate, 1);
        return risultato;
    }

    widgethost::Voce snapshot(bool anteprima) const
    {
        widgethost::Voce risultato;
        fornitore().getSnapshot({Famiglia::medio, anteprima}, [&](widgethost::Voce v) { risultato = std::move(v); });
        return risultato;
    }

    static QList<QDateTime> date(const widgethost::Timeline& t)
    {
        QList<QDateTime> tutte;
        for (const auto& voce : t.voci)
            tutte.append(voce->data());
        return tutte;
    }

    // The host sees an entry through its base type. The cast to a reference throws if the entry is
    // not the widget's own, so the test fails instead of reading something else.
    static const Voce& nostra(const widgethost::Voce& voce) { return dynamic_cast<const Voce&>(*voce); }

    // Empty when the entry carries a snapshot instead of a text.
    static std::optional<QString> messaggio(const widgethost::Voce& voce)
    {
        const auto* testo = std::get_if<QString>(&nostra(voce).contenuto);
        return testo ? std::optional(*testo) : std::nullopt;
    }

    // Knows the sample by its Italian title, which suits the fixture's it-IT preference.
    static bool eEsempio(const widgethost::Voce& voce)
    {
        const auto* ist = std::get_if<Istantanea>(&nostra(voce).contenuto);
        return ist && ist->adesso && ist->adesso->titolo == "Confermare la scaletta con gli sposi";
    }
};

TEST_F(FornitoreTest, senzaFileDueVociColMessaggio)
{
    sistema::CatturaRegistro registro;
    const auto t = timeline();
    // Without a snapshot there are no due times to add, so what remains is now and the next
    // midnight in Rome.
    EXPECT_EQ(date(t), (QList<QDateTime>{adesso, roma(2026, 6, 11, 0)}));
    for (const auto& voce : t.voci)
        EXPECT_EQ(messaggio(voce), nessunFile);
    EXPECT_EQ(t.politica, widgethost::PoliticaRicarica::atEnd);
    // One message for two entries: the file is looked for once. Its absence is logged as
    // information, while an unreadable file is logged as an error.
    ASSERT_EQ(registro.voci().size(), 1);
    EXPECT_EQ(registro.voci()[0].categoria, "it.tembrix.Zelbrani.ZelbraniWidget.Istantanea");
    EXPECT_EQ(registro.voci()[0].livello, QtInfoMsg);
    EXPECT_EQ(registro.voci()[0].messaggio, "Istantanea non ancora scritta: " + file("istantanea.json"));
}

TEST_F(FornitoreTest, fileCattiviDannoIlSecondoMessaggio)
{
    // Each case makes the folders it needs, because the loop removes the whole temporary folder
    // first. The third makes a folder with the file's name: the path exists but cannot be read as
    // a file.
    const struct {
        const char* nome;
        std::function<void(FornitoreTest&)> prepara;
    } casi[] = {
        {"testo rotto", [](FornitoreTest& t) { t.scriviGrezzo("{\"creataIl\":"); }},
        {"json non istantanea", [](FornitoreTest& t) { t.scriviGrezzo("[1,2]"); }},
        {"cartella al suo posto", [](FornitoreTest& t) { QDir().mkpath(t.file("istantanea.json")); }},
        {"file enorme", [](FornitoreTest& t) { t.scriviGrezzo(QByteArray(65 * 1024 * 1024, ' ')); }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QDir(temporanea.path()).removeRecursively();
        caso.prepara(*this);
        sistema::CatturaRegistro registro;
        const auto t = timeline();
        ASSERT_EQ(t.voci.size(), 2);
        EXPECT_EQ(messaggio(t.voci[0]), illeggibile);
        ASSERT_EQ(registro.voci().size(), 1);
        EXPECT_EQ(registro.voci()[0].livello, QtCriticalMsg);
        EXPECT_TRUE(
            registro.voci()[0].messaggio.startsWith("Istantanea non letta (" + file("istantanea.json") + "): "));
        // Asked after the log has been checked, because these calls send the provider to the same
        // bad file again.
        EXPECT_TRUE(eEsempio(snapshot(true))) << "the gallery shows the sample";
        EXPECT_EQ(messaggio(snapshot(false)), illeggibile);
    }
}

TEST_F(FornitoreTest, segnapostoEGalleria)
{
    // A good file with another title: a placeholder that read it would not show the sample.
    scrivi(conAdesso(compito("Dal file", std::nullopt)));
    sistema::CatturaRegistro registro;
    const auto segnaposto = fornitore().placeholder({});
    EXPECT_TRUE(eEsempio(segnaposto));
    EXPECT_EQ(segnaposto->data(), adesso);
    EXPECT_TRUE(registro.voci().isEmpty()) << "the placeholder never reads";
    QFile::remove(file("istantanea.json"));
    EXPECT_TRUE(eEsempio(fornitore().placeholder({})));

    // With no file the gallery falls back to the sample and the widget in place shows the message;
    // once a file is there, both show what it holds.
    EXPECT_TRUE(eEsempio(snapshot(true)));
    EXPECT_EQ(messaggio(snapshot(false)), nessunFile);
    scrivi(conAdesso(compito("Dal file", std::nullopt)));
    for (bool anteprima : {true, false}) {
        const auto voce = snapshot(anteprima);
        EXPECT_EQ(voce->data(), adesso);
        EXPECT_EQ(std::get<Istantanea>(nostra(voce).contenuto).adesso->titolo, "Dal file");
    }
}

TEST_F(FornitoreTest, vociAMezzanotteEDopoLeScadenzeMostrate)
{
    const QDateTime mezzanotte = roma(2026, 6, 11, 0);
    const RigaCompito alle15 = compito("Alle 15", roma(2026, 6, 10, 15), true);
    // Besides now and midnight, a shown due time with an hour adds an entry one second after it:
    // 15:00 gives 15:00:01. Tomorrow's 9:30 still counts, the day after tomorrow does not, and
    // neither does a time already past or a date without an hour. The dates are in order and
    // without repeats: two tasks at 15:00 give one entry, and 23:59:59 plus a second is midnight
    // itself.
    const struct {
        const char* nome;
        Istantanea ist;
        QList<QDateTime> attese;
    } casi[] = {
        {"oggi alle 15", conAdesso(alle15), {adesso, roma(2026, 6, 10, 15, 0, 1), mezzanotte}},
        {"domani alle 9:30",
         conAdesso(std::nullopt, {progetto("P", compito("D", roma(2026, 6, 11, 9, 30), true))}),
         {adesso, mezzanotte, roma(2026, 6, 11, 9, 30, 1)}},
        {"dopodomani", conAdesso(compito("X", roma(2026, 6, 12, 8), true)), {adesso, mezzanotte}},
        {"già scaduta stamattina", conAdesso(compito("X", roma(2026, 6, 10, 8), true)), {adesso, mezzanotte}},
        {"oggi senza ora", conAdesso(compito("X", roma(2026, 6, 10, 15), false)), {adesso, mezzanotte}},
        {"la stessa in adesso e in una riga",
         conAdesso(alle15, {progetto("P", alle15)}),
         {adesso, roma(2026, 6, 10, 15, 0, 1), mezzanotte}},
        {"due con la stessa ora",
         conAdesso(alle15, {progetto("P", compito("Y", roma(2026, 6, 10, 15), true))}),
         {adesso, roma(2026, 6, 10, 15, 0, 1), mezzanotte}},
        {"alle 23:59:59", conAdesso(compito("X", roma(2026, 6, 10, 23, 59, 59), true)), {adesso, mezzanotte}},
        {"tra mezz'ora",
         conAdesso(compito("X", roma(2026, 6, 10, 10, 30), true)),
         {adesso, roma(2026, 6, 10, 10, 30, 1), mezzanotte}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        scrivi(caso.ist);
        const auto t = timeline();
        EXPECT_EQ(date(t), caso.attese);
        // The comparison with the snapshot written also shows that it comes back from the file
        // unchanged.
        for (const auto& voce : t.voci)
            EXPECT_EQ(std::get<Istantanea>(nostra(voce).contenuto), caso.ist) << "one reading for every entry";
    }
}

TEST_F(FornitoreTest, mezzanotteSecondoIlCalendario)
{
    // Midnight comes from the calendar, not from adding 24 hours. In Rome 29 March 2026 lasts 23
    // hours and 25 October 25, so the next midnight is at 22:00 UTC after the first and 23:00 UTC
    // after the second. In Santiago the clock jumps from midnight to 1:00 on 6 September, so the
    // day begins at 1:00 local time, 04:00 UTC.
    const struct {
        const char* nome;
        const char* fuso;
        QDateTime adesso;
        QDateTime mezzanotte;
    } casi[] = {
        {"vigilia dell'ora legale", "Europe/Rome", roma(2026, 3, 28, 10),
         QDateTime(QDate(2026, 3, 28), QTime(23, 0), Qt::UTC)},
        {"giorno dell'ora legale", "Europe/Rome", roma(2026, 3, 29, 10),
         QDateTime(QDate(2026, 3, 29), QTime(22, 0), Qt::UTC)},
        {"giorno dell'ora solare", "Europe/Rome", roma(2026, 10, 25, 10),
         QDateTime(QDate(2026, 10, 25), QTime(23, 0), Qt::UTC)},
        {"mezzanotte saltata", "America/Santiago", QDateTime(QDate(2026, 9, 5), QTime(14, 0), Qt::UTC),
         QDateTime(QDate(2026, 9, 6), QTime(4, 0), Qt::UTC)},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Changed before timeline() is called, which builds its surroundings from these fields. No
        // file is written, so no due time joins the two dates.
        fuso = QTimeZone(caso.fuso);
        adesso = caso.adesso;
        EXPECT_EQ(date(timeline()), (QList<QDateTime>{caso.adesso, caso.mezzanotte}));
    }
}

TEST_F(FornitoreTest, esempioNellaLinguaPreferita)
{
    // The first preference that the sample has a language for wins: French is passed over for
    // English, and German alone falls back to Italian.
    const struct {
        QStringList preferenze;
        const char* progetto;
    } casi[] = {
        {{"fr", "en"}, "Rossi wedding"},
        {{"de"}, "Matrimonio Rossi"},
        {{"it-IT", "en"}, "Matrimonio Rossi"},
    };
    for (const auto& caso : casi) {
        const Istantanea ist = esempio(adesso, Calendario(fuso), caso.preferenze);
        EXPECT_EQ(ist.adesso->progetto, caso.progetto) << caso.preferenze.join(',').toStdString();
    }
    const Istantanea ist = esempio(adesso, Calendario(fuso), {"it"});
    // Yesterday's date with no hour, stored as the midnight in Rome that begins 9 June.
    EXPECT_EQ(ist.adesso->scadenza, roma(2026, 6, 9, 0));
    EXPECT_FALSE(ist.adesso->haOra);
    ASSERT_EQ(ist.progetti.size(), 3);
    // Days after 10 June: the rows fall due on 12, 15 and 18 June, and each task must repeat the
    // name and colour of its own project.
    const int giorni[] = {2, 5, 8};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ist.progetti[i].prossima->scadenza, roma(2026, 6, 10 + giorni[i], 0));
        EXPECT_EQ(ist.progetti[i].prossima->progetto, ist.progetti[i].nome);
        EXPECT_EQ(ist.progetti[i].prossima->coloreHex, ist.progetti[i].coloreHex);
    }
    // The second row has the project of the urgent task but must hold a different task, so that a
    // tick on one does not stand for the other.
    EXPECT_EQ(ist.progetti[1].nome, "Matrimonio Rossi");
    EXPECT_NE(ist.progetti[1].prossima->id, ist.adesso->id);
    EXPECT_EQ(ist.creataIl, adesso);
    EXPECT_EQ(std::tuple(ist.inRitardo, ist.questaSettimana, ist.inAttesa), std::tuple(1, 2, 2));
    EXPECT_NE(esempio(adesso, Calendario(fuso), {"it"}).adesso->id, ist.adesso->id) << "fresh identifiers";
}

} // namespace
