/*
 * Feeds made-up instrument readings straight into the QA run's model, with no page or instrument,
 * and checks what it leaves in the shared record. The models work on that record through a
 * pointer: it supplies the reference patches and the profile path, and receives the measured
 * patches and the profile's tag values. A run begins with onPageShown, then takes one
 * storeMeasurement per reference patch, and its outcome is checked after the last one. The step's
 * own model is tested apart, for handing the record on or clearing it and for when it may start.
 */
#include "display/qa/run/DisplayMeasureQAPatchesModel.h"
#include "display/qa/run/DisplayQAMeasurementModel.h"
#include "quarzel/ProfileFixtures.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "support/TemporaryHome.h"

#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/XYZColorValue.h"
#include "os/RecordingMessageBoxAnswerer.h"

#include <QtTest>

using namespace KcCT;

namespace {

// The fixture profile's white: 'lumi' of 160 cd/m² at D65.
const double kLumi[3] = {152.1, 160.0, 174.2};

// Both colours are targets, not measurements, so measuredLab finds nothing in a patch built here.
Patch referencePatch(const QColor& rgb, double L)
{
    Patch patch;
    patch.addTargetColor(RgbColorValue(rgb));
    patch.addTargetColor(LabColorValue(L, 0, 0));
    return patch;
}

// Scaling all three components alike keeps the white's chromaticity, so a reading is always a
// neutral: 0.5 gives Y = 80 cd/m².
MeasuredColorValue reading(double scale)
{
    MeasuredColorValue value(5, nullptr);
    value.addColorValue(new XYZColorValue(kLumi[0] * scale, kLumi[1] * scale, kLumi[2] * scale));
    return value;
}

// The reading's Lab value, or null if the patch has no measurement of kind 5 or that measurement
// holds no Lab. The cast relies on value type 1 being Lab.
const LabColorValue* measuredLab(const Patch& patch)
{
    MeasuredColorValue* measured = nullptr;
    ColorValue* lab = nullptr;
    if (!patch.measuredColor(5, measured) || !measured->getColorValue(1, lab))
        return nullptr;
    return static_cast<LabColorValue*>(lab);
}

} // namespace

class TestDisplayQARun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_profile = m_home.filePath("display.icc");
        QVERIFY(enginetest::save(enginetest::displayProfile(), m_profile));
        cmsHPROFILE bare = enginetest::displayProfile();
        // Writing a null pointer deletes the tag in Little CMS, which leaves a profile without a
        // white luminance to scale readings by.
        cmsWriteTag(bare, cmsSigLuminanceTag, nullptr);
        m_noLumi = m_home.filePath("nolumi.icc");
        QVERIFY(enginetest::save(bare, m_noLumi));
    }

    // QtTest runs this before each test function and again for each data row, so a test may
    // shorten the patch list or change the path without affecting the next one.
    void init()
    {
        m_record.reset();
        m_record.activeProfilePath = m_profile;
        m_record.referencePatches = {referencePatch(Qt::white, 100),
                                     referencePatch(QColor(118, 118, 118), 49.5),
                                     referencePatch(Qt::white, 100)};
    }

    void readingsBecomeLabD50ThroughTheProfileTags_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("L");
        // CIE L* = 116 (Y/Yn)^(1/3) - 16: 0.18 of the white gives 49.496; above the white is held at 100.
        QTest::newRow("white") << 1.0 << 100.0;
        QTest::newRow("18 % grey") << 0.18 << 49.496;
        // Y is 165.12 here, which would give L* = 101.22 unclamped, well outside the test's 0.01
        // tolerance.
        QTest::newRow("above the white") << 1.032 << 100.0;
    }

    void readingsBecomeLabD50ThroughTheProfileTags()
    {
        QFETCH(double, scale);
        QFETCH(double, L);
        DisplayMeasureQAPatchesModel model(&m_record);
        model.onPageShown();
        QVERIFY(model.storeMeasurement(reading(1.0)));
        QVERIFY(model.storeMeasurement(reading(0.5)));
        // False means that no patch is left to measure, not that storing failed;
        // conversionSucceeded tells whether the finished run is usable.
        QVERIFY(!model.storeMeasurement(reading(scale)));
        QVERIFY(model.conversionSucceeded());
        QCOMPARE(m_record.measuredPatches.size(), 3);
        QCOMPARE(m_record.luminance.size(), 3);
        QVERIFY(qAbs(m_record.luminance[1] - 160.0) < 1e-3);
        // A 3 x 3 matrix, stored flat.
        QCOMPARE(m_record.chromaticAdaptation.size(), 9);
        const LabColorValue* lab = measuredLab(m_record.measuredPatches.last());
        QVERIFY(lab);
        QVERIFY2(qAbs(lab->L() - L) < 0.01, qPrintable(QString::number(lab->L())));
        QVERIFY(qAbs(lab->coordinates()[1]) < 0.05 && qAbs(lab->coordinates()[2]) < 0.05);
        // The results go into measuredPatches only; the reference patches must stay without
        // measurements.
        QVERIFY(!measuredLab(m_record.referencePatches.first()));
    }

    void failedConversionsLeaveNoMeasuredPatches_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("withXyz");
        QTest::addColumn<int>("boxes");
        QTest::newRow("no luminance tag") << "nolumi" << true << 1;
        QTest::newRow("missing profile") << "missing" << true << 1;
        // The profile is good in this row and the fault lies in the reading, so the run fails
        // without a message box.
        QTest::newRow("reading without XYZ") << "display" << false << 0;
    }

    void failedConversionsLeaveNoMeasuredPatches()
    {
        QFETCH(QString, profile);
        QFETCH(bool, withXyz);
        QFETCH(int, boxes);
        os::RecordingMessageBoxAnswerer answers;
        m_record.activeProfilePath = m_home.filePath(profile + ".icc");
        // With two patches left, the second reading ends the run and brings on the conversion.
        m_record.referencePatches.removeLast();
        DisplayMeasureQAPatchesModel model(&m_record);
        model.onPageShown();
        QVERIFY(model.storeMeasurement(reading(1.0)));
        QVERIFY(!model.storeMeasurement(withXyz ? reading(0.5) : MeasuredColorValue(5, nullptr)));
        QVERIFY(!model.conversionSucceeded());
        // One bad reading discards the whole run, including the first reading, which was good in
        // itself.
        QVERIFY(m_record.measuredPatches.isEmpty());
        QCOMPARE(answers.requests().size(), boxes);
    }

    void remainingTime_data()
    {
        QTest::addColumn<int>("estimate");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("10 patches in 9 s") << 9000 << 10 << "Less than 1 minute remaining...";
        // 230 s is 3.83 minutes, shown as 4.
        QTest::newRow("100 patches in 230 s") << 230000 << 100 << "Approximately 4 minutes remaining...";
        // A negative estimate must not appear as a negative time; it reads like a short run.
        QTest::newRow("unsupported instrument") << -1 << 100 << "Less than 1 minute remaining...";
    }

    void remainingTime()
    {
        QFETCH(int, estimate);
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(DisplayMeasureQAPatchesModel::remainingTimeText(estimate, 1, count), text);
    }

    void eachRunStartsFromTheReference()
    {
        // The second patch has no target colour at all, and nextPatchColor then falls back to
        // black.
        m_record.referencePatches = {referencePatch(QColor(10, 20, 30), 5), Patch()};
        DisplayMeasureQAPatchesModel model(&m_record);
        QSignalSpy status(&model, &DisplayMeasureQAPatchesModel::sgStatusMessage);
        model.onPageShown();
        QCOMPARE(model.nextPatchColor(), QColor(10, 20, 30));
        QVERIFY(model.storeMeasurement(reading(0.1)));
        QCOMPARE(status.count(), 1);
        QCOMPARE(model.nextPatchColor(), QColor(Qt::black));
        // Showing the page again in the middle of a run starts over at the first patch.
        model.onPageShown();
        QCOMPARE(model.nextPatchColor(), QColor(10, 20, 30));
        QVERIFY(m_record.measuredPatches.isEmpty());
    }

    void oneFinishedRunIsLogged()
    {
        m_record.referencePatches.removeLast();
        DisplayMeasureQAPatchesModel model(&m_record);
        model.onPageShown();
        model.storeMeasurement(reading(1.0));
        QVERIFY(!model.storeMeasurement(reading(0.18)));
        const QString log = model.qaLogText();
        // The measured XYZ of patch 1 is the white times 0.18, for example 160 x 0.18 = 28.8. The
        // exact match stops after the first measured L*, since a* and b* may carry small rounding
        // residues.
        QVERIFY2(log.startsWith(
                     "----------Reference Labs------------------- \n0\t100\t0\t0\n1\t49.5\t0\t0\n"
                     "----------Reference RGBS------------------- \n0\t255\t255\t255\n1\t118\t118\t118\n"
                     "----------Measured XYZ values------------------- \n0\t152.1\t160\t174.2\n"
                     "1\t27.378\t28.8\t31.356\n----------Measured lab values------------------- \n0\t100\t"),
                 qPrintable(log));
        QVERIFY(log.contains("----------Measured RGB values------------------- \n0\t"));
    }

    void theStepHandsOnOrClears()
    {
        DisplayQAMeasurementModel model(&m_record, nullptr);
        QSignalSpy handed(&model, &DisplayQAMeasurementModel::sgDisplayQAMeasurements);
        QSignalSpy cleared(&model, &DisplayQAMeasurementModel::sgClearDisplayQAMeasurements);
        // Chosen before the run ends, so that the record handed on already carries the name.
        model.onReferenceFileSelected("FOGRA39L");
        model.onMeasurementsDone(true);
        model.onMeasurementsDone(false);
        QCOMPARE(handed.count(), 1);
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(handed.first().first().value<DisplayQAReferenceInfo>().referenceName,
                 QStringLiteral("FOGRA39L"));
        // Starting needs both canQA and a profile file that exists: the flag is still unset here,
        // and further down the path alone makes it refuse again.
        QVERIFY(!model.canStart());
        m_record.canQA = true;
        QVERIFY(model.canStart());
        m_record.activeProfilePath = m_home.filePath("missing.icc");
        QVERIFY(!model.canStart());
    }

private:
    TemporaryHome m_home;
    QString m_profile;
    QString m_noLumi;
    // Outlives every model, since each test creates its model locally on a pointer to this record.
    DisplayQAReferenceInfo m_record;
};

QTEST_MAIN(TestDisplayQARun)
#include "tst_display_qa_run.moc"
