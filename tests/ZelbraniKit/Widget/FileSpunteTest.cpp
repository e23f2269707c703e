/*
 * Tests the file through which widget ticks pass to the application: aggiungi appends, preleva
 * takes everything out, and inAttesa followed by togli reads first and removes later. Ticks must
 * keep their order and their duplicates, and a call that changes nothing must not rewrite the
 * file. Unreadable content is treated in two ways: aggiungi and togli throw and leave it in place,
 * while preleva and inAttesa move it to a timestamped name and report where. The last test starts
 * this same program twice as child processes to append while the parent takes.
 */
#include "CartellaDiProva.h"

#include "ZelbraniKit/Widget/CodificaJson.h"
#include "ZelbraniKit/Widget/FileSpunte.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <memory>
#include <system_error>

namespace {

QDateTime dal2001(double secondi)
{
    // 978307200000 is the start of 2001 in milliseconds since 1970. So 100.5 lands 100500 ms after
    // it and -3 three seconds before it.
    return QDateTime::fromMSecsSinceEpoch(978307200000 + qint64(secondi * 1000), Qt::UTC);
}

const Spunta primaSpunta{QUuid::fromString(QStringLiteral("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D")), dal2001(100.5)};
const Spunta secondaSpunta{QUuid::fromString(QStringLiteral("ABCDEF01-2345-4678-9ABC-DEF012345678")), dal2001(-3)};

// Replacing a file by renaming a new one over it changes the inode, so an unchanged number,
// together with unchanged content, shows that nothing was swapped in.
ino_t inode(const QString& percorso)
{
    struct stat stato { };
    EXPECT_EQ(::stat(QFile::encodeName(percorso).constData(), &stato), 0);
    return stato.st_ino;
}

class FileSpunteTest : public CartellaDiProva {
protected:
    QString file() const { return percorso("spunte.json"); }
};

TEST_F(FileSpunteTest, aggiungereEPrelevare)
{
    EXPECT_TRUE(FileSpunte::preleva(file()).isEmpty());
    EXPECT_TRUE(nomi().isEmpty()) << "taking from a missing file creates nothing";

    FileSpunte::aggiungi(primaSpunta, file());
    // Pins the stored form: upper-case UUID without braces, and the time as seconds from 2001 with
    // its fraction.
    EXPECT_EQ(contenuto("spunte.json"), R"([{"compitoID":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D","quando":100.5}])");
    EXPECT_EQ(permessi(file()), mode_t(0600));
    FileSpunte::aggiungi(secondaSpunta, file());
    // The same tick is added a second time on purpose: duplicates are kept, and all three come
    // back in the order they were added.
    FileSpunte::aggiungi(primaSpunta, file());
    EXPECT_EQ(nomi(), QStringList{"spunte.json"});

    const QList<Spunta> attese{primaSpunta, secondaSpunta, primaSpunta};
    EXPECT_EQ(FileSpunte::preleva(file()), attese);
    // Taking everything leaves an empty list in the file and does not delete it.
    EXPECT_EQ(contenuto("spunte.json"), "[]");

    // An empty list is not written again.
    const ino_t prima = inode(file());
    EXPECT_TRUE(FileSpunte::preleva(file()).isEmpty());
    EXPECT_EQ(inode(file()), prima);
    EXPECT_EQ(contenuto("spunte.json"), "[]");

    FileSpunte::aggiungi(secondaSpunta, file());
    EXPECT_EQ(FileSpunte::preleva(file()), QList<Spunta>{secondaSpunta});
}

TEST_F(FileSpunteTest, leggeFileScrittiAltrove)
{
    // Different spacing and key order, an unknown key and a lower-case UUID must all be accepted
    // and give ticks equal to the usual ones.
    scriviGrezzo("spunte.json",
                 "[ {\"quando\": 100.5, \"altro\": [1], \"compitoID\": \"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d\"},\n"
                 "  {\"compitoID\": \"ABCDEF01-2345-4678-9ABC-DEF012345678\", \"quando\": -3} ]\n");
    EXPECT_EQ(FileSpunte::preleva(file()), (QList<Spunta>{primaSpunta, secondaSpunta}));
}

// Includes the JSON quotes. It has to be defined before the table below, because namespace-scope
// objects of one source are initialised in order and the table's rows concatenate it.
const QByteArray uuidBuono = "\"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D\"";

struct FileIlleggibile {
    const char* nome;
    QByteArray testo;
};

// Some rows are broken JSON, others are valid JSON of the wrong shape or with a bad field. In
// "quando enorme" the number parses, but 1e300 seconds is far outside what a 64-bit count of
// milliseconds can hold.
const FileIlleggibile illeggibili[] = {
    {"oggetto", "{}"},
    {"testo rotto", "[{"},
    {"elemento non oggetto", "[1]"},
    {"senza quando", "[{\"compitoID\":" + uuidBuono + "}]"},
    {"senza compitoID", "[{\"quando\":1}]"},
    {"quando nullo", "[{\"compitoID\":" + uuidBuono + ",\"quando\":null}]"},
    {"quando testo", "[{\"compitoID\":" + uuidBuono + ",\"quando\":\"1\"}]"},
    {"quando enorme", "[{\"compitoID\":" + uuidBuono + ",\"quando\":1e300}]"},
    {"uuid con graffe", "[{\"compitoID\":\"{0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}\",\"quando\":1}]"},
    {"uuid corto", "[{\"compitoID\":\"0A1B2C3D-4E5F-4A6B-8C7D\",\"quando\":1}]"},
    {"percorso al posto dell'uuid", "[{\"compitoID\":\"../../../../../../../../etc/passwd\",\"quando\":1}]"},
    {"vuoto", ""},
};

TEST_F(FileSpunteTest, aggiungereAUnFileIlleggibileLoLasciaCosi)
{
    for (const FileIlleggibile& caso : illeggibili) {
        SCOPED_TRACE(caso.nome);
        scriviGrezzo("spunte.json", caso.testo);
        // aggiungi has to read the existing list before it can append, and the decoding error
        // comes out as it is, with nothing written and nothing moved.
        EXPECT_THROW(FileSpunte::aggiungi(primaSpunta, file()), CodificaJson::Errore);
        EXPECT_EQ(contenuto("spunte.json"), caso.testo);
        EXPECT_EQ(nomi(), QStringList{"spunte.json"});
    }
}

TEST_F(FileSpunteTest, unFileIlleggibileVieneMessoDaParte)
{
    // Valid JSON, an empty array padded with blanks: 1048576 spaces plus two brackets is two bytes
    // over a mebibyte, so only its size makes it unreadable.
    const QByteArray enorme = "[" + QByteArray(1024 * 1024, ' ') + "]";
    QList<FileIlleggibile> casi(std::begin(illeggibili), std::end(illeggibili));
    casi.append({"oltre un mebibyte", enorme});
    const QRegularExpression nome(QStringLiteral("^spunte-illeggibile-(\\d+)\\.json$"));
    for (const FileIlleggibile& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The folder is emptied for each case. A file set aside in the same second by the previous
        // case would otherwise push this one to a counted name, which the pattern does not match,
        // and the check for a single entry would fail.
        for (const QString& vecchio : nomi())
            ASSERT_TRUE(QFile::remove(percorso(vecchio)));
        scriviGrezzo("spunte.json", caso.testo);
        // The number in the new name is a time in whole seconds, so it must lie between the clock
        // readings taken before and after the call.
        const qint64 prima = QDateTime::currentSecsSinceEpoch();
        try {
            FileSpunte::preleva(file());
            ADD_FAILURE() << "nessun errore";
        } catch (const FileSpunte::Errore& errore) {
            const qint64 dopo = QDateTime::currentSecsSinceEpoch();
            ASSERT_EQ(nomi().size(), 1);
            const QString messo = nomi().first();
            const auto trovato = nome.match(messo);
            ASSERT_TRUE(trovato.hasMatch()) << messo.toStdString();
            EXPECT_GE(trovato.captured(1).toLongLong(), prima);
            EXPECT_LE(trovato.captured(1).toLongLong(), dopo);
            EXPECT_EQ(errore.messoDaParteIn(), percorso(messo));
            EXPECT_FALSE(errore.causa().isEmpty());
            EXPECT_EQ(contenuto(messo), caso.testo);
        }
    }
}

TEST_F(FileSpunteTest, laMessaDaParteNonSostituisceUnFileGiaLi)
{
    // Both seconds the move could fall in already have their file, and the first
    // counted name of each too.
    const qint64 adesso = QDateTime::currentSecsSinceEpoch();
    QStringList giaLi;
    // If adesso were 1000, the taken names would end in 1000, 1000-2, 1001 and 1001-2, so the file
    // set aside needs a different counter.
    for (const qint64 secondo : {adesso, adesso + 1})
        giaLi << QStringLiteral("spunte-illeggibile-%1.json").arg(secondo)
              << QStringLiteral("spunte-illeggibile-%1-2.json").arg(secondo);
    for (const QString& nome : giaLi)
        scriviGrezzo(nome, "prima");
    for (const QByteArray& testo : {QByteArray("{}"), QByteArray("[1]")}) {
        scriviGrezzo("spunte.json", testo);
        try {
            FileSpunte::preleva(file());
            ADD_FAILURE() << "nessun errore";
        } catch (const FileSpunte::Errore& errore) {
            const QString messo = QFileInfo(errore.messoDaParteIn()).fileName();
            EXPECT_FALSE(giaLi.contains(messo)) << messo.toStdString();
            EXPECT_TRUE(
                QRegularExpression(QStringLiteral("^spunte-illeggibile-\\d+-\\d+\\.json$")).match(messo).hasMatch())
                << messo.toStdString();
            EXPECT_EQ(contenuto(messo), testo);
            // The name just used joins the taken ones, so the second round must find yet another.
            giaLi << messo;
        }
        EXPECT_FALSE(QFile::exists(file())) << "a second unreadable file within the same second goes aside too";
    }
    // The first four entries are the files written beforehand; the ones appended later hold the
    // unreadable texts.
    for (const QString& nome : giaLi.first(4))
        EXPECT_EQ(contenuto(nome), "prima");
}

TEST_F(FileSpunteTest, leSpunteInAttesaRestanoFinoAQuandoSonoTolte)
{
    EXPECT_TRUE(FileSpunte::inAttesa(file()).isEmpty());
    FileSpunte::togli({primaSpunta}, file());
    EXPECT_TRUE(nomi().isEmpty()) << "neither creates a missing file";

    // Same task as primaSpunta but another time: a tick is identified by both fields, so togli
    // must tell the two apart.
    const Spunta terzaSpunta{primaSpunta.compitoID, dal2001(7)};
    for (const Spunta& s : {primaSpunta, secondaSpunta, primaSpunta, terzaSpunta})
        FileSpunte::aggiungi(s, file());
    const QByteArray scritto = contenuto("spunte.json");
    const QList<Spunta> lette = FileSpunte::inAttesa(file());
    EXPECT_EQ(lette, (QList<Spunta>{primaSpunta, secondaSpunta, primaSpunta, terzaSpunta}));
    EXPECT_EQ(contenuto("spunte.json"), scritto) << "reading takes nothing out";

    // The widget ticks again meanwhile; the application saved all but the second.
    FileSpunte::aggiungi(secondaSpunta, file());
    // The file now holds prima, seconda, prima, terza, seconda. Each entry of the argument removes
    // one equal tick, so prima has to be listed twice for both copies to go, and the two seconda
    // remain.
    FileSpunte::togli({primaSpunta, primaSpunta, terzaSpunta}, file());
    EXPECT_EQ(FileSpunte::inAttesa(file()), (QList<Spunta>{secondaSpunta, secondaSpunta}))
        << "each saved tick goes once, an equal later one stays";

    const ino_t prima = inode(file());
    FileSpunte::togli({primaSpunta}, file());
    EXPECT_EQ(inode(file()), prima) << "nothing to take out, nothing written";

    FileSpunte::togli({secondaSpunta, secondaSpunta}, file());
    EXPECT_EQ(contenuto("spunte.json"), "[]");
}

TEST_F(FileSpunteTest, unFileIlleggibileNonSiToglieEVaDaParteAllaLettura)
{
    scriviGrezzo("spunte.json", "{}");
    // togli runs first because it leaves the file where it is; inAttesa then moves it aside, after
    // which there would be nothing left to test togli on.
    EXPECT_THROW(FileSpunte::togli({primaSpunta}, file()), CodificaJson::Errore);
    EXPECT_EQ(contenuto("spunte.json"), "{}");
    EXPECT_THROW(FileSpunte::inAttesa(file()), FileSpunte::Errore);
    EXPECT_FALSE(QFile::exists(file()));
    ASSERT_EQ(nomi().size(), 1);
    EXPECT_EQ(contenuto(nomi().first()), "{}");
}

TEST(ErroreSpunte, descrizione)
{
    // The %@ inside the cause must appear literally in both texts, not be taken for a placeholder.
    const auto errore = FileSpunte::Errore::illeggibile("/c/spunte-illeggibile-7.json", "manca la chiave «quando» %@");
    const QString attesa = QStringLiteral(
        "Il file delle spunte del widget era illeggibile (manca la chiave «quando» %@). L'ho messo da parte in "
        "/c/spunte-illeggibile-7.json: le spunte che conteneva vanno rifatte.");
    EXPECT_EQ(errore.descrizione(), attesa);
    EXPECT_EQ(QString::fromUtf8(errore.what()),
              "FileSpunte.Errore.illeggibile(messoDaParteIn: \"/c/spunte-illeggibile-7.json\", "
              "causa: \"manca la chiave «quando» %@\")");
    EXPECT_EQ(errore, FileSpunte::Errore::illeggibile("/c/spunte-illeggibile-7.json", "manca la chiave «quando» %@"));
}

// The child side of the two-process test: started by it through this same program.
constexpr const char* variabileFile = "KOLVA_PROVA_SPUNTE_FILE";
// Carries 1 or 2, which idDi puts into every id so that ticks of the two children never collide.
constexpr const char* variabileFiglio = "KOLVA_PROVA_SPUNTE_FIGLIO";
constexpr int spuntePerFiglio = 150;

QUuid idDi(int figlio, int indice)
{
    // The child's number fills the first field and the index the last two bytes: child 2, index
    // 149 ends in 00 95. The 0x4000 and 0x80 set the version and variant bits, so the result is a
    // well-formed version 4 UUID that survives being written and parsed.
    return QUuid(uint(figlio), 0, 0x4000, 0x80, 0, 0, 0, 0, 0, uchar(indice >> 8), uchar(indice));
}

TEST(FileSpunteFiglio, aggiungeLeSueSpunte)
{
    const QString file = qEnvironmentVariable(variabileFile);
    // In an ordinary run the variable is not set and this test is skipped; only the parent test
    // below sets it.
    if (file.isEmpty())
        GTEST_SKIP() << "runs only as the child of FileSpunteTest.dueProcessiAggiungonoMentreSiPreleva";
    const int figlio = qEnvironmentVariableIntValue(variabileFiglio);
    for (int i = 0; i < spuntePerFiglio; ++i)
        FileSpunte::aggiungi(Spunta{idDi(figlio, i), dal2001(i)}, file);
}

// Two children append 150 ticks each while the parent keeps taking them out. Every tick must come
// out exactly once, which holds only if each append and each take reads and rewrites the file as
// one step across processes.
TEST_F(FileSpunteTest, dueProcessiAggiungonoMentreSiPreleva)
{
    std::vector<std::unique_ptr<QProcess>> figli;
    for (int figlio = 1; figlio <= 2; ++figlio) {
        auto processo = std::make_unique<QProcess>();
        // Starts from the inherited environment, since setProcessEnvironment replaces the whole
        // set and the child would otherwise see just the two variables.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(variabileFile, file());
        ambiente.insert(variabileFiglio, QString::number(figlio));
        processo->setProcessEnvironment(ambiente);
        // Lets error output of a failing child appear in the parent's own.
        processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo->start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=FileSpunteFiglio.aggiungeLeSueSpunte")});
        ASSERT_TRUE(processo->waitForStarted());
        figli.push_back(std::move(processo));
    }

    QList<Spunta> prese;
    int prelievi = 0;
    const auto tuttiFiniti = [&figli] {
        bool finiti = true;
        // The state is tested first because waitForFinished returns false for a process that has
        // already ended. finiti stands last so that every child is polled, even after one was
        // found running.
        for (const auto& processo : figli)
            finiti = (processo->state() == QProcess::NotRunning || processo->waitForFinished(1)) && finiti;
        return finiti;
    };
    while (!tuttiFiniti()) {
        prese += FileSpunte::preleva(file());
        ++prelievi;
    }
    // The loop ends without another take once both children are done, so ticks added after its
    // last take are still in the file.
    prese += FileSpunte::preleva(file());
    for (const auto& processo : figli) {
        EXPECT_EQ(processo->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(processo->exitCode(), 0);
    }

    ASSERT_EQ(prese.size(), 2 * spuntePerFiglio) << "after " << prelievi << " takes";
    QSet<QUuid> viste;
    // Indexed directly by child number, 1 or 2; slot 0 stays unused.
    int prossimo[3] = {0, 0, 0};
    for (const Spunta& spunta : prese) {
        EXPECT_FALSE(viste.contains(spunta.compitoID)) << "taken twice";
        viste.insert(spunta.compitoID);
        const int figlio = int(spunta.compitoID.data1);
        ASSERT_TRUE(figlio == 1 || figlio == 2);
        // The two children may interleave freely, but within one child the indices must run 0, 1,
        // 2 and so on without a gap.
        EXPECT_EQ(spunta.compitoID, idDi(figlio, prossimo[figlio])) << "each child's ticks come out in order";
        EXPECT_EQ(spunta.quando, dal2001(prossimo[figlio]));
        ++prossimo[figlio];
    }
    EXPECT_EQ(contenuto("spunte.json"), "[]");
}

} // namespace
