// The dial instrument's calibration panel: which dial, marker and arrow a transition shows, its
// instruction texts, and how the picture is fitted to its area.
#include "devices/TavikCalibration.h"

#include <QApplication>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QtTest>

class TestDevicesCalibrationPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void transitions_data();
    void transitions();
    void unknownPositionChangesNothing();
    void markerPathsWithoutSlashLoad();
    void panelsShareTheDrawings();
    void fitting_data();
    void fitting();

private:
    QTemporaryDir m_home;
};

void TestDevicesCalibrationPanel::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    qputenv("HOME", m_home.path().toUtf8());
}

void TestDevicesCalibrationPanel::transitions_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("message");
    const QString initial = QStringLiteral(
        "Please position your device on the white calibration plate and push the measurement button on the "
        "device or the Calibrate button below. This process may take a few seconds.");
    const QString turn = QStringLiteral("Please turn the device dial into the indicated calibrate position.");
    QTest::newRow("on the tile") << 0 << 0 << int(TavikCalibration::NoArrow)
                                 << "Press Calibrate button to calibrate.";
    QTest::newRow("surface to tile") << 1 << 0 << int(TavikCalibration::CalibrateFromBelow) << turn;
    QTest::newRow("projector to tile") << 2 << 0 << int(TavikCalibration::CalibrateFromAbove) << turn;
    QTest::newRow("ambient to tile") << 3 << 0 << int(TavikCalibration::CalibrateFromAbove) << turn;
    QTest::newRow("tile to surface") << 0 << 1 << int(TavikCalibration::EmissiveFromAbove) << initial;
    QTest::newRow("ambient to projector") << 3 << 2 << int(TavikCalibration::ProjectorFromAbove) << initial;
    QTest::newRow("surface to projector") << 1 << 2 << int(TavikCalibration::ProjectorFromBelow) << initial;
    QTest::newRow("ambient stays") << 3 << 3 << int(TavikCalibration::NoArrow) << initial;
}

void TestDevicesCalibrationPanel::transitions()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, arrow);
    QFETCH(QString, message);
    TavikCalibration panel;
    panel.widget->resize(400, 300);
    panel.showDialTransition(from, to);
    QCOMPARE(panel.composition().dial, from);
    QCOMPARE(panel.composition().target, to);
    QCOMPARE(panel.composition().arrow, arrow);
    QCOMPARE(panel.property(TavikCalibration::markedPositionProperty).toInt(), to);
    QCOMPARE(panel.lblInstructions->text(), message);
    QVERIFY(!panel.shownImage().isNull());
}

void TestDevicesCalibrationPanel::unknownPositionChangesNothing()
{
    TavikCalibration panel;
    panel.showDialTransition(3, 2);
    panel.showDialTransition(-1, 0);
    panel.showDialTransition(0, -1);
    QCOMPARE(panel.composition().dial, 3);
    QCOMPARE(panel.composition().target, 2);
    QCOMPARE(panel.property(TavikCalibration::markedPositionProperty).toInt(), 2);
}

// The markers are named ":Tavik/..." without the slash after the colon; they must still load, or
// the panel would show the dial without its marker.
void TestDevicesCalibrationPanel::markerPathsWithoutSlashLoad()
{
    TavikCalibration panel;
    for (const char* name : {"TargetAmbient", "TargetCalibrate", "TargetEmissive", "TargetProjector"})
        QVERIFY(!QPixmap(QStringLiteral(":Tavik/Tintorra/%1.png").arg(QLatin1String(name))).isNull());
}

// Every panel shows the one decoded copy of each drawing, even when the pixmap cache has let it go
// between two panels; a panel marking its dial draws on a copy of its own, never on the shared one.
void TestDevicesCalibrationPanel::panelsShareTheDrawings()
{
    TavikCalibration first;
    first.showDialTransition(TavikCalibration::Emissive, TavikCalibration::Calibrate);
    QPixmapCache::clear();
    TavikCalibration second;
    for (int position = TavikCalibration::Calibrate; position <= TavikCalibration::Ambient; ++position) {
        QVERIFY(!second.dialPicture(position).isNull());
        QCOMPARE(second.dialPicture(position).cacheKey(), first.dialPicture(position).cacheKey());
    }
    const auto pixels = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QCOMPARE(pixels(second.dialPicture(TavikCalibration::Emissive).toImage()),
             pixels(QImage(QStringLiteral(":/Tavik/Tintorra/MarloEmissive.png"))));
}

void TestDevicesCalibrationPanel::fitting_data()
{
    QTest::addColumn<QSize>("panelSize");
    QTest::addColumn<bool>("capped");
    QTest::newRow("small") << QSize(400, 300) << false;
    QTest::newRow("large") << QSize(1600, 2000) << true;
    QTest::newRow("wide only") << QSize(700, 300) << false;
}

// The dial fills its picture area with the picture's aspect ratio kept, shown whole, and grows no
// larger than the drawings.
void TestDevicesCalibrationPanel::fitting()
{
    QFETCH(QSize, panelSize);
    QFETCH(bool, capped);
    TavikCalibration panel;
    panel.resize(panelSize);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.showDialTransition(0, 0);
    QApplication::processEvents();
    const QSize room = panel.tavikCalReflWidget->contentSize();
    const QSize shown = panel.shownImage().size();
    QVERIFY(shown.width() <= room.width() && shown.height() <= room.height());
    const QSize box = capped ? QSize(550, 400) : room;
    QVERIFY(shown.width() == box.width() || shown.height() == box.height());
}

QTEST_MAIN(TestDevicesCalibrationPanel)
#include "tst_devices_calibrationpanel.moc"
