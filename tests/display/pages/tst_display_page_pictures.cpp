// The display pictures are there as soon as any display page or instrument panel exists, also for
// the pages that name no picture of their own before they are shown.
#include "display/pages/BaseDeviceView.h"

#include <QFile>
#include <QtTest>

class TestDisplayPagePictures : public QObject
{
    Q_OBJECT

private slots:
    void pagesAndPanelsBringThePictures_data();
    void pagesAndPanelsBringThePictures();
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

QTEST_MAIN(TestDisplayPagePictures)
#include "tst_display_page_pictures.moc"
