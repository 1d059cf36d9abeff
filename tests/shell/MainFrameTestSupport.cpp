/*
 * Gives each test a fresh, shown MainFrame on top of one private home and one ModelFactory that
 * last for the whole test program. The home is set up before the factory and the windows are made.
 * inEdition replaces the window with one built under a chosen global Customization, which it puts
 * back at the end.
 */
#include "MainFrameTestSupport.h"

#include "PrivateHome.h"

#include "assets/AssetsModel.h"
#include "services/Customization.h"
#include "services/TintorraCustomization.h"
#include "services/WorkflowSettings.h"
#include "shell/MainFrame.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowTypes.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QtTest>

namespace {

// The base product: neither edition, so the long step titles.
class BaseProduct : public TintorraCustomization
{
public:
    bool isTintorraEdition() const override { return false; }
};

} // namespace

MainFrameTestCase::MainFrameTestCase() = default;
MainFrameTestCase::~MainFrameTestCase() = default;

void MainFrameTestCase::initTestCase()
{
    QVERIFY(m_home.isValid());
    usePrivateHome(m_home.path());
    qRegisterMetaType<eWorkflowStep>();
    qRegisterMetaType<eWorkflowType>();
    AssetsModel::registerMaker();
    m_factory = std::make_unique<ModelFactory>(nullptr, nullptr);
}

void MainFrameTestCase::init()
{
    WorkflowSettings::instance()->setUseEasyMode(false);
    m_window = std::make_unique<MainFrame>(m_factory.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void MainFrameTestCase::cleanup()
{
    if (m_window)
        m_window->onAssetsButtonClicked();
    m_window.reset();
}

void inEdition(bool product, std::unique_ptr<MainFrame>& window, ModelFactory* factory,
               const std::function<void()>& check)
{
    Customization* productCustomization = Customization::instance();
    BaseProduct base;
    if (!product)
        Customization::setInstance(&base);
    // Runs however check ends, even by an exception. The window goes first, while its
    // customization is still installed, and the guard is declared after base so that base outlives
    // both steps.
    auto restore = qScopeGuard([&] {
        window.reset();
        Customization::setInstance(productCustomization);
    });
    window = std::make_unique<MainFrame>(factory);
    window->show();
    check();
}
