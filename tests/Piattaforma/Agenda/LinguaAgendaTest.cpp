/*
 * Scans the sources of the agenda layer for text literals and looks each one up in the English
 * table loaded from the path the layer itself names. Calls that use the shared context and calls
 * to tr() are collected by two separate patterns, since they are looked up under different
 * contexts.
 */
#include "Piattaforma/Agenda/LinguaAgenda.h"

#include "Supporto/Letterali.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Every text of the layer, its pages' included, has its English in the layer's own table,
// under the context the call looks it up in.
TEST(LinguaAgenda, OgniTestoDelloStratoHaLInglese)
{
    const QDir radice(QDir::cleanPath(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../Piattaforma/Agenda")));
    ASSERT_TRUE(radice.exists()) << radice.path().toStdString();
    QTranslator tabella;
    ASSERT_TRUE(tabella.load(QStringLiteral("agenda_en"), QString::fromLatin1(agenda::LinguaAgenda::cartella)));
    // Adjacent literals that the compiler would join are captured together, so a sentence split
    // over several source lines is one match.
    static const QRegularExpression agenda(
        R"re(\b(?:translate\(\s*"agenda",|frase\()\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    static const QRegularExpression pagine(R"re(\btr\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    int viste = 0;
    for (const auto& l : letterali(radice, agenda, 1)) {
        ++viste;
        EXPECT_FALSE(tabella.translate("agenda", l.chiave.constData()).isEmpty())
            << "manca l'inglese di \"" << l.chiave.toStdString() << "\" in " << l.file.toStdString();
    }
    for (const auto& l : letterali(radice, pagine, 1)) {
        ++viste;
        // The file's base name stands in for the class name, so tr() in Foo.cpp is looked up under
        // agenda::Foo.
        const QByteArray contesto = "agenda::" + QFileInfo(l.file).baseName().toUtf8();
        EXPECT_FALSE(tabella.translate(contesto.constData(), l.chiave.constData()).isEmpty())
            << "manca l'inglese di \"" << l.chiave.toStdString() << "\" in " << contesto.toStdString();
    }
    // Without this floor, a pattern that matched nothing would leave both loops empty and the test
    // would pass.
    EXPECT_GT(viste, 50);
}

TEST(LinguaAgenda, SenzaTabellaNienteCambia)
{
    EXPECT_FALSE(agenda::LinguaAgenda::carica(QStringLiteral("fr")));
    EXPECT_EQ(QCoreApplication::translate("agenda", "Accesso ai dati"), QStringLiteral("Accesso ai dati"));
}

} // namespace
