#include "Piattaforma/Agenda/BancaFile.h"
#include "Piattaforma/Sistema/Registro.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include <gtest/gtest.h>

namespace {

struct Segnale {
    const char* nome;
    int numero;
};

class UscitaSuSegnale : public ::testing::TestWithParam<Segnale> {
protected:
    QString cartellaDati() const { return radice.filePath("dati/Zelbrani"); }

    // The program as the user starts it, on a real store of its own; access to calendars and
    // reminders is given beforehand, so that no question waits on screen.
    void avvia()
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* nome : {"dati", "config", "runtime"}) {
            QDir().mkpath(radice.filePath(nome));
            QFile::setPermissions(radice.filePath(nome),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        ambiente.insert("XDG_DATA_HOME", radice.filePath("dati"));
        ambiente.insert("XDG_CONFIG_HOME", radice.filePath("config"));
        ambiente.insert("XDG_RUNTIME_DIR", radice.filePath("runtime"));
        ambiente.insert("HOME", radice.path());
        // A signal ends the program in the middle of its start passes, which stay suspended in
        // their coroutines as in any process that ends mid-work: no leak of the running program.
        if (ambiente.contains("ASAN_OPTIONS"))
            ambiente.insert("ASAN_OPTIONS", ambiente.value("ASAN_OPTIONS") + ":detect_leaks=0");
        QDir().mkpath(cartellaDati());
        {
            agenda::BancaFile banca(cartellaDati() + "/Agenda.sqlite");
            for (const auto tipo : {agenda::TipoEntita::evento, agenda::TipoEntita::promemoria})
                banca.impostaAccesso(QString::fromUtf8(sistema::sottosistemaApp), tipo, agenda::StatoAccesso::completo);
        }
        kolva.setProcessEnvironment(ambiente);
        kolva.start(QStringLiteral(KOLVA_ESEGUIBILE), {});
        ASSERT_TRUE(kolva.waitForStarted(10000));
    }

    // The store exists once the handlers are in place: they come before the data side.
    bool partito()
    {
        QElapsedTimer orologio;
        orologio.start();
        while (!QFile::exists(cartellaDati() + "/Zelbrani.store") && orologio.elapsed() < 20000)
            QThread::msleep(20);
        QThread::msleep(300);
        return kolva.state() == QProcess::Running;
    }

    QTemporaryDir radice;
    QProcess kolva;
};

// Logging out, `systemctl --user stop` and `kill` end Kolva through its own quit: status 0,
// and the store's files closed, so its write-ahead log is folded back and removed.
TEST_P(UscitaSuSegnale, EsceDallaSuaPortaConZero)
{
    avvia();
    ASSERT_TRUE(partito()) << kolva.readAllStandardError().toStdString();
    ASSERT_EQ(::kill(pid_t(kolva.processId()), GetParam().numero), 0);
    ASSERT_TRUE(kolva.waitForFinished(20000));
    EXPECT_EQ(kolva.exitStatus(), QProcess::NormalExit) << kolva.readAllStandardError().toStdString();
    EXPECT_EQ(kolva.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(cartellaDati() + "/Zelbrani.store"));
    EXPECT_FALSE(QFile::exists(cartellaDati() + "/Zelbrani.store-wal")) << "the store was closed";
}

INSTANTIATE_TEST_SUITE_P(Tabella, UscitaSuSegnale,
                         ::testing::Values(Segnale{"term", SIGTERM}, Segnale{"int", SIGINT}, Segnale{"hup", SIGHUP}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

} // namespace
