// Video-card tables and profile installation on an X server: the tables the
// suite loads read back through RandR, and an installed profile is
// announced on the display where colour-aware programs look for it.
#include "display/calibration/CalibrationFixtures.h"
#include "display/calibration/DisplayProfileUtil.h"
#include "support/TemporaryHome.h"
#include "support/XvfbServer.h"

#include "KcDisplay.h"
#include "os/DisplayList.h"
#include "os/DisplayProfiles.h"
#include "os/GammaTables.h"

#include <QApplication>
#include <QtTest>

// Xlib last: its macros clash with Qt names.
#include "support/X11Properties.h"

namespace {

using calibrationtest::asRamp;
using calibrationtest::ramp;

} // namespace

class TestDisplayCalibrationX11 : public QObject
{
    Q_OBJECT

public:
    explicit TestDisplayCalibrationX11(bool haveServer) : m_haveServer(haveServer) {}

private slots:
    void init()
    {
        if (!m_haveServer) {
            QSKIP("Xvfb is not available; the X server backend is not tested.");
        }
        QVERIFY(!os::DisplayList::isSimulated());
    }

    void tablesThroughTheServer();
    void installedProfileIsAnnounced();

private:
    bool m_haveServer;
    TemporaryHome m_home;
};

// The server's starting ramp means nothing, so a known one goes in first.
void TestDisplayCalibrationX11::tablesThroughTheServer()
{
    QVERIFY(DisplayProfileUtil::setLuts(0, ramp(1.7)));
    QCOMPARE(os::GammaTables::current(0), asRamp(ramp(1.7)));
    QVERIFY(DisplayProfileUtil::setLinearLuts(0));
    QCOMPARE(os::GammaTables::current(0), os::GammaRamp::identity(256));
    QVERIFY(!DisplayProfileUtil::setLinearLuts(3));
}

void TestDisplayCalibrationX11::installedProfileIsAnnounced()
{
    QTemporaryDir work;
    const QString path = work.filePath("Desk.icc");
    QVERIFY(calibrationtest::buildProfile(path, false));
    QVERIFY(DisplayProfileUtil::setLuts(0, ramp(1.7)));
    QString error;
    QVERIFY2(DisplayProfileUtil::installDisplayProfile(path, 0, error), qPrintable(error));

    QVector<quint16> table;
    QVERIFY(DisplayProfileUtil::extractLutData(path, table));
    QCOMPARE(os::GammaTables::current(0), asRamp(table));

    const QString installed = m_home.path() + "/icc/Desk.icc";
    QFile copy(installed);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    int format = 0;
    QCOMPARE(readProperty(0, "_ICC_PROFILE", &format), copy.readAll());
    QCOMPARE(format, 8);
    int status = -1;
    KcUniStringRef found = KcDisplayProfileGetPathWithMonitorIndex(0, &status);
    QCOMPARE(status, 0);
    QCOMPARE(QString::fromWCharArray(KcUniStringToWide(found)), installed);
    KcUniStringRelease(found);
}

int main(int argc, char** argv)
{
    const XvfbServer server;
    QApplication app(argc, argv);
    TestDisplayCalibrationX11 test(server.isRunning());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_display_calibration_x11.moc"
