/*
 * Checks where the application and the widget meet on disk: which paths are derived from a home
 * folder and the environment, and how the shared folder inside the widget's container is made
 * ready. The fixture points $XDG_DATA_HOME into a temporary folder, so paths for the real home
 * land there. The tests lay out the container by hand, call preparaCartella, and compare the
 * folder tree, the permissions or the error. The last test covers the texts of ErroreCartella
 * without touching the disk.
 */
#include "CartellaDiProva.h"

#include "Piattaforma/WidgetHost/CartellaContenitore.h"

#include "ZelbraniKit/Widget/PercorsiCondivisi.h"

#include <QDirIterator>

#include <system_error>

namespace {

// The real home with $XDG_DATA_HOME pointing into the test's folder, restored after.
class PercorsiCondivisiTest : public CartellaDiProva {
protected:
    void SetUp() override
    {
        // Saved before anything that can fail, because GoogleTest runs TearDown even when an
        // ASSERT in SetUp stops the test.
        precedente = qgetenv("XDG_DATA_HOME");
        aveva = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(percorso("dati")));
        ASSERT_TRUE(QDir().mkpath(percorso("dati")));
    }
    void TearDown() override
    {
        // A variable that was unset must become unset again, not empty, hence the separate flag.
        if (aveva)
            qputenv("XDG_DATA_HOME", precedente);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    // Spelled out by hand so that the expected path does not come from the code under test.
    QString contenitore() const { return percorso("dati/containers/it.tembrix.Zelbrani.ZelbraniWidget"); }

    QStringList tutto() const
    {
        QStringList trovati;
        QDirIterator giro(temporanea.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (giro.hasNext())
            trovati << giro.next();
        // QDirIterator promises no order, and the tests compare a listing taken before a call with
        // one taken after it.
        trovati.sort();
        return trovati;
    }

    QByteArray precedente;
    bool aveva = false;
};

TEST_F(PercorsiCondivisiTest, senzaIlContenitoreDelWidgetNonCreaNulla)
{
    struct Caso {
        const char* nome;
        bool fileAlPostoDelContenitore;
    };
    // The order matters: both cases share one temporary folder, and the second leaves a file in
    // the container's place that would spoil the first.
    for (const Caso& caso : {Caso{"assente", false}, Caso{"file semplice", true}}) {
        SCOPED_TRACE(caso.nome);
        if (caso.fileAlPostoDelContenitore) {
            ASSERT_TRUE(QDir().mkpath(percorso("dati/containers")));
            scriviGrezzo("dati/containers/it.tembrix.Zelbrani.ZelbraniWidget", "x");
        }
        const QStringList prima = tutto();
        try {
            PercorsiCondivisi::preparaCartella(PercorsiCondivisi::strada, PercorsiCondivisi::casaVera());
            ADD_FAILURE() << "nessun errore";
        } catch (const PercorsiCondivisi::ErroreCartella& errore) {
            EXPECT_EQ(errore.percorso(), contenitore());
            EXPECT_EQ(errore, PercorsiCondivisi::ErroreCartella::contenitoreDelWidgetAssente(contenitore()));
        }
        EXPECT_EQ(tutto(), prima);
    }
}

TEST_F(PercorsiCondivisiTest, colContenitoreCreaUnaCartellaPrivataUnaVolta)
{
    ASSERT_TRUE(QDir().mkpath(contenitore()));
    const QString attesa = contenitore() + "/Zelbrani";

    EXPECT_EQ(PercorsiCondivisi::preparaCartella(PercorsiCondivisi::strada, PercorsiCondivisi::casaVera()), attesa);
    EXPECT_TRUE(QFileInfo(attesa).isDir());
    EXPECT_EQ(permessi(attesa), mode_t(0700));

    // With a file already inside, a second call must return the same path and leave the tree as it
    // is.
    scriviGrezzo("dati/containers/it.tembrix.Zelbrani.ZelbraniWidget/Zelbrani/spunte.json", "[]");
    const QStringList prima = tutto();
    EXPECT_EQ(PercorsiCondivisi::preparaCartella(PercorsiCondivisi::strada, PercorsiCondivisi::casaVera()), attesa);
    EXPECT_EQ(tutto(), prima);
    EXPECT_EQ(PercorsiCondivisi::cartella(), attesa);
}

TEST_F(PercorsiCondivisiTest, unFileAlPostoDellaCartellaEUnErroreDiSistema)
{
    ASSERT_TRUE(QDir().mkpath(contenitore()));
    // The container exists this time; a plain file sits one level deeper, where the folder
    // belongs.
    scriviGrezzo("dati/containers/it.tembrix.Zelbrani.ZelbraniWidget/Zelbrani", "x");
    try {
        PercorsiCondivisi::preparaCartella(PercorsiCondivisi::strada, PercorsiCondivisi::casaVera());
        ADD_FAILURE() << "nessun errore";
    } catch (const std::system_error& errore) {
        EXPECT_EQ(errore.code(), std::errc::not_a_directory);
    }
}

// A folder that is already there is the user's own only once it is 0700, and a link in
// its place could lead the app's files anywhere.
TEST_F(PercorsiCondivisiTest, unaCartellaGiaLiSiStringeUnLinkSiRifiuta)
{
    ASSERT_TRUE(QDir().mkpath(contenitore() + "/Zelbrani"));
    // Qt permissions use one hexadecimal digit each for owner, user, group and others, so 0x7755
    // is mode 0755. The next call has to narrow it to 0700.
    ASSERT_TRUE(QFile::setPermissions(contenitore() + "/Zelbrani", QFile::Permissions(0x7755)));
    PercorsiCondivisi::preparaCartella(PercorsiCondivisi::strada, PercorsiCondivisi::casaVera());
    EXPECT_EQ(permessi(contenitore() + "/Zelbrani"), mode_t(0700));

    // The second half starts from a fresh container. The link leads to a real, existing folder, so
    // the error below is about the link and not about a missing target.
    ASSERT_TRUE(QDir(contenitore()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(contenitore()));
    ASSERT_TRUE(QDir().mkpath(percorso("altrove")));
    ASSERT_TRUE(QFile::link(percorso("altrove"), contenitore() + "/Zelbrani"));
    try {
        PercorsiCondivisi::preparaCartella(PercorsiCondivisi::strada, PercorsiCondivisi::casaVera());
        ADD_FAILURE() << "nessun errore";
    } catch (const std::system_error& errore) {
        EXPECT_EQ(errore.code(), std::errc::too_many_symbolic_link_levels);
    }
}

TEST_F(PercorsiCondivisiTest, percorsi)
{
    const QString altraCasa = percorso("casa");
    const QString sottoAltraCasa = altraCasa + "/.local/share/containers/it.tembrix.Zelbrani.ZelbraniWidget";
    struct Caso {
        QString ottenuto;
        QString atteso;
    };
    // The fixture's $XDG_DATA_HOME counts for the real home alone: another home gets its own
    // .local/share even while the variable is set. A trailing slash, on the home or on the folder,
    // must not double the separator, and a relative folder stays relative.
    const Caso casi[] = {
        {PercorsiCondivisi::cartella(), contenitore() + "/Zelbrani"},
        {PercorsiCondivisi::istantanea(), contenitore() + "/Zelbrani/istantanea.json"},
        {PercorsiCondivisi::spunte(), contenitore() + "/Zelbrani/spunte.json"},
        {PercorsiCondivisi::cartella(PercorsiCondivisi::strada, altraCasa), sottoAltraCasa + "/Zelbrani"},
        {PercorsiCondivisi::cartella(PercorsiCondivisi::strada, altraCasa + "/"), sottoAltraCasa + "/Zelbrani"},
        {PercorsiCondivisi::contenitore(PercorsiCondivisi::strada, altraCasa), sottoAltraCasa},
        {PercorsiCondivisi::istantanea("/a/b"), "/a/b/istantanea.json"},
        {PercorsiCondivisi::istantanea("/a/b/"), "/a/b/istantanea.json"},
        {PercorsiCondivisi::spunte("/a/b"), "/a/b/spunte.json"},
        {PercorsiCondivisi::spunte("relativa"), "relativa/spunte.json"},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(caso.ottenuto, caso.atteso);
    EXPECT_EQ(QLatin1StringView(PercorsiCondivisi::idWidget).size(), 34);
}

TEST_F(PercorsiCondivisiTest, senzaXdgLaCasaVeraUsaLocalShare)
{
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PercorsiCondivisi::cartella(),
              PercorsiCondivisi::casaVera() + "/.local/share/containers/it.tembrix.Zelbrani.ZelbraniWidget/Zelbrani");
}

// The host makes the container where the application then looks for it, whatever $HOME says.
TEST_F(PercorsiCondivisiTest, ospiteEAppTrovanoLoStessoContenitoreConUnAltraHome)
{
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(percorso("altra-home")));
    // The pass with the variable set must come first, since the other unsets it for the rest of
    // the test. The second pass is the one that puts $HOME to the test, because $XDG_DATA_HOME no
    // longer decides the path.
    for (const bool conXdg : {true, false}) {
        SCOPED_TRACE(conXdg);
        if (!conXdg)
            qunsetenv("XDG_DATA_HOME");
        const QString ospite = widgethost::percorsoContenitore(QString(PercorsiCondivisi::idWidget));
        EXPECT_EQ(ospite, PercorsiCondivisi::contenitore(PercorsiCondivisi::strada, PercorsiCondivisi::casaVera()));
        EXPECT_EQ(PercorsiCondivisi::cartella(), ospite + "/Zelbrani");
        EXPECT_FALSE(ospite.startsWith(percorso("altra-home")));
    }
    // TearDown restores $XDG_DATA_HOME alone, so $HOME is put back here.
    qputenv("HOME", home);
}

TEST(ErroreCartella, descrizioneConIlPercorso)
{
    // A "%@" in the path must come through as it is.
    const auto errore = PercorsiCondivisi::ErroreCartella::contenitoreDelWidgetAssente("/casa/%@/Dati");
    const QString attesa = QStringLiteral(
        "Il widget non ha ancora la sua cartella (/casa/%@/Dati). Avvia il widget con il comando «kolva-widget» (o "
        "mettilo tra i programmi ad avvio automatico del desktop): appena parte, l'app lo riempie da sola.");
    EXPECT_EQ(errore.descrizione(), attesa);
    // what() gives a fixed technical form in UTF-8, unlike descrizione(), which is the sentence
    // for the user.
    EXPECT_EQ(QString::fromUtf8(errore.what()),
              "PercorsiCondivisi.ErroreCartella.contenitoreDelWidgetAssente(percorso: \"/casa/%@/Dati\")");
    EXPECT_NE(errore, PercorsiCondivisi::ErroreCartella::contenitoreDelWidgetAssente("/altro"));
}

} // namespace
