/*
 * Holds a table of folder situations and runs a private-folder helper through them. Each case
 * builds its starting state under a fresh temporary base and returns the path for the helper;
 * verifica calls the helper, compares the error it throws with the expected one, then checks the
 * modes left on disk. The helper must report failure as std::system_error.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// The cases every private-folder helper meets; each layer that has one runs them.
namespace casiCartellaPrivata {

inline QByteArray nativo(const QString& percorso)
{
    return QFile::encodeName(percorso);
}

// The permission bits at the path itself, links not followed; 0 when nothing is there.
inline mode_t modo(const QString& percorso)
{
    struct stat stato { };
    // The mask 07777 keeps the setuid, setgid and sticky bits next to the nine permission bits, so
    // a leftover special bit shows as a difference.
    return ::lstat(nativo(percorso).constData(), &stato) == 0 ? stato.st_mode & 07777 : 0;
}

inline void cartella(const QString& percorso, mode_t modo)
{
    // mkdir filters its mode through the umask, so the wanted mode is set by a separate chmod:
    // 0770 under a umask of 022 would come out as 0750.
    ASSERT_EQ(::mkdir(nativo(percorso).constData(), 0700), 0) << percorso.toStdString();
    ASSERT_EQ(::chmod(nativo(percorso).constData(), modo), 0);
}

// An empty file, 0600.
inline void file(const QString& percorso)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << percorso.toStdString();
    ASSERT_EQ(::chmod(nativo(percorso).constData(), 0600), 0);
}

struct Caso {
    const char* nome;
    // Prepares the base folder; gives the path handed to the helper.
    std::function<QString(const QString& base)> prepara;
    // Empty when the helper must succeed.
    std::optional<std::errc> errore;
    // Paths under the base and the modes they have afterwards (0: nothing there).
    std::vector<std::pair<QString, mode_t>> modi;
};

inline std::vector<Caso> casi()
{
    std::vector<Caso> tutti{
        {"nuova, con le cartelle mancanti sopra",
         [](const QString& b) { return b + "/a/b/c"; },
         std::nullopt,
         {{"a", 0700}, {"a/b", 0700}, {"a/b/c", 0700}}},
        {"nuova sotto una cartella che resta com'è",
         [](const QString& b) {
             cartella(b + "/sopra", 0755);
             return b + "/sopra/nuova";
         },
         std::nullopt,
         {{"sopra", 0755}, {"sopra/nuova", 0700}}},
        {"esistente 0755 si stringe e tiene i suoi file",
         [](const QString& b) {
             cartella(b + "/x", 0755);
             file(b + "/x/dentro");
             return b + "/x";
         },
         std::nullopt,
         {{"x", 0700}, {"x/dentro", 0600}}},
        {"esistente con setgid e sticky li perde",
         [](const QString& b) {
             // 03770 is setgid (02000) and sticky (01000) over 0770; the helper must bring it down
             // to plain 0700.
             cartella(b + "/x", 03770);
             return b + "/x";
         },
         std::nullopt,
         {{"x", 0700}}},
        {"esistente 0700 resta",
         [](const QString& b) {
             cartella(b + "/x", 0700);
             // The trailing slash must lead to the same folder as the bare path.
             return b + "/x/";
         },
         std::nullopt,
         {{"x", 0700}}},
        {"un link simbolico a una cartella è rifiutato",
         [](const QString& b) {
             // The target starts at 0755 and must still be 0755 afterwards: a helper that followed
             // the link would have tightened it to 0700.
             cartella(b + "/vera", 0755);
             EXPECT_EQ(::symlink(nativo(b + "/vera").constData(), nativo(b + "/link").constData()), 0);
             return b + "/link";
         },
         std::errc::too_many_symbolic_link_levels,
         {{"vera", 0755}}},
        {"un link rotto è rifiutato e non crea niente",
         [](const QString& b) {
             // The link's target is missing, so a mode of 0 afterwards shows that the helper did
             // not create it through the link.
             EXPECT_EQ(::symlink(nativo(b + "/manca").constData(), nativo(b + "/link").constData()), 0);
             return b + "/link";
         },
         std::errc::too_many_symbolic_link_levels,
         {{"manca", 0}}},
        {"un file al suo posto",
         [](const QString& b) {
             file(b + "/x");
             return b + "/x";
         },
         std::errc::not_a_directory,
         {}},
        {"un file al posto di una cartella sopra",
         [](const QString& b) {
             // Here the obstacle is the parent: f is a file, so f/x cannot be made under it.
             file(b + "/f");
             return b + "/f/x";
         },
         std::errc::not_a_directory,
         {}},
    };
    // Another user's folder: made with chown where the tests run as root, else the root folder.
    if (::geteuid() == 0)
        tutti.push_back({"la cartella di un altro utente è rifiutata e resta com'è",
                         [](const QString& b) {
                             // Created and given its mode first, then handed to uid and gid 65534,
                             // which takes the root rights tested for above.
                             cartella(b + "/altrui", 0755);
                             EXPECT_EQ(::chown(nativo(b + "/altrui").constData(), 65534, 65534), 0);
                             return b + "/altrui";
                         },
                         std::errc::operation_not_permitted,
                         {{"altrui", 0755}}});
    else
        tutti.push_back({"la cartella di un altro utente è rifiutata",
                         [](const QString&) { return QStringLiteral("/"); },
                         std::errc::operation_not_permitted,
                         {}});
    return tutti;
}

template <class Prepara>
void verifica(Prepara&& preparaCartellaPrivata)
{
    for (const Caso& caso : casi()) {
        SCOPED_TRACE(caso.nome);
        QTemporaryDir base;
        // A failed assertion here ends the whole run, not just this case.
        ASSERT_TRUE(base.isValid());
        const QString percorso = caso.prepara(base.path());
        std::optional<std::error_code> ottenuto;
        try {
            preparaCartellaPrivata(percorso);
        } catch (const std::system_error& errore) {
            ottenuto = errore.code();
        }
        EXPECT_EQ(ottenuto.has_value(), caso.errore.has_value()) << (ottenuto ? ottenuto->message() : "nessun errore");
        if (ottenuto && caso.errore) {
            // errc is a portable condition, so a system error code with the matching errno
            // compares equal to it.
            EXPECT_EQ(*ottenuto, *caso.errore) << ottenuto->message();
        }
        // Checked after a refusal too, since a refused path must be left unchanged.
        for (const auto& [nome, atteso] : caso.modi)
            EXPECT_EQ(modo(base.filePath(nome)), atteso) << nome.toStdString();
    }
}

} // namespace casiCartellaPrivata
