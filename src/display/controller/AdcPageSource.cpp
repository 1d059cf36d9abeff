/*
 * Supplies a page for automatic display control together with the controller that goes with the
 * current display. The model comes from the display model factory, so its maker has to be
 * registered before a source is constructed. The page is built on first request and reused, while
 * the controller is fetched and handed to the model on every request.
 */
#include "display/controller/AdcPageSource.h"

#include "display/controller/BaseDisplayController.h"
#include "display/controller/DisplayControllerFactory.h"
#include "display/controller/DisplayDDCPageModel.h"
#include "display/controller/DisplayDDCPageView.h"
#include "display/workflow/DisplayModelFactory.h"
#include "services/Customization.h"

namespace {

// Controllers live for the rest of the process once made, so their factory does too.
void installControllerFactory(DisplayProfileOptionsInfo* options)
{
    // Made on the first call only, so the options passed then are the ones it keeps.
    static DisplayControllerFactory* factory = new DisplayControllerFactory(options);
    // A provider that is already installed stays in place.
    if (!Customization::instance()->displayControllerProvider()) {
        Customization::instance()->setDisplayControllerProvider(factory);
    }
}

} // namespace

void AdcPageSource::registerModels()
{
    using F = DisplayModelFactory;
    F::registerCachedModel(F::CachedModel::DDCPage, [](F& f) -> QObject* {
        return new DisplayDDCPageModel(f.getDisplayProfileOptionsInfo());
    });
}

AdcPageSource::AdcPageSource(DisplayModelFactory* models)
    : m_model(static_cast<DisplayDDCPageModel*>(models->getDisplayDDCPageModel()))
{
    installControllerFactory(models->getDisplayProfileOptionsInfo());
}

AdcPageSource::~AdcPageSource() = default;

DisplayDDCPageView* AdcPageSource::page(BaseDisplayController*& listener)
{
    if (!m_page) {
        m_page = std::make_unique<DisplayDDCPageView>(m_model);
    }
    listener = Customization::instance()->currentDisplayController();
    // Done on every call, null included, so the model doesn't hold on to the controller of an
    // earlier display.
    m_model->setController(listener);
    return m_page.get();
}
