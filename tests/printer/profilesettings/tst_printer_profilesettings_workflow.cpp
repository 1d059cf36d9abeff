// A printer workflow file keeps the chart with its measurements, the profile
// settings, the viewing light and the profile's name, and gives them back.
#include "printer/profilesettings/CreateProfileWorkflowModel.h"
#include "support/KeepStandard.h"
#include "support/TemporaryHome.h"

#include "colour/CmykColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/SpectralColorValue.h"
#include "cxf/CxfWrapper.h"
#include "engine/EngineBlackCurvePresets.h"
#include "logging/Logger.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/profilesettings/PrinterWorkflowFilesModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/LightingInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "records/qa/PrinterQAInfo.h"
#include "services/Customization.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QSignalSpy>
#include <QtTest>

using namespace KcCT;

namespace {

// Ink over a slightly warm paper, each ink taking its own band.
QVector<double> printed(const QVector<double>& cmyk)
{
    // Expects at least four entries in percent, read as cmyk[0] to cmyk[3], and returns 36
    // reflectances from 380 to 730 nm in 10 nm steps.
    QVector<double> r;
    for (int i = 0; i < 36; ++i) {
        const double nm = 380.0 + 10.0 * i;
        // The bare paper climbs from 0.86 at 380 nm to 0.93 at 730 nm. Each ink then multiplies
        // what is left, so overprints darken without going below zero: 50% of the first ink alone
        // at 640 nm (i = 26) gives 0.912 * 0.6, about 0.547.
        double v = 0.86 + 0.002 * i;
        v *= 1.0 - 0.8 * cmyk[0] / 100.0 * std::exp(-std::pow((nm - 640.0) / 60.0, 2.0));
        v *= 1.0 - 0.8 * cmyk[1] / 100.0 * std::exp(-std::pow((nm - 540.0) / 45.0, 2.0));
        v *= 1.0 - 0.8 * cmyk[2] / 100.0 * std::exp(-std::pow((nm - 440.0) / 50.0, 2.0));
        // The fourth ink has no band of its own: it scales the whole spectrum alike, down to a
        // tenth at 100%.
        v *= 1.0 - 0.9 * cmyk[3] / 100.0;
        r << v;
    }
    return r;
}

// The last lines of the main log, which tell why a file was refused.
QString mainLogTail()
{
    // The path is asked from the logger itself, so this reads the file the logger names. An
    // unreadable log gives an empty string, which leaves the failure message blank but does not
    // add a failure of its own.
    QFile file(loggerForFile(Customization::mainLogFileName())->filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).right(1500);
}

// Builds nine patches, the first ink in the outer loop and the fourth in the inner one, with the
// second ink at 100 minus the first. The index is 3 * (c / 50) + k / 50, so patch 4 is 50/50/0/50,
// the one the round trip looks up.
PatchList_t measuredChart()
{
    PatchList_t patches;
    for (int c = 0; c <= 100; c += 50) {
        for (int k = 0; k <= 100; k += 50) {
            const QVector<double> cmyk{double(c), double(100 - c), 0.0, double(k)};
            Patch patch;
            patch.addTargetColor(CmykColorValue(cmyk));
            // The measurement is filed under condition 2, the same number the round-trip test
            // selects on its chart and later asks the reloaded patch for.
            patch.addMeasurement(2, new SpectralColorValue(printed(cmyk), 1));
            patches.append(patch);
        }
    }
    return patches;
}

} // namespace

// Each test fills records, hands their addresses to a model, writes or reads a file in the
// temporary home and compares the records afterwards. The workflow type is static state shared by
// the tests: initTestCase sets it to the profile workflow, and the print-QA test switches it and
// sets it back at its end.
class TestPrinterProfileSettingsWorkflow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        EngineBlackCurvePresets::install();
        ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
        // The address of a member is handed to a static setter, so m_keep has to live as long as
        // the tests run; being a member of the test object, it does.
        CxfWrapper::setCalibrationQuestion(&m_keep);
        WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
    }

    void workflowFileKeepsTheWholeSetUp_data()
    {
        QTest::addColumn<QString>("profileName");
        QTest::newRow("named profile") << "Glossy Photo.icc";
        // An empty name must survive as an empty name, which is a different result from the
        // attribute being absent.
        QTest::newRow("no name yet") << "";
    }

    void workflowFileKeepsTheWholeSetUp()
    {
        QFETCH(QString, profileName);
        // The records are declared before the models that receive their addresses, so they outlive
        // those models when the slot ends.
        TestChartInfo chart;
        chart.setColorSpace(1);
        chart.setSelectedMeasurementCondition(2);
        chart.setCorePatches(measuredChart());
        OBCInfo obc;
        ProfileSettingsInfo settings;
        settings.setColorSpace(1);
        settings.setInkLimit(280);
        settings.setBlackCurveType(6);
        settings.setSaturation(65);
        settings.setProfileFilename(profileName);
        LightingInfo light;
        light = ViewingIlluminant(6500.0);
        CreateProfileWorkflowModel writer(&chart, &obc, &settings, &light);
        const QString path = m_home.filePath(QStringLiteral("set-up.pwxf"));
        // Only WorkflowStep is passed as an extra attribute. The profile name is set on the
        // settings record alone, yet it is expected among the attributes after loading.
        QVERIFY(writer.saveProfileWorkflow(path, {{QStringLiteral("WorkflowStep"), QStringLiteral("13")}}));

        // Reading goes into fresh records, so a value that matches below must have come through
        // the file and not from the objects that were saved.
        TestChartInfo chartBack;
        OBCInfo obcBack;
        ProfileSettingsInfo settingsBack;
        LightingInfo lightBack;
        PrinterQAInfo qa;
        CreateProfileWorkflowModel reader(&chartBack, &obcBack, &settingsBack, &lightBack);
        // A spy records only what is emitted after it is created, so both are set up before the
        // load.
        QSignalSpy title(&reader, &CreateProfileWorkflowModel::sgUpdateIndependentTitleString);
        QSignalSpy view(&reader, &CreateProfileWorkflowModel::sgUpdateView);
        QMap<QString, QString> attributes;
        QVERIFY2(reader.loadProfileWorkflow(path, qa, attributes), qPrintable(mainLogTail()));
        QCOMPARE(attributes.value(QStringLiteral("WorkflowStep")), QStringLiteral("13"));
        // QMap::value() returns an empty string for a missing key, so in the "no name yet" row the
        // comparison below would pass without the attribute. This check tells the two cases apart.
        QVERIFY(attributes.contains(QStringLiteral("ProfileFilename")));
        QCOMPARE(attributes.value(QStringLiteral("ProfileFilename")), profileName);
        QCOMPARE(settingsBack.getProfileFilename(), profileName);
        QCOMPARE(settingsBack.getInkLimit(), 280.0);
        QCOMPARE(settingsBack.getBlackCurveType(), 6);
        QCOMPARE(settingsBack.getSaturation(), 65.0);
        QCOMPARE(lightBack.daylightTemperature(), 6500.0);
        QCOMPARE(reader.chartColorSpace(), TestChartColorSpace(1));
        QCOMPARE(chartBack.currentPatches().size(), 9);
        MeasuredColorValue* measured = nullptr;
        // The middle patch stands for the measurements: the call must find a colour under
        // condition 2, though its spectrum is not compared.
        QVERIFY(chartBack.currentPatches().at(4).measuredColor(2, measured));
        QCOMPARE(title.count(), 1);
        // The title is the file's name without folder or extension: set-up.pwxf gives "set-up".
        QCOMPARE(title.first().at(0).toString(), QStringLiteral("set-up"));
        QCOMPARE(view.count(), 1);
    }

    void fileThatIsNoWorkflowLoadsNothing()
    {
        const QString path = m_home.filePath(QStringLiteral("junk.pwxf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a workflow");
        file.close();
        TestChartInfo chart;
        OBCInfo obc;
        ProfileSettingsInfo settings;
        // A known ink limit is put in before loading so that a refused file that still touched the
        // settings would show up in the last check.
        settings.setInkLimit(250);
        LightingInfo light;
        PrinterQAInfo qa;
        CreateProfileWorkflowModel reader(&chart, &obc, &settings, &light);
        QSignalSpy view(&reader, &CreateProfileWorkflowModel::sgUpdateView);
        QMap<QString, QString> attributes;
        os::RecordingMessageBoxAnswerer boxes;
        QVERIFY(!reader.loadProfileWorkflow(path, qa, attributes));
        // The second refusal is a path where no file exists. Both loads share one reader and one
        // spy, so the zero count below covers the two of them.
        QVERIFY(!reader.loadProfileWorkflow(m_home.filePath(QStringLiteral("missing.pwxf")), qa, attributes));
        QCOMPARE(view.count(), 0);
        QCOMPARE(settings.getInkLimit(), 250.0);
    }

    // The save button of a print-QA workflow writes the QA record through the workflow model, and
    // the file reads back into a fresh record.
    void printQAWorkflowIsSavedFromTheStepBar()
    {
        constexpr int kMediaWedge = 8;
        TestChartInfo chart;
        chart.setColorSpace(1);
        OBCInfo obc;
        ProfileSettingsInfo settings;
        LightingInfo light;
        PrinterQAInfo qa;
        qa.setControlWedgeType(kMediaWedge);
        PatchList_t wedge = ControlWedgeCatalogue::wedgePatches(kMediaWedge);
        for (Patch& patch : wedge) {
            // QVERIFY leaves the slot when it fails, so the target pointer is not read for a patch
            // without a target colour.
            ColorValue* target = nullptr;
            QVERIFY(patch.firstTargetColor(target));
            // The loop takes patches by reference, so the measurement lands in the list itself.
            // The target's coordinates go to printed() as ink percentages, which needs four of
            // them.
            patch.addMeasurement(kIlluminationM1, new SpectralColorValue(printed(target->coordinates()), 1));
        }
        // The same measured list serves as wedge and as reference, so both hold the same 72
        // colours and the matching at the end has a counterpart for each patch.
        qa.setControlWedgePatches(wedge);
        qa.setReferencePatches(wedge);
        qa.setReferenceFileName(QStringLiteral("FOGRA51.mxf"));
        CreateProfileWorkflowModel profileFiles(&chart, &obc, &settings, &light);
        PrinterWorkflowFilesModel files(&profileFiles, &qa, &chart);
        WorkflowModel workflow(nullptr, nullptr, nullptr);
        // One object fills both roles of the workflow model: it is its printer workflow model and
        // its print-QA record.
        workflow.setPrinterWorkflowModel(&files);
        workflow.setPrintQARecord(&files);
        // Both static settings are switched before the save, so the workflow model saves with
        // print QA as the current type.
        WorkFlow::switchTo(eWorkflowType::PrinterQA);
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, TestChartColorSpace(1));
        QSignalSpy saved(&workflow, &WorkflowModel::sgWorkflowSaved);
        const QString path = m_home.filePath(QStringLiteral("press check.pwxf"));
        workflow.onSaveWorkFlow(path);
        // The slot's result is read from the signal's first argument. The count is checked first
        // because first() needs a non-empty list.
        QCOMPARE(saved.count(), 1);
        QVERIFY2(saved.first().at(0).toBool(), qPrintable(mainLogTail()));

        PrinterQAInfo back;
        TestChartInfo chartBack;
        CreateProfileWorkflowModel reader(&chartBack, &obc, &settings, &light);
        QStringList conditions;
        // Connected before the load, since the signals are expected while the file is being read.
        // The lambda appends to a local list by reference, and the connection ends with the reader
        // when the slot returns.
        connect(&reader, &CreateProfileWorkflowModel::sgAnalysisConditionSelected, this,
                [&conditions](int dataSet, eIlluminationMode mode) {
                    conditions << QStringLiteral("%1:%2").arg(dataSet).arg(int(mode));
                });
        QMap<QString, QString> attributes;
        QVERIFY(reader.loadProfileWorkflow(path, back, attributes));
        // Wedge (data set B) and reference (A) were measured in M1: the analysis reads both so.
        QCOMPARE(conditions, (QStringList{"2:1", "1:1"}));
        QCOMPARE(back.controlWedgeType(), kMediaWedge);
        QCOMPARE(back.referenceFileName(), QStringLiteral("FOGRA51.mxf"));
        QCOMPARE(back.controlWedgePatches().size(), 72);
        QCOMPARE(back.referencePatches().size(), 72);
        // The chart of a reopened print-QA workflow is the wedge, matched to its reference.
        PrinterWorkflowFilesModel reopened(&reader, &back, &chartBack);
        // The chart starts without patches from this test; applying the wedge is what brings it to
        // 72, and the matching is done after that.
        reopened.applyControlWedge(3, 24);
        QCOMPARE(chartBack.currentPatches().size(), 72);
        QVERIFY(reopened.matchReferenceToWedge());
        // Puts both static settings back to what initTestCase chose, as the other tests set no
        // type themselves.
        WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
    }

private:
    // One home serves all tests. They keep apart by file name, except that both rows of the round
    // trip write set-up.pwxf, the second over the first.
    TemporaryHome m_home;
    KeepStandard m_keep;
};

// The class with Q_OBJECT is declared in a source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestPrinterProfileSettingsWorkflow)
#include "tst_printer_profilesettings_workflow.moc"
