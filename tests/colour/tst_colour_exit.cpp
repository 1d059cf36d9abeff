// The colour values at the end of a process whose application object is a static, as in the
// fuzz harnesses: it is destroyed after every other static, and the display transforms it
// releases then must still be there. The process under test is this program, started again.
#include "ColourTestSupport.h"

#include "colour/LabColorValue.h"

#include <QColor>
#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

namespace {

const char kStaticApplication[] = "--static-application";

// Shows a colour on screen 0, which keeps its display transform, and ends.
int runWithStaticApplication()
{
    static int argc = 1;
    static char name[] = "tst_colour_exit";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    isolateUserFolders();
    KcCT::LabColorValue grey(50, 0, 0);
    QColor shown;
    grey.setDisplayRGB(0, shown);
    return 0;
}

} // namespace

class TestColourExit : public QObject
{
    Q_OBJECT

private slots:
    void staticApplicationEndsCleanly();
};

void TestColourExit::staticApplicationEndsCleanly()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kStaticApplication)});
    QVERIFY(child.waitForFinished(-1));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
}

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kStaticApplication) == 0)
        return runWithStaticApplication();
    QCoreApplication application(argc, argv);
    TestColourExit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_colour_exit.moc"
