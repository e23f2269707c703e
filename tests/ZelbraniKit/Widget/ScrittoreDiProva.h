/*
 * Shared groundwork for testing the snapshot writer: a fixture with a temporary home, a clock the
 * test can move, system notices and a writer, plus free helpers that look at the process and the
 * disk from outside. The writer is built but not started, so a test first arranges the container
 * and the tasks and then calls avvia or archivioCambiato.
 */
#pragma once

#include "Supporto/Finche.h"

#include "Supporto/ArchivioProva.h"

#include "Piattaforma/Sistema/AvvisiSistema.h"
#include "ZelbraniKit/Errori/Spiega.h"
#include "ZelbraniKit/Widget/FileSpunte.h"
#include "ZelbraniKit/Widget/Istantanea.h"
#include "ZelbraniKit/Widget/PercorsiCondivisi.h"
#include "ZelbraniKit/Widget/ScrittoreIstantanea.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

// The inotify descriptors this process holds.
inline int sorveglianze()
{
    int quante = 0;
    // QDir::System is needed because such links have no real file as target, and Qt would
    // otherwise leave them out.
    for (const QString& nome :
         QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // readlink adds no terminating zero, so the buffer starts zeroed and its last byte stays
        // free.
        char destinazione[64] = {};
        const QByteArray percorso = QFile::encodeName("/proc/self/fd/" + nome);
        if (::readlink(percorso.constData(), destinazione, sizeof destinazione - 1) > 0)
            quante += QByteArray(destinazione) == "anon_inode:inotify";
    }
    return quante;
}

inline mode_t permessi(const QString& percorso)
{
    // If stat fails, the test is marked failed and the zeroed struct yields 0.
    struct stat stato { };
    EXPECT_EQ(::stat(QFile::encodeName(percorso).constData(), &stato), 0) << percorso.toStdString();
    return stato.st_mode & 07777;
}

inline QStringList vociDi(const QString& percorso)
{
    // A folder that does not exist also gives an empty list.
    return QDir(percorso).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

inline QString sentenzaCartella(const QString& contenitore)
{
    return spiega(PercorsiCondivisi::ErroreCartella::contenitoreDelWidgetAssente(contenitore),
                  AmbitoErrore::cartellaWidget);
}

// The two ways the shared folder goes away under its watch.
inline const std::pair<const char*, std::function<bool(const QString&)>> modiDiSparire[] = {
    {"deleted", [](const QString& c) { return QDir(c).removeRecursively(); }},
    {"moved away", [](const QString& c) { return QDir().rename(c, c + "-vecchia"); }},
};

// A writer on a home of its own, with the day, wake and activation notices in the
// test's hands and its reload requests counted.
class ScrittoreTest : public ArchivioProva {
protected:
    QString contenitore() const { return PercorsiCondivisi::contenitore(PercorsiCondivisi::strada, casa); }
    void creaContenitore() const { ASSERT_TRUE(QDir().mkpath(contenitore())); }
    QString fileIstantanea() const { return PercorsiCondivisi::istantanea(scrittore->cartella()); }
    Istantanea letta() const { return Istantanea::leggi(fileIstantanea()); }

    void spunta(const QUuid& id, const QDateTime& quando) const
    {
        // Throws when the container is missing, so creaContenitore comes first.
        PercorsiCondivisi::preparaCartella(PercorsiCondivisi::strada, casa);
        FileSpunte::aggiungi(Spunta{id, quando}, PercorsiCondivisi::spunte(scrittore->cartella()));
    }

    QByteArray spunteNelFile() const
    {
        QFile file(PercorsiCondivisi::spunte(scrittore->cartella()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Declaration order matters: casa reads temporanea, avvisi uses giorni, and scrittore uses
    // casa and avvisi. Destruction runs backwards, so the fixture lets go of the writer first.
    QTemporaryDir temporanea;
    const QString casa = temporanea.path();
    sistema::CambioGiorno giorni{[this] { return adesso; }, [] { return QTimeZone("Europe/Rome"); }};
    sistema::AvvisiSistema avvisi{giorni, false};
    int ricariche = 0;
    std::shared_ptr<ScrittoreIstantanea> scrittore = std::make_shared<ScrittoreIstantanea>(
        casa, [this] { ++ricariche; }, avvisi);
};
