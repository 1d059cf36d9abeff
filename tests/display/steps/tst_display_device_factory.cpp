// The full-screen page factory with two simulated instruments: the pages that need a ready
// instrument, and the pages bound to the default instrument when the user picks another one; and
// the Measurement step's instrument panel, which follows the default instrument too.
#include "display/pages/BaseDeviceView.h"
#include "display/pages/BaseDisplayMeasurementView.h"
#include "display/pages/DeviceDisplayMeasurementBase.h"
#include "display/pages/DisplayPageClock.h"
#include "display/steps/DisplayDeviceFactory.h"
#include "display/steps/DisplayPageSet.h"
#include "display/workflow/DisplayModelFactory.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "support/OneDisplayProvider.h"
#include "support/SettleWorld.h"
#include "support/TemporaryHome.h"

#include "CorvaneSim.h"
#include "devices/DeviceCenter.h"
#include "devices/DeviceStatusControlBase.h"
#include "services/DeviceSettings.h"
#include "services/TintorraCustomization.h"
#include "workflow/WorkflowModel.h"

#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using CorvaneSim::World;

namespace {

class TwoInstrumentEdition : public TintorraCustomization
{
public:
    bool supportsOculan() const override { return true; }
    bool supportsVistrel3() const override { return true; }
    QString defaultDisplayDeviceName() const override { return QStringLiteral("Oculan"); }
    // An edition that lets the user pick the default display instrument.
    bool isTintorraEdition() const override { return false; }
};

// A Measurement step page reduced to its instrument hosts and its options.
// Counts the display controllers asked of it; it makes none.
class CountingDisplays : public OneDisplayProvider
{
public:
    BaseDisplayController* createController(ControllerKind, const DisplayEntry&, const QByteArray&) override
    {
        ++made;
        return nullptr;
    }

    int made = 0;
};

class MeasurementStep : public BaseDisplayMeasurementView
{
public:
    QWidget* optionsWidget() const override { return m_options.get(); }

private:
    std::unique_ptr<QWidget> m_options = std::make_unique<QWidget>();
};

} // namespace

class TestDisplayDeviceFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesWithoutAnInstrumentWantOneReady();
    void anotherDefaultInstrumentGetsItsOwnPages();
    void anotherDefaultInstrumentReachesTheDisplayControllers();
    void measurementStepSwapsTheInstrumentPanel();

private:
    TemporaryHome m_home;
    DisplayMeasurementInfo m_measurements;
    DisplayQAReferenceInfo m_qaReference;
    DisplayUniformityInfo m_uniformity;
    std::unique_ptr<DisplayModelFactory> m_models;
    std::unique_ptr<DisplayPageSet> m_pages;
};

void TestDisplayDeviceFactory::initTestCase()
{
    Customization::setInstance(new TwoInstrumentEdition);
    World::instance().setTimeScale(0);
    World::instance().reset(9);
    DisplayPageClock::setScale(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
    DisplayPageSet::registerModels();
    m_models = std::make_unique<DisplayModelFactory>(DisplayProfileOptionsInfo::getInstance(),
                                                     &m_measurements, &m_qaReference, &m_uniformity);
    m_pages = std::make_unique<DisplayPageSet>(m_models.get());
}

void TestDisplayDeviceFactory::cleanupTestCase()
{
    m_pages.reset();
    m_models.reset();
    World::instance().reset(9);
    settleWorld();
}

// The maximum-contrast and the automatic display control pages read whichever instrument is there,
// but none is no instrument at all.
void TestDisplayDeviceFactory::pagesWithoutAnInstrumentWantOneReady()
{
    DisplayDeviceFactory* factory = m_pages->deviceFactory();
    QVERIFY(factory->readyControllers().empty());
    QVERIFY(!factory->maxContrastPageView());
    QVERIFY(!factory->ddcPageView());
    QVERIFY(!factory->currentPage());

    CorvaneSim::Unit* oculan = World::instance().plug(QStringLiteral("Oculan"));
    settleWorld();
    QCOMPARE(int(factory->readyControllers().size()), 1);
    QVERIFY(factory->maxContrastPageView());
    oculan->unplug();
    settleWorld();
    QVERIFY(!factory->maxContrastPageView());
}

// Changing the default instrument rebuilds the pages bound to the old one, each for the new one; the
// maximum-contrast page, bound to none, stays the same object.
void TestDisplayDeviceFactory::anotherDefaultInstrumentGetsItsOwnPages()
{
    DisplayDeviceFactory* factory = m_pages->deviceFactory();
    CorvaneSim::Unit* oculan = World::instance().plug(QStringLiteral("Oculan"));
    CorvaneSim::Unit* lumetto = World::instance().plug(QStringLiteral("Vistrel3"));
    settleWorld();
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Oculan"));
    QCOMPARE(DeviceSettings::instance()->displayDeviceType(), int(DeviceSettings::OculanKind));
    BaseDeviceView* qaPatches = factory->qaPatchesView();
    QVERIFY(qaPatches);
    QCOMPARE(qaPatches->controllerName(), std::string("Oculan"));
    QVERIFY(factory->projectorAngleFinderView());
    QCOMPARE(factory->projectorAngleFinderView()->controllerName(), std::string("Oculan"));
    BaseDeviceView* maxContrast = factory->maxContrastPageView();

    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Vistrel"));
    QCOMPARE(DeviceSettings::instance()->displayDeviceType(), int(DeviceSettings::VistrelKind));
    QVERIFY(!factory->currentPage());
    QCOMPARE(factory->qaPatchesView()->controllerName(), std::string("Vistrel3"));
    QCOMPARE(factory->projectorAngleFinderView()->controllerName(), std::string("Vistrel3"));
    QCOMPARE(factory->maxContrastPageView(), maxContrast);
    oculan->unplug();
    lumetto->unplug();
    settleWorld();
}

// The display's controllers, which the automatic display control and the luminance adjustment drive for
// the instrument, are made anew when the user picks another default instrument.
void TestDisplayDeviceFactory::anotherDefaultInstrumentReachesTheDisplayControllers()
{
    CountingDisplays displays;
    Customization::instance()->setDisplayControllerProvider(&displays);
    const auto restore =
        qScopeGuard([] { Customization::instance()->setDisplayControllerProvider(nullptr); });
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Oculan"));
    Customization::instance()->currentDisplayController();
    const int made = displays.made;
    QVERIFY(made > 0);

    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Vistrel"));
    QCOMPARE(displays.made, made + 1);
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Oculan"));
    QCOMPARE(displays.made, made + 2);
}

void TestDisplayDeviceFactory::measurementStepSwapsTheInstrumentPanel()
{
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Oculan"));
    QWidget statusHost;
    QWidget panelHost;
    new QVBoxLayout(&statusHost);
    new QVBoxLayout(&panelHost);
    MeasurementStep step;
    step.setHostWidgets(&statusHost, &panelHost, true);
    QPointer<DeviceDisplayMeasurementBase> first = step.measurementPanel();
    QVERIFY(first);
    QCOMPARE(first->metaObject()->className(), "OculanDisplayMeasurement");
    QVERIFY(!step.optionsWidget()->isHidden());

    QSignalSpy replaced(&step, &BaseDisplayMeasurementView::sgPanelReplaced);
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Vistrel"));
    QVERIFY(first.isNull());
    DeviceDisplayMeasurementBase* second = step.measurementPanel();
    QVERIFY(second);
    QCOMPARE(second->metaObject()->className(), "LumettoDisplayMeasurement");
    QCOMPARE(second->parentWidget(), &panelHost);
    QCOMPARE(second->statusControl()->parentWidget(), &statusHost);
    // The colorimeter has no measuring options to offer.
    QVERIFY(step.optionsWidget()->isHidden());
    QVERIFY(!replaced.isEmpty());
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Oculan"));
}

QTEST_MAIN(TestDisplayDeviceFactory)
#include "tst_display_device_factory.moc"
