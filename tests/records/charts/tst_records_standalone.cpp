/*
 * Checks that changes to a chart record reach the profile and OBC records once their signals are
 * connected, and that the display, QA and lighting records start in known states on their own. Ink
 * limit, patch and gray chart changes travel over three signal connections, while extra inks
 * travel through one shared object that the chart and the profile are both pointed at. The records
 * are local to each test, so no record state carries over.
 */
#include "records/charts/PlusNColorInfo.h"
#include "records/charts/TestChartInfo.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "records/lighting/LightingInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "records/qa/PrinterQAInfo.h"
#include "support/TemporaryHome.h"

#include <QSignalSpy>
#include <QtTest>

// The shared records wired as the printer-side factory wires them, with no
// page, workflow or engine wrapper in the program.
class TestRecordsStandalone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }

    void chartSignalsReachTheirRecords()
    {
        TestChartInfo chart;
        ProfileSettingsInfo profile;
        OBCInfo obc;
        PlusNColorInfo sharedInks;
        chart.setExtraInkColorInfo(&sharedInks, false);
        profile.setExtraInkInfo(&sharedInks, false);
        QVERIFY(connect(&chart, &TestChartInfo::sgInkLimitUpdated, &profile,
                        &ProfileSettingsInfo::onInkLimitUpdated));
        QVERIFY(connect(&chart, &TestChartInfo::sgTestChartUpdated, &obc, &OBCInfo::onTestChartUpdated));
        QVERIFY(connect(&chart, &TestChartInfo::sgGrayChartTypeUpdated, &obc, &OBCInfo::onGrayChartUpdated));

        profile.setColorSpace(1);
        chart.setInkLimit(280);
        QCOMPARE(profile.getInkLimit(), 280.0);
        // An index is set beforehand so that its loss can be seen: giving the chart new patches
        // must make obc drop it.
        obc.setN8Index(4);
        chart.setCorePatches({KcCT::Patch()});
        QVERIFY(!obc.hasN8Index());
        chart.setMeasurementDevice(3);
        QCOMPARE(obc.grayChartType(), 1);
        // No connection carries this change. The chart writes the ink into sharedInks and the
        // profile reads it there, so L 70 set at index 1 comes back at index 1.
        chart.setExtraInkColor(1, PlusNColor(1, QStringLiteral("Orange"), 70, 40, 70));
        QCOMPARE(profile.getExtraInkColor(1).lab().L(), 70.0);
    }

    void displayRecordsStandAlone()
    {
        DisplayMeasurementInfo measurements;
        DisplayQAReferenceInfo reference;
        DisplayUniformityInfo uniformity;
        DisplayProfileOptionsInfo options;
        PrinterQAInfo qa;
        LightingInfo light;
        QVERIFY(!measurements.hasCompleteMeasurements(0));
        QCOMPARE(reference.displayIndex, -1);
        QCOMPARE(uniformity.cells().size(), 9);
        QCOMPARE(options.illuminantIndex(), 2);
        QCOMPARE(qa.controlWedgeType(), -1);
        QVERIFY(light.isEmpty());
    }

private:
    TemporaryHome m_home;
};

QTEST_GUILESS_MAIN(TestRecordsStandalone)
#include "tst_records_standalone.moc"
