// The printer profile step inside the main window: the two-chart kind's
// step 14 shows the printer profile page over the factory's chart, whose
// build locks the window while it runs and ends with the profile in the
// hot folder.
#include "ChartSheet.h"
#include "KeepStandard.h"
#include "MainWindowTestSetup.h"
#include "TemporaryHome.h"

#include "assets/StringsFactory.h"
#include "colour/CmykColorValue.h"
#include "colour/SpectralColorValue.h"
#include "printer/profilepage/PrinterIccProfileModel.h"
#include "printer/profilepage/PrinterIccProfileView.h"
#include "printer/profilepage/PrinterProfilePageSet.h"
#include "printer/qa/pages/PrinterQAModels.h"
#include "records/charts/TestChartInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/WorkflowSettings.h"
#include "shell/MainFrame.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowView.h"

#include "os/RecordingMessageBoxAnswerer.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A measured chart of the spectral printer model: a four-level grid of the
// inks as the first chart, its mid tones again as the second.
void measureChart(TestChartInfo& chart)
{
    KcCT::PatchList_t core;
    KcCT::PatchList_t secondary;
    for (int i = 0; i < 256; ++i) {
        const QVector<double> cmyk{100.0 / 3 * (i / 64), 100.0 / 3 * (i / 16 % 4), 100.0 / 3 * (i / 4 % 4),
                                   100.0 / 3 * (i % 4)};
        KcCT::Patch patch;
        patch.addTargetColor(KcCT::CmykColorValue(cmyk));
        const auto spectrum =
            ChartSheet::reflectance(cmyk[0] / 100, cmyk[1] / 100, cmyk[2] / 100, cmyk[3] / 100);
        patch.addMeasurement(2, new KcCT::SpectralColorValue(spectrum, 1));
        (i % 5 == 0 ? secondary : core).append(patch);
    }
    chart.setColorSpace(1);
    chart.setSelectedMeasurementCondition(2);
    chart.setCorePatches(core);
    chart.setSecondaryPatches(secondary);
}

} // namespace

class TestMainFramePrinterProfile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void profileStepBuildsTheProfile();
    void printQAReferenceMarksItsStep();

private:
    TemporaryHome m_home;
    KeepStandard m_keepStandard;
};

void TestMainFramePrinterProfile::initTestCase()
{
    QVERIFY(m_home.isValid());
    prepareMainWindowTest(&m_keepStandard);
    PrinterProfilePageSet::registerModels();
}

void TestMainFramePrinterProfile::profileStepBuildsTheProfile()
{
    const QString hot = m_home.filePath(QStringLiteral("hot"));
    QVERIFY(QDir().mkpath(hot));
    WorkflowSettings* prefs = WorkflowSettings::instance();
    prefs->setSaveToSystemFolder(false);
    prefs->setHotFolders({StringsFactory::instance()->none, hot});
    prefs->setLastHotFolderSelected(hot);
    ModelFactory factory(nullptr, nullptr);
    auto* chart = qobject_cast<TestChartInfo*>(factory.record(ModelFactory::Record::ChartDefinition));
    QVERIFY(chart);
    MainFrame window(&factory);
    window.show();
    QVERIFY2(window.failedWirings().isEmpty(), qPrintable(window.failedWirings().join('\n')));
    window.selectWorkflowType(eWorkflowType::TavikPrinterProfile, ColorSpaceCMYK);
    measureChart(*chart);
    window.onWorkflowButtonPressed(eWorkflowStep::IccProfile);
    auto* page = qobject_cast<PrinterIccProfileView*>(window.currentPage());
    QVERIFY(page);
    QCOMPARE(window.wiringObject(QStringLiteral("PrinterIccProfileModel"))->parent(), page);
    auto* create = page->findChild<QPushButton*>(QStringLiteral("createProfileButton"));
    QVERIFY(create && create->isEnabled());

    os::RecordingMessageBoxAnswerer answers;
    auto* model =
        qobject_cast<IccProfileModel*>(window.wiringObject(QStringLiteral("PrinterIccProfileModel")));
    QSignalSpy finished(model, &IccProfileModel::sgProfileCreationFinish);
    create->click();
    // The window stays locked while the worker builds.
    QVERIFY(!window.workflowView()->isEnabled());
    QVERIFY(finished.wait(600000));
    QCOMPARE(finished.first().at(2).toInt(), 0);
    QVERIFY(window.workflowView()->isEnabled());
    const QStringList made = QDir(hot).entryList({QStringLiteral("*.icm")}, QDir::Files);
    QCOMPARE(made.size(), 1);
    QCOMPARE(model->profilePath(), QDir(hot).filePath(made.first()));
}

// The print-QA reference settings are shared by the QA pages; the window wires them like a page, so a
// reference found marks its step done on the step bar.
void TestMainFramePrinterProfile::printQAReferenceMarksItsStep()
{
    PrinterQAModels::registerModels();
    ModelFactory factory(nullptr, nullptr);
    MainFrame window(&factory);
    QObject* reference = window.wiringObject(QStringLiteral("ReferenceQASettingsModel"));
    QVERIFY(reference);
    QVERIFY(QMetaObject::invokeMethod(reference, "sgWorkflowStepSetGreen", Qt::DirectConnection,
                                      Q_ARG(eWorkflowStep, eWorkflowStep::PrinterQAReference),
                                      Q_ARG(bool, true)));
    QVERIFY(window.workflowView()->isStepDone(eWorkflowStep::PrinterQAReference));
}

QTEST_MAIN(TestMainFramePrinterProfile)
#include "tst_mainframe_printer_profile.moc"
