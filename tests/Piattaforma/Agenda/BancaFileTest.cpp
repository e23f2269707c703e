/*
 * Tests the agenda kept in an SQLite file: values survive reopening, old files are migrated, badly
 * written rows are tolerated and files of other programs are refused untouched. Most tests open a
 * BancaFile through apriBanca, put a Deposito on it and compare what a second handle, a raw SQLite
 * connection or a second process sees. Tests across processes start this same executable again,
 * with a filter for one of the FiglioDelFile tests and the path and mode in environment variables.
 * Parent and child then talk in lines on standard input and output, so a parent must wait for the
 * right line before it goes on.
 */
#include "Aiuti.h"

#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/ConnessioneSqlite.h"
#include "Piattaforma/Agenda/Deposito.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QMap>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

using namespace agenda;
using prova::aspetta;

namespace {

const QString kolva = QStringLiteral("it.tembrix.Zelbrani");
// Carries the path of the shared file to the child; the next one carries what it has to do. A
// normal run has neither, and the FiglioDelFile tests skip themselves.
const char* variabileFiglio = "KOLVA_AGENDA_FIGLIO";
const char* variabileModo = "KOLVA_AGENDA_MODO";

std::shared_ptr<BancaFile> apriBanca(const QString& percorso)
{
    auto b = std::make_shared<BancaFile>(percorso);
    for (TipoEntita t : {TipoEntita::evento, TipoEntita::promemoria}) {
        // Grants access only where nothing was decided yet, so reopening a file does not overwrite
        // a refusal stored in it.
        if (b->accesso(kolva, t) == StatoAccesso::nonDeterminato)
            b->impostaAccesso(kolva, t, StatoAccesso::completo);
    }
    return b;
}

QString creaLista(Deposito& d, const QString& titolo)
{
    return d.salvaElenco(prova::elenco(titolo, QString::fromLatin1(BancaFile::idLocale)));
}

class FileLocale : public ::testing::Test {
protected:
    QTemporaryDir cartella;
    // The "Zelbrani" folder does not exist yet: BancaFile has to create it, while tests that write
    // the file by other means create it first.
    QString percorso = cartella.filePath(QStringLiteral("Zelbrani/Agenda.sqlite"));
};

// Values written by others, each of which must come back exactly as it went in.
Promemoria strano(int caso, const QString& elenco)
{
    Promemoria p;
    p.elenco = elenco;
    switch (caso) {
    case 0:
        // 2^20 characters, a title of about a million letters.
        p.titolo = QString(1 << 20, u'x');
        break;
    case 1:
        p.titolo = QStringLiteral("'); DROP TABLE elementi; --");
        // The embedded null would cut the text short if it passed through a C string, and %1 would
        // be replaced if the text were used as a format.
        p.note = QStringLiteral("a\u0000b 🐝 \"citato\"\n%1 %@");
        break;
    case 2:
        // Not a valid URL: it must come back letter for letter, without lower-casing the host or
        // escaping the spaces.
        p.url = QStringLiteral("HTTP://Example.COM/%zz a b?x=1#frammento");
        p.note = QString();
        break;
    case 3:
        // No such date or time exists, yet the components must be stored as given; only data()
        // declines to make a date of them.
        p.scadenza = ComponentiData{2026, 13, 40, 25, 61};
        break;
    case 4:
        // A time without a day: the three missing parts must come back missing and not as zeros.
        p.scadenza = ComponentiData{std::nullopt, std::nullopt, std::nullopt, 9, 30};
        p.completata = true;
        break;
    default:
        p.scadenza = ComponentiData{2026, 2, 28, std::nullopt, std::nullopt};
        break;
    }
    return p;
}

TEST_F(FileLocale, OgniValoreTornaComeEStatoScrittoDopoLaRiapertura)
{
    QStringList ids;
    QList<Promemoria> scritti;
    {
        // The block closes the handle and its backend, so the reading below can only come from the
        // file.
        Deposito d(apriBanca(percorso), kolva);
        const QString lista = creaLista(d, QStringLiteral("Spesa"));
        for (int caso = 0; caso < 6; ++caso) {
            scritti.append(strano(caso, lista));
            ids.append(d.identificativo(d.salva(scritti.last(), true)));
        }
    }
    Deposito d(apriBanca(percorso), kolva);
    for (int caso = 0; caso < 6; ++caso) {
        const auto e = d.elemento(ids.at(caso));
        ASSERT_TRUE(e) << caso;
        Promemoria letto = std::get<Promemoria>(*e);
        EXPECT_TRUE(letto.creatoIl) << caso;
        // The creation time is set on saving and was not in what was written, so it is checked for
        // presence and then cleared before comparing. The id is filled in below for the same
        // reason.
        letto.creatoIl.reset();
        Promemoria atteso = scritti.at(caso);
        atteso.id = ids.at(caso);
        EXPECT_EQ(letto, atteso) << caso;
    }
    EXPECT_FALSE(std::get<Promemoria>(*d.elemento(ids.at(3))).scadenza->data());
    EXPECT_EQ(std::get<Promemoria>(*d.elemento(ids.at(5))).scadenza->data(), QDate(2026, 2, 28));
}

TEST_F(FileLocale, DueBancheSulloStessoFileVedonoGliStessiElementiEAvvisano)
{
    Deposito a(apriBanca(percorso), kolva);
    Deposito b(apriBanca(percorso), kolva);
    // Listens on b while a writes. The two have separate backends on one file, so the notice has
    // to cross from one connection to the other.
    prova::Contatore avvisi(&b, &Deposito::cambiato);
    const QString lista = creaLista(a, QStringLiteral("Casa"));
    Promemoria p;
    p.elenco = lista;
    p.titolo = QStringLiteral("latte");
    const QString id = a.identificativo(a.salva(p, true));
    EXPECT_TRUE(avvisi.aspetta());
    const auto visto = b.elemento(id);
    ASSERT_TRUE(visto);
    EXPECT_EQ(std::get<Promemoria>(*visto).titolo, QStringLiteral("latte"));
    EXPECT_EQ(b.elenco(lista)->titolo, QStringLiteral("Casa"));
}

TEST_F(FileLocale, GliEventiAspettanoLaConfermaAncheSulFile)
{
    Deposito a(apriBanca(percorso), kolva);
    Deposito b(apriBanca(percorso), kolva);
    Elenco cal = prova::elenco(QStringLiteral("Scadenze"), QString::fromLatin1(BancaFile::idLocale));
    cal.eventi = true;
    cal.promemoria = false;
    cal.colore = QStringLiteral("#E8590C");
    const QString calendario = a.salvaElenco(cal);
    Evento e;
    e.elenco = calendario;
    e.titolo = QStringLiteral("consegna");
    e.tuttoIlGiorno = true;
    e.giornoInizio = QDate(2026, 5, 4);
    e.giornoFine = QDate(2026, 5, 5);
    // The half second checks that an alarm offset is kept as a fraction and not rounded to whole
    // seconds.
    e.avvisi = {-3600, -86400.5};
    // Saved without confirming: a sees its own pending event, while b finds nothing until
    // a.conferma() writes it to the file.
    const QString id = a.identificativo(a.salva(e, false));
    const QDateTime da(QDate(2026, 5, 1), QTime(0, 0), Qt::UTC);
    const QDateTime fino(QDate(2026, 6, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(a.eventi(da, fino, {calendario}).size(), 1);
    EXPECT_TRUE(b.eventi(da, fino, {calendario}).isEmpty());
    a.conferma();
    const QList<Evento> visti = b.eventi(da, fino, {calendario});
    ASSERT_EQ(visti.size(), 1);
    e.id = id;
    EXPECT_EQ(visti.first(), e);
    // The range starting on 1 June must not return an event whose days ended in May.
    EXPECT_TRUE(b.eventi(fino, fino.addMonths(1), {calendario}).isEmpty());
}

// A file of the first version, which kept an all-day event's days as the instants of the
// midnights of this computer's zone; its timed events are instants and stay so.
class FileVersione1 : public FileLocale {
protected:
    void SetUp() override
    {
        // SQLite does not create missing folders, and BancaFile has not run yet.
        QDir().mkpath(QFileInfo(percorso).absolutePath());
        ConnessioneSqlite v1(percorso);
        // Builds the old tables by hand, because BancaFile would create the current ones. The
        // calendar and the access row are there so that the events can be read through a Deposito
        // after the migration.
        v1.esegui(R"(
CREATE TABLE sorgenti(id TEXT PRIMARY KEY, tipo INTEGER NOT NULL, titolo TEXT NOT NULL,
  eventi INTEGER NOT NULL, promemoria INTEGER NOT NULL);
CREATE TABLE elenchi(id TEXT PRIMARY KEY, sorgente TEXT, titolo TEXT, colore TEXT,
  eventi INTEGER, promemoria INTEGER, modificabile INTEGER);
CREATE TABLE elementi(id TEXT PRIMARY KEY, tipo INTEGER NOT NULL, elenco TEXT,
  inizio INTEGER, fine INTEGER, ricorrente INTEGER NOT NULL DEFAULT 0, dati TEXT NOT NULL);
CREATE INDEX elementi_elenco ON elementi(elenco);
CREATE INDEX elementi_inizio ON elementi(tipo, inizio);
CREATE TABLE impostazioni(chiave TEXT PRIMARY KEY, valore TEXT);
CREATE TABLE accessi(programma TEXT NOT NULL, tipo INTEGER NOT NULL, stato INTEGER NOT NULL, PRIMARY KEY(programma, tipo));
INSERT INTO sorgenti VALUES('locale', 0, 'Sul mio Mac', 1, 1);
INSERT INTO elenchi VALUES('CAL', 'locale', 'Casa', '#2F7DE1', 1, 0, 1);
INSERT INTO accessi VALUES('it.tembrix.Zelbrani', 1, 3);
PRAGMA user_version=1;
)");
        for (const auto& [id, dati] : righe)
            riga(v1, id, dati);
    }

    // A QDateTime without a zone is local time, so the stored instants follow the zone of the
    // computer running the test and the expected days hold in any zone.
    static qint64 mezzanotte(QDate d, QTime ora = QTime(0, 0)) { return QDateTime(d, ora).toMSecsSinceEpoch(); }

    static void riga(ConnessioneSqlite& db, const QString& id, const QString& dati)
    {
        // The columns are taken from the same JSON that is stored in dati, so the two cannot
        // disagree; a row counts as recurring when the JSON has a "ripetizione".
        const QJsonObject o = QJsonDocument::fromJson(dati.toUtf8()).object();
        db.prepara("INSERT INTO elementi VALUES(?, 1, 'CAL', ?, ?, ?, ?)")
            .lega(1, id)
            .lega(2, qint64(o.value(QStringLiteral("inizio")).toDouble()))
            .lega(3, qint64(o.value(QStringLiteral("fine")).toDouble()))
            .lega(4, qint64(o.contains(QStringLiteral("ripetizione"))))
            .lega(5, dati)
            .esegui();
    }

    static QString vecchio(const char* titolo, bool tuttoIlGiorno, qint64 inizio, qint64 fine, const char* resto = "")
    {
        // The rest lands just before the closing brace, so it must be empty or start with a comma.
        // It is filled in last, which keeps any percent sign in it from being taken for a
        // placeholder.
        return QStringLiteral(R"({"titolo":"%1","tuttoIlGiorno":%2,"inizio":%3,"fine":%4,"avvisi":[-900]%5})")
            .arg(QLatin1String(titolo), QLatin1String(tuttoIlGiorno ? "true" : "false"))
            .arg(inizio)
            .arg(fine)
            .arg(QLatin1String(resto));
    }

    // At 22:30 UTC it is already 00:30 on 5 May in Rome, so turning this event into days by
    // mistake would show. It stands above righe because righe uses it.
    const QDateTime chiamata = QDateTime(QDate(2026, 5, 4), QTime(22, 30), Qt::UTC);
    const QList<std::pair<QString, QString>> righe{
        // Start and end at the same midnight, as this program used to write one day.
        {QStringLiteral("UNO"),
         vecchio("consegna", true, mezzanotte(QDate(2026, 5, 4)), mezzanotte(QDate(2026, 5, 4)))},
        // The end at the last second of the last day, as other calendars write it.
        {QStringLiteral("TRE"),
         vecchio("ferie", true, mezzanotte(QDate(2026, 12, 31)), mezzanotte(QDate(2027, 1, 2), QTime(23, 59, 59)))},
        // The end at the midnight after the last day.
        {QStringLiteral("DUE"), vecchio("ponte", true, mezzanotte(QDate(2026, 6, 1)), mezzanotte(QDate(2026, 6, 3)))},
        {QStringLiteral("SERIE"),
         vecchio("palestra", true, mezzanotte(QDate(2026, 3, 28)), mezzanotte(QDate(2026, 3, 29)),
                 R"(,"ripetizione":{"frequenza":1,"intervallo":1,"volte":2,"fuso":"Europe/Rome"})")},
        {QStringLiteral("ORA"),
         vecchio("chiamata", false, chiamata.toMSecsSinceEpoch(), chiamata.addSecs(2700).toMSecsSinceEpoch())},
    };
};

TEST_F(FileVersione1, GliEventiDiTuttoIlGiornoDiventanoGiorniDelFusoDelComputer)
{
    Deposito d(apriBanca(percorso), kolva);
    // The second date is the day after the last one. UNO starts and ends at one midnight and still
    // fills 4 May, so it ends on the 5th; TRE ends at 23:59:59 on 2 January, so on the 3rd; DUE
    // already ends at a midnight, which stays.
    const QList<std::tuple<QString, QDate, QDate>> giorni{
        {QStringLiteral("UNO"), QDate(2026, 5, 4), QDate(2026, 5, 5)},
        {QStringLiteral("TRE"), QDate(2026, 12, 31), QDate(2027, 1, 3)},
        {QStringLiteral("DUE"), QDate(2026, 6, 1), QDate(2026, 6, 3)},
        {QStringLiteral("SERIE"), QDate(2026, 3, 28), QDate(2026, 3, 29)},
    };
    for (const auto& [id, primo, dopo] : giorni) {
        SCOPED_TRACE(id.toStdString());
        const auto e = d.elemento(id);
        ASSERT_TRUE(e);
        const Evento ev = std::get<Evento>(*e);
        EXPECT_TRUE(ev.tuttoIlGiorno);
        EXPECT_EQ(ev.giornoInizio, primo);
        EXPECT_EQ(ev.giornoFine, dopo);
        // A migrated all-day event must hold days only: an instant left beside them would tie it
        // to a zone again.
        EXPECT_FALSE(ev.inizio.isValid());
        EXPECT_EQ(ev.avvisi, QList<double>{-900});
    }
    const Evento ora = std::get<Evento>(*d.elemento(QStringLiteral("ORA")));
    EXPECT_EQ(ora.inizio, chiamata);
    EXPECT_EQ(ora.fine, chiamata.addSecs(2700));
    EXPECT_TRUE(ora.giornoInizio.isNull());

    QStringList ordine;
    const QList<Evento> tutti = d.eventi(QDate(2026, 1, 1).startOfDay(), QDate(2028, 1, 1).startOfDay(), {});
    for (const Evento& e : tutti)
        ordine.append(e.id);
    // Ordered by start, with the series unrolled: weekly, two times from 28 March, so it appears
    // on 28 March and 4 April. The range ends in 2028 so that TRE, which crosses into 2027, lies
    // inside it.
    EXPECT_EQ(ordine,
              (QStringList{QStringLiteral("SERIE"), QStringLiteral("SERIE"), QStringLiteral("UNO"),
                           QStringLiteral("ORA"), QStringLiteral("DUE"), QStringLiteral("TRE")}));
    EXPECT_EQ(tutti.at(1).giornoInizio, QDate(2026, 4, 4));
    ConnessioneSqlite connessione(percorso);
    auto versione = connessione.prepara("PRAGMA user_version");
    ASSERT_TRUE(versione.passo());
    // Opening the file took it from version 1 to the current one in one go.
    EXPECT_EQ(versione.intero(0), 4);
    auto segno = connessione.prepara("PRAGMA application_id");
    ASSERT_TRUE(segno.passo());
    EXPECT_EQ(segno.intero(0), 0x4B6F4167) << "an agenda of ours from before the mark gets it";
}

TEST_F(FileVersione1, LaMigrazioneAvvieneUnaVoltaSola)
{
    {
        // Opening and closing once is enough to migrate the file.
        BancaFile prima(percorso);
    }
    {
        // Days written after the step beside old instants, which a second step would read again.
        ConnessioneSqlite db(percorso);
        // Puts new days, 10 to 11 May, beside the old instants of 4 May. A second migration would
        // work from the instants and bring back the 4th, so finding the 10th below proves that it
        // did not run.
        QJsonObject o = QJsonDocument::fromJson(righe.first().second.toUtf8()).object();
        o.insert(QStringLiteral("giornoInizio"), QStringLiteral("2026-05-10"));
        o.insert(QStringLiteral("giornoFine"), QStringLiteral("2026-05-11"));
        db.prepara("UPDATE elementi SET dati = ? WHERE id = 'UNO'")
            .lega(1, QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)))
            .esegui();
    }
    Deposito d(apriBanca(percorso), kolva);
    EXPECT_EQ(std::get<Evento>(*d.elemento(QStringLiteral("UNO"))).giornoInizio, QDate(2026, 5, 10));
}

TEST_F(FileLocale, UnaSerieVecchiaHaOccorrenzeOggi)
{
    Deposito d(apriBanca(percorso), kolva);
    Elenco cal = prova::elenco(QStringLiteral("Corsi"), QString::fromLatin1(BancaFile::idLocale));
    cal.eventi = true;
    const QString calendario = d.salvaElenco(cal);
    Evento e;
    e.elenco = calendario;
    e.inizio = QDateTime(QDate(2020, 1, 6), QTime(18, 0), Qt::UTC);
    e.fine = e.inizio.addSecs(3600);
    // Every two weeks from Monday 6 January 2020 with no end. In January 2026 that gives the 12th
    // and the 26th, 314 and 316 weeks later, so the series has to be found by a range that starts
    // six years after its first day.
    e.ripetizione = Ripetizione{Ripetizione::Frequenza::settimanale, 2, std::nullopt, "America/New_York"};
    const QString id = d.identificativo(d.salva(e, true));
    const QList<Evento> occ = d.eventi(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC),
                                       QDateTime(QDate(2026, 2, 1), QTime(0, 0), Qt::UTC), {});
    ASSERT_EQ(occ.size(), 2);
    // Occurrences share the id of the series and keep its rule; they are not stored as separate
    // elements.
    EXPECT_EQ(occ.at(0).id, id);
    EXPECT_EQ(occ.at(1).id, id);
    EXPECT_EQ(occ.at(1).ripetizione, e.ripetizione);
}

TEST_F(FileLocale, LAccessoEPerProgrammaEResta)
{
    {
        auto banca = apriBanca(percorso);
        banca->impostaAccesso(QStringLiteral("altro.programma"), TipoEntita::evento, StatoAccesso::negato);
    }
    // Opened without apriBanca, which would grant whatever is undecided and hide an access that
    // had been lost.
    auto banca = std::make_shared<BancaFile>(percorso);
    Deposito d(banca, kolva);
    EXPECT_EQ(d.statoAccesso(TipoEntita::evento), StatoAccesso::completo);
    EXPECT_EQ(banca->accesso(QStringLiteral("altro.programma"), TipoEntita::evento), StatoAccesso::negato);
    EXPECT_EQ(banca->accesso(QStringLiteral("altro.programma"), TipoEntita::promemoria), StatoAccesso::nonDeterminato);
    // Two rows for this program and one for the other. The access that was only asked about is
    // undecided and does not get a row.
    EXPECT_EQ(banca->accessi().size(), 3);
}

TEST_F(FileLocale, IlPrimoElencoDiventaPredefinitoFincheEsiste)
{
    Deposito d(apriBanca(percorso), kolva);
    EXPECT_FALSE(d.elencoPredefinito(TipoEntita::promemoria));
    const QString prima = creaLista(d, QStringLiteral("Uno"));
    creaLista(d, QStringLiteral("Due"));
    EXPECT_EQ(d.elencoPredefinito(TipoEntita::promemoria)->id, prima);
    d.rimuoviElenco(prima);
    // Removing the default list leaves no default: the second list still exists but does not take
    // its place.
    EXPECT_FALSE(d.elencoPredefinito(TipoEntita::promemoria));
    ASSERT_EQ(d.sorgenti().size(), 1);
    EXPECT_EQ(d.sorgenti().first().tipo, TipoSorgente::locale);
    EXPECT_EQ(d.sorgenti().first().titolo, QStringLiteral("Sul mio Mac"));
}

TEST_F(FileLocale, RigheScritteMaleSiLegginoComeValoriVuoti)
{
    Deposito d(apriBanca(percorso), kolva);
    const QString lista = creaLista(d, QStringLiteral("Spesa"));
    {
        // Writes around BancaFile, which would not store such rows, while the handle above stays
        // open on the same file.
        ConnessioneSqlite grezza(percorso);
        const char* riga =
            "INSERT INTO elementi(id, tipo, elenco, inizio, fine, ricorrente, dati) VALUES(?, ?, ?, ?, ?, ?, ?)";
        // The title is a number, the year does not fit an integer and the month is not whole. Each
        // such field must read as missing, and the row itself must still be read.
        const QString datiStrani = QStringLiteral(R"({"titolo":5,"scadenza":{"anno":1e40,"mese":2.5}})");
        const struct {
            QString id;
            qint64 tipo;
            std::optional<qint64> inizio;
            std::optional<qint64> fine;
            qint64 ricorrente;
            QString dati;
        } righe[] = {
            {QStringLiteral("A"), 0, std::nullopt, std::nullopt, 0, QStringLiteral("non json")},
            {QStringLiteral("B"), 1, 0, 1, 1,
             QStringLiteral(R"({"inizio":"x","fine":1e300,"ripetizione":{"frequenza":9},"avvisi":"no"})")},
            {QStringLiteral("C"), 7, std::nullopt, std::nullopt, 0, datiStrani},
            {QStringLiteral("D"), 0, std::nullopt, std::nullopt, 0, datiStrani},
        };
        for (const auto& r : righe)
            grezza.prepara(riga)
                .lega(1, r.id)
                .lega(2, r.tipo)
                .lega(3, lista)
                .lega(4, r.inizio)
                .lega(5, r.fine)
                .lega(6, r.ricorrente)
                .lega(7, r.dati)
                .esegui();
        // 99 matches no known state of access, so it must read as undecided and not as some grant.
        grezza.prepara("INSERT INTO accessi VALUES(?, 0, 99)").lega(1, QStringLiteral("strano")).esegui();
        // 2^32 + 3: what a 32-bit cast would read as full access.
        grezza.prepara("INSERT INTO accessi VALUES(?, 0, 4294967299)").lega(1, QStringLiteral("enorme")).esegui();
    }
    const auto voci = aspetta(d.promemoria({lista}));
    ASSERT_TRUE(voci);
    // A and D are reminders. C is in the same list, but its type is unknown, so it is left out; B
    // is an event.
    ASSERT_EQ(voci->size(), 2);
    EXPECT_TRUE(voci->at(0).titolo.isEmpty());
    EXPECT_EQ(voci->at(1).scadenza, ComponentiData{});
    EXPECT_TRUE(
        d.eventi(QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC), QDateTime::currentDateTimeUtc(), {}).isEmpty());
    EXPECT_TRUE(std::holds_alternative<Evento>(*d.elemento(QStringLiteral("B"))));
    EXPECT_FALSE(d.elemento(QStringLiteral("C"))) << "un tipo sconosciuto non è un elemento";
    const auto banca = std::make_shared<BancaFile>(percorso);
    for (const QString& programma : {QStringLiteral("strano"), QStringLiteral("enorme")}) {
        SCOPED_TRACE(programma.toStdString());
        EXPECT_EQ(banca->accesso(programma, TipoEntita::promemoria), StatoAccesso::nonDeterminato);
    }
    // The list of accesses is a second way to read the same column and must refuse the large
    // number too.
    for (const Accesso& a : banca->accessi()) {
        if (a.programma == QStringLiteral("enorme")) {
            EXPECT_EQ(a.stato, StatoAccesso::nonDeterminato);
        }
    }
}

TEST_F(FileLocale, UnFileCheNonEUnDatabaseNonVieneToccato)
{
    QDir().mkpath(cartella.filePath(QStringLiteral("Zelbrani")));
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'z'));
    f.close();
    // The constructor itself has to throw, and the bytes are read again afterwards to show that
    // nothing was written before it did.
    EXPECT_THROW(BancaFile b(percorso), Errore);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'z'));
    // A folder in place of a file must fail with the same kind of error.
    EXPECT_THROW(BancaFile b(cartella.path()), Errore);
}

// Every file in a folder with its bytes.
QMap<QString, QByteArray> contenuti(const QString& cartella)
{
    QMap<QString, QByteArray> fuori;
    // Hidden files are included so that a side file left by an opening cannot go unnoticed.
    for (const QString& nome : QDir(cartella).entryList(QDir::Files | QDir::Hidden)) {
        QFile f(QDir(cartella).filePath(nome));
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        fuori.insert(nome, f.readAll());
    }
    return fuori;
}

struct FileAltrui {
    const char* nome;
    // Builds the file at the path, with whatever it needs beside it.
    std::function<void(const QString&)> crea;
};

void sqlAltrui(const QString& percorso, const char* sql)
{
    ConnessioneSqlite db(percorso);
    db.esegui(sql);
}

// A database in WAL mode whose last writes are still only in its WAL, as a crashed program leaves it.
void conWalInSospeso(const QString& percorso)
{
    // The WAL mode is recorded in the file, so the connection opened below finds it already on.
    sqlAltrui(percorso, "PRAGMA journal_mode=WAL; CREATE TABLE note(testo TEXT);");
    const QString copia = percorso + QStringLiteral(".vivo");
    {
        ConnessioneSqlite db(percorso);
        // Without automatic checkpoints the new row stays in the WAL and does not reach the main
        // file.
        db.esegui("PRAGMA wal_autocheckpoint=0; INSERT INTO note VALUES('in sospeso')");
        // Copied while the connection is open: closing the last one would move the WAL into the
        // database and delete it. The copies then take the place of the closed files.
        ASSERT_TRUE(QFile::copy(percorso, copia));
        ASSERT_TRUE(QFile::copy(percorso + QStringLiteral("-wal"), copia + QStringLiteral("-wal")));
    }
    ASSERT_TRUE(QFile::remove(percorso));
    ASSERT_TRUE(QFile::rename(copia, percorso));
    // SQLite looks for the WAL by the name of the database, so both must be renamed together.
    ASSERT_TRUE(QFile::rename(copia + QStringLiteral("-wal"), percorso + QStringLiteral("-wal")));
}

// A file of ours with one of its pages overwritten.
void nostroGuasto(const QString& percorso)
{
    {
        BancaFile b(percorso);
    }
    // Takes away what our own opening left beside the file, so that the test can tell whether the
    // refused opening creates a signal file.
    for (const char* lato : {"-lucchetto", "-segnale"})
        QFile::remove(percorso + QLatin1String(lato));
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_GT(f.size(), 8192);
    // Skips the first 4096 bytes, which hold the SQLite header and our mark. The file still looks
    // like ours, and only reading further shows the damage; the size check makes sure there is
    // something to overwrite.
    f.seek(4096);
    f.write(QByteArray(4096, '\x5a'));
}

// Each row is a different ground for refusal: a foreign mark, no mark but foreign tables, a table
// named like one of ours with a version number, a mark without tables, text that resembles the
// SQLite header, damage, and a version higher than the current 4.
const FileAltrui fileAltrui[] = {
    {"another program's marked database",
     [](const QString& p) { sqlAltrui(p, "PRAGMA application_id=1234; CREATE TABLE conti(x);"); }},
    {"another program's unmarked database",
     [](const QString& p) { sqlAltrui(p, "CREATE TABLE conti(x); INSERT INTO conti VALUES(1);"); }},
    {"another program's database with a version",
     [](const QString& p) { sqlAltrui(p, "CREATE TABLE sorgenti(x); PRAGMA user_version=2;"); }},
    {"an empty database another program marked", [](const QString& p) { sqlAltrui(p, "PRAGMA application_id=77"); }},
    {"another program's database with a WAL to replay", conWalInSospeso},
    {"a text file",
     [](const QString& p) {
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("SQLite format 2\nnon un database\n");
     }},
    {"a file of ours with a damaged page", nostroGuasto},
    {"a file of ours from a newer version",
     [](const QString& p) {
         {
             BancaFile b(p);
         }
         // Set after a normal opening, so only the version number differs from a good file.
         sqlAltrui(p, "PRAGMA user_version=9");
         for (const char* lato : {"-lucchetto", "-segnale"})
             QFile::remove(p + QLatin1String(lato));
     }},
};

TEST_F(FileLocale, UnFileCheNonEDiKolvaVieneRifiutatoELasciatoComEra)
{
    for (const FileAltrui& caso : fileAltrui) {
        SCOPED_TRACE(caso.nome);
        QTemporaryDir sua;
        const QString file = sua.filePath(QStringLiteral("Agenda.sqlite"));
        caso.crea(file);
        // An ASSERT that fails inside crea only leaves that function, so the failure has to be
        // asked for here before going on.
        if (::testing::Test::HasFatalFailure())
            return;
        // Taken before the opening and compared with the state after it. With a WAL waiting, even
        // a plain read can replay it and change the files, which this comparison would show.
        const auto prima = contenuti(sua.path());
        try {
            BancaFile b(file);
            ADD_FAILURE() << "aperto";
        } catch (const Errore& errore) {
            EXPECT_EQ(errore.codice(), CodiceErrore::fileEstraneo) << errore.what();
            EXPECT_TRUE(errore.descrizione().contains(file)) << errore.what();
        }
        auto dopo = contenuti(sua.path());
        // The lock file is the one trace a refused opening may leave.
        dopo.remove(QStringLiteral("Agenda.sqlite-lucchetto"));
        EXPECT_EQ(dopo, prima) << "the file and everything beside it stay byte for byte";
    }
}

TEST_F(FileLocale, UnFileNuovoEUnoVecchioDiKolvaPortanoIlSuoSegno)
{
    const auto segno = [](const QString& p) {
        ConnessioneSqlite db(p);
        auto q = db.prepara("PRAGMA application_id");
        return q.passo() ? q.intero(0) : 0;
    };
    {
        BancaFile b(percorso);
    }
    EXPECT_EQ(segno(percorso), 0x4B6F4167);
    {
        // A marked file must be accepted again, also by two backends that hold it open at the same
        // time.
        BancaFile ancora(percorso);
        BancaFile insieme(percorso);
    }

    const QString vuoto = cartella.filePath(QStringLiteral("vuoto.sqlite"));
    // The temporary QFile creates the file with no bytes and closes it at the end of the
    // statement.
    QFile(vuoto).open(QIODevice::WriteOnly);
    {
        BancaFile b(vuoto);
    }
    EXPECT_EQ(segno(vuoto), 0x4B6F4167) << "an empty file is a new agenda";
}

// A second process on the same file: this very program, started again in one of the modes below.
class TraProcessi : public FileLocale {
protected:
    // Starts the child and returns at once. The fixture owns the process and, being the derived
    // class, destroys it before the folder it works in is removed.
    QProcess* figlio(const char* modo, const char* prova = "FiglioDelFile.Lavora", const char* fuso = nullptr)
    {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(variabileFiglio), percorso);
        env.insert(QString::fromLatin1(variabileModo), QString::fromLatin1(modo));
        // The local zone is taken from the environment of a process, so testing another zone needs
        // a new process and not just another handle.
        if (fuso)
            env.insert(QStringLiteral("TZ"), QString::fromLatin1(fuso));
        p->setProcessEnvironment(env);
        // Errors go straight to our own error stream, while standard output stays readable here as
        // the channel for the answers.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=") + QString::fromLatin1(prova)});
        figli_.emplace_back(p);
        return p;
    }
    std::vector<std::unique_ptr<QProcess>> figli_;
};

// Returns the rest of the first line with the prefix, or an empty string if there is none. The
// prefix is needed because the test framework prints on the same output.
QString rigaCon(const QByteArray& uscita, const QString& prefisso)
{
    for (const QByteArray& r : uscita.split('\n')) {
        const QString s = QString::fromUtf8(r).trimmed();
        if (s.startsWith(prefisso))
            return s.mid(prefisso.size());
    }
    return {};
}

TEST_F(TraProcessi, UnaScritturaDiUnAltroProcessoArrivaConLAvviso)
{
    Deposito d(apriBanca(percorso), kolva);
    // The child writes into the first list it finds, so one has to exist before it starts.
    creaLista(d, QStringLiteral("Spesa"));
    prova::Contatore avvisi(&d, &Deposito::cambiato);
    QProcess* p = figlio("scrivi");
    ASSERT_TRUE(p->waitForFinished(20000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
    const QString id = rigaCon(p->readAllStandardOutput(), QStringLiteral("ID "));
    ASSERT_FALSE(id.isEmpty());
    // The notice may have come while waiting for the child to finish. aspetta() waits for one more
    // than those already counted, so calling it then would time out.
    if (avvisi.volte == 0) {
        EXPECT_TRUE(avvisi.aspetta(5000));
    }
    const auto e = d.elemento(id);
    ASSERT_TRUE(e);
    EXPECT_EQ(std::get<Promemoria>(*e).titolo, QStringLiteral("dal figlio"));
    // The refusal written by the child must take effect in this open handle, without reopening the
    // file.
    EXPECT_EQ(d.statoAccesso(TipoEntita::evento), StatoAccesso::negato) << "il figlio ha revocato l'accesso";
    EXPECT_TRUE(d.elenchi(TipoEntita::evento).isEmpty());
}

// Reads up to the expected line and leaves what follows for the caller. False means that 20
// seconds passed without new output or that the child ended.
bool rigaArrivata(QProcess& p, const QByteArray& attesa)
{
    for (;;) {
        while (p.canReadLine()) {
            if (p.readLine().trimmed() == attesa)
                return true;
        }
        if (!p.waitForReadyRead(20000))
            return false;
    }
}

TEST_F(TraProcessi, UnAltroProcessoSenteLeNostreConferme)
{
    Deposito d(apriBanca(percorso), kolva);
    const QString lista = creaLista(d, QStringLiteral("Spesa"));
    QProcess* p = figlio("ascolta");
    // The child prints this only after it has started listening. Saving earlier could put the
    // change before its first count, and it would wait for a notice that had already gone by.
    ASSERT_TRUE(rigaArrivata(*p, "PRONTO"));
    Promemoria v;
    v.elenco = lista;
    v.titolo = QStringLiteral("dal padre");
    d.salva(v, true);
    ASSERT_TRUE(p->waitForFinished(20000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
    const QByteArray uscita = p->readAllStandardOutput();
    EXPECT_EQ(rigaCon(uscita, QStringLiteral("VISTO ")), QStringLiteral("dal padre")) << uscita.constData();
}

// The child's next answer, skipping what the test framework prints.
QByteArray rigaDa(QProcess& p)
{
    for (;;) {
        while (p.canReadLine()) {
            const QByteArray r = p.readLine().trimmed();
            if (r.startsWith("APERTO") || r.startsWith("ERRORE") || r.startsWith("CHIUSO"))
                return r;
        }
        if (!p.waitForReadyRead(20000))
            return {};
    }
}

// Each round both processes open a file that does not exist yet, and keep it open until both
// answered: what the app and another program do on a first start.
TEST_F(TraProcessi, DueProcessiApronoInsiemeUnFileNuovo)
{
    constexpr int giri = 200;
    QProcess* p = figlio("apri", "FiglioDelFile.Apre");
    ASSERT_TRUE(p->waitForStarted(20000));
    QStringList fallimenti;
    for (int giro = 0; giro < giri; ++giro) {
        // A new folder for each round, so the two processes also meet while creating the folder
        // and not only the file.
        const QString nuovo = cartella.filePath(QStringLiteral("giro%1/Agenda.sqlite").arg(giro));
        // The path is sent before the parent opens the file itself, so the two openings overlap.
        p->write(nuovo.toUtf8() + '\n');
        p->waitForBytesWritten(20000);
        std::unique_ptr<BancaFile> mia;
        try {
            mia = std::make_unique<BancaFile>(nuovo);
        } catch (const Errore& e) {
            // Failures are gathered and not asserted on the spot, so the final message can say how
            // many of the 400 openings failed and why.
            fallimenti.append(QStringLiteral("padre %1: %2").arg(giro).arg(e.descrizione()));
        }
        const QByteArray risposta = rigaDa(*p);
        if (risposta != "APERTO")
            fallimenti.append(QStringLiteral("figlio %1: %2").arg(giro).arg(QString::fromUtf8(risposta)));
        mia.reset();
        // An empty line asks the child to close its file. Waiting for its answer keeps the next
        // round from starting while the last one is still open.
        p->write("\n");
        ASSERT_EQ(rigaDa(*p), "CHIUSO");
    }
    // Closing the input ends the child's reading loop, which lets it finish normally.
    p->closeWriteChannel();
    ASSERT_TRUE(p->waitForFinished(20000));
    EXPECT_TRUE(fallimenti.isEmpty()) << fallimenti.size() << " su " << 2 * giri << ": "
                                      << qPrintable(fallimenti.join(u'\n'));
}

// The lines of a child's answer that start with one of the prefixes, in order.
QStringList righeCon(const QByteArray& uscita, const QStringList& prefissi)
{
    QStringList fuori;
    for (const QByteArray& r : uscita.split('\n')) {
        const QString s = QString::fromUtf8(r).trimmed();
        if (std::any_of(prefissi.begin(), prefissi.end(), [&](const QString& p) { return s.startsWith(p); }))
            fuori.append(s);
    }
    return fuori;
}

// Written in Rome, read where midnight comes nine hours later and fourteen hours earlier than in
// London: an all-day event keeps its days, a timed one its instants.
TEST_F(TraProcessi, IGiorniInteriSonoGliStessiInOgniFuso)
{
    QProcess* scrittore = figlio("scriviGiorni", "FiglioDelFile.Giorni", "Europe/Rome");
    ASSERT_TRUE(scrittore->waitForFinished(20000));
    ASSERT_EQ(scrittore->exitCode(), 0) << scrittore->readAllStandardOutput().constData();
    // The end day is excluded, so 29 March and 5 May have no title while 2 January still has one.
    // The timed event is printed in UTC and has no GIORNO line.
    const QStringList attese{
        QStringLiteral("EVENTO palestra giorni 2026-03-28 2026-03-29"),
        QStringLiteral("EVENTO palestra giorni 2026-04-04 2026-04-05"),
        QStringLiteral("EVENTO palestra giorni 2026-04-11 2026-04-12"),
        QStringLiteral("EVENTO compleanno giorni 2026-05-04 2026-05-05"),
        QStringLiteral("EVENTO chiamata istanti 2026-05-04T22:30:00.000Z 2026-05-04T23:15:00.000Z"),
        QStringLiteral("EVENTO ferie giorni 2026-12-31 2027-01-03"),
        QStringLiteral("GIORNO 2026-03-28 palestra"),
        QStringLiteral("GIORNO 2026-03-29"),
        QStringLiteral("GIORNO 2026-04-04 palestra"),
        QStringLiteral("GIORNO 2026-05-03"),
        QStringLiteral("GIORNO 2026-05-04 compleanno"),
        QStringLiteral("GIORNO 2026-05-05"),
        QStringLiteral("GIORNO 2026-12-30"),
        QStringLiteral("GIORNO 2026-12-31 ferie"),
        QStringLiteral("GIORNO 2027-01-02 ferie"),
        QStringLiteral("GIORNO 2027-01-03"),
    };
    for (const char* fuso : {"Europe/Rome", "America/Los_Angeles", "Pacific/Kiritimati"}) {
        SCOPED_TRACE(fuso);
        QProcess* lettore = figlio("leggiGiorni", "FiglioDelFile.Giorni", fuso);
        ASSERT_TRUE(lettore->waitForFinished(20000));
        QStringList lette =
            righeCon(lettore->readAllStandardOutput(), {QStringLiteral("EVENTO "), QStringLiteral("GIORNO ")});
        // Both sides are sorted, so the comparison is about which lines there are and how often,
        // not about their order.
        std::sort(lette.begin(), lette.end());
        QStringList ordinate = attese;
        std::sort(ordinate.begin(), ordinate.end());
        EXPECT_EQ(lette, ordinate);
    }
}

// The other side of the tests above; it does nothing unless started by them.
TEST(FiglioDelFile, Giorni)
{
    const QString modo = qEnvironmentVariable(variabileModo);
    if (modo != QStringLiteral("scriviGiorni") && modo != QStringLiteral("leggiGiorni"))
        GTEST_SKIP() << "solo come processo figlio";
    Deposito d(apriBanca(qEnvironmentVariable(variabileFiglio)), kolva);
    if (modo == QStringLiteral("scriviGiorni")) {
        Elenco cal = prova::elenco(QStringLiteral("Casa"), QString::fromLatin1(BancaFile::idLocale));
        cal.eventi = true;
        const QString calendario = d.salvaElenco(cal);
        // Saves without confirming; the events stay pending until the last salva below, which
        // confirms them together with the timed one.
        auto giorni = [&](const char* titolo, QDate da, QDate finoA, std::optional<Ripetizione> r = std::nullopt) {
            Evento e;
            e.elenco = calendario;
            e.titolo = QString::fromLatin1(titolo);
            e.tuttoIlGiorno = true;
            e.giornoInizio = da;
            e.giornoFine = finoA;
            e.ripetizione = r;
            d.salva(e, false);
        };
        giorni("compleanno", QDate(2026, 5, 4), QDate(2026, 5, 5));
        giorni("ferie", QDate(2026, 12, 31), QDate(2027, 1, 3));
        // Three times a week apart, with no zone: 28 March, 4 April and 11 April. The clock change
        // in Rome on 29 March must not shift the later days.
        giorni("palestra", QDate(2026, 3, 28), QDate(2026, 3, 29),
               Ripetizione{Ripetizione::Frequenza::settimanale, 1, 3, {}});
        Evento chiamata;
        chiamata.elenco = calendario;
        chiamata.titolo = QStringLiteral("chiamata");
        chiamata.inizio = QDateTime(QDate(2026, 5, 4), QTime(22, 30), Qt::UTC);
        chiamata.fine = chiamata.inizio.addSecs(45 * 60);
        d.salva(chiamata, true);
        return;
    }
    // Printed in UTC, so the line is the same whichever zone the child runs in.
    const auto istante = [](const QDateTime& t) { return t.toUTC().toString(Qt::ISODateWithMs); };
    for (const Evento& e : d.eventi(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC),
                                    QDateTime(QDate(2028, 1, 1), QTime(0, 0), Qt::UTC), {})) {
        if (e.tuttoIlGiorno)
            std::printf("EVENTO %s giorni %s %s\n", qPrintable(e.titolo),
                        qPrintable(e.giornoInizio.toString(Qt::ISODate)),
                        qPrintable(e.giornoFine.toString(Qt::ISODate)));
        else
            std::printf("EVENTO %s istanti %s %s\n", qPrintable(e.titolo), qPrintable(istante(e.inizio)),
                        qPrintable(istante(e.fine)));
    }
    // Each day as this zone has it: what lies on it all day long.
    for (const QDate g :
         {QDate(2026, 3, 28), QDate(2026, 3, 29), QDate(2026, 4, 4), QDate(2026, 5, 3), QDate(2026, 5, 4),
          QDate(2026, 5, 5), QDate(2026, 12, 30), QDate(2026, 12, 31), QDate(2027, 1, 2), QDate(2027, 1, 3)}) {
        QString titoli;
        // The range runs between two local midnights, so each zone asks about a different stretch
        // of time and must still find the same all-day events.
        for (const Evento& e : d.eventi(g.startOfDay(), g.addDays(1).startOfDay(), {})) {
            // Timed events are left out because their day depends on the zone: 22:30 UTC on 4 May
            // is still the 4th in Los Angeles but the 5th in Rome and Kiritimati.
            if (e.tuttoIlGiorno)
                titoli += u' ' + e.titolo;
        }
        std::printf("GIORNO %s%s\n", qPrintable(g.toString(Qt::ISODate)), qPrintable(titoli));
    }
}

TEST(FiglioDelFile, Apre)
{
    if (qEnvironmentVariable(variabileModo) != QStringLiteral("apri"))
        GTEST_SKIP() << "solo come processo figlio";
    std::unique_ptr<BancaFile> aperta;
    std::string riga;
    // One command for each line: a path opens that file and keeps it open, an empty line closes
    // it, and the end of the input ends the test.
    while (std::getline(std::cin, riga)) {
        if (riga.empty()) {
            aperta.reset();
            std::printf("CHIUSO\n");
        } else {
            try {
                aperta = std::make_unique<BancaFile>(QString::fromStdString(riga));
                std::printf("APERTO\n");
            } catch (const Errore& e) {
                std::printf("ERRORE %s\n", qPrintable(e.descrizione()));
            }
        }
        // Output to a pipe is held back in a buffer; without this the parent would wait for an
        // answer that was never sent.
        std::fflush(stdout);
    }
}

TEST(FiglioDelFile, Lavora)
{
    const QString percorso = qEnvironmentVariable(variabileFiglio);
    // The path tells a child from a normal run. Beyond this point the mode "scrivi" writes and
    // returns, and any other mode listens.
    if (percorso.isEmpty())
        GTEST_SKIP() << "solo come processo figlio";
    auto banca = apriBanca(percorso);
    Deposito d(banca, kolva);
    if (qEnvironmentVariable(variabileModo) == QStringLiteral("scrivi")) {
        Promemoria p;
        p.elenco = d.elenchi(TipoEntita::promemoria).first().id;
        p.titolo = QStringLiteral("dal figlio");
        const QString id = d.identificativo(d.salva(p, true));
        // Comes after the reminder is saved, so the parent has two separate changes to notice: a
        // new element and a lost access.
        banca->impostaAccesso(kolva, TipoEntita::evento, StatoAccesso::negato);
        std::printf("ID %s\n", qPrintable(id));
        return;
    }
    // Connected before PRONTO is printed, since the parent saves as soon as it reads that line.
    prova::Contatore avvisi(&d, &Deposito::cambiato);
    std::printf("PRONTO\n");
    std::fflush(stdout);
    ASSERT_TRUE(avvisi.aspetta(10000));
    // Read again from the file once the notice has come, because the notice itself does not carry
    // the new reminder. An answer without a value prints nothing, and the parent then finds no
    // VISTO line.
    const auto voci = aspetta(d.promemoria({}));
    for (const Promemoria& p : voci.value_or(QList<Promemoria>()))
        std::printf("VISTO %s\n", qPrintable(p.titolo));
}

} // namespace
