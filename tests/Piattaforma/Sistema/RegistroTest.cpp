/*
 * Checks the log from both ends: category names built from component and subsystem, and the
 * messages that come out. A CatturaRegistro collects lines from its construction to the end of its
 * scope, and an inner one takes them over from the outer. The last test runs this program again as
 * a child, because the path without a capture can only be seen on a process's standard error.
 */
#include "Piattaforma/Sistema/Registro.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

namespace {

using sistema::CatturaRegistro;
using sistema::Voce;

TEST(Registro, UnaCategoriaPerComponenteConIlSuoNome)
{
    const std::pair<const char*, const char*> casi[] = {
        {"Archivio", "it.tembrix.Zelbrani.Archivio"},
        {"Errori", "it.tembrix.Zelbrani.Errori"},
        {"AI", "it.tembrix.Zelbrani.AI"},
        {"Scorciatoia", "it.tembrix.Zelbrani.Scorciatoia"},
    };
    for (const auto& [componente, nome] : casi) {
        EXPECT_STREQ(sistema::categoria(componente).categoryName(), nome);
        // Compares addresses: asking twice for a component gives the same object.
        EXPECT_EQ(&sistema::categoria(componente), &sistema::categoria(componente));
        EXPECT_TRUE(sistema::categoria(componente).isCriticalEnabled());
    }
    EXPECT_STREQ(sistema::categoria("Spunta", sistema::sottosistemaWidget).categoryName(),
                 "it.tembrix.Zelbrani.ZelbraniWidget.Spunta");
    // The subsystem is part of the identity, so the same component name gives two separate
    // categories.
    EXPECT_NE(&sistema::categoria("Spunta", sistema::sottosistemaWidget), &sistema::categoria("Spunta"));
}

TEST(Registro, LaCatturaRegistraIlMessaggioEsatto)
{
    // Texts that careless logging would alter: percent sequences if used as a format, quotes and
    // outer spaces if quoted or trimmed. An empty message still makes an entry.
    const QString messaggi[] = {
        "Salvataggio non riuscito: disco pieno",
        "con \"virgolette\" e spazio finale ",
        "  spazi iniziali",
        "%1 %s %@ %{public}s 100%",
        "caffè «Da smistare» 🎉",
        "",
        "due\nrighe",
    };
    CatturaRegistro cattura;
    for (const QString& messaggio : messaggi)
        sistema::errore(sistema::categoria("Archivio"), messaggio);
    const QList<Voce> voci = cattura.voci();
    // Stops the test on a wrong count, as the loop below indexes the messages by the number of
    // entries.
    ASSERT_EQ(voci.size(), std::ssize(messaggi));
    for (qsizetype i = 0; i < voci.size(); ++i)
        EXPECT_EQ(voci[i], (Voce{"it.tembrix.Zelbrani.Archivio", QtCriticalMsg, messaggi[i]}));
}

TEST(Registro, CattureAnnidateEAltriThread)
{
    CatturaRegistro esterna;
    sistema::errore(sistema::categoria("Dati"), "prima");
    {
        CatturaRegistro interna;
        QThread* altro =
            QThread::create([] { sistema::errore(sistema::categoria("Calendario"), "da un altro thread"); });
        altro->start();
        // The wait ensures the line has been logged before the entries are read, and that the
        // thread has ended before it is deleted.
        altro->wait();
        delete altro;
        qWarning("nemmeno questa");
        // The inner capture takes lines from other threads too, but leaves out the qWarning, whose
        // category is not one of the program's own.
        EXPECT_EQ(interna.voci(),
                  (QList<Voce>{{"it.tembrix.Zelbrani.Calendario", QtCriticalMsg, "da un altro thread"}}));
    }
    qWarning("una riga di Qt, non nostra");
    sistema::errore(sistema::categoria("Dati"), "dopo");
    const QList<Voce> attese{{"it.tembrix.Zelbrani.Dati", QtCriticalMsg, "prima"},
                             {"it.tembrix.Zelbrani.Dati", QtCriticalMsg, "dopo"}};
    // The outer capture resumes after the inner scope and has no trace of what was logged inside
    // it.
    EXPECT_EQ(esterna.voci(), attese);
}

// Without a capture the lines reach standard error: checked on a fresh copy of this program.
TEST(RegistroSuStandardError, SenzaCatturaScriveSuStandardError)
{
    // The child takes this branch, logs one line and returns. Without it each child would start
    // another.
    if (qEnvironmentVariableIsSet("KOLVA_PROVA_REGISTRO")) {
        sistema::errore(sistema::categoria("Avvio"), "Avvio non riuscito: prova «1»");
        return;
    }
    QProcess figlio;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("KOLVA_PROVA_REGISTRO", "1");
    // Inherited rules could silence the category and an inherited pattern could change the line's
    // layout, so the exact text below would not match.
    ambiente.remove("QT_LOGGING_RULES");
    ambiente.remove("QT_MESSAGE_PATTERN");
    figlio.setProcessEnvironment(ambiente);
    // The filter keeps the child to this suite instead of the whole program.
    figlio.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=RegistroSuStandardError.*"});
    ASSERT_TRUE(figlio.waitForFinished(60000));
    EXPECT_EQ(figlio.exitCode(), 0);
    const QString errori = QString::fromUtf8(figlio.readAllStandardError());
    EXPECT_TRUE(errori.contains("it.tembrix.Zelbrani.Avvio: Avvio non riuscito: prova «1»\n")) << errori.toStdString();
}

} // namespace
