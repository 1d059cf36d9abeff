// The display pictures are there as soon as any display page or instrument panel exists, also for
// the pages that name no picture of their own before they are shown.
#include "display/pages/BaseDeviceView.h"
#include "display/pages/DisplayMeasurePatchesUtility.h"

#include <QFile>
#include <QtTest>

class TestDisplayPagePictures : public QObject
{
    Q_OBJECT

private slots:
    void pagesAndPanelsBringThePictures_data();
    void pagesAndPanelsBringThePictures();
    void taskBannerIsAGreyStripWithWhiteText_data();
    void taskBannerIsAGreyStripWithWhiteText();
    void devicePicturesLoad();
};

void TestDisplayPagePictures::pagesAndPanelsBringThePictures_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("instruction picture") << ":/deviceimages/MonitorMeasure.png";
    QTest::newRow("navigation icon") << ":/IconNextEnabled.png";
    QTest::newRow("monitor") << ":/LCD_Monitor.png";
}

void TestDisplayPagePictures::pagesAndPanelsBringThePictures()
{
    QFETCH(QString, picture);
    BaseDeviceView page(nullptr, "Oculan");
    QVERIFY(QFile::exists(picture));
}

void TestDisplayPagePictures::taskBannerIsAGreyStripWithWhiteText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("written");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("task") << QStringLiteral("Instruction Page") << true;
}

// The banner is 282 x 34 of grey (100, 100, 100); the text is drawn in white below its top 8 rows.
void TestDisplayPagePictures::taskBannerIsAGreyStripWithWhiteText()
{
    QFETCH(QString, text);
    QFETCH(bool, written);
    const QImage banner =
        DisplayMeasurePatchesUtility::instance()->makeStatusPixmap(text).toImage().convertToFormat(
            QImage::Format_RGB32);
    QCOMPARE(banner.size(), QSize(282, 34));
    const QRgb grey = qRgb(100, 100, 100);
    int light = 0;
    for (int y = 0; y < banner.height(); ++y) {
        for (int x = 0; x < banner.width(); ++x) {
            const QRgb pixel = banner.pixel(x, y);
            if (y < 8)
                QCOMPARE(pixel, grey);
            light += qGray(pixel) > 200 ? 1 : 0;
        }
    }
    QCOMPARE(light > 0, written);
}

void TestDisplayPagePictures::devicePicturesLoad()
{
    BaseDeviceView page(nullptr, "Oculan");
    QVERIFY(!DisplayMeasurePatchesUtility::instance()->monitorPixmap().isNull());
    QVERIFY(!DisplayMeasurePatchesUtility::instance()->projectorPixmap().isNull());
    QVERIFY(!DisplayMeasurePatchesUtility::instance()->uniformityPixmap().isNull());
}

QTEST_MAIN(TestDisplayPagePictures)
#include "tst_display_page_pictures.moc"
