// Display and projector workflow files: options, measurements and the workflow's attribute map go
// out and come back; an opened file names the pages after itself; a broken file changes nothing.
#include "display/steps/DisplayPageSet.h"
#include "display/steps/DisplayPatchSetModel.h"
#include "display/steps/DisplayWorkflow.h"
#include "display/steps/DisplayWorkflowModel.h"
#include "display/workflow/DisplayModelFactory.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "support/TemporaryHome.h"

#include "colour/XYZColorValue.h"
#include "services/WorkflowFactory.h"
#include "workflow/WorkflowModel.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The records below are handed to the model factory by pointer, so the tests can empty or inspect
// directly what the models save and load.
class TestDisplayWorkflowFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void roundTrip_data();
    void roundTrip();
    void brokenFileChangesNothing();
    void workflowModelReturnsToTheSavedStep_data();
    void workflowModelReturnsToTheSavedStep();
    void displayKindsGetTheDisplayWorkflow_data();
    void displayKindsGetTheDisplayWorkflow();

private:
    std::unique_ptr<DisplayWorkflowModel> makeModel();

    TemporaryHome m_home;
    // The records stand before the factory that points to them, so they are destroyed after it.
    DisplayMeasurementInfo m_measurements;
    DisplayQAReferenceInfo m_qaReference;
    DisplayUniformityInfo m_uniformity;
    std::unique_ptr<DisplayModelFactory> m_models;
    // The patch count right after init(), against which the tests compare the count after a load.
    int m_patches = 0;
};

void TestDisplayWorkflowFile::initTestCase()
{
    DisplayPageSet::registerModels();
    // The options are one shared instance, so a value set in one test is still there in the next.
    // Each test sets the options it checks.
    m_models = std::make_unique<DisplayModelFactory>(DisplayProfileOptionsInfo::getInstance(),
                                                     &m_measurements, &m_qaReference, &m_uniformity);
}

// Every run starts from the patch set of the smallest size, each patch read once.
void TestDisplayWorkflowFile::init()
{
    // The kind is static and may still be a projector or printer kind from the test before.
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
    m_measurements.deleteAllMeasurements();
    // The patch set model is needed only to fill the measurement record and is deleted when init()
    // ends; the patches stay in m_measurements.
    std::unique_ptr<QObject> patchSets(m_models->createDisplayPatchSetModel());
    static_cast<DisplayPatchSetModel*>(patchSets.get())->setPatchSetSize(0);
    // Taken by reference, since a reading added to a copy would be lost.
    for (KcCT::Patch& patch : m_measurements.getDisplayMeasurements(0))
        patch.addMeasurement(5, new KcCT::XYZColorValue(30.0, 31.0, 32.0));
    m_patches = m_measurements.getDisplayMeasurements(0).size();
    // With no patches the later size checks would compare 0 with 0 and prove nothing. A failure
    // here also keeps Qt Test from running the test function.
    QVERIFY(m_patches > 0);
}

// Gives the caller ownership of the new model, or null if the factory made something else; that
// object is deleted here so that it does not leak.
std::unique_ptr<DisplayWorkflowModel> TestDisplayWorkflowFile::makeModel()
{
    QObject* made = m_models->createDisplayWorkflowModel(nullptr);
    auto* model = qobject_cast<DisplayWorkflowModel*>(made);
    if (!model)
        delete made;
    return std::unique_ptr<DisplayWorkflowModel>(model);
}

void TestDisplayWorkflowFile::roundTrip_data()
{
    QTest::addColumn<int>("workflowType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<WorkflowAttributes>("attributes");
    const WorkflowAttributes display{{"WorkflowType", "DisplayProfile"},
                                     {"WorkflowStep", "DisplayMeasurement"}};
    const WorkflowAttributes projector{{"WorkflowType", "ProjectorProfile"},
                                       {"WorkflowStep", "ProjectorMeasurement"}};
    QTest::newRow("display workflow") << 1 << "Office 2.dwxf" << display;
    QTest::newRow("projector workflow") << 2 << "Hall.pjxf" << projector;
    QTest::newRow("no attribute map") << 1 << "Plain.dwxf" << WorkflowAttributes{};
}

void TestDisplayWorkflowFile::roundTrip()
{
    QFETCH(int, workflowType);
    QFETCH(QString, name);
    QFETCH(WorkflowAttributes, attributes);
    WorkflowModel::setWorkflowType(eWorkflowType(workflowType), TestChartColorSpace(0));
    std::unique_ptr<DisplayWorkflowModel> model = makeModel();
    QVERIFY(model);
    DisplayProfileOptionsInfo* options = DisplayProfileOptionsInfo::getInstance();
    // 140 goes into the file and 90 replaces it after saving, so finding 140 again shows that the
    // value came from the file.
    options->setLuminance(140);
    const QString path = m_home.filePath(name);
    QVERIFY(model->saveWorkflow(path, attributes));

    options->setLuminance(90);
    // Emptied after saving, so the patches counted at the end can only have come from the load.
    m_measurements.deleteAllMeasurements();
    // Opening a workflow file starts in the display profile kind; the file's map says where to go.
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
    QStringList order;
    QStringList titles;
    // Both signals write to one list because their order matters; two separate spies would give
    // only the counts.
    connect(model.get(), &DisplayWorkflowModel::sgUpdateIndependentTitleString, this, [&](QString title) {
        order << "title";
        titles << title;
    });
    connect(model.get(), &DisplayWorkflowModel::sgWorkflowDropped, this, [&] { order << "dropped"; });
    WorkflowAttributes read;
    QVERIFY(model->loadWorkflow(path, read));

    // Only the last suffix is cut off, so "Office 2.dwxf" gives "Office 2".
    const QString base = QFileInfo(path).completeBaseName();
    QCOMPARE(order, (QStringList{"title", "dropped"}));
    QCOMPARE(titles, QStringList{base});
    QCOMPARE(options->profileName(), base);
    QCOMPARE(options->luminance(), 140.0);
    QCOMPARE(m_measurements.getDisplayMeasurements(0).size(), m_patches);
    // Only the saved attributes are compared; the file may bring others with it.
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        QCOMPARE(read.value(it.key()), it.value());
    // The loop above checks nothing for an empty map, so this makes sure that no workflow kind is
    // made up on loading.
    if (attributes.isEmpty())
        QVERIFY(!read.contains(QStringLiteral("WorkflowType")));
}

void TestDisplayWorkflowFile::brokenFileChangesNothing()
{
    std::unique_ptr<DisplayWorkflowModel> model = makeModel();
    const QString path = m_home.filePath(QStringLiteral("Broken.dwxf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The text breaks off inside a tag, so it is not well-formed XML and the load has to fail.
    file.write("<?xml version=\"1.0\"?><cc:CxF xmlns:cc=\"x\"><half");
    file.close();
    // A known name set before the load, so that a load which fails only after renaming the profile
    // is noticed.
    DisplayProfileOptionsInfo::getInstance()->setProfileName(QStringLiteral("Before"));
    QSignalSpy titles(model.get(), &DisplayWorkflowModel::sgUpdateIndependentTitleString);
    QSignalSpy dropped(model.get(), &DisplayWorkflowModel::sgWorkflowDropped);
    WorkflowAttributes read;
    QVERIFY(!model->loadWorkflow(path, read));
    QCOMPARE(titles.count(), 0);
    QCOMPARE(dropped.count(), 0);
    QCOMPARE(DisplayProfileOptionsInfo::getInstance()->profileName(), QStringLiteral("Before"));
    // The patches from init() must still be there, so a failed load may not empty the record
    // first.
    QCOMPARE(m_measurements.getDisplayMeasurements(0).size(), m_patches);
}

void TestDisplayWorkflowFile::workflowModelReturnsToTheSavedStep_data()
{
    QTest::addColumn<int>("workflowType");
    QTest::addColumn<eWorkflowStep>("workflowStep");
    QTest::addColumn<QString>("name");
    QTest::addColumn<eWorkflowStep>("openedStep");
    QTest::newRow("display") << 1 << eWorkflowStep::DisplayMeasurement << "Studio.dwxf"
                             << eWorkflowStep::DisplayMeasurement;
    // The projector's measuring step carries the display step's name; the file's kind tells them apart.
    QTest::newRow("projector") << 2 << eWorkflowStep::ProjectorMeasurement << "Hall 3.pjxf"
                               << eWorkflowStep::ProjectorMeasurement;
}

// Saved from its step, the file brings the user back there from a printer workflow.
void TestDisplayWorkflowFile::workflowModelReturnsToTheSavedStep()
{
    QFETCH(int, workflowType);
    QFETCH(eWorkflowStep, workflowStep);
    QFETCH(QString, name);
    QFETCH(eWorkflowStep, openedStep);
    std::unique_ptr<DisplayWorkflowModel> model = makeModel();
    // Declared after the model it points to, so it is destroyed first.
    WorkflowModel workflow(nullptr, model.get(), nullptr);
    QSignalSpy saved(&workflow, &WorkflowModel::sgWorkflowSaved);
    QSignalSpy loaded(&workflow, &WorkflowModel::sgWorkflowLoaded);
    // Kind, step and colour space are static, so they are set just before saving and are what the
    // file is written from.
    WorkflowModel::setWorkflowType(eWorkflowType(workflowType), ColorSpaceRGB);
    WorkflowModel::setWorkflowStep(workflowStep);
    const QString path = m_home.filePath(name);
    workflow.onSaveWorkFlow(path);
    QCOMPARE(saved.count(), 1);
    QVERIFY(saved.first().first().toBool());

    // Kind, step and colour space all get values other than the saved ones. The checks below can
    // then pass only if opening the file has set each of them back.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
    WorkflowModel::setWorkflowStep(eWorkflowStep::LandingsPage);
    m_measurements.deleteAllMeasurements();
    // The file is opened through the slot for a dropped workflow, which has to report success
    // exactly once.
    workflow.onWorkflowDropped(path);
    QCOMPARE(loaded.count(), 1);
    QVERIFY(loaded.first().first().toBool());
    QCOMPARE(int(WorkflowModel::workflowType()), workflowType);
    QCOMPARE(WorkflowModel::workflowStep(), openedStep);
    QCOMPARE(WorkflowModel::colorSpace(), ColorSpaceRGB);
    QCOMPARE(m_measurements.getDisplayMeasurements(0).size(), m_patches);
    QCOMPARE(DisplayProfileOptionsInfo::getInstance()->profileName(), QFileInfo(path).completeBaseName());
}

void TestDisplayWorkflowFile::displayKindsGetTheDisplayWorkflow_data()
{
    QTest::addColumn<int>("workflowType");
    QTest::addColumn<bool>("display");
    for (int type : {1, 2, 3, 4, 10, 11, 12})
        QTest::newRow(qPrintable(QString::number(type))) << type << true;
    // The counterexample: without it, a factory that made a display workflow for every kind would
    // pass.
    QTest::newRow("printer profile") << 5 << false;
}

void TestDisplayWorkflowFile::displayKindsGetTheDisplayWorkflow()
{
    QFETCH(int, workflowType);
    QFETCH(bool, display);
    std::unique_ptr<WorkFlow> workflow(WorkflowFactory::create(workflowType));
    // The cast also gives null for a null workflow, so the printer row passes whether the factory
    // returns another workflow or none.
    QCOMPARE(qobject_cast<DisplayWorkflow*>(workflow.get()) != nullptr, display);
}

// Supplies main(). The moc file included below holds the meta-object code for the test class,
// which is declared in this source file and not in a header.
QTEST_MAIN(TestDisplayWorkflowFile)
#include "tst_display_workflow_file.moc"
