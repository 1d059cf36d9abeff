// The instruction page's check that the instrument sees the display: a black and a white reading,
// and what a check leaves behind in the options and in the screen's white.
#include "display/pages/DisplayInstructionPageModel.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"

#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/XYZColorValue.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Handed to the MeasuredColorValue constructor for each reading in this test.
constexpr int kEmissive = 5;

// Builds a reading whose Y is exactly y. X and Z are fixed multiples, so y = 100 gives 95, 100,
// 108, and two readings differ in luminance but not in chromaticity.
KcCT::MeasuredColorValue emissiveY(double y)
{
    KcCT::MeasuredColorValue value(kEmissive, nullptr);
    value.addColorValue(new KcCT::XYZColorValue(y * 0.95, y, y * 1.08));
    return value;
}

} // namespace

class TestDisplayInstructionModel : public QObject
{
    Q_OBJECT
private slots:
    void onScreenCheck_data();
    void onScreenCheck();
};

void TestDisplayInstructionModel::onScreenCheck_data()
{
    QTest::addColumn<double>("blackY");
    QTest::addColumn<double>("whiteY");
    QTest::addColumn<bool>("store");
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<int>("nativeLuminance");

    // 11.0 - 1.0 is exactly 10, so the limit itself fails. Storing is switched on here, yet the
    // option stays at -1 because the check did not pass.
    QTest::newRow("difference of exactly 10 is not on screen") << 1.0 << 11.0 << true << false << -1;
    // The difference of 10.5 passes. The option holds a whole number, and 11 is expected for a
    // white of 11.5; rounding that white would give 12 and fail the row.
    QTest::newRow("white well above black") << 1.0 << 11.5 << true << true << 11;
    QTest::newRow("passed without storing the luminance") << 0.5 << 180.7 << false << true << -1;
}

void TestDisplayInstructionModel::onScreenCheck()
{
    QFETCH(double, blackY);
    QFETCH(double, whiteY);
    QFETCH(bool, store);
    QFETCH(bool, onScreen);
    QFETCH(int, nativeLuminance);

    DisplayProfileOptionsInfo* options = DisplayProfileOptionsInfo::getInstance();
    // The options are one shared instance. Without this reset the 11 stored by the second row
    // would still be there when the third expects -1.
    options->setNativeLuminance(-1);
    DisplayQAReferenceInfo qaReference;
    DisplayInstructionPageModel model(options, &qaReference);
    model.setStoreNativeLuminance(store);
    QSignalSpy checked(&model, &DisplayInstructionPageModel::sgDeviceOnScreen);

    model.preparePatches();
    QCOMPARE(model.currentPatchColor(), QColor(Qt::black));
    // True asks for another reading, so the patch moves on to white; false after the white ends
    // the sequence.
    QVERIFY(model.addMeasurement(emissiveY(blackY)));
    QCOMPARE(model.currentPatchColor(), QColor(Qt::white));
    QVERIFY(!model.addMeasurement(emissiveY(whiteY)));

    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.first().first().toBool(), onScreen);
    QCOMPARE(options->nativeLuminance(), nativeLuminance);
    // The white is recorded for the screen whether or not the check passed.
    QCOMPARE(KcCT::XYZColorValue::displayWhite(KcCT::ColorValue::currentScreen()).Y(), whiteY);
}

QTEST_MAIN(TestDisplayInstructionModel)
#include "tst_display_instruction_model.moc"
