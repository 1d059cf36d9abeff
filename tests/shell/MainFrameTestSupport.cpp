#include "MainFrameTestSupport.h"

#include "assets/AssetsModel.h"
#include "services/Customization.h"
#include "services/TintorraCustomization.h"
#include "shell/MainFrame.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowTypes.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

// The base product: neither edition, so the long step titles.
class BaseProduct : public TintorraCustomization
{
public:
    bool isTintorraEdition() const override { return false; }
};

} // namespace

void prepareMainFrameTests(const QString& home)
{
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_DATA_HOME", (home + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/config").toUtf8());
    QCoreApplication::setOrganizationName(Customization::instance()->organizationName());
    QCoreApplication::setApplicationName(Customization::instance()->applicationName());
    qRegisterMetaType<eWorkflowStep>();
    qRegisterMetaType<eWorkflowType>();
    AssetsModel::registerMaker();
}

void closeMainFrame(std::unique_ptr<MainFrame>& window)
{
    if (window)
        window->onAssetsButtonClicked();
    window.reset();
}

void inEdition(bool product, std::unique_ptr<MainFrame>& window, ModelFactory* factory,
               const std::function<void()>& check)
{
    Customization* productCustomization = Customization::instance();
    BaseProduct base;
    if (!product)
        Customization::setInstance(&base);
    auto restore = qScopeGuard([&] {
        window.reset();
        Customization::setInstance(productCustomization);
    });
    window = std::make_unique<MainFrame>(factory);
    window->show();
    check();
}
