#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

// The X server that the fixture of this CTest run started, when a suite runs on one; listing
// the tests happens before it exists and needs none.
static void schermoDelleProve()
{
    const QString cartella = qEnvironmentVariable("KOLVA_SCHERMO");
    const QString corsa = qEnvironmentVariable("KOLVA_CORSA");
    if (cartella.isEmpty() || corsa.isEmpty())
        return;
    QFile file(cartella + QLatin1Char('/') + corsa + QStringLiteral("/display"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    qputenv("DISPLAY", file.readAll().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

// One application object for every suite: widgets, timers and translators need it.
int main(int argc, char** argv)
{
    schermoDelleProve();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
