// The display pictures are there as soon as any display page or instrument panel exists, also for
// the pages that name no picture of their own before they are shown.
#include "display/pages/BaseDeviceView.h"
#include "display/pages/DisplayInstructionPageModel.h"
#include "display/pages/DisplayInstructionPageView.h"
#include "display/pages/DisplayMeasurePatchesUtility.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "workflow/WorkflowModel.h"

#include <QFile>
#include <QLabel>
#include <QtTest>

namespace {

// The instruction page of no instrument in particular: its picture is the page's own.
class InstructionPage : public DisplayInstructionPageView
{
public:
    using DisplayInstructionPageView::DisplayInstructionPageView;
    QPixmap placementPixmap() const override { return QPixmap(); }
};

} // namespace

class TestDisplayPagePictures : public QObject
{
    Q_OBJECT

private slots:
    void pagesAndPanelsBringThePictures_data();
    void pagesAndPanelsBringThePictures();
    void taskBannerIsAGreyStripWithWhiteText_data();
    void taskBannerIsAGreyStripWithWhiteText();
    void devicePicturesLoad();
    void instructionPictureIsShownWhole_data();
    void instructionPictureIsShownWhole();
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

void TestDisplayPagePictures::instructionPictureIsShownWhole_data()
{
    QTest::addColumn<eWorkflowType>("type");
    QTest::newRow("display") << eWorkflowType::DisplayProfile;
    QTest::newRow("projector") << eWorkflowType::ProjectorProfile;
}

// The instruction page's picture of the instrument at the display or the projector fits inside its
// label's margins at the largest size the label takes.
void TestDisplayPagePictures::instructionPictureIsShownWhole()
{
    QFETCH(eWorkflowType, type);
    WorkflowModel::setWorkflowType(type, ColorSpaceNone);
    DisplayQAReferenceInfo qaReference;
    DisplayInstructionPageModel model(DisplayProfileOptionsInfo::getInstance(), &qaReference);
    InstructionPage page(&model, "Oculan");
    QLabel* picture = nullptr;
    for (QLabel* label : page.findChildren<QLabel*>())
        if (label->pixmap() && !label->pixmap()->isNull() && label->margin() > 0)
            picture = label;
    QVERIFY(picture);
    const QSize room = picture->maximumSize() - QSize(2 * picture->margin(), 2 * picture->margin());
    const QSize shown = picture->pixmap()->size();
    QVERIFY2(shown.width() <= room.width() && shown.height() <= room.height(),
             qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(room.width())
                            .arg(room.height())));
}

QTEST_MAIN(TestDisplayPagePictures)
#include "tst_display_page_pictures.moc"
