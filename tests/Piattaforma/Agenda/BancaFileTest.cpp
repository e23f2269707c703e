#include "Aiuti.h"

#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Agenda/ConnessioneSqlite.h"
#include "Piattaforma/Agenda/Deposito.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

using namespace agenda;
using prova::aspetta;

namespace {

const QString kolva = QStringLiteral("it.tembrix.Zelbrani");
const char* variabileFiglio = "KOLVA_AGENDA_FIGLIO";
const char* variabileModo = "KOLVA_AGENDA_MODO";

std::shared_ptr<BancaFile> apriBanca(const QString& percorso)
{
    auto b = std::make_shared<BancaFile>(percorso);
    for (TipoEntita t : {TipoEntita::evento, TipoEntita::promemoria}) {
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
    QString percorso = cartella.filePath(QStringLiteral("Zelbrani/Agenda.sqlite"));
};

// Values written by others, each of which must come back exactly as it went in.
Promemoria strano(int caso, const QString& elenco)
{
    Promemoria p;
    p.elenco = elenco;
    switch (caso) {
    case 0:
        p.titolo = QString(1 << 20, u'x');
        break;
    case 1:
        p.titolo = QStringLiteral("'); DROP TABLE elementi; --");
        p.note = QStringLiteral("a\u0000b 🐝 \"citato\"\n%1 %@");
        break;
    case 2:
        p.url = QStringLiteral("HTTP://Example.COM/%zz a b?x=1#frammento");
        p.note = QString();
        break;
    case 3:
        p.scadenza = ComponentiData{2026, 13, 40, 25, 61};
        break;
    case 4:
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
    e.inizio = e.fine = QDateTime(QDate(2026, 5, 4), QTime(0, 0), Qt::UTC);
    e.avvisi = {-3600, -86400.5};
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
    EXPECT_TRUE(b.eventi(fino, fino.addMonths(1), {calendario}).isEmpty());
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
    e.ripetizione = Ripetizione{Ripetizione::Frequenza::settimanale, 2, std::nullopt, "America/New_York"};
    const QString id = d.identificativo(d.salva(e, true));
    const QList<Evento> occ = d.eventi(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC),
                                       QDateTime(QDate(2026, 2, 1), QTime(0, 0), Qt::UTC), {});
    ASSERT_EQ(occ.size(), 2);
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
    auto banca = std::make_shared<BancaFile>(percorso);
    Deposito d(banca, kolva);
    EXPECT_EQ(d.statoAccesso(TipoEntita::evento), StatoAccesso::completo);
    EXPECT_EQ(banca->accesso(QStringLiteral("altro.programma"), TipoEntita::evento), StatoAccesso::negato);
    EXPECT_EQ(banca->accesso(QStringLiteral("altro.programma"), TipoEntita::promemoria), StatoAccesso::nonDeterminato);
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
        ConnessioneSqlite grezza(percorso);
        const char* riga = "INSERT INTO elementi(id, tipo, elenco, inizio, fine, ricorrente, dati) VALUES(?, ?, ?, ?, ?, ?, ?)";
        grezza.prepara(riga).lega(1, QStringLiteral("A")).lega(2, qint64(0)).lega(3, lista).lega(4, std::optional<qint64>())
            .lega(5, std::optional<qint64>()).lega(6, qint64(0)).lega(7, QStringLiteral("non json")).esegui();
        grezza.prepara(riga).lega(1, QStringLiteral("B")).lega(2, qint64(1)).lega(3, lista).lega(4, qint64(0))
            .lega(5, qint64(1)).lega(6, qint64(1))
            .lega(7, QStringLiteral(R"({"inizio":"x","fine":1e300,"ripetizione":{"frequenza":9},"avvisi":"no"})")).esegui();
        grezza.prepara(riga).lega(1, QStringLiteral("C")).lega(2, qint64(7)).lega(3, lista).lega(4, std::optional<qint64>())
            .lega(5, std::optional<qint64>()).lega(6, qint64(0))
            .lega(7, QStringLiteral(R"({"titolo":5,"scadenza":{"anno":1e40,"mese":2.5}})")).esegui();
        grezza.prepara(riga).lega(1, QStringLiteral("D")).lega(2, qint64(0)).lega(3, lista).lega(4, std::optional<qint64>())
            .lega(5, std::optional<qint64>()).lega(6, qint64(0))
            .lega(7, QStringLiteral(R"({"titolo":5,"scadenza":{"anno":1e40,"mese":2.5}})")).esegui();
        grezza.prepara("INSERT INTO accessi VALUES(?, 0, 99)").lega(1, QStringLiteral("strano")).esegui();
        // 2^32 + 3: what a 32-bit cast would read as full access.
        grezza.prepara("INSERT INTO accessi VALUES(?, 0, 4294967299)").lega(1, QStringLiteral("enorme")).esegui();
    }
    const auto voci = aspetta(d.promemoria({lista}));
    ASSERT_TRUE(voci);
    ASSERT_EQ(voci->size(), 2);
    EXPECT_TRUE(voci->at(0).titolo.isEmpty());
    EXPECT_EQ(voci->at(1).scadenza, ComponentiData{});
    EXPECT_TRUE(d.eventi(QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC), QDateTime::currentDateTimeUtc(), {}).isEmpty());
    EXPECT_TRUE(std::holds_alternative<Evento>(*d.elemento(QStringLiteral("B"))));
    EXPECT_FALSE(d.elemento(QStringLiteral("C"))) << "un tipo sconosciuto non è un elemento";
    const auto banca = std::make_shared<BancaFile>(percorso);
    for (const QString& programma : {QStringLiteral("strano"), QStringLiteral("enorme")}) {
        SCOPED_TRACE(programma.toStdString());
        EXPECT_EQ(banca->accesso(programma, TipoEntita::promemoria), StatoAccesso::nonDeterminato);
    }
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
    EXPECT_THROW(BancaFile b(percorso), Errore);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'z'));
    EXPECT_THROW(BancaFile b(cartella.path()), Errore);
}

// A second process on the same file: this very program, started again in one of the modes below.
class TraProcessi : public FileLocale {
protected:
    QProcess* figlio(const char* modo)
    {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(variabileFiglio), percorso);
        env.insert(QString::fromLatin1(variabileModo), QString::fromLatin1(modo));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=FiglioDelFile.*")});
        figli_.emplace_back(p);
        return p;
    }
    std::vector<std::unique_ptr<QProcess>> figli_;
};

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
    creaLista(d, QStringLiteral("Spesa"));
    prova::Contatore avvisi(&d, &Deposito::cambiato);
    QProcess* p = figlio("scrivi");
    ASSERT_TRUE(p->waitForFinished(20000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);
    const QString id = rigaCon(p->readAllStandardOutput(), QStringLiteral("ID "));
    ASSERT_FALSE(id.isEmpty());
    if (avvisi.volte == 0) {
        EXPECT_TRUE(avvisi.aspetta(5000));
    }
    const auto e = d.elemento(id);
    ASSERT_TRUE(e);
    EXPECT_EQ(std::get<Promemoria>(*e).titolo, QStringLiteral("dal figlio"));
    EXPECT_EQ(d.statoAccesso(TipoEntita::evento), StatoAccesso::negato) << "il figlio ha revocato l'accesso";
    EXPECT_TRUE(d.elenchi(TipoEntita::evento).isEmpty());
}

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

// The other side of the tests above; it does nothing unless started by them.
TEST(FiglioDelFile, Lavora)
{
    const QString percorso = qEnvironmentVariable(variabileFiglio);
    if (percorso.isEmpty())
        GTEST_SKIP() << "solo come processo figlio";
    auto banca = apriBanca(percorso);
    Deposito d(banca, kolva);
    if (qEnvironmentVariable(variabileModo) == QStringLiteral("scrivi")) {
        Promemoria p;
        p.elenco = d.elenchi(TipoEntita::promemoria).first().id;
        p.titolo = QStringLiteral("dal figlio");
        const QString id = d.identificativo(d.salva(p, true));
        banca->impostaAccesso(kolva, TipoEntita::evento, StatoAccesso::negato);
        std::printf("ID %s\n", qPrintable(id));
        return;
    }
    prova::Contatore avvisi(&d, &Deposito::cambiato);
    std::printf("PRONTO\n");
    std::fflush(stdout);
    ASSERT_TRUE(avvisi.aspetta(10000));
    const auto voci = aspetta(d.promemoria({}));
    for (const Promemoria& p : voci.value_or(QList<Promemoria>()))
        std::printf("VISTO %s\n", qPrintable(p.titolo));
}

}
