#include "base/CheckedConnect.h"
#include "workflow/ModelFactory.h"
#include "workflow/TavikPrinterProfileWorkflowModel.h"
#include "workflow/WorkflowChart.h"
#include "workflow/WorkflowEnvironment.h"

#include <QPointer>
#include <QtTest>

enum OBCGrayChartType
{
    GrayChartNone,
    GrayChartSmall
};
// Lets the enum travel in a QVariant, which Qt needs when signal arguments are stored by type.
Q_DECLARE_METATYPE(OBCGrayChartType)

namespace {

// Shared by all records in this program and emptied in init(); without that, names from an earlier
// test's factory would spoil the order check in lifetimes().
QStringList g_destroyed;

// A shared record that notes when it goes, so the order can be checked.
class Record : public QObject
{
    Q_OBJECT
public:
    explicit Record(const QString& name) : m_name(name) {}
    ~Record() override { g_destroyed << m_name; }

private:
    QString m_name;
};

// Record stands first in the base list because moc requires the QObject base to come first.
class ChartRecord : public Record, public WorkflowChart
{
    Q_OBJECT
public:
    ChartRecord() : Record("chart") {}
    TestChartColorSpace colorSpace() const override { return ColorSpaceCMYKPlus2; }
    void setColorSpace(TestChartColorSpace) override {}
    TestChartColorSpace patchColorSpace() const override { return ColorSpaceNone; }
    double patchWidth() const override { return 6; }
    double patchHeight() const override { return 6; }
    // The emission order matters: the OBC record must hear "gray 1" before "chart". The ink limit
    // of 280 is meant for the profile settings record.
    void announce()
    {
        emit sgGrayChartTypeUpdated(GrayChartSmall);
        emit sgTestChartUpdated();
        emit sgInkLimitUpdated(280);
    }
signals:
    void sgGrayChartTypeUpdated(OBCGrayChartType type);
    void sgTestChartUpdated();
    void sgInkLimitUpdated(int limit);
};

class OBCRecord : public Record
{
    Q_OBJECT
public:
    OBCRecord() : Record("obc") {}
    QStringList heard;
public slots:
    void onGrayChartUpdated(OBCGrayChartType type) { heard << QString("gray %1").arg(int(type)); }
    void onTestChartUpdated() { heard << "chart"; }
};

class ProfileSettingsRecord : public Record
{
    Q_OBJECT
public:
    ProfileSettingsRecord() : Record("profile settings") {}
    int inkLimit = 0;
public slots:
    void onInkLimitUpdated(int limit) { inkLimit = limit; }
};

// A page model that keeps the measurement model it was given.
class PageModel : public QObject
{
    Q_OBJECT
public:
    // The measurement model is held as a plain pointer, neither owned nor made a child, so
    // deleting a page model leaves it alone.
    explicit PageModel(QObject* measurement = nullptr) : measurementModel(measurement) {}
    QObject* measurementModel;
};

} // namespace

class TestModelFactory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void recordsTalkWithoutPages();
    void oneMeasurementModel_data();
    void oneMeasurementModel();
    void lifetimes();

private:
    QTemporaryDir m_userFolder;
};

void TestModelFactory::initTestCase()
{
    // Points the user folders at a temporary directory, so that files written below them stay out
    // of the real home. The directory goes away with the test object.
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(variable, m_userFolder.path().toLocal8Bit());
}

void TestModelFactory::init()
{
    // Registrations are static and outlive a factory, so they are cleared before being made anew.
    ModelFactory::clearRegistrations();
    g_destroyed.clear();
    using R = ModelFactory::Record;
    ModelFactory::registerRecord(R::PlusNColors, [] { return new Record("extra inks"); });
    ModelFactory::registerRecord(R::ProfileSettings, [] { return new ProfileSettingsRecord; });
    ModelFactory::registerRecord(R::ChartDefinition, [] { return new ChartRecord; });
    ModelFactory::registerRecord(R::PrintQA, [] { return new Record("print QA"); });
    ModelFactory::registerRecord(R::OBC, [] { return new OBCRecord; });
    ModelFactory::registerRecord(R::Lighting, [] { return new Record("lighting"); });
    // The flag chooses between two makers. Only the one for true names its object "dial", which is
    // how oneMeasurementModel() tells which maker ran.
    ModelFactory::registerMeasurementModel(false, [](ModelFactory&) { return new PageModel; });
    ModelFactory::registerMeasurementModel(true, [](ModelFactory&) {
        auto* model = new PageModel;
        model->setObjectName("dial");
        return model;
    });
    // This maker calls back into the factory, so the page model receives the shared measurement
    // model instead of making its own.
    ModelFactory::registerModel(ModelFactory::PageModel::ProfileWorkflow,
                                [](ModelFactory& f) { return new PageModel(f.measurementModel()); });
    ModelFactory::registerModel(ModelFactory::PageModel::TestChart,
                                [](ModelFactory&) { return new PageModel; });
}

void TestModelFactory::recordsTalkWithoutPages()
{
    // The counter runs for the whole process, so only its change during this test says anything
    // about the connections made here.
    const int failedBefore = failedConnectionCount();
    ModelFactory factory(nullptr, nullptr);
    // The cast relies on init() having registered a ChartRecord for this entry. No page model has
    // been created, so the records must be connected without one.
    static_cast<ChartRecord*>(factory.record(ModelFactory::Record::ChartDefinition))->announce();
    QCOMPARE(static_cast<OBCRecord*>(factory.record(ModelFactory::Record::OBC))->heard,
             (QStringList{"gray 1", "chart"}));
    QCOMPARE(
        static_cast<ProfileSettingsRecord*>(factory.record(ModelFactory::Record::ProfileSettings))->inkLimit,
        280);
    QCOMPARE(failedConnectionCount(), failedBefore);
    // init() registers no maker for this record, and the factory answers null.
    QCOMPARE(factory.record(ModelFactory::Record::LinkProfile), nullptr);
}

void TestModelFactory::oneMeasurementModel_data()
{
    QTest::addColumn<bool>("clientPrinter");
    QTest::addColumn<bool>("ownDial");
    QTest::addColumn<QString>("kind");
    // Either flag alone is enough to select the dial model; with both off, the plain model with an
    // empty object name is expected.
    QTest::newRow("own dial instrument") << false << true << "dial";
    QTest::newRow("client-printer edition") << true << false << "dial";
    QTest::newRow("general edition") << false << false << "";
}

void TestModelFactory::oneMeasurementModel()
{
    QFETCH(bool, clientPrinter);
    QFETCH(bool, ownDial);
    QFETCH(QString, kind);
    WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // A copy of the shared settings, taken before they are changed for this row.
    const WorkflowEnvironment saved = environment;
    environment.clientPrinterEdition = clientPrinter;
    environment.ownDialInstrument = ownDial;
    ModelFactory factory(nullptr, nullptr);

    std::unique_ptr<QObject> profileModel(factory.createProfileWorkflowModel());
    std::unique_ptr<TavikPrinterProfileWorkflowModel> dialModel(
        factory.createTavikPrinterProfileWorkflowModel());
    QObject* measurement = factory.measurementModel();
    // Restored after the models are created, since their creation is what the flags must
    // influence, and before the checks, since a failing QCOMPARE returns at once and would leave
    // this row's flags to later tests.
    environment = saved;

    QCOMPARE(measurement->objectName(), kind);
    QCOMPARE(static_cast<PageModel*>(profileModel.get())->measurementModel, measurement);
    // Asking again must give the same object, not a second one.
    QCOMPARE(factory.measurementModel(), measurement);
    // ChartRecord::colorSpace() returns this value, while patchColorSpace() returns
    // ColorSpaceNone, so the two sources cannot be confused.
    QCOMPARE(dialModel->chartColorSpace(), ColorSpaceCMYKPlus2);
    // No maker is registered for this page, so null is expected.
    QCOMPARE(factory.createSpotColorEditorModel(), nullptr);
    delete measurement;
}

void TestModelFactory::lifetimes()
{
    auto* factory = new ModelFactory(nullptr, nullptr);
    QPointer<QObject> measurement = factory->measurementModel();
    QPointer<QObject> chartModel = factory->createTestChartModel();
    delete factory;
    // The expected order is the exact reverse of the registrations in init(): extra inks are
    // registered first and go last.
    QCOMPARE(g_destroyed,
             (QStringList{"lighting", "obc", "print QA", "chart", "profile settings", "extra inks"}));
    // Both models survive the factory, so whoever asked for them has to delete them.
    QVERIFY(measurement);
    QVERIFY(chartModel);
    delete measurement;
    delete chartModel;
}

QTEST_MAIN(TestModelFactory)
#include "tst_modelfactory.moc"
